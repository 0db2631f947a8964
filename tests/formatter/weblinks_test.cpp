/*
 * Checks how web links in angle brackets become picture references in square brackets, and what is
 * left on disk on the way. The fixture tests run the pass over text whose addresses lead to the
 * local server, then check the rewritten text, the reported message, the picture folder and often
 * the number of requests, which shows whether something was fetched or skipped. A link that cannot
 * be resolved has to stay exactly as written. The tests at the end call the Webbilder functions
 * directly, for full disks, file names and the image addresses of a page.
 */
#include "formatieren_hilfen.h"
#include "webbild_hilfen.h"

#include "formatter/formatieren.h"
#include "shared/gruppentabelle.h"

#include "platform/cp1252.h"
#include "support/skriptdialoge.h"

#include <QTimer>
#include "support/vollerdatentraeger.h"

using namespace webbildtest;

namespace {

// Adds nothing to the fixture; TEST_F takes the class name as the suite name, so these tests are
// grouped under their own.
class WeblinksTest : public WebbildTest
{
};

} // namespace

TEST_F(WeblinksTest, BildadresseInGrossbuchstabenWirdGeholtUndEingeklammert)
{
    const QByteArray daten = jpeg();
    bild("/bilder/Habitus.JPG", daten);
    const QString adresse = server.adresse("/bilder/Habitus.JPG");
    text("siehe <" + adresse + "> und weiter");

    // An empty result means that the pass threw nothing, so there was no failure to report.
    EXPECT_EQ(laufen(Weblinks_formatieren), QString());
    EXPECT_EQ(ergebnis(), "siehe [" + adresse + "] und weiter");
    EXPECT_TRUE(rotUndFett("[" + adresse + "]"));
    // The picture holds exactly the bytes received; beside it its address,
    // as Windows-1252 text without a line end.
    EXPECT_EQ(lesen(bilddatei("Habitus.JPG")), daten);
    EXPECT_EQ(lesen(bilddatei("Habitus.txt")), cp1252::kodieren(adresse));
    EXPECT_EQ(bilderordner(), QStringList({"Habitus.JPG", "Habitus.txt"}));
}

TEST_F(WeblinksTest, SeitenadresseWirdZumErstenPassendenBildDerSeite)
{
    // The first image is no picture address; the second is relative to the
    // page and is taken.
    seite("/arten/carabus.html",
          "<html><body><!-- <img src=\"alt.jpg\"> -->"
          "<IMG class=logo SRC='/logo.png'>"
          "<p>Text</p><img alt=\"Käfer\" src=\"../bilder/kaefer.jpg?gross=1&amp;x=2\"></body></html>");
    // Registered without the query, while the page asks for it with one. The bytes are a GIF under
    // a .jpg name, and they are accepted and stored under that name.
    bild("/bilder/kaefer.jpg", gif(), "image/gif");
    text("#1 Käfer <http://127.0.0.1:" + QString::number(server.port())
         + "/arten/carabus.html> ... Carabus");

    EXPECT_EQ(laufen(Weblinks_formatieren), QString());
    // The page lies in /arten/, so "../bilder/kaefer.jpg" leads to /bilder/kaefer.jpg, and "&amp;"
    // in the attribute becomes a plain "&". The full address with its query goes into the text and
    // the record, while the file name ends before the question mark.
    const QString bildadresse = server.adresse("/bilder/kaefer.jpg?gross=1&x=2");
    EXPECT_EQ(ergebnis(), "#1 Käfer [" + bildadresse + "] ... Carabus");
    EXPECT_EQ(lesen(bilddatei("kaefer.jpg")), gif());
    EXPECT_EQ(lesen(bilddatei("kaefer.txt")), cp1252::kodieren(bildadresse));
    EXPECT_EQ(server.anfragen("/alt.jpg"), 0);
    EXPECT_EQ(server.anfragen("/logo.png"), 0);
}

