// Link references ">>>" and plus links "+++" of a text part.
#include "html/verweise.h"
#include "seiten_hilfen.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Opening of a reference to a lead number, which is set in bold but not linked; the rows add the
// sign, the number and the closing tag themselves.
const QString E = QStringLiteral("<B>&nbsp;&nbsp;&nbsp;");
// The blank after "text-decoration:" matters, since the comparison is by character and the English
// page writes the same style without it.
const QString kStil = QStringLiteral(" Style = \"color: rgb(0,128,128); text-decoration: none\"");

// The link to a key page, teal while the page is missing.
QString seite(const QString& name, const QString& text, bool da, const QString& stil = kStil)
{
    // An existing page gets no style at all. The name goes into the address as given, so callers
    // pass it in lower case where that is expected, while the text keeps the letters of the key.
    return QLatin1String("<A HREF=\"../texte/") + name + QLatin1String(".htm\"") + (da ? QString() : stil)
           + QLatin1String(" TARGET=\"_parent\"><B>") + text + QLatin1String("</B></A>");
}

// The inner part is more than the link: the anchor also wraps the text around it. With two
// references the later anchor encloses the earlier one, so calls are nested.
QString anker(const QString& name, const QString& innen)
{
    return QLatin1String("<A name = \"") + name + QLatin1String("\">") + innen + QLatin1String("</A>");
}

// Link to a document, picture or page named with its ending. Unlike seite it has neither an anchor
// around it nor a style for a missing file.
QString datei(const QString& href, const QString& text)
{
    return QLatin1String("<A HREF=\"") + href + QLatin1String("\" TARGET=\"_parent\"><B>") + text
           + QLatin1String("</B></A>");
}

// The address is written without quotation marks of its own. A row whose address was quoted in the
// key therefore passes the marks along as part of href.
QString web(const QString& href, const QString& text)
{
    return QLatin1String("<A HREF=") + href + QLatin1String(" TARGET=\"_blank\"><B>&nbsp;") + text
           + QLatin1String("</B></A>");
}

// A plus link differs from datei by the three fixed blanks before the text. The caller supplies
// the leading sign, because it is "+++" for a key page and "->" for a file.
QString plus(const QString& href, const QString& text)
{
    return QLatin1String("<A HREF=\"") + href + QLatin1String("\" TARGET=\"_parent\"><B>&nbsp;&nbsp;&nbsp;")
           + text + QLatin1String("</B></A>");
}

struct Fall
{
    const char* name;
    QString teil;
    QString erwartet;
};

// Fixture with a group folder and a record of what a conversion reports beside its result. The
// context from kontext points to that record, so it must not be used after the fixture, and a test
// that checks the record has to empty it before each conversion.
class Linkverweise : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cychrus is the page that exists from the start. References to it are expected without
        // the teal style, while Nebria and others get it unless a test adds their page.
        gruppe.datei(QStringLiteral("texte/cychrus.htm"));
    }

    Verweiskontext kontext(bool englisch = false)
    {
        Verweiskontext k;
        k.dateiname = QStringLiteral("CARABUS.TXT");
        k.kurzform = QStringLiteral("carab");
        k.stammverzeichnis = gruppe.stamm();
        k.englisch = englisch;
        // With the long form on, a web reference shows the host name. The short text "hier" is
        // still seen in this setting, since a plus link to a web address uses it.
        k.verweisLang = true;
        k.kurztext = QStringLiteral("hier");
        k.aenderungen = &aenderungen;
        return k;
    }

    // Runs each row on a fresh record and also requires that the raw text has no pending
    // replacement: links change the page, not the key. The strings are compared as std::string so
    // that a failure prints them readably.
    void pruefen(const QList<Fall>& faelle, const Verweiskontext& k)
    {
        for (const Fall& f : faelle) {
            aenderungen = Seitenaenderungen();
            EXPECT_EQ(Verweise_HTML(f.teil, k).toStdString(), f.erwartet.toStdString()) << f.name;
            EXPECT_TRUE(aenderungen.rohtext.isEmpty()) << f.name;
        }
    }

    Seitengruppe gruppe;
    Seitenaenderungen aenderungen;
};

} // namespace

