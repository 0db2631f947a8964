// The one-step upload of a key window's page: what the page shows is found
// in it and goes to a real FTP server on loopback with the page; the main
// server's record, listing and publication state; the test server; refused
// names; an incomplete profile. A temporary base directory holds the group.
#include "publish/nurtext.h"
#include "publish/nurtextlauf.h"

#include "editions/edition.h"
#include "publish/exporthilfen.h"
#include "settings/ini.h"
#include "settings/serverprofil.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/seitenbeigaben.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "support/englische_ausgabe.h"
#include "support/ftpserver.h"
#include "support/skriptdialoge.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The names the waiting frame showed.
struct Wartenamen : Wartehinweis
{
    // Registers itself as the program's waiting display for as long as it lives. The destructor
    // has to take the pointer back, or the next upload would call a destroyed object.
    Wartenamen() { Wartehinweis::setzen(this); }
    ~Wartenamen() override { Wartehinweis::setzen(nullptr); }
    void anzeigen(const QString& text) override
    {
        // The name is noted before the callback runs. The callback is called from inside the
        // upload, which lets a test close the window or ask for a second upload in the middle of a
        // run.
        namen << text;
        if (beimNamen)
            beimNamen(text);
    }
    void verbergen(const QString&) override {}
    QStringList namen;
    std::function<void(const QString&)> beimNamen;
};

// Sorted as `baum` returns a tree, capitals before small letters, so "Ort2.JPG" stands before
// "ort1.jpg". The spelling matters: "abb1.jpg" is how the page links the figure, though the file
// on disk is "Abb1.JPG", and "Ort2.JPG" is the name on disk, though the map says "ort2.jpg".
const QStringList kAllesGesendet{
    "assets/google_earth_link.gif", "assets/lupe.gif", "assets/pc_karte.htm", "assets/spalte.gif",
    "assets/styles.css", "assets/tools.js", "carab/bilder/abb1.jpg",
    "carab/bilder/foto.jpeg", "carab/googl/k1.kml", "carab/googl/k1.txt", "carab/scans/s.pdf",
    "carab/texte/key.htm", "fundorte/Ort2.JPG", "fundorte/ort1.jpg", "fundorte/ort9.jpg", "silph/bilder/s1.jpg"};

