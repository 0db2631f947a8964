// Links in shown pages, in the browser engine: what the router decides is
// carried out after the engine's callback, and what pages report through
// window.status and anchor jumps reaches the program.
#include "htmlview/cache.h"
#include "htmlview/frmhttp.h"
#include "platform/programmstart.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "support/httpserver.h"
#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Creates the missing folders first, since opening a file for writing does not. The content is on
// disk when the function returns, because the file object closes itself.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Documents the desktop would open.
struct OeffnenSpion : Programmstart
{
    // Puts itself in the place of the program-wide starter, so it must live as long as links are
    // followed; the destructor takes it out again.
    OeffnenSpion() { Programmstart::setzen(this); }
    ~OeffnenSpion() override { Programmstart::setzen(nullptr); }
    bool starten(const QString& programm, const QStringList& argumente) override
    {
        // Program and arguments are joined with "|", so one string shows how many arguments there
        // were. Returning true tells the caller that the start worked, although nothing was
        // started.
        gestartet << (QStringList{programm} + argumente).join('|');
        return true;
    }
    bool oeffnen(const QString& pfad) override
    {
        geoeffnet << pfad;
        return true;
    }
    QStringList gestartet;
    QStringList geoeffnet;
};

// A page whose link is clicked once, when it first loads: going back to it
// does not follow the link again.
HttpServer::Antwort verweisseite(const QString& ziel)
{
    // The mark is set under the page's own path before the click, since the click may leave the
    // page; on return the script finds the mark and stops.
    HttpServer::Antwort seite;
    seite.koerper = "<html><body>Walby <a id='l' href='" + ziel.toUtf8()
                    + "'>t</a><script>onload = function () {"
                      " if (sessionStorage.getItem(location.pathname)) return;"
                      " sessionStorage.setItem(location.pathname, '1');"
                      " document.getElementById('l').click(); };</script></body></html>";
    return seite;
}

// A page that is one link: a click anywhere on it follows it, as a reader's
// click does.
HttpServer::Antwort verweisflaeche(const QString& ziel)
{
    HttpServer::Antwort seite;
    seite.koerper = "<html><body style='margin:0'>Walby <a href='" + ziel.toUtf8()
                    + "' style='position:fixed;left:0;top:0;width:100%;height:100%'>t</a></body></html>";
    return seite;
}

// A reader's click into the browser's page.
void klicken(QWidget* ansicht)
{
    // Mouse events have to reach the widget inside the view that takes the input, which is its
    // focus proxy; without one the view itself is clicked.
    QWidget* ziel = ansicht->focusProxy() ? ansicht->focusProxy() : ansicht;
    QTest::mouseClick(ziel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

// The plain text type makes the browser show the answer as a page instead of offering a download.
HttpServer::Antwort rohtext(const QByteArray& text)
{
    HttpServer::Antwort a;
    a.koerper = text;
    a.inhaltstyp = "text/plain";
    return a;
}

class RoutenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.laeuft());
        Ansichtszustand = Ansichtswerte();
        gespeichert = Einstellungen;
        gespeicherterCache = Hauptfensterzustand.Cache_Verzeichnis;
        Gruppentabelle::programm().anlegen();
        Gruppentabelle::programm().Aktuelle_Gruppe_setzen(Gruppentabelle::programm().hinzufuegen("carab"));
        // Server listings are kept for the whole process, so those of an earlier test are dropped
        // here and again in TearDown.
        Serverliste::leeren();
        Einstellungen.Webpfad = server.adresse("/bt/");
        Einstellungen.Stammverzeichnis = stamm.path() + "/";
        // Starts out with the group on the server; tests that work on local pages point this at
        // the temporary folder themselves.
        Einstellungen.Gruppenverzeichnis = server.adresse("/bt/carab/");
        Hauptfensterzustand.Cache_Verzeichnis = cache.path() + "/";
        w.Ansicht_umschalten = [this](const QString& a) { umgeschaltet << a; };
        // Stands in for the main window's text loader: path and name are kept as one string, the
        // group folder in a list of its own, so that an empty folder can be told from no call.
        w.Text_oeffnen = [this](const QString& pfad, const QString& name, const QString& gruppenordner) {
            geoeffnet << pfad + "|" + name;
            gruppenordnerBeimOeffnen << gruppenordner;
        };
        // Answers that no text is open yet, so the router goes on to ask or open; one test
        // replaces it.
        w.Offenen_Text_zeigen = [](const QString&) { return false; };
        w.Name_melden = [this](const QString& name) { gemeldet << name; };
        w.tmrIcons()->stop();
        // Runs on each status change, whichever field changed, so a value of field 4 is added just
        // when it differs from the last one. Tests look here for texts that were shown briefly.
        Statusanzeige_anmelden([this] {
            if (panel4.isEmpty() || panel4.last() != Ansichtszustand.Statusfeld[4])
                panel4 << Ansichtszustand.Statusfeld[4];
        });
        // Showing the window creates the browser.
        w.show();
        ASSERT_NE(w.HTMLView(), nullptr);
    }

    void TearDown() override
    {
        // The callback refers to this fixture and must be gone before the fixture is destroyed.
        Statusanzeige_anmelden(nullptr);
        Einstellungen = gespeichert;
        Hauptfensterzustand.Cache_Verzeichnis = gespeicherterCache;
        Gruppentabelle::programm().anlegen();
        Serverliste::leeren();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }

    HttpServer server;
    QTemporaryDir stamm;
    QTemporaryDir cache;
    Einstellungswerte gespeichert;
    QString gespeicherterCache;
    SkriptDialoge dialoge;
    frmHTTP w;
    QStringList umgeschaltet;
    QStringList geoeffnet;
    QStringList gruppenordnerBeimOeffnen;
    QStringList gemeldet;
    QStringList panel4;
};

} // namespace