// A single character or a number is shown in bold without a link, and "1e999" counts as a number
// even though it is too large for a double, whereas "00" is taken as a name. A name with a known
// ending goes to a folder: pdf, txt, tif and doc to "scans", htm and html to "texte", jpg and gif
// to "bilder". With an unknown ending such as "xls" the text stays untouched, as it does for the
// schemes javascript and file.
TEST_F(Linkverweise, ZieleDerVerweise)
{
    // Characters closing a reference are treated differently. A point or comma is dropped
    // altogether, so ">>>Cychrus. Weiter" loses its point; a colon or semicolon stays in the link
    // text but not in the address; a bracket stays behind the link. Web addresses keep their case.
    // In an unquoted one the characters =, & and " become numeric entities, since the attribute
    // has no quotation marks; a quoted one may hold blanks and ends at the next quotation mark,
    // leaving any rest as text.
    const QList<Fall> faelle = {
        {"Leitziffer", QStringLiteral("siehe >>>12\r\n"), QStringLiteral("siehe ") + E + QLatin1String(">>>12</B>\r\n")},
        {"LeitzifferMitPunkt", QStringLiteral("siehe >>>12."), QStringLiteral("siehe ") + E + QLatin1String(">>>12</B>")},
        {"EinBuchstabe", QStringLiteral(">>>x"), E + QLatin1String(">>>x</B>")},
        {"RiesigeZahlIstEineLeitziffer", QStringLiteral(">>>1e999"), E + QLatin1String(">>>1e999</B>")},
        {"ZweiNullenSindEinName", QStringLiteral(">>>00"),
         anker(QStringLiteral("00"), seite(QStringLiteral("00"), QStringLiteral("00"), false))},
        {"SchluesselMitSeite", QStringLiteral("vgl. >>>Cychrus)"),
         anker(QStringLiteral("Cychrus"), QLatin1String("vgl. ") + seite(QStringLiteral("cychrus"), QStringLiteral("Cychrus"), true) + u')')},
        {"SchluesselOhneSeite", QStringLiteral(">>>Nebria"),
         anker(QStringLiteral("Nebria"), seite(QStringLiteral("nebria"), QStringLiteral("Nebria"), false))},
        {"PunktAmSatzendeGeht", QStringLiteral(">>>Cychrus. Weiter"),
         anker(QStringLiteral("Cychrus"), seite(QStringLiteral("cychrus"), QStringLiteral("Cychrus"), true) + QLatin1String(" Weiter"))},
        {"DoppelpunktBleibtImText", QStringLiteral(">>>Cychrus: x"),
         anker(QStringLiteral("Cychrus"), seite(QStringLiteral("cychrus"), QStringLiteral("Cychrus:"), true) + QLatin1String(" x"))},
        {"Strichpunkt", QStringLiteral(">>>Cychrus;"),
         anker(QStringLiteral("Cychrus"), seite(QStringLiteral("cychrus"), QStringLiteral("Cychrus;"), true))},
        {"AnkerNachDemUnterstrich", QStringLiteral(">>>Carabus_neu"),
         anker(QStringLiteral("neu"), seite(QStringLiteral("carabus_neu"), QStringLiteral("Carabus_neu"), false))},
        {"NameInAnfuehrungszeichen", QStringLiteral(">>>\"Nebria neu\" x"),
         anker(QStringLiteral("Nebria neu"), seite(QStringLiteral("nebria neu"), QStringLiteral("Nebria neu"), false) + QLatin1String(" x"))},
        {"BlankNachDemZeichenGehoertZumZiel", QStringLiteral(">>> Nebria x"),
         anker(QStringLiteral(" Nebria"), seite(QStringLiteral(" nebria"), QStringLiteral(" Nebria"), false) + QLatin1String(" x"))},
        {"ZweiVerweiseEinBlankAuseinander", QStringLiteral(">>>Nebria >>>Cychrus"),
         anker(QStringLiteral("Cychrus"), anker(QStringLiteral("Nebria"),
             seite(QStringLiteral("nebria"), QStringLiteral("Nebria"), false) + u' '
             + seite(QStringLiteral("cychrus"), QStringLiteral("Cychrus"), true)))},
        {"ZweiLeitziffern", QStringLiteral(">>>3 >>>4"), E + QLatin1String(">>>3</B> ") + E + QLatin1String(">>>4</B>")},
        {"Webadresse", QStringLiteral("bei >>>http://www.elytrion.example/carab/Texte/X.htm."),
         QStringLiteral("bei ") + web(QStringLiteral("http://www.elytrion.example/carab/Texte/X.htm"), QStringLiteral("www.elytrion.example"))},
        {"WebadresseOhnePfad", QStringLiteral(">>>https://example.org"), web(QStringLiteral("https://example.org"), QStringLiteral("example.org"))},
        {"OhneRechner", QStringLiteral(">>>ftp:///pub/liste.txt"), web(QStringLiteral("ftp:///pub/liste.txt"), QStringLiteral("localhost"))},
        {"WebadresseMitAbfrage", QStringLiteral(">>>http://a.example/?x=1&y=\"2\""),
         web(QStringLiteral("http://a.example/?x&#61;1&#38;y&#61;&#34;2&#34;"), QStringLiteral("a.example"))},
        {"WebadresseInAnfuehrungszeichen", QStringLiteral(">>>\"http://a.example/mein bild.htm\""),
         web(QStringLiteral("\"http://a.example/mein bild.htm\""), QStringLiteral("a.example"))},
        {"AnfuehrungszeichenImAttribut", QStringLiteral(">>>\"http://a.example/\"x\""),
         web(QStringLiteral("\"http://a.example/\""), QStringLiteral("a.example")) + QLatin1String("x\"")},
        {"SkriptBleibtText", QStringLiteral(">>>javascript://alert(1)"), QStringLiteral(">>>javascript://alert(1)")},
        {"DateiadresseBleibtText", QStringLiteral(">>>file:///etc/passwd"), QStringLiteral(">>>file:///etc/passwd")},
        {"Pdf", QStringLiteral(">>>Bericht.PDF,"), datei(QStringLiteral("../scans/bericht.pdf"), QStringLiteral("Bericht.PDF"))},
        {"Text", QStringLiteral(">>>notiz.txt"), datei(QStringLiteral("../scans/notiz.txt"), QStringLiteral("notiz.txt"))},
        {"TifUndDoc", QStringLiteral(">>>a.tif >>>b.doc"),
         datei(QStringLiteral("../scans/a.tif"), QStringLiteral("a.tif")) + u' ' + datei(QStringLiteral("../scans/b.doc"), QStringLiteral("b.doc"))},
        {"Seiten", QStringLiteral(">>>a.htm >>>B.HTML"),
         datei(QStringLiteral("../texte/a.htm"), QStringLiteral("a.htm")) + u' ' + datei(QStringLiteral("../texte/b.html"), QStringLiteral("B.HTML"))},
        {"Bilder", QStringLiteral(">>>a.JPG >>>b.gif"),
         datei(QStringLiteral("../bilder/a.jpg"), QStringLiteral("a.JPG")) + u' ' + datei(QStringLiteral("../bilder/b.gif"), QStringLiteral("b.gif"))},
        {"BildInAnfuehrungszeichen", QStringLiteral(">>>\"Mein Bild.jpg\""),
         datei(QStringLiteral("../bilder/mein bild.jpg"), QStringLiteral("Mein Bild.jpg"))},
        {"EndungOhneOrdner", QStringLiteral(">>>tabelle.xls"), QStringLiteral(">>>tabelle.xls")},
        {"EndungMitDoppelpunkt", QStringLiteral(">>>a.pdf:"), QStringLiteral(">>>a.pdf:")},
    };
    pruefen(faelle, kontext());
}