// A group "carab" whose key "Key.TXT" has a page showing a map with its
// companion, a figure twice, a ".jpeg" figure, another group's figure, a
// locality picture and a scan; the base directory holds the assets the
// program puts there.
class Nurtext : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_stamm.isValid());
        // The settings are global, so each test starts from fresh ones. The path of the ini file
        // has to be set again before the file can be removed; a file left from an earlier run
        // would bring its server profiles along.
        Einstellungen = {};
        Einstellungsdatei_festlegen();
        QFile::remove(Einstellungen.Ini_Datei);
        Einstellungen.Stammverzeichnis = stamm();
        Einstellungen.Bearbeiter = QStringLiteral("1");
        Einstellungen.Webpfad = QStringLiteral("http://example.org/bt/");

        const QString g = stamm() + "carab/";
        schreiben(g + "texte/key.htm", seite(""));
        schreiben(g + "bilder/Abb1.JPG", QByteArray(3000, 'a'));
        schreiben(g + "bilder/foto.jpeg", "jpeg");
        schreiben(g + "scans/s.pdf", "pdf");
        // The two map files name their pictures in different ways: the ".kml" by the local base
        // directory, the ".txt" by the web address. Both have to lead to files in "fundorte", so
        // "ort1.jpg" and "Ort2.JPG" go to the server although the page itself links neither.
        schreiben(g + "googl/k1.kml", "<img src=\"" + stamm().toUtf8() + "fundorte/ort1.jpg\">");
        schreiben(g + "googl/k1.txt", "<img src='http://example.org/bt/fundorte/ort2.jpg'>");
        schreiben(stamm() + "silph/bilder/s1.jpg", "silph");
        for (const char* bild : {"ort1.jpg", "Ort2.JPG", "ort9.jpg"})
            schreiben(stamm() + "fundorte/" + bild, bild);
        ASSERT_TRUE(Seitenbeigaben_anlegen(stamm(), QStringLiteral("carab")).ok());

        Gruppentabelle& gruppen = Gruppentabelle::programm();
        gruppen.anlegen();
        gruppen.Aktuelle_Gruppe_setzen(gruppen.hinzufuegen(QStringLiteral("carab")));
        Textfenster_Eintrag text;
        text.Dateiname = QStringLiteral("Key.TXT");
        text.Pfad = g + "ascii/Key.TXT";
        // The record says "Key.htm" while the file on disk is "key.htm". The tests rely on this
        // difference: the upload has to use the name of the file and leave the record as it is.
        text.HTML_Name = QStringLiteral("Key.htm");
        text.HTML_Pfad = g + "texte/Key.htm";
        text.Gruppenordner = g;
        Texttabelle::programm().leeren();
        // The window is the key to this entry: `hochladen` passes the same pointer, and the upload
        // finds the page through it.
        Texttabelle::programm().hinzufuegen(m_fenster.get(), text);
        m_menue = new QAction(QStringLiteral("&Exportieren"), m_fenster.get());
        m_menue->setObjectName(QStringLiteral("mnuExport2"));

        ASSERT_TRUE(m_server.laeuft());
        // Slot 0 is the main server, reached with target 1, and slot 1 the test server, reached
        // with target 2. Both are the same FTP server with different base folders. The slashes in
        // "/test/" make no difference: the files arrive under "test" in the server's root.
        Server_speichern("1", 0, ohneTls("basis"), "pw");
        Server_speichern("1", 1, ohneTls("/test/"), "pw");
    }

    // The test server speaks no TLS; the profile says so, as its author would.
    Serverprofil ohneTls(const char* basis) const
    {
        Serverprofil p{m_server.host(), QString::fromLatin1(basis), QStringLiteral("autor")};
        p.Verschluesselung = FtpVerschluesselung::Aus;
        return p;
    }

    void TearDown() override
    {
        Texttabelle::programm().leeren();
        Gruppentabelle::programm().anlegen();
        // The file has to go before the settings are reset, since its path is kept in them.
        QFile::remove(Einstellungen.Ini_Datei);
        Einstellungen = {};
    }

    QString stamm() const { return m_stamm.path() + QLatin1Char('/'); }
    QString aufServer(const QString& relativ) const { return m_server.wurzel() + "/" + relativ; }

    // The page, with `mehr` in its body.
    static QByteArray seite(const QByteArray& mehr)
    {
        // The links are mixed on purpose: one figure twice, a blank before a closing quote, a map
        // named only inside a script call, and paths both within the group and up through the base
        // directory. "../../silph/bilder/s1.jpg", taken from "carab/texte", climbs two folders to
        // the base and goes down into the other group.
        return "<HTML><HEAD><LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"../../assets/styles.css\"></HEAD><BODY>\r\n"
               "<A HREF=\"#\" onclick=\"FensterOeffnen('../../carab/googl/k1.kml','Carabus x'); return false\">"
               "<IMG SRC=\"../../assets/google_earth_link.gif \" BORDER=0></A>\r\n"
               "<IMG SRC=\"../bilder/abb1.jpg\" BORDER=0> <IMG SRC=\"../bilder/abb1.jpg\" BORDER=0>\r\n"
               "<IMG SRC=\"../bilder/foto.jpeg\" BORDER=0> <IMG SRC=\"../../silph/bilder/s1.jpg\" BORDER=0>\r\n"
               "<IMG SRC=\"../../fundorte/ort9.jpg\"> <A HREF=\"../scans/s.pdf\">Scan</A>\r\n"
               + mehr + "</BODY></HTML>\r\n";
    }

    Textexport::Ausgang hochladen(int ziel)
    {
        return Nurtextlauf::programm().Seite_hochladen(m_fenster.get(), ziel);
    }

    // Null as long as the page is not in the group's web list. The pointer leads into that list,
    // so it must not be kept across another upload or a new assignment to Webliste.
    const Dateieintrag* gelistet() const { return Gruppentabelle::programm().aktuell().Webliste.suchen("key.htm"); }

    OhneSchluesselbund m_bund;
    QTemporaryDir m_stamm;
    std::unique_ptr<QWidget> m_fenster = std::make_unique<QWidget>();
    // Belongs to the window, which is its parent, and is deleted with it. After
    // `m_fenster.reset()` this pointer must not be used.
    QAction* m_menue = nullptr;   // the window's export menu (mnuExport2)
    FtpServer m_server{QStringLiteral("autor"), "pw"};
};

