#pragma once

#include "html/bildspalte.h"

#include <QByteArray>

// The web copy of figure `nummer` (Webkopie_anlegen): a ".PCX" or ".TIF"
// figure below the base directory, which browsers cannot show, is written as
// a JPEG (24 bits per pixel or more in its file) or a GIF (fewer; below 4
// bits as a 16-colour GIF) beside it. Its name is the source's as it lies on
// disk with the new ending in the letter case of the old one (Pfad::abgeleitet:
// "x.tif" gives "x.jpg", "X.TIF" "X.JPG"), or with a counter 1, 2, ... before
// the ending when the folder holds that name in any case. The copy is written
// first; then the figure takes the copy's name in the figure list, the
// picture record and every reference of the raw text, and its source is
// noted to move, under its own name, into the folder "Originale" beside it
// once the pages are written (Originale_ablegen). A figure whose file is
// gone is loaded from its kept source in "Originale". A file of such a name
// that holds the very copy this figure gives (made for another key that
// shows the same figure) is its web copy already: the figure takes it as it
// lies, and nothing is written. Uebersprungen when neither source is there.
// A failed load or save is reported in the build's messages and leaves the
// figure as it was. The picture renamed is the one that stands for the
// figure (Bild_der_Abbildung); a number without both a list entry and such
// a picture has nothing to convert. Each reference of the raw text keeps
// the form its author wrote and names the copy.
Webkopie Webkopie_anlegen(int nummer, Abbildungsstand& stand);

// Moves the sources of a build's web copies into their "Originale" folders
// (made when missing): each is copied through the checked save and then
// removed. Called once the pages are written. The messages of what could
// not be moved; such a source stays where it was.
QStringList Originale_ablegen(const QList<Originalablage>& ablagen);

// The bits per pixel a picture file stores (PCX and TIFF); 0 when the file
// does not say.
int Farbtiefe_der_Datei(const QByteArray& daten, const QString& dateiname);