TEST_F(WeblinksTest, SeiteOhneBildLaesstDenVerweisWieGeschrieben)
{
    // A .png is no picture address for the pass, so this page offers nothing to take. That counts
    // as a normal outcome: no failure is reported, and the untouched link is still coloured red
    // and bold.
    seite("/leer.html", "<html><body><img src=\"karte.png\"><p>kein Foto</p></body></html>");
    const QString verweis = "<" + server.adresse("/leer.html") + ">";
    text("a " + verweis + " b");

    EXPECT_EQ(laufen(Weblinks_formatieren), QString());
    EXPECT_EQ(ergebnis(), "a " + verweis + " b");
    EXPECT_TRUE(rotUndFett(verweis));
    EXPECT_TRUE(bilderordner().isEmpty());
}

TEST_F(WeblinksTest, FehlschlaegeAendernNichtsUndWerdenGemeldet)
{
    // A missing page, a missing picture, an error page served as a picture
    // and a page too slow for the time limit: each link stays as written,
    // nothing enters the picture folder, and the pass names each failure.
    seite("/falsch.jpg", "<html><body>Sorry, not found</body></html>");
    HttpServer::Antwort langsam;
    langsam.koerper = "<html><img src=\"spaet.jpg\"></html>";
    langsam.verzoegerungMs = 20000;
    server.route("/langsam.html", langsam);
    // The page limit is far below the server's delay of 20000 ms, so the timeout comes after about
    // 300 ms. TearDown restores the limit for the tests that follow.
    Webbilder::grenzen().seite.zeitMs = 300;

    const QStringList pfade = {"/fehlt.html", "/fehlt.jpg", "/falsch.jpg", "/langsam.html"};
    QString roh;
    for (const QString& pfad : pfade)
        roh += "<" + server.adresse(pfad) + "> ";
    text(roh);

    // One message collects the failures of all four links, so a failed link does not keep the
    // later ones from being tried.
    const QString meldung = laufen(Weblinks_formatieren);
    EXPECT_EQ(ergebnis(), roh);
    EXPECT_TRUE(bilderordner().isEmpty());
    for (const QString& pfad : pfade)
        EXPECT_TRUE(meldung.contains(server.adresse(pfad))) << meldung.toStdString();
    // The three texts belong to different causes: 404 to the two paths without a route, the time
    // limit to the slow page, and "kein Bild" to the HTML served under a .jpg address.
    EXPECT_TRUE(meldung.contains("404")) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains("Zeitlimit")) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains("kein Bild")) << meldung.toStdString();
    // The slow page never arrived, so the image named in it cannot have been requested.
    EXPECT_EQ(server.anfragen("/spaet.jpg"), 0);
}

TEST_F(WeblinksTest, OffenerVerweisEndetAmLeerraum)
{
    bild("/a.gif", gif(), "image/gif");
    seite("/s.html", "<img src=\"b.jpg\">");
    bild("/b.jpg", jpeg());
    const QString a = server.adresse("/a.gif");
    const QString s = server.adresse("/s.html");
    const QString b = server.adresse("/b.jpg");
    struct Fall { QString roh; QString erwartet; };
    // An address ends at a blank, tab, line break, ">" or the end of the text. A ">" is consumed
    // only when it directly follows the address: in "x <a weiter> y" the bracket closes after a,
    // and the later ">" stays as ordinary text. The last two cases lead through a page, so the
    // address of its picture replaces that of the page.
    const Fall faelle[] = {
        {"x <" + a + " weiter> y", "x [" + a + "] weiter> y"},
        {"x <" + a + "\r\nnaechste Zeile", "x [" + a + "]\r\nnaechste Zeile"},
        {"x <" + a, "x [" + a + "]"},
        {"x <" + a + ">", "x [" + a + "]"},
        {"x <" + s + "\tweiter", "x [" + b + "]\tweiter"},
        {"x <" + s, "x [" + b + "]"},
    };
    // Makes carab the current group for the whole runs below; its picture folder is the one SetUp
    // created.
    Gruppentabelle::programm().Aktuelle_Gruppe_setzen(Gruppentabelle::programm().hinzufuegen("carab"));
    for (const Fall& f : faelle) {
        text(f.roh);
        EXPECT_EQ(laufen(Weblinks_formatieren), QString());
        EXPECT_EQ(ergebnis(), f.erwartet) << f.roh.toStdString();

        // The whole run over the display, then once more: the second changes nothing.
        SCOPED_TRACE(f.roh.toStdString());
        // The figure list carries over between the cases. Emptying it lets the numbering start
        // again, which the check for a reference ending in "1]" depends on.
        ziel.abba.clear();
        ziel.r_text.setText("#1\t" + f.roh);
        Formatieren(ziel, Edition::aktuell().formatierenNeu);
        EXPECT_TRUE(ziel.r_text.text().contains(Edition::aktuell().abbildungsverweis + "1]"))
            << Lesbar(ziel.r_text.text());
        // Repeated with the edition's formatierenNeu and with an empty string, as the finished
        // text has to be stable under both.
        Zweiter_Lauf_aendert_nichts(ziel, Edition::aktuell().formatierenNeu);
        Zweiter_Lauf_aendert_nichts(ziel, QString());
    }
    Gruppentabelle::programm().anlegen();
}

