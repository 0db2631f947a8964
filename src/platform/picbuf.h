#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <stdexcept>

// File-type codes of pictures, as album files and the picture dialogs store
// them.
namespace Bildtyp {
constexpr int NachEndung = 0;
constexpr int TIF = 1;
constexpr int TGA = 2;
constexpr int BMP = 3;
constexpr int GIF = 4;
constexpr int DIB = 5;
constexpr int PCX = 6;
constexpr int JPG = 7;
constexpr int OLE = 8;
constexpr int FIF = 9;
constexpr int KeineDatei = 98;
constexpr int Unbekannt = 99;
} // namespace Bildtyp

// A failure of the picture buffer: the error number callers test and a text
// for the user.
class PicbufFehler : public std::runtime_error
{
public:
    // The numbers callers test.
    static constexpr int DateiFehlt = 20100;     // missing or cannot be opened
    static constexpr int Unlesbar = 20101;       // damaged or of a format we cannot read
    static constexpr int FifFehlt = 20161;       // fractal pictures cannot be decoded here
    static constexpr int JpegUnlesbar = 20183;
    static constexpr int Schreibfehler = 20102;  // the file could not be written
    // Larger than a picture may be, or more strongly compressed than the
    // program opens (picbufgrenzen.h): the text says which.
    static constexpr int ZuGross = 20104;
    static constexpr int Unersetzbar = 20105;    // a file whose other images cannot be kept

    PicbufFehler(int nummer, const QString& text);
    int nummer() const { return m_nummer; }
    QString text() const;

private:
    int m_nummer;
};

// `bild` scaled to `groesse` (aspect not kept), smoothly. A picture of one
// bit a pixel (a scanned page) becomes grey pixels, each the average of the
// pixels it covers, without a colour copy of the whole picture (a page at
// 600 dpi is 4.3 MB at one bit a pixel, 139 MB in colour).
QImage Bild_skaliert(const QImage& bild, QSize groesse);

// Holds one picture and loads and saves it. Load and save read the file
// name, type, image index and JPEG quality from the public fields, as the
// callers set them before the call.
//
// A file is read as the kind its content shows, whatever its name or the
// type set: TIFF through libtiff (page count, images behind a trailing tail,
// all images of a file written in one pass), PCX and TGA by our own codecs,
// GIF, BMP and JPEG each by Qt's reader of that kind alone. Content of any
// other kind is refused as a damaged picture of the type asked for. GIF is
// written with giflib, TGA and PCX by our codecs, the rest through Qt's
// writers. Every file is written completely or not at all.
class Picbuf
{
public:
    QString Dateiname;
    int Dateityp = Bildtyp::NachEndung;
    int Bildindex = 0;        // image of a multi-image file, from 0
    int Kompression = 0;      // JPEG quality 1..100; 0 = the writer's default

    // Images in the file last loaded.
    int Bildanzahl() const { return m_bildanzahl; }
    int Bildbreite() const { return m_bild.width(); }
    int Bildhoehe() const { return m_bild.height(); }
    // The size of the picture in its file; the picture's own size when it
    // came from memory or was loaded at full size.
    QSize Originalgroesse() const { return m_original.isValid() ? m_original : m_bild.size(); }

    const QImage& bild() const { return m_bild; }
    void Bildinhalt(const QImage& bild);

    // Loads image Bildindex of Dateiname as Dateityp. With a size, the
    // picture is decoded no larger than needed to fit it (aspect kept),
    // which is much faster for large JPEG files. A picture whose file claims
    // more pixels than picbufgrenzen.h allows is refused before it is
    // decoded. Throws PicbufFehler.
    void Laden(QSize hoechstens = QSize());
    // The same for the bytes of a file: `daten` is read as the file
    // Dateiname would be (its name gives the type and appears in messages).
    void Laden_aus(const QByteArray& daten, QSize hoechstens = QSize());
    // Writes the picture to Dateiname as Dateityp, replacing the file.
    void Speichern() const;
    // The bytes Speichern would write, without writing them; empty when the
    // picture cannot be written as Dateityp.
    QByteArray Kodiert() const;
    // Writes the picture in place of image Bildindex of the file Dateiname,
    // a TIFF or GIF of several images (by its content); every other image
    // stays as it is stored. Throws PicbufFehler: Unersetzbar when the others cannot be
    // kept (another kind of file, blocks that cannot be followed, an image
    // that cannot be copied), Schreibfehler when the file cannot be written;
    // the file is then as it was.
    void Bild_ersetzen() const;

    // A new true-colour picture filled with `farbe`.
    void Neu_anlegen(int breite, int hoehe, QRgb farbe);

    // The type a file name's extension gives (0 = none known).
    static int typAusEndung(const QString& dateiname);
    // The number of images in a file, without decoding them. Throws
    // PicbufFehler.
    static int seitenLesen(const QString& datei, int typ = Bildtyp::NachEndung);
    // Writes all `bilder` as the images of one TIFF file. A picture of one
    // bit a pixel keeps it, an indexed picture of at most 16 colours is
    // stored with 4 bits per pixel, other indexed pictures with 8, the rest
    // as 24-bit RGB.
    static void tiffSchreiben(const QString& datei, const QList<QImage>& bilder);

private:
    QImage m_bild;
    QSize m_original;
    int m_bildanzahl = 0;
};
