// The outside image editor: choosing it, the list of the last five, and
// starting it on the window's picture.
#include "imageeditor/frmip.h"

#include "editions/edition.h"
#include "imageeditor/bildansicht.h"
#include "platform/dialoge.h"
#include "platform/programmstart.h"
#include "settings/dateiliste.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"

#include <QAction>
#include <QMenu>

// Each program slot starts hidden under a numbered label, and its number, captured by value, is
// the index that mnuBildeditor_Click receives.
void frmIP::editormenueAnlegen(QMenu* menue)
{
    mnuEditor = eintrag(menue, "mnuEditor", tr("Bild-&Editor wählen"), &frmIP::mnuEditor_Click);
    QList<QAction*> liste;
    for (int i = 0; i < kDateilistenlaenge; ++i) {
        QAction* a = menue->addAction(QStringLiteral("Programm%1").arg(i));
        a->setObjectName(QStringLiteral("mnuBildeditor%1").arg(i));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, i] { mnuBildeditor_Click(i); });
        liste.append(a);
    }
    liste.constFirst()->setCheckable(true);
    liste.constFirst()->setChecked(true);
    mnuBildeditor = liste;
    // The actions are registered first, because the call after this one passes only the list and
    // no actions.
    Dateiliste_anmelden(Edition::aktuell().listeBildeditor, liste);
    Dateiliste_zeigen(Edition::aktuell().listeBildeditor);
}

void frmIP::mnuEditor_Click()
{
    Dialoge::Dateiauswahl auswahl;
    auswahl.titel = tr("Bild-Editor auswählen");
    auswahl.dateiname = Einstellungen.Bildeditor_Programm;
    const std::optional<QString> programm = Dialoge::instanz().dateiOeffnen(auswahl);
    if (!programm)
        return;
    editorEintragen(*programm);
}

void frmIP::mnuBildeditor_Click(int index)
{
    // The path comes from the action's data, not from its label, and then goes the same way as a
    // newly picked program.
    if (index < 0 || index >= mnuBildeditor.size())
        return;
    editorEintragen(mnuBildeditor.at(index)->data().toString());
}

void frmIP::editorEintragen(const QString& programm)
{
    // The setting changes before the list is tried: if the entry fails, a message appears but the
    // chosen program stays set.
    Einstellungen.Bildeditor_Programm = programm;
    QString fehler;
    if (!Dateiliste_eintragen(programm, Edition::aktuell().listeBildeditor, &fehler))
        Dialoge::instanz().meldung(fehler, QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
    // The first entry is checkable, so a click on it would toggle its mark off; this puts the mark
    // back.
    if (!mnuBildeditor.isEmpty())
        mnuBildeditor.constFirst()->setChecked(true);
}

void frmIP::pbfIP_Doppelklick()
{
    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    // A scanner or clipboard picture has no file to hand over.
    const bool hatDatei = tabelle.vorhanden(m_tag) && !istPlatzhalterbild();
    // A picture whose file is gone gets its own message with the path; one that never had a file
    // leaves `datei` empty and falls through to the general message.
    const std::optional<QString> datei = hatDatei ? bilddatei() : std::nullopt;
    if (hatDatei && !datei) {
        Dialoge::instanz().meldung(tr("Die Bilddatei %1 ist nicht zu finden.").arg(tabelle.eintrag(m_tag).Bilddaten.Pfad),
                                   tr("Bild-Editor starten"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return;
    }
    const QString programm = Einstellungen.Bildeditor_Programm;
    // Tested left to right: without a file or a chosen editor no start is tried, and the message
    // below appears as after a failed start.
    if (datei && !programm.isEmpty() && Programmstart::instanz().starten(programm, {*datei}))
        return;
    Dialoge::instanz().meldung(tr("Kann das Programm nicht starten, möglicherweise läuft es schon"),
                               tr("Bild-Editor starten"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
}
