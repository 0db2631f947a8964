// Second starts of the program hand their keys over while the running copy
// is in the middle of a long command on a large key: switching it to running
// text, making its page, the one-step upload, the key window's export. The
// starts come inside the command's wait, or at the first turn of the events
// the command lets run, before any wait of its own is up (the start of
// "&HTML erzeugen", of the one-step upload, of the export). The keys open
// once the command has returned, in the order they came, as a key handed
// over during start-up does: fully formatted at the first couplet and with
// its album; a start without a key opens nothing, and the command's own
// result is as it would be without the hand-over.
#include "ablauf/grosser_schluessel.h"

#include "albumwindow/frmalbum.h"

#include "mainwindow/frmmdi.h"
#include "platform/ereignistiefe.h"
#include "settings/einzelinstanz.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Large enough that the command lets events run inside its wait a few
// times before it ends; the hand-over itself is made inside the first.
constexpr int kPaare = 20000;

class UebergabeImBefehl;

// Where in the command the second starts come.
enum class Moment {
    InDerWarte,   // once the command's wait is up
    ErsteRunde,   // at the first turn of the events the command lets run
};

// A long command of the key window, what it needs beforehand (before the
// program starts, and once the key is open) and what it leaves when it has
// run. A command of the key window's menus is the entry `aktion` names: it
// has returned when the entry's own handling has; the harness then lets
// events run as the event loop does, where the keys may open.
struct Befehl
{
    const char* name;
    Moment moment;
    const char* aktion;
    std::function<void(UebergabeImBefehl&)> vorDemStart;
    std::function<void(UebergabeImBefehl&, frmBook&)> vorbereiten;
    std::function<void(UebergabeImBefehl&, frmBook&)> ausfuehren;
    std::function<void(UebergabeImBefehl&, frmBook&)> pruefen;
};

std::string Befehlsname(const ::testing::TestParamInfo<Befehl>& info)
{
    return info.param.name;
}

void PrintTo(const Befehl& befehl, std::ostream* aus)
{
    *aus << befehl.name;
}

class UebergabeImBefehl : public Aufgabenbasis, public ::testing::WithParamInterface<Befehl>
{
public:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    Programmlauf& programm() { return *lauf; }
    SkriptDialoge& skript() { return *dialoge; }
    QString seite() const { return lauf->gruppe() + QStringLiteral("/texte/gross.htm"); }

    std::unique_ptr<FtpServer> server;
};

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void seiteErzeugen(frmBook& buch)
{
    Programmlauf::menue(buch, {QStringLiteral("Bearbeiten"), QStringLiteral("HTML erzeugen")});
}

// The key's page as its build writes it.
void seiteGebaut(UebergabeImBefehl& t)
{
    const QByteArray html = lesen(t.seite());
    ASSERT_FALSE(html.isEmpty()) << "the page was not made";
    EXPECT_TRUE(html.contains("Halsschild quer"));
    EXPECT_TRUE(html.contains(QByteArray::number(kPaare)));
    EXPECT_FALSE(html.contains("Oberseite lebhaft")) << "the handed-over key went into the page";
}

