/*
 * Finds the visible progress dialog among the application's top-level widgets, reads its share and
 * clicks its button through the window. The two runners start a timer, call the command
 * synchronously and stop the timer afterwards, so their beats come only while the command itself
 * lets events run. Each beat looks the dialog up afresh rather than keeping a pointer from an
 * earlier one.
 */
#include "support/warteknopf.h"

#include "shared/wartehinweis.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <time.h>

QProgressDialog* Gezeigte_Warteanzeige()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

int Balkenanteil(const QProgressDialog& wait)
{
    const auto* balken = wait.findChild<QProgressBar*>();
    // A bar with an empty range shows no share; leaving here also keeps the division below from
    // dividing by zero.
    if (!balken || balken->maximum() <= balken->minimum())
        return -1;
    // Widened before multiplying so large values cannot overflow; the division truncates, so 30 in
    // a range of 0 to 70 gives 42.
    return int(qint64(balken->value() - balken->minimum()) * 100 / (balken->maximum() - balken->minimum()));
}

void Abbrechen_klicken(QProgressDialog& wait)
{
    auto* knopf = wait.findChild<QPushButton*>();
    ASSERT_NE(knopf, nullptr) << "the wait has no Cancel button";
    ASSERT_TRUE(knopf->isVisible());
    QWindow* fenster = wait.windowHandle();
    ASSERT_NE(fenster, nullptr) << "the wait has no window";
    const QPoint stelle = knopf->mapTo(&wait, knopf->rect().center());
    QTest::mousePress(fenster, Qt::LeftButton, {}, stelle);
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, stelle);
}

Klick_nach_Sperre::Klick_nach_Sperre(const QProgressDialog& wait) : m_fenster(wait.windowHandle())
{
    auto* knopf = wait.findChild<QPushButton*>();
    EXPECT_NE(knopf, nullptr) << "the wait has no Cancel button";
    if (!knopf)
        return;
    m_stelle = knopf->mapTo(&wait, knopf->rect().center());
    knopf->installEventFilter(this);
}

bool Klick_nach_Sperre::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    // EnabledChange arrives for enabling as well as disabling, so the button's state is checked;
    // m_gesendet limits this to one click.
    if (ereignis->type() != QEvent::EnabledChange || !knopf || knopf->isEnabled() || m_gesendet || !m_fenster)
        return false;
    m_gesendet = true;
    const QPointF global(m_fenster->mapToGlobal(m_stelle));
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Posted, not sent: the event waits in the queue, which owns it, until events next run.
        QCoreApplication::postEvent(m_fenster, new QMouseEvent(art, QPointF(m_stelle), global, Qt::LeftButton,
                                                               art == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                               : Qt::NoButton,
                                                               Qt::NoModifier));
    }
    return false;
}

int Hinweisanteil()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("Label3")); label && label->isVisible()) {
            const QString text = label->text();
            if (!text.endsWith(QStringLiteral(" %")))
                return -1;
            bool ok = false;
            // "bitte warten! 43 %" loses its last two characters, and the piece after the last
            // blank, "43", becomes the number.
            const int wert = text.chopped(2).section(u' ', -1).toInt(&ok);
            return ok ? wert : -1;
        }
    }
    return -1;
}

qint64 Fadenzeit_ms()
{
    timespec zeit{};
    // Counts per thread, so only differences between readings taken on the same thread mean
    // anything.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
    return qint64(zeit.tv_sec) * 1000 + zeit.tv_nsec / 1000000;
}

Abbruchbeobachtung Abbrechen_waehrend(const std::function<void()>& befehl,
                                      const std::function<bool(const QProgressDialog&)>& jetzt)
{
    Abbruchbeobachtung b;
    qint64 anfang = 0;
    qint64 klick = 0;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QProgressDialog* wait = b.geklickt() ? nullptr : Gezeigte_Warteanzeige();
        if (!wait)
            return;
        if (!b.aufgetaucht) {
            b.aufgetaucht = true;
            b.auftauchenNachMs = Fadenzeit_ms() - anfang;
        }
        const int balken = Balkenanteil(*wait);
        if (const int hinweis = Hinweisanteil(); hinweis >= 0)
            b.balkenUndHinweis.append({balken, hinweis});
        if (!jetzt(*wait))
            return;
        // A bar without a share reads -1, which would mean "no click", so it is stored as 0.
        // Setting this before clicking makes any beat that runs during the click return early.
        b.geklicktBei = std::max(balken, 0);
        klick = Fadenzeit_ms();
        Abbrechen_klicken(*wait);
    });
    anfang = Fadenzeit_ms();
    takt.start(5);
    befehl();
    takt.stop();
    if (b.geklickt())
        b.nachKlickMs = Fadenzeit_ms() - klick;
    return b;
}

bool Abbrechen_sobald_sie_steht(const std::function<void()>& befehl)
{
    bool gehalten = false;
    bool geklickt = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (gehalten || !Fortschritt::laeuft())
            return;
        // Set before events run below, so that a further beat cannot begin a second hold.
        gehalten = true;
        QElapsedTimer uhr;
        uhr.start();
        // After 30 seconds without a box the command goes on unclicked, and the result stays
        // false.
        while (!Gezeigte_Warteanzeige() && uhr.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (QProgressDialog* wait = Gezeigte_Warteanzeige()) {
            geklickt = true;
            Abbrechen_klicken(*wait);
        }
    });
    takt.start(0);
    befehl();
    takt.stop();
    return geklickt;
}

Abbruchbeobachtung Abbrechen_ab(int abAnteil, const std::function<void()>& befehl)
{
    return Abbrechen_waehrend(befehl, [abAnteil](const QProgressDialog& wait) {
        // A bar without a range reads -1, so even an abAnteil of 0 waits until it has one.
        return Balkenanteil(wait) >= abAnteil;
    });
}
