#pragma once

#include <QString>

#include <functional>

// State of the HTML view that other windows read: whether the server may be
// reached, the kind of connection, the back-to-text rule, and the panels of
// the frame's status bar that the view and the downloads write.
struct Ansichtswerte
{
    // The server may be reached; only the view's toolbar writes it.
    bool Online_Modus = false;
    // 0 none, 1 dial-up, 2 LAN or permanent line (Verbindung::keine ...).
    int Verbindungsart = 0;
    // The view was entered from a key text window; stays set for the run.
    bool Von_Textseite = false;
    // The next "back" returns to the text window instead of the history.
    bool Zurueck_zur_Textseite = false;
    // "#" and the lead the last navigation to a key page jumped to ("" when
    // it jumped to none); the way back to the key text opens it there.
    QString Sprungmarke;
    // A key text window was opened from the view.
    bool Text_aus_HTML = false;

    // Panels 1 to 7 of the frame's status bar: panel 1 shows a picture of
    // the view's image list (Statusbild), the others text.
    QString Statusfeld[8];
    int Statusbild = 1;
};

// The one set of these values.
extern Ansichtswerte Ansichtszustand;

// Writes a panel's text or panel 1's picture and tells the frame, which
// shows them (one listener; nullptr removes it).
void Statusfeld_setzen(int feld, const QString& text);
void Statusbild_setzen(int bild);
void Statusanzeige_anmelden(std::function<void()> melden);