TEST_F(RoutenTest, FehlendeLokaleSeiteOeffnetIhrenSchluesseltext)
{
    // The group folder is local here, so the link x.htm is looked for on disk.
    Einstellungen.Gruppenverzeichnis = stamm.path() + "/carab/";
    const QString start = stamm.path() + "/carab/texte/start.htm";
    schreiben(start, "<html><body><a id='l' href='x.htm#anKer12'>x</a>"
                     "<script>document.getElementById('l').click();</script></body></html>");
    // There is no texte/x.htm, but its key text lies in the neighbouring folder ascii, and that is
    // opened in its place.
    schreiben(stamm.path() + "/carab/ascii/x.txt", "Schlüssel");
    w.navigieren(QUrl::fromLocalFile(start));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !geoeffnet.isEmpty(); }, 20000));
    EXPECT_EQ(geoeffnet, QStringList{stamm.path() + "/carab/ascii/x.txt|x.txt"});
    EXPECT_EQ(umgeschaltet, QStringList{"TEXT"});
    // The number of the link's anchor becomes the jump mark: "anKer12" gives "#12".
    EXPECT_EQ(Ansichtszustand.Sprungmarke, "#12");
    EXPECT_TRUE(Ansichtszustand.Text_aus_HTML);
    // The routed link was stopped: the view still shows the page that held it.
    EXPECT_TRUE(w.seitenadresse().toLocalFile().endsWith("start.htm"));
}

