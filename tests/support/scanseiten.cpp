/*
 * Produces scan-like pages as file bytes, through libtiff, through command-line tools
 * (ImageMagick, netpbm and libtiff's own) or built directly, and decodes a TIFF as libtiff sees it
 * for comparison. Since bytes go in and out, the functions can be chained: a PBM pattern through
 * pnmtotiff, its TIFF into tiles, a tag of that changed. Files needed on the way lie in a
 * temporary folder that vanishes on return, so results are read before that. The tools must be
 * installed; a failing tool is a gtest failure, except in the decoder, where it gives a null
 * image.
 */
#include "support/scanseiten.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace Scanseiten {

namespace {

// A file that cannot be opened gives an empty array without a gtest failure of its own.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of one bilevel page of `groesse`, `kompression`, in strips of
// `zeilenJeStreifen` rows (0: all) or in tiles of `kante` x `kante`, 0 white
// unless `schwarzNull`, written with libtiff; `daten` writes the page's data.
QByteArray seite(QSize groesse, int kompression, bool schwarzNull, int zeilenJeStreifen, int kante,
                 const std::function<void(TIFF*)>& daten)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("seite.tif"));
    TIFF* t = TIFFOpen(pfad.toLocal8Bit().constData(), "w");
    if (!t) {
        ADD_FAILURE() << "libtiff cannot write " << pfad.toStdString();
        return QByteArray();
    }
    const auto hoehe = static_cast<uint32_t>(groesse.height());
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(groesse.width()));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, hoehe);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, schwarzNull ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_MINISWHITE);
    TIFFSetField(t, TIFFTAG_COMPRESSION, kompression);
    // Setting the tile tags is what makes the page tiled for libtiff, so a page gets either these
    // or the strip tag. `kante` has to be a multiple of 16, or libtiff refuses it when writing.
    if (kante > 0) {
        TIFFSetField(t, TIFFTAG_TILEWIDTH, static_cast<uint32_t>(kante));
        TIFFSetField(t, TIFFTAG_TILELENGTH, static_cast<uint32_t>(kante));
    } else {
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, zeilenJeStreifen > 0 ? static_cast<uint32_t>(zeilenJeStreifen) : hoehe);
    }
    // Runs once the layout is set, as libtiff allows no change to it after the first data; the
    // callback may still add tags before it writes.
    daten(t);
    TIFFClose(t);
    return lesen(pfad);
}

} // namespace

// The one place that defines the black bar, shared by the pages that draw it. A page of 1000 x 500
// has it at columns 100 to 899 and rows 50 to 149; a page under 5 rows gets an empty rectangle and
// so no bar.
QRect balken(QSize groesse)
{
    return QRect(groesse.width() / 10, groesse.height() / 10, groesse.width() * 8 / 10, groesse.height() / 5);
}

QByteArray tiff(QSize groesse, const Art& art)
{
    return seite(groesse, COMPRESSION_CCITTFAX4, art.schwarzNull, art.zeilenJeStreifen, 0, [&](TIFF* t) {
        TIFFSetField(t, TIFFTAG_FILLORDER, art.niedrigesBitZuerst ? FILLORDER_LSB2MSB : FILLORDER_MSB2LSB);
        TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(t, TIFFTAG_XRESOLUTION, 600.0F);
        TIFFSetField(t, TIFFTAG_YRESOLUTION, 600.0F);
        // A black pixel is a one on a min-is-white page.
        const uint8_t weiss = art.schwarzNull ? 0xFF : 0x00;
        const QRect r = art.balken ? balken(groesse) : QRect();
        // One bit a pixel, rounded up to whole bytes: 1001 pixels take 126.
        std::vector<uint8_t> zeile((static_cast<size_t>(groesse.width()) + 7) / 8);
        for (int y = 0; y < groesse.height(); ++y) {
            // Each row starts white again, since the XOR below would turn the bar of the row
            // before back to white.
            std::fill(zeile.begin(), zeile.end(), weiss);
            // The null rectangle of a page without a bar contains no row, so all its rows stay
            // white.
            if (r.contains(r.left(), y)) {
                // XOR makes a white pixel black whichever value white has: a zero becomes a one, a
                // one a zero. Column 10 flips the bit 0x20 of byte 1.
                for (int x = r.left(); x <= r.right(); ++x)
                    zeile[static_cast<size_t>(x / 8)] ^= static_cast<uint8_t>(0x80 >> (x % 8));
            }
            if (TIFFWriteScanline(t, zeile.data(), static_cast<uint32_t>(y), 0) != 1) {
                ADD_FAILURE() << "libtiff cannot write row " << y;
                break;
            }
        }
    });
}

QByteArray ohneDaten(QSize groesse, int kompression, int kante)
{
    return seite(groesse, kompression, false, 0, kante, [kante](TIFF* t) {
        char daten[4] = {0x00, 0x01, 0x02, 0x03};
        // The raw calls bypass the codec, so the same four bytes go in under any `kompression`. Of
        // a tiled page only tile 0 gets data.
        const tmsize_t geschrieben =
            kante > 0 ? TIFFWriteRawTile(t, 0, daten, sizeof daten) : TIFFWriteRawStrip(t, 0, daten, sizeof daten);
        EXPECT_EQ(geschrieben, static_cast<tmsize_t>(sizeof daten));
        EXPECT_TRUE(TIFFWriteDirectory(t));
    });
}

