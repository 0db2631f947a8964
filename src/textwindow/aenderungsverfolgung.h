#pragma once

#include <functional>

class Ansichtsfenster;

// What an edit in a key window leaves to be done, kept in the text's record
// and shown on the window's two work buttons (&H80C0FF while work is open):
// an edit of the raw text leaves it unsaved (Geaendert, "Speichern"), an edit
// of the formatted display leaves it to be carried into the raw text
// (Fixieren_offen, "Fixieren"). The closing questions, the carry-back and the
// saves read and clear these marks; nothing is lost as long as they are set.
class Aenderungsverfolgung
{
public:
    explicit Aenderungsverfolgung(Ansichtsfenster& fenster) : m_fenster(fenster) {}

    // A key pressed in the raw text (any key, as the program always counted
    // it), or the raw text edited by the mouse or a drop.
    void rohtextBearbeitet();
    // The display's content changed by the author.
    void anzeigeBearbeitet();

    // The display's edits were dropped: nothing pending any more.
    void anzeigeVerworfen();
    // The display's edits stand in the file just written as the display
    // shows them: nothing pending any more.
    void anzeigeGesichert();
    // The raw text is as on disk again (saved, or its changes given up).
    void rohtextGesichert();

    // The closing questions. Pending display edits are carried into the raw
    // text (Yes) or dropped (No). Then unsaved changes are saved by
    // `speichern` (Yes; a text taken from the clipboard goes as unnamed),
    // given up (No), or kept with the window (Cancel). False when the window
    // must stay open: the author cancelled, or the save did not succeed, so
    // closing never loses an edit.
    bool schliessfragen(const std::function<bool()>& speichern);

private:
    bool inTabelle() const;

    Ansichtsfenster& m_fenster;
};