TEST_F(RoutenTest, GelisteteFehlendeCacheseiteKommtVomServer)
{
    HttpServer::Antwort liste;
    liste.koerper = "<a href='neu.htm'>neu.htm</a>";
    server.route("/bt/carab/texte/", liste);
    HttpServer::Antwort seite;
    seite.koerper = "<html><body>Walby neu</body></html>";
    server.route("/bt/carab/texte/neu.htm", seite);
    // The listing is fetched beforehand, so the router can tell that the server has neu.htm
    // although the cache does not.
    ASSERT_TRUE(Serverliste::holen(Einstellungen.Gruppenverzeichnis).has_value());

    // The cache folder is named after host and port, joined by "_", then group and kind. The start
    // page is placed there, so that the link is taken as one from a cached page.
    const QString ordner = Cache_Ordner(cache.path() + "/", QUrl(server.adresse("/")).host() + "_"
                                                                + QString::number(server.port()),
                                        "carab", "texte");
    schreiben(ordner + "start.htm", "<html><body><a id='l' href='neu.htm'>neu</a>"
                                    "<script>document.getElementById('l').click();</script></body></html>");
    w.navigieren(QUrl::fromLocalFile(ordner + "start.htm"));
    const QString ziel = server.adresse("/bt/carab/texte/neu.htm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.seitenadresse().toString() == ziel; }, 20000));
    // Exactly one request: the page must not be fetched by the router and then again by the
    // browser.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.anfragen("/bt/carab/texte/neu.htm") == 1; }, 20000));
    EXPECT_EQ(w.Combo1()->currentText(), ziel.toLower());
    // The page came from the server, so no key text was opened in its place.
    EXPECT_TRUE(geoeffnet.isEmpty());
}

TEST_F(RoutenTest, AnkersprungImRahmenSetztDieSprungmarke)
{
    HttpServer::Antwort rahmen;
    rahmen.koerper = "<html><frameset cols='*'><frame src='../tabellen/body_a.htm'></frameset></html>";
    server.route("/bt/carab/texte/a.htm", rahmen);
    HttpServer::Antwort body;
    // The click moves to an anchor inside the frame and loads nothing new, so the jump mark has to
    // come from the address change in the frame.
    body.koerper = "<html><body><a id='l' href='#anKer5'>5</a><p id='anKer5'>5</p>"
                   "<script>onload = function () { document.getElementById('l').click(); };</script>"
                   "</body></html>";
    server.route("/bt/carab/tabellen/body_a.htm", body);
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/a.htm")));
    // No check of the mark before this is needed: SetUp resets the view state, and the top page's
    // address carries no anchor.
    ASSERT_TRUE(QTest::qWaitFor([] { return Ansichtszustand.Sprungmarke == "#5"; }, 20000));
}

TEST_F(RoutenTest, RahmenOhneAnkerBehaltenDieSprungmarkeDerSeite)
{
    HttpServer::Antwort rahmen;
    rahmen.koerper = "<html><frameset rows='34,*'><frame src='../tabellen/header_c.htm'>"
                     "<frame src='../tabellen/body_c.htm'></frameset></html>";
    server.route("/bt/carab/texte/c.htm", rahmen);
    HttpServer::Antwort teil;
    teil.koerper = "<html><body>Walby</body></html>";
    server.route("/bt/carab/tabellen/header_c.htm", teil);
    server.route("/bt/carab/tabellen/body_c.htm", teil);
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/c.htm#anKer7")));
    // "Fertig" marks the end of loading. Checked earlier, the mark could still be right simply
    // because the frames had not come yet.
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel4.contains("Fertig"); }, 20000));
    // Makes sure the frame was really loaded, as otherwise the next check would prove nothing.
    EXPECT_EQ(server.anfragen("/bt/carab/tabellen/body_c.htm"), 1);
    EXPECT_EQ(Ansichtszustand.Sprungmarke, "#7");
}

TEST_F(RoutenTest, TextBearbeitenLoeschtDieSeiteUndSchaltetZurueck)
{
    QDir g(stamm.path());
    // One page consists of three files, the frameset in texte and its two parts in tabellen. The
    // fourth has the same name in another group's folder and must be left alone.
    for (const char* datei : {"carab/texte/x.htm", "carab/tabellen/body_x.htm", "carab/tabellen/header_x.htm",
                              "andere/texte/x.htm"})
        schreiben(g.filePath(datei), "Walby");
    // The box holds a file address with an anchor; both the scheme and "#anKer3" have to come off
    // before the files can be found.
    w.Combo1()->setEditText(QUrl::fromLocalFile(g.filePath("carab/texte/x.htm")).toString() + "#anKer3");
    w.Bearbeiten_Click();
    EXPECT_FALSE(QFileInfo::exists(g.filePath("carab/texte/x.htm")));
    EXPECT_FALSE(QFileInfo::exists(g.filePath("carab/tabellen/body_x.htm")));
    EXPECT_FALSE(QFileInfo::exists(g.filePath("carab/tabellen/header_x.htm")));
    EXPECT_TRUE(QFileInfo::exists(g.filePath("andere/texte/x.htm")));
    EXPECT_EQ(w.Combo1()->currentText(), "");
    EXPECT_EQ(umgeschaltet, QStringList{"TEXT<-HTML"});
    // SetUp had pointed the group folder at the server; going back to the text sets it to the
    // local tree.
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm.path() + "/carab/");

    // A page of another group's folder is not deleted; the switch still happens.
    w.Combo1()->setEditText(g.filePath("andere/texte/x.htm"));
    w.Bearbeiten_Click();
    EXPECT_TRUE(QFileInfo::exists(g.filePath("andere/texte/x.htm")));
    EXPECT_EQ(umgeschaltet.size(), 2);

    // "kontexte" is not the folder "texte", so no page name can be taken from the address. The
    // status line says so and no view switch follows: the count stays at 2.
    w.Combo1()->setEditText("http://www.host.de/bt/carab/kontexte/x.htm");
    w.Bearbeiten_Click();
    EXPECT_EQ(w.lblStatus()->text(), "Keine Bestimmungsdatei");
    EXPECT_EQ(umgeschaltet.size(), 2);
}

