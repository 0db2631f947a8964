// Pages scanned in black and white, stored as CCITT group 4 TIFF: a blank A4
// page at 600 dpi takes a kilobyte, far more pixels a byte than any JPEG or
// BMP holds. They are read at one bit a pixel, bounded by the cap on pixels
// and by what that costs, and made small into grey without a colour copy.
#include "platform/picbuf.h"
#include "platform/picbufgrenzen.h"
#include "platform/tiff.h"

#include "support/riesendateien.h"
#include "support/scanseiten.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>

namespace {

// What reading a page may add to the process's memory: the page at one bit
// a pixel (12.5 MB at most) and room for the rest. A colour copy of the
// smallest page here is 139 MB.
constexpr qint64 kZuwachsMB = 48;

struct Seitenfall
{
    const char* name;
    QByteArray inhalt;
    QSize groesse;
    bool balken;
};

QList<Seitenfall> seiten()
{
    const QSize a4(4960, 7016);
    return {
        {"a4_imagemagick.tif", Scanseiten::vonImageMagick(a4), a4, false},
        {"a4_netpbm.tif", Scanseiten::vonNetpbm(a4, false), a4, false},
        {"a4_netpbm_ein_streifen.tif", Scanseiten::vonNetpbm(a4, true), a4, false},
        {"a4_streifen.tif", Scanseiten::tiff(a4, {.zeilenJeStreifen = 64}), a4, true},
        {"a4_schwarz_null_fax.tif",
         Scanseiten::tiff(a4, {.schwarzNull = true, .niedrigesBitZuerst = true}), a4, true},
        {"9000.tif", Scanseiten::tiff(QSize(9000, 9000), {.balken = false}), QSize(9000, 9000), false},
        {"10000.tif", Scanseiten::tiff(QSize(10000, 10000), {.zeilenJeStreifen = 128}), QSize(10000, 10000), true},
    };
}

QString schreiben(const QTemporaryDir& ordner, const char* name, const QByteArray& inhalt)
{
    const QString datei = ordner.filePath(QString::fromUtf8(name));
    QFile aus(datei);
    EXPECT_TRUE(aus.open(QIODevice::WriteOnly));
    aus.write(inhalt);
    return datei;
}

QRgb mitte(const QImage& bild, QRect r)
{
    return bild.pixel(r.center());
}

} // namespace

TEST(Scanseiten, WerdenMitEinemBitJeBildpunktGelesen)
{
    QTemporaryDir ordner;
    for (const Seitenfall& f : seiten()) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.inhalt.isEmpty());
        const QString datei = schreiben(ordner, f.name, f.inhalt);
        if (!f.balken) {
            // The pages the pixels-per-byte rule refused.
            EXPECT_GT(qint64(f.groesse.width()) * f.groesse.height(), Bildgrenzen::PixelJeByte * f.inhalt.size());
        }

        const qint64 vorher = Riesendateien::spitzenspeicherMB();
        Picbuf p;
        p.Dateiname = datei;
        ASSERT_NO_THROW(p.Laden());
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - vorher, kZuwachsMB);
        const QImage& bild = p.bild();
        EXPECT_EQ(bild.format(), QImage::Format_Mono);
        EXPECT_EQ(bild.size(), f.groesse);
        EXPECT_EQ(p.Originalgroesse(), f.groesse);
        EXPECT_EQ(p.Bildanzahl(), 1);
        // What the page costs: whole 32-bit words a row.
        EXPECT_EQ(bild.sizeInBytes(), qint64(f.groesse.width() + 31) / 32 * 4 * f.groesse.height());
        EXPECT_LE(bild.sizeInBytes(), Bildgrenzen::BytesOhneDaten);
        EXPECT_EQ(bild.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(bild.pixel(f.groesse.width() - 1, f.groesse.height() - 1), qRgb(255, 255, 255));
        const QRect balken = Scanseiten::balken(f.groesse);
        EXPECT_EQ(mitte(bild, balken), f.balken ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        if (f.balken) {
            EXPECT_EQ(bild.pixel(balken.topLeft()), qRgb(0, 0, 0));
            EXPECT_EQ(bild.pixel(balken.bottomRight()), qRgb(0, 0, 0));
            EXPECT_EQ(bild.pixel(balken.topLeft() - QPoint(1, 0)), qRgb(255, 255, 255));
            EXPECT_EQ(bild.pixel(balken.bottomRight() + QPoint(0, 1)), qRgb(255, 255, 255));
        }
        EXPECT_EQ(Tiff::lesen(f.inhalt, 0, false).bits, 1);

        // A thumbnail: grey, the bar dark and the paper white.
        const qint64 davor = Riesendateien::spitzenspeicherMB();
        Picbuf klein;
        klein.Dateiname = datei;
        ASSERT_NO_THROW(klein.Laden(QSize(201, 201)));
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - davor, kZuwachsMB);
        const QImage& k = klein.bild();
        EXPECT_EQ(k.format(), QImage::Format_Grayscale8);
        EXPECT_EQ(k.size(), f.groesse.scaled(201, 201, Qt::KeepAspectRatio));
        EXPECT_EQ(klein.Originalgroesse(), f.groesse);
        const QRect kleinerBalken(balken.x() * k.width() / f.groesse.width(),
                                  balken.y() * k.height() / f.groesse.height(),
                                  balken.width() * k.width() / f.groesse.width(),
                                  balken.height() * k.height() / f.groesse.height());
        EXPECT_EQ(k.pixel(kleinerBalken.center()), f.balken ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        EXPECT_EQ(k.pixel(k.width() / 2, k.height() - 1), qRgb(255, 255, 255));
    }
}

