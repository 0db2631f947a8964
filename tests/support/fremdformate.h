#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// Picture files of kinds the program does not read, each under a kilobyte,
// as a figure named ".jpg" may hold them: Qt has a reader for every one.
namespace Fremdformate {

// A lossless WebP whose header claims `groesse` (at most 16384 x 16384)
// around a few bytes of data: 34 bytes. Built byte by byte.
QByteArray webp(QSize groesse);

// An SVG drawing of `groesse` filled with one rectangle: about 120 bytes.
QByteArray svg(QSize groesse);

struct Datei
{
    const char* art;   // for the test's trace
    QByteArray inhalt;
};

// The WebP and SVG claiming 10000 x 9999, and a PBM, a PGM and a PNG cut
// after 600 bytes, the last three written by ImageMagick.
QList<Datei> alle();

} // namespace Fremdformate
