#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// Tiny picture files that claim huge sizes, as a damaged or hostile file
// does, and a measure of what reading them costs.
namespace Riesendateien {

// A TIFF written with libtiff whose images claim `groessen` (24-bit RGB,
// LZW, one strip each) while each holds a few bytes of data: a page of
// 41474 x 3792 pixels takes about 160 bytes.
QByteArray tiff(const QList<QSize>& groessen);

// A TIFF written with libtiff of one grey page of `groesse` in samples of
// `bits` bits (LZW with the horizontal predictor, one strip of four bytes of
// data), whose directory then claims `proben` samples a pixel, as a fuzzer
// changes one value: a page of 16000 x 1 claiming 19789 samples of 8 bits,
// a row of 316 MB, takes 150 bytes.
QByteArray tiffMitProben(QSize groesse, int proben, int bits);

// A GIF whose header claims a screen of `schirm` around `rahmen`, each a
// frame of one pixel's data (a 2-colour palette, no other extension than one
// graphic control): a screen of 65535 x 1525 around one frame of 1 x 1 takes
// 43 bytes. Built byte by byte, as no writer would.
QByteArray gif(QSize schirm, const QList<QRect>& rahmen = {QRect(0, 0, 1, 1)});

// A frame of 40 x 30 (a plasma of 32 colours) that ImageMagick places at
// `wo` on a screen of `schirm`: a valid GIF of under a kilobyte.
QByteArray gifVonImageMagick(QSize schirm, QPoint wo);

// A baseline JPEG of 8 x 8 grey pixels written by Qt, whose frame header then
// claims `groesse`: about 300 bytes, whatever the size claimed.
QByteArray jpeg(QSize groesse);

// A BMP of `bits` bits a pixel (up to 16 grey colours, 8 bits run-length
// coded with `laeufe`) whose header claims `groesse` around a few bytes of
// data.
QByteArray bmp(QSize groesse, int bits, bool laeufe);

// The most memory this process has held at once so far, in MB. What a step
// adds to it is at most what the step allocated and touched.
qint64 spitzenspeicherMB();

// The processor time this process has used so far, in ms, user and system,
// every thread: the work a step does. Unlike the time on the clock, other
// work on a busy machine does not add to it.
qint64 prozessorzeitMs();

} // namespace Riesendateien
