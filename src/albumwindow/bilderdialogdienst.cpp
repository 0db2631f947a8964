/*
 * Installs itself as the program's add-pictures service while it lives and answers a request with
 * a modal dialog, ignoring albums the table does not hold.
 */
#include "albumwindow/bilderdialogdienst.h"

#include "albumwindow/frmaddimages.h"
#include "platform/dialoge.h"
#include "shared/albumtabelle.h"

Bilderdialogdienst::Bilderdialogdienst()
{
    Bilder_hinzufuegen_Dialog::setzen(this);
}

Bilderdialogdienst::~Bilderdialogdienst()
{
    // Leaves a service installed later in place.
    if (&Bilder_hinzufuegen_Dialog::instanz() == this)
        Bilder_hinzufuegen_Dialog::setzen(nullptr);
}

void Bilderdialogdienst::zeigen(int album, const QString& muster)
{
    Albumtabelle& alben = Albumtabelle::programm();
    if (!alben.vorhanden(album))
        return;
    frmAddImages dialog(alben, album, muster, Dialoge::hauptfenster());
    dialog.exec();
}
