#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Our PCX codec: ZSoft's run-length pictures in 1 bit (mono or four planes of
// 16 colours), 8 bits with the 256-colour palette behind the data, and 24
// bits as three planes. The header is checked against the data before
// anything is allocated, and runs are clipped at the end of the picture.
namespace Pcx {

// The picture, or a null image with `fehler` set for a damaged or unsupported
// file, or one larger than a picture may be (picbufgrenzen.h; then
// `zuGross` is set).
QImage lesen(const QByteArray& daten, QString* fehler = nullptr, bool* zuGross = nullptr);

// Indexed pictures are written with 8 bits and their palette, everything
// else with 24 bits.
QByteArray schreiben(const QImage& bild);

} // namespace Pcx