TEST_F(WeblinksTest, VorhandenesBildWirdNichtNochmalGeholt)
{
    // The folder already holds the picture, under another letter case.
    QFile vorhanden(bilddatei("Carabus.JPG"));
    ASSERT_TRUE(vorhanden.open(QIODevice::WriteOnly));
    // These bytes are no picture. They must survive all the same, which shows that an existing
    // file is matched by its name and not by its content.
    vorhanden.write("alt");
    vorhanden.close();
    const QString adresse = server.adresse("/x/carabus.jpg");
    // The second link differs only in the upper-case scheme. It must be recognised as a link too
    // and keep its spelling in the result.
    text("<" + adresse + "> und <HTTP://127.0.0.1:" + QString::number(server.port()) + "/x/carabus.jpg>");

    EXPECT_EQ(laufen(Weblinks_formatieren), QString());
    EXPECT_EQ(ergebnis(), "[" + adresse + "] und [HTTP://127.0.0.1:" + QString::number(server.port())
                              + "/x/carabus.jpg]");
    // No route exists for this path, so a request would also have failed; the count proves that
    // none was made.
    EXPECT_EQ(server.anfragen("/x/carabus.jpg"), 0);
    EXPECT_EQ(lesen(bilddatei("Carabus.JPG")), QByteArray("alt"));
}

TEST_F(WeblinksTest, OhneBilderordnerBleibtDerVerweis)
{
    bild("/a.jpg", jpeg());
    // Nothing creates this folder, and the pass must not create it either. The picture is
    // available on the server, so the request count of zero below shows that the folder is checked
    // before anything is fetched.
    lauf.Bilderordner = stamm + "fehlt/bilder/";
    const QString roh = "<" + server.adresse("/a.jpg") + ">";
    text(roh);
    const QString meldung = laufen(Weblinks_formatieren);
    EXPECT_EQ(ergebnis(), roh);
    EXPECT_TRUE(meldung.contains(lauf.Bilderordner)) << meldung.toStdString();
    EXPECT_FALSE(QDir(lauf.Bilderordner).exists());
    EXPECT_EQ(server.anfragen("/a.jpg"), 0);
}

