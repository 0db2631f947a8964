/*
 * Plays the user in tests by answering the program's dialogs from a queue. The scripting methods
 * append entries to m_erwartet through erwarte(). Each question the program then asks goes through
 * naechste(), which logs the call, takes the front entry and checks its kind and text; the
 * override turns the result into its own return type. The script must therefore be written in the
 * order in which the dialogs appear. Waits bypass the queue: warten() records and counts them and
 * keeps their cancel callback for warteanzeigeAbbrechen().
 */
#include "support/skriptdialoge.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

namespace {

// These words go into the failure messages. A new Art needs a case of its own, or it is reported
// just as "dialog".
const char* artName(SkriptDialoge::Art art)
{
    switch (art) {
    case SkriptDialoge::Art::Meldung: return "message box";
    case SkriptDialoge::Art::Eingabe: return "input box";
    case SkriptDialoge::Art::DateiOeffnen: return "open-file dialog";
    case SkriptDialoge::Art::DateienOeffnen: return "open-files dialog";
    case SkriptDialoge::Art::DateiSpeichern: return "save-file dialog";
    case SkriptDialoge::Art::Ordner: return "folder dialog";
    case SkriptDialoge::Art::Schrift: return "font dialog";
    case SkriptDialoge::Art::Drucker: return "printer dialog";
    case SkriptDialoge::Art::Auswahl: return "choice list";
    }
    return "dialog";
}

// The answers a box with these buttons can give: its buttons. A question of
// only Ja and Nein has no way out besides them.
bool moeglich(Dialoge::Knoepfe knoepfe, Dialoge::Antwort antwort)
{
    using A = Dialoge::Antwort;
    // An Abbrechen scripted for a JaNein box gives false here, and meldung() then fails the test
    // rather than hand the program an answer its box cannot give.
    switch (knoepfe) {
    case Dialoge::Knoepfe::Ok: return antwort == A::Ok;
    case Dialoge::Knoepfe::OkAbbrechen: return antwort == A::Ok || antwort == A::Abbrechen;
    case Dialoge::Knoepfe::JaNein: return antwort == A::Ja || antwort == A::Nein;
    case Dialoge::Knoepfe::JaNeinAbbrechen: return antwort == A::Ja || antwort == A::Nein || antwort == A::Abbrechen;
    case Dialoge::Knoepfe::WiederholenAbbrechen: return antwort == A::Wiederholen || antwort == A::Abbrechen;
    }
    return false;
}

// Three cases end as nullopt: naechste() found a mismatch, the entry holds monostate for a
// cancelled dialog, or it holds a type other than T. The caller cannot tell them apart, so a file
// dialog reports each of them as cancelled.
template <typename T>
std::optional<T> alsOptional(const std::optional<SkriptDialoge::Wert>& wert)
{
    if (!wert || !std::holds_alternative<T>(*wert))
        return std::nullopt;
    return std::get<T>(*wert);
}

} // namespace

SkriptDialoge::SkriptDialoge()
    : m_vorher(&Dialoge::instanz())
{
    Dialoge::setzen(this);
}

SkriptDialoge::~SkriptDialoge()
{
    // Instances nest: a test's own script can lie over the one made in main(), and each puts back
    // what it found. They must be destroyed in the reverse order of their creation.
    Dialoge::setzen(m_vorher == this ? nullptr : m_vorher);
    for (const Erwartung& e : m_erwartet)
        ADD_FAILURE() << "expected " << artName(e.art) << " containing \""
                      << e.enthaelt.toStdString() << "\" was never shown";
}

SkriptDialoge& SkriptDialoge::erwarte(Art art, const QString& enthaelt, Wert wert)
{
    m_erwartet.push_back({art, enthaelt, std::move(wert)});
    return *this;
}

SkriptDialoge& SkriptDialoge::meldung(const QString& enthaelt, Antwort antwort)
{
    return erwarte(Art::Meldung, enthaelt, antwort);
}

SkriptDialoge& SkriptDialoge::meldung(const QString& enthaelt, Antwort antwort,
                                      std::function<void()> solangeSieSteht)
{
    erwarte(Art::Meldung, enthaelt, antwort);
    // erwarte() has just put the entry at the back of the queue, so the action lands on the same
    // entry as its answer.
    m_erwartet.back().solangeSieSteht = std::move(solangeSieSteht);
    return *this;
}

SkriptDialoge& SkriptDialoge::eingabe(const QString& enthaelt, std::optional<QString> wert)
{
    // Wert() is monostate and means cancelled. An empty string is still a value, so confirming an
    // empty input differs from cancelling it.
    return erwarte(Art::Eingabe, enthaelt, wert ? Wert(*wert) : Wert());
}

SkriptDialoge& SkriptDialoge::auswahl(const QString& enthaelt, std::optional<QString> eintrag)
{
    return erwarte(Art::Auswahl, enthaelt, eintrag ? Wert(*eintrag) : Wert());
}

SkriptDialoge& SkriptDialoge::dateiOeffnen(std::optional<QString> pfad)
{
    return erwarte(Art::DateiOeffnen, QString(), pfad ? Wert(*pfad) : Wert());
}

