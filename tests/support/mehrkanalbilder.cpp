/*
 * Makes TIFF pages with channels beyond RGB and alpha and returns them as bytes. Both makers open
 * the file and set its tags through the same helper, since libtiff needs the layout before the
 * first data. One then writes a computed pattern row by row, the other zeros strip by strip. The
 * file is closed before it is read back, because closing writes the directory.
 */
#include "support/mehrkanalbilder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Mehrkanalbilder {

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file `pfad` opened by libtiff for a page of `groesse` of RGB with alpha
// and `extra` unspecified channels more, in samples of `bits` bits,
// compressed as `kompression` in strips of `zeilen` rows.
TIFF* seite(const QString& pfad, QSize groesse, int bits, int extra, int kompression, uint32_t zeilen)
{
    TIFF* t = TIFFOpen(pfad.toLocal8Bit().constData(), "w");
    if (!t) {
        ADD_FAILURE() << "libtiff cannot write " << pfad.toStdString();
        return nullptr;
    }
    // Alpha counts as the first extra sample: with `extra` 2 the list is alpha, unspecified,
    // unspecified, at six samples a pixel.
    std::vector<uint16_t> arten(static_cast<size_t>(1 + extra), EXTRASAMPLE_UNSPECIFIED);
    arten[0] = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(groesse.width()));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(groesse.height()));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
    // Has to precede the extra samples, as libtiff refuses more of them than the samples a pixel
    // it knows of.
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 4 + extra);
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(arten.size()), arten.data());
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, kompression);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, zeilen);
    return t;
}

} // namespace

QByteArray rgbMitAlpha(QSize groesse, int bits, int extra)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("mehrkanal.tif"));
    TIFF* t = seite(pfad, groesse, bits, extra, COMPRESSION_LZW, 16);
    if (!t)
        return QByteArray();
    const int proben = 4 + extra;
    const int hoechst = (1 << bits) - 1;
    std::vector<uint16_t> werte(static_cast<size_t>(groesse.width()) * proben);
    std::vector<uint8_t> zeile(werte.size() * static_cast<size_t>(bits / 8));
    for (int y = 0; y < groesse.height(); ++y) {
        for (int x = 0; x < groesse.width(); ++x) {
            uint16_t* p = werte.data() + static_cast<size_t>(x) * proben;
            // At 8 bits and a width of 100, column 50 gets 50 * 255 / 100 = 127 and the last
            // column 252.
            p[0] = static_cast<uint16_t>(x * hoechst / groesse.width());
            p[1] = static_cast<uint16_t>(y * hoechst / groesse.height());
            // Squares of 16 pixels alternate between a third of the maximum and all of it, 85 and
            // 255 at 8 bits.
            p[2] = static_cast<uint16_t>((x / 16 + y / 16) % 2 ? hoechst : hoechst / 3);
            p[3] = static_cast<uint16_t>(y < groesse.height() / 2 ? hoechst : hoechst / 2);
            // The ramps start 37 apart, at column 0 with 0, 37 and 74, and wrap to 0 after the
            // maximum.
            for (int k = 0; k < extra; ++k)
                p[4 + k] = static_cast<uint16_t>((x + 37 * k) % (hoechst + 1));
        }
        if (bits == 8) {
            for (size_t i = 0; i < werte.size(); ++i)
                zeile[i] = static_cast<uint8_t>(werte[i]);
        } else {
            // Samples of 16 bits stay in the machine's byte order, which libtiff also gives a file
            // opened with a plain "w".
            std::memcpy(zeile.data(), werte.data(), zeile.size());
        }
        if (TIFFWriteScanline(t, zeile.data(), static_cast<uint32_t>(y), 0) != 1) {
            ADD_FAILURE() << "libtiff cannot write row " << y;
            break;
        }
    }
    TIFFClose(t);
    return lesen(pfad);
}

QByteArray leerInZstd(QSize groesse, int extra)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("leer.tif"));
    constexpr uint32_t zeilen = 64;
    TIFF* t = seite(pfad, groesse, 16, extra, COMPRESSION_ZSTD, zeilen);
    if (!t)
        return QByteArray();
    const auto streifen = static_cast<tmsize_t>(TIFFStripSize(t));
    // One strip of zeros serves all strips, so a tall page is never held decoded as a whole.
    std::vector<uint8_t> leer(static_cast<size_t>(streifen), 0);
    for (uint32_t i = 0; i < TIFFNumberOfStrips(t); ++i) {
        const uint32_t ab = i * zeilen;
        // The last strip has only the rows left over: a page 100 high is written as 64 and 36.
        const tmsize_t bytes = TIFFVStripSize(t, std::min(zeilen, static_cast<uint32_t>(groesse.height()) - ab));
        if (TIFFWriteEncodedStrip(t, i, leer.data(), bytes) != bytes) {
            ADD_FAILURE() << "libtiff cannot write strip " << i;
            break;
        }
    }
    TIFFClose(t);
    return lesen(pfad);
}

} // namespace Mehrkanalbilder
