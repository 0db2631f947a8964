#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a new image-editor window opened from an album stands in the frame's
// area for child windows. Free of any window, so the rules run headless.
struct Bildplatzeingabe
{
    QSize rahmen;                // the frame's area for child windows (SW, SH)
    bool tabellenalbum = false;  // the album of a key text
    bool ganzesAlbum = false;    // the frame's whole-album switch is on
    int albumHoehe = 0;          // outer height of the picture's album window
    int albumZeilen = 1;         // rows that album window shows
    // Outer height of the album window of editor window 1's picture: where a
    // first window of a whole album stands.
    int ersteAlbumHoehe = 0;
    QList<QRect> vorige;         // editor windows 1 to n - 1
    QSize neu;                   // outer size of the new window n
    int obenBisher = 0;          // the top it was created at
};

// The top-left corner of window n:
// - an ordinary album: below its album window when that shows a single row,
//   else where it was created; the first at the left edge, each later one a
//   tenth of its own width right of the one before;
// - a key text's album with the whole-album switch off: the right half of the
//   area, two to a row at most, a row lower when it does not fit beside the
//   one before, back to the top once it would hang more than half out;
// - switch on: one row, below the album window when both fit the area's
//   height, else standing on the area's foot, each right of the one before
//   and right-aligned once the row is full.
// A first window wider than half the area is right-aligned.
QPoint Bildplatz(const Bildplatzeingabe& e);