TEST_F(RoutenTest, StatustextEinesRahmensErreichtFeld4UndDenBegleiterEinmal)
{
    HttpServer::Antwort rahmen;
    rahmen.koerper = "<html><frameset cols='*'><frame src='../tabellen/body_b.htm'></frameset></html>";
    server.route("/bt/carab/texte/b.htm", rahmen);
    HttpServer::Antwort body;
    // The two bytes are the section sign in UTF-8, which marks a name. The literal is split after
    // them because the "C" that follows would otherwise be read as part of the hex number.
    body.koerper = "<html><body><script>"
                   "onload = function () { setTimeout(function () {"
                   "window.status = '\xc2\xa7" "Carabus auratus'; window.status = '\xc2\xa7" "Carabus auratus';"
                   "window.status = '\xc2\xa7<b>x</b>'; window.status = 'Ende'; }, 0); };"
                   "</script></body></html>";
    body.inhaltstyp = "text/html; charset=utf-8";
    server.route("/bt/carab/tabellen/body_b.htm", body);
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/b.htm")));
    // The page's script and the end of loading race each other: both come.
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel4.contains("Ende") && panel4.contains("Fertig"); }, 20000));
    EXPECT_TRUE(panel4.contains(QString::fromUtf8("\xc2\xa7" "Carabus auratus")));
    // The same name set twice is reported once, and the text with markup is shown but not reported
    // as a name.
    EXPECT_EQ(gemeldet, QStringList{"Carabus auratus"});
    // "Ende" came later but carries no section sign, so the last marked text remains stored.
    EXPECT_EQ(w.Letzter_Statustext(), QString::fromUtf8("\xc2\xa7<b>x</b>"));
}

TEST_F(RoutenTest, FremdeSeiteMeldetKeinenNamen)
{
    // With the web base on another host, a page from the test server does not belong to the
    // program's own pages.
    Einstellungen.Webpfad = "http://www.anderswo.invalid/bt/";
    Einstellungen.Gruppenverzeichnis = "http://www.anderswo.invalid/bt/carab/";
    HttpServer::Antwort seite;
    seite.koerper = "<html><body><script>onload = function () { setTimeout(function () {"
                    "window.status = '\xc2\xa7" "Carabus'; window.status = 'Ende'; }, 0); };</script></body></html>";
    seite.inhaltstyp = "text/html; charset=utf-8";
    server.route("/fremd.htm", seite);
    w.navigieren(QUrl(server.adresse("/fremd.htm")));
    // "Ende" is set after the name, so once it has arrived, the name has been dealt with and not
    // merely delayed.
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel4.contains("Ende"); }, 20000));
    EXPECT_TRUE(gemeldet.isEmpty());
}

TEST_F(RoutenTest, GefuelltesSuchformularGehtEinmalAb)
{
    Einstellungen.Namensuche = server.adresse("/fe/");
    HttpServer::Antwort seite;
    // The title has two words and nothing is selected, so the search is sent with the genus alone.
    seite.koerper = "<html><head><title>Carabus auratus</title></head><body>Walby</body></html>";
    server.route("/bt/carab/texte/carabus.htm", seite);
    // The answer holds a filled form again, as the service's does.
    HttpServer::Antwort formular;
    // The form's own check returns false, which would stop a normal submit; the form must go off
    // all the same.
    formular.koerper = "<html><body>Fauna Europaea<form name='search_form' action='/fe/ergebnis.php' "
                       "onsubmit=\"JavaScript:return checkForm();\"><input name='genus' value='carabus'>"
                       "<input name='species' value=''><input type='submit' name='submit' value='Los'></form>"
                       "<script>function checkForm() { return false; }</script></body></html>";
    server.route("/fe/index.php", formular);
    server.route("/fe/ergebnis.php", formular);
    // The query carries each named field, the empty species and the button included.
    const QString ergebnis = "/fe/ergebnis.php?genus=carabus&species=&submit=Los";

    QStringList fertig;
    // Takes the place of the fixture's callback, so panel4 is not filled in this test. It notes
    // which page was shown at each end of loading.
    Statusanzeige_anmelden([this, &fertig] {
        if (Ansichtszustand.Statusfeld[4] == "Fertig")
            fertig << w.seitenadresse().path();
    });
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/carabus.htm")));
    // Clicking earlier would be too soon, as the search address is built from the title of the
    // loaded page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig.contains("/bt/carab/texte/carabus.htm"); }, 20000));
    w.Combo1()->setEditText(server.adresse("/bt/carab/texte/carabus.htm"));
    ASSERT_TRUE(w.FE_Suche()->isEnabled());
    QTest::mouseClick(w.FE_Suche(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig.contains("/fe/ergebnis.php"); }, 20000));
    EXPECT_EQ(server.anfragen("/fe/index.php?genus=carabus&species=auratus"), 0);
    EXPECT_EQ(server.anfragen("/fe/index.php?genus=carabus"), 1);
    EXPECT_TRUE(w.FE_Verlassen()->isEnabled());

    // The way back; the filled answer was not sent again.
    QTest::mouseClick(w.FE_Verlassen(), Qt::LeftButton);
    // The first entry already has this path, so the count is checked as well: the page must have
    // come up a second time, after the search.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig.size() >= 3 && fertig.last() == "/bt/carab/texte/carabus.htm"; },
                                20000));
    // The result page held the filled form again; still 1 means it was not sent a second time.
    EXPECT_EQ(server.anfragen(ergebnis), 1);
    EXPECT_FALSE(w.FE_Verlassen()->isEnabled());
}

