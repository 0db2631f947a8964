#include "textwindow/seite_erzeugen.h"

#include "html/abbildungsliste.h"
#include "html/schluesselseite.h"
#include "html/seitenauftrag_anlegen.h"
#include "platform/dialoge.h"
#include "platform/richbox.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QListWidget>

void HTML_erzeugen_im_Fenster(frmBook& fenster)
{
    Texttabelle& tabelle = Texttabelle::programm();
    const int index = tabelle.indexVon(&fenster);
    if (index == 0)
        return;
    const Textfenster_Eintrag& eintrag = tabelle.eintrag(index);
    const QString kurzform = eintrag.Gruppe.isEmpty() ? Gruppentabelle::programm().aktuell().Kurzform
                                                      : eintrag.Gruppe;
    Seitenauftrag auftrag = Seitenauftrag_anlegen(fenster.zieltext().text(), eintrag, Einstellungen, kurzform);

    fenster.Namensliste_neu();
    for (int i = 0; i < fenster.Taxliste()->count(); ++i)
        auftrag.namensliste << fenster.Taxliste()->item(i)->text();
    fenster.abba() = Abbildungsliste_neu(auftrag.rohtext, auftrag.gruppenordner, auftrag.stammverzeichnis);
    auftrag.abbildungsliste = fenster.abba();

    const Seitenergebnis ergebnis = HTML_erzeugen(auftrag);
    QString fehler;
    const bool geschrieben = Seiten_schreiben(ergebnis, &fehler);
    // The window is not touched after this point: a message box runs an
    // event loop in which it may close.
    for (const QString& meldung : ergebnis.aenderungen.meldungen)
        Dialoge::instanz().meldung(meldung);
    if (!geschrieben)
        Fehler_melden(fehler, QStringLiteral("HTML_erzeugen"));
}
