#pragma once

// Dialogs for benchmarks of commands in a shown frame: none may come up. One
// that does is counted and cancelled, and spoils the measurement. An input
// box may be given its answer beforehand (a command's start number); it is
// then answered, not counted.

#include "platform/dialoge.h"

#include <optional>

class KeineDialoge : public Dialoge
{
public:
    int anzahl = 0;
    std::optional<QString> eingabeAntwort;

    Antwort meldung(const QString&, const QString&, Knoepfe, Symbol) override { return nein(); }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override
    {
        return eingabeAntwort ? eingabeAntwort : leer<QString>();
    }
    std::optional<QString> dateiOeffnen(const Dateiauswahl&) override { return leer<QString>(); }
    std::optional<QStringList> dateienOeffnen(const Dateiauswahl&) override { return leer<QStringList>(); }
    std::optional<QString> dateiSpeichern(const Dateiauswahl&) override { return leer<QString>(); }
    std::optional<QString> ordnerWaehlen(const QString&, const QString&) override { return leer<QString>(); }
    std::optional<QFont> schriftWaehlen(const QFont&) override { return leer<QFont>(); }

private:
    Antwort nein()
    {
        ++anzahl;
        return Antwort::Nein;
    }
    template <typename T>
    std::optional<T> leer()
    {
        ++anzahl;
        return std::nullopt;
    }
};
