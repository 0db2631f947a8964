// Pages scanned in black and white, stored as CCITT group 4 TIFF in strips or
// in tiles: a blank A4 page at 600 dpi takes a kilobyte, far more pixels a
// byte than any JPEG or BMP holds. They are read at one bit a pixel, bounded
// by the cap on pixels and by what that costs, and made small into grey
// without a colour copy.
#include "platform/picbuf.h"
#include "platform/picbufgrenzen.h"
#include "platform/tiff.h"

#include "support/riesendateien.h"
#include "support/scanseiten.h"

#include <QFile>
#include <QProcess>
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
    bool inKacheln = false;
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
        {"a4_netpbm_kacheln.tif", Scanseiten::inKacheln(Scanseiten::vonNetpbm(a4, false), 256), a4, false, true},
        {"10000_netpbm_kacheln.tif", Scanseiten::inKacheln(Scanseiten::vonNetpbm(QSize(10000, 10000), false), 512),
         QSize(10000, 10000), false, true},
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
        if (!f.balken && !f.inKacheln) {
            // The pages the pixels-per-byte rule refused; pages in tiles
            // were read in colour.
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

namespace {

struct Geladen
{
    QImage bild;
    qint64 ms = 0;   // of processor time
    qint64 zuwachsMB = 0;
};

Geladen laden(const QString& datei, QSize hoechstens = QSize())
{
    Geladen g;
    const qint64 vorher = Riesendateien::spitzenspeicherMB();
    const qint64 arbeit = Riesendateien::prozessorzeitMs();
    Picbuf p;
    p.Dateiname = datei;
    EXPECT_NO_THROW(p.Laden(hoechstens));
    g.ms = Riesendateien::prozessorzeitMs() - arbeit;
    g.zuwachsMB = Riesendateien::spitzenspeicherMB() - vorher;
    g.bild = p.bild();
    return g;
}

} // namespace

// A page stored in tiles (tiffcp makes them of a page in strips) is the page
// in strips: the same pixels, whole and as a thumbnail, to the last column of
// a width that is no whole number of bytes and the last row of tiles that
// reach past the page, in the fill order of fax programs and with black as
// 0 too. It is read tile by tile into the rows of one bit a pixel, in about
// the time and memory of the page in strips; a colour copy of the smallest
// page here is 139 MB and took seconds.
TEST(Scanseiten, InKachelnWieInStreifen)
{
    struct Fall
    {
        const char* name;
        QSize groesse;
        Scanseiten::Art art;
        int kante;
    };
    const Fall faelle[] = {
        {"a4", QSize(4960, 7016), {.zeilenJeStreifen = 64}, 256},
        {"ungerade_breite", QSize(4963, 7001), {.schwarzNull = true, .niedrigesBitZuerst = true}, 256},
        {"klein", QSize(100, 50), {}, 16},
        {"10000", QSize(10000, 10000), {.zeilenJeStreifen = 128}, 512},
    };
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray streifen = Scanseiten::tiff(f.groesse, f.art);
        const QByteArray kacheln = Scanseiten::inKacheln(streifen, f.kante);
        ASSERT_FALSE(kacheln.isEmpty());
        const QString inStreifen = schreiben(ordner, "streifen.tif", streifen);
        const QString inKacheln = schreiben(ordner, "kacheln.tif", kacheln);
        for (const QSize hoechstens : {QSize(), QSize(201, 201)}) {
            const Geladen s = laden(inStreifen, hoechstens);
            const Geladen k = laden(inKacheln, hoechstens);
            if (!hoechstens.isValid()) {
                EXPECT_EQ(k.bild.format(), QImage::Format_Mono);
            }
            EXPECT_EQ(k.bild, s.bild);
            EXPECT_LT(k.zuwachsMB, kZuwachsMB);
            EXPECT_LT(k.ms, 3 * s.ms + 500) << "strips: " << s.ms << " ms";
        }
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
// of data, in every compression libtiff decodes, in one strip and in tiles:
// each is refused as damaged or read as what its data gives, and none costs
// more than a small file may.
TEST(Scanseiten, KleineDateienOhneDatenBleibenBegrenzt)
{
    constexpr qint64 kKleineDateiMB = 50;
    constexpr qint64 kKleineDateiMs = 1000;   // of processor time
    QTemporaryDir ordner;
    const int kompressionen[] = {COMPRESSION_NONE,     COMPRESSION_CCITTRLE, COMPRESSION_CCITTFAX3,
                                 COMPRESSION_CCITTFAX4, COMPRESSION_LZW,      COMPRESSION_PACKBITS,
                                 COMPRESSION_ADOBE_DEFLATE};
    for (const int kante : {0, 256}) {
        for (const int kompression : kompressionen) {
            SCOPED_TRACE(testing::Message() << kompression << " in tiles of " << kante);
            const QByteArray inhalt = Scanseiten::ohneDaten(QSize(10000, 10000), kompression, kante);
            // 1600 tiles need their tables.
            ASSERT_LT(inhalt.size(), kante > 0 ? 16 * 1024 : 1024);
            const QString datei = schreiben(ordner, "ohne_daten.tif", inhalt);
            for (const QSize hoechstens : {QSize(201, 201), QSize()}) {
                const qint64 vorher = Riesendateien::spitzenspeicherMB();
                const qint64 arbeit = Riesendateien::prozessorzeitMs();
                Picbuf p;
                p.Dateiname = datei;
                try {
                    p.Laden(hoechstens);
                    EXPECT_EQ(p.Originalgroesse(), QSize(10000, 10000));
                } catch (const PicbufFehler& f) {
                    EXPECT_EQ(f.nummer(), PicbufFehler::Unlesbar) << f.text().toStdString();
                }
                EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kKleineDateiMs);
                EXPECT_LT(Riesendateien::spitzenspeicherMB() - vorher, kKleineDateiMB);
            }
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

// A bilevel page without the tag that names its colours (tiffset -u takes it
// off) is read at one bit a pixel, in the colours libtiff's own reading
// into colour gives it (tiff2rgba): 0 white when it is compressed as faxes
// are (CCITT group 3 and 4), as fax programs store pages, 0 black in every
// other compression, in strips and in tiles. The fuzzer took the tag off a
// tiled page of 10000 x 10000: read in colour, it took 400 MB and seconds.
TEST(Scanseiten, OhneFarbangabeMitEinemBit)
{
    const QSize klein(100, 50);
    struct Fall
    {
        const char* pnmtotiff;   // the compression in strips
        const char* tiffcp;      // and in tiles, or none
    };
    const Fall faelle[] = {{"-none", "none"},   {"-lzw", "lzw"}, {"-packbits", "packbits"},
                           {"-flate", "zip"},   {"-g4", "g4"},   {"-g3", nullptr}};
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        const QByteArray streifen = Scanseiten::pnmtotiff(Scanseiten::muster(klein), {QString::fromLatin1(f.pnmtotiff)});
        QList<QByteArray> seiten{streifen};
        if (f.tiffcp)
            seiten << Scanseiten::inKacheln(streifen, 16, f.tiffcp);
        for (qsizetype i = 0; i < seiten.size(); ++i) {
            SCOPED_TRACE(testing::Message() << f.pnmtotiff << (i == 0 ? " in strips" : " in tiles"));
            const QByteArray ohne = Scanseiten::ohneFarbangabe(seiten[i]);
            const QImage libtiff = Scanseiten::wieLibtiff(ohne);
            ASSERT_EQ(libtiff.size(), klein);
            const Geladen g = laden(schreiben(ordner, "ohne_farbangabe.tif", ohne));
            EXPECT_EQ(g.bild.format(), QImage::Format_Mono);
            EXPECT_EQ(g.bild.convertToFormat(QImage::Format_RGB32), libtiff);
        }
    }

    const QSize gross(10000, 10000);
    const Geladen g = laden(schreiben(
        ordner, "gross.tif",
        Scanseiten::ohneFarbangabe(Scanseiten::inKacheln(Scanseiten::vonNetpbm(gross, false), 512))));
    EXPECT_EQ(g.bild.format(), QImage::Format_Mono);
    EXPECT_EQ(g.bild.size(), gross);
    EXPECT_EQ(g.bild.pixel(5000, 5000), qRgb(255, 255, 255));
    EXPECT_LT(g.zuwachsMB, kZuwachsMB);
}

// A page smaller than one tile: TIFF lets tiles reach past the page's edge,
// and libtiff's tiffcp stores every page in tiles of 256 x 256 unless told
// otherwise. What of each tile lies inside the page is read, at one bit a
// pixel, as libtiff reads it; the thumbnail is the page in grey.
TEST(Scanseiten, KleinerAlsEineKachel)
{
    struct Fall
    {
        QSize groesse;
        int kante;
    };
    const Fall faelle[] = {{QSize(2480, 200), 256}, {QSize(1000, 400), 512}, {QSize(240, 240), 256},
                           {QSize(241, 100), 256},  {QSize(200, 100), 256}};
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.groesse.width() << 'x' << f.groesse.height() << " in " << f.kante);
        const QByteArray kacheln =
            Scanseiten::inKacheln(Scanseiten::pnmtotiff(Scanseiten::muster(f.groesse), {QStringLiteral("-g4")}), f.kante);
        const QImage libtiff = Scanseiten::wieLibtiff(kacheln);
        ASSERT_EQ(libtiff.size(), f.groesse);
        const QString datei = schreiben(ordner, "kacheln.tif", kacheln);
        const Geladen g = laden(datei);
        EXPECT_EQ(g.bild.format(), QImage::Format_Mono);
        EXPECT_EQ(g.bild.convertToFormat(QImage::Format_RGB32), libtiff);
        const Geladen klein = laden(datei, QSize(151, 151));
        EXPECT_EQ(klein.bild, Bild_skaliert(g.bild, f.groesse.scaled(151, 151, Qt::KeepAspectRatio)));
    }
}

// The thumbnail counts the ones of a row many bytes at a time: a page all
// black, and a white one stored with black as 0 (each a few kilobytes, as
// netpbm writes them), come out in their own colour to the last pixel. What
// such a page costs against the white one is measured in
// bench/kleinebilder.cpp.
TEST(Scanseiten, EinsenUndNullenImVorschaubild)
{
    const QStringList einStreifen{QStringLiteral("-g4"), QStringLiteral("-rowsperstrip"), QStringLiteral("10000")};
    const auto pbm = [](const char* farbe) {
        return Scanseiten::pbmmake({QString::fromLatin1(farbe), QStringLiteral("10000"), QStringLiteral("10000")});
    };
    QTemporaryDir ordner;
    const QByteArray schwarz = Scanseiten::pnmtotiff(pbm("-black"), einStreifen);
    EXPECT_LT(schwarz.size(), 4096);
    struct Fall
    {
        const char* name;
        QString datei;
        QRgb farbe;
    };
    const Fall faelle[] = {
        {"weiss", schreiben(ordner, "weiss.tif", Scanseiten::pnmtotiff(pbm("-white"), einStreifen)),
         qRgb(255, 255, 255)},
        {"schwarz", schreiben(ordner, "schwarz.tif", schwarz), qRgb(0, 0, 0)},
        {"weiss_schwarz_null", schreiben(ordner, "weiss_schwarz_null.tif",
                                         Scanseiten::pnmtotiff(pbm("-white"), einStreifen + QStringList{"-minisblack"})),
         qRgb(255, 255, 255)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Geladen g = laden(f.datei, QSize(151, 151));
        ASSERT_EQ(g.bild.size(), QSize(151, 151));
        const QImage rgb = g.bild.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                ASSERT_EQ(rgb.pixel(x, y), f.farbe) << x << "," << y;
    }
}

// Tiles of a width that is no multiple of 8 (libtiff writes none, a damaged
// file may claim one; the fuzzer made the tiles of a page of 10000 x 10000
// 1279 pixels wide) put their pixels across the bytes of the page's rows. The
// page is read at one bit a pixel as libtiff reads it into colour; read in
// colour, the large page took 400 MB and seconds.
TEST(Scanseiten, KachelnJederBreite)
{
    // Uncompressed tiles keep their bytes when they claim fewer pixels in
    // rows of as many bytes as they were made of. The pages are two tiles
    // wide: the second starts within a byte, its rows longer than eight bytes
    // in the larger pages. (libtiff's reading into colour skips the rows of
    // a tile cut at the page's edge by whole bytes, so it is no judge there.)
    struct Fall
    {
        int kante;
        int hoehe;
        QList<int> breiten;
    };
    const Fall faelle[] = {{16, 50, {12, 13, 15}}, {256, 300, {249, 250, 251, 255}}};
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        for (const int breite : f.breiten) {
            SCOPED_TRACE(breite);
            const QByteArray roh =
                Scanseiten::inKacheln(Scanseiten::tiff(QSize(2 * breite, f.hoehe)), f.kante, "none");
            const QByteArray schmal = Scanseiten::mitKachelbreite(roh, breite);
            const Geladen g = laden(schreiben(ordner, "schmal.tif", schmal));
            EXPECT_EQ(g.bild.format(), QImage::Format_Mono);
            EXPECT_EQ(g.bild.convertToFormat(QImage::Format_RGB32), Scanseiten::wieLibtiff(schmal));
        }
    }

    const QSize gross(10000, 10000);
    const QString datei = schreiben(
        ordner, "gross.tif",
        Scanseiten::mitKachelbreite(Scanseiten::inKacheln(Scanseiten::vonNetpbm(gross, false), 512), 1279));
    const Geladen g = laden(datei);
    EXPECT_EQ(g.bild.format(), QImage::Format_Mono);
    EXPECT_EQ(g.bild.size(), gross);
    EXPECT_LT(g.zuwachsMB, kZuwachsMB);
    for (const QPoint p : {QPoint(0, 0), QPoint(1278, 511), QPoint(1279, 512), QPoint(9999, 9999)})
        EXPECT_EQ(g.bild.pixel(p), qRgb(255, 255, 255)) << p.x() << ' ' << p.y();
}
