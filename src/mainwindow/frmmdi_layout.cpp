// The frame window's layout on a resize, its recent-text menu, and which of
// its commands can be used yet.
#include "mainwindow/frmmdi.h"

#include "albums/albumdienste.h"
#include "shared/albumtabelle.h"
#include "settings/dateiliste.h"
#include "settings/ini.h"
#include "shared/albumvorgaben.h"
#include "shared/texttabelle.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/zuletzt_geoeffnet.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

// Keeps the text windows and the albums fitted to the frame. On a resize the album cell size is
// worked out first, because the text width depends on it; the normal text windows then take that
// width and the full inner height, and the albums are placed beside them last. The rest opens a
// recent text from its menu entry and enables the recent albums according to whether album files
// can be opened.
void frmMDI::MDIForm_Resize()
{
    const QSize innen = m_mdi->viewport()->size();
    Albumvorgaben.Zellgroesse = Zellgroesse_fuer_Layout(Albumtabelle::programm());
    const int breite = Textfensterbreite(innen.width(), Albumvorgaben.Zellgroesse,
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                     style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
    const Texttabelle& tabelle = Texttabelle::programm();
    for (int n = 1; n <= tabelle.Textanzahl(); ++n) {
        auto* fenster = qobject_cast<QWidget*>(tabelle.Textfenster(n));
        auto* rahmen = fenster ? qobject_cast<QMdiSubWindow*>(fenster->parentWidget()) : nullptr;
        // Minimised and maximised windows keep the size their state gives them; a text without a
        // sub-window is passed over too.
        if (!rahmen || rahmen->isMinimized() || rahmen->isMaximized())
            continue;
        const QSize neu(breite, innen.height());
        if (rahmen->size() != neu)
            rahmen->resize(neu);
    }
    albenNebenTexte();
}

void frmMDI::mnuTextFiles_Click(int Index)
{
    Zuletzt_geoeffnet_oeffnen(Dateiliste_Eintrag(m_mnuTextFiles.value(Index)->text()));
}

void frmMDI::nurWasGehtFreigeben()
{
    // The recent albums work while album files can be opened.
    const bool albumdateien = Albumdatei_Dienst::instanz().vorhanden();
    for (QAction* eintrag : std::as_const(m_mnuRecentFile))
        eintrag->setEnabled(albumdateien);
}
