// Second starts of the program hand their keys over while the running copy
// is in the middle of a long command on a large key: switching it to running
// text, or making its page. The keys open once the command has returned, in
// the order they came, as a key handed over during start-up does: fully
// formatted at the first couplet and with its album; a start without a key
// opens nothing, and the command's own result is as it would be without the
// hand-over.
#include "ablauf/ablauf.h"

#include "albumwindow/frmalbum.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "settings/einzelinstanz.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

// Large enough that the command lets events run inside its wait a few
// times before it ends; the hand-over itself is made inside the first.
constexpr int kPaare = 20000;

QByteArray grosserSchluessel(int paare)
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer {Carabidae}\r\n\r\n");
    for (int i = 1; i <= paare; ++i) {
        text += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...%2\r\n"
                               "-\tHalsschild herzförmig, Flügeldecken gestreift ...Carabus auratus L.\r\n")
                    .arg(i)
                    .arg(i < paare ? QString::number(i + 1) : QStringLiteral("Cychrus"));
    }
    return cp1252::kodieren(text);
}

// A long command of the key window and what it leaves when it has run.
struct Befehl
{
    const char* name;
    std::function<void(Programmlauf&, frmBook&)> ausfuehren;
    std::function<void(Programmlauf&, frmBook&)> pruefen;
};

std::string Befehlsname(const ::testing::TestParamInfo<Befehl>& info)
{
    return info.param.name;
}

class UebergabeImBefehl : public Aufgabenbasis, public ::testing::WithParamInterface<Befehl>
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }
};

TEST_P(UebergabeImBefehl, OeffnetNachDemBefehl)
{
    const QString gross = lauf->schluessel(QStringLiteral("gross.txt"));
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(grosserSchluessel(kPaare)) > 0);
    }
    ASSERT_TRUE(lauf->starten(gross));
    Programmlauf::ereignisse();
    QPointer<frmBook> buch = Programmlauf::buch(1);
    ASSERT_TRUE(buch);
    ASSERT_EQ(Textanzahl(), 1);
    Einzelinstanz* instanz = Einzelinstanz_des_Programms();
    ASSERT_TRUE(instanz && instanz->haeltInstanz());

    // Three more starts, real processes, run inside the command's wait, one
    // after the other: with a key, with none, with another key. The beat
    // holds the command there until the last has ended.
    const QStringList uebergeben = {lauf->schluessel(QStringLiteral("carabus.txt")), QString(),
                                    lauf->schluessel(QStringLiteral("cychrus.txt"))};
    QStringList angekommen;
    bool immerInDerWarte = true;
    QList<int> starts;
    int offenNachDenStarts = -1;
    QObject::connect(instanz, &Einzelinstanz::nachVorne, instanz, [&](const QString& datei) {
        angekommen << datei;
        immerInDerWarte = immerInDerWarte && Fortschritt::laeuft();
    });
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (!starts.isEmpty() || !Fortschritt::laeuft())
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
    takt.start(5);
    GetParam().ausfuehren(*lauf, *buch);
    takt.stop();

    ASSERT_FALSE(starts.isEmpty()) << "the command ran no wait";
    EXPECT_EQ(starts, QList<int>({0, 0, 0})) << "the running copy did not take every start";
    EXPECT_EQ(angekommen, uebergeben);
    EXPECT_TRUE(immerInDerWarte) << "a start was handed over after the command's wait";
    EXPECT_EQ(offenNachDenStarts, 1) << "a handed-over key opened inside the command's wait";
    EXPECT_EQ(Textanzahl(), 1) << "a handed-over key opened inside the command";
    ASSERT_TRUE(buch);
    GetParam().pruefen(*lauf, *buch);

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
        Befehl{"Fliesstext",
               // Clicked without running the events after it, as the
               // harness's click does: the command has returned then.
               [](Programmlauf& lauf, frmBook&) { QTest::mouseClick(lauf.rahmen().Check1(), Qt::LeftButton); },
               [](Programmlauf&, frmBook& buch) {
                   EXPECT_TRUE(buch.fliesstext());
                   EXPECT_TRUE(Programmlauf::angezeigt(buch).contains(
                       QStringLiteral("#%1\tHalsschild quer, Seiten gerundet").arg(kPaare)));
                   EXPECT_FALSE(buch.eintrag().Geaendert);
               }},
        Befehl{"SeiteErzeugen",
               [](Programmlauf&, frmBook& buch) {
                   auto* befehl = buch.findChild<QAction*>(QStringLiteral("mnuHTML"));
                   ASSERT_TRUE(befehl && befehl->isEnabled());
                   befehl->trigger();
               },
               [](Programmlauf& lauf, frmBook&) {
                   QFile seite(lauf.gruppe() + QStringLiteral("/texte/gross.htm"));
                   ASSERT_TRUE(seite.open(QIODevice::ReadOnly)) << "the page was not made";
                   const QByteArray html = seite.readAll();
                   EXPECT_TRUE(html.contains("Halsschild quer"));
                   EXPECT_TRUE(html.contains(QByteArray::number(kPaare)));
                   EXPECT_FALSE(html.contains("Oberseite lebhaft")) << "the handed-over key went into the page";
               }}),
    Befehlsname);

} // namespace
