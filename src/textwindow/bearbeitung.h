#pragma once

#include <QString>

#include <functional>

class RichBox;

// The editing commands of a key window's boxes, apart from the window: the
// sign, case and strike-through buttons and the clipboard commands of the
// menu. Each works on the box it is given; the window chooses the box by
// the view and marks the work left open.

// The character the sign button for `symbolname` ("Männchen", "Weibchen",
// "Arbeiter", "Zwitter", "1-jährig", "2-jährig", "ausdauernd") puts in. The
// German program reads the code from the table of signs; the English one
// has fixed codes and sets the hermaphrodite and plant signs between two
// blanks. Empty for a sign the program does not have.
QString Zeichen_fuer(const QString& symbolname);

// Replaces the selection (or inserts at the caret) by `zeichen`, drawn in
// the symbol font; the caret ends behind it. False for no sign.
bool Zeichen_setzen(RichBox& box, const QString& zeichen);

// Replaces the selection by its upper-case (`gross`) or lower-case form; the
// caret ends behind it. False when nothing was selected.
bool Schreibweise_setzen(RichBox& box, bool gross);

// Sets or clears strike-through on the selection. False when nothing was
// selected.
bool Durchstreichen(RichBox& box, bool an);

// "&Kopieren": the selection of the display in stored form on the clipboard
// through `kopieren` (the window's Text_kopieren); the selection stays.
void Anzeige_kopieren(RichBox& anzeige, const std::function<void(QString&)>& kopieren);

// "&Ausschneiden": a selection equal to the clipboard's text stays in the
// display and goes to the clipboard again; any other one leaves the display.
// True when the display changed.
bool Anzeige_ausschneiden(RichBox& anzeige, const std::function<void(QString&)>& kopieren);

// "&Einfügen": pastes the clipboard's text over the display's selection only
// when the caret stands where `schreibmarke` remembers it (the last mouse-up
// or paste); either way `schreibmarke` takes the caret afterwards, so after
// keyboard moves a first paste only remembers the place. True when pasted.
bool Anzeige_einfuegen(RichBox& anzeige, int& schreibmarke);

// "Fett Ein/Aus" on the display's selection. A selection bold throughout is
// widened to the marked span around it (back to its opening mark, but not
// past a Tab or "#", and on to its closing mark, but not past a line end)
// and loses both marks and the bold. Any other selection is marked: opening
// mark, the text bold and black without its trailing blanks, closing mark,
// the marks white. What is typed next is plain and black.
void Fett_umschalten(RichBox& anzeige);

// "Google": the selection without its trailing blanks between two web-search
// marks, all bold and green. What is typed next is plain and black.
void Websuche_markieren(RichBox& anzeige);

// A right click on a selection that ends in a line feed or a Tab leaves
// that one character out. False when nothing is selected (no menu then).
bool Auswahl_fuer_Menue(RichBox& anzeige);