TEST_F(Nurtext, MainServerGetsThePageAndWhatItShowsAndMarksIt)
{
    // Frame pages of an earlier run with frames.
    schreiben(aufServer("basis/carab/tabellen/body_key.htm"), "alt");
    // Without frames these two pages are out of date and have to leave the server. The comparison
    // of the whole tree below shows it, as `kAllesGesendet` has nothing under "carab/tabellen".
    schreiben(aufServer("basis/carab/tabellen/header_key.htm"), "alt");
    Wartenamen warten;
    SkriptDialoge dialoge;
    EXPECT_EQ(hochladen(1), Textexport::Ausgang::Gelaufen);
    EXPECT_TRUE(dialoge.protokoll().isEmpty());

    EXPECT_EQ(baum(aufServer("basis")), kAllesGesendet);
    const QString g = stamm() + "carab/";
    EXPECT_EQ(lesen(aufServer("basis/carab/texte/key.htm")), lesen(g + "texte/key.htm"));
    EXPECT_EQ(lesen(aufServer("basis/carab/bilder/abb1.jpg")), lesen(g + "bilder/Abb1.JPG"));
    EXPECT_EQ(lesen(aufServer("basis/silph/bilder/s1.jpg")), QByteArray("silph"));
    // The map names "ort2.jpg"; the picture goes under the name it has.
    EXPECT_EQ(lesen(aufServer("basis/fundorte/Ort2.JPG")), QByteArray("Ort2.JPG"));
    // The map goes in its server form; the author's map stays as it was.
    EXPECT_EQ(lesen(aufServer("basis/carab/googl/k1.kml")),
              QByteArray("<img src=\"http://example.org/bt/fundorte/ort1.jpg\">"));
    EXPECT_TRUE(lesen(g + "googl/k1.kml").contains(stamm().toUtf8()));
    // Each file is named while it goes; a figure linked twice goes once.
    EXPECT_EQ(warten.namen.count("abb1.jpg"), 1);
    EXPECT_TRUE(warten.namen.contains("key.htm"));

    // Marked and listed under the name of the page's file; the record keeps its own.
    EXPECT_EQ(m_menue->text(), QStringLiteral("Aktuell im Internet"));
    const Dateieintrag* eintrag = gelistet();
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->Name, QStringLiteral("key.htm"));
    // The list takes size and time from the local file, not from the server. `kAlt` is the time
    // the test files carry unless `schreiben` is given another.
    EXPECT_EQ(eintrag->Groesse, QFileInfo(g + "texte/key.htm").size());
    EXPECT_EQ(eintrag->Aenderungszeit, kAlt);
    EXPECT_EQ(Texttabelle::programm().eintrag(1).Dateiname, QStringLiteral("Key.TXT"));
    EXPECT_EQ(Texttabelle::programm().eintrag(1).HTML_Name, QStringLiteral("Key.htm"));
}

TEST_F(Nurtext, ARerunSendsOnlyWhatChangedAndTheTestServerGetsAllWithoutRecord)
{
    SkriptDialoge dialoge;
    hochladen(1);
    // The record of what was sent is found by host, base folder and user, so these have to match
    // the profile saved in SetUp.
    const Uploadprotokoll protokoll(m_server.host(), "basis", "autor");
    const QByteArray aufgezeichnet = lesen(protokoll.datei());
    // `lesen` gives "<fehlt>" for a file that does not exist. Without this check the comparison
    // after the second upload would also hold if no record had ever been written.
    ASSERT_NE(aufgezeichnet, QByteArray("<fehlt>"));

    // The test server gets everything; nothing of the main server's state moves.
    m_menue->setText(QStringLiteral("&Exportieren"));
    // The first upload has already marked the key. Menu text and web list are set back here so
    // that a change made by the test server's run would show.
    Gruppentabelle::programm().aktuell().Webliste = Webverzeichnis::leer();
    EXPECT_EQ(hochladen(2), Textexport::Ausgang::Gelaufen);
    EXPECT_EQ(baum(aufServer("test")), kAllesGesendet);
    EXPECT_EQ(lesen(protokoll.datei()), aufgezeichnet);
    EXPECT_EQ(m_menue->text(), QStringLiteral("&Exportieren"));
    EXPECT_EQ(gelistet(), nullptr);

    // On the main server only the touched figure goes again.
    for (const QString& datei : kAllesGesendet)
        schreiben(aufServer("basis/" + datei), "vom Server");
    // Every file on the server now reads "vom Server", so one that is sent again gives itself away
    // by its local content. The figure gets new content and a time 60 seconds later; the other
    // files still match the record and have to stay as they are.
    schreiben(stamm() + "carab/bilder/Abb1.JPG", "neu", kAlt.addSecs(60));
    hochladen(1);
    for (const QString& datei : kAllesGesendet) {
        const QByteArray erwartet = datei == "carab/bilder/abb1.jpg" ? "neu" : "vom Server";
        EXPECT_EQ(lesen(aufServer("basis/" + datei)), erwartet) << datei.toStdString();
    }
    EXPECT_EQ(m_menue->text(), QStringLiteral("Aktuell im Internet"));
    EXPECT_TRUE(dialoge.protokoll().isEmpty());
}

