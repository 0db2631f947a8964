// Line breaks and labels of a row's cells.
#include "html/zellen.h"

#include <gtest/gtest.h>

namespace {

// Runs Leitziffer_HTML, which changes the row in place, with row number k and gives back the
// picture cell alone; the text "a" just fills the other cell.
QString zelle(const QString& bild, int k, bool englisch = false)
{
    Tabellenzeile z;
    z.Textzelle.Inhalt = QStringLiteral("a");
    z.Bildzelle.Inhalt = bild;
    Leitziffer_HTML(z, k, Verweiskontext{QStringLiteral("X.TXT"), QStringLiteral("carab"), QStringLiteral("/nix/"),
                                         englisch, {}});
    return z.Bildzelle.Inhalt;
}

} // namespace

TEST(Zellen, ZeilenumbruecheUndBeschriftungen)
{
    struct Fall
    {
        const char* name;
        QString bild;
        int k;
        QString erwartet;
    };
    // A single line end or one blank line gives one BR, while four line ends in a row give two.
    // Labels turn bold with k = 2, while the same text with k = 3 stays plain. In "Gattungen
    // (Auswahl):" the colon is inside the bold part, in "Arten: viele" it is outside.
    const QList<Fall> faelle = {
        {"ZweiZeilen", QStringLiteral("Halsschild rot\r\nFlügeldecken schwarz"), 5,
         QStringLiteral("Halsschild rot<BR>Flügeldecken schwarz")},
        {"LeerzeileGibtEinBR", QStringLiteral("Halsschild rot\r\n\r\nFlügeldecken schwarz"), 5,
         QStringLiteral("Halsschild rot<BR>Flügeldecken schwarz")},
        {"ZweiLeerzeilen", QStringLiteral("a\r\n\r\n\r\n\r\nb"), 5, QStringLiteral("a<BR><BR>b")},
        {"Namen", QStringLiteral("<A>N1</A>\n<A>N2</A>\n"), 5, QStringLiteral("<A>N1</A><BR><A>N2</A><BR>")},
        {"BeschriftungMehrzeilig", QStringLiteral("Gattungen (Auswahl):\r\nCarabus\r\nNebria"), 2,
         QStringLiteral("<B>Gattungen (Auswahl):</B><BR>Carabus<BR>Nebria")},
        {"BeschriftungEinzeilig", QStringLiteral("Gattungen (Auswahl): Carabus, Nebria"), 2,
         QStringLiteral("<B>Gattungen (Auswahl):</B> Carabus, Nebria")},
        {"BeschriftungInAndererZeile", QStringLiteral("Gattungen (Auswahl):\r\nCarabus"), 3,
         QStringLiteral("Gattungen (Auswahl):<BR>Carabus")},
        {"LetzteZeileNachBeschriftung", QStringLiteral("Arten (a):\r\nGruppe (b): x"), 2,
         QStringLiteral("<B>Arten (a):</B><BR><B>Gruppe (b):</B> x")},
        {"DoppelpunktVorLeerzeile", QStringLiteral("Arten: viele\r\n\r\nx"), 2,
         QStringLiteral("<B>Arten</B>: viele<BR>x")},
        {"LeereZelle", QString(), 2, QString()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zelle(f.bild, f.k), f.erwartet) << f.name;
}

TEST(Zellen, EnglischAbsaetzeUndFetteNummer)
{
    Tabellenzeile z;
    z.Nummernzelle.Inhalt = QStringLiteral("#4");
    // In the English text cell a CR LF starts a new paragraph, with or without a blank line after
    // it, and a lone LF gives a BR. So a, b and c become three paragraphs, and d follows c on a
    // new line.
    z.Textzelle.Inhalt = QStringLiteral("a\r\nb\r\n\r\nc\nd");
    Leitziffer_HTML(z, 4, Verweiskontext{QStringLiteral("X.TXT"), QString(), QString(), true, {}});
    EXPECT_EQ(z.Nummernzelle.Inhalt, QStringLiteral("<B>#4</B>"));
    EXPECT_EQ(z.Textzelle.Inhalt, QStringLiteral("a</P><P>b</P><P>c<BR>d"));
}
