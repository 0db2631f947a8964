#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Multi-image TIFF through libtiff, in memory. A file whose images are
// followed by other bytes (an album file's tail) reads as any other. The
// sizes a file claims, and what decoding a page costs, are checked against
// the limits of picbufgrenzen.h before any pixel is decoded or allocated.
namespace Tiff {

struct Seite
{
    QImage bild;      // null on failure; one bit a pixel for a bilevel page, else 32-bit
    QSize groesse;    // from the image's directory, also without `mitPixeln`
    int seiten = 0;   // images in the file
    int bits = 0;     // bits per pixel of the image as stored
    QString fehler;
    bool zuGross = false;   // refused for its size (or the file's), not damaged
    // Refused as its data would decode to more, a byte, than the program
    // opens in its compression; not damaged.
    bool zuStarkKomprimiert = false;
};

// The most bytes decoding one page may take, as shown (32-bit pixels, one
// bit a pixel for a bilevel page) and as stored (every strip or tile whole,
// every channel): a page beyond is refused as too large (`zuGross`) before
// it is decoded. The program opens pages up to
// Bildgrenzen::BytesGespeichertJeBild; a process that must keep every read
// short sets less. For every thread.
void entpackgrenzeSetzen(qint64 bytes);
qint64 entpackgrenze();

// Image `index` (from 0) of `daten`; with `mitPixeln` false only its size and
// the page count are read.
Seite lesen(const QByteArray& daten, int index, bool mitPixeln = true);

// Every image of `daten` in one pass through the file (reading them one by
// one walks the chain of images from the start each time). The sizes of all
// images are read and checked first; only when each one and their sum are
// within bounds are the pixels decoded, and with `mitPixeln` false never.
// Stops at the first image that cannot be read: that one carries the failure.
QList<Seite> alleLesen(const QByteArray& daten, bool mitPixeln = true);

// All `bilder` as the images of one file, written in one pass. Pictures of
// one bit a pixel keep it: in white and black as CCITT group 4 (as a scanned
// page is stored), in two other colours with a palette. Indexed pictures of
// at most 16 colours get 4 bits per pixel and a palette, other indexed
// pictures 8 bits and a palette, the rest 24-bit RGB. Empty when libtiff
// fails.
QByteArray schreiben(const QList<QImage>& bilder);

// The file `daten` with its image `index` replaced by `bild` (written as
// schreiben() writes it); every other image is copied as it is stored, its
// compressed data and its tags, in the file's byte order. Empty, with the
// reason in `fehler`, when the file cannot be read so far or an image cannot
// be copied (old-style JPEG compression).
QByteArray ersetzen(const QByteArray& daten, int index, const QImage& bild, QString* fehler = nullptr);

} // namespace Tiff