TEST_F(WeblinksTest, NurEineBildquelleWirdErsetzt)
{
    // Beside carabus.jpg lies a file of its record's name (in any letter
    // case). A record (one line with an http or https address) takes the new
    // address; anything else stays byte for byte, the picture is kept all the
    // same and the pass says so.
    struct Fall { const char* name; QString datei; QByteArray inhalt; bool ersetzt; };
    // The first two cases are records and get replaced: the scheme may be in any letter case, and
    // one line end may follow. The others fail for one reason each: a second line of text, words
    // after the address, no content, another scheme, a second line end, or a folder where the file
    // would be.
    const Fall faelle[] = {
        {"alte Quelle", "carabus.txt", "http://alt.example/carabus.jpg", true},
        {"Quelle mit Zeilenende, andere Schreibung", "Carabus.TXT", "HTTPS://alt.example/Carabus.JPG\r\n", true},
        {"Notizen", "carabus.txt", "Fundort: Harz\r\nhttp://alt.example/c.jpg", false},
        {"Adresse mit Text", "carabus.txt", "http://alt.example/c.jpg gesehen", false},
        {"leer", "carabus.txt", "", false},
        {"ftp", "carabus.txt", "ftp://alt.example/c.jpg", false},
        {"zwei Zeilenenden", "carabus.txt", "http://alt.example/c.jpg\r\n\r\n", false},
        {"Ordner", "carabus.txt", QByteArray(), false},
    };
    const QByteArray daten = jpeg();
    bild("/neu/carabus.jpg", daten);
    const QString adresse = server.adresse("/neu/carabus.jpg");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case needs an empty folder, because a carabus.jpg left by the previous one would be
        // used without fetching and the record would not be reached.
        QDir(lauf.Bilderordner).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(lauf.Bilderordner));
        if (QByteArray(f.name) == "Ordner") {
            // A folder occupies the record's name, so there is no file that could be read or
            // replaced.
            ASSERT_TRUE(QDir().mkpath(bilddatei(f.datei)));
        } else {
            QFile d(bilddatei(f.datei));
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(f.inhalt);
        }
        text("<" + adresse + ">");

        const QString meldung = laufen(Weblinks_formatieren);
        // The link is converted in every case; a record that cannot be written does not undo the
        // picture.
        EXPECT_EQ(ergebnis(), "[" + adresse + "]");
        EXPECT_EQ(lesen(bilddatei("carabus.jpg")), daten);
        QStringList erwartet = {"carabus.jpg"};
        // The listing holds files only, so the folder of the last case does not appear in it.
        if (QByteArray(f.name) != "Ordner")
            erwartet << f.datei;
        QStringList ist = bilderordner();
        // Both lists are sorted by the same rule, so upper and lower case in "Carabus.TXT" cannot
        // make the order differ.
        erwartet.sort();
        ist.sort();
        EXPECT_EQ(ist, erwartet);
        if (f.ersetzt) {
            EXPECT_EQ(meldung, QString());
            // Read under the old spelling: the new address goes into the existing Carabus.TXT, and
            // the listing above rules out a second carabus.txt beside it.
            EXPECT_EQ(lesen(bilddatei(f.datei)), cp1252::kodieren(adresse));
        } else {
            // The message has to keep the two outcomes apart: the picture is stored, only its
            // record was left alone. "nicht geladen" would wrongly report the picture itself as
            // missing.
            EXPECT_TRUE(meldung.contains("carabus.jpg ist gespeichert; " + f.datei + " ist keine Bildquelle"))
                << meldung.toStdString();
            EXPECT_FALSE(meldung.contains("nicht geladen")) << meldung.toStdString();
            if (QByteArray(f.name) != "Ordner") {
                EXPECT_EQ(lesen(bilddatei(f.datei)), f.inhalt);
            }
        }
    }
}