TEST_F(RoutenTest, GeladenerRohtextWirdAlsSchluesselOderDemEditorAngeboten)
{
    using A = Dialoge::Antwort;
    HttpServer fremd;
    ASSERT_TRUE(fremd.laeuft());
    OeffnenSpion desktop;
    // Uses the real download with the program's cache settings, so the copies checked below are
    // really written.
    w.Datei_holen = [](QString& url, QString& name) { Datei_holen(url, name, false, Cachekontext::programm()); };
    QStringList offen;
    // Open texts are matched by their copy's path.
    w.Offenen_Text_zeigen = [&offen](const QString& pfad) { return offen.contains(pfad); };
    server.route("/bt/carab/ascii/Carabus.TXT", rohtext("Carabus"));
    server.route("/bt/carab/ascii/Amara.txt", rohtext("Amara"));
    server.route("/bt/andere/ascii/Nebria.txt", rohtext("Nebria"));
    // The listing for this folder names andere.htm only, which makes ungelistet.txt a file the
    // server does not list.
    server.route("/bt/carab/texte/", rohtext("andere.htm"));
    server.route("/bt/carab/texte/ungelistet.txt", rohtext("Nicht gelistet"));
    fremd.route("/y/x/bembidion.txt", rohtext("Bembidion"));
    fremd.route("/y/x/pterostichus.txt", rohtext("Pterostichus"));
    // Builds the path at which a fetched copy is expected, with host and port as the first folder.
    const auto imCache = [this](const HttpServer& s, const QString& gruppe, const QString& art, const QString& name) {
        return Cache_Ordner(cache.path() + "/", "127.0.0.1_" + QString::number(s.port()), gruppe, art) + name;
    };

    struct Fall
    {
        const char* name;
        QString ziel;
        QList<QPair<QString, A>> fragen;   // the questions expected, with their answers
        QString schluessel;                // the file opened as a key ("" none)
        QString gruppenordner;             // given to the new key ("" keeps the loader's)
        QString editor;                    // the file handed to the desktop ("" none)
        QString herkunft;                  // the first line of the fetched copy
        bool online = false;
    };
    // The order of the rows matters: "schon offen" relies on Nebria.txt having been opened as a
    // key by the row before it.
    const Fall faelle[] = {
        // ".TXT" in capitals is a raw key text too; a text of the current group
        // keeps the loader's group folder.
        {"eigene Gruppe", server.adresse("/bt/carab/ascii/Carabus.TXT"), {{"Als Bestimmungstabelle", A::Ja}},
         imCache(server, "carab", "ascii", "Carabus.TXT"), "", "", server.adresse("/bt/carab/")},
        // Another group's server tree becomes the new key's group folder.
        {"andere Gruppe", server.adresse("/bt/andere/ascii/Nebria.txt"), {{"Als Bestimmungstabelle", A::Ja}},
         imCache(server, "andere", "ascii", "Nebria.txt"), server.adresse("/bt/andere/"), "",
         server.adresse("/bt/andere/")},
        // Open already: the window is shown, nothing asked or opened.
        {"schon offen", server.adresse("/bt/andere/ascii/Nebria.txt"), {}, "", "", "", ""},
        {"Editor", server.adresse("/bt/carab/ascii/Amara.txt"), {{"Als Bestimmungstabelle", A::Nein}}, "", "",
         imCache(server, "carab", "ascii", "Amara.txt"), server.adresse("/bt/carab/")},
        // A foreign host's file is fetched only when the reader agrees.
        {"fremd abgelehnt", fremd.adresse("/y/x/pterostichus.txt"), {{"fremden Rechner", A::Nein}}, "", "", "", ""},
        {"fremd erlaubt", fremd.adresse("/y/x/bembidion.txt"),
         {{"fremden Rechner", A::Ja}, {"Als Bestimmungstabelle", A::Ja}}, imCache(fremd, "y", "", "bembidion.txt"),
         fremd.adresse("/y/"), "", fremd.adresse("/y/")},
        // Online, the server's listing does not name it: no local copy.
        {"nicht vorhanden", server.adresse("/bt/carab/texte/ungelistet.txt"),
         {{"Die Datei ist nicht vorhanden", A::Ok}}, "", "", "", "", true},
    };
    QStringList fertig;
    Statusanzeige_anmelden([this, &fertig] {
        if (Ansichtszustand.Statusfeld[4] == "Fertig")
            fertig << w.seitenadresse().toString();
    });
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The results of the last round are cleared, so that every comparison below holds for one
        // row; the browser, the cache and the list of open texts carry over.
        Ansichtszustand.Online_Modus = f.online;
        Ansichtszustand.Text_aus_HTML = false;
        geoeffnet.clear();
        gruppenordnerBeimOeffnen.clear();
        desktop.geoeffnet.clear();
        umgeschaltet.clear();
        for (const auto& frage : f.fragen)
            dialoge.meldung(frage.first, frage.second);
        // The log of dialogs grows over all rows, so the questions of one row are the difference.
        const qsizetype gefragtVorher = dialoge.protokoll().size();

        // A new start page for each row keeps its address distinct from those of earlier rows in
        // the list of loaded pages.
        const QString start = QString("/bt/carab/texte/start%1.htm").arg(++nummer);
        server.route(start, verweisflaeche(f.ziel));
        fertig.clear();
        w.navigieren(QUrl(server.adresse(start)));
        // The click has to hit a page that is there, so the start page must have finished loading.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fertig.size() == 1; }, 20000));
        klicken(w.HTMLView());
        // The start page, the raw text, and the start page again: the view goes back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fertig.size() >= 3; }, 20000)) << fertig.join(" ").toStdString();
        EXPECT_EQ(fertig, (QStringList{server.adresse(start), f.ziel, server.adresse(start)}));
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(dialoge.protokoll().size() - gefragtVorher, f.fragen.size());

        const bool schluessel = !f.schluessel.isEmpty();
        EXPECT_EQ(geoeffnet, schluessel ? QStringList{f.schluessel + "|" + QFileInfo(f.schluessel).fileName()}
                                        : QStringList());
        // A key without a group folder of its own gives a list with one empty string; no key gives
        // an empty list.
        EXPECT_EQ(gruppenordnerBeimOeffnen, schluessel ? QStringList{f.gruppenordner} : QStringList());
        EXPECT_EQ(Ansichtszustand.Text_aus_HTML, schluessel);
        EXPECT_EQ(umgeschaltet, schluessel ? QStringList{"TEXT"} : QStringList());
        EXPECT_EQ(desktop.geoeffnet, f.editor.isEmpty() ? QStringList() : QStringList{f.editor});
        if (!f.herkunft.isEmpty()) {
            QFile kopie(schluessel ? f.schluessel : f.editor);
            ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
            // The copy begins with a line naming the server folder it came from, in lower case and
            // closed by CR LF.
            EXPECT_EQ(kopie.readLine(), f.herkunft.toLower().toUtf8() + "\r\n");
        }
        if (!f.fragen.isEmpty() && f.fragen.last().first == "Als Bestimmungstabelle") {
            // Titled with the file name in lower case.
            EXPECT_EQ(dialoge.protokoll().last().titel, QUrl(f.ziel).fileName().toLower());
        }
        // Remembered by the path of the copy, which is what the question about open texts is asked
        // with in later rows.
        if (schluessel)
            offen << f.schluessel;
    }
    EXPECT_EQ(fremd.anfragen("/y/x/pterostichus.txt"), 1);   // the browser's own request only
    // After the refusal no copy may be left in the cache.
    EXPECT_FALSE(QFileInfo::exists(imCache(fremd, "y", "", "pterostichus.txt")));
}

