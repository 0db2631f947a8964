#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Truevision TGA. Read: colour-mapped (8 or 16-bit indices into a map of 15,
// 16, 24 or 32-bit entries), true colour of 15, 16, 24 and 32 bits and grey
// of 8 bits, each uncompressed or run-length encoded, with either origin,
// with or without the version 2 footer. The header is checked against the
// data before anything is allocated, and runs are cut at the end of the
// picture. Written: uncompressed 24-bit true colour, bottom row first, with
// the version 2 footer.
namespace Tga {

// The picture, or a null image with `fehler` set for a damaged or unsupported
// file, or one larger than a picture may be (picbufgrenzen.h; then `zuGross`
// is set).
QImage lesen(const QByteArray& daten, QString* fehler = nullptr, bool* zuGross = nullptr);

QByteArray schreiben(const QImage& bild);

} // namespace Tga
