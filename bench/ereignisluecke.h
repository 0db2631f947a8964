#pragma once

// The longest stretch during a command in which the event loop ran nothing:
// a timer beats every few milliseconds whenever events are processed, and
// the largest distance between two beats (or between the command's start or
// end and the nearest beat) is what the user waited for a paint or an
// answer. The beat's interval is the measure's grain.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

class Ereignisluecke
{
public:
    Ereignisluecke()
    {
        m_takt.setTimerType(Qt::PreciseTimer);
        m_takt.setInterval(5);
        QObject::connect(&m_takt, &QTimer::timeout, [this] { schlagen(); });
    }

    void beginnen()
    {
        m_uhr.start();
        m_letzter = 0;
        m_takt.start();
    }

    void beenden()
    {
        schlagen();
        m_takt.stop();
    }

    // Over every command measured so far, in milliseconds.
    double groessteMs() const { return double(m_groesste) / 1e6; }

private:
    void schlagen()
    {
        const qint64 jetzt = m_uhr.nsecsElapsed();
        m_groesste = std::max(m_groesste, jetzt - m_letzter);
        m_letzter = jetzt;
    }

    QTimer m_takt;
    QElapsedTimer m_uhr;
    qint64 m_letzter = 0;
    qint64 m_groesste = 0;
};
