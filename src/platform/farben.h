#pragma once

#include <QColor>
#include <QtGlobal>

// Colours and sizes as the program has always given them: palette indices of
// the classic 16-colour PC palette, colour literals written &HBBGGRR, and
// lengths in twips.
namespace Farben {

// Palette index 0..15 (QBColor); anything else is black.
QColor palette(int index);

// A colour value written &HBBGGRR.
QColor ausBGR(quint32 bbggrr);
quint32 zuBGR(const QColor& farbe);

// The colour a button shows while work is pending (&H80C0FF).
QColor offeneArbeit();

} // namespace Farben

namespace Masse {

constexpr int kTwipsJePixel = 15;   // at 96 dpi

constexpr int twipsZuPixel(int twips) { return twips / kTwipsJePixel; }
constexpr int pixelZuTwips(int pixel) { return pixel * kTwipsJePixel; }

} // namespace Masse
