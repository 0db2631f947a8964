#pragma once

#include <QString>

class Albumtabelle;
class Texttabelle;

// What became of the table of open texts when a key window closed.
struct Textschluss
{
    bool entfernt = false;        // the text was in the table and left it
    bool letzter = false;         // it was the last open text
    bool gruppeGemerkt = true;    // false: the settings file could not take the group
};

// Takes text `n` out of `tabelle` as its window closes, without touching any
// window. Its album is released first (Albumnummer 0). The last text
// remembers its group for the next start: [<profile>] "gruppe", the profile
// being [bearbeiter] <`bearbeiter`> (nothing is written without a profile).
// The later texts move down one place and the current text becomes the last
// one; every text looks its album up again by its key name, since closing an
// album renumbers the later albums. The windows from number `n` on then take
// their new captions.
Textschluss Text_schliessen(Texttabelle& tabelle, const Albumtabelle& alben, int n,
                            const QString& bearbeiter);

// The album that goes with text `n` as its window closes: its own album,
// unless another open text shows the same one; 0 for none.
int Album_zum_Freigeben(const Texttabelle& tabelle, const Albumtabelle& alben, int n);
