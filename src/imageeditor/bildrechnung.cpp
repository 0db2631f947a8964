/*
 * Calculates zoom steps, window positions and selections from plain numbers; nothing here draws or
 * keeps state between calls.
 */
#include "imageeditor/bildrechnung.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

int Zoom::prozent() const
{
    return qRound(wert() * 100.0);
}

int Zoom::gezoomt(int laenge) const
{
    if (laenge <= 0)
        return 0;
    // Multiplied in 64 bits to avoid overflow, then cut off: at 1/4 a length of 7 gives 1, and 3
    // gives 0, raised to 1.
    return std::max(1, static_cast<int>(qint64(laenge) * Zaehler / Nenner));
}

QSize Zoom::gezoomt(QSize groesse) const
{
    return QSize(gezoomt(groesse.width()), gezoomt(groesse.height()));
}

Zoom Zoom_klick(Zoom zoom, int knopf)
{
    if (knopf & 1) {
        if (zoom.wert() < 4.0) {
            // Halving the denominator first keeps the fraction reduced: 1/4, 1/2, 1/1, 2/1, 4/1.
            if (zoom.Nenner >= 2)
                zoom.Nenner /= 2;
            else
                zoom.Zaehler *= 2;
        }
    } else if (knopf & 2) {
        if (zoom.wert() > 0.25) {
            if (zoom.Zaehler >= 2)
                zoom.Zaehler /= 2;
            else
                zoom.Nenner *= 2;
        }
    }
    return zoom;
}

int Fensterhoehe_einpassen(int steuerhoehe, int rahmenhoehe, int oben, const Bildschirmmass& schirm)
{
    // With a height of 1080, an allowance of 40 and a top of 100, 900 remain: a control of 800
    // with a frame of 30 gives 830, one of 1000 gives 900.
    const int platz = schirm.hoehe - 2 * schirm.rand - oben;
    return platz >= steuerhoehe ? steuerhoehe + rahmenhoehe : platz;
}

int Fensterlinks_im_Bildschirm(int links, int steuerbreite, int fensterbreite, int bildschirmbreite)
{
    return links + steuerbreite > bildschirmbreite ? bildschirmbreite - fensterbreite : links;
}

QRect Auswahl_aus_Rahmen(QPoint anfang, QPoint ende, QSize bild)
{
    // The far edge itself is allowed, as it bounds the width: in a picture 100 wide, corners at 20
    // and 150 select 80 pixels from 20.
    const int xa = std::clamp(anfang.x(), 0, bild.width());
    const int xb = std::clamp(ende.x(), 0, bild.width());
    const int ya = std::clamp(anfang.y(), 0, bild.height());
    const int yb = std::clamp(ende.y(), 0, bild.height());
    const QRect auswahl(std::min(xa, xb), std::min(ya, yb), std::abs(xb - xa), std::abs(yb - ya));
    if (auswahl.width() <= 0 || auswahl.height() <= 0)
        return QRect(QPoint(0, 0), bild);
    return auswahl;
}
