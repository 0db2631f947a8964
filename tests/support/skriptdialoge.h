#pragma once

#include "platform/dialoge.h"

#include <QList>
#include <deque>
#include <functional>
#include <utility>
#include <variant>

// Answers the program's dialogs from a script. Each expected dialog names its
// kind, a piece of text it must contain, and the answer. A dialog that the
// script does not expect fails the test. Installed for its lifetime; at the
// end every scripted answer must have been used.
class SkriptDialoge : public Dialoge
{
public:
    enum class Art { Meldung, Eingabe, DateiOeffnen, DateienOeffnen, DateiSpeichern, Ordner, Schrift, Drucker, Auswahl };

    struct Aufruf
    {
        Art art;
        QString text;    // message or prompt; the title of file dialogs
        QString titel;
        Knoepfe knoepfe = Knoepfe::Ok;
        QString vorschlag = {};   // the name a file dialog proposed
        QString ordner = {};      // the folder a file dialog starts in
    };

    using Wert = std::variant<std::monostate, Antwort, QString, QStringList, QFont>;

    SkriptDialoge();
    ~SkriptDialoge() override;

    // Expect a message box containing `enthaelt`; answer with `antwort`.
    SkriptDialoge& meldung(const QString& enthaelt, Antwort antwort = Antwort::Ok);
    // The same, the box standing as a modal window while `solangeSieSteht`
    // runs from its event loop, as the user acts while a question waits;
    // then the box is answered.
    SkriptDialoge& meldung(const QString& enthaelt, Antwort antwort, std::function<void()> solangeSieSteht);
    // Expect an input box, file, folder or font dialog; no value = cancelled.
    SkriptDialoge& eingabe(const QString& enthaelt, std::optional<QString> wert);
    SkriptDialoge& dateiOeffnen(std::optional<QString> pfad);
    SkriptDialoge& dateienOeffnen(std::optional<QStringList> pfade);
    SkriptDialoge& dateiSpeichern(std::optional<QString> pfad);
    // Expect a save dialog, answered "Speichern" as it stands: the name it
    // proposes, in the folder it starts in.
    SkriptDialoge& dateiSpeichernWieVorgeschlagen();
    SkriptDialoge& ordner(std::optional<QString> pfad);
    SkriptDialoge& schrift(std::optional<QFont> schrift);
    // Expect the printer dialog; the printer then writes a PDF file of
    // `dpi` dots per inch to `pdf`. No value = cancelled.
    SkriptDialoge& drucker(std::optional<QString> pdf, int dpi = 600);

    // Expect a choice from a list whose text contains `enthaelt`; answer
    // with the entry `eintrag` (it must be offered). No value = cancelled.
    SkriptDialoge& auswahl(const QString& enthaelt, std::optional<QString> eintrag);
    // The entries of the last list offered.
    const QStringList& angeboten() const { return m_angeboten; }

    const QList<Aufruf>& protokoll() const { return m_protokoll; }

    // Waits are no questions: they need no script. The texts of every wait
    // shown, whether one is shown now, and its Cancel button.
    const QStringList& warteanzeigen() const { return m_warteanzeigen; }
    bool warteanzeigeOffen() const { return m_offeneWarteanzeigen > 0; }
    void warteanzeigeAbbrechen();
    // Every stand a wait was told (received, in all), in order.
    const QList<std::pair<qint64, qint64>>& wartestaende() const { return m_wartestaende; }
    // From now on the waits are the program's own (Qt's progress box with
    // its Cancel button), counted all the same: a test that clicks Cancel
    // as the user does.
    void echteWarteanzeigen() { m_echteWarteanzeigen = true; }
    bool alleBeantwortet() const { return m_erwartet.empty(); }

    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe,
                    Symbol symbol) override;
    std::optional<QString> eingabe(const QString& text, const QString& titel,
                                   const QString& vorgabe) override;
    std::optional<QString> dateiOeffnen(const Dateiauswahl& auswahl) override;
    std::optional<QStringList> dateienOeffnen(const Dateiauswahl& auswahl) override;
    std::optional<QString> dateiSpeichern(const Dateiauswahl& auswahl) override;
    std::optional<QString> ordnerWaehlen(const QString& titel, const QString& start) override;
    std::optional<QFont> schriftWaehlen(const QFont& vorgabe) override;
    std::unique_ptr<Warteanzeige> warten(const QString& text,
                                         std::function<void()> abbrechen) override;
    bool druckerWaehlen(QPrinter& drucker) override;
    std::optional<int> auswahl(const QString& text, const QString& titel, const QStringList& eintraege,
                               int vorgabe) override;

private:
    struct Erwartung
    {
        Art art;
        QString enthaelt;
        Wert wert;    // monostate = cancelled
        int dpi = 0;  // of a scripted printer
        std::function<void()> solangeSieSteht = {};
        bool wieVorgeschlagen = false;   // a save dialog taken as it stands
    };

    SkriptDialoge& erwarte(Art art, const QString& enthaelt, Wert wert);
    // The next scripted answer for this call; fails the test on a mismatch.
    std::optional<Wert> naechste(const Aufruf& aufruf);
    // Stands a modal box in for the question `aufruf` while `handlung` runs.
    static void stehenLassen(const Aufruf& aufruf, const std::function<void()>& handlung);

    std::deque<Erwartung> m_erwartet;
    QList<Aufruf> m_protokoll;
    QStringList m_warteanzeigen;
    QStringList m_angeboten;
    int m_offeneWarteanzeigen = 0;
    QList<std::pair<qint64, qint64>> m_wartestaende;
    bool m_echteWarteanzeigen = false;
    std::function<void()> m_warteAbbrechen;   // of the wait shown last
    std::function<void()> m_solangeSieSteht;  // of the question taken last
    Dialoge* m_vorher = nullptr;
};
