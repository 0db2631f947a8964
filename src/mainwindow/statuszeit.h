#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTimer>

#include <functional>

// The time and the date the frame's status bar shows, kept current: they are
// told at once when the clock starts and again whenever the text of either
// changes (at the next full minute, or second when the time shows seconds),
// so the panels never wake the program between two changes.
class Statuszeit : public QObject
{
    Q_OBJECT

public:
    using Uhr = std::function<QDateTime()>;

    explicit Statuszeit(QObject* eltern = nullptr, QLocale sprache = QLocale());

    // The clock read; the system's unless another is set (a clock set while
    // running is read at once).
    void uhrSetzen(Uhr uhr);
    void starten();

    QString zeit() const { return m_zeit; }
    QString datum() const { return m_datum; }

    // The texts for the moment `jetzt`, in the reader's language.
    static QString Zeit_Text(const QDateTime& jetzt, const QLocale& sprache);
    static QString Datum_Text(const QDateTime& jetzt, const QLocale& sprache);
    // Milliseconds from `jetzt` to the next moment the time's text changes:
    // the next full second when it shows seconds, else the next full minute.
    static int Bis_zum_Wechsel(const QTime& jetzt, bool mitSekunden);

signals:
    void gestellt(const QString& zeit, const QString& datum);

private:
    void stellen();

    QLocale m_sprache;
    Uhr m_uhr;
    QTimer m_wecker;
    QString m_zeit;
    QString m_datum;
};
