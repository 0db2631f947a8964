#pragma once

#include <QString>

#include <optional>

class Texttabelle;

// Bookmarks: a lead of a key and where the key is found again, set by the
// frame's "&Setzen" and chosen from its box. They live only as long as the
// program runs.

// One bookmark. Its three parts are kept apart: the list shows them joined
// (Lesezeichen_Text), and that text is never split again, since a file stem
// or a folder may hold blanks.
struct Lesezeichen_Eintrag
{
    QString lead;     // "#" and the lead number, as the display shows it
    QString stamm;    // the key's file name up to its first "."
    QString ordner;   // the key's group folder, with its trailing separator
};

// What the box lists: the lead, two blanks, the stem, three blanks and the
// folder.
QString Lesezeichen_Text(const Lesezeichen_Eintrag& eintrag);

// A file name up to its first "." (all of it without one).
QString Dateistamm(const QString& dateiname);

// The lead at caret `schreibmarke` of a display's text: from the "#" at the
// caret, else from the last "#" in front of it (the display's start when
// there is none), up to the first blank or tab, or to the display's end.
// Positions as the display counts them. None for an empty display or an
// empty lead.
struct Textstelle
{
    int start = 0;
    int laenge = 0;
};
std::optional<Textstelle> Lead_an(const QString& anzeige, int schreibmarke);

// The open text of a bookmark: searching from the last text to the first,
// the first whose file stem equals the bookmark's, ignoring case, and whose
// group folder is the bookmark's. 0 when none is open.
int Offener_Text_fuer(const Texttabelle& tabelle, const Lesezeichen_Eintrag& eintrag);

// What going to a bookmark needs of the windows.
class Lesezeichenwege
{
public:
    virtual ~Lesezeichenwege() = default;
    // Carries pending edits of text `index`'s display into its raw text.
    virtual void test_edit(int index) = 0;
    // Text `index` becomes the current one, its window in front.
    virtual void textZeigen(int index) = 0;
    // Switches to the key `stamm` of group folder `ordner` at lead "#1",
    // opening it from that folder when it is not open.
    virtual void Verweis_folgen(const QString& stamm, const QString& ordner) = 0;
    // Shows `lead` in the current text's window once the event loop ran.
    virtual void Ziel_zeigen(const QString& lead) = 0;
};

// Goes to `eintrag`: carries the current text's pending display edits back,
// makes the bookmark's open text current or reopens its key, and shows its
// lead there. When the key could not be had (it is gone and was not made
// anew), no other key is moved to the lead.
void Lesezeichen_anspringen(const Lesezeichen_Eintrag& eintrag, const Texttabelle& tabelle,
                            Lesezeichenwege& wege);
