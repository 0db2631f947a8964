/*
 * Builds small picture files whose headers claim more than their data holds, and reads the memory
 * and processor time the process has used. The TIFFs get raw bytes through libtiff, the GIF and
 * BMP are put together here with the low byte first, and the JPEG is written by Qt and then
 * patched. One GIF comes from ImageMagick instead, as an ordinary file with an offset frame.
 * Failures are reported to gtest while the functions return the bytes they have. Both measures
 * count from the start of the process, so the cost of a step is the difference between two
 * readings.
 */
#include "support/riesendateien.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <tiffio.h>

namespace Riesendateien {

QByteArray tiff(const QList<QSize>& groessen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("riese.tif"));
    TIFF* t = TIFFOpen(pfad.toLocal8Bit().constData(), "w");
    if (!t) {
        ADD_FAILURE() << "libtiff cannot write " << pfad.toStdString();
        return QByteArray();
    }
    char daten[4] = {0x00, 0x01, 0x02, 0x03};
    for (const QSize& g : groessen) {
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(g.width()));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(g.height()));
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        // One strip spans the page, so strip 0 is the only one that needs data.
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(g.height()));
        // The raw call stores the bytes as they are, past the LZW encoder, so their number need
        // not fit the size claimed.
        EXPECT_EQ(TIFFWriteRawStrip(t, 0, daten, sizeof daten), static_cast<tmsize_t>(sizeof daten));
        // Ends this page and clears the tags, so each size gets a directory of its own.
        EXPECT_TRUE(TIFFWriteDirectory(t));
    }
    TIFFClose(t);
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray tiffMitProben(QSize groesse, int proben, int bits)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("proben.tif"));
    // The "l" forces little-endian order on every machine, which the patching of the bytes below
    // relies on.
    TIFF* t = TIFFOpen(pfad.toLocal8Bit().constData(), "wl");
    if (!t) {
        ADD_FAILURE() << "libtiff cannot write " << pfad.toStdString();
        return QByteArray();
    }
    char daten[4] = {0x00, 0x01, 0x02, 0x03};
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(groesse.width()));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(groesse.height()));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
    // libtiff writes a consistent page of one sample; the claim of `proben` enters only
    // afterwards, in the finished bytes.
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(groesse.height()));
    EXPECT_EQ(TIFFWriteRawStrip(t, 0, daten, sizeof daten), static_cast<tmsize_t>(sizeof daten));
    EXPECT_TRUE(TIFFWriteDirectory(t));
    TIFFClose(t);
    QFile f(pfad);
    QByteArray d = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // The one directory's entry for the samples a pixel, its value a short
    // in the entry itself (little-endian, as written).
    const auto zahl = [&d](qsizetype stelle, int bytes) {
        quint32 wert = 0;
        // Goes from the last byte to the first, so the first ends up lowest: 0x15 0x01 gives
        // 0x0115 = 277.
        for (int i = bytes - 1; i >= 0; --i)
            wert = (wert << 8) | static_cast<uchar>(d[stelle + i]);
        return static_cast<qsizetype>(wert);
    };
    // Byte 4 of the header holds the offset of the first directory, which begins with a count of
    // two bytes.
    const qsizetype verzeichnis = zahl(4, 4);
    for (qsizetype i = 0; i < zahl(verzeichnis, 2); ++i) {
        // Each entry takes 12 bytes: tag, type, number of values, and the value from byte 8 on. In
        // a directory at 12, entry 3 starts at 12 + 2 + 36 = 50.
        const qsizetype eintrag = verzeichnis + 2 + 12 * i;
        if (zahl(eintrag, 2) == TIFFTAG_SAMPLESPERPIXEL) {
            // A short holds up to 65535; 19789 is 0x4D4D, so both bytes become 0x4D.
            d[eintrag + 8] = static_cast<char>(proben & 0xFF);
            d[eintrag + 9] = static_cast<char>(proben >> 8);
            return d;
        }
    }
    ADD_FAILURE() << "libtiff wrote no samples a pixel";
    return d;
}

namespace {

// Keeps the lower 16 bits, low byte first: 1525 is 0x05F5 and goes in as F5 05.
void wort(QByteArray& d, int wert)
{
    d.append(static_cast<char>(wert & 0xFF));
    d.append(static_cast<char>((wert >> 8) & 0xFF));
}

} // namespace