SkriptDialoge& SkriptDialoge::dateienOeffnen(std::optional<QStringList> pfade)
{
    return erwarte(Art::DateienOeffnen, QString(), pfade ? Wert(*pfade) : Wert());
}

SkriptDialoge& SkriptDialoge::dateiSpeichern(std::optional<QString> pfad)
{
    return erwarte(Art::DateiSpeichern, QString(), pfad ? Wert(*pfad) : Wert());
}

SkriptDialoge& SkriptDialoge::dateiSpeichernWieVorgeschlagen()
{
    // The QString() is only a placeholder: the override works out the path from the name and
    // folder the program passes in.
    erwarte(Art::DateiSpeichern, QString(), QString());
    m_erwartet.back().wieVorgeschlagen = true;
    return *this;
}

SkriptDialoge& SkriptDialoge::ordner(std::optional<QString> pfad)
{
    return erwarte(Art::Ordner, QString(), pfad ? Wert(*pfad) : Wert());
}

SkriptDialoge& SkriptDialoge::schrift(std::optional<QFont> schrift)
{
    return erwarte(Art::Schrift, QString(), schrift ? Wert(*schrift) : Wert());
}

SkriptDialoge& SkriptDialoge::drucker(std::optional<QString> pdf, int dpi)
{
    erwarte(Art::Drucker, QString(), pdf ? Wert(*pdf) : Wert());
    m_erwartet.back().dpi = dpi;
    return *this;
}

std::optional<SkriptDialoge::Wert> SkriptDialoge::naechste(const Aufruf& aufruf)
{
    // Logged before any check, so protokoll() also holds the dialogs that fail the test.
    m_protokoll.append(aufruf);
    if (m_erwartet.empty()) {
        ADD_FAILURE() << "unexpected " << artName(aufruf.art) << ": \""
                      << aufruf.text.toStdString() << "\" (" << aufruf.titel.toStdString() << ")";
        return std::nullopt;
    }
    // The entry leaves the queue before it is compared, so a mismatch uses it up too and the next
    // dialog is checked against the next entry. It is copied because pop_front() destroys the
    // original.
    Erwartung e = m_erwartet.front();
    m_erwartet.pop_front();
    // The return value carries only the answer, so the action goes to meldung() through this
    // member.
    m_solangeSieSteht = std::move(e.solangeSieSteht);
    // An entry made without a text, as for file dialogs, matches on its kind alone.
    if (e.art != aufruf.art || !aufruf.text.contains(e.enthaelt)) {
        ADD_FAILURE() << "expected " << artName(e.art) << " containing \""
                      << e.enthaelt.toStdString() << "\", got " << artName(aufruf.art)
                      << ": \"" << aufruf.text.toStdString() << "\"";
        return std::nullopt;
    }
    // A cancelled dialog comes back as an optional that holds monostate, while nullopt means that
    // the script did not fit.
    return e.wert;
}

Dialoge::Antwort SkriptDialoge::meldung(const QString& text, const QString& titel,
                                        Knoepfe knoepfe, Symbol)
{
    const Aufruf aufruf{Art::Meldung, text, titel, knoepfe};
    const auto wert = naechste(aufruf);
    // The action may make the program open further dialogs, which run through naechste() and set
    // the member anew. This call's answer is already in wert, and the exchange empties the member
    // first, so the action runs once.
    if (const std::function<void()> handlung = std::exchange(m_solangeSieSteht, {}))
        stehenLassen(aufruf, handlung);
    if (auto antwort = alsOptional<Antwort>(wert)) {
        if (moeglich(knoepfe, *antwort))
            return *antwort;
        ADD_FAILURE() << "the message box \"" << text.toStdString() << "\" has no button for the scripted answer";
    }
    // The test has failed; it goes on with an answer the box can give.
    switch (knoepfe) {
    // Ja and Nein have no Abbrechen beside them, so Nein stands in for it; the kinds under default
    // all have an Abbrechen button.
    case Knoepfe::Ok: return Antwort::Ok;
    case Knoepfe::JaNein: return Antwort::Nein;
    default: return Antwort::Abbrechen;
    }
}

void SkriptDialoge::stehenLassen(const Aufruf& aufruf, const std::function<void()>& handlung)
{
    // Modal to the whole program, as the program's own box is.
    QDialog box(Dialoge::hauptfenster());
    box.setWindowTitle(aufruf.titel);
    box.setObjectName(QStringLiteral("Skriptfrage"));
    const QPointer<QDialog> steht(&box);
    // The timer fires only once exec() below runs the event loop, so the action finds the box
    // already standing. Holding handlung by reference works because exec() does not return before
    // done() is called. The dialog's result is ignored: the answer comes from the script.
    QTimer::singleShot(0, &box, [steht, &handlung] {
        handlung();
        if (steht)
            steht->done(QDialog::Accepted);
    });
    box.exec();
}

std::optional<QString> SkriptDialoge::eingabe(const QString& text, const QString& titel,
                                              const QString&)
{
    return alsOptional<QString>(naechste({Art::Eingabe, text, titel}));
}

