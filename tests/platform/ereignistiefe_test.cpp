// The program's application object counts how deep the interface thread is
// in delivering events: what the event loop delivers counts 1, what a
// handler lets through while it works counts more, however it lets events
// run; another thread counts its own.
#include "platform/ereignistiefe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs `handlung` as the handler of a queued call, delivered by the events
// the test lets run as the event loop does.
void alsEreignis(const std::function<void()>& handlung)
{
    bool gelaufen = false;
    QTimer::singleShot(0, qApp, [&] {
        handlung();
        gelaufen = true;
    });
    while (!gelaufen)
        QCoreApplication::processEvents();
}

struct Zustellweg
{
    const char* name;
    // Delivers `ereignis`, a handler of its own, and returns once it ran.
    std::function<void(const std::function<void()>& ereignis)> zustellen;
    int tiefe;
};

std::string Wegname(const ::testing::TestParamInfo<Zustellweg>& info)
{
    return info.param.name;
}

class Ereignistiefe_Test : public ::testing::TestWithParam<Zustellweg>
{
};

TEST_P(Ereignistiefe_Test, ZaehltWieTiefDasEreignisKam)
{
    ASSERT_EQ(Ereignistiefe::jetzt(), 0) << "the test's own code is no handler";
    int gesehen = -1;
    GetParam().zustellen([&] { gesehen = Ereignistiefe::jetzt(); });
    EXPECT_EQ(gesehen, GetParam().tiefe);
    EXPECT_FALSE(Ereignistiefe::imBefehl());
    EXPECT_EQ(Ereignistiefe::jetzt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, Ereignistiefe_Test,
    ::testing::Values(
        // As the event loop delivers it: nobody below is at work.
        Zustellweg{"VonDerSchleife", [](const std::function<void()>& ereignis) { alsEreignis(ereignis); }, 1},
        // A command that lets events run in the middle of its work.
        Zustellweg{"ImBefehlDerEreignisseLaufenLaesst",
                   [](const std::function<void()>& ereignis) {
                       alsEreignis([&] {
                           bool gelaufen = false;
                           QTimer::singleShot(0, qApp, [&] {
                               ereignis();
                               gelaufen = true;
                           });
                           while (!gelaufen)
                               QCoreApplication::processEvents();
                       });
                   },
                   2},
        // A command waiting in a loop of its own, as a question or a
        // transfer waits.
        Zustellweg{"InDerSchleifeEinesBefehls",
                   [](const std::function<void()>& ereignis) {
                       alsEreignis([&] {
                           QEventLoop schleife;
                           QTimer::singleShot(0, qApp, [&] {
                               ereignis();
                               schleife.quit();
                           });
                           schleife.exec();
                       });
                   },
                   2},
        // A command inside a command's wait, waiting in turn.
        Zustellweg{"ImBefehlImBefehl",
                   [](const std::function<void()>& ereignis) {
                       alsEreignis([&] {
                           bool gelaufen = false;
                           QTimer::singleShot(0, qApp, [&] {
                               QEventLoop schleife;
                               QTimer::singleShot(0, qApp, [&] {
                                   ereignis();
                                   schleife.quit();
                               });
                               schleife.exec();
                               gelaufen = true;
                           });
                           while (!gelaufen)
                               QCoreApplication::processEvents();
                       });
                   },
                   3}),
    Wegname);

// While the interface thread is in the middle of a command, another thread
// delivering its own objects' events counts from its own loop.
TEST(Ereignistiefe, JederFadenZaehltFuerSich)
{
    QThread faden;
    faden.start();
    QObject draussen;
    draussen.moveToThread(&faden);
    int dort = -1;
    int hier = -1;
    alsEreignis([&] {
        bool gelaufen = false;
        QMetaObject::invokeMethod(
            &draussen,
            [&] {
                dort = Ereignistiefe::jetzt();
                QMetaObject::invokeMethod(qApp, [&] { gelaufen = true; }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        while (!gelaufen)
            QCoreApplication::processEvents();
        hier = Ereignistiefe::jetzt();
    });
    faden.quit();
    faden.wait();
    EXPECT_EQ(dort, 1);
    EXPECT_EQ(hier, 1);
}

} // namespace
