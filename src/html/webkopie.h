#pragma once

#include "html/bildspalte.h"

#include <QByteArray>

// The web copy of figure `nummer` (Webkopie_anlegen): a ".PCX" or ".TIF"
// figure below the base directory, which browsers cannot show, is written as
// a JPEG (24 bits per pixel or more in its file) or a GIF (fewer; below 4
// bits as a 16-colour GIF) beside it, named by the figure less its extension
// and ".JPG"/".GIF", or with a counter 1, 2, ... before the extension when
// that name is taken. The copy is written first; then the source moves into
// the folder "Originale" beside it (made when missing) and the figure takes
// the copy's name in the figure list, the picture record and every reference
// of the raw text. A figure whose file is gone is loaded from its kept source
// in "Originale". Uebersprungen when neither is there. A failed load, save or
// move is reported in the build's messages and leaves the figure as it was.
Webkopie Webkopie_anlegen(int nummer, Abbildungsstand& stand);

// The bits per pixel a picture file stores (PCX and TIFF); 0 when the file
// does not say.
int Farbtiefe_der_Datei(const QByteArray& daten, const QString& dateiname);
