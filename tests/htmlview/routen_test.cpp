// Links in shown pages, in the browser engine: what the router decides is
// carried out after the engine's callback, and what pages report through
// window.status and anchor jumps reaches the program.
#include "htmlview/cache.h"
#include "htmlview/frmhttp.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "support/httpserver.h"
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

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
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
        Serverliste::leeren();
        Einstellungen.Webpfad = server.adresse("/bt/");
        Einstellungen.Stammverzeichnis = stamm.path() + "/";
        Einstellungen.Gruppenverzeichnis = server.adresse("/bt/carab/");
        Hauptfensterzustand.Cache_Verzeichnis = cache.path() + "/";
        w.Ansicht_umschalten = [this](const QString& a) { umgeschaltet << a; };
        w.Text_oeffnen = [this](const QString& pfad, const QString& name) { geoeffnet << pfad + "|" + name; };
        w.Offenen_Text_zeigen = [](const QString&) { return false; };
        w.Name_melden = [this](const QString& name) { gemeldet << name; };
        w.tmrIcons()->stop();
        Statusanzeige_anmelden([this] {
            if (panel4.isEmpty() || panel4.last() != Ansichtszustand.Statusfeld[4])
                panel4 << Ansichtszustand.Statusfeld[4];
        });
        w.show();
        ASSERT_NE(w.HTMLView(), nullptr);
    }

    void TearDown() override
    {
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
    QStringList gemeldet;
    QStringList panel4;
};

} // namespace

TEST_F(RoutenTest, FehlendeLokaleSeiteOeffnetIhrenSchluesseltext)
{
    Einstellungen.Gruppenverzeichnis = stamm.path() + "/carab/";
    const QString start = stamm.path() + "/carab/texte/start.htm";
    schreiben(start, "<html><body><a id='l' href='x.htm#anKer12'>x</a>"
                     "<script>document.getElementById('l').click();</script></body></html>");
    schreiben(stamm.path() + "/carab/ascii/x.txt", "Schlüssel");
    w.navigieren(QUrl::fromLocalFile(start));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !geoeffnet.isEmpty(); }, 20000));
    EXPECT_EQ(geoeffnet, QStringList{stamm.path() + "/carab/ascii/x.txt|x.txt"});
    EXPECT_EQ(umgeschaltet, QStringList{"TEXT"});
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
    ASSERT_TRUE(Serverliste::holen(Einstellungen.Gruppenverzeichnis).has_value());

    const QString ordner = Cache_Ordner(cache.path() + "/", QUrl(server.adresse("/")).host() + "_"
                                                                + QString::number(server.port()),
                                        "carab", "texte");
    schreiben(ordner + "start.htm", "<html><body><a id='l' href='neu.htm'>neu</a>"
                                    "<script>document.getElementById('l').click();</script></body></html>");
    w.navigieren(QUrl::fromLocalFile(ordner + "start.htm"));
    const QString ziel = server.adresse("/bt/carab/texte/neu.htm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.seitenadresse().toString() == ziel; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.anfragen("/bt/carab/texte/neu.htm") == 1; }, 20000));
    EXPECT_EQ(w.Combo1()->currentText(), ziel.toLower());
    EXPECT_TRUE(geoeffnet.isEmpty());
}

TEST_F(RoutenTest, AnkersprungImRahmenSetztDieSprungmarke)
{
    HttpServer::Antwort rahmen;
    rahmen.koerper = "<html><frameset cols='*'><frame src='../tabellen/body_a.htm'></frameset></html>";
    server.route("/bt/carab/texte/a.htm", rahmen);
    HttpServer::Antwort body;
    body.koerper = "<html><body><a id='l' href='#anKer5'>5</a><p id='anKer5'>5</p>"
                   "<script>onload = function () { document.getElementById('l').click(); };</script>"
                   "</body></html>";
    server.route("/bt/carab/tabellen/body_a.htm", body);
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/a.htm")));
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
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel4.contains("Fertig"); }, 20000));
    EXPECT_EQ(server.anfragen("/bt/carab/tabellen/body_c.htm"), 1);
    EXPECT_EQ(Ansichtszustand.Sprungmarke, "#7");
}