// The bounds of every picture hold for bilevel pages too: the cap on pixels,
// and a page that costs more at one bit a pixel than any file may claim (a
// narrow one, its rows padded to whole words) must be held by its data. A
// small page whose data cannot be decoded is damaged; none costs more than
// what it may.
TEST(Scanseiten, DieGrenzenGeltenAuchFuerSie)
{
    QTemporaryDir ordner;
    const QString zuviel = schreiben(ordner, "zuviel.tif", Scanseiten::tiff(QSize(10000, 10001), {.balken = false}));
    Picbuf p;
    p.Dateiname = zuviel;
    try {
        p.Laden();
        ADD_FAILURE() << "a page over 100 million pixels was read";
    } catch (const PicbufFehler& f) {
        EXPECT_EQ(f.nummer(), PicbufFehler::ZuGross);
        EXPECT_TRUE(f.text().contains(QString::fromUtf8("10000 × 10001"))) << f.text().toStdString();
    }

    // 33 x 3,000,000: 99 million pixels, 24 MB in rows of 8 bytes, around
    // four bytes of data.
    const QByteArray schmal = Scanseiten::ohneDaten(QSize(33, 3'000'000), COMPRESSION_CCITTFAX4);
    const Tiff::Seite s = Tiff::lesen(schmal, 0);
    EXPECT_TRUE(s.bild.isNull());
    EXPECT_FALSE(s.zuGross);
    EXPECT_FALSE(s.fehler.isEmpty());
}

// Small bilevel files that claim a page of 10000 x 10000 around four bytes
// of data, in every compression libtiff decodes: each is refused as damaged
// or read as what its data gives, and none costs more than a small file may.
TEST(Scanseiten, KleineDateienOhneDatenBleibenBegrenzt)
{
    constexpr qint64 kKleineDateiMB = 50;
    QTemporaryDir ordner;
    for (const int kompression : {COMPRESSION_NONE, COMPRESSION_CCITTRLE, COMPRESSION_CCITTFAX3, COMPRESSION_CCITTFAX4,
                                  COMPRESSION_LZW, COMPRESSION_PACKBITS, COMPRESSION_ADOBE_DEFLATE}) {
        SCOPED_TRACE(kompression);
        const QByteArray inhalt = Scanseiten::ohneDaten(QSize(10000, 10000), kompression);
        ASSERT_LT(inhalt.size(), 1024);
        const QString datei = schreiben(ordner, "ohne_daten.tif", inhalt);
        for (const QSize hoechstens : {QSize(201, 201), QSize()}) {
            const qint64 vorher = Riesendateien::spitzenspeicherMB();
            Picbuf p;
            p.Dateiname = datei;
            try {
                p.Laden(hoechstens);
                EXPECT_EQ(p.Originalgroesse(), QSize(10000, 10000));
            } catch (const PicbufFehler& f) {
                EXPECT_EQ(f.nummer(), PicbufFehler::Unlesbar) << f.text().toStdString();
            }
            EXPECT_LT(Riesendateien::spitzenspeicherMB() - vorher, kKleineDateiMB);
        }
    }
}

