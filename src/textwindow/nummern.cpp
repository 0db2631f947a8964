/*
 * Runs the commands that rewrite a key's whole raw text: renumbering its leads and deleting its
 * database pointers. Both ask the user first, put the new text into zieltext and report the edit
 * to m_aenderungen. Renumbering first passes Rohtextbefehl_beginnen, so pending display edits are
 * settled before the text is read. The window can close while a prompt is open, which is why a
 * QPointer is checked before members are used again.
 */
#include "textwindow/frmbook.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "formatter/leitnummern.h"
#include "platform/dialoge.h"
#include "platform/richbox.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/rohtextbefehl.h"
#include "textwindow/uebernahme.h"

#include <QAction>
#include <QPointer>

namespace {

void melden(const QString& text)
{
    Dialoge::instanz().meldung(text, frmBook::tr("Neu numerieren"));
}

} // namespace

bool Rohtextbefehl_beginnen(frmBook& fenster)
{
    const int n = Fensternummer(&fenster);
    if (!Texttabelle::programm().gueltig(n))
        return false;
    if (!fenster.eintrag().Fixieren_offen)
        return true;
    QPointer<frmBook> selbst(&fenster);
    test_edit(n);
    // The window's number is looked up afresh, since it may have closed or left the table during
    // test_edit.
    return selbst && Texttabelle::programm().gueltig(Fensternummer(selbst));
}

void frmBook::mnuNummern_Click()
{
    if (!Rohtextbefehl_beginnen(*this))
        return;
    QPointer<frmBook> selbst(this);
    // The prompt reads the same in both programs.
    const auto antwort = Dialoge::instanz().eingabe(QStringLiteral("Startnummer eingeben"),
                                                    tr("Neu numerieren"), QStringLiteral("1"));
    if (!selbst || !antwort)
        return;
    const qint64 start = Startnummer(*antwort);
    if (start == 0)
        return;
    // The range is checked on the 64-bit value, before the narrowing to int below; a start of 0
    // has already ended the command without a message.
    if (!Startnummer_gueltig(start)) {
        melden(tr("Die Startnummer muss zwischen -32768 und 32767 liegen"));
        return;
    }
    const Nummernlauf lauf = Neu_numerieren(zieltext().text(), static_cast<int>(start));
    // Both failures return before zieltext is written, so the raw text stays as it was.
    if (lauf.ergebnis == Nummernlauf::Ergebnis::KeineLeitzahl) {
        melden(tr("Der Text enthält keine Leitzahl (#)"));
        return;
    }
    if (lauf.ergebnis == Nummernlauf::Ergebnis::Doppelt) {
        Dialoge::instanz().meldung(tr("Die Leitzahl #%1 kommt mehrfach vor! Bitte korrigieren.").arg(lauf.doppelt));
        return;
    }

    Wartehinweis& warten = Wartehinweis::instanz();
    warten.anzeigen(Wartehinweis::Standardtext());
    // Neither the raw text, hidden under running text, nor the display built
    // anew is laid out while the command still works.
    Layoutaufschub aufschub;
    zieltext().setText(lauf.text);
    m_aenderungen.rohtextBearbeitet();
    // The raw view shows the new text itself; the display is built anew from
    // it, as the view switch builds it, but written once: the formatted text
    // goes into it in one piece.
    if (wechselTag() == Edition::aktuell().ansichtRohtext) {
        if (fliesstext())
            Formatieren_aus(*this, zieltext().text());
        // Formatting may outlast the window, so the jump to the first lead depends on `selbst`.
        if (selbst)
            Ziel_zeigen(QStringLiteral("#1"));
    }
    // Needs no window check: `warten` belongs to Wartehinweis, not to this window.
    warten.verbergen(Wartehinweis::Standardtext());
}

void frmBook::mnuZeiger_Click()
{
    if (!Texttabelle::programm().gueltig(Fensternummer(this)))
        return;
    QPointer<frmBook> selbst(this);
    const auto antwort =
        Dialoge::instanz().meldung(tr("Sollen die Datenbankzeiger wirklich gelöscht werden"),
                                   tr("Datenbankzeiger löschen"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
    if (!selbst)
        return;
    if (antwort == Dialoge::Antwort::Ja) {
        const QString alt = zieltext().text();
        const QString neu = Zeiger_loeschen(alt, Zeigermodus::Schluesselfenster);
        // An unchanged text is not written back, so it does not count as edited.
        if (neu != alt) {
            zieltext().setText(neu);
            m_aenderungen.rohtextBearbeitet();
        }
    }
    // Reached after a No as well: the first lead is shown, or the display is built anew from the
    // raw text, whatever the answer was.
    if (!fliesstext()) {
        Ziel_zeigen(QStringLiteral("#1"));
        return;
    }
    r_text().setText(zieltext().text());
    m_b.DDE->setChecked(false);
    eintrag().Namen_geprueft = false;
    Formatieren(*this, QString());
}
