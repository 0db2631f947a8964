// The mark-up conversion of one text part: results, anchors, pointers.
#include "html/verweise.h"
#include "seiten_hilfen.h"

#include <gtest/gtest.h>

namespace {

// Opening tags only. Each case writes the closing tags itself, because their place is part of what
// is tested.
const QString P = QStringLiteral("<P ALIGN=\"right\">");
const QString E = QStringLiteral("<B>&nbsp;&nbsp;&nbsp;");

// The mark-up expected for an epithet that has no page of its own. The record number follows the
// "§" in the script; without a pointer on the line the "§" stands alone, and with {77} it reads
// "§77".
QString status(const QString& nummer, const QString& gezeigt)
{
    return E + QStringLiteral("<acronym onclick=\"window.status = '§") + nummer
           + QLatin1String("'; return true;\">...") + gezeigt + QLatin1String("</acronym></B>");
}

// The title stands in a script string in single quotes, which itself lies in an attribute in
// double quotes. It is inserted as given, so a title with either quote would have to be passed
// already escaped.
QString karte(const QString& datei, const QString& titel)
{
    return QLatin1String("<A HREF=\"#\" onclick=\"FensterOeffnen('../../carab/googl/") + datei
           + QLatin1String("','") + titel
           + QLatin1String("'); return false\"><IMG SRC=\"../../assets/google_earth_link.gif \" BORDER=0 "
                           "ALT=\"Meldungen in Google Earth anzeigen\"></A>");
}

// Each test runs on a new fixture and so with its own group. Pages and map files have to be laid
// down before the conversion that should find them.
class Verweise : public ::testing::Test
{
protected:
    // The values follow the field order of the context. The genus comes from the file name up to
    // the underscore: CARABUS_NEU.TXT gives "Carabus" in map titles and "carabus_" before an
    // epithet in page names. The empty last value leaves the slot for deleting pointers unset.
    Verweiskontext kontext(bool englisch = false) const
    {
        return {QStringLiteral("CARABUS_NEU.TXT"), QStringLiteral("carab"), gruppe.stamm(), englisch, {}};
    }
    Seitengruppe gruppe;
};

} // namespace

