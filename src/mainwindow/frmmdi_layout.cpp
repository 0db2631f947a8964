// The frame window's layout on a resize, its recent-text menu, and which of
// its commands can be used yet.
#include "mainwindow/frmmdi.h"

#include "albums/albumdienste.h"
#include "shared/albumtabelle.h"
#include "mainwindow/uebergabe.h"
#include "platform/dialoge.h"
#include "settings/dateiliste.h"
#include "settings/ini.h"
#include "shared/albumvorgaben.h"
#include "shared/texttabelle.h"
#include "textwindow/fensterregeln.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// A recent text the frame can open now: a key text on disk. Web addresses and
// pages need the HTML view, which is not built yet.
bool oeffenbar(const QString& eintrag)
{
    return !eintrag.contains(QStringLiteral("://")) && Ist_Bestimmungstext(Uebergabe_Name(eintrag));
}

} // namespace

void frmMDI::MDIForm_Resize()
{
    const QSize innen = m_mdi->viewport()->size();
    Albumvorgaben.Zellgroesse = Zellgroesse_fuer_Layout(Albumtabelle::programm());
    const int breite = Fensterbreite(innen.width(), Albumvorgaben.Zellgroesse,
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                     style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
    const Texttabelle& tabelle = Texttabelle::programm();
    for (int n = 1; n <= tabelle.Textanzahl(); ++n) {
        auto* fenster = qobject_cast<QWidget*>(tabelle.Textfenster(n));
        auto* rahmen = fenster ? qobject_cast<QMdiSubWindow*>(fenster->parentWidget()) : nullptr;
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
    const QString pfad = Dateiliste_Eintrag(m_mnuTextFiles.value(Index)->text());
    if (!oeffenbar(pfad))
        return;
    if (!QFileInfo(pfad).isFile()) {
        Dialoge::instanz().meldung(tr("Datei '%1' nicht verfügbar").arg(pfad), QString(), Dialoge::Knoepfe::Ok);
        return;
    }
    uebergabeOeffnen(pfad);
    Dateiliste_zeigen(QStringLiteral("Text Files"));
}

void frmMDI::textlisteFreigeben()
{
    for (QAction* eintrag : std::as_const(m_mnuTextFiles)) {
        const bool frei = oeffenbar(Dateiliste_Eintrag(eintrag->text()));
        if (eintrag->isEnabled() != frei)
            eintrag->setEnabled(frei);
    }
}

void frmMDI::nurWasGehtFreigeben()
{
    // Album files cannot be opened yet, nor a recent address routed into
    // the HTML view: what would show them stays disabled.
    const bool albumdateien = Albumdatei_Dienst::instanz().vorhanden();
    for (QAction* eintrag : std::as_const(m_mnuRecentFile))
        eintrag->setEnabled(albumdateien);
    textlisteFreigeben();
}
