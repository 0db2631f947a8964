#pragma once

// How album windows are laid out by default. Start-up sets them once the
// settings are read; the frame's layout and the album windows change them.
struct Albumvorgabewerte
{
    int Zellgroesse = 151;      // thumbnail cell in pixels, [illu] "Format"
    int Spalten_Vorgabe = 3;    // columns of a new album window
    int Zeilen_Vorgabe = 0;     // rows: as many cells as fit the screen's height
    int Bildanzahl_max = 1;     // most pictures of any open album, at least 1
};

extern Albumvorgabewerte Albumvorgaben;
