#pragma once

#include "shared/albumtabelle.h"

#include <QImage>

// The picture being dragged out of an album: copies of its record and its
// thumbnail as they stood when the drag began, so that a drop never reads a
// window that closed or was renumbered meanwhile. Written at every drag start
// and never cleared; the key text window's drop reads the source album only.
struct Zieheintrag
{
    Bild_Eintrag Bild;
    int Quellalbum = -1;     // the album the drag began in; -1 once it closed
    int Bildnummer = 0;      // the dragged picture's number there
    QImage Thumbnail;
    int Zellgroesse = 0;     // the source album's cell size

    // Album n closed: the source's number follows the albums that moved down.
    void albumEntfernt(int n);
};

extern Zieheintrag Zieh_Eintrag;

// The drag data a thumbnail carries, so that a drop target tells it apart.
QString Zieh_Format();
