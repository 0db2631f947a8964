/*
 * Exercises the browser window frmHTTP as a user would: by button number, by typing into the
 * address box and by timer ticks. A fixture gives each test a local web server, a temporary folder
 * as the local tree, scripted answers for message boxes and a window whose line and server checks
 * read plain fields. Results are read from the address box, the button states and the process-wide
 * Einstellungen, Ansichtszustand and Gruppentabelle, which are set up before a test and put back
 * or rebuilt after it. Expected messages must be scripted before the action that raises them, and
 * load spies attached before the click that starts a load.
 */
#include "htmlview/cache.h"
#include "htmlview/frmhttp.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "support/httpserver.h"
#include "support/skriptdialoge.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The browser comes from its module, which this program does not link: its
// signal and address are reached through Qt's meta-object system.
const char* const kGeladen = SIGNAL(loadFinished(bool));

// Reads the property by name, so a widget without a "url" property would yield an empty string and
// not a build error.
QString adresseVon(frmHTTP& w)
{
    return w.HTMLView()->property("url").toUrl().toString();
}

// Whether the browser engine is loaded in this process.
bool engineGeladen()
{
    // The kernel lists each library mapped into the process here, so this works on Linux; where
    // the file cannot be opened the answer is false.
    QFile karte("/proc/self/maps");
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("libQt6WebEngineCore");
}

class FrmHttpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test waits for pages
        // from a server that is not up.
        ASSERT_TRUE(server.laeuft());
        Ansichtszustand = Ansichtswerte();
        gespeichert = Einstellungen;
        // The group table is shared by the whole process, so it is rebuilt here and "carab"
        // becomes the current group; the tests expect folders ending in "carab" because of this.
        Gruppentabelle::programm().anlegen();
        Gruppentabelle::programm().hinzufuegen("carab");
        Gruppentabelle::programm().Aktuelle_Gruppe_setzen(1);
        Einstellungen.Webpfad = server.adresse("/bt/");
        Einstellungen.Stammverzeichnis = stamm.path() + "/";
        HttpServer::Antwort seite;
        seite.koerper = "<html><body>Walby</body></html>";
        for (const char* pfad : {"/bt/", "/bt/carab/texte/carabus.htm", "/a.htm", "/b.htm"})
            server.route(pfad, seite);
        // Records view switches in place of the main window; tests compare the collected names.
        w.Ansicht_umschalten = [this](const QString& a) { umgeschaltet << a; };
        // Both checks read the fixture's fields when they are called, so a test can change the
        // line or the server halfway through. The second also counts how often the server was
        // asked.
        w.pruefungSetzen({[this] { return systemOnline; }, [this](const QString&) { ++serverFragen; return serverDa; }});
        w.tmrIcons()->stop();   // ticks come from the test
    }

    void TearDown() override
    {
        Einstellungen = gespeichert;
        Gruppentabelle::programm().anlegen();
        // A message that was scripted but did not appear fails the test here, even if the body
        // checked nothing about it.
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }

    // Presses `knopf` and waits until the page it started has loaded.
    void druckenUndLaden(int knopf)
    {
        // The spy is attached before the click, because a load that finished before the wait began
        // would otherwise be missed; the count is therefore looked at before waiting.
        QSignalSpy geladen(w.HTMLView(), kGeladen);
        w.Tools_ButtonClick(knopf);
        ASSERT_TRUE(geladen.count() > 0 || geladen.wait(20000));
    }

    HttpServer server;
    QTemporaryDir stamm;
    Einstellungswerte gespeichert;
    SkriptDialoge dialoge;
    // Members are destroyed in reverse order, so the window goes before the server, the folder and
    // the dialog script it was used with.
    frmHTTP w;
    QStringList umgeschaltet;
    // With both flags false a test starts with no line and no reachable server.
    bool systemOnline = false;
    bool serverDa = false;
    int serverFragen = 0;
};

TEST_F(FrmHttpTest, OhneAnzeigeKeinBrowser)
{
    EXPECT_FALSE(w.browserAngelegt());
    EXPECT_EQ(w.findChild<QWidget*>("HTMLView"), nullptr);
    w.show();
    EXPECT_TRUE(w.browserAngelegt());
    ASSERT_NE(w.findChild<QWidget*>("HTMLView"), nullptr);
    EXPECT_TRUE(w.HTMLView()->inherits("QWebEngineView"));
    // A test run earlier in the same process may already have loaded the library, so its presence
    // is checked after show() and its absence is not checked before.
    EXPECT_TRUE(engineGeladen());
}

