// Picking a link out of a formatted display and acting on it by its form,
// headless: the display is a RichBox with the colours the formatter gives.
#include "editions/edition.h"
#include "platform/richbox.h"
#include "support/englische_ausgabe.h"
#include "textwindow/linkwahl.h"
#include "textwindow/verweis_ausfuehren.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <optional>

namespace {

struct Faerbung
{
    // Position in the box's text, where a line end counts as two characters: in "ab\r\ncd" the "c"
    // stands at 4.
    int anfang;
    int laenge;
    QColor farbe;
};

const QColor kRot(255, 0, 0);
const QColor kBlau(0, 0, 255);
// One step away from black in each channel: it looks like plain text but has to count as a link
// colour.
const QColor kFastSchwarz(1, 1, 1);

// Picks at `marke` in a display made of `text` with the colours given; the
// link text, or nothing for plain text.
std::optional<QString> waehlen(const QString& text, const QList<Faerbung>& farben, int marke,
                               bool englisch = false)
{
    RichBox box;
    box.setText(text);
    for (const Faerbung& f : farben) {
        // The colour goes to the current selection, so start and length have to be set before it.
        box.setSelStart(f.anfang);
        box.setSelLength(f.laenge);
        box.setSelColor(f.farbe);
    }
    // Text and runs are both read back from the box, so their positions share one count; `marke`
    // has to use the same count.
    const std::optional<Linkwahl> wahl = Link_waehlen(box.text(), box.farblaeufe(), marke, englisch);
    if (!wahl)
        return std::nullopt;
    // The picked run and the link text may differ: a coloured "[Abb.3]" comes out as "[Abb.3",
    // without its closing bracket.
    return Verweistext_aus(box.text().mid(wahl->anfang, wahl->laenge), englisch);
}

} // namespace

TEST(Linkwahl, FarblaeufeZaehlenZeilenendenDoppelt)
{
    // The positions are a0 b1, CR LF 2 and 3, c4 d5, CR LF 6 and 7, e8 f9. Colouring at 4 and 8
    // therefore meets "c" and "ef", and the runs must come back with these same numbers.
    RichBox box;
    box.setText(QStringLiteral("ab\r\ncd\r\nef"));
    box.setSelStart(4);
    box.setSelLength(1);
    box.setSelColor(kRot);
    box.setSelStart(8);
    box.setSelLength(2);
    box.setSelColor(kFastSchwarz);
    const QList<RichBox::Farblauf> laeufe = box.farblaeufe();
    // The uncoloured stretches give no run of their own. A wrong count stops the test here, before
    // the list is indexed.
    ASSERT_EQ(laeufe.size(), 2);
    EXPECT_EQ(laeufe[0].anfang, 4);
    EXPECT_EQ(laeufe[0].laenge, 1);
    // The colour is packed with red in the highest byte, 0xRRGGBB.
    EXPECT_EQ(laeufe[0].farbe, 0xFF0000);
    EXPECT_EQ(laeufe[1].anfang, 8);
    EXPECT_EQ(laeufe[1].laenge, 2);
    EXPECT_EQ(laeufe[1].farbe, 0x010101);
}

