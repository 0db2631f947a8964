#pragma once

#include <QString>

class RichBox;

// Rules of a key window's views and display font, free of any window.

// True when the box holds struck-through text. The view switch and the
// carrying over of display edits refuse to go on while it does: struck text
// is still to be dealt with in the display.
bool Hat_Durchgestrichenes(const RichBox& box);

// The refusal they show ("Sie haben noch durchgestrichenen Text in der
// Tabelle stehen").
QString Durchgestrichen_Meldung();

// The display font's size in points is kept between these.
constexpr int kSchriftgroesse_min = 6;
constexpr int kSchriftgroesse_max = 72;
int Schriftgroesse_begrenzen(int punkte);

// Takes a new display font into the settings: the font `name` (empty keeps
// it) and the size `groesse` in points, kept between the bounds; what
// changed is written to [schrift] "Font" and "Size". `geschrieben` turns
// false when the settings file could not take it. True when anything changed.
bool Anzeigeschrift_setzen(const QString& name, int groesse, bool& geschrieben);

// The view Tag of the switch while the raw text is shown ("Formatiert",
// English program "formatted"); while the display shows it is the edition's
// ansichtRohtext.
QString Ansicht_formatiert();