TEST_F(FrmHttpTest, GeheFuelltDieAdresslisteUndLaedt)
{
    const QString adresse = server.adresse("/a.htm");
    w.Combo1()->setEditText(adresse);
    druckenUndLaden(8);
    EXPECT_EQ(adresseVon(w), adresse);
    EXPECT_EQ(w.Combo1()->count(), 1);

    // Typed into the box, the text stays as typed: no completion from the
    // history puts "a.htm" behind "/a".
    w.show();
    // Key events need a window that is really on screen and active; without these steps
    // focusWidget() could be null.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    w.Combo1()->setFocus();
    QApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    w.Combo1()->setEditText(QString());
    QTest::keyClicks(fokus, server.adresse("/a"));
    EXPECT_EQ(w.Combo1()->currentText(), server.adresse("/a"));

    // Enter where the focus is, is the go button, once; duplicates stay in the list.
    w.Combo1()->setEditText(adresse);
    QSignalSpy geladen(w.HTMLView(), kGeladen);
    QTest::keyClick(fokus, Qt::Key_Return);
    ASSERT_TRUE(geladen.wait(20000));
    // One entry from the first go and one from Enter make 2; if Enter fired the button twice,
    // there would be 3.
    EXPECT_EQ(w.Combo1()->count(), 2);

    // An empty address leads to the blank page, which is not entered in the list, so the count
    // stays at 2.
    w.Combo1()->setEditText("");
    druckenUndLaden(8);
    EXPECT_EQ(w.Combo1()->currentText(), "about:blank");
    EXPECT_EQ(w.Combo1()->count(), 2);
    EXPECT_EQ(w.lblStatus()->text(), "");
}

TEST_F(FrmHttpTest, SeiteFuerDenHaupttextKommtNachDemRahmenwerk)
{
    HttpServer::Antwort rahmen;
    rahmen.koerper = "<html><frameset cols='*'><frame name='Haupttext' src='b.htm'></frameset></html>";
    server.route("/rahmen.htm", rahmen);
    // Sent at once, as reference following does: the frame is there only
    // once the frameset has loaded.
    w.navigieren(QUrl(server.adresse("/rahmen.htm")));
    w.navigieren(QUrl(server.adresse("/a.htm#anKer3")), "Haupttext");
    // The browser does not send the part after "#", so the server counts this request under
    // "/a.htm".
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.anfragen("/a.htm") == 1; }, 20000));
    // The second page went into the frame, so the top address is still that of the frameset.
    EXPECT_EQ(adresseVon(w), server.adresse("/rahmen.htm"));
}

TEST_F(FrmHttpTest, StoppBrichtDieUebertragungNurMitVerbindungAb)
{
    HttpServer::Antwort langsam;
    langsam.koerper = "Bild";
    // The delay keeps the answer back long enough for the click queued below to arrive during the
    // transfer.
    langsam.verzoegerungMs = 500;
    server.route("/bt/carab/bilder/x.jpg", langsam);
    QTemporaryDir cache;
    Cachekontext k;
    k.cache = cache.path() + "/";
    k.webpfad = server.adresse("/bt/");
    k.neuladen = 2;
    // The same download runs twice, once with Verbindungsart 0, where button 9 must leave it
    // alone, and once with 2, where it must abort it.
    for (int verbindungsart : {0, 2}) {
        Ansichtszustand.Verbindungsart = verbindungsart;
        // Pressed while the download waits for the server.
        QTimer::singleShot(0, &w, [this] { w.Tools_ButtonClick(9); });
        QString url = server.adresse("/bt/carab/bilder/x.jpg");
        QString name;
        Datei_holen(url, name, false, k);
        // Datei_holen reports through its first argument: the address comes back empty after an
        // abort and is kept when the transfer ran through.
        EXPECT_EQ(url.isEmpty(), verbindungsart > 0) << verbindungsart;
    }
    EXPECT_FALSE(w.browserAngelegt());
}

TEST_F(FrmHttpTest, GeheMitLaufwerkspfadAusserhalbDerBasisMeldetDenFehler)
{
    // The path lies outside the local tree set in SetUp, so no address can be formed from it and
    // the routine's error message appears.
    dialoge.meldung("Hallo, Fehler in Routine Tools_ButtonClick");
    w.Combo1()->setEditText("D:\\anderswo\\carab\\texte\\x.htm");
    w.Tools_ButtonClick(8);
    // The address stays in the box and in the list; nothing was loaded.
    EXPECT_EQ(w.Combo1()->currentText(), "D:\\anderswo\\carab\\texte\\x.htm");
    EXPECT_EQ(w.Combo1()->count(), 1);
    EXPECT_FALSE(w.browserAngelegt());
}

