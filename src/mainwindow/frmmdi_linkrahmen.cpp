// The frame window's side of clicks on links in a key display: the draft
// box's state, and the album windows as the text windows reach them.
#include "mainwindow/frmmdi.h"

#include "albumwindow/albumfensterliste.h"
#include "albumwindow/frmalbum.h"

#include "shared/albumvorgaben.h"

#include <QScrollBar>
#include <QToolButton>

bool frmMDI::entwurf() const
{
    return m_entwurf && m_entwurf->isChecked();
}

void frmMDI::albumVorholen(int album)
{
    frmAlbum* fenster = m_albenliste ? m_albenliste->fenster(album) : nullptr;
    if (fenster && fenster->isVisible())
        fenster->setFocus();
}

void frmMDI::bild_zeigen(int album, int bild)
{
    if (frmAlbum* fenster = m_albenliste ? m_albenliste->fenster(album) : nullptr)
        fenster->bild_zeigen(bild);
}

void frmMDI::albumEinzeilig(int album)
{
    frmAlbum* fenster = m_albenliste ? m_albenliste->fenster(album) : nullptr;
    if (!fenster)
        return;
    fenster->zeigen();
    const int zelle = Albumvorgaben.Zellgroesse;
    if (QWidget* aussen = fenster->aussen(); aussen != fenster)
        aussen->resize(aussen->width(), aussen->height() - fenster->height() + zelle);
    fenster->resize(fenster->width(), zelle);
}

int frmMDI::albumNutzbreite(int album) const
{
    const frmAlbum* fenster = m_albenliste ? m_albenliste->fenster(album) : nullptr;
    return fenster ? fenster->width() - fenster->vsbAlbum()->width() : -1;
}
