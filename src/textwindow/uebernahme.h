#pragma once

#include <QString>

#include <functional>

// Carrying edits of a text window's formatted display into its raw text
// (frmMDI.Sichern, frmMDI.Edit_Click0, frmMDI.test_edit, frmMDI.anzeigen).
// The program has always counted them among the frame window's services;
// they work on the key windows alone, so they live beside them. Each takes
// the index of the text in the table of open texts and does nothing for an
// index that is not there.

// Carries the display's edits into the raw text; writes no file. Only a
// display with pending edits is carried: the text then counts as changed.
// Its time of change becomes now in any case. While the display is the shown
// view its text, figure references in
// stored form, replaces the part of the raw text it stands for: the whole
// raw text in running text, else the couplet part the record names
// (Ausschnitt_Beginn, Ausschnitt_Laenge), whose length is then that of the new
// part. A display that stands for no part of the raw text (no couplet shown
// yet in the couplet view) carries nothing, so an empty display never wipes
// the raw text. Afterwards nothing is pending.
void Sichern(int index);

// Gives the window the focus and carries its display's edits over, then,
// unless `ohne_Anzeige`, reformats it with the caret kept. Refused with a
// message while the display holds struck-through text (the text is then
// marked changed). False when nothing was carried over.
bool Edit_Click0(int index, bool ohne_Anzeige);

// Whether carrying the display's edits over (Sichern) would change the raw
// text: the display shows text the raw text lacks, or lacks lines it holds.
// Formats alone (a strike) are no edit. A display that stands for no part
// of the raw text counts as edited; one not on view (the raw text is shown)
// as not edited, as Sichern then carries nothing. `weiter`, when given, is asked every
// thousand lines or so whether to go on and may let events run; on false
// the check ends, answering true.
bool Anzeige_bearbeitet(int index, const std::function<bool()>& weiter = {});

// When the text has pending display edits, asks whether to carry them into
// the raw text: Yes carries them over (Edit_Click0), No drops them.
void test_edit(int index);

// Reformats the current text's display and puts its caret at `schreibmarke`.
void anzeigen(int index, int schreibmarke);

// The raw text after carrying `gespeichert` (the display in stored form) into
// `rohtext`: the whole text in running text; else the `laenge` characters from
// `beginn` (counted from 1) are replaced. A `beginn` of 0 outside running text
// stands for no part: the raw text stays.
QString Rohtext_mit_Anzeige(const QString& rohtext, const QString& gespeichert, bool fliesstext,
                            int beginn, int laenge);


// The raw text's part `rohteil` with the edits of the display made from it,
// `gespeichert` (the display in stored form): what the formatter added only
// for the display stays out. That is a blank at the end of a line the raw
// line lacks (behind the header's name line and a lead's link) and the upper
// case of the names the figure references come back with. A line the user
// left as it was is the raw line; in a line the user edited, the edit
// replaces what it covers of the raw line. Where the user added or removed
// line breaks, the lines between the unchanged ones are taken as displayed.
QString Rohteil_aus_Anzeige(const QString& gespeichert, const QString& rohteil);
