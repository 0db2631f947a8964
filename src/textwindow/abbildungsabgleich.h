#pragma once

#include "html/abbildungsliste.h"

#include <QString>

class Ladeziel;

// Keeping a key window's figure list and album in step with its raw text.
// Figure N is the N-th figure the raw text names (Abbildungsliste_neu); the
// display's "[Abb." N "]" and picture N of the key's album stand for it.

// Closes the key's album when it no longer follows the window's figure list
// (the frame closes it captioned "Gelöscht", its changes given up; one saved
// as a file of its own asks whether to save them first, and one that could
// not be saved stays as it is); the text then has no album until its
// figures are gathered again. True when it was closed. A large album is compared telling `weiter` how far it came; once
// that cancels, the album stays as it is and the answer is false.
bool Album_pruefen(Ladeziel& fenster, const QString& gruppenordner, const QString& stammverzeichnis,
                   const Abbildungsfortschritt& weiter = {});

// After the raw text changed: rebuilds the figure list from it when the
// figures it names are no longer numbered as the list numbers them (a list
// that only has entries behind the raw text's figures, which the formatter
// appends for references after "|||", keeps them), and closes an album that
// no longer follows the list. True when the display must be built anew from
// the raw text: its numbers or its album are out of date.
bool Abbildungen_abgleichen(Ladeziel& fenster);