TEST_F(Linkverweise, KurztextStattRechner)
{
    Verweiskontext k = kontext();
    // With the long form off, the link shows the short text in place of the host name "a.example";
    // the address itself does not change.
    k.verweisLang = false;
    k.kurztext = QStringLiteral("dort");
    EXPECT_EQ(Verweise_HTML(QStringLiteral(">>>http://a.example/x"), k), web(QStringLiteral("http://a.example/x"), QStringLiteral("dort")));
}

TEST_F(Linkverweise, LeererVerweis)
{
    const QString leer = anker(QStringLiteral("LEER"), seite(QStringLiteral("leer"), QStringLiteral("LEER"), false));
    // A quotation mark that is never closed gives no name either. The mark disappears, and the
    // words after it follow the link as plain text.
    const QList<Fall> faelle = {
        {"AmEnde", QStringLiteral(">>>"), leer},
        {"NurEinPunkt", QStringLiteral(">>>."), leer},
        {"OffenesAnfuehrungszeichen", QStringLiteral(">>>\"Nebria neu"),
         anker(QStringLiteral("LEER"), seite(QStringLiteral("leer"), QStringLiteral("LEER"), false) + QLatin1String("Nebria neu"))},
    };
    // pruefen does not look at the messages, so the loop is written out here. The record is
    // emptied per row, which makes the list comparison mean exactly one message for each
    // conversion.
    for (const Fall& f : faelle) {
        aenderungen = Seitenaenderungen();
        EXPECT_EQ(Verweise_HTML(f.teil, kontext()).toStdString(), f.erwartet.toStdString()) << f.name;
        EXPECT_EQ(aenderungen.meldungen, QStringList{QStringLiteral("Fehlender Verweis")}) << f.name;
    }
}

