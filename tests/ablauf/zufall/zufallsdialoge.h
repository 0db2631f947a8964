#pragma once

#include "platform/dialoge.h"

#include <QStringList>

#include <functional>
#include <random>

// Answers every question and file dialog of the program at random among what
// it offers: one of the buttons of a message box; an input box cancelled or
// filled from a few kinds of text; a file dialog cancelled or answered with a
// name inside the group copy (an existing file of the kinds it asks for, or a
// new name). Each answer is written to the step log. While `zumEnde` is set,
// no question is cancelled, so a program being closed ends; with `nurNein`
// every question offering "Nein" is answered so (a save that keeps failing
// would otherwise keep the program open).
class Zufallsdialoge : public Dialoge
{
public:
    struct Antwortprotokoll
    {
        QString text;          // the question or the dialog's title
        Knoepfe knoepfe = Knoepfe::Ok;
        Antwort antwort = Antwort::Ok;
        QString wert;          // what was entered or chosen; empty when cancelled
        bool datei = false;    // a file or folder dialog
        bool speichern = false; // a save dialog
    };

    Zufallsdialoge(std::mt19937& zufall, QString kopie, std::function<void(const QString&)> protokoll);
    ~Zufallsdialoge() override;

    bool zumEnde = false;
    bool nurNein = false;
    // Called with every answer as it is given, before the program goes on.
    std::function<void(const Antwortprotokoll&)> beiAntwort;

    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override;
    std::optional<QString> eingabe(const QString& text, const QString& titel, const QString& vorgabe) override;
    std::optional<QString> dateiOeffnen(const Dateiauswahl& auswahl) override;
    std::optional<QStringList> dateienOeffnen(const Dateiauswahl& auswahl) override;
    std::optional<QString> dateiSpeichern(const Dateiauswahl& auswahl) override;
    std::optional<QString> ordnerWaehlen(const QString& titel, const QString& start) override;
    std::optional<QFont> schriftWaehlen(const QFont& vorgabe) override;
    std::unique_ptr<Warteanzeige> warten(const QString& text, std::function<void()> abbrechen) override;
    bool druckerWaehlen(QPrinter& drucker) override;
    std::optional<int> auswahl(const QString& text, const QString& titel, const QStringList& eintraege,
                               int vorgabe) override;

private:
    int wuerfeln(int anzahl);
    bool abbrechen(int prozent);
    // Files of the copy whose names fit the dialog's filter.
    QStringList passendeDateien(const QString& filter) const;
    QString ordnerInDerKopie(const QString& vorschlag) const;
    void merken(Antwortprotokoll eintrag);

    std::mt19937& m_zufall;
    QString m_kopie;
    std::function<void(const QString&)> m_protokoll;
    Dialoge* m_vorher;
    int m_neueNamen = 0;
};