TEST_F(FrmHttpTest, KnoepfeOhneWirkung)
{
    // Button 9 belongs here because no transfer is running. What the test checks is that none of
    // these presses creates the browser.
    for (int knopf : {4, 7, 12, 9, 10})
        w.Tools_ButtonClick(knopf);
    EXPECT_FALSE(w.browserAngelegt());
}

TEST_F(FrmHttpTest, ZurueckFuehrtZurTextseite)
{
    // With this flag set, a page loaded by the go button makes button 5 lead back to the text view
    // and not to an earlier page; the picture changes from 19 to 20 to show it.
    Ansichtszustand.Von_Textseite = true;
    w.Combo1()->setEditText(server.adresse("/a.htm"));
    druckenUndLaden(8);
    EXPECT_TRUE(Ansichtszustand.Zurueck_zur_Textseite);
    EXPECT_TRUE(w.knopf(5)->isEnabled());
    EXPECT_EQ(w.knopfBild(5), 20);

    QTest::mouseClick(w.knopf(5), Qt::LeftButton);
    EXPECT_EQ(umgeschaltet, QStringList{"Text"});
    EXPECT_FALSE(w.knopf(5)->isEnabled());
    EXPECT_EQ(w.knopfBild(5), 19);

    // A second page makes back possible in the browser: the rule lets go.
    w.HTMLView_CommandStateChange(2, false);
    w.HTMLView_CommandStateChange(2, true);
    EXPECT_FALSE(Ansichtszustand.Zurueck_zur_Textseite);
    // Once dropped, the rule does not come back: neither losing the back command nor button 6 sets
    // the flag again.
    w.HTMLView_CommandStateChange(2, false);
    w.Tools_ButtonClick(6);
    EXPECT_FALSE(Ansichtszustand.Zurueck_zur_Textseite);

    QTest::mouseClick(w.Seitenwahl(), Qt::LeftButton);
    EXPECT_EQ(umgeschaltet.last(), "TEXT<-HTML");
}

TEST_F(FrmHttpTest, InternetZeigtStartseiteUndDieGemerkteSeite)
{
    // Verbindungsart is not set by the test, so button 1 has to find the line through the first
    // check.
    systemOnline = true;
    QSignalSpy modus(&w, &frmHTTP::modusGewaehlt);
    w.Combo1()->setEditText("C:\\bt\\carab\\Texte\\Carabus.HTM#anKer2");
    QSignalSpy geladen(w.HTMLView(), kGeladen);
    w.Tools_ButtonClick(1);
    // The part after the folder "Texte" is carried over to the web base: "Carabus.HTM#anKer2"
    // becomes "carabus.htm#anKer2", with the name in lower case and the anchor as it was.
    const QString gemerkt = server.adresse("/bt/carab/texte/carabus.htm#anKer2");
    EXPECT_EQ(w.Combo1()->currentText(), gemerkt);
    EXPECT_EQ(w.Combo1()->itemText(0), server.adresse("/bt/"));
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, server.adresse("/bt/carab/"));
    EXPECT_EQ(Ansichtszustand.Verbindungsart, 2);   // button 11 found the line
    EXPECT_TRUE(Ansichtszustand.Online_Modus);
    EXPECT_TRUE(w.gedrueckt(1));
    EXPECT_FALSE(w.gedrueckt(3));
    EXPECT_EQ(Ansichtszustand.Statusbild, 2);
    EXPECT_FALSE(w.bearbeitenErlaubt());
    // One press gives one signal, although button 11 is run and two pages are shown along the way.
    EXPECT_EQ(modus.count(), 1);
    // The start page and the remembered page may both report an end of loading, so the loop goes
    // on until the address is the remembered one.
    while (adresseVon(w) != gemerkt)
        ASSERT_TRUE(geladen.wait(20000));
}

TEST_F(FrmHttpTest, InternetNachTransferfehlerNurStartseite)
{
    Ansichtszustand.Verbindungsart = 2;
    // This is the text of transfer state 11. With it in field 2, button 1 shows the start page and
    // drops the page from the address box, without asking the server.
    Statusfeld_setzen(2, "(11) Error ");
    w.Combo1()->setEditText(server.adresse("/bt/carab/texte/carabus.htm"));
    w.Tools_ButtonClick(1);
    EXPECT_EQ(w.Combo1()->currentText(), server.adresse("/bt/"));
    EXPECT_EQ(serverFragen, 0);
}

