#pragma once

#include "shared/albumvorgaben.h"

#include <QSize>
#include <QString>

#include <optional>

// How an album window sizes its grid of square thumbnail cells. Free of any
// window, so the rules run headless.

// The size item (1 to 5) whose cell size is `zelle`; 0 for any other size
// (a hand-written [illu] "Format"), which is used unchanged.
int Groessenpunkt_fuer(int zelle);

struct Rastereingabe
{
    int zelle = 151;
    // A key text's album stands beside the key text windows and takes the
    // rest of the width; any other album takes the columns of half of it.
    bool tabellenalbum = false;
    QSize rahmen;                       // the frame's area for child windows, pixels
    int rollbalkenBreite = 0;
    std::optional<int> textfensterBreite; // outer width of the first key text window
    int bisherigeSpalten = 1;           // kept by a key text's album with no text window open
    int gezeigt = 0;                    // thumbnails shown (all, or the marked ones)
    bool ersterHatBild = true;          // thumbnail 1 holds a picture
};

struct Rasterlage
{
    // Thumbnail 1 holds nothing: the window keeps its size and only the
    // scroll bar moves to the right edge.
    bool nurRollbalken = false;
    int Spalten = 1;
    int Zeilen = 1;
    bool rollbalken = false;    // shown, at left rollbalkenLinks
    int rollbalkenLinks = 0;
    QSize innen;                // the client size the grid needs
};

// Columns, rows, scroll bar and client size of an album window.
Rasterlage Raster_berechnen(const Rastereingabe& e);

// The first picture shown for scroll value `wert` (rows counted from 1; 0
// and 1 both show the first row) in a window whose client is `innenBreite`
// wide.
int Erstes_Bild_fuer(int innenBreite, int rollbalkenBreite, int zelle, int wert);

// The caption of album window `nummer` after the albums before it moved: the
// old caption's text from its first ":" on behind the new number.
QString Albumbeschriftung_umnummeriert(const QString& alt, int nummer);