// A ">>>" link to a key that has neither a page nor a key text in the group
// leads nowhere: the build names it, once, as the link writes it. A key whose
// text is there has its page still to be written; a page that is there
// needs no text; a plus link is not a reference, and an empty reference is
// told as such already.
TEST_F(Linkverweise, VerweiseOhneSchluessel)
{
    // The files cover the possible states: Nebria has both text and page, Calosoma only a text in
    // "ascii", Leistus only a text in "texte", and Cychrus from SetUp only a page.
    ASSERT_TRUE(QDir().mkpath(gruppe.gruppe() + QStringLiteral("ascii")));
    gruppe.datei(QStringLiteral("ascii/Nebria.txt"));
    gruppe.datei(QStringLiteral("texte/nebria.htm"));
    gruppe.datei(QStringLiteral("texte/leistus.txt"));
    gruppe.datei(QStringLiteral("ascii/Calosoma.txt"));
    struct Ohne
    {
        bool englisch;
        QString teil;
        QStringList genannt;
    };
    // The folder searched for key texts depends on the language. The German page looks in "ascii",
    // so Leistus is named; the English one looks in "texte", so Leistus passes and Calosoma is
    // named. Names are compared without regard to case, and "silpha_liste" does not appear again
    // after "Silpha_liste". A quoted name is told without its marks, and ">>>a.htm" is not
    // reported, as it names a file and not a key.
    const QList<Ohne> faelle = {
        {false, QStringLiteral(">>>Silpha_liste und >>>silpha_liste, >>>Cychrus >>>Calosoma"),
         {QStringLiteral("Silpha_liste")}},
        {false, QStringLiteral(">>>\"Carabus (Auswahl)\" >>>Nebria. +++Silpha >>> >>>a.htm"),
         {QStringLiteral("Carabus (Auswahl)")}},
        {false, QStringLiteral(">>>Leistus"), {QStringLiteral("Leistus")}},
        {true, QStringLiteral(">>>Leistus >>>Calosoma"), {QStringLiteral("Calosoma")}},
    };
    for (const Ohne& f : faelle) {
        // Names would otherwise carry over from the row before and spoil the comparison of the
        // whole list.
        aenderungen = Seitenaenderungen();
        Verweise_HTML(f.teil, kontext(f.englisch));
        EXPECT_EQ(aenderungen.verweiseOhneSchluessel, f.genannt) << f.teil.toStdString();
    }
}