TEST_F(RoutenTest, VerlaufBehaeltDieErsteSeiteJeOrdner)
{
    HttpServer::Antwort seite;
    seite.koerper = "<html><body>Walby</body></html>";
    QStringList fertig;
    Statusanzeige_anmelden([&fertig] {
        if (Ansichtszustand.Statusfeld[4] == "Fertig")
            fertig << "Fertig";
    });
    struct Schritt { const char* pfad; QStringList liste; const char* feld; };
    // The steps build on one another: the list grows from step to step and is not reset, so the
    // third expects the entry of the first as well.
    const Schritt schritte[] = {
        {"/bt/carab/texte/A.htm", {"/bt/carab/texte/A.htm"}, "/bt/carab/texte/a.htm"},
        // A later page of the same folder is not added; the box shows it in lower
        // case up to its anchor.
        {"/bt/carab/texte/B.htm#anKer2", {"/bt/carab/texte/A.htm"}, "/bt/carab/texte/b.htm#anKer2"},
        {"/bt/andere/texte/C.htm", {"/bt/carab/texte/A.htm", "/bt/andere/texte/C.htm"}, "/bt/andere/texte/c.htm"},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.pfad);
        // The route is entered without the anchor, since the browser does not send it to the
        // server.
        server.route(QUrl(s.pfad).path(), seite);
        fertig.clear();
        w.navigieren(QUrl(server.adresse(s.pfad)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fertig.isEmpty(); }, 20000));
        QStringList liste;
        for (int i = 0; i < w.Combo1()->count(); ++i)
            liste << QUrl(w.Combo1()->itemText(i)).path();
        EXPECT_EQ(liste, s.liste);
        EXPECT_EQ(w.Combo1()->currentText(), server.adresse(s.feld));
    }
}

