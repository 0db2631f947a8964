#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Multi-image TIFF through libtiff, in memory. A file whose images are
// followed by other bytes (an album file's tail) reads as any other.
namespace Tiff {

struct Seite
{
    QImage bild;      // null on failure
    QSize groesse;    // from the image's directory, also without `mitPixeln`
    int seiten = 0;   // images in the file
    int bits = 0;     // bits per pixel of the image as stored
    QString fehler;
};

// Image `index` (from 0) of `daten`; with `mitPixeln` false only its size and
// the page count are read.
Seite lesen(const QByteArray& daten, int index, bool mitPixeln = true);

// Every image of `daten` in one pass through the file (reading them one by
// one walks the chain of images from the start each time). Stops at the
// first image that cannot be read: that one carries the failure.
QList<Seite> alleLesen(const QByteArray& daten);

// All `bilder` as the images of one file, written in one pass. Indexed
// pictures of at most 16 colours get 4 bits per pixel and a palette, other
// indexed pictures 8 bits and a palette, the rest 24-bit RGB. Empty when
// libtiff fails.
QByteArray schreiben(const QList<QImage>& bilder);

} // namespace Tiff
