/*
 * Shows a zoomed picture in a scroll area, draws up to two dotted rectangles over it and passes
 * mouse events on as signals. The picture lives in m_puffer, and m_gesehen holds the cache key of
 * the one last taken note of; when painting finds another key, a change from outside is announced
 * through Bild_gesetzt. Changes of picture, zoom or size go through rollbereichSetzen, because
 * painting and the conversion to picture coordinates both rely on the scroll bars.
 */
#include "imageeditor/bildansicht.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

Bildansicht::Bildansicht(QWidget* eltern)
    : QAbstractScrollArea(eltern)
{
    setObjectName(QStringLiteral("pbfIP"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Takes the picture without a signal. Storing its key marks it as seen; otherwise the next paint
// would announce it as a change from outside.
void Bildansicht::bildErsetzen(const QImage& bild)
{
    m_puffer.Bildinhalt(bild);
    m_gesehen = m_puffer.bild().cacheKey();
    rollbereichSetzen();
    viewport()->update();
}

void Bildansicht::bildSetzen(const QImage& bild)
{
    bildErsetzen(bild);
    emit Bild_gesetzt();
}

void Bildansicht::neuesBildPruefen()
{
    // Several paints may have queued this call before it runs; after the first one the keys match,
    // so the same change is not announced twice.
    if (m_puffer.bild().cacheKey() == m_gesehen)
        return;
    m_gesehen = m_puffer.bild().cacheKey();
    rollbereichSetzen();
    viewport()->update();
    emit Bild_gesetzt();
}

void Bildansicht::zoomSetzen(Zoom zoom)
{
    m_zoom = zoom;
    rollbereichSetzen();
    viewport()->update();
}

void Bildansicht::Rollen(int x, int y)
{
    // The ranges must be up to date first, since a scroll bar clamps its value to its range.
    rollbereichSetzen();
    horizontalScrollBar()->setValue(m_zoom.gezoomt(x));
    verticalScrollBar()->setValue(m_zoom.gezoomt(y));
}

QPoint Bildansicht::rollpunkt() const
{
    return QPoint(Bild_X(0), Bild_Y(0));
}

// Adds the scroll offset and divides by the zoom: x 3 with the bar at 10 and a zoom of 0.5 gives
// 26. Rounding goes down, not towards zero, so x -1 at a zoom of 1.5 gives -1 and stays outside
// the picture.
int Bildansicht::Bild_X(int x) const
{
    return static_cast<int>(std::floor((x + horizontalScrollBar()->value()) / m_zoom.wert()));
}

int Bildansicht::Bild_Y(int y) const
{
    return static_cast<int>(std::floor((y + verticalScrollBar()->value()) / m_zoom.wert()));
}

void Bildansicht::rahmenZeigen(std::optional<QRect> rahmen)
{
    m_rahmen = rahmen;
    viewport()->update();
}

void Bildansicht::echoZeigen(std::optional<QRect> echo)
{
    m_echo = echo;
    viewport()->update();
}

void Bildansicht::rollbereichSetzen()
{
    const QSize gezeigt = m_zoom.gezoomt(m_puffer.bild().size());
    // A picture that fits the control without scroll bars gets none, even
    // while bars shown before still take their room.
    const QSize voll = maximumViewportSize();
    // If the full area is 400 wide and shown bars leave 385, a picture 400 wide and low enough
    // gets the range 0, not 15, so the bars can go again.
    const bool passt = gezeigt.width() <= voll.width() && gezeigt.height() <= voll.height();
    const QSize sicht = viewport()->size();
    horizontalScrollBar()->setRange(0, passt ? 0 : std::max(0, gezeigt.width() - sicht.width()));
    horizontalScrollBar()->setPageStep(sicht.width());
    verticalScrollBar()->setRange(0, passt ? 0 : std::max(0, gezeigt.height() - sicht.height()));
    verticalScrollBar()->setPageStep(sicht.height());
}

void Bildansicht::paintEvent(QPaintEvent*)
{
    // A picture put in from outside is announced once the event loop runs,
    // not in the middle of painting.
    if (m_puffer.bild().cacheKey() != m_gesehen)
        QTimer::singleShot(0, this, &Bildansicht::neuesBildPruefen);
    QPainter maler(viewport());
    const QSize gezeigt = m_zoom.gezoomt(m_puffer.bild().size());
    const QRect ziel(-horizontalScrollBar()->value(), -verticalScrollBar()->value(), gezeigt.width(),
                     gezeigt.height());
    if (!m_puffer.bild().isNull())
        maler.drawImage(ziel, m_puffer.bild());
    QPen stift(Qt::black, 1, Qt::DotLine);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    // Both rectangles are in viewport coordinates, neither scrolled nor zoomed here; normalized()
    // allows for one with negative width or height.
    for (const std::optional<QRect>& r : {m_rahmen, m_echo}) {
        if (r)
            maler.drawRect(r->normalized());
    }
}

void Bildansicht::resizeEvent(QResizeEvent* ereignis)
{
    QAbstractScrollArea::resizeEvent(ereignis);
    rollbereichSetzen();
}

void Bildansicht::showEvent(QShowEvent* ereignis)
{
    QAbstractScrollArea::showEvent(ereignis);
    rollbereichSetzen();
}

// Packs the buttons into bits, left 1, right 2 and middle 4, so left and right together give 3.
int Bildansicht::knopf(Qt::MouseButtons knoepfe)
{
    int k = 0;
    if (knoepfe & Qt::LeftButton)
        k |= 1;
    if (knoepfe & Qt::RightButton)
        k |= 2;
    if (knoepfe & Qt::MiddleButton)
        k |= 4;
    return k;
}

// Shift is 1, Control 2 and Alt 4, so Shift with Alt gives 5.
int Bildansicht::umschalt(Qt::KeyboardModifiers tasten)
{
    int u = 0;
    if (tasten & Qt::ShiftModifier)
        u |= 1;
    if (tasten & Qt::ControlModifier)
        u |= 2;
    if (tasten & Qt::AltModifier)
        u |= 4;
    return u;
}

void Bildansicht::mousePressEvent(QMouseEvent* ereignis)
{
    emit Maus_gedrueckt(knopf(ereignis->button()), umschalt(ereignis->modifiers()), ereignis->position().toPoint());
}

void Bildansicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    // A move belongs to no single button, so it passes all that are held, where press and release
    // pass the one that changed.
    emit Maus_bewegt(knopf(ereignis->buttons()), umschalt(ereignis->modifiers()), ereignis->position().toPoint());
}

void Bildansicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    emit Maus_losgelassen(knopf(ereignis->button()), umschalt(ereignis->modifiers()), ereignis->position().toPoint());
}

// The second press of a double click arrives here and emits no Maus_gedrueckt, while its release
// still emits Maus_losgelassen; a receiver cannot count on the two coming in pairs.
void Bildansicht::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    emit Doppelklick();
}
