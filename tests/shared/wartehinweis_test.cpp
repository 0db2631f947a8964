// A command that lets events run while it works (Fortschritt) holds back
// Qt's deferred layout of text boxes: only what the command is about
// lays out meanwhile, the timers and the wait's Cancel go on as ever.
#include "shared/wartehinweis.h"

#include "support/skriptdialoge.h"
#include "support/warteknopf.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A long text, which Qt lays out step by step on its timer (eight steps,
// each longer than the one before); not longer, so that it is laid out a
// few times in seconds under the sanitizers on a busy machine too.
QString langerText()
{
    QString text;
    for (int i = 0; i < 4000; ++i)
        text += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...%2\n").arg(i).arg(i + 1);
    return text;
}

bool ausgelegt(const QTextEdit& box)
{
    const QTextLayout* layout = box.document()->lastBlock().layout();
    return layout && layout->lineCount() > 0;
}

// Lets events run, as a long command does between its steps, until the
// box's text is laid out to its end or `ms` have passed (a minute where it
// is awaited: laying out is work, which a busy machine stretches).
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
            EXPECT_EQ(auslegenLassen(*box, fall.ausgelegtWaehrenddessen ? 60000 : 1500), fall.ausgelegtWaehrenddessen);
            // What the box shows is laid out all the same.
            EXPECT_GT(box->document()->firstBlock().layout()->lineCount(), 0);
        }
        // Afterwards Qt goes on where it stood.
        EXPECT_TRUE(auslegenLassen(*box, 60000));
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
    EXPECT_TRUE(auslegenLassen(*box, 60000));
}

namespace {

// Work that counts `schritte` steps, each a millisecond or more, while a
// beat watches the program's own wait: once its bar reads `abAnteil` percent
// or more, the beat clicks Cancel through the wait's window, as the window
// system delivers a click. The steps the work had done when the wait was
// first seen and at the click, or -1.
struct Klicklauf
{
    int abAnteil = 20;
    int gezaehltBeimAuftauchen = -1;
    int balkenBeimKlick = -1;
    int gezaehltBeimKlick = -1;
    int wartenGezeigt = 0;
};

} // namespace

TEST(Fortschritt, EinKlickDurchDasFensterAufAbbrechenBeendetDieArbeit)
{
    SkriptDialoge dialoge;
    dialoge.echteWarteanzeigen();
    QWidget fenster;
    fenster.resize(400, 300);
    fenster.show();
    Dialoge::setzeHauptfenster(&fenster);
    QCoreApplication::processEvents();

    // Twice: alone, and as an inner step of a command that gave the
    // second half of its share to it; the inner one shows no wait of its
    // own and is cancelled with the command.
    for (const bool innen : {false, true}) {
        SCOPED_TRACE(innen ? "inner" : "alone");
        Klicklauf k;
        int gezaehlt = 0;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            int gezeigt = 0;
            QProgressDialog* wait = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) {
                    ++gezeigt;
                    wait = box;
                }
            }
            k.wartenGezeigt = std::max(k.wartenGezeigt, gezeigt);
            if (!wait || k.gezaehltBeimKlick >= 0)
                return;
            if (k.gezaehltBeimAuftauchen < 0)
                k.gezaehltBeimAuftauchen = gezaehlt;
            const int balken = Balkenanteil(*wait);
            if (balken < k.abAnteil)
                return;
            k.balkenBeimKlick = balken;
            k.gezaehltBeimKlick = gezaehlt;
            Abbrechen_klicken(*wait);
        });
        {
            Fortschritt aussen(QStringLiteral("Die Seite wird erzeugt ..."));
            aussen.abschnitt(innen ? 50 : 0, 100);
            if (innen)
                k.abAnteil = 70;
            Fortschritt drinnen(QStringLiteral("Der Schlüssel wird formatiert ..."));
            Fortschritt& f = innen ? drinnen : aussen;
            const int schritte = 4000;
            takt.start(5);
            while (f.weiter(gezaehlt, schritte) && gezaehlt < schritte) {
                ++gezaehlt;
                QThread::msleep(1);
            }
            takt.stop();
            EXPECT_TRUE(f.abgebrochen());
            EXPECT_TRUE(aussen.abgebrochen());
        }
        // The wait comes up a quarter of a second after it began, at the
        // next turn of events the work lets run; a step takes a millisecond
        // or more, however busy the machine, so the work has done fewer
        // steps than half a second holds by then.
        EXPECT_GE(k.gezaehltBeimAuftauchen, 0) << "the wait never came up";
        EXPECT_LT(k.gezaehltBeimAuftauchen, 500) << "the wait came up late";
        ASSERT_GE(k.gezaehltBeimKlick, 0) << "no click: the bar did not come to " << k.abAnteil << " %";
        // The click comes through while the work lets events run: the work
        // does not take another step.
        EXPECT_EQ(gezaehlt, k.gezaehltBeimKlick) << "the work went on after the click";
        EXPECT_EQ(k.wartenGezeigt, 1);
        // The bar reads the share of the whole the work had reached: an
        // inner step's count within the half given to it.
        const int anteil = innen ? 50 + k.gezaehltBeimKlick * 50 / 4000 : k.gezaehltBeimKlick * 100 / 4000;
        EXPECT_EQ(k.balkenBeimKlick, anteil);
        QCoreApplication::processEvents();
    }
    Dialoge::setzeHauptfenster(nullptr);
}

namespace {

// The Cancel button of the program's own wait, shown or not yet.
QPushButton* abbrechenknopf()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* wait = qobject_cast<QProgressDialog*>(w))
            return wait->findChild<QPushButton*>();
    }
    return nullptr;
}

} // namespace

// The last stretch of a work, which cannot be undone, takes no Cancel: one
// up to it still counts, one after it does nothing, and the wait's button
// is out of use. A step inside a command's wait only counts: the command
// takes a Cancel after the step as before.
TEST(Fortschritt, DerLetzteAbschnittNimmtKeinAbbrechenMehr)
{
    SkriptDialoge dialoge;
    dialoge.echteWarteanzeigen();
    {
        Fortschritt f(QStringLiteral("Der Text wird ersetzt ..."));
        EXPECT_TRUE(f.weiter(1, 2));
        dialoge.warteanzeigeAbbrechen();
        EXPECT_FALSE(f.abschliessen());
        EXPECT_TRUE(f.abgebrochen());
    }
    {
        Fortschritt f(QStringLiteral("Der Text wird ersetzt ..."));
        EXPECT_TRUE(f.weiter(1, 2));
        QPushButton* knopf = abbrechenknopf();
        ASSERT_NE(knopf, nullptr);
        EXPECT_TRUE(knopf->isEnabled());
        EXPECT_TRUE(f.abschliessen());
        EXPECT_FALSE(knopf->isEnabled());
        dialoge.warteanzeigeAbbrechen();
        EXPECT_TRUE(f.weiter());
        EXPECT_FALSE(f.abgebrochen());
    }
    {
        Fortschritt aussen(QStringLiteral("Die Seite wird erzeugt ..."));
        {
            Fortschritt drinnen(QStringLiteral("Der Schlüssel wird formatiert ..."));
            EXPECT_TRUE(drinnen.abschliessen());
        }
        QPushButton* knopf = abbrechenknopf();
        ASSERT_NE(knopf, nullptr);
        EXPECT_TRUE(knopf->isEnabled());
        dialoge.warteanzeigeAbbrechen();
        EXPECT_FALSE(aussen.weiter());
    }
}
