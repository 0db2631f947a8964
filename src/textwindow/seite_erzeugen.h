#pragma once

#include "shared/seitenbau.h"

class frmBook;

// The key window's "&HTML erzeugen": rebuilds the window's name list and
// figure list, builds the key's page or pages from its raw text and writes
// them into the group's folders. Messages of the build and a failure to
// write are shown through Dialoge. A private file the build published is
// named by its copy in the raw text (and in the display, when it shows the
// reference) from then on. The sources of the build's web copies move into
// "Originale" only once the pages are written. The outcome is kept for
// publishing (Seitenbau::Ergebnis_merken), which sends nothing of a key
// whose last build was refused or failed to write; a cancelled build, or one
// whose window closed meanwhile, leaves the key's pages as they were.
Seitenbau::Ausgang HTML_erzeugen_im_Fenster(frmBook& fenster);

// The key window's "&Startseite neu": links the key pages of the window's
// group folder in its start page. A start page that is missing, has no head
// or cannot be written is told through Dialoge.
void Startseite_verlinken_im_Fenster(frmBook& fenster);