TEST_F(Nurtext, WithFramesTheBodyFrameIsReadAndBothFramePagesGo)
{
    Einstellungen.Frames_ein = true;
    const QString g = stamm() + "carab/";
    // With frames on, "key.htm" is just the frameset and links nothing. The figure is found only
    // because "body_key.htm" is read, and the links of the page from SetUp are gone with this
    // overwrite.
    schreiben(g + "texte/key.htm", "<FRAMESET></FRAMESET>");
    schreiben(g + "tabellen/header_key.htm", "kopf");
    schreiben(g + "tabellen/body_key.htm", "<IMG SRC=\"../bilder/foto.jpeg\">");
    SkriptDialoge dialoge;
    hochladen(2);
    EXPECT_TRUE(dialoge.protokoll().isEmpty());
    // Only what the pages link goes: these link no shared files.
    EXPECT_EQ(baum(aufServer("test")),
              (QStringList{"carab/bilder/foto.jpeg", "carab/tabellen/body_key.htm", "carab/tabellen/header_key.htm",
                           "carab/texte/key.htm"}));
}

TEST_F(Nurtext, AFileThatFailsIsReportedAndNothingIsMarked)
{
    // The figures' folder cannot be made: a file stands in its place.
    schreiben(aufServer("basis/carab/bilder"), "eine Datei, kein Ordner");
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Übertragungsfehler"));
    hochladen(1);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // Two figures, "abb1.jpg" and "foto.jpeg", belong in the folder that cannot be made, yet there
    // is a single message for the whole run. The failure does not stop the page itself from going.
    ASSERT_EQ(dialoge.protokoll().size(), 1);
    EXPECT_TRUE(dialoge.protokoll()[0].text.contains("carab/bilder")) << dialoge.protokoll()[0].text.toStdString();
    EXPECT_EQ(lesen(aufServer("basis/carab/texte/key.htm")), lesen(stamm() + "carab/texte/key.htm"));
    EXPECT_EQ(m_menue->text(), QStringLiteral("&Exportieren"));
    EXPECT_EQ(gelistet(), nullptr);
}

TEST_F(Nurtext, AFigureThePageLinksButTheGroupLacksKeepsTheKeyUnmarked)
{
    // A figure without a cell is linked only through the script.
    schreiben(stamm() + "carab/texte/key.htm",
              seite("<B><A HREF=\"javascript:launch('../bilder/fehlt.jpg', 'Abb2',40,30)\">[Abb.2]</A></B>"));
    SkriptDialoge dialoge;
    // A linked file that is not on disk counts like a failed transfer: the rest is sent, the
    // message names the missing one, and the key stays unmarked because the page on the server
    // would show a gap.
    dialoge.meldung(QStringLiteral("Übertragungsfehler"));
    hochladen(1);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    ASSERT_EQ(dialoge.protokoll().size(), 1);
    EXPECT_TRUE(dialoge.protokoll()[0].text.contains("carab/bilder/fehlt.jpg")) << dialoge.protokoll()[0].text.toStdString();
    // Everything else went.
    EXPECT_EQ(baum(aufServer("basis")), kAllesGesendet);
    EXPECT_EQ(m_menue->text(), QStringLiteral("&Exportieren"));
    EXPECT_EQ(gelistet(), nullptr);
}

