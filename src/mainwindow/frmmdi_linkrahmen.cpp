// The frame window's side of clicks on links in a key display: the draft
// box, and the album windows as the text windows reach them.
#include "mainwindow/frmmdi.h"

#include "albumwindow/albumfensterliste.h"
#include "albumwindow/frmalbum.h"

#include <QCheckBox>
#include <QToolBar>

void frmMDI::entwurfAnlegen()
{
    m_entwurf = new QCheckBox(m_picture1);
    m_entwurf->setObjectName(QStringLiteral("Entwurf"));
    m_entwurf->setToolTip(tr("Abbildungen nicht wechseln beim Navigieren"));
    m_picture1->addWidget(m_entwurf);
}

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
