#pragma once

#include "platform/dialoge.h"

#include <QTextStream>

#include <utility>

// For the helper programs the tests start: every message box is written to
// the standard error output as one line "Meldung: <text>" (line ends as
// blanks) and answered with OK, every wait as one line "Warten: <text>" (it
// is never cancelled); nothing else is asked.
class Ausgabedialoge : public Dialoge
{
public:
    Ausgabedialoge() { setzen(this); }
    ~Ausgabedialoge() override { setzen(nullptr); }
    Ausgabedialoge(const Ausgabedialoge&) = delete;
    Ausgabedialoge& operator=(const Ausgabedialoge&) = delete;

    Antwort meldung(const QString& text, const QString&, Knoepfe, Symbol) override
    {
        QTextStream(stderr) << "Meldung: " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
        return Antwort::Ok;
    }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> dateiOeffnen(const Dateiauswahl&) override { return {}; }
    std::optional<QStringList> dateienOeffnen(const Dateiauswahl&) override { return {}; }
    std::optional<QString> dateiSpeichern(const Dateiauswahl&) override { return {}; }
    std::optional<QString> ordnerWaehlen(const QString&, const QString&) override { return {}; }
    std::optional<QFont> schriftWaehlen(const QFont&) override { return {}; }
    std::unique_ptr<Warteanzeige> warten(const QString& text, std::function<void()> abbrechen) override
    {
        QTextStream(stderr) << "Warten: " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
        return Dialoge::warten(text, std::move(abbrechen));
    }
};