TEST_F(Nurtext, AKeyWindowThatClosesEndsTheRunAfterTheFileAtHand)
{
    Wartenamen warten;
    warten.beimNamen = [&](const QString& name) {
        // This deletes the window while its upload is running, and the menu action with it. The
        // run has to notice this after the page, its first file, and neither send the next one nor
        // touch the group's list. The checks below therefore leave `m_menue` alone.
        if (name == "key.htm")
            m_fenster.reset();
    };
    SkriptDialoge dialoge;
    EXPECT_EQ(hochladen(1), Textexport::Ausgang::Gelaufen);
    EXPECT_TRUE(dialoge.protokoll().isEmpty());
    EXPECT_EQ(baum(aufServer("basis")), QStringList{"carab/texte/key.htm"});
    EXPECT_EQ(gelistet(), nullptr);
}

TEST_F(Nurtext, AnUploadAskedForDuringARunIsNotStarted)
{
    Wartenamen warten;
    std::optional<Textexport::Ausgang> zweites;
    warten.beimNamen = [&](const QString& name) {
        // `zweites` keeps the inner call to one. That call returns Gelaufen although it starts
        // nothing, so the result alone proves little; that the folder "test" was never made is
        // what shows it. An empty `zweites` would fail the comparison too, which proves that the
        // callback ran.
        if (name == "key.htm" && !zweites)
            zweites = hochladen(2);
    };
    SkriptDialoge dialoge;
    hochladen(1);
    EXPECT_EQ(zweites, Textexport::Ausgang::Gelaufen);
    EXPECT_FALSE(QDir(aufServer("test")).exists());
    EXPECT_EQ(baum(aufServer("basis")), kAllesGesendet);
    EXPECT_TRUE(dialoge.protokoll().isEmpty());
}

TEST_F(Nurtext, ARefusedLoginIsToldAndSendsNothing)
{
    // Replaces the main server's profile from SetUp; the server still expects "pw".
    Server_speichern("1", 0, ohneTls("basis"), "falsch");
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Fehler beim Verbindungsaufbau"));
    EXPECT_EQ(hochladen(1), Textexport::Ausgang::Gelaufen);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(baum(m_server.wurzel()).isEmpty());
    EXPECT_EQ(m_menue->text(), QStringLiteral("&Exportieren"));
}

// With encryption "when offered", a server without TLS gets the password
// in the clear only after a yes; a no sends nothing and marks nothing.
TEST_F(Nurtext, ALoginInTheClearIsAskedAboutFirst)
{
    // Built without `ohneTls`, so the profile keeps its default encryption setting.
    Server_speichern("1", 0, Serverprofil{m_server.host(), "basis", "autor"}, "pw");
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("bietet keine Verschlüsselung an"), Dialoge::Antwort::Nein);
    EXPECT_EQ(hochladen(1), Textexport::Ausgang::Gelaufen);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(baum(m_server.wurzel()).isEmpty());
    EXPECT_EQ(m_menue->text(), QStringLiteral("&Exportieren"));
}

