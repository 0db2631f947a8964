#pragma once

#include "textwindow/ansichtsfenster.h"

#include <QString>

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
    // Builds the display anew from the raw text in the view it is in, at the
    // lead on view, when its figure numbers or its album went out of date.
    // Nothing while the raw text is the shown view: the display is built when
    // it comes back.
    void neuAufbauen();

private:
    // False when its wait was cancelled: the display then shows what it
    // showed.
    bool fliesstextAufbauen();
    void trennungspunkteAufbauen();
    void fliesstextZeigen(const QString& token);
    // With the frame's "Auto" ticked, follows the "+++" link of the couplet on
    // view; true when it did, after which the window may be gone.
    bool plusFolgen(const QString& rohtext);
    void anzeigeLeeren();
    int index() const;
    Textfenster_Eintrag* satz() const;

    Ansichtsfenster& m_fenster;
};
