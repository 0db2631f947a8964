#include "publish/exportdialog.h"

#include "publish/frmexport.h"
#include "publish/serverliste.h"
#include "settings/serverprofil.h"
#include "shared/einstellungen.h"
#include "shared/textexport.h"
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

    // The entries are made afresh from the hosts each time, by the rule the
    // key window itself follows when it opens.
    const Texttabelle& tabelle = Texttabelle::programm();
    for (int n = tabelle.Textanzahl(); n >= 1; --n) {
        QObject* fenster = tabelle.Textfenster(n);
        if (!fenster)
            continue;
        for (int server = 0; server < 2; ++server) {
            auto* eintrag = fenster->findChild<QAction*>(server == 0 ? QStringLiteral("mnuExport_1")
                                                                     : QStringLiteral("mnuExport_2"));
            if (!eintrag)
                continue;
            const Ftp_Menueeintrag e = Ftp_Menueeintrag_fuer(server, auswahl.profile.server[server].Host);
            eintrag->setText(e.text);
            eintrag->setEnabled(e.aktiv && Textexport::programm() != nullptr);
        }
    }
    if (frmExport* dialog = frmExport::vorhanden())
        dialog->profilZeigen();
}
