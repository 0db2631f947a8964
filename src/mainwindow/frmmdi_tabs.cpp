// The frame window's tab strip: a tab the user picks makes its text the
// current one; a right click (or a click with Shift, Ctrl or Alt) closes the
// picked tab's text window. While the waiting frame shows, the strip takes no
// clicks, so the current key cannot change under the work that waits.
#include "mainwindow/frmmdi.h"

#include "albumwindow/albumfensterliste.h"
#include "albumwindow/frmalbum.h"
#include "editions/edition.h"
#include "platform/ereignistiefe.h"
#include "platform/farben.h"
#include "settings/gruppe.h"
#include "shared/nach_dem_ereignis.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace {

QMdiSubWindow* rahmenVon(QObject* fenster)
{
    auto* widget = qobject_cast<QWidget*>(fenster);
    return widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
}

QColor offenFarbe(bool offen)
{
    return offen ? Farben::offeneArbeit() : QColor();
}

} // namespace

void frmMDI::tabGewechselt(int index)
{
    if (!m_tabVonAussen && !m_tabKlickLaeuft && index >= 0 && m_warten->isVisible()) {
        // The keyboard reaches the strip too: the tab of the current key stays.
        m_tabVonAussen = true;
        m_tab1->setCurrentIndex(m_vorherigerTab);
        m_tabVonAussen = false;
        return;
    }
    m_vorherigerTab = index;
    if (m_tabVonAussen || m_tabKlickLaeuft || index < 0)
        return;
    Tab1_Click();
}

void frmMDI::Tab1_Click()
{
    Text_vorholen(m_tab1->currentIndex() + 1);
}

void frmMDI::Text_vorholen(int n)
{
    Texttabelle& tabelle = Texttabelle::programm();
    if (!tabelle.gueltig(n))
        return;
    if (m_tab1->currentIndex() != n - 1)
        tabWaehlen(n - 1);
    m_tabKlickLaeuft = true;
    struct Ende
    {
        bool& laeuft;
        ~Ende() { laeuft = false; }
    } ende{m_tabKlickLaeuft};

    tabelle.Aktueller_Text_setzen(n);
    nurAlbumVon(n);
    const QPointer<frmBook> buch = qobject_cast<frmBook*>(tabelle.Textfenster(n));
    if (!buch)
        return;
    const Textfenster_Eintrag e = tabelle[n];
    buch->setzeSichernFarbe(offenFarbe(e.Geaendert));
    buch->setzeEditFarbe(offenFarbe(e.Fixieren_offen));
    schalterStellen(n);

    // Making the group current may ask the user and run events meanwhile.
    Gruppe_einstellen(e.Gruppe);
    if (!buch)
        return;
    const int jetzt = tabelle.indexVon(buch);
    if (jetzt < 1)
        return;
    export_test(jetzt);
    if (QMdiSubWindow* rahmen = rahmenVon(buch))
        m_mdi->setActiveSubWindow(rahmen);
}

void frmMDI::schalterStellen(int textindex)
{
    const auto* buch = qobject_cast<frmBook*>(Textfenster(textindex));
    if (!buch)
        return;
    m_check1->setChecked(buch->mnuText()->isChecked());
    m_check2->setChecked(buch->wechselTag() != Edition::aktuell().ansichtRohtext);
}

bool frmMDI::vorholenErlaubt(const std::function<void()>& nachDemBefehl)
{
    // The HTML view, while it shows, stays in front.
    const bool seiteVorn = m_httpRahmen && m_httpRahmen->isVisible();
    if (m_tabKlickLaeuft || m_schliesst || seiteVorn)
        return false;
    if (!Ereignistiefe::imBefehl())
        return true;
    // A command at work keeps its key: it let the events run that brought
    // the window forward. The window becomes current once it has returned,
    // its group with it, so the next command acts on the key the user sees.
    Nach_dem_Befehl(this, nachDemBefehl);
    return false;
}

void frmMDI::aktiviertVorholen(const QPointer<frmBook>& buch)
{
    if (!buch || !vorholenErlaubt([this, buch] { aktiviertVorholen(buch); }))
        return;
    const int n = Texttabelle::programm().indexVon(buch);
    if (n < 1 || n != Aktueller_Text() || m_mdi->activeSubWindow() != rahmenVon(buch))
        return;
    Text_vorholen(n);
}

void frmMDI::verbliebenenVorholen()
{
    if (vorholenErlaubt([this] { verbliebenenVorholen(); }) && Texttabelle::programm().gueltig(Aktueller_Text()))
        Text_vorholen(Aktueller_Text());
}

void frmMDI::Tab1_MouseUp(Qt::MouseButton knopf, Qt::KeyboardModifiers tasten)
{
    const Qt::KeyboardModifiers schliessend = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (knopf == Qt::RightButton || (tasten & schliessend)) {
        // The window asks its own questions; once this event has ended, so a
        // question's event loop does not run inside the strip's mouse handling.
        const QPointer<QObject> fenster = Textfenster(m_tab1->currentIndex() + 1);
        QMetaObject::invokeMethod(
            this,
            [fenster] {
                if (QMdiSubWindow* rahmen = rahmenVon(fenster))
                    rahmen->close();
            },
            Qt::QueuedConnection);
        return;
    }
    if (QMdiSubWindow* rahmen = rahmenVon(Textfenster(Aktueller_Text())))
        m_mdi->setActiveSubWindow(rahmen);
}

void frmMDI::Tab1_DblClick()
{
    const Texttabelle& tabelle = Texttabelle::programm();
    const int n = m_tab1->currentIndex() + 1;
    const int album = tabelle.gueltig(n) ? tabelle[n].Albumnummer : 0;
    if (album < 1)
        return;
    if (frmAlbum* f = m_albenliste->fenster(album))
        f->aussen()->move(f->aussen()->x(), 0);
}

bool frmMDI::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    const bool maus = art == QEvent::MouseButtonPress || art == QEvent::MouseButtonRelease
        || art == QEvent::MouseButtonDblClick;
    if (objekt == m_tab1 && maus && m_warten && m_warten->isVisible())
        return true;
    if (objekt == m_tab1 && art == QEvent::MouseButtonDblClick) {
        Tab1_DblClick();
    } else if (objekt == m_tab1 && art == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        Tab1_MouseUp(maus->button(), maus->modifiers());
    } else if (objekt == m_mdi->viewport() && ereignis->type() == QEvent::Resize) {
        MDIForm_Resize();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}