// carabus.txt beside carabus.gif is that picture's record. Fetching
// carabus.jpg, by a web link or by a figure reference, keeps it byte for
// byte and says so; the new picture is there all the same.
TEST_F(WeblinksTest, BildquelleEinesAnderenBildesBleibt)
{
    const QByteArray daten = jpeg();
    bild("/neu/carabus.jpg", daten);
    const QString adresse = server.adresse("/neu/carabus.jpg");
    // By form this is a valid record, one line with an http address. It is kept only because
    // carabus.gif lies beside it and shares the base name.
    const QByteArray gifQuelle = cp1252::kodieren(server.adresse("/alt/carabus.gif"));
    struct Fall
    {
        const char* name;
        // Both passes have the same signature, so one loop can check that they treat the foreign
        // record alike.
        void (*pass)(Formatierlauf&);
        QString text;
        QString ergebnis;
    };
    // The same fetch is reached from two notations: the web link keeps its address in square
    // brackets, while the figure reference is replaced by its number.
    const Fall faelle[] = {
        {"Weblink", Weblinks_formatieren, "<" + adresse + ">", "[" + adresse + "]"},
        {"Abbildungsverweis", Abbildungen_formatieren, "[" + adresse + "]", "[Abb.1]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(lauf.Bilderordner).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(lauf.Bilderordner));
        // Starts the figure list afresh, so that the figure pass gives the number 1 expected in
        // "[Abb.1]".
        ziel.abba.clear();
        {
            // The enclosing block closes both files at its end, so their contents are written out
            // before the pass looks at the folder.
            QFile gif(bilddatei("carabus.gif"));
            ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
            // Qualified because the local QFile named gif hides the function of the same name.
            gif.write(webbildtest::gif());
            QFile quelle(bilddatei("carabus.txt"));
            ASSERT_TRUE(quelle.open(QIODevice::WriteOnly));
            quelle.write(gifQuelle);
        }
        text(f.text);

        const QString meldung = laufen(f.pass);
        EXPECT_EQ(ergebnis(), f.ergebnis);
        EXPECT_EQ(lesen(bilddatei("carabus.jpg")), daten);
        EXPECT_EQ(lesen(bilddatei("carabus.txt")), gifQuelle);
        EXPECT_EQ(bilderordner(), QStringList({"carabus.gif", "carabus.jpg", "carabus.txt"}));
        EXPECT_TRUE(meldung.contains("carabus.jpg ist gespeichert; carabus.txt ist die Bildquelle von carabus.gif"))
            << meldung.toStdString();
        EXPECT_FALSE(meldung.contains("nicht geladen")) << meldung.toStdString();
    }
    // One request per case, since the folder is emptied in between. The foreign record did not
    // stop either fetch.
    EXPECT_EQ(server.anfragen("/neu/carabus.jpg"), 2);
}

TEST_F(WeblinksTest, DerLaufHatEinGemeinsamesZeitlimit)
{
    // Each link alone stays within its own limit, but the run's time is
    // spent by the first: the later ones are not fetched, stay as written and
    // are reported.
    HttpServer::Antwort langsam;
    langsam.koerper = jpeg();
    langsam.inhaltstyp = "image/jpeg";
    langsam.verzoegerungMs = 20000;
    server.route("/tot1.jpg", langsam);
    server.route("/tot2.jpg", langsam);
    server.route("/tot3.html", langsam);
    // The time starts running here, not with the pass. 300 ms against a delay of 20000 ms means
    // that the first link uses up all that is left.
    lauf.Frist = QDeadlineTimer(300);

    const QString roh = "<" + server.adresse("/tot1.jpg") + "> <" + server.adresse("/tot2.jpg")
                        + "> <" + server.adresse("/tot3.html") + ">";
    text(roh);
    const QString meldung = laufen(Weblinks_formatieren);
    EXPECT_EQ(ergebnis(), roh);
    // Running out of time is not a cancellation: the pass goes on through the remaining links and
    // reports them, whereas a cancelled run ends without a message.
    EXPECT_FALSE(lauf.Abgebrochen);
    // The first link was requested and then ran into the limit; the other two are turned away
    // before any request.
    EXPECT_EQ(server.anfragen("/tot1.jpg"), 1);
    EXPECT_EQ(server.anfragen("/tot2.jpg"), 0);
    EXPECT_EQ(server.anfragen("/tot3.html"), 0);
    EXPECT_TRUE(meldung.contains("Zeitlimit des Formatierlaufs überschritten: " + server.adresse("/tot2.jpg")))
        << meldung.toStdString();
    EXPECT_TRUE(meldung.contains("Zeitlimit des Formatierlaufs überschritten: " + server.adresse("/tot3.html")))
        << meldung.toStdString();
}

TEST_F(WeblinksTest, AbbrechenDerWarteanzeigeBeendetDenLauf)
{
    // Cancel in the wait of the first of two slow links: the run is
    // cancelled, nothing else is fetched and no failure is reported.
    SkriptDialoge dialoge;
    HttpServer::Antwort langsam;
    langsam.koerper = "<img src=\"a.jpg\">";
    langsam.verzoegerungMs = 20000;
    server.route("/seite1.html", langsam);
    server.route("/seite2.html", langsam);
    QTimer takt;
    // The pass blocks while it waits, so the cancel has to come from a timer that fires during
    // that wait. It polls until the wait display is open, then stops itself so that each pass is
    // cancelled once.
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (dialoge.warteanzeigeOffen()) {
            takt.stop();
            dialoge.warteanzeigeAbbrechen();
        }
    });
    takt.start(10);

    for (auto pass : {Weblinks_formatieren, Abbildungen_formatieren}) {
        // The same two addresses in the notation each pass looks for: angle brackets for web
        // links, square brackets for figure references.
        const QString roh = pass == Weblinks_formatieren
                                ? "<" + server.adresse("/seite1.html") + "> <" + server.adresse("/seite2.html") + ">"
                                : "[" + server.adresse("/seite1.html") + "] [" + server.adresse("/seite2.html") + "]";
        SCOPED_TRACE(roh.toStdString());
        // Both passes share one run, so the flag set by the first cancellation must be cleared
        // before the second pass.
        lauf.Abgebrochen = false;
        // The handler stopped the timer when it cancelled, so it has to be started again for the
        // next pass.
        takt.start(10);
        text(roh);
        EXPECT_EQ(laufen(pass), QString());
        EXPECT_TRUE(lauf.Abgebrochen);
        EXPECT_EQ(server.anfragen("/seite2.html"), 0);
        // A cancelled figure pass must not leave an entry behind in the figure list.
        EXPECT_TRUE(ziel.abba.isEmpty());
    }
    // One wait display per pass: the second link of each pass no longer opens one.
    EXPECT_EQ(dialoge.warteanzeigen().size(), 2);
}