// Made smaller, a picture of one bit a pixel becomes grey: each pixel the
// average of those it covers, in the picture's two colours, whichever order
// its bits have; made larger, each pixel is that of the one it lies on.
TEST(Scanseiten, EinBitWirdZuGrauGemittelt)
{
    for (const QImage::Format format : {QImage::Format_Mono, QImage::Format_MonoLSB}) {
        SCOPED_TRACE(format);
        // Left half black, right half a checkerboard.
        QImage bild(4, 2, format);
        bild.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        bild.fill(0);
        for (int y = 0; y < 2; ++y) {
            bild.setPixel(0, y, 1);
            bild.setPixel(1, y, 1);
            bild.setPixel(2 + y, y, 1);
        }
        const QImage klein = Bild_skaliert(bild, QSize(2, 1));
        EXPECT_EQ(klein.format(), QImage::Format_Grayscale8);
        EXPECT_EQ(klein.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(klein.pixel(1, 0), qRgb(128, 128, 128));

        const QImage gross = Bild_skaliert(bild, QSize(8, 4));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(gross.pixel(x, y), bild.pixel(x / 2, y / 2)) << x << ' ' << y;
    }
    // Two colours of their own: their grey values.
    QImage farbig(2, 1, QImage::Format_Mono);
    farbig.setColorTable({qRgb(200, 0, 0), qRgb(0, 0, 200)});
    farbig.setPixel(0, 0, 0);
    farbig.setPixel(1, 0, 1);
    const int grau = (qGray(200, 0, 0) + qGray(0, 0, 200) + 1) / 2;
    EXPECT_EQ(Bild_skaliert(farbig, QSize(1, 1)).pixel(0, 0), qRgb(grau, grau, grau));
}

// A picture of one bit a pixel written to TIFF (the editor saves a page, or
// puts it in place of one page of a file) keeps it: white and black as
// CCITT group 4, as the page came, two other colours with a palette. Both
// read back as they were.
TEST(Scanseiten, EinBitBleibtBeimSchreiben)
{
    QImage seite(4960, 7016, QImage::Format_Mono);
    seite.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    seite.fill(0);
    for (int y = 700; y < 2100; ++y)
        std::fill_n(seite.scanLine(y) + 10, 500, uchar(0xFF));
    QImage zweiFarben = seite.copy(0, 0, 300, 200);
    zweiFarben.setColorTable({qRgb(250, 240, 200), qRgb(0, 0, 128)});
    QImage lsb = seite.copy(0, 600, 400, 200).convertToFormat(QImage::Format_MonoLSB);

    const QByteArray daten = Tiff::schreiben({seite, zweiFarben, lsb});
    ASSERT_FALSE(daten.isEmpty());
    EXPECT_LT(daten.size(), 20'000);
    const QList<Tiff::Seite> zurueck = Tiff::alleLesen(daten);
    ASSERT_EQ(zurueck.size(), 3);
    for (const Tiff::Seite& s : zurueck) {
        EXPECT_EQ(s.bits, 1);
        EXPECT_EQ(s.bild.format(), QImage::Format_Mono);
    }
    EXPECT_EQ(zurueck[0].bild, seite);
    EXPECT_EQ(zurueck[1].bild, zweiFarben);
    EXPECT_EQ(zurueck[2].bild, lsb.convertToFormat(QImage::Format_Mono));
}