// No frame is checked against the screen, and each carries the same five bytes of data whatever
// its size. The parts add up to 27 bytes before the frames, 15 a frame and 1 at the end: 43 for
// one frame, 58 for two.
QByteArray gif(QSize schirm, const QList<QRect>& rahmen)
{
    QByteArray d("GIF89a");
    wort(d, schirm.width());
    wort(d, schirm.height());
    // The length is passed because the bytes contain zeros, at which a plain literal would end.
    d.append(QByteArray("\x80\x00\x00" "\x00\x00\x00\xFF\xFF\xFF", 9));
    d.append(QByteArray("\x21\xF9\x04\x00\x00\x00\x00\x00", 8));
    for (const QRect& r : rahmen) {
        d.append('\x2C');
        wort(d, r.x());
        wort(d, r.y());
        wort(d, r.width());
        wort(d, r.height());
        d.append('\x00');
        // Code size 2: a clear code, pixel 0, the end code.
        d.append(QByteArray("\x02\x02\x44\x01\x00", 5));
    }
    d.append('\x3B');
    return d;
}

QByteArray gifVonImageMagick(QSize schirm, QPoint wo)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("versetzt.gif"));
    // A screen of 100 x 80 and the point (5, 7) give "100x80+5+7"; -repage sets this without
    // touching the pixels.
    const QString seite = QStringLiteral("%1x%2+%3+%4").arg(schirm.width()).arg(schirm.height()).arg(wo.x()).arg(wo.y());
    EXPECT_EQ(QProcess::execute(QStringLiteral("convert"),
                                {QStringLiteral("-size"), QStringLiteral("40x30"), QStringLiteral("plasma:fractal"),
                                 QStringLiteral("-seed"), QStringLiteral("3"), QStringLiteral("-colors"),
                                 QStringLiteral("32"), QStringLiteral("-repage"), seite, pfad}),
              0);
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray bmp(QSize groesse, int bits, bool laeufe)
{
    const auto wort32 = [](QByteArray& d, quint32 wert) {
        for (int b = 0; b < 4; ++b)
            d.append(static_cast<char>((wert >> (8 * b)) & 0xFF));
    };
    // 2 entries at 1 bit, 16 at 4 and at 8 bits, none at 24.
    const int farben = bits <= 8 ? std::min(1 << bits, 16) : 0;
    // A run of two pixels and the end of the picture, or eight bytes of
    // pixels.
    const QByteArray pixel = laeufe ? QByteArray("\x02\x00\x00\x01", 4) : QByteArray(8, '\0');
    // Where the pixels start, after both headers and four bytes a colour: 14 + 40 + 64 = 118 with
    // 16 colours, 54 with none.
    const quint32 anfang = 14 + 40 + 4 * farben;
    QByteArray d("BM");
    wort32(d, anfang + pixel.size());
    wort32(d, 0);
    wort32(d, anfang);
    wort32(d, 40);
    wort32(d, groesse.width());
    wort32(d, groesse.height());
    d.append(QByteArray("\x01\x00", 2));
    d.append(static_cast<char>(bits));
    d.append('\0');
    wort32(d, laeufe ? 1 : 0);
    wort32(d, pixel.size());
    wort32(d, 2835);
    wort32(d, 2835);
    wort32(d, farben);
    wort32(d, 0);
    for (int i = 0; i < farben; ++i) {
        // With 16 colours the steps are 17, from 0 to 255; the max keeps the divisor above zero
        // for a palette of one.
        const char grau = static_cast<char>(i * 255 / std::max(1, farben - 1));
        d.append(grau).append(grau).append(grau).append('\0');
    }
    return d + pixel;
}

QByteArray jpeg(QSize groesse)
{
    QImage bild(8, 8, QImage::Format_Grayscale8);
    bild.fill(128);
    QByteArray d;
    QBuffer puffer(&d);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(bild.save(&puffer, "jpg", 50));
    // The marker is followed by two bytes of length and one of precision, so the height stands at
    // 5 and the width at 7, high byte first.
    const qsizetype sof = d.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GT(sof, 0);
    // EXPECT does not stop the function, so without this check a missing marker would patch the
    // wrong bytes.
    if (sof > 0) {
        d[sof + 5] = static_cast<char>(groesse.height() >> 8);
        d[sof + 6] = static_cast<char>(groesse.height() & 0xFF);
        d[sof + 7] = static_cast<char>(groesse.width() >> 8);
        d[sof + 8] = static_cast<char>(groesse.width() & 0xFF);
    }
    return d;
}

qint64 spitzenspeicherMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    // Linux counts ru_maxrss in kilobytes. The peak never falls, so a step that stays below an
    // earlier one adds nothing.
    return nutzung.ru_maxrss / 1024;
}

qint64 prozessorzeitMs()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(nutzung.ru_utime) + ms(nutzung.ru_stime);
}

} // namespace Riesendateien
