/*
 * Converts colours between QColor and integers that hold red in the lowest byte; only the palette
 * table keeps Qt's order, red highest.
 */
#include "platform/farben.h"

#include <array>

namespace Farben {

QColor palette(int index)
{
    static constexpr std::array<QRgb, 16> kPalette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    if (index < 0 || index >= 16)
        return QColor(0, 0, 0);
    // This constructor ignores alpha, so entries without alpha bits come out opaque.
    return QColor(kPalette[index]);
}

QColor ausBGR(quint32 bbggrr)
{
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

quint32 zuBGR(const QColor& farbe)
{
    return quint32(farbe.red()) | (quint32(farbe.green()) << 8) | (quint32(farbe.blue()) << 16);
}

QColor offeneArbeit()
{
    // Gives red 255, green 192, blue 128.
    return ausBGR(0x80C0FF);
}

} // namespace Farben
