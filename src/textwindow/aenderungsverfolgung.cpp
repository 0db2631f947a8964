/*
 * Keeps two marks of open work in a text's record, each paired with a button colour, and settles
 * both when the window is to close. Edits set a mark and its colour together; saving or dropping
 * the work clears them. The closing questions deal with the display's edits first and the raw
 * text's unsaved changes second, since the first answer can alter the raw text. A window outside
 * the text table has no record to mark and closes without a question.
 */
#include "textwindow/aenderungsverfolgung.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "shared/texttabelle.h"
#include "textwindow/ansichtsfenster.h"
#include "textwindow/uebernahme.h"

#include <QCoreApplication>

namespace {

// The wordings stay in the window's own context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmBook)
};

} // namespace

bool Aenderungsverfolgung::inTabelle() const
{
    return Texttabelle::programm().indexVon(m_fenster.fenster()) > 0;
}

void Aenderungsverfolgung::rohtextBearbeitet()
{
    if (!inTabelle())
        return;
    m_fenster.eintrag().Geaendert = true;
    m_fenster.setzeSichernFarbe(Farben::offeneArbeit());
}

void Aenderungsverfolgung::anzeigeBearbeitet()
{
    if (!inTabelle())
        return;
    m_fenster.eintrag().Fixieren_offen = true;
    m_fenster.setzeEditFarbe(Farben::offeneArbeit());
}

void Aenderungsverfolgung::anzeigeVerworfen()
{
    // Only the record needs the table entry; the button loses its colour either way.
    if (inTabelle())
        m_fenster.eintrag().Fixieren_offen = false;
    m_fenster.setzeEditFarbe(QColor());
}

void Aenderungsverfolgung::anzeigeGesichert()
{
    anzeigeVerworfen();
}

void Aenderungsverfolgung::rohtextGesichert()
{
    if (inTabelle())
        m_fenster.eintrag().Geaendert = false;
    m_fenster.setzeSichernFarbe(QColor());
}

bool Aenderungsverfolgung::schliessfragen(const std::function<bool()>& speichern)
{
    const int n = Texttabelle::programm().indexVon(m_fenster.fenster());
    if (n < 1)
        return true;
    const Edition& edition = Edition::aktuell();
    Dialoge& dialoge = Dialoge::instanz();
    Textfenster_Eintrag& e = m_fenster.eintrag();

    // Geaendert is read only after this question, so a mark set while the edits are carried over
    // still leads to the save question.
    if (e.Fixieren_offen) {
        const auto antwort = dialoge.meldung(
            Text::tr("Sollen die Änderungen in %1 in den Rohtext übertragen werden").arg(e.Dateiname),
            Text::tr("Trennungspunkt wechseln"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Fehler);
        if (antwort == Dialoge::Antwort::Ja)
            Sichern(n);
        else
            anzeigeVerworfen();
    }
    if (!e.Geaendert)
        return true;

    // The new name is set before the question, so both the message and the save that may follow
    // find it in the record.
    if (m_fenster.ueberschrift().contains(edition.zwischenablage)) {
        m_fenster.ueberschriftSetzen(edition.ohneNamen);
        e.Dateiname = edition.ohneNamen;
    }
    const auto antwort = dialoge.meldung(
        Text::tr("Änderungen des textes speichern in %1?").arg(e.Dateiname),
        Text::tr("Änderungen nicht gesichert"), Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Frage);
    switch (antwort) {
    case Dialoge::Antwort::Ja:
        // The mark is not cleared here; the result of the save alone decides whether the window
        // may close.
        return speichern();
    case Dialoge::Antwort::Nein:
        // Clears the mark and the colour only; the raw text itself is left as it stands.
        rohtextGesichert();
        return true;
    // Every answer other than Yes or No, Cancel included, keeps the window open with its marks
    // unchanged.
    default:
        return false;
    }
}