TEST_F(FrmHttpTest, InternetOhneWebpfad)
{
    Ansichtszustand.Verbindungsart = 2;
    Einstellungen.Webpfad.clear();
    Einstellungen.Gruppenverzeichnis = "vorher";
    dialoge.meldung("Es ist noch kein URL");
    w.Tools_ButtonClick(1);
    // With no web base there is no group folder to form, so the old one must survive.
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, "vorher");
    EXPECT_EQ(Ansichtszustand.Statusbild, 2);
}

TEST_F(FrmHttpTest, IntranetMitOrdnerbasisMitRueckstrich)
{
    Einstellungen.LAN_Pfad = "\\\\srv\\BT\\";
    w.Combo1()->setEditText(server.adresse("/bt/carab/texte/Nebria.htm"));
    w.Tools_ButtonClick(2);
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, "\\\\srv\\BT\\carab\\");
    EXPECT_EQ(w.Combo1()->itemText(0), "\\\\srv\\BT\\index.htm");
    EXPECT_EQ(w.Combo1()->currentText(), "\\\\srv\\BT\\carab\\texte\\nebria.htm");
    EXPECT_FALSE(Ansichtszustand.Online_Modus);
    EXPECT_EQ(Ansichtszustand.Statusbild, 1);
    EXPECT_TRUE(w.bearbeitenErlaubt());
    EXPECT_TRUE(w.gedrueckt(2));
}

TEST_F(FrmHttpTest, IntranetMitWebserverHaengtAbUndIstOnline)
{
    // The LAN path is a web address here: the line is given up (2 becomes 0), yet the mode counts
    // as online and editing is barred, unlike with a folder base.
    Ansichtszustand.Verbindungsart = 2;
    Einstellungen.LAN_Pfad = server.adresse("/lan/");
    w.Tools_ButtonClick(2);
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, server.adresse("/lan/carab/"));
    EXPECT_TRUE(Ansichtszustand.Online_Modus);
    EXPECT_EQ(Ansichtszustand.Verbindungsart, 0);
    EXPECT_EQ(Ansichtszustand.Statusbild, 8);
    EXPECT_FALSE(w.bearbeitenErlaubt());
}

// Needs LAN_Pfad to be empty in the saved settings, since SetUp does not set it. The button does
// not stay down after the message.
TEST_F(FrmHttpTest, IntranetOhneLanPfad)
{
    dialoge.meldung("LAN-Pfad");
    w.Tools_ButtonClick(2);
    EXPECT_FALSE(w.gedrueckt(2));
}

TEST_F(FrmHttpTest, OfflineOhneStartseite)
{
    w.Tools_ButtonClick(3);
    // The local tree is still empty, so there is no start page to show.
    EXPECT_EQ(w.Combo1()->currentText(), "about:blank");
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm.path() + "/carab/");
    EXPECT_TRUE(w.bearbeitenErlaubt());

    w.Combo1()->setEditText(server.adresse("/bt/carab/texte/fehlt.htm"));
    w.Tools_ButtonClick(3);
    // The page's name is known but the file is missing, so the view switches to the text. The list
    // holds one entry, so the first press did not switch.
    EXPECT_EQ(umgeschaltet, QStringList{"Text"});

    QDir(stamm.path()).mkpath("carab/texte");
    QFile seite(stamm.path() + "/carab/texte/da.htm");
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.close();
    // "DA.htm" is looked up as "da.htm", the name in lower case, and is found.
    w.Combo1()->setEditText(server.adresse("/bt/carab/texte/DA.htm"));
    w.Tools_ButtonClick(3);
    EXPECT_EQ(w.Combo1()->currentText(), seite.fileName());
}

TEST_F(FrmHttpTest, OfflineOhneStammverzeichnis)
{
    Einstellungen.Stammverzeichnis.clear();
    dialoge.meldung("DOS-Pfad");
    w.Tools_ButtonClick(3);
    // Unlike button 2 without a LAN path, button 3 stays down after its message.
    EXPECT_TRUE(w.gedrueckt(3));
}

TEST_F(FrmHttpTest, Knopf11MitStandleitungUndOhneServer)
{
    Ansichtszustand.Verbindungsart = 2;
    Ansichtszustand.Online_Modus = true;
    w.Tools_ButtonClick(11);
    EXPECT_TRUE(w.gedrueckt(11));
    EXPECT_EQ(w.knopfBild(11), 10);
    EXPECT_EQ(Ansichtszustand.Verbindungsart, 0);
    EXPECT_FALSE(Ansichtszustand.Online_Modus);
    EXPECT_EQ(Ansichtszustand.Statusfeld[3], "Standleitung - kann nicht unterbrochen werden  ");

    dialoge.meldung("Einwahlverbindung");
    w.Tools_ButtonClick(11);
    EXPECT_FALSE(Ansichtszustand.Online_Modus);
    // Both presses together ask the server once.
    EXPECT_EQ(serverFragen, 1);
}

