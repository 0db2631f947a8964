#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Our PCX codec: ZSoft's run-length pictures of 2 to 16 colours (one to four
// planes of one bit, or two or four bits to a pixel in one plane), 8 bits with
// the 256-colour palette behind the data (grey without one), and true colour
// as three planes of 8 bits, or four with alpha. The header is checked
// against the data before anything is allocated, and runs are clipped at the
// end of the picture.
namespace Pcx {

// The picture, or a null image with `fehler` set for a damaged or unsupported
// file, or one larger than a picture may be (picbufgrenzen.h; then
// `zuGross` is set).
QImage lesen(const QByteArray& daten, QString* fehler = nullptr, bool* zuGross = nullptr);

// Indexed pictures are written with 8 bits and their palette, everything
// else with 24 bits.
QByteArray schreiben(const QImage& bild);

} // namespace Pcx
