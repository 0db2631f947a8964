#pragma once

#include <QByteArray>
#include <QSize>

// Pictures with channels beyond colour and alpha, as image programs that
// keep masks or spot colours store them in TIFF. Written with libtiff:
// ImageMagick writes no channel beyond alpha.
namespace Mehrkanalbilder {

// RGB with an alpha channel and `extra` unspecified channels more, of
// `groesse` in samples of `bits` (8 or 16) bits, LZW in strips: red across,
// green down, blue and the alpha in bands, every extra channel a ramp of its
// own. RGBA at 16 bits with one extra channel takes 80 bits a pixel, RGB at
// 8 bits with alpha and five extra channels 72.
QByteArray rgbMitAlpha(QSize groesse, int bits, int extra);

// An empty page of `groesse` (every sample 0) of RGB with alpha and `extra`
// channels more at 16 bits a sample, in strips of 64 rows of ZSTD as libtiff
// compresses them: a page of 10000 x 10000 with five extra channels takes
// 1.8 GB decoded as stored, from a few hundred kilobytes.
QByteArray leerInZstd(QSize groesse, int extra);

} // namespace Mehrkanalbilder
