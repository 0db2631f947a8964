/*
 * Connects the album windows' file commands to the program-wide album and text tables, and owns
 * the open-album dialog between calls. The constructor installs the object as the service, the
 * destructor takes it out again.
 */
#include "albumwindow/albumdateidienst.h"

#include "albums/albumdatei.h"
#include "albumwindow/frmopenalbum.h"
#include "platform/dialoge.h"
#include "shared/albumtabelle.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"

Albumdateidienst::Albumdateidienst()
{
    Albumdatei_Dienst::setzen(this);
}

Albumdateidienst::~Albumdateidienst()
{
    // Another service may have been installed since; it must stay.
    if (&Albumdatei_Dienst::instanz() == this)
        Albumdatei_Dienst::setzen(nullptr);
    delete m_dialog;
}

frmOpenAlbum* Albumdateidienst::dialog() const
{
    return m_dialog;
}

bool Albumdateidienst::speichern(int album)
{
    return Album_speichern_Befehl(Albumtabelle::programm(), Texttabelle::programm(), album);
}

bool Albumdateidienst::speichernUnter(int album)
{
    return Album_speichern_unter(Albumtabelle::programm(), Texttabelle::programm(), album);
}

void Albumdateidienst::dialogZeigen()
{
    if (!m_dialog)
        m_dialog = new frmOpenAlbum(Dialoge::hauptfenster());
    // The dialog can be destroyed while exec runs its event loop, so the guarded pointer is
    // checked again afterwards.
    const QPointer<frmOpenAlbum> dialog = m_dialog;
    dialog->exec();
    // Cancelled or opened: the dialog goes. Hidden by a refused file: it stays.
    if (dialog && !dialog->abgewiesen())
        dialog->deleteLater();
}

void Albumdateidienst::oeffnen(const QString& pfad)
{
    // Album_uebernehmen gets no path as an argument, so the path must be in the shared state
    // before the call.
    Hauptfensterzustand.Uebergabe_Datei = pfad;
    Album_uebernehmen(Albumtabelle::programm());
}