QByteArray vonImageMagick(QSize groesse)
{
    // For 800 x 600 this runs convert with -size 800x600 xc:white -depth 1 -compress Group4; the
    // overload adds the output path.
    return vonImageMagick({QStringLiteral("-size"), QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height()),
                           QStringLiteral("xc:white"), QStringLiteral("-depth"), QStringLiteral("1"),
                           QStringLiteral("-compress"), QStringLiteral("Group4")});
}

QByteArray pbmmake(const QStringList& argumente)
{
    QProcess erzeugen;
    erzeugen.start(QStringLiteral("pbmmake"), argumente);
    // QProcess collects the output while it waits, so a page larger than the pipe does not block
    // pbmmake.
    EXPECT_TRUE(erzeugen.waitForFinished(60000));
    EXPECT_EQ(erzeugen.exitCode(), 0);
    return erzeugen.readAllStandardOutput();
}

QByteArray muster(QSize groesse)
{
    QImage seite(groesse, QImage::Format_Mono);
    // Index 1 is black, matching PBM, so the bits can be copied out unchanged.
    seite.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    seite.fill(0);
    const QRect r = balken(groesse);
    for (int y = 0; y < groesse.height(); ++y) {
        for (int x = 0; x < groesse.width(); ++x) {
            // Slanted stripes below the bar, 7 black pixels and 16 white, one column further right
            // with each row. Adding the height keeps the sum from going negative, where % would
            // give negative remainders. At height 100, row 90 is black at columns 13 to 19.
            const bool streifen = y > r.bottom() && (x + groesse.height() - y) % 23 < 7;
            if (r.contains(x, y) || streifen)
                seite.setPixel(x, y, 1);
        }
    }
    // PBM: a one is black, the first pixel of a row in a byte's high bit.
    QByteArray pbm = QStringLiteral("P4\n%1 %2\n").arg(groesse.width()).arg(groesse.height()).toLatin1();
    // QImage pads its rows to four bytes and PBM to one, so rows are copied singly: 100 pixels
    // take 13 of the 16 bytes held.
    for (int y = 0; y < groesse.height(); ++y)
        pbm.append(reinterpret_cast<const char*>(seite.constScanLine(y)), (groesse.width() + 7) / 8);
    return pbm;
}

QByteArray pnmtotiff(const QByteArray& pbm, const QStringList& argumente)
{
    QProcess packen;
    packen.start(QStringLiteral("pnmtotiff"), argumente);
    EXPECT_TRUE(packen.waitForStarted(60000));
    packen.write(pbm);
    // Ends the tool's input; without it pnmtotiff could go on waiting for more.
    packen.closeWriteChannel();
    EXPECT_TRUE(packen.waitForFinished(60000));
    EXPECT_EQ(packen.exitCode(), 0) << packen.readAllStandardError().toStdString();
    return packen.readAllStandardOutput();
}

QByteArray vonNetpbm(QSize groesse, bool einStreifen)
{
    QStringList argumente{QStringLiteral("-g4")};
    // As many rows a strip as the page has make a single strip; otherwise pnmtotiff chooses the
    // number.
    if (einStreifen)
        argumente << QStringLiteral("-rowsperstrip") << QString::number(groesse.height());
    return pnmtotiff(pbmmake({QStringLiteral("-white"), QString::number(groesse.width()),
                              QString::number(groesse.height())}),
                     argumente);
}

QByteArray tiffcp(const QByteArray& tiff, const QStringList& argumente)
{
    QTemporaryDir ordner;
    const QString ein = ordner.filePath(QStringLiteral("ein.tif"));
    const QString aus = ordner.filePath(QStringLiteral("aus.tif"));
    QFile f(ein);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(tiff) == tiff.size());
    // Closing flushes QFile's buffer, so tiffcp finds the whole file.
    f.close();
    EXPECT_EQ(QProcess::execute(QStringLiteral("tiffcp"), argumente + QStringList{ein, aus}), 0)
        << argumente.join(' ').toStdString();
    return lesen(aus);
}

QByteArray inKacheln(const QByteArray& tiff, int kante, const char* kompression)
{
    const QString k = QString::number(kante);
    // With `kante` 256 and "g4" the options are -c g4 -t -w 256 -l 256.
    return tiffcp(tiff, {QStringLiteral("-c"), QString::fromLatin1(kompression), QStringLiteral("-t"),
                         QStringLiteral("-w"), k, QStringLiteral("-l"), k});
}

QByteArray vonImageMagick(const QStringList& argumente)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("seite.tif"));
    EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), argumente + QStringList{pfad}), 0)
        << argumente.join(' ').toStdString();
    return lesen(pfad);
}

