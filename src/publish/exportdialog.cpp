#include "publish/exportdialog.h"

#include "publish/frmexport.h"
#include "publish/serverliste.h"
#include "settings/serverprofil.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

#include <QAction>

void Set_FTP()
{
    static Webliste_Abruf abruf;
    Listenabruf::setzen(&abruf);

    Ftp_Auswahl& auswahl = Ftp_Auswahl::programm();
    auswahl.bearbeiter = Einstellungen.Bearbeiter;
    // The keyring is asked only when a password is needed: at start-up only
    // the hosts are.
    auswahl.profile = Ftp_Profile_laden(auswahl.bearbeiter, Programmordner(), frmExport::vorhanden() != nullptr);

    // The captions are made afresh from the hosts each time.
    const Texttabelle& tabelle = Texttabelle::programm();
    for (int n = tabelle.Textanzahl(); n >= 1; --n) {
        QObject* fenster = tabelle.Textfenster(n);
        if (!fenster)
            continue;
        if (auto* eintrag = fenster->findChild<QAction*>(QStringLiteral("mnuExport_1")))
            eintrag->setText(Ftp_Menuebeschriftung(eintrag->text(), auswahl.profile.server[0].Host));
        if (auto* eintrag = fenster->findChild<QAction*>(QStringLiteral("mnuExport_2")))
            eintrag->setText(Ftp_Menuebeschriftung(eintrag->text(), auswahl.profile.server[1].Host));
    }
    if (frmExport* dialog = frmExport::vorhanden())
        dialog->profilZeigen();
}