TEST_F(RoutenTest, TextBearbeitenLoeschtDieSeiteUndSchaltetZurueck)
{
    QDir g(stamm.path());
    for (const char* datei : {"carab/texte/x.htm", "carab/tabellen/body_x.htm", "carab/tabellen/header_x.htm",
                              "andere/texte/x.htm"})
        schreiben(g.filePath(datei), "Walby");
    w.Combo1()->setEditText(QUrl::fromLocalFile(g.filePath("carab/texte/x.htm")).toString() + "#anKer3");
    w.Bearbeiten_Click();
    EXPECT_FALSE(QFileInfo::exists(g.filePath("carab/texte/x.htm")));
    EXPECT_FALSE(QFileInfo::exists(g.filePath("carab/tabellen/body_x.htm")));
    EXPECT_FALSE(QFileInfo::exists(g.filePath("carab/tabellen/header_x.htm")));
    EXPECT_TRUE(QFileInfo::exists(g.filePath("andere/texte/x.htm")));
    EXPECT_EQ(w.Combo1()->currentText(), "");
    EXPECT_EQ(umgeschaltet, QStringList{"TEXT<-HTML"});
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm.path() + "/carab/");

    // A page of another group's folder is not deleted; the switch still happens.
    w.Combo1()->setEditText(g.filePath("andere/texte/x.htm"));
    w.Bearbeiten_Click();
    EXPECT_TRUE(QFileInfo::exists(g.filePath("andere/texte/x.htm")));
    EXPECT_EQ(umgeschaltet.size(), 2);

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
    body.koerper = "<html><body><script>"
                   "onload = function () { setTimeout(function () {"
                   "window.status = '\xc2\xa7" "Carabus auratus'; window.status = '\xc2\xa7" "Carabus auratus';"
                   "window.status = '\xc2\xa7<b>x</b>'; window.status = 'Ende'; }, 0); };"
                   "</script></body></html>";
    body.inhaltstyp = "text/html; charset=utf-8";
    server.route("/bt/carab/tabellen/body_b.htm", body);
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/b.htm")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel4.contains("Ende"); }, 20000));
    EXPECT_TRUE(panel4.contains(QString::fromUtf8("\xc2\xa7" "Carabus auratus")));
    EXPECT_TRUE(panel4.contains("Fertig"));
    EXPECT_EQ(gemeldet, QStringList{"Carabus auratus"});
    EXPECT_EQ(w.Letzter_Statustext(), QString::fromUtf8("\xc2\xa7<b>x</b>"));
}

TEST_F(RoutenTest, FremdeSeiteMeldetKeinenNamen)
{
    Einstellungen.Webpfad = "http://www.anderswo.invalid/bt/";
    Einstellungen.Gruppenverzeichnis = "http://www.anderswo.invalid/bt/carab/";
    HttpServer::Antwort seite;
    seite.koerper = "<html><body><script>onload = function () { setTimeout(function () {"
                    "window.status = '\xc2\xa7" "Carabus'; window.status = 'Ende'; }, 0); };</script></body></html>";
    seite.inhaltstyp = "text/html; charset=utf-8";
    server.route("/fremd.htm", seite);
    w.navigieren(QUrl(server.adresse("/fremd.htm")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel4.contains("Ende"); }, 20000));
    EXPECT_TRUE(gemeldet.isEmpty());
}

TEST_F(RoutenTest, GefuelltesSuchformularGehtEinmalAb)
{
    Einstellungen.Namensuche = server.adresse("/fe/");
    HttpServer::Antwort seite;
    seite.koerper = "<html><head><title>Carabus auratus</title></head><body>Walby</body></html>";
    server.route("/bt/carab/texte/carabus.htm", seite);
    // The answer holds a filled form again, as the service's does.
    HttpServer::Antwort formular;
    formular.koerper = "<html><body>Fauna Europaea<form name='search_form' action='/fe/ergebnis.php' "
                       "onsubmit=\"JavaScript:return checkForm();\"><input name='genus' value='carabus'>"
                       "<input name='species' value=''><input type='submit' name='submit' value='Los'></form>"
                       "<script>function checkForm() { return false; }</script></body></html>";
    server.route("/fe/index.php", formular);
    server.route("/fe/ergebnis.php", formular);
    const QString ergebnis = "/fe/ergebnis.php?genus=carabus&species=&submit=Los";

    QStringList fertig;
    Statusanzeige_anmelden([this, &fertig] {
        if (Ansichtszustand.Statusfeld[4] == "Fertig")
            fertig << w.seitenadresse().path();
    });
    w.navigieren(QUrl(server.adresse("/bt/carab/texte/carabus.htm")));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return fertig.size() >= 3 && fertig.last() == "/bt/carab/texte/carabus.htm"; },
                                20000));
    EXPECT_EQ(server.anfragen(ergebnis), 1);
    EXPECT_FALSE(w.FE_Verlassen()->isEnabled());
}