TEST_F(Linkverweise, EnglischeFormen)
{
    const QString stil = QStringLiteral(" Style = \"color: rgb(0,128,128); text-decoration:none\"");
    // The point is not cut off here as in German. "Nebria." keeps it in the link text while
    // address and anchor go without, and "a.pdf." no longer ends in a known ending, so it gets no
    // link. A lead number is shown with three dots instead of ">>>".
    const QList<Fall> faelle = {
        {"LeitzifferMitDreiPunkten", QStringLiteral("see >>>12"), QStringLiteral("see ") + E + QLatin1String("...12</B>")},
        {"PunktBleibtImZiel", QStringLiteral(">>>Nebria."),
         anker(QStringLiteral("Nebria"), seite(QStringLiteral("nebria"), QStringLiteral("Nebria."), false, stil))},
        {"DokumentMitPunktOhneVerweis", QStringLiteral(">>>a.pdf."), QStringLiteral(">>>a.pdf.")},
        {"Dokument", QStringLiteral(">>>a.pdf"), datei(QStringLiteral("../scans/a.pdf"), QStringLiteral("a.pdf"))},
        {"PlusLink", QStringLiteral("+++Nebria"), plus(QStringLiteral("../texte/nebria.htm"), QStringLiteral("+++Nebria"))},
    };
    pruefen(faelle, kontext(true));
}

// Every row of the comparison of plus links with link references.
TEST_F(Linkverweise, Pluslinks)
{
    // A plus link has no anchor and no teal style, and it needs a name of more than one character
    // right behind the sign; numbers get no link. Quotation marks do not group words, so the name
    // in "+++"Nebria neu"" ends at the blank and its mark is escaped in the address. A txt file is
    // sought in "texte" rather than "scans", and gif is not linked. Web addresses are put in lower
    // case as a whole, and a drive path is simply appended to "../scans/".
    const QList<Fall> faelle = {
        {"Schluesselseite", QStringLiteral("auch +++Nebria"),
         QStringLiteral("auch ") + plus(QStringLiteral("../texte/nebria.htm"), QStringLiteral("+++Nebria"))},
        {"VorhandeneSeiteOhneAnker", QStringLiteral("+++Cychrus"), plus(QStringLiteral("../texte/cychrus.htm"), QStringLiteral("+++Cychrus"))},
        {"AnfuehrungszeichenSindZeichen", QStringLiteral("+++\"Nebria neu\""),
         plus(QStringLiteral("../texte/&quot;nebria.htm"), QStringLiteral("+++\"Nebria")) + QLatin1String(" neu\"")},
        {"BlankNachDemZeichen", QStringLiteral("+++ Nebria"), QStringLiteral("+++ Nebria")},
        {"Leitziffer", QStringLiteral("+++12"), QStringLiteral("+++12")},
        {"EinZeichen", QStringLiteral("+++x"), QStringLiteral("+++x")},
        {"Leer", QStringLiteral("+++"), QStringLiteral("+++")},
        {"KlammerAmEnde", QStringLiteral("(+++Nebria)"), u'(' + plus(QStringLiteral("../texte/nebria.htm"), QStringLiteral("+++Nebria")) + u')'},
        {"PunktBleibtImZiel", QStringLiteral("+++bericht.pdf."), QStringLiteral("+++bericht.pdf.")},
        {"Pdf", QStringLiteral("+++Bericht.PDF"), plus(QStringLiteral("../scans/bericht.pdf"), QStringLiteral("->Bericht.PDF"))},
        {"TifUndDoc", QStringLiteral("+++a.tif +++b.doc"),
         plus(QStringLiteral("../scans/a.tif"), QStringLiteral("->a.tif")) + u' ' + plus(QStringLiteral("../scans/b.doc"), QStringLiteral("->b.doc"))},
        {"TextInTexte", QStringLiteral("+++notiz.TXT"), plus(QStringLiteral("../texte/notiz.txt"), QStringLiteral("->notiz.TXT"))},
        {"Seite", QStringLiteral("+++a.html"), plus(QStringLiteral("../texte/a.html"), QStringLiteral("->a.html"))},
        {"Jpg", QStringLiteral("+++Bild.JPG"), plus(QStringLiteral("../bilder/bild.jpg"), QStringLiteral("->Bild.JPG"))},
        {"GifOhneLink", QStringLiteral("+++bild.GIF +++bild.gif"), QStringLiteral("+++bild.GIF +++bild.gif")},
        {"Laufwerkspfad", QStringLiteral("+++D:\\Privat\\X.pdf"),
         plus(QStringLiteral("../scans/d:\\privat\\x.pdf"), QStringLiteral("->D:\\Privat\\X.pdf"))},
        {"Webadresse", QStringLiteral("+++http://www.Example.org/Pfad/X.htm"),
         QStringLiteral("<A HREF=http://www.example.org/pfad/x.htm TARGET=\"_blank\"><B>&nbsp;hier</B></A>")},
        {"SkriptBleibtText", QStringLiteral("+++javascript://x"), QStringLiteral("+++javascript://x")},
        {"ZweiEinBlankAuseinander", QStringLiteral("+++a.jpg +++Nebria"),
         plus(QStringLiteral("../bilder/a.jpg"), QStringLiteral("->a.jpg")) + u' '
             + plus(QStringLiteral("../texte/nebria.htm"), QStringLiteral("+++Nebria"))},
    };
    pruefen(faelle, kontext());
}

