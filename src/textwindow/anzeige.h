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

// The view Tag of the switch while the raw text is shown ("Formatiert",
// English program "formatted"); while the display shows it is the edition's
// ansichtRohtext.
QString Ansicht_formatiert();
