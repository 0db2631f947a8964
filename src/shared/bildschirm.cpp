#include "shared/bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void Im_Bildschirm_halten(QWidget& fenster)
{
    const QScreen* schirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    const QRect frei = schirm->availableGeometry();
    // The frame the window manager draws counts as well.
    const QRect aussen = fenster.frameGeometry();
    const int rahmenBreite = aussen.width() - fenster.width();
    const int rahmenHoehe = aussen.height() - fenster.height();
    const int breite = std::min(fenster.width(), frei.width() - rahmenBreite);
    const int hoehe = std::min(fenster.height(), frei.height() - rahmenHoehe);
    if (breite != fenster.width() || hoehe != fenster.height())
        fenster.resize(std::max(breite, fenster.minimumWidth()), std::max(hoehe, fenster.minimumHeight()));
    const QRect jetzt = fenster.frameGeometry();
    const int links = std::clamp(jetzt.left(), frei.left(), std::max(frei.left(), frei.right() + 1 - jetzt.width()));
    const int oben = std::clamp(jetzt.top(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - jetzt.height()));
    if (links != jetzt.left() || oben != jetzt.top())
        fenster.move(links, oben);
}
