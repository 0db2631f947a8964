#pragma once

#include "settings/laden.h"

#include <QString>

// What the view controller and the change tracker need of a key window beyond
// what the loader and the formatter need: the Fixieren button, the two boxes'
// places on screen, the ticks of the two mode menus and the caption.
class Ansichtsfenster : public Ladeziel
{
public:
    // "nach &Trennungspunkten" is ticked.
    virtual bool trennungspunkte() const = 0;
    // The couplet view: "nach &Trennungspunkten" ticked, "&Fließtext" unticked
    // with its design caption, the formatted save disabled.
    virtual void trennungspunkteEinstellen() = 0;
    virtual void fixierenFreigeben(bool frei) = 0;
    // The window takes the background of the raw-text box, or of the display.
    virtual void hintergrundWie(bool rohtext) = 0;
    // Scrolls the box so its caret is in view.
    virtual void rohtextInSicht() = 0;
    virtual void anzeigeInSicht() = 0;
    // The window comes to the front and the shown box takes the focus.
    virtual void fokussieren() = 0;
    virtual QString ueberschrift() const = 0;
};
