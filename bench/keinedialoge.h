#pragma once

// Dialogs for benchmarks of commands in a shown frame: none may come up. One
// that does is counted, named on the error output and cancelled, and spoils
// the measurement. An input box may be given its answer beforehand (a
// command's start number), and the questions a command asks on the user's
// path (a save's) may be answered Yes or No by a part of their text; those
// are answered, not counted.

#include "platform/dialoge.h"

#include <QStringList>

#include <cstdio>
#include <optional>

class KeineDialoge : public Dialoge
{
public:
    int anzahl = 0;
    std::optional<QString> eingabeAntwort;
    QStringList jaAuf;
    QStringList neinAuf;

    Antwort meldung(const QString& text, const QString&, Knoepfe, Symbol) override
    {
        const auto enthalten = [&text](const QStringList& teile) {
            for (const QString& teil : teile)
                if (text.contains(teil))
                    return true;
            return false;
        };
        if (enthalten(jaAuf))
            return Antwort::Ja;
        if (enthalten(neinAuf))
            return Antwort::Nein;
        std::fprintf(stderr, "dialog: %s\n", qPrintable(text));
        return nein();
    }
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