TEST_F(Nurtext, AnIncompleteProfileConnectsNowhere)
{
    // Stands in for the FTP server and only listens. The upload has to turn the profile down
    // before it opens a connection, and an attempt would show up here within the 100 ms waited
    // below.
    QTcpServer lauscher;
    ASSERT_TRUE(lauscher.listen(QHostAddress::LocalHost));
    const QString host = QStringLiteral("127.0.0.1:%1").arg(lauscher.serverPort());
    struct Fall
    {
        const char* was;
        Serverprofil profil;
        QByteArray passwort;
    };
    const QList<Fall> faelle = {
        {"ohne Paßwort", {host, "basis", "autor"}, ""},
        {"ohne Nutzer", {host, "basis", ""}, "pw"},
        {"ohne Host", {"", "basis", "autor"}, "pw"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Both slots get the incomplete profile, as the uploads to target 1 and to target 2 are
        // each tried.
        for (int server : {0, 1})
            Server_speichern("1", server, fall.profil, fall.passwort);
        SkriptDialoge dialoge;
        EXPECT_EQ(hochladen(1), Textexport::Ausgang::Profil_unvollstaendig);
        EXPECT_EQ(hochladen(2), Textexport::Ausgang::Profil_unvollstaendig);
        EXPECT_TRUE(dialoge.protokoll().isEmpty());
        EXPECT_FALSE(lauscher.waitForNewConnection(100));
        EXPECT_EQ(m_menue->text(), QStringLiteral("&Exportieren"));
    }
}

TEST_F(Nurtext, LinkedNamesAreTakenWholeAndNamesLeavingTheirFolderAreRefused)
{
    struct Fall
    {
        const char* link;
        QString ziel;        // what goes to the server, or empty
        QString gemeldet;    // part of the line that tells why not, or empty
    };
    // Links are resolved from "carab/texte". "../bilder/../../../etc/passwd" first reaches
    // "carab/bilder" and then climbs three folders, one more than there are below the base, so it
    // is refused. "ABB1.jpg" finds "Abb1.JPG" on disk but goes under the spelling of the link,
    // since that is what a browser will ask for. The "assets" case expects nothing because the
    // loop below leaves shared files out.
    const QList<Fall> faelle = {
        {"<IMG SRC=\"../bilder/foto.jpeg\">", "carab/bilder/foto.jpeg", ""},
        {"<img src=\"../bilder/ABB1.jpg\">", "carab/bilder/ABB1.jpg", ""},
        {"<IMG SRC=\"../bilder/../../../etc/passwd\">", "", "abgewiesen"},
        {"<IMG SRC=\"../../../../etc/bilder/passwd\">", "", "abgewiesen"},
        {"<IMG SRC=\"../../../bilder/passwd\">", "", "abgewiesen"},
        {"<A HREF=\"../scans/../../../etc/passwd\">", "", "abgewiesen"},
        {"<A HREF=\"../scans/S.PDF\">", "carab/scans/S.PDF", ""},
        {"<IMG SRC=\"../../silph/bilder/s1.jpg\">", "silph/bilder/s1.jpg", ""},
        {"<IMG SRC=\"../bilder/fehlt.jpg\">", "", "Datei fehlt"},
        {"<IMG SRC=\"../../assets/lupe.gif\">", "", ""},
        {"<IMG SRC=\"../bilder/a&amp;b.jpg\">", "carab/bilder/a&b.jpg", ""},
    };
    schreiben(stamm() + "carab/bilder/a&b.jpg", "und");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.link);
        schreiben(stamm() + "carab/texte/key.htm", fall.link);
        Nurtextauftrag a;
        a.seite = stamm() + "carab/texte/Key.htm";
        a.seitenname = "key.htm";
        a.gruppenordner = stamm() + "carab/";
        a.kurzform = "carab";
        a.stammverzeichnis = stamm();
        // Planning alone settles targets and refusals, so no server is contacted here.
        const Laufplan plan = Nurtext_planen(a);
        QStringList ziele;
        QStringList abgewiesen;
        for (const Exportdatei& d : plan.dateien) {
            // An entry with a reason is one that will not be sent. It stays in the plan so that
            // the run can report it, and its target must not be counted among the files to send.
            if (!d.grund.isEmpty()) {
                abgewiesen << d.grund;
                continue;
            }
            if (!d.ziel.startsWith("assets/") && d.ziel != "carab/texte/key.htm")
                ziele << d.ziel;
            // Both paths are resolved to their real form first, so a temporary directory reached
            // through a link still compares equal. A source that does not exist gives an empty
            // path and fails here as well.
            EXPECT_TRUE(QFileInfo(d.quelle).canonicalFilePath().startsWith(QFileInfo(stamm()).canonicalFilePath()))
                << d.quelle.toStdString();
        }
        EXPECT_EQ(ziele, fall.ziel.isEmpty() ? QStringList() : QStringList{fall.ziel});
        if (fall.gemeldet.isEmpty()) {
            EXPECT_TRUE(abgewiesen.isEmpty()) << abgewiesen.join('\n').toStdString();
        } else {
            ASSERT_EQ(abgewiesen.size(), 1);
            EXPECT_TRUE(abgewiesen[0].contains(fall.gemeldet)) << abgewiesen[0].toStdString();
        }
        // Without frames the plan also asks for the key's two frame pages to be removed from the
        // server, whatever the page links.
        EXPECT_EQ(plan.entfernen, (QStringList{"body_key.htm", "header_key.htm"}));
    }
}

