// A formatting run that waits for the web while its key window is closed.

#include "frmbook_hilfen.h"

#include "formatter/formatieren.h"
#include "formatter/weblinks.h"
#include "platform/pfad.h"
#include "platform/uebertragung.h"
#include "shared/wartehinweis.h"
#include "support/httpserver.h"
#include "support/skriptdialoge.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

namespace {

class Formatierlauf_im_Fenster : public Buchfenster
{
protected:
    void SetUp() override
    {
        Buchfenster::SetUp();
        ASSERT_TRUE(server.laeuft());
        stammVorher = Einstellungen.Stammverzeichnis;
        grenzenVorher = Webbilder::grenzen();
        Einstellungen.Stammverzeichnis = m_ordner.filePath("keys") + '/';
        const Gruppenangaben gruppe = Gruppenordner_fuer_Lauf();
        bilder = Pfad::verbinden(Pfad::verbinden(gruppe.stammverzeichnis, gruppe.kurzform), "bilder");
        ASSERT_TRUE(QDir().mkpath(bilder));

        HttpServer::Antwort langsam;
        langsam.koerper = "<html><img src=\"a.jpg\"></html>";
        langsam.verzoegerungMs = 20000;
        server.route("/langsam.html", langsam);
        server.route("/langsam2.html", langsam);
    }
    void TearDown() override
    {
        Einstellungen.Stammverzeichnis = stammVorher;
        Webbilder::grenzen() = grenzenVorher;
        Buchfenster::TearDown();
    }

    // The display of `f` holds two links to slow pages.
    void langsameVerweise(frmBook& f)
    {
        f.r_text().setText("#1 Käfer <" + server.adresse("/langsam.html") + ">\r\n#2 <"
                           + server.adresse("/langsam2.html") + ">\r\n");
    }

    // Calls `tun` once, as soon as the run waits for the web.
    void waehrendDerUebertragung(std::function<void()> tun)
    {
        QObject::connect(&takt, &QTimer::timeout, [this, tun = std::move(tun)] {
            if (!Uebertragung::laeuft())
                return;
            takt.stop();
            tun();
        });
        takt.start(10);
    }

    // Closes the window as the program closes one of its own. A run that
    // takes a while puts up a wait, which holds back the user's requests to
    // close; on a busy machine the run is slow to reach the web and has put
    // it up by then.
    static bool schliessen(frmBook& f)
    {
        const Eigenes_Schliessen eigenes;
        return f.close();
    }

    HttpServer server;
    QTimer takt;
    QString bilder;
    QString stammVorher;
    Webbilder::Grenzen grenzenVorher;
};

} // namespace

TEST_F(Formatierlauf_im_Fenster, SchliessenFragtBrichtAbUndSchliesstNachDemLauf)
{
    SkriptDialoge dialoge;
    dialoge.meldung("Die Formatierung läuft noch", Dialoge::Antwort::Ja);
    frmBook& f = fenster("");
    langsameVerweise(f);
    bool geschlossen = true;
    bool sichtbarBeimSchliessen = true;
    waehrendDerUebertragung([&] {
        sichtbarBeimSchliessen = sichtbar(f, "r_text");   // hidden while the run goes
        geschlossen = schliessen(f);
    });

    Formatieren(f, Edition::aktuell().formatierenNeu);

    // The close waited for the run, which ended at once and cleanly: the
    // second page was never asked for, no failure was reported, the display
    // is shown again and the buttons work.
    EXPECT_FALSE(geschlossen);
    EXPECT_FALSE(sichtbarBeimSchliessen);
    EXPECT_FALSE(Formatieren_laeuft());
    EXPECT_EQ(server.anfragen("/langsam2.html"), 0);
    EXPECT_TRUE(sichtbar(f, "r_text"));
    EXPECT_TRUE(f.Sichern()->isEnabled());
    EXPECT_TRUE(f.Edit()->isEnabled());
    EXPECT_EQ(Texttabelle::programm().indexVon(&f), 1);

    // Then the window closes as it would have, with its own questions.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Texttabelle::programm().indexVon(&f), 0);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(Formatierlauf_im_Fenster, WerNichtAbbrichtBehaeltFensterUndLauf)
{
    SkriptDialoge dialoge;
    dialoge.meldung("Die Formatierung läuft noch", Dialoge::Antwort::Nein)
        .meldung("Zeitlimit überschritten: " + server.adresse("/langsam.html"));
    // Long enough for the close to come while the first page is awaited on
    // any machine: the test looks every few milliseconds, when it is let.
    Webbilder::grenzen().seite.zeitMs = 3000;
    frmBook& f = fenster("");
    langsameVerweise(f);
    bool geschlossen = true;
    waehrendDerUebertragung([&] { geschlossen = schliessen(f); });

    Formatieren(f, Edition::aktuell().formatierenNeu);

    // The run went on to both pages, each ending at its own limit.
    EXPECT_FALSE(geschlossen);
    EXPECT_EQ(server.anfragen("/langsam2.html"), 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Texttabelle::programm().indexVon(&f), 1);
    EXPECT_TRUE(f.close());
}

TEST_F(Formatierlauf_im_Fenster, EinFensterDasWaehrendDesLaufsVerschwindetWirdNichtMehrBeruehrt)
{
    // The window is deleted while the run waits (as the frame discards a
    // window): the run ends without writing into its boxes.
    auto* f = new frmBook;
    Textfenster_Eintrag e;
    e.Dateiname = Edition::aktuell().ohneNamen;
    e.Pfad = e.Dateiname;
    e.Ansicht = f->wechselTag();
    ASSERT_GE(Texttabelle::programm().hinzufuegen(f, e), 1);
    f->resize(600, 400);
    langsameVerweise(*f);
    waehrendDerUebertragung([&] { delete f; });

    Formatieren(*f, Edition::aktuell().formatierenNeu);

    EXPECT_FALSE(Formatieren_laeuft());
    EXPECT_EQ(server.anfragen("/langsam2.html"), 0);
    EXPECT_EQ(Texttabelle::programm().Textfenster(1), nullptr);
}