// A document, picture or page of the group's folders is linked by its name as
// it lies on disk, whatever letters the key gives it; one that is not there
// keeps the lower-case name it always had.
TEST_F(Linkverweise, DateienWieSieAufDerPlatteLiegen)
{
    // The folders are made before any file is put into them; "texte" is not in the list because
    // SetUp already places a page there.
    for (const char* ordner : {"bilder", "scans"})
        ASSERT_TRUE(QDir(gruppe.gruppe()).mkpath(QLatin1String(ordner)));
    gruppe.datei(QStringLiteral("bilder/A600X800.JPG"));
    gruppe.datei(QStringLiteral("scans/Bericht.PDF"));
    gruppe.datei(QStringLiteral("texte/Nebria.htm"));
    // The search ignores case, and the address takes the spelling found on disk, since a file
    // system or server may tell the letters apart. The visible text keeps the key's spelling:
    // ">>>a600x800.jpg" points to "A600X800.JPG" but still reads "a600x800.jpg". Both kinds of
    // link follow this rule.
    const QList<Fall> faelle = {
        {"Bild", QStringLiteral(">>>a600x800.jpg"), datei(QStringLiteral("../bilder/A600X800.JPG"), QStringLiteral("a600x800.jpg"))},
        {"Scan", QStringLiteral(">>>BERICHT.pdf"), datei(QStringLiteral("../scans/Bericht.PDF"), QStringLiteral("BERICHT.pdf"))},
        {"Seite", QStringLiteral(">>>Nebria"),
         anker(QStringLiteral("Nebria"), QLatin1String("<A HREF=\"../texte/Nebria.htm\" TARGET=\"_parent\"><B>Nebria</B></A>"))},
        {"Fehlt", QStringLiteral(">>>Fehlt.JPG"), datei(QStringLiteral("../bilder/fehlt.jpg"), QStringLiteral("Fehlt.JPG"))},
        {"PlusBild", QStringLiteral("+++A600x800.Jpg"), plus(QStringLiteral("../bilder/A600X800.JPG"), QStringLiteral("->A600x800.Jpg"))},
        {"PlusSeite", QStringLiteral("+++nebria"), plus(QStringLiteral("../texte/Nebria.htm"), QStringLiteral("+++nebria"))},
    };
    pruefen(faelle, kontext());
}