TEST(Linkwahl, GewaehlterLauf)
{
    struct Fall
    {
        const char* name;
        QString text;
        QList<Faerbung> farben;
        // Caret position, standing between characters. The character in front of it decides: with
        // a run at 6, caret 6 still belongs to the blank before it and picks nothing, while 8
        // picks the run. At a line start the character behind it counts instead, so caret 9 finds
        // the "#12" that begins at 9.
        int marke;
        bool englisch;
        // No value means that plain text was hit.
        std::optional<QString> erwartet;
    };
    const QString kopf = QStringLiteral("Carabus\r\n");   // 9 characters
    // Run and link text part in both directions. For "#5a" only the two characters "#5" are
    // coloured, yet the German program takes the letter along, while the English one stays at
    // "#5". For "...12." six characters are coloured and the German program drops the full stop,
    // giving "...12". Touching runs of different colours stay separate: "...Carabus" covers 2 to
    // 11 and "{12}" 12 to 15, so carets 5 and 14 give different links.
    const QList<Fall> faelle = {
        {"Leadnummer vor Tab", kopf + QStringLiteral("#5\tFlügel"), {{9, 2, kRot}}, 10, false,
         QStringLiteral("#5")},
        {"Buchstabe hinter der Leadnummer", kopf + QStringLiteral("#5a Flügel"), {{9, 2, kRot}}, 10, false,
         QStringLiteral("#5a")},
        {"Ergebnis mit Punkt", QStringLiteral("weiter ...12.\r\nx"), {{7, 6, kRot}}, 9, false,
         QStringLiteral("...12")},
        {"Ergebnis mit Klammer", QStringLiteral("(weiter ...12).\r\nx"), {{8, 6, kRot}}, 10, false,
         QStringLiteral("...12")},
        {"Abbildung ohne Klammer", QStringLiteral("rot [Abb.3] und"), {{4, 7, kRot}}, 6, false,
         QStringLiteral("[Abb.3")},
        {"Fast schwarz ist ein Link", QStringLiteral("siehe >>>carabus sonst"), {{6, 10, kFastSchwarz}}, 8,
         false, QStringLiteral(">>>carabus")},
        {"Zwei Farben", QStringLiteral("x ...Carabus{12} y"), {{2, 10, kRot}, {12, 4, kBlau}}, 5, false,
         QStringLiteral("...Carabus")},
        {"Zweite Farbe für sich", QStringLiteral("x ...Carabus{12} y"), {{2, 10, kRot}, {12, 4, kBlau}}, 14,
         false, QStringLiteral("{12}")},
        {"Lauf bis ans Ende", QStringLiteral("siehe ...Carabus"), {{6, 10, kRot}}, 8, false,
         QStringLiteral("...Carabus")},
        {"Schwarzer Text", QStringLiteral("siehe ...Carabus"), {{6, 10, kRot}}, 3, false, std::nullopt},
        {"Schreibmarke vor dem Lauf", QStringLiteral("siehe ...Carabus"), {{6, 10, kRot}}, 6, false,
         std::nullopt},
        {"Am Zeilenanfang zählt das Zeichen dahinter", kopf + QStringLiteral("#12\tx"), {{9, 3, kRot}}, 9,
         false, QStringLiteral("#12")},
        {"Kein Lauf über das Zeilenende", QStringLiteral("ab ...x\r\n...y z"), {{3, 4, kRot}, {9, 4, kRot}},
         11, false, QStringLiteral("...y")},
        // The English program: "]" and the line characters only, no
        // minimum, the final "." kept.
        {"Englisch: Leadnummer", kopf + QStringLiteral("#5a Wing"), {{9, 2, kRot}}, 10, true,
         QStringLiteral("#5")},
        {"Englisch: Punkt bleibt", QStringLiteral("go ...12.\r\nx"), {{3, 6, kRot}}, 5, true,
         QStringLiteral("...12.")},
        {"Englisch: Klammer gehört dazu", QStringLiteral("go ...12) x"), {{3, 6, kRot}}, 5, true,
         QStringLiteral("...12)")},
        {"Englisch: Abbildung", QStringLiteral("red [fig.3] and"), {{4, 7, kRot}}, 6, true,
         QStringLiteral("[fig.3")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(waehlen(f.text, f.farben, f.marke, f.englisch), f.erwartet) << f.name;
}

TEST(Linkwahl, Klickfolge)
{
    // "Carabus" starts at 0, "Bembidion" at 15 on the second line, and the lead "#1" at 26, so the
    // 40 used below lies inside that lead.
    const QString anzeige = QStringLiteral("Carabus\r\nsiehe Bembidion\r\n#1\tFlügel ...Nebria\r\n");
    const QString abb = QStringLiteral("[Abb.");
    struct Fall
    {
        const char* name;
        int anfang;
        QString verweis;
        // Modifier bits, as the cases use them: 1 for Shift, 2 for Ctrl, 4 for Alt, and 3 for
        // Shift with Ctrl. `loslassen` and `maustaste` have the same value in each case here.
        int loslassen;
        int maustaste;
        Klickfolge erwartet;
    };
    // Without modifiers the place decides: the second line leads back, other places carry the link
    // out. With modifiers, Ctrl alone on a figure leafs through the album; the remaining
    // combinations listed do nothing.
    const QList<Fall> faelle = {
        {"Zweite Zeile", 15, QStringLiteral("Bembidion"), 0, 0, Klickfolge::Rueckverweis},
        {"Erste Zeile", 0, QStringLiteral("Carabus"), 0, 0, Klickfolge::Ausfuehren},
        {"Im Lead", 40, QStringLiteral("...Nebria"), 0, 0, Klickfolge::Ausfuehren},
        {"Strg auf Abbildung", 40, QStringLiteral("[Abb.3"), 2, 2, Klickfolge::Blaettern},
        {"Strg und Umschalt auf Abbildung", 40, QStringLiteral("[Abb.3"), 3, 3, Klickfolge::Nichts},
        {"Strg auf anderem Link", 40, QStringLiteral("...Nebria"), 2, 2, Klickfolge::Nichts},
        {"Umschalt", 40, QStringLiteral("...Nebria"), 1, 1, Klickfolge::Nichts},
        {"Alt", 40, QStringLiteral("[Abb.3"), 4, 4, Klickfolge::Nichts},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Klickfolge_fuer(anzeige, f.anfang, f.verweis, f.loslassen, f.maustaste, abb), f.erwartet)
            << f.name;
    // The name is cut at its first dot, not the last: "carabus.v2.txt" gives "...carabus".
    EXPECT_EQ(Rueckverweis_Lead(QStringLiteral("carabus.v2.txt")), QStringLiteral("...carabus"));
    EXPECT_EQ(Rueckverweis_Lead(QStringLiteral("nebria")), QStringLiteral("...nebria"));
    // Without a lead after it the second line leads nowhere back.
    EXPECT_EQ(Klickfolge_fuer(QStringLiteral("A\r\nB\r\n"), 3, QStringLiteral("B"), 0, 0, abb),
              Klickfolge::Ausfuehren);

    // Behind a web-address line the names stand on the third line.
    const QString mitAdresse =
        QStringLiteral("HTTP://host/bt/carab/texte/carabus.htm\r\nCarabus\r\nsiehe Cychrus\r\n#1\tFlügel ...2\r\n");
    const auto klick = [&](const char* wort) {
        // The search respects letter case, so "Carabus" skips the "carabus.htm" in the address and
        // finds the name on the second line.
        const int anfang = int(mitAdresse.indexOf(QString::fromUtf8(wort)));
        return Klickfolge_fuer(mitAdresse, anfang, QString::fromUtf8(wort), 0, 0, abb);
    };
    EXPECT_EQ(klick("Cychrus"), Klickfolge::Rueckverweis);
    // The second line, which would lead back in a text without an address, is here an ordinary
    // link.
    EXPECT_EQ(klick("Carabus"), Klickfolge::Ausfuehren);
}

TEST(Linkwahl, AbbildungenDesLeads)
{
    const QString abb = QStringLiteral("[Abb.");
    // The heading takes 0 to 13 with its line end, so "#1" begins at 14. "[Abb. 3]" has a blank
    // before the number and must still be read as 3.
    const QString text = QStringLiteral("Kopf [Abb.9]\r\n#1\trot [Abb.2] und [Abb. 3]\r\n#2\tblau [Abb.4]");
    // In front of the first lead, the figures of the heading count.
    EXPECT_EQ(Abbildungen_am_Lead(text, 0, abb), QList<int>({9}));
    // A caret directly in front of the "#" already belongs to that lead, not to the text before
    // it.
    EXPECT_EQ(Abbildungen_am_Lead(text, 14, abb), QList<int>({2, 3}));
    // The end of the text is a valid caret position and belongs to the last lead, although no line
    // end closes it.
    EXPECT_EQ(Abbildungen_am_Lead(text, static_cast<int>(text.size()), abb), QList<int>({4}));
    EXPECT_TRUE(Abbildungen_am_Lead(QStringLiteral("#1 kein Bild"), 2, abb).isEmpty());
    // The link text arrives without its closing bracket, so the number runs to the end of the
    // string.
    EXPECT_EQ(Abbildung_des_Verweises(QStringLiteral("[Abb.12")), 12);
}

namespace {

// Writes down each call as one string and does nothing else. Comparing the whole list also shows
// calls that should not have happened, and their order.
struct Spion : Verweishandlungen
{
    QStringList aufrufe;
    void fixierenFragen() override { aufrufe << QStringLiteral("fixieren"); }
    void bildfensterSchliessen() override { aufrufe << QStringLiteral("editoren zu"); }
    void zielZeigen(const QString& ziel) override { aufrufe << QStringLiteral("Ziel_zeigen ") + ziel; }
    void abbildungZeigen(int nummer) override
    {
        aufrufe << QStringLiteral("bild_zeigen %1").arg(nummer);
    }
    void verweisFolgen(const QString& name, const QString& base, const QString& lead,
                       const QString& extra) override
    {
        // The bars keep empty arguments visible: "Nebria|/bt/carab|#1|" ends in a bar because
        // `extra` is empty. The four values are filled in by one arg() call, so a "%" inside a
        // name is not taken for a placeholder.
        aufrufe << QStringLiteral("Verweis_folgen %1|%2|%3|%4").arg(name, base, lead, extra);
    }
    void dateiOeffnen(const QString& name) override { aufrufe << QStringLiteral("Datei_oeffnen ") + name; }
    void begleiterZeigen(const QString& genus, const QString& name) override
    {
        aufrufe << QStringLiteral("Zeigen_Click %1 %2").arg(genus, name);
    }
    void adresseOeffnen(const QString& adresse) override { aufrufe << QStringLiteral("oeffnen ") + adresse; }
    void htmlZeigen(const QString& adresse) override { aufrufe << QStringLiteral("HTML ") + adresse; }
};

} // namespace

TEST(Verweis_ausfuehren, NachDerFormDesLinks)
{
    Verweislage lage;
    // The words behind a result matter: after "...Nebria" stands "Larven {D12}", and " Larven" is
    // handed on as the extra text, without the braces. Nothing follows "...Bembidion", so its
    // extra text is empty.
    lage.anzeige = QStringLiteral("Carabidae\r\n#3\tHalsschild ...Nebria Larven {D12}  \r\n"
                                  "#4\tFlügel ...Bembidion");
    // An epithet such as "...rufipes" takes its genus from this name, here "carabus" without
    // "_neu" and the extension.
    lage.Dateiname = QStringLiteral("carabus_neu.txt");
    lage.Gruppenordner = QStringLiteral("/bt/carab");
    lage.ddeHaken = true;
    const QString g = lage.Gruppenordner;
    struct Fall
    {
        QString verweis;
        QString aufruf;     // "" = nothing happens
        // Left empty where the case doesn't check the text.
        QString danach;     // the link text afterwards
    };
    // Numbers swap their sign: lead "#5" looks for the result "...5", and "...12)." for the lead
    // "#12", with the closing characters dropped. A capitalised name opens that key at "#1", or at
    // "...brevicollis" when a species follows. Behind "+++" or ">>>", a name with an extension
    // such as ".pdf" opens a file, while "+++nebria" goes to a key.
    const QList<Fall> faelle = {
        {QStringLiteral("#5"), QStringLiteral("Ziel_zeigen ...5"), QStringLiteral("#5")},
        {QStringLiteral("#1 "), QString(), QStringLiteral("#1 ")},
        {QStringLiteral("#12 >>>3"), QStringLiteral("Ziel_zeigen ...12 >>>3"), QString()},
        {QStringLiteral("...12)."), QStringLiteral("Ziel_zeigen #12"), QString()},
        {QStringLiteral(">>>7"), QStringLiteral("Ziel_zeigen #7"), QString()},
        {QStringLiteral("...4>>>x"), QStringLiteral("Ziel_zeigen #4>>>x"), QString()},
        {QStringLiteral("...Nebria>>>x"), QStringLiteral("Verweis_folgen Nebria>>>x|") + g + QStringLiteral("|#1|"),
         QString()},
        {QStringLiteral("[Abb.3"), QStringLiteral("bild_zeigen 3"), QString()},
        {QStringLiteral("...Nebria brevicollis"),
         QStringLiteral("Verweis_folgen Nebria|") + g + QStringLiteral("|...brevicollis|"), QStringLiteral("...Nebria")},
        {QStringLiteral("...Nebria"), QStringLiteral("Verweis_folgen Nebria|") + g + QStringLiteral("|#1| Larven"),
         QString()},
        {QStringLiteral("...Bembidion"), QStringLiteral("Verweis_folgen Bembidion|") + g + QStringLiteral("|#1|"),
         QString()},
        {QStringLiteral("...rufipes"), QStringLiteral("Zeigen_Click carabus rufipes"), QString()},
        {QStringLiteral(">>>http://example.org/a.htm"), QStringLiteral("oeffnen http://example.org/a.htm"),
         QString()},
        {QStringLiteral(">>>https://example.org/"), QStringLiteral("oeffnen https://example.org/"), QString()},
        {QStringLiteral(">>>xhttp://example.org"), QString(), QString()},
        {QStringLiteral("+++bilder/plan.pdf"), QStringLiteral("Datei_oeffnen bilder/plan.pdf"), QString()},
        {QStringLiteral(">>>seite.htm"), QStringLiteral("Datei_oeffnen seite.htm"), QString()},
        {QStringLiteral("+++nebria"), QStringLiteral("Verweis_folgen nebria|") + g + QStringLiteral("|#1|"), QString()},
        {QStringLiteral("\u00b7Carabus auratus\u00b7"),
         QStringLiteral("oeffnen http://www.google.com/search?&q=Carabus+auratus"), QStringLiteral("Carabus+auratus")},
        {QStringLiteral("Flügel"), QString(), QString()},
    };
    for (const Fall& f : faelle) {
        Spion spion;
        // Verweis_ausfuehren may rewrite the link text it is given, so it gets a copy and the case
        // stays intact for the messages.
        QString v = f.verweis;
        Verweis_ausfuehren(v, lage, spion);
        EXPECT_EQ(spion.aufrufe, f.aufruf.isEmpty() ? QStringList() : QStringList{f.aufruf})
            << f.verweis.toStdString();
        if (!f.danach.isEmpty()) {
            EXPECT_EQ(v, f.danach) << f.verweis.toStdString();
        }
    }

    // Without the DDE menu's check mark an epithet goes nowhere.
    lage.ddeHaken = false;
    Spion spion;
    QString v = QStringLiteral("...rufipes");
    Verweis_ausfuehren(v, lage, spion);
    EXPECT_TRUE(spion.aufrufe.isEmpty());
}

TEST(Verweis_ausfuehren, VorbereitungImPaarweisenBild)
{
    // No group folder is set, which is why the expected call for "+++nebria" has nothing between
    // its first two bars.
    Verweislage lage;
    lage.fixierenOffen = true;
    lage.bildfensteranzahl = 2;
    struct Fall
    {
        QString verweis;
        QStringList aufrufe;
    };
    // The question about fixing comes first, then the editors close, then the link is followed. A
    // figure needs neither step, and a "+++" reference closes the editors without asking.
    const QList<Fall> faelle = {
        {QStringLiteral("#5"), {QStringLiteral("fixieren"), QStringLiteral("editoren zu"), QStringLiteral("Ziel_zeigen ...5")}},
        {QStringLiteral("[Abb.2"), {QStringLiteral("bild_zeigen 2")}},
        {QStringLiteral(">>>7"), {QStringLiteral("fixieren"), QStringLiteral("editoren zu"), QStringLiteral("Ziel_zeigen #7")}},
        {QStringLiteral("+++nebria"), {QStringLiteral("editoren zu"), QStringLiteral("Verweis_folgen nebria||#1|")}},
    };
    for (const Fall& f : faelle) {
        Spion spion;
        QString v = f.verweis;
        Verweis_ausfuehren(v, lage, spion);
        EXPECT_EQ(spion.aufrufe, f.aufrufe) << f.verweis.toStdString();
    }
    // The running text keeps its editors and asks nothing.
    lage.fliesstext = true;
    // The pending question and the two picture windows are still set in `lage`, so `fliesstext`
    // alone accounts for the difference from the first case.
    Spion spion;
    QString v = QStringLiteral("#5");
    Verweis_ausfuehren(v, lage, spion);
    EXPECT_EQ(spion.aufrufe, QStringList{QStringLiteral("Ziel_zeigen ...5")});
}

TEST(Verweis_ausfuehren, EnglischeAusgabe)
{
    // A named local, so it lives until the end of the test; `lage.englisch` is set separately.
    EnglischeAusgabe englisch;
    Verweislage lage;
    lage.englisch = true;
    // Three differences from the German cases: figures start with "[fig.", a web address goes to
    // the HTML display instead of being opened outside, and a name between middle dots does
    // nothing.
    const QList<QPair<QString, QString>> faelle = {
        {QStringLiteral("[fig.4"), QStringLiteral("bild_zeigen 4")},
        {QStringLiteral(">>>http://example.org/x"), QStringLiteral("HTML http://example.org/x")},
        {QStringLiteral("\u00b7Carabus\u00b7"), QString()},
    };
    for (const auto& [verweis, aufruf] : faelle) {
        Spion spion;
        QString v = verweis;
        Verweis_ausfuehren(v, lage, spion);
        EXPECT_EQ(spion.aufrufe, aufruf.isEmpty() ? QStringList() : QStringList{aufruf}) << verweis.toStdString();
    }
    // The address shown becomes the link text.
    Spion spion;
    QString v = QStringLiteral(">>>http://example.org/x");
    Verweis_ausfuehren(v, lage, spion);
    EXPECT_EQ(v, QStringLiteral("http://example.org/x"));
}

TEST(Verweis_ausfuehren, SuchadresseKodiertDieWoerter)
{
    // The words contain "&" and "+" on purpose, since both have a meaning of their own in a query.
    const QUrl url(Suchadresse(QStringLiteral("Käfer & Co 1+1"), QStringLiteral("127.0.0.1:8080")));
    EXPECT_EQ(url.path(), QStringLiteral("/search"));
    const QString abfrage = url.query(QUrl::FullyEncoded);
    // The cut at 3 below removes exactly this prefix, so the test has to stop if it is missing.
    ASSERT_TRUE(abfrage.startsWith(QStringLiteral("&q="))) << abfrage.toStdString();
    QStringList woerter;
    // Split before decoding: a bare "+" separates words, whereas the one in "1+1" must arrive
    // percent-encoded. Left bare, it would split the word and the joined text would read "1 1".
    for (const QString& teil : abfrage.mid(3).split(u'+'))
        woerter << QUrl::fromPercentEncoding(teil.toLatin1());
    EXPECT_EQ(woerter.join(u' '), QStringLiteral("Käfer & Co 1+1"));
}
