#pragma once

#include "html/abbildungslinks.h"

#include <QList>
#include <QSize>
#include <functional>

// The shown size of a figure in the figure column: its recorded height and
// width scaled by the column width `spalte` (P), for a row of one figure or
// of several. Sizes and factors are 32-bit floats as the pages always had
// them; the page writes their integer parts. `unskaliert` tells whether the
// figure is shown at its own size (no script to enlarge it).
struct Bildmass
{
    float hoehe = 0;
    float breite = 0;
    bool unskaliert = false;
};
Bildmass Bildmass_berechnen(int hoehe, int breite, int spalte, bool eineAbbildung);

// Fills the figure cell of row `k` (from 0) of `zeilen` (Bildspalte_erzeugen)
// with the figures its lead text links as "[Abb." N "]" (N a figure with both
// an entry in the figure list and a picture in the album): sized images in
// lines that fit the column, each
// with the anchor "bIld" N and its caption. A figure listed in an earlier row
// is listed again only when neither of the two rows above links it. Each
// listed figure first passes `webkopie`; a skipped one is shown 0 by 0. A row
// without figures keeps its cell.
void Bildspalte_erzeugen(QList<Tabellenzeile>& zeilen, int k, Abbildungsstand& stand, int spalte,
                         const std::function<Webkopie(int nummer)>& webkopie);

// The ALT text of a figure-list entry: its file name without extension, the
// first "_" a blank and the text cut before a second one.
QString Alt_Text(const QString& eintrag);
