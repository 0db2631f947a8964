#pragma once

#include <QByteArray>
#include <QImage>

// Truevision TGA as Qt reads it back: uncompressed 24-bit true colour,
// bottom row first, with the version 2 footer. Qt reads TGA but cannot write it.
namespace Tga {

QByteArray schreiben(const QImage& bild);

} // namespace Tga