TEST_F(FrmHttpTest, TickPrueftAlleZehnSekundenUndZaehltDieOnlinezeit)
{
    // Internet mode with a known line: the online time and the flag run.
    Ansichtszustand.Verbindungsart = 2;
    w.Tools_ButtonClick(1);
    Ansichtszustand.Online_Modus = true;
    serverDa = true;
    // A tick stands for 200 ms, so 50 ticks are ten seconds: one server check, 10000 ms of online
    // time and "0:00:10".
    for (int i = 0; i < 50; ++i)
        w.tmrIcons_Timer();
    EXPECT_EQ(serverFragen, 1);
    EXPECT_EQ(w.Onlinezeit(), 10000);
    EXPECT_EQ(Ansichtszustand.Statusfeld[5], "0:00:10");
    // The flag has nine cells and starts again after the last: 50 ticks end on cell 5.
    EXPECT_EQ(w.Flaggenbild(), 50 % 9);

    // The line is gone: button 11 comes up and the counter starts again.
    serverDa = false;
    for (int i = 0; i < 50; ++i)
        w.tmrIcons_Timer();
    EXPECT_EQ(Ansichtszustand.Verbindungsart, 0);
    EXPECT_EQ(w.Zeitzaehler(), 0);
    EXPECT_EQ(Ansichtszustand.Statusfeld[3], "Lokale Verbindung oder Standleitung");
    EXPECT_FALSE(w.gedrueckt(11));
    // The second fifty ticks add nine seconds and not ten, so 10000 becomes 19000.
    EXPECT_EQ(w.Onlinezeit(), 19000);   // without a line the check's own tick counts no second

    // Not online: no check at all.
    Ansichtszustand.Online_Modus = false;
    for (int i = 0; i < 50; ++i)
        w.tmrIcons_Timer();
    EXPECT_EQ(serverFragen, 2);
    EXPECT_EQ(w.Onlinezeit(), 19000);
}

// Counts how often a widget is drawn.
class Malzaehler : public QObject
{
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        // The comparison counts as 1 for a paint event and 0 for others; returning false lets the
        // event go on to the widget, which still draws itself.
        n += ereignis->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(FrmHttpTest, DieFlaggeWirdNurGezeichnetWoManSieSieht)
{
    Ansichtszustand.Verbindungsart = 2;
    w.Tools_ButtonClick(1);
    Malzaehler maler;
    w.picFlag()->installEventFilter(&maler);

    // Hidden, and then minimised: the flag counts on and is not drawn.
    for (int i = 0; i < 3; ++i)
        w.tmrIcons_Timer();
    w.showMinimized();
    QCoreApplication::processEvents();
    // Minimising can cause paint events of its own, so the count starts again before the ticks
    // under test.
    maler.n = 0;
    for (int i = 0; i < 3; ++i)
        w.tmrIcons_Timer();
    EXPECT_EQ(maler.n, 0);
    EXPECT_EQ(w.Flaggenbild(), 6);

    // On screen it waves: each tick draws the next cell at once.
    w.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    maler.n = 0;
    w.tmrIcons_Timer();
    // Keeps the cell as an image, so that it can be compared with the one the next tick draws.
    const QImage eins = w.picFlag()->pixmap().toImage();
    w.tmrIcons_Timer();
    // No events are processed between the ticks and this line, so two paints mean that a tick
    // draws before it returns.
    EXPECT_EQ(maler.n, 2);
    EXPECT_FALSE(eins.isNull());
    EXPECT_NE(w.picFlag()->pixmap().toImage(), eins);
    // Six unseen ticks and two seen ones make 8, the last cell before the flag starts over.
    EXPECT_EQ(w.Flaggenbild(), 8);
}

TEST_F(FrmHttpTest, PauseEndetMitDemNaechstenTick)
{
    QApplication::setOverrideCursor(Qt::IBeamCursor);   // another work's cursor
    // sleep() returns at once: it stretches the timer to 3000 ms and sets the wait cursor, and the
    // next tick undoes both.
    w.sleep(3);
    EXPECT_EQ(w.tmrIcons()->interval(), 3000);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    w.tmrIcons_Timer();
    EXPECT_EQ(w.tmrIcons()->interval(), 200);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // Override cursors form a stack, so the tick must take off exactly the one sleep() put there;
    // one too many would remove the cursor set above.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
