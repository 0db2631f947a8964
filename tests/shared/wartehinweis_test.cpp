// A command that lets events run while it works (Fortschritt) holds back
// Qt's deferred layout of text boxes: only what the command is about
// lays out meanwhile, the timers and the wait's Cancel go on as ever.
#include "shared/wartehinweis.h"

#include "support/skriptdialoge.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A long text, which Qt lays out step by step on its timer.
QString langerText()
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...%2\n").arg(i).arg(i + 1);
    return text;
}

bool ausgelegt(const QTextEdit& box)
{
    const QTextLayout* layout = box.document()->lastBlock().layout();
    return layout && layout->lineCount() > 0;
}

// Lets events run, as a long command does between its steps, until the
// box's text is laid out to its end or `ms` have passed.
bool auslegenLassen(const QTextEdit& box, int ms, const std::function<void()>& schritt = {})
{
    QElapsedTimer uhr;
    uhr.start();
    while (!ausgelegt(box) && !uhr.hasExpired(ms)) {
        if (schritt)
            schritt();
        else
            QCoreApplication::processEvents();
    }
    return ausgelegt(box);
}

} // namespace

TEST(Layoutaufschub, HaeltDieAuslegungAusserInDialogenZurueck)
{
    struct Fall
    {
        const char* name;
        bool aufschub;
        bool imDialog;
        bool ausgelegtWaehrenddessen;
    };
    for (const Fall& fall : {Fall{"without", false, false, true}, Fall{"held back", true, false, false},
                             Fall{"in a dialog", true, true, true}}) {
        SCOPED_TRACE(fall.name);
        QWidget fenster;
        QDialog dialog;
        auto* box = new QTextEdit(fall.imDialog ? static_cast<QWidget*>(&dialog) : &fenster);
        (new QVBoxLayout(box->parentWidget()))->addWidget(box);
        box->parentWidget()->resize(300, 200);
        box->parentWidget()->show();
        QCoreApplication::processEvents();
        {
            auto aufschub = fall.aufschub ? std::make_unique<Layoutaufschub>() : nullptr;
            box->setPlainText(langerText());
            // Held back, the layout stays where it is however long events
            // run; otherwise it reaches the end, sooner or later on a slow
            // machine or under a sanitizer.
            EXPECT_EQ(auslegenLassen(*box, fall.ausgelegtWaehrenddessen ? 20000 : 1500), fall.ausgelegtWaehrenddessen);
            // What the box shows is laid out all the same.
            EXPECT_GT(box->document()->firstBlock().layout()->lineCount(), 0);
        }
        // Afterwards Qt goes on where it stood.
        EXPECT_TRUE(auslegenLassen(*box, 20000));
    }
}

TEST(Fortschritt, TimerUndAbbrechenLaufenDieAuslegungWartet)
{
    SkriptDialoge dialoge;
    QWidget fenster;
    auto* box = new QTextEdit(&fenster);
    (new QVBoxLayout(&fenster))->addWidget(box);
    fenster.resize(300, 200);
    fenster.show();
    QCoreApplication::processEvents();

    bool weiter = true;
    int schlaege = 0;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        // The user cancels once the wait has let a few beats through.
        if (++schlaege == 5)
            dialoge.warteanzeigeAbbrechen();
    });
    {
        Fortschritt fortschritt(QStringLiteral("Der Schlüssel wird formatiert ..."));
        box->setPlainText(langerText());
        takt.start(Fortschritt::kTaktMs);
        QElapsedTimer uhr;
        uhr.start();
        qint64 erledigt = 0;
        while (weiter && !uhr.hasExpired(20000))
            weiter = fortschritt.weiter(++erledigt, 1000000000);
        takt.stop();
        EXPECT_TRUE(fortschritt.abgebrochen());
        EXPECT_FALSE(ausgelegt(*box));
    }
    EXPECT_FALSE(weiter);
    EXPECT_GE(schlaege, 5);
    EXPECT_TRUE(auslegenLassen(*box, 20000));
}