std::optional<QString> SkriptDialoge::dateiOeffnen(const Dateiauswahl& a)
{
    // A file dialog has no message, so its title serves as the text as well, both for the
    // comparison and in the log.
    return alsOptional<QString>(naechste({Art::DateiOeffnen, a.titel, a.titel}));
}

std::optional<QStringList> SkriptDialoge::dateienOeffnen(const Dateiauswahl& a)
{
    return alsOptional<QStringList>(naechste({Art::DateienOeffnen, a.titel, a.titel}));
}

std::optional<QString> SkriptDialoge::dateiSpeichern(const Dateiauswahl& a)
{
    // naechste() removes the entry and returns only its value, so the flag must be read from the
    // front beforehand.
    const bool wieVorgeschlagen = !m_erwartet.empty() && m_erwartet.front().wieVorgeschlagen;
    // Knoepfe::Ok only fills the place before the proposed name and the folder, which the log
    // keeps for the test to look at.
    const auto wert = naechste({Art::DateiSpeichern, a.titel, a.titel, Knoepfe::Ok, a.dateiname, a.verzeichnis});
    // The file dialog takes the proposed name inside the folder it shows.
    if (wieVorgeschlagen && wert)
        return QDir(a.verzeichnis).filePath(a.dateiname);
    return alsOptional<QString>(wert);
}

std::optional<QString> SkriptDialoge::ordnerWaehlen(const QString& titel, const QString&)
{
    return alsOptional<QString>(naechste({Art::Ordner, titel, titel}));
}

std::optional<QFont> SkriptDialoge::schriftWaehlen(const QFont&)
{
    return alsOptional<QFont>(naechste({Art::Schrift, QString(), QString()}));
}

bool SkriptDialoge::druckerWaehlen(QPrinter& drucker)
{
    // Read before naechste() takes the entry away. The 0 for an empty queue never reaches the
    // printer, since naechste() then yields no path and the method returns early.
    const int dpi = m_erwartet.empty() ? 0 : m_erwartet.front().dpi;
    const std::optional<QString> pdf = alsOptional<QString>(naechste({Art::Drucker, QString(), QString()}));
    if (!pdf)
        return false;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(*pdf);
    drucker.setResolution(dpi);
    return true;
}

std::optional<int> SkriptDialoge::auswahl(const QString& text, const QString& titel, const QStringList& eintraege,
                                          int)
{
    // Kept before the script is consulted, so angeboten() shows the list even when the call does
    // not match.
    m_angeboten = eintraege;
    const std::optional<QString> eintrag = alsOptional<QString>(naechste({Art::Auswahl, text, titel}));
    if (!eintrag)
        return std::nullopt;
    // The program expects a position, the script names the text: with the entries A, B, C a
    // scripted "B" gives 1. Of equal entries the first one counts.
    const int i = static_cast<int>(eintraege.indexOf(*eintrag));
    if (i < 0)
        ADD_FAILURE() << "the choice \"" << eintrag->toStdString() << "\" was not offered";
    return i < 0 ? std::nullopt : std::optional<int>(i);
}

namespace {

// Counts itself among the open waits while it lives; shows the program's
// own wait when given one.
struct SkriptWarteanzeige : Warteanzeige
{
    // The counter and the list belong to the SkriptDialoge that made this wait, which must
    // therefore outlive it.
    SkriptWarteanzeige(int& offen, QList<std::pair<qint64, qint64>>& staende, std::unique_ptr<Warteanzeige> echt)
        : m_offen(offen), m_staende(staende), m_echt(std::move(echt))
    {
        ++m_offen;
    }
    ~SkriptWarteanzeige() override { --m_offen; }
    void stand(qint64 erhalten, qint64 gesamt) override
    {
        // Recorded whether or not a real box is shown, so wartestaende() reads the same in both
        // modes.
        m_staende.append({erhalten, gesamt});
        if (m_echt)
            m_echt->stand(erhalten, gesamt);
    }
    void abbrechenSperren() override
    {
        if (m_echt)
            m_echt->abbrechenSperren();
    }
    int& m_offen;
    QList<std::pair<qint64, qint64>>& m_staende;
    std::unique_ptr<Warteanzeige> m_echt;
};

} // namespace

std::unique_ptr<Warteanzeige> SkriptDialoge::warten(const QString& text,
                                                    std::function<void()> abbrechen)
{
    m_warteanzeigen.append(text);
    // Copied, not moved, because the real box below takes the callback as well. Either way of
    // cancelling thus ends in the same function.
    m_warteAbbrechen = abbrechen;
    std::unique_ptr<Warteanzeige> echt;
    if (m_echteWarteanzeigen)
        echt = QtDialoge().warten(text, std::move(abbrechen));
    return std::make_unique<SkriptWarteanzeige>(m_offeneWarteanzeigen, m_wartestaende, std::move(echt));
}

void SkriptDialoge::warteanzeigeAbbrechen()
{
    // Once the last wait has gone the callback is still stored, so the count of open waits decides
    // whether there is anything to cancel.
    if (!warteanzeigeOffen() || !m_warteAbbrechen) {
        ADD_FAILURE() << "no wait is shown to cancel";
        return;
    }
    m_warteAbbrechen();
}