// A picture folder on a full disk: the picture is reported as not obtained,
// with the system's reason, and nothing of it is left in the folder.
TEST(Webbilder, VolleFestplatteMeldetDenGrundUndLaesstNichtsZurueck)
{
    VollerDatentraeger platte;
    // Where the small test disk cannot be set up, the test is skipped with the reason instead of
    // failing.
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    HttpServer server;
    ASSERT_TRUE(server.laeuft());
    HttpServer::Antwort a;
    a.koerper = jpeg();
    a.inhaltstyp = "image/jpeg";
    server.route("/bilder/habitus.jpg", a);
    // Filled last, just before the fetch, so that storing the picture is the step that runs out of
    // space.
    ASSERT_TRUE(platte.fuellen());

    const Webbilder::Bild bild = Webbilder::beschaffen(server.adresse("/bilder/habitus.jpg"), platte.pfad(),
                                                       QDeadlineTimer::Forever);
    // An empty file name is how beschaffen says that no picture was obtained; the reason is in
    // fehlertext.
    EXPECT_TRUE(bild.dateiname.isEmpty());
    EXPECT_TRUE(bild.fehlertext.contains("No space left on device")) << bild.fehlertext.toStdString();
    // Only the file used to fill the disk may remain. Listing hidden files also reveals a partly
    // written picture under a dotted name.
    EXPECT_EQ(QDir(platte.pfad()).entryList(QDir::Files | QDir::Hidden), QStringList{".fuellung"});
}

