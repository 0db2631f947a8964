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

// What a picture costs follows what its file holds, not what its header
// claims: a GIF of 43 bytes can claim a screen of 65535 x 1525 pixels around
// one pixel of image, a JPEG of 291 bytes 9999 x 9999 pixels. Up to this
// many pixels (2048 x 2048, 16 MB as 32-bit pixels) any file may claim; what
// lies beyond must be held by its data.
constexpr qint64 PixelOhneDaten = qint64(1) << 22;
constexpr qint64 BytesOhneDaten = PixelOhneDaten * 4;

// The most pixels a byte of a JPEG or BMP file, or of a TIFF page decoded
// into colour, can hold. A JPEG stores every 8 x 8 block of its finest
// component with at least one bit (512 pixels a byte), a BMP a pixel with at
// least one bit, or a run of up to 255 pixels in two bytes; this leaves room
// for arithmetic coding and runs that skip plain areas. A bilevel TIFF page
// (a scan in black and white) is held at one bit a pixel and bounded by what
// that costs: a page of 10000 x 10000 takes 12.5 MB, within BytesOhneDaten,
// however few bytes its compression needs (CCITT group 4 stores a blank A4
// page at 600 dpi in one kilobyte).
constexpr qint64 PixelJeByte = 4096;

// The most bytes a byte of a file decodes to: the 32-bit pixels it can hold.
// A TIFF pixel as stored may take more than its 32 bits shown (RGB with alpha
// and extra channels at 16 bits a sample takes 80), and libtiff decodes
// strips and tiles as stored before they are shown.
constexpr qint64 BytesJeByte = PixelJeByte * 4;

} // namespace Bildgrenzen
