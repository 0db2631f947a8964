#pragma once

#include "imageeditor/bildrechnung.h"
#include "platform/picbuf.h"

#include <QAbstractScrollArea>
#include <QRect>

#include <optional>

// The picture control of an image-editor window: shows its Picbuf at the
// zoom, scrolls when the picture is larger than the control, keeps the
// working rectangle (the selection, in picture pixels) and draws the rubber
// band and its echo over the picture. Mouse actions are reported with the
// button (1 left, 2 right, 4 middle), the shift state (1 Shift, 2 Ctrl,
// 4 Alt, added) and the point in control pixels.
class Bildansicht : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit Bildansicht(QWidget* eltern = nullptr);

    Picbuf& puffer() { return m_puffer; }
    const QImage& bild() const { return m_puffer.bild(); }
    int Bildbreite() const { return m_puffer.Bildbreite(); }
    int Bildhoehe() const { return m_puffer.Bildhoehe(); }

    // Puts a picture in without raising Bild_gesetzt.
    void bildErsetzen(const QImage& bild);
    // Puts a picture in and raises Bild_gesetzt.
    void bildSetzen(const QImage& bild);
    // Raises Bild_gesetzt when the picture was put in from outside (through
    // puffer()) since the control last saw it.
    void neuesBildPruefen();

    Zoom zoom() const { return m_zoom; }
    void zoomSetzen(Zoom zoom);

    // The working rectangle in picture pixels.
    QRect Rechteck() const { return m_rechteck; }
    void Rechteck_setzen(const QRect& rechteck) { m_rechteck = rechteck; }
    void ganzesBildWaehlen() { m_rechteck = QRect(0, 0, Bildbreite(), Bildhoehe()); }

    // Picture pixel (x, y) to the top-left corner, as far as scrolling goes.
    void Rollen(int x, int y);
    // The picture pixel shown at the top-left corner.
    QPoint rollpunkt() const;
    // The picture pixel shown at a control pixel.
    int Bild_X(int x) const;
    int Bild_Y(int y) const;

    // The band over this picture and the echo of another window's band, in
    // control pixels; none drawn when empty.
    void rahmenZeigen(std::optional<QRect> rahmen);
    void echoZeigen(std::optional<QRect> echo);
    std::optional<QRect> rahmen() const { return m_rahmen; }
    std::optional<QRect> echo() const { return m_echo; }

signals:
    void Bild_gesetzt();
    void Maus_gedrueckt(int knopf, int umschalt, QPoint punkt);
    void Maus_bewegt(int knopf, int umschalt, QPoint punkt);
    void Maus_losgelassen(int knopf, int umschalt, QPoint punkt);
    void Doppelklick();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    void rollbereichSetzen();
    static int knopf(Qt::MouseButtons knoepfe);
    static int umschalt(Qt::KeyboardModifiers tasten);

    Picbuf m_puffer;
    qint64 m_gesehen = 0;   // cache key of the picture last seen
    Zoom m_zoom;
    QRect m_rechteck;
    std::optional<QRect> m_rahmen;
    std::optional<QRect> m_echo;
};