QByteArray leerePgm(QSize groesse, int hoechstwert, bool strich)
{
    // PGM stores samples in two bytes once the highest value is above 255.
    const int bytes = hoechstwert > 255 ? 2 : 1;
    QByteArray pgm = QStringLiteral("P5\n%1 %2\n%3\n").arg(groesse.width()).arg(groesse.height()).arg(hoechstwert).toLatin1();
    const qsizetype kopf = pgm.size();
    const qsizetype zeile = qsizetype(groesse.width()) * bytes;
    // White: every sample at the highest value (two bytes of 0xFF at 16 bits).
    pgm.append(QByteArray(zeile * groesse.height(), char(hoechstwert > 255 ? 0xFF : hoechstwert)));
    if (strich) {
        // Three black rows from a third of the height down; the page needs at least 4 rows for
        // them to fit.
        const int y0 = groesse.height() / 3;
        for (int y = y0; y < y0 + 3; ++y) {
            char* z = pgm.data() + kopf + y * zeile;
            // Dividing before multiplying by `bytes` keeps the start on a whole sample: 105 pixels
            // of two bytes start at byte 20, not 21.
            std::fill(z + groesse.width() / 10 * bytes, z + groesse.width() * 9 / 10 * bytes, '\0');
        }
    }
    return pgm;
}

QByteArray ohneFarbangabe(const QByteArray& tiff)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("seite.tif"));
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(tiff) == tiff.size());
    f.close();
    // Tag 262 is libtiff's TIFFTAG_PHOTOMETRIC. tiffset changes the file in place, so the same
    // path is read back.
    EXPECT_EQ(QProcess::execute(QStringLiteral("tiffset"), {QStringLiteral("-u"), QStringLiteral("262"), pfad}), 0);
    return lesen(pfad);
}

QByteArray mitKachelbreite(QByteArray tiff, int breite)
{
    const auto zahl = [&tiff](qsizetype ab, int bytes) {
        quint32 n = 0;
        for (int i = bytes - 1; i >= 0; --i)
            n = n << 8 | static_cast<uchar>(tiff.at(ab + i));
        return n;
    };
    // The marks of a classic little-endian TIFF; the offsets and the byte order used below hold
    // only for that.
    EXPECT_TRUE(tiff.startsWith("II*"));
    const qsizetype verzeichnis = zahl(4, 4);
    const auto eintraege = static_cast<int>(zahl(verzeichnis, 2));
    for (int i = 0; i < eintraege; ++i) {
        const qsizetype eintrag = verzeichnis + 2 + 12 * qsizetype(i);
        if (zahl(eintrag, 2) != TIFFTAG_TILEWIDTH)
            continue;
        // The width may be stored as a short or a long, so the entry's type decides how many bytes
        // to replace. A short takes widths up to 65535.
        const int bytes = zahl(eintrag + 2, 2) == TIFF_SHORT ? 2 : 4;
        for (int b = 0; b < bytes; ++b)
            tiff[eintrag + 8 + b] = static_cast<char>(breite >> (8 * b));
        return tiff;
    }
    ADD_FAILURE() << "no tile width to change";
    return tiff;
}

QImage wieLibtiff(const QByteArray& tiff)
{
    QTemporaryDir ordner;
    const QString ein = ordner.filePath(QStringLiteral("seite.tif"));
    const QString aus = ordner.filePath(QStringLiteral("rgba.tif"));
    QFile f(ein);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(tiff) == tiff.size());
    f.close();
    // A file that tiff2rgba rejects gives a null image and no gtest failure, leaving the verdict
    // to the caller.
    if (QProcess::execute(QStringLiteral("tiff2rgba"), {ein, aus}) != 0)
        return QImage();
    TIFF* t = TIFFOpen(aus.toLocal8Bit().constData(), "r");
    if (!t)
        return QImage();
    uint32_t breite = 0;
    uint32_t hoehe = 0;
    TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &breite);
    TIFFGetField(t, TIFFTAG_IMAGELENGTH, &hoehe);
    QImage bild(static_cast<int>(breite), static_cast<int>(hoehe), QImage::Format_RGB32);
    auto* pixel = reinterpret_cast<uint32_t*>(bild.bits());
    // Rows are asked for from the top, as QImage keeps them. The last argument stops at the first
    // error, so a damaged page gives a null image rather than part of a picture.
    const bool gelesen = TIFFReadRGBAImageOriented(t, breite, hoehe, pixel, ORIENTATION_TOPLEFT, 1) == 1;
    TIFFClose(t);
    if (!gelesen)
        return QImage();
    // libtiff packs red into the lowest byte, QRgb into the third, so each pixel is repacked in
    // place, with full alpha: red goes from 0xFF0000FF to 0xFFFF0000.
    for (qsizetype i = 0; i < qsizetype(breite) * hoehe; ++i)
        pixel[i] = qRgb(TIFFGetR(pixel[i]), TIFFGetG(pixel[i]), TIFFGetB(pixel[i]));
    return bild;
}

} // namespace Scanseiten