TEST_F(RoutenTest, ScanGehtAnSeinenBetrachterOderDenDesktop)
{
    OeffnenSpion desktop;
    w.Datei_holen = [](QString& url, QString& name) { Datei_holen(url, name, false, Cachekontext::programm()); };
    // A viewer is set for .awd files alone, so the other kinds fall to the desktop or to nobody.
    Einstellungen.ScanleserAWD = "/opt/awdleser";
    HttpServer::Antwort scan;
    scan.koerper = "II*";
    scan.inhaltstyp = "application/octet-stream";
    for (const char* name : {"a.awd", "b.tif", "c.exe", "d.desktop", "e.pdf"})
        server.route(QString("/bt/carab/scans/") + name, scan);
    const QString ordner = Cache_Ordner(cache.path() + "/", "127.0.0.1_" + QString::number(server.port()), "carab",
                                        "scans");
    struct Fall { const char* name; QStringList gestartet; QStringList geoeffnet; };
    // Every file is fetched into the cache; the rows differ in what happens afterwards. For c.exe
    // and d.desktop both lists stay empty.
    const Fall faelle[] = {
        // The viewer gets the file as one argument, whatever its name holds.
        {"a.awd", {"/opt/awdleser|" + ordner + "a.awd"}, {}},
        // Without a viewer set, the desktop opens pictures and PDF files only.
        {"b.tif", {}, {ordner + "b.tif"}},
        {"c.exe", {}, {}},
        {"d.desktop", {}, {}},
        {"e.pdf", {}, {ordner + "e.pdf"}},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        desktop.gestartet.clear();
        desktop.geoeffnet.clear();
        const QString start = QString("/bt/carab/texte/scan%1.htm").arg(++nummer);
        server.route(start, verweisseite(QString("../scans/") + f.name));
        w.navigieren(QUrl(server.adresse(start)));
        // The scan is handed on in the same step that fetched it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(ordner + f.name); }, 20000));
        EXPECT_EQ(desktop.gestartet, f.gestartet);
        EXPECT_EQ(desktop.geoeffnet, f.geoeffnet);
    }

    // A scan the server does not have.
    desktop.geoeffnet.clear();
    // Both messages must be scripted before the page loads, because its script follows the link at
    // once: first the server's 404, then the report that the file does not exist.
    dialoge.meldung("404").meldung("Die Datei ist nicht vorhanden");
    server.route("/bt/carab/texte/scanfehlt.htm", verweisseite("../scans/fehlt.tif"));
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/scanfehlt.htm")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialoge.alleBeantwortet(); }, 20000));
    // Both messages have been answered by now, and no file was handed to the desktop.
    EXPECT_TRUE(desktop.geoeffnet.isEmpty());
}

