/*
 * Keeps a localized time and date text current with a single-shot timer that is armed anew after
 * each reading. stellen() reads the clock, emits gestellt when either text differs from the stored
 * one, and starts the timer for the rest of the minute or second; the timeout leads back into it.
 * Nothing ticks until starten() is called.
 */
#include "mainwindow/statuszeit.h"

#include <utility>

Statuszeit::Statuszeit(QObject* eltern, QLocale sprache)
    : QObject(eltern)
    , m_sprache(std::move(sprache))
    , m_uhr([] { return QDateTime::currentDateTime(); })
{
    m_wecker.setSingleShot(true);
    // A coarse timer may ring a little early, and the text would not have
    // changed yet.
    m_wecker.setTimerType(Qt::PreciseTimer);
    connect(&m_wecker, &QTimer::timeout, this, &Statuszeit::stellen);
}

void Statuszeit::uhrSetzen(Uhr uhr)
{
    m_uhr = std::move(uhr);
    if (m_wecker.isActive())
        stellen();
}

void Statuszeit::starten()
{
    stellen();
}

QString Statuszeit::Zeit_Text(const QDateTime& jetzt, const QLocale& sprache)
{
    return sprache.toString(jetzt.time(), QLocale::ShortFormat);
}

QString Statuszeit::Datum_Text(const QDateTime& jetzt, const QLocale& sprache)
{
    return sprache.toString(jetzt.date(), QLocale::ShortFormat);
}

int Statuszeit::Bis_zum_Wechsel(const QTime& jetzt, bool mitSekunden)
{
    const int ms = jetzt.msec();
    // At 12:34:56.789 this gives 211 with seconds and 4 * 1000 - 789 = 3211 without. The result is
    // at least 1, so the timer cannot spin at zero.
    return mitSekunden ? 1000 - ms : (60 - jetzt.second()) * 1000 - ms;
}

void Statuszeit::stellen()
{
    const QDateTime jetzt = m_uhr();
    const QString zeit = Zeit_Text(jetzt, m_sprache);
    const QString datum = Datum_Text(jetzt, m_sprache);
    if (zeit != m_zeit || datum != m_datum) {
        // Stored before the signal, so a slot that asks zeit() or datum() gets the new texts.
        m_zeit = zeit;
        m_datum = datum;
        emit gestellt(m_zeit, m_datum);
    }
    const bool mitSekunden = m_sprache.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('s'));
    m_wecker.start(Bis_zum_Wechsel(jetzt.time(), mitSekunden));
}
