#pragma once

#include "settings/laden.h"

#include <QString>

// What the view controller needs of a key window beyond what the loader and
// the formatter need: the Fixieren button, the two boxes' places on screen and
// the ticks of the two mode menus.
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
};

// The views of a key window over its three boxes, free of any widget: the
// couplet view and the running text of the display, the raw text, and the
// carrying of display edits into the raw text on the way between them. Each
// operation may let events run (the formatter, questions), during which the
// window may close; then it ends without touching it again.
class Ansichtssteuerung
{
public:
    explicit Ansichtssteuerung(Ansichtsfenster& fenster) : m_fenster(fenster) {}

    // Between raw text and formatted display (frmBook.wechsel_Click).
    void wechsel();
    // The couplet view (frmBook.mnuGraphik_Click).
    void trennungspunkte();
    // The running text (frmBook.mnuText_Click).
    void fliesstext();
    // Brings `ziel` into view (see ziel_zeigen.h for the targets); the window's
    // text becomes the current one.
    void zielZeigen(const QString& ziel);

private:
    void fliesstextZeigen(const QString& token);
    void anzeigeLeeren();
    int index() const;
    Textfenster_Eintrag* satz() const;

    Ansichtsfenster& m_fenster;
};
