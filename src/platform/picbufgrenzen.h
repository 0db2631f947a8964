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

// The most pixels a byte of a JPEG or BMP file can hold. A JPEG stores
// every 8 x 8 block of its finest component with at least one bit (512
// pixels a byte), a BMP a pixel with at least one bit, or a run of up to 255
// pixels in two bytes; this leaves room for arithmetic coding and runs that
// skip plain areas.
constexpr qint64 PixelJeByte = 4096;

// The most bytes a byte of a TIFF page's data decodes to as stored, where
// the page costs more than any file may claim: its strips and tiles are
// decoded as stored before they are shown, and a pixel as stored may take
// more than its 32 bits shown (RGB with alpha and extra channels at 16 bits
// a sample takes 80). LZW, Deflate and PackBits cannot reach it, so a page
// claiming more lacks its data; ZSTD goes beyond it (tiff.cpp). What a TIFF
// page shows is bounded by the cap on pixels alone, whatever its
// compression: a blank grey A4 page at 600 dpi shows as 139 MB from a few
// kilobytes of LZMA, and a bilevel page (a scan in black and white) is held
// at one bit a pixel, a page of 10000 x 10000 in 12.5 MB (CCITT group 4
// stores a blank A4 page at 600 dpi in one kilobyte).
constexpr qint64 BytesJeByte = PixelJeByte * 4;

// The most bytes a picture's pixels may take decoded as its file stores
// them: 16 a pixel (four channels of 32 bits, or eight of 16), so that a
// TIFF page of RGB with alpha and extra channels at 16 bits a sample is read
// up to the cap on pixels. libtiff decodes one strip or tile at a time, each
// within BytesJeBild; the page as a whole costs time, seconds at this bound.
constexpr qint64 BytesGespeichertJeBild = PixelJeBild * 16;

} // namespace Bildgrenzen