// A word with a capital is looked up as a page of its own, so "...Cychrus" finds cychrus.htm. A
// word in small letters is joined to the genus first, so "...auratus" finds carabus_auratus.htm.
TEST_F(Verweise, Ergebnisse)
{
    gruppe.datei(QStringLiteral("texte/cychrus.htm"));
    // Laid down without a byte: the page exists, yet the result must get no link to it.
    gruppe.datei(QStringLiteral("texte/Nebria.htm"), QByteArray());
    gruppe.datei(QStringLiteral("texte/carabus_s.htm"));
    gruppe.datei(QStringLiteral("texte/carabus_auratus.htm"));
    // German anchors are closed at once and gathered at the very front of the text part, the last
    // name first, even before a bracket that precedes the result.
    const auto anker = [](const QString& n) { return QLatin1String("<A name = \"") + n + QLatin1String("\"></A>"); };
    struct Fall
    {
        const char* name;
        QString teil;
        QString erwartet;
    };
    // A result's paragraph opens before its dots and closes at the line end, at the end of the
    // text or before the next result, so "a ... b" keeps " b" inside. Numbers such as 12, 12a or 0
    // get no anchor. Blanks at the end go only when they end the text itself: "Kopf rot  " loses
    // them, but the blank before a closing {} stays after the pointer is removed.
    const QList<Fall> faelle = {
        {"OhneErgebnisNurBlanksAmEnde", QStringLiteral("Kopf rot  "), QStringLiteral("Kopf rot")},
        {"ZeilenendeBleibt", QStringLiteral("Kopf rot \r\n"), QStringLiteral("Kopf rot \r\n")},
        {"LeitzifferAmZeilenende", QStringLiteral("Kopf ...12\r\nweiter"),
         QStringLiteral("Kopf ") + P + E + QLatin1String("...12</B></P>\r\nweiter")},
        {"LeitzifferAufDerLetztenZeile", QStringLiteral("Kopf ...12"),
         QStringLiteral("Kopf ") + P + E + QLatin1String("...12</B></P>")},
        {"AuslassungspunkteAllein", QStringLiteral("a ... b"),
         QStringLiteral("a ") + P + E + QLatin1String("...</B> b</P>")},
        {"VierPunkte", QStringLiteral("a .... b"), QStringLiteral("a ") + P + E + QLatin1String("....</B> b</P>")},
        {"ZifferMitBuchstabe", QStringLiteral("...12a"), P + E + QLatin1String("...12a</B></P>")},
        {"EinZeichen", QStringLiteral("...0"), P + E + QLatin1String("...0</B></P>")},
        {"ZweiNullenSindEinName", QStringLiteral("...00"), anker(QStringLiteral("00")) + P + E + QLatin1String("...00</B></P>")},
        {"SchluesselMitSeiteVorKlammer", QStringLiteral("(...Cychrus)"),
         anker(QStringLiteral("Cychrus")) + QLatin1String("(") + P + E
             + QLatin1String("<A name = \"Cychrus\" HREF=\"../texte/cychrus.htm\" TARGET=\"_parent\">...Cychrus</A></B>)</P>")},
        {"LeereSeiteGibtKeinenVerweis", QStringLiteral("...Nebria"),
         anker(QStringLiteral("Nebria")) + P + E + QLatin1String("...Nebria</B></P>")},
        {"SStr", QStringLiteral("...Carabus_s.str"),
         anker(QStringLiteral("s.str")) + P + E
             + QLatin1String("<A name = \"Carabus_s\" HREF=\"../texte/carabus_s.htm\" TARGET=\"_parent\">...Carabus_s</A></B></P>")},
        {"EpithetMitSeite", QStringLiteral("...auratus L."),
         anker(QStringLiteral("auratus")) + P
             + QLatin1String("<A HREF=\"../texte/carabus_auratus.htm\" TARGET=\"_parent\">") + E
             + QLatin1String("...auratus</B></A> L.</P>")},
        {"EpithetOhneZeiger", QStringLiteral("...nemoralis Müll."),
         anker(QStringLiteral("nemoralis")) + P + status(QString(), QStringLiteral("nemoralis")) + QStringLiteral(" Müll.</P>")},
        {"NeueArt", QStringLiteral("...sp_1"), anker(QStringLiteral("1")) + P + status(QString(), QStringLiteral("sp. n. (1)")) + QLatin1String("</P>")},
        {"DreiNamenLetzterZuerst", QStringLiteral("...Nebria\r\n...Cychrus\r\n...Leistus"),
         anker(QStringLiteral("Leistus")) + anker(QStringLiteral("Cychrus")) + anker(QStringLiteral("Nebria")) + P + E
             + QLatin1String("...Nebria</B></P>\r\n") + P + E
             + QLatin1String("<A name = \"Cychrus\" HREF=\"../texte/cychrus.htm\" TARGET=\"_parent\">...Cychrus</A></B></P>\r\n")
             + P + E + QLatin1String("...Leistus</B></P>")},
        // Results that follow closely are converted too, each in its own paragraph.
        {"ZweiDichtFolgende", QStringLiteral("...12 ...13\r\n"),
         P + E + QLatin1String("...12</B> </P>") + P + E + QLatin1String("...13</B></P>\r\n")},
        // Species and author stay in the result's paragraph.
        {"ArtUndAutorImAbsatz", QStringLiteral("...Nebria brevicollis (F.)\r\nx"),
         anker(QStringLiteral("Nebria")) + P + E + QLatin1String("...Nebria</B> brevicollis (F.)</P>\r\nx")},
        // The record number comes from the result's own line only.
        {"ZeigerNurAufDerEigenenZeile", QStringLiteral("...violaceus\r\n...granulatus {77}"),
         anker(QStringLiteral("granulatus")) + anker(QStringLiteral("violaceus")) + P
             + status(QString(), QStringLiteral("violaceus")) + QLatin1String("</P>\r\n") + P
             + status(QStringLiteral("77"), QStringLiteral("granulatus")) + QLatin1String(" </P>")},
        {"ZeigerMitBelegWeg", QStringLiteral("Kopf {12*} rot"), QStringLiteral("Kopf  rot")},
        {"ZweiZeigerUndLeereKlammern", QStringLiteral("a {1}{2} b {}"), QStringLiteral("a  b ")},
        {"OffeneKlammerBleibt", QStringLiteral("a {1} b {2"), QStringLiteral("a  b {2")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Verweise_HTML(f.teil, kontext()).toStdString(), f.erwartet.toStdString()) << f.name;
}

// The same text is converted three times while the folder fills up, so each change in the result
// comes from the file added just before.
TEST_F(Verweise, KarteNachZeigerUndKartendateien)
{
    const QString teil = QStringLiteral("...violaceus {123}");
    const QString titel = QStringLiteral("Carabus violaceus");
    const QString vorn = QStringLiteral("<A name = \"violaceus\"></A>") + P;
    const QString hinten = status(QStringLiteral("123"), QStringLiteral("violaceus")) + QLatin1String(" </P>");
    // A record number alone gives no map link; it shows only in the status text.
    EXPECT_EQ(Verweise_HTML(teil, kontext()), vorn + hinten);
    gruppe.datei(QStringLiteral("googl/123.kml"));
    EXPECT_EQ(Verweise_HTML(teil, kontext()), vorn + karte(QStringLiteral("123.kml"), titel) + hinten);
    // The first map file is still there, so this checks that the kmz is preferred to the kml. Its
    // ending is found in capitals and written small in the link.
    gruppe.datei(QStringLiteral("googl/123.KMZ"));
    EXPECT_EQ(Verweise_HTML(teil, kontext()), vorn + karte(QStringLiteral("123.kmz"), titel) + hinten);
}

// The name passes through two layers of quoting: the apostrophe gets a backslash for the script
// string, and the double quote becomes &quot; for the attribute around it. The genus is the whole
// file name here, as it has no underscore, written with one capital: "D'orb".
TEST_F(Verweise, EinApostrophImNamenBrichtDasSkriptNicht)
{
    gruppe.datei(QStringLiteral("googl/5.kml"));
    Verweiskontext k = kontext();
    k.dateiname = QStringLiteral("D'ORB.TXT");
    const QString html = Verweise_HTML(QStringLiteral("...x\"y {5}"), k);
    EXPECT_TRUE(html.contains(QLatin1String("FensterOeffnen('../../carab/googl/5.kml','D\\'orb x&quot;y')")))
        << html.toStdString();
}

// Once the slot is filled, its function decides what becomes of the pointers. The square brackets
// show that it received the whole text and that {1} was not removed beforehand.
TEST_F(Verweise, SeitenmodusDerZeigerUeberDenSteckplatz)
{
    Verweiskontext k = kontext();
    k.zeigerLoeschen = [](const QString& t) { return QLatin1String("[") + t + QLatin1String("]"); };
    EXPECT_EQ(Verweise_HTML(QStringLiteral("a {1}"), k), QStringLiteral("[a {1}]"));
}

// English mark-up differs in structure: anchors stay open around the text and are closed together
// at its end, and a map is linked directly instead of through a script.
TEST_F(Verweise, EnglischeFormen)
{
    gruppe.datei(QStringLiteral("texte/cychrus.htm"));
    gruppe.datei(QStringLiteral("texte/carabus_auratus.htm"));
    gruppe.datei(QStringLiteral("googl/9.kml"));
    // Each number or key result first closes the paragraph before it and then opens its own, which
    // is why the expected texts carry no closing tag for the last paragraph.
    const QString Q = QStringLiteral("</P>") + P;
    struct Fall
    {
        const char* name;
        QString teil;
        QString erwartet;
    };
    // An epithet with a page loses its dots and gets no paragraph of its own, while a key without
    // a page is set in a coloured span. With two names both anchors open at the front, the last
    // name first, and two closing tags end the text.
    const QList<Fall> faelle = {
        {"Leitziffer", QStringLiteral("a ...12\r\nb"), QStringLiteral("a ") + Q + E + QLatin1String("...12</B>\r\nb")},
        {"SchluesselMitSeite", QStringLiteral("...Cychrus"),
         QLatin1String("<A name = \"Cychrus\">") + Q + E
             + QLatin1String("<A name = \"Cychrus\" HREF=\"../texte/cychrus.htm\" TARGET=\"_parent\">...Cychrus</B></A></A>")},
        {"SchluesselOhneSeite", QStringLiteral("...Nebria"),
         QLatin1String("<A name = \"Nebria\">") + Q + QLatin1String("<SPAN STYLE=\"color: rgb(0,128,128);\">") + E
             + QLatin1String("...Nebria</B></SPAN></A>")},
        {"EpithetMitSeite", QStringLiteral("...auratus"),
         QStringLiteral("<A name = \"auratus\"><A HREF=\"../texte/carabus_auratus.htm\" TARGET=\"_parent\"><B>auratus</B></A></A>")},
        {"EpithetOhneSeiteMitKarte", QStringLiteral("...niger {9}"),
         QLatin1String("<A name = \"niger\">") + Q
             + QLatin1String("<A HREF=\"../googl/9.kml\" type=\"application/vnd.google-earth.kml+xml\"><IMG SRC=\"../../assets/google_earth_link.gif \" BORDER=0 ALT=\"Meldungen in Google Earth anzeigen\"></A>")
             + E + QLatin1String("...niger</B> </A>")},
        // The mends hold here too: results that follow closely are both
        // converted, the record number comes from the result's own line, and
        // an unclosed "{" stays.
        {"ZweiDichtFolgende", QStringLiteral("...12 ...13\r\n"),
         Q + E + QLatin1String("...12</B> ") + Q + E + QLatin1String("...13</B>\r\n")},
        {"ZeigerNurAufDerEigenenZeile", QStringLiteral("...violaceus\r\n...niger {9}"),
         QLatin1String("<A name = \"niger\"><A name = \"violaceus\">") + Q + E + QLatin1String("...violaceus</B>\r\n") + Q
             + QLatin1String("<A HREF=\"../googl/9.kml\" type=\"application/vnd.google-earth.kml+xml\"><IMG SRC=\"../../assets/google_earth_link.gif \" BORDER=0 ALT=\"Meldungen in Google Earth anzeigen\"></A>")
             + E + QLatin1String("...niger</B> </A></A>")},
        {"OffeneKlammerBleibt", QStringLiteral("a {1} b {2"), QStringLiteral("a  b {2")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Verweise_HTML(f.teil, kontext(true)).toStdString(), f.erwartet.toStdString()) << f.name;
}
