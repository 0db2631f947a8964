/*
 * Sorts an entry into address, lost file or existing file and passes it to the window that handles
 * it. That window is looked up at each call; when there is none, the entry is dropped without a
 * message.
 */
#include "textwindow/zuletzt_geoeffnet.h"

#include "platform/dialoge.h"
#include "settings/dateiliste.h"
#include "settings/mauszeiger.h"
#include "textwindow/textrahmen.h"
#include "textwindow/verweisrahmen.h"

#include <QCoreApplication>
#include <QFileInfo>

void Zuletzt_geoeffnet_oeffnen(const QString& eintrag)
{
    // Must come before the file test, which would report an address as not available.
    if (eintrag.contains(QLatin1String("://"))) {
        Verweisrahmen* rahmen = Verweisrahmen::programm();
        // Tested before the hourglass is set, so this return cannot leave it showing.
        if (!rahmen)
            return;
        // The view shows the address itself: the view switch would send it
        // on to the current key's page.
        Mauszeiger_setzen(Mauszeiger::Sanduhr);
        rahmen->navigieren(eintrag);
        rahmen->htmlZeigen(true);
        Mauszeiger_setzen(Mauszeiger::Normal);
        return;
    }
    // isFile is false for a folder too, which then gets the same message.
    if (!QFileInfo(eintrag).isFile()) {
        Dialoge::instanz().meldung(QCoreApplication::translate("frmMDI", "Datei '%1' nicht verfügbar").arg(eintrag), QString(),
                                   Dialoge::Knoepfe::Ok);
        return;
    }
    Textrahmen* rahmen = Textrahmen::programm();
    if (!rahmen)
        return;
    rahmen->uebergeben(eintrag);
    Dateiliste_zeigen(QStringLiteral("Text Files"));
}
