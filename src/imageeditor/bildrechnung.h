#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of the image editor's view: zoom steps, fitting a window to
// its picture, keeping it on the screen and turning a rubber band into a
// selection. All sizes are pixels.

// The shown size is the picture's times Zaehler / Nenner; the editor only
// uses powers of two from 1/4 to 4.
struct Zoom
{
    int Zaehler = 1;
    int Nenner = 1;

    double wert() const { return double(Zaehler) / double(Nenner); }
    // The zoom in percent, rounded (25, 50, 100, 200, 400).
    int prozent() const;
    // A length of the picture at this zoom (whole pixels, at least 1 for a
    // length above 0).
    int gezoomt(int laenge) const;
    QSize gezoomt(QSize groesse) const;
    bool operator==(const Zoom&) const = default;
};

// A click with Ctrl: the left button (bit 1) doubles the zoom up to 4, the
// right button (bit 2) halves it down to 1/4; any other button keeps it.
Zoom Zoom_klick(Zoom zoom, int knopf);

// The screen a window is fitted on: its size and the part of its height that
// a full-screen window cannot use (the screen height less the available
// height), which the fit leaves free above and below.
struct Bildschirmmass
{
    int breite = 0;
    int hoehe = 0;
    int rand = 0;
};

// The window height that fits a picture control `steuerhoehe` high under a
// window top `oben`: the control plus the window's frame when the screen
// below the top, less twice the allowance, holds the control; else that
// space, and the control scrolls.
int Fensterhoehe_einpassen(int steuerhoehe, int rahmenhoehe, int oben, const Bildschirmmass& schirm);

// The left edge that keeps a window's picture control on the screen: a
// window whose control reaches past the screen's right edge moves left until
// its right edge is at the screen's (negative for a window wider than the
// screen).
int Fensterlinks_im_Bildschirm(int links, int steuerbreite, int fensterbreite, int bildschirmbreite);

// The selection a rubber band gives: its corners in picture pixels, each
// kept within the picture, in any drag direction. A band without width or
// height selects the whole picture.
QRect Auswahl_aus_Rahmen(QPoint anfang, QPoint ende, QSize bild);
