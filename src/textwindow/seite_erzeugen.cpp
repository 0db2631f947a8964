#include "textwindow/seite_erzeugen.h"

#include "html/abbildungsliste.h"
#include "html/schluesselseite.h"
#include "html/seitenauftrag_anlegen.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QListWidget>
#include <QPointer>

namespace {

// Replaces the first `alt` of a box; false when the box does not hold it.
bool ersetzen(RichBox& box, const Textersetzung& e)
{
    const int p = box.find(e.alt, 0, RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight);
    if (p < 0)
        return false;
    box.setSelStart(p);
    box.setSelLength(int(e.alt.size()));
    box.setSelText(e.neu);
    return true;
}

// A published private file: the key names the copy from now on. The raw
// text then has unsaved changes; the display, when it shows the reference,
// is rewritten too, and its edit is pending like one of the author's.
void rohtextUmschreiben(frmBook& fenster, const QList<Textersetzung>& ersetzungen)
{
    if (Texttabelle::programm().indexVon(&fenster) == 0)
        return;
    for (const Textersetzung& e : ersetzungen) {
        if (!ersetzen(fenster.zieltext(), e))
            continue;
        fenster.eintrag().Geaendert = true;
        fenster.setzeSichernFarbe(Farben::offeneArbeit());
        ersetzen(fenster.r_text(), e);
    }
}

} // namespace

bool HTML_erzeugen_im_Fenster(frmBook& fenster)
{
    Texttabelle& tabelle = Texttabelle::programm();
    const int index = tabelle.indexVon(&fenster);
    if (index == 0)
        return false;
    const Textfenster_Eintrag& eintrag = tabelle.eintrag(index);
    const QString kurzform = eintrag.Gruppe.isEmpty() ? Gruppentabelle::programm().aktuell().Kurzform
                                                      : eintrag.Gruppe;
    Seitenauftrag auftrag = Seitenauftrag_anlegen(fenster.zieltext().text(), eintrag, Einstellungen, kurzform);

    fenster.Namensliste_neu();
    for (int i = 0; i < fenster.Taxliste()->count(); ++i)
        auftrag.namensliste << fenster.Taxliste()->item(i)->text();
    fenster.abba() = Abbildungsliste_neu(auftrag.rohtext, auftrag.gruppenordner, auftrag.stammverzeichnis);
    auftrag.abbildungsliste = fenster.abba();

    // The build may ask about private files; the window may close meanwhile.
    const QPointer<frmBook> bleibt(&fenster);
    const Seitenergebnis ergebnis = HTML_erzeugen(auftrag);
    QString fehler;
    const bool geschrieben = Seiten_schreiben(ergebnis, &fehler);
    if (bleibt)
        rohtextUmschreiben(fenster, ergebnis.aenderungen.rohtext);
    // The window is not touched after this point: a message box runs an
    // event loop in which it may close.
    for (const QString& meldung : ergebnis.aenderungen.meldungen)
        Dialoge::instanz().meldung(meldung);
    if (!geschrieben)
        Fehler_melden(fehler, QStringLiteral("HTML_erzeugen"));
    return geschrieben;
}
