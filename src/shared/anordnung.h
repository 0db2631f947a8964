#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>

struct Album_Eintrag;

// Where an album window puts its thumbnails.
struct Anordnung
{
    struct Zelle
    {
        int bild;      // picture number, from 1
        QPoint ort;    // top left of its cell in pixels
    };

    int Zeilen = 1;
    int Erstes_Bild = 1;
    QList<Zelle> zellen;       // the thumbnails shown; every other one is hidden
    bool rollbalken = false;   // the scroll bar is enabled
    int rollbalkenMax = 0;     // its maximum while enabled
};

// The smallest whole number not less than `wert`.
int Aufrunden(float wert);

// Lays out an album's thumbnails. A thumbnail is shown when its mark (marken[i]
// for picture i + 1) is "1" or the whole-album switch is on. The grid has at
// most `zeilenPlatz` rows (the rows of whole cells that fit the frame's
// height), fewer when the shown thumbnails clearly need fewer, at least one;
// it starts at the album's first shown picture, which goes back to 1 when the
// previous grid held every shown thumbnail. Columns and cells below 1 count
// as 1.
Anordnung Album_anordnen(const Album_Eintrag& album, const QStringList& marken, bool ganzesAlbum,
                         int zeilenPlatz);