TEST_P(UebergabeImBefehl, OeffnetNachDemBefehl)
{
    const Befehl& befehl = GetParam();
    const QString gross = lauf->schluessel(QStringLiteral("gross.txt"));
    ASSERT_TRUE(Datei_schreiben(gross, Grosser_Schluessel(kPaare)));
    if (befehl.vorDemStart)
        befehl.vorDemStart(*this);
    ASSERT_TRUE(lauf->starten(gross));
    Programmlauf::ereignisse();
    QPointer<frmBook> buch = Programmlauf::buch(1);
    ASSERT_TRUE(buch);
    if (befehl.vorbereiten)
        befehl.vorbereiten(*this, *buch);
    ASSERT_TRUE(buch);
    ASSERT_EQ(Textanzahl(), 1);
    Einzelinstanz* instanz = Einzelinstanz_des_Programms();
    ASSERT_TRUE(instanz && instanz->haeltInstanz());

    // Three more starts, real processes, run inside the command, one after
    // the other: with a key, with none, with another key. The beat holds the
    // command there until the last has ended. It watches every turn of the
    // events inside the command: no key may open there.
    const QStringList uebergeben = {lauf->schluessel(QStringLiteral("carabus.txt")), QString(),
                                    lauf->schluessel(QStringLiteral("cychrus.txt"))};
    QStringList angekommen;
    bool immerImBefehl = true;
    QList<int> starts;
    int offenNachDenStarts = -1;
    int offenImBefehl = 0;
    bool laeuft = false;
    if (befehl.aktion) {
        // Connected after the window's own handling: it runs once that has
        // returned.
        auto* eintrag = buch->findChild<QAction*>(QString::fromLatin1(befehl.aktion));
        ASSERT_TRUE(eintrag) << befehl.aktion;
        QObject::connect(eintrag, &QAction::triggered, &*buch, [&] {
            laeuft = false;
            offenImBefehl = std::max(offenImBefehl, Textanzahl());
        });
    }
    QObject::connect(instanz, &Einzelinstanz::nachVorne, instanz, [&](const QString& datei) {
        angekommen << datei;
        immerImBefehl = immerImBefehl && Ereignistiefe::imBefehl();
    });
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const bool imBefehl = Ereignistiefe::imBefehl();
        if (laeuft)
            offenImBefehl = std::max(offenImBefehl, Textanzahl());
        const bool jetzt = laeuft && (befehl.moment == Moment::InDerWarte ? Fortschritt::laeuft() : imBefehl);
        if (!starts.isEmpty() || !jetzt)
            return;
        for (const QString& datei : uebergeben) {
            QProcess start;
            start.setProcessChannelMode(QProcess::ForwardedChannels);
            QStringList argumente{QStringLiteral("starten")};
            if (!datei.isEmpty())
                argumente << datei;
            start.start(QStringLiteral(LUMORA_INSTANZHELFER), argumente);
            QElapsedTimer uhr;
            uhr.start();
            while (start.state() != QProcess::NotRunning && uhr.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            starts << (start.state() == QProcess::NotRunning && start.exitStatus() == QProcess::NormalExit
                           ? start.exitCode()
                           : -1);
        }
        // What the events of the command's own wait do meanwhile.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        offenNachDenStarts = Textanzahl();
    });
    // Every turn of the events: the first one inside the command included.
    takt.start(0);
    laeuft = true;
    befehl.ausfuehren(*this, *buch);
    if (laeuft)
        offenImBefehl = std::max(offenImBefehl, Textanzahl());
    laeuft = false;
    takt.stop();

    ASSERT_FALSE(starts.isEmpty()) << "the command let no events run";
    EXPECT_EQ(starts, QList<int>({0, 0, 0})) << "the running copy did not take every start";
    EXPECT_EQ(angekommen, uebergeben);
    EXPECT_TRUE(immerImBefehl) << "a start was handed over after the command";
    EXPECT_EQ(offenNachDenStarts, 1) << "a handed-over key opened inside the command's wait";
    EXPECT_EQ(offenImBefehl, 1) << "a handed-over key opened inside the command";
    ASSERT_TRUE(buch);
    befehl.pruefen(*this, *buch);

    // Once the command has returned, the keys open in the order they came.
    ASSERT_TRUE(Programmlauf::warten([] { return Textanzahl() == 3; }, 20000));
    Programmlauf::ereignisse();
    ASSERT_EQ(Textanzahl(), 3);
    ASSERT_TRUE(Programmlauf::buch(3));
    EXPECT_EQ(Programmlauf::buch(3)->eintrag().Dateiname, QStringLiteral("cychrus.txt"));

    // Each opened as at start-up: as the open-key dialog opens it then, with
    // the view the toggle chooses.
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("carabus.txt"));
    Programmlauf::menue(lauf->rahmen(), {QStringLiteral("Datei"), QStringLiteral("Text öffnen")});
    ASSERT_EQ(Textanzahl(), 4);
    frmBook* neu = Programmlauf::buch(2);
    frmBook* soll = Programmlauf::buch(4);
    ASSERT_TRUE(neu && soll);
    EXPECT_EQ(neu->eintrag().Dateiname, QStringLiteral("carabus.txt"));
    EXPECT_EQ(neu->fliesstext(), soll->fliesstext());
    const QString angezeigt = Programmlauf::angezeigt(*neu);
    EXPECT_TRUE(angezeigt.contains(QStringLiteral("#1\tOberseite lebhaft"))) << angezeigt;
    EXPECT_EQ(angezeigt, Programmlauf::angezeigt(*soll));
    const Albumtabelle& alben = Albumtabelle::programm();
    const int album = neu->eintrag().Albumnummer;
    ASSERT_TRUE(album >= 1 && alben.vorhanden(album)) << "the key came without its album";
    const auto fenster = [&](int nummer) {
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == nummer)
                return true;
        return false;
    };
    EXPECT_TRUE(fenster(album)) << "the key's album has no window";
    EXPECT_EQ(alben.Bildanzahl(album), alben.Bildanzahl(soll->eintrag().Albumnummer));
    EXPECT_FALSE(neu->eintrag().Geaendert);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, UebergabeImBefehl,
    ::testing::Values(
        Befehl{"Fliesstext", Moment::InDerWarte, nullptr, nullptr, nullptr,
               // Clicked without running the events after it, as the
               // harness's click does: the command has returned then.
               [](UebergabeImBefehl& t, frmBook&) {
                   QTest::mouseClick(t.programm().rahmen().Check1(), Qt::LeftButton);
               },
               [](UebergabeImBefehl&, frmBook& buch) {
                   EXPECT_TRUE(buch.fliesstext());
                   EXPECT_TRUE(Programmlauf::angezeigt(buch).contains(
                       QStringLiteral("#%1\tHalsschild quer, Seiten gerundet").arg(kPaare)));
                   EXPECT_FALSE(buch.eintrag().Geaendert);
               }},
        Befehl{"SeiteErzeugen", Moment::InDerWarte, "mnuHTML", nullptr, nullptr,
               [](UebergabeImBefehl&, frmBook& buch) { seiteErzeugen(buch); },
               [](UebergabeImBefehl& t, frmBook&) { seiteGebaut(t); }},
        Befehl{"SeiteErzeugenAmAnfang", Moment::ErsteRunde, "mnuHTML", nullptr, nullptr,
               [](UebergabeImBefehl&, frmBook& buch) { seiteErzeugen(buch); },
               [](UebergabeImBefehl& t, frmBook&) { seiteGebaut(t); }},
        // The one-step upload of the key; its page is built on the way.
        Befehl{"InEinemSchritt", Moment::ErsteRunde, "mnuExport_1",
               [](UebergabeImBefehl& t) {
                   t.server = std::make_unique<FtpServer>(QStringLiteral("autor"), "geheim");
                   ASSERT_TRUE(t.server->laeuft());
                   Ftp_Profil_einstellen(t.programm(), t.skript(), *t.server);
               },
               [](UebergabeImBefehl& t, frmBook& buch) {
                   Ftp_Passwort_speichern(buch, t.skript());
                   // The export dialog's command built the page: without
                   // it, the upload builds it first.
                   QFile::remove(t.seite());
                   t.skript().meldung(QStringLiteral("bietet keine Verschlüsselung an"), Dialoge::Antwort::Ja);
               },
               [](UebergabeImBefehl& t, frmBook& buch) { Programmlauf::menue(buch, Ein_Schritt(*t.server)); },
               [](UebergabeImBefehl& t, frmBook&) {
                   seiteGebaut(t);
                   EXPECT_PRED_FORMAT2(GleicheBytes, lesen(t.server->wurzel() + QStringLiteral("/carab/texte/gross.htm")),
                                       lesen(t.seite()));
               }},
        // The key window's export with a current page: it opens the export
        // dialog for the key.
        Befehl{"Exportieren", Moment::ErsteRunde, "mnuExport", nullptr,
               [](UebergabeImBefehl&, frmBook& buch) { seiteErzeugen(buch); },
               [](UebergabeImBefehl&, frmBook& buch) {
                   Programmlauf::menue(buch, {QStringLiteral("Datei"), QStringLiteral("Text und Bilder exportieren")});
               },
               [](UebergabeImBefehl&, frmBook&) {
                   QWidget* dialog = nullptr;
                   for (QWidget* w : QApplication::topLevelWidgets())
                       if (w->objectName() == QLatin1String("frmExport") && w->isVisible())
                           dialog = w;
                   ASSERT_TRUE(dialog) << "the export dialog did not open";
                   Programmlauf::klicken(Element<QPushButton>(dialog, "cmdCancel"));
               }}),
    Befehlsname);

} // namespace
