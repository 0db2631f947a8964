#pragma once

#include <QtGlobal>

// How much memory a picture file may make the program take. A file's header
// states its size, and a damaged or hostile file states any size it likes: a
// TIFF of 162 bytes can claim 41474 x 3792 pixels. Every reader checks the
// sizes a file claims against these before it decodes or allocates anything.
namespace Bildgrenzen {

// One picture: 100 million pixels, 400 MB as 32-bit pixels. An A4 page
// scanned in colour at 600 dpi (35 million) and the largest camera frames
// (about 60 million) pass; a colour A4 page at 1200 dpi (140 million) does not.
constexpr qint64 PixelJeBild = 100'000'000;

// Every image decoded from one file together (all thumbnails of an album
// file): no more than the largest single picture, so reading a whole file
// never costs more than one picture does.
constexpr qint64 PixelJeDatei = PixelJeBild;

// The most bytes one picture takes in memory, and the most a decoding
// library may allocate at once for it.
constexpr qint64 BytesJeBild = PixelJeBild * 4;

} // namespace Bildgrenzen