TEST_F(RoutenTest, EnglischeAusgabeZeigtNamenNurAn)
{
    // Switches the program to English output for as long as the object lives, that is, for this
    // test.
    EnglischeAusgabe englisch;
    HttpServer::Antwort seite;
    seite.koerper = "<html><body><script>onload = function () { setTimeout(function () {"
                    "window.status = '\xc2\xa7" "Carabus'; window.status = 'Ende'; }, 0); };</script></body></html>";
    seite.inhaltstyp = "text/html; charset=utf-8";
    server.route("/bt/carab/texte/name.htm", seite);
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/name.htm")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel4.contains("Ende"); }, 20000));
    // The name still reaches the status field, so its absence from the reports is due to the
    // language and not to a lost text.
    EXPECT_TRUE(panel4.contains(QString::fromUtf8("\xc2\xa7" "Carabus")));
    EXPECT_TRUE(gemeldet.isEmpty());
}

TEST_F(RoutenTest, VerweisImRahmenWirdGeroutet)
{
    Einstellungen.Gruppenverzeichnis = stamm.path() + "/carab/";
    const QString rahmen = stamm.path() + "/carab/texte/r.htm";
    // The link sits in the frame's page, in the folder tabellen, so "../texte/x.htm" has to be
    // resolved against the frame's address and not against that of the frameset.
    schreiben(rahmen, "<html><frameset cols='*'><frame name='Haupttext' src='../tabellen/body_r.htm'></frameset></html>");
    schreiben(stamm.path() + "/carab/tabellen/body_r.htm",
              "<html><body>Walby <a id='l' href='../texte/x.htm#anKer4'>x</a>"
              "<script>onload = function () { document.getElementById('l').click(); };</script></body></html>");
    // As with a link in a top page, texte/x.htm is missing and its key text is opened.
    schreiben(stamm.path() + "/carab/ascii/x.txt", "Schlüssel");
    w.navigieren(QUrl::fromLocalFile(rahmen));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !geoeffnet.isEmpty(); }, 20000));
    EXPECT_EQ(geoeffnet, QStringList{stamm.path() + "/carab/ascii/x.txt|x.txt"});
    EXPECT_EQ(Ansichtszustand.Sprungmarke, "#4");
}

TEST_F(RoutenTest, LokalerRohtextWirdNichtKopiert)
{
    Einstellungen.Gruppenverzeichnis = stamm.path() + "/carab/";
    w.Datei_holen = [](QString& url, QString& name) { Datei_holen(url, name, false, Cachekontext::programm()); };
    const QString start = stamm.path() + "/carab/texte/start.htm";
    const QString text = stamm.path() + "/carab/ascii/Nebria.txt";
    // Only the page's text is taken from the helper; it is written to disk, as no server takes
    // part here.
    schreiben(start, verweisflaeche("../ascii/Nebria.txt").koerper);
    schreiben(text, "#1\tKopf ...Nebria\r\n");
    dialoge.meldung("Als Bestimmungstabelle", Dialoge::Antwort::Ja);
    QStringList fertig;
    Statusanzeige_anmelden([this, &fertig] {
        if (Ansichtszustand.Statusfeld[4] == "Fertig")
            fertig << w.seitenadresse().toLocalFile();
    });
    w.navigieren(QUrl::fromLocalFile(start));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig.size() == 1; }, 20000));
    klicken(w.HTMLView());
    // Three ends of loading, as with raw texts from the server: the start page, the text and the
    // start page once more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig.size() >= 3; }, 20000)) << fertig.join(" ").toStdString();
    EXPECT_EQ(fertig, (QStringList{start, text, start}));
    // The file itself opens, unchanged and without a copy; the loader's group folder stays.
    EXPECT_EQ(geoeffnet, QStringList{text + "|Nebria.txt"});
    EXPECT_EQ(gruppenordnerBeimOeffnen, QStringList{""});
    QFile datei(text);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "#1\tKopf ...Nebria\r\n");
    // An empty cache folder proves that no copy was made, though a real download function was set.
    EXPECT_TRUE(QDir(cache.path()).isEmpty());
}