// Room for the picture but not for its source record: the picture counts,
// the old record stays whole and the reason goes with the picture.
TEST(Webbilder, VolleFestplatteLaesstDieAlteBildquelleGanz)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    HttpServer server;
    ASSERT_TRUE(server.laeuft());
    HttpServer::Antwort a;
    a.koerper = jpeg();
    // The picture has to fit into the 4096 bytes passed to fuellen below; a larger one would fail
    // itself and the record would never be reached.
    ASSERT_LT(a.koerper.size(), 4096);
    a.inhaltstyp = "image/jpeg";
    server.route("/bilder/carabus.jpg", a);
    const QByteArray alt = "http://alt.example/carabus.jpg";
    {
        // Written before the disk is filled. It holds a single http address, so it counts as a
        // replaceable record and the pass really tries to renew it.
        QFile quelle(platte.pfad("carabus.txt"));
        ASSERT_TRUE(quelle.open(QIODevice::WriteOnly));
        quelle.write(alt);
    }
    ASSERT_TRUE(platte.fuellen(4096));

    const Webbilder::Bild bild = Webbilder::beschaffen(server.adresse("/bilder/carabus.jpg"), platte.pfad(),
                                                       QDeadlineTimer::Forever);
    // File name and error text are both set here, so an error text alone does not mean that the
    // picture is missing.
    EXPECT_EQ(bild.dateiname, "carabus.jpg");
    EXPECT_TRUE(bild.fehlertext.contains("No space left on device")) << bild.fehlertext.toStdString();
    QFile quelle(platte.pfad("carabus.txt"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    // The old content must be complete, neither emptied nor cut short by the failed attempt to
    // replace it.
    EXPECT_EQ(quelle.readAll(), alt);
    QFile gespeichert(platte.pfad("carabus.jpg"));
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    EXPECT_EQ(gespeichert.readAll(), a.koerper);
}

TEST(Webbilder, DateinameIstDasLetzteSegmentAlsSichererName)
{
    struct Fall { QString adresse; QString name; };
    // Query and fragment are dropped, and leading dots go too. Percent signs are replaced, not
    // decoded: "mein%20bild.jpg" gives "mein_20bild.jpg", and "ä" goes through its UTF-8 escapes
    // to "_C3_A4". Long names are cut to 120 characters with the extension kept, here 116 plus 4.
    // Names that Windows reserves for devices get an underscore in front, in any letter case and
    // with or without extension, but "console" is not one of them. Without a last segment the name
    // is empty.
    const Fall faelle[] = {
        {"http://h/bilder/Habitus.JPG", "Habitus.JPG"},
        {"http://h/a/b.jpg?groesse=2#oben", "b.jpg"},
        {"http://h/a/mein%20bild.jpg", "mein_20bild.jpg"},
        {"http://h/a/..%2F..%2Fetc.jpg", "_2F.._2Fetc.jpg"},
        {"http://h/a/.versteckt.gif", "versteckt.gif"},
        {"http://h/a/", ""},
        {"http://h", ""},
        {"http://h/a/käfer.jpg", "k_C3_A4fer.jpg"},
        {"http://h/" + QString(300, 'x') + ".jpg", QString(116, 'x') + ".jpg"},
        {"http://h/bt/con", "_con"},
        {"http://h/a/AUX.gif", "_AUX.gif"},
        {"http://h/a/lpt1.jpg", "_lpt1.jpg"},
        {"http://h/a/console.jpg", "console.jpg"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Webbilder::dateiname(f.adresse), f.name) << f.adresse.toStdString();
    // The record's name swaps the picture's extension for .txt, or appends it where there is none.
    // Pictures that differ only in the extension therefore share one record name.
    EXPECT_EQ(Webbilder::bildquelle("habitus.jpg"), "habitus.txt");
    EXPECT_EQ(Webbilder::bildquelle("bild"), "bild.txt");
}

TEST(Webbilder, BildadressenDerSeiteInDokumentfolge)
{
    // Only real img tags count, not image, imgx or one inside a comment. A ">" within a quoted
    // attribute does not end the tag, data-src is not taken for src, and an unquoted value is
    // accepted. Spaces around the address are trimmed, and an empty or absent src yields no entry.
    const QByteArray html =
        "<html><body>"
        "<img src=\"eins.gif\"/><image src=\"nein.jpg\"><imgx src=\"nein2.jpg\">"
        "<img\nalt='x > y' src = ' /wurzel/zwei.JPG ' >"
        "<img data-src=\"nein3.jpg\" src=drei.jpg>"
        "<img src=\"http://fremd.example/vier.jpg\"><img src=\"\"><img alt=\"ohne\">"
        "<!-- <img src=\"kommentar.jpg\"> --></body></html>";
    // Relative addresses are resolved against the page: eins.gif lands in /seiten/, the one with a
    // leading slash at the root, and the absolute one keeps its foreign host.
    const QStringList erwartet = {"http://h/seiten/eins.gif", "http://h/wurzel/zwei.JPG",
                                  "http://h/seiten/drei.jpg", "http://fremd.example/vier.jpg"};
    EXPECT_EQ(Webbilder::bildadressen(html, "http://h/seiten/index.html"), erwartet);
}
