// The mouse on an editor window's picture: Ctrl with a click zooms around the
// clicked point, a drag with the left button selects a rectangle, releasing
// the right button closes the window.
#include "imageeditor/bildansicht.h"
#include "imageeditor/bildeditor.h"
#include "imageeditor/frmip.h"
#include "shared/bildfenstertabelle.h"

#include <QMdiArea>
#include <QScreen>

#include <cmath>

namespace {

constexpr int kStrg = 2;

frmIP* erstesFenster()
{
    return qobject_cast<frmIP*>(Bildeditoren::instanz().fenster(1));
}

QPoint geteilt(QPoint punkt, double zoom)
{
    return QPoint(static_cast<int>(std::lround(punkt.x() / zoom)), static_cast<int>(std::lround(punkt.y() / zoom)));
}

// The visible start of a view one length long that puts picture point `p` in
// its middle, or 0 when the whole picture fits.
int mitte(int p, int bildlaenge, int sichtlaenge, double zoom)
{
    if (static_cast<int>(bildlaenge * zoom) <= sichtlaenge)
        return 0;
    return std::max(0, static_cast<int>(std::lround(p - sichtlaenge / 2.0 / zoom)));
}

} // namespace

void frmIP::pbfIP_Maus_gedrueckt(int Button, int Shift, QPoint punkt)
{
    if (Shift == kStrg) {
        const Zoom vorher = m_pbfIP->zoom();
        const int px = m_pbfIP->Bild_X(punkt.x());
        const int py = m_pbfIP->Bild_Y(punkt.y());
        if (Button & 3) {
            m_pbfIP->zoomSetzen(Zoom_klick(vorher, Button));
            SetView();
        } else if (QMdiArea* bereich = mdiArea()) {
            bereich->setActiveSubWindow(this);
        }
        const double zoom = m_pbfIP->zoom().wert();
        const QSize schirm = screen() ? screen()->geometry().size() : QSize();
        const bool normal = !isMaximized() && !isMinimized();
        if (normal && schirm.width() > m_pbfIP->Bildbreite() * zoom && schirm.height() > m_pbfIP->Bildhoehe() * zoom)
            mnuViewFitToPicture_Click();
        else
            Form_Resize();
        const int sx = mitte(px, m_pbfIP->Bildbreite(), m_pbfIP->width(), zoom);
        const int sy = mitte(py, m_pbfIP->Bildhoehe(), m_pbfIP->height(), zoom);
        m_pbfIP->Rollen(sx, sy);
        return;
    }
    if (!(Button & 1))
        return;
    m_pbfIP->ganzesBildWaehlen();
    m_rahmenSichtbar = false;
    m_pbfIP->rahmenZeigen(std::nullopt);
    m_rahmenAnfang = m_rahmenEnde = punkt;
    // The echo of an earlier band from this window leaves the first window.
    frmIP* erstes = erstesFenster();
    if (Bildeditoren::instanz().fenster(2) && erstes && erstes != this) {
        erstes->pbfIP()->echoZeigen(std::nullopt);
        m_zielAnfang = geteilt(punkt, m_pbfIP->zoom().wert());
    }
}

void frmIP::pbfIP_Maus_bewegt(int Button, int Shift, QPoint punkt)
{
    if (Shift == kStrg)
        return;
    if (!mdiArea() || mdiArea()->activeSubWindow() != this)
        return;
    if (!(Button & 1))
        return;
    m_rahmenSichtbar = true;
    m_rahmenEnde = punkt;
    m_pbfIP->rahmenZeigen(QRect(m_rahmenAnfang, m_rahmenEnde).normalized());
    // The band shows at the same picture pixels on the first window.
    frmIP* erstes = erstesFenster();
    if (m_pbfIP->zoom() == Zoom{} && Bildeditoren::instanz().fenster(2) && erstes && erstes != this)
        erstes->pbfIP()->echoZeigen(QRect(m_zielAnfang, punkt).normalized());
}

void frmIP::pbfIP_Maus_losgelassen(int Button, int Shift, QPoint punkt)
{
    if (Shift == kStrg)
        return;
    if (Button == 2) {
        if (istPlatzhalterbild())
            Notiz_eintragen();
        close();
        return;
    }
    if (m_rahmenSichtbar) {
        m_auswahlFrei = true;
        m_rahmenEnde = punkt;
        const QPoint anfang(m_pbfIP->Bild_X(m_rahmenAnfang.x()), m_pbfIP->Bild_Y(m_rahmenAnfang.y()));
        const QPoint ende(m_pbfIP->Bild_X(m_rahmenEnde.x()), m_pbfIP->Bild_Y(m_rahmenEnde.y()));
        m_pbfIP->Rechteck_setzen(
            Auswahl_aus_Rahmen(anfang, ende, QSize(m_pbfIP->Bildbreite(), m_pbfIP->Bildhoehe())));
    } else {
        m_pbfIP->ganzesBildWaehlen();
        m_auswahlFrei = false;
    }
    dateimenueFreigeben();
}
