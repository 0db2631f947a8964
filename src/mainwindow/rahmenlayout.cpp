/*
 * Splits the frame's inner width between a text window and whole album columns, reckoning in
 * twips.
 */
#include "mainwindow/rahmenlayout.h"

#include "platform/farben.h"

#include <cmath>

int Textfensterbreite_im_Rahmen(int innenbreite, int zellgroesse, int rollbalken, int rahmen)
{
    const int breit = 520;
    if (innenbreite >= 1000)
        return breit;
    // The layout was always worked out in twips.
    const double p = Masse::kTwipsJePixel;
    const double rand = std::round(p * (2 * rahmen + rollbalken));
    const double zelle = zellgroesse * p;
    double breite = std::floor(innenbreite * p / 2);
    const double spalten = zelle > 0 ? std::floor((breite - rand) / zelle) : 0;
    if (spalten >= 1) {
        const double raster = std::round(zelle * spalten);
        // In pixels, 800 wide with cells of 151 and a margin of 24 gives 400 + 98 - 24 = 474,
        // leaving 326 = 2 * 151 + 24.
        breite += std::fmod(breite, raster) - rand;
        // Tested before growing, so the result can pass 520: 474 becomes 625.
        if (breit * p > breite && spalten > 1)
            breite += std::round(zelle);
    }
    return static_cast<int>(std::lround(breite / p));
}
