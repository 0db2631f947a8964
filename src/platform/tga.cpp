#include "platform/tga.h"

namespace Tga {

QByteArray schreiben(const QImage& bild)
{
    const QImage quelle = bild.convertToFormat(QImage::Format_RGB32);
    const int b = quelle.width();
    const int h = quelle.height();
    QByteArray aus(18, '\0');
    aus[2] = 2;   // uncompressed true colour
    aus[12] = static_cast<char>(b & 0xFF);
    aus[13] = static_cast<char>((b >> 8) & 0xFF);
    aus[14] = static_cast<char>(h & 0xFF);
    aus[15] = static_cast<char>((h >> 8) & 0xFF);
    aus[16] = 24;
    aus.reserve(18 + qsizetype(b) * h * 3);
    for (int y = h - 1; y >= 0; --y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(quelle.constScanLine(y));
        for (int x = 0; x < b; ++x) {
            aus.append(static_cast<char>(qBlue(zeile[x])));
            aus.append(static_cast<char>(qGreen(zeile[x])));
            aus.append(static_cast<char>(qRed(zeile[x])));
        }
    }
    // The TGA 2.0 footer without extension and developer areas; Qt reads no
    // TGA without it.
    aus.append(QByteArray(8, '\0'));
    aus.append("TRUEVISION-XFILE.", 17);
    aus.append('\0');
    return aus;
}

} // namespace Tga
