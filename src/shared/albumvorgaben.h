#pragma once

#include <array>

// The five cell sizes of an album window's "&Fenster" menu, size items 1 to
// 5, in pixels. Their captions ("&100 x100") do not state the sizes.
inline constexpr std::array<int, 5> kZellgroessen{80, 96, 121, 151, 201};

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