TEST(Seitenverweise, EachLinkRunsToTheQuoteThatClosesItAndIsTakenFromThePagesFolder)
{
    struct Fall
    {
        const char* seite;
        QStringList ziele;
        QStringList abgewiesen;
    };
    // What the cases fix: upper and lower case are kept, "&amp;" and an escaped quote are decoded,
    // a trailing blank, a query and a fragment are cut off, and a repeated link counts once. A
    // name with a colon or a path that climbs above the base is refused and returned as it was
    // written. A path outside quotes, or one whose quote never closes, is no link at all.
    const QList<Fall> faelle = {
        {"src=\"../bilder/a.jpeg\" src=\"../bilder/b.v2.jpg\"", {"carab/bilder/a.jpeg", "carab/bilder/b.v2.jpg"}, {}},
        {"SRC=\"../BILDER/A.JPG\"", {"carab/BILDER/A.JPG"}, {}},
        {"<A HREF=\"../scans/a&amp;b.pdf\">", {"carab/scans/a&b.pdf"}, {}},
        {"onclick=\"F('../../carab/googl/o\\'k.kml','x')\"", {"carab/googl/o'k.kml"}, {}},
        {"href=\"javascript:launch('../bilder/abb1.jpg', 'Abb1',40,30)\"", {"carab/bilder/abb1.jpg"}, {}},
        {"<IMG SRC=\"../../assets/google_earth_link.gif \">", {"assets/google_earth_link.gif"}, {}},
        {"<A HREF=\"../html/start.htm?x=1#oben\">", {"carab/html/start.htm"}, {}},
        {"src=\"../bilder/a.jpg\" src=\"../bilder/a.jpg\"", {"carab/bilder/a.jpg"}, {}},
        {"src=\"../../../etc/passwd\" src=\"../bilder/a:b.jpg\"", {}, {"../../../etc/passwd", "../bilder/a:b.jpg"}},
        {"Text ../bilder/ohne.jpg src=\"../bilder/offen.jpg", {}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.seite);
        const Seitenverweise v = Seitenverweise_lesen(QByteArray(fall.seite), QStringLiteral("carab/texte"));
        EXPECT_EQ(v.ziele, fall.ziele);
        EXPECT_EQ(v.abgewiesen, fall.abgewiesen);
    }
}

TEST_F(Nurtext, TheEnglishProgramSendsPageFramesMapsFiguresAndScans)
{
    EnglischeAusgabe englisch;
    const QString g = stamm() + "carab/";
    schreiben(g + "texte/key.htm", "<FRAMESET></FRAMESET>");
    schreiben(g + "tabellen/header_key.htm", "head");
    schreiben(g + "tabellen/body_key.htm",
              "<A HREF=\"../googl/k1.kml\"> <IMG SRC=\"../bilder/foto.jpeg\"> <IMG SRC=\"../../silph/bilder/s1.jpg\">"
              " <IMG SRC=\"../../fundorte/ort9.jpg\"> <A HREF=\"../scans/s.pdf\">");
    Nurtextauftrag a;
    // Besides the language this request says nothing about frames, yet both frame pages are
    // expected in the plan.
    a.englisch = true;
    a.seite = g + "texte/Key.htm";
    a.seitenname = "key.htm";
    a.gruppenordner = g;
    a.kurzform = "carab";
    a.stammverzeichnis = stamm();
    const Laufplan plan = Nurtext_planen(a);
    QStringList ziele;
    for (const Exportdatei& d : plan.dateien) {
        ziele << d.ziel;
        EXPECT_TRUE(d.grund.isEmpty()) << d.grund.toStdString();
    }
    // Page, frames body first, the map and its picture, then what the page
    // shows in its order; no ".txt" companion.
    EXPECT_EQ(ziele, (QStringList{"carab/texte/key.htm", "carab/tabellen/body_key.htm", "carab/tabellen/header_key.htm",
                                  "carab/googl/k1.kml", "fundorte/ort1.jpg", "carab/bilder/foto.jpeg",
                                  "silph/bilder/s1.jpg", "carab/scans/s.pdf", "fundorte/ort9.jpg"}));
    // Unlike the plan in the test of linked names, this one removes nothing, since the frame pages
    // are themselves being sent.
    EXPECT_TRUE(plan.entfernen.isEmpty());
}

} // namespace
