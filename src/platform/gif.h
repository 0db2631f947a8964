#pragma once

#include <QByteArray>
#include <QImage>

// GIF written with giflib (Qt reads GIF but cannot write it). A picture of
// more than 256 colours is reduced by Qt first.
namespace Gif {

// Empty when giflib fails.
QByteArray schreiben(const QImage& bild);

} // namespace Gif
