// TIFF pages in colour and grey as libtiff's tools, netpbm and ImageMagick
// write them, read as libtiff reads them (tiff2rgba), pixel for pixel:
// uncompressed tiles of every size, and blank pages as scanners give them,
// which compress far beyond what other pictures do. A page that is not
// opened says why: too large, too strongly compressed, or damaged.
#include "platform/picbuf.h"
#include "platform/picbufgrenzen.h"
#include "platform/tiff.h"

#include "support/mehrkanalbilder.h"
#include "support/riesendateien.h"
#include "support/scanseiten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString schreiben(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt)
{
    const QString datei = ordner.filePath(name);
    QFile aus(datei);
    EXPECT_TRUE(aus.open(QIODevice::WriteOnly));
    aus.write(inhalt);
    return datei;
}

struct Geladen
{
    QImage bild;
    int nummer = 0;   // of the failure
    QString text;
};

Geladen laden(const QString& datei, QSize hoechstens = QSize())
{
    Geladen g;
    Picbuf p;
    p.Dateiname = datei;
    try {
        p.Laden(hoechstens);
        g.bild = p.bild();
    } catch (const PicbufFehler& f) {
        g.nummer = f.nummer();
        g.text = f.text();
    }
    return g;
}

QStringList woerter(const char* argumente)
{
    return QString::fromLatin1(argumente).split(QLatin1Char(' '));
}

QByteArray plasma(QSize groesse, const char* weitere)
{
    return Scanseiten::vonImageMagick(
        QStringList{QStringLiteral("-size"), QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height()),
                    QStringLiteral("plasma:fractal"), QStringLiteral("-seed"), QStringLiteral("7")}
        + woerter(weitere));
}

} // namespace

// Uncompressed pages in tiles whose size in bytes is no multiple of 1024,
// as tiffcp makes them of pictures from ImageMagick and netpbm: colour and
// grey, 8 and 16 bits, a palette, tiles reaching past the page's edge. Each
// is read, and its thumbnail made, as libtiff reads it; so are the same
// tiles compressed and a tile of 1024 bytes.
TEST(TiffSeiten, UnverdichteteKachelnJederGroesse)
{
    const QSize groesse(300, 200);
    const QByteArray rgb = plasma(groesse, "-depth 8");
    const QByteArray rgb16 = plasma(groesse, "-depth 16");
    const QByteArray grau = plasma(groesse, "-colorspace Gray -depth 8");
    const QByteArray palette = plasma(groesse, "-colors 16 -type Palette");
    const QByteArray netpbmGrau = Scanseiten::pnmtotiff(Scanseiten::leerePgm(groesse, 255, true), {});
    struct Fall
    {
        const char* name;
        const QByteArray& quelle;
        const char* tiffcp;
    };
    const Fall faelle[] = {
        {"rgb 16x16 (768 bytes)", rgb, "-c none -t -w 16 -l 16"},
        {"rgb 48x48", rgb, "-c none -t -w 48 -l 48"},
        {"rgb 112x80", rgb, "-c none -t -w 112 -l 80"},
        {"rgb 16 bits 16x16", rgb16, "-c none -t -w 16 -l 16"},
        {"grau 48x32", grau, "-c none -t -w 48 -l 32"},
        {"grau 16x16", grau, "-c none -t -w 16 -l 16"},
        {"netpbm grau 112x48", netpbmGrau, "-c none -t -w 112 -l 48"},
        {"palette 16x16", palette, "-c none -t -w 16 -l 16"},
        {"rgb 16x16 lzw", rgb, "-c lzw -t -w 16 -l 16"},
        {"grau 32x32 (1024 bytes)", grau, "-c none -t -w 32 -l 32"},
    };
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray kacheln = Scanseiten::tiffcp(f.quelle, woerter(f.tiffcp));
        const QImage libtiff = Scanseiten::wieLibtiff(kacheln);
        ASSERT_EQ(libtiff.size(), groesse);
        const QString datei = schreiben(ordner, QStringLiteral("kacheln.tif"), kacheln);
        const Geladen g = laden(datei);
        ASSERT_EQ(g.nummer, 0) << g.text.toStdString();
        EXPECT_EQ(g.bild.convertToFormat(QImage::Format_RGB32), libtiff);
        const Geladen klein = laden(datei, QSize(96, 96));
        EXPECT_EQ(klein.bild.size(), QSize(96, 64));
        EXPECT_EQ(Tiff::alleLesen(kacheln).constFirst().bild, g.bild);
    }
}

namespace {

const QSize kA4(4960, 7016);
const QSize kA4Mit300(2480, 3508);

// `seite`, a blank or nearly blank page of `groesse` (its line across at a
// third of its height when `strich`), read as libtiff reads it.
void wieLibtiffGelesen(const QByteArray& seite, QSize groesse, bool strich)
{
    ASSERT_FALSE(seite.isEmpty());
    ASSERT_LT(seite.size(), 600 * 1024);
    const QImage libtiff = Scanseiten::wieLibtiff(seite);
    ASSERT_EQ(libtiff.size(), groesse);
    QTemporaryDir ordner;
    const Geladen g = laden(schreiben(ordner, QStringLiteral("leer.tif"), seite));
    ASSERT_EQ(g.nummer, 0) << g.text.toStdString();
    EXPECT_EQ(g.bild.convertToFormat(QImage::Format_RGB32), libtiff);
    EXPECT_EQ(g.bild.pixel(groesse.width() / 2, groesse.height() / 3 + 1),
              strich ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
}

// A blank or nearly blank grey page of `groesse`, samples up to
// `hoechstwert`, made by netpbm and copied by tiffcp with `argumente`.
struct NetpbmSeite
{
    const char* name;
    QSize groesse;
    int hoechstwert;
    bool strich;
    const char* tiffcp;
};

void netpbmSeitenWieLibtiff(std::initializer_list<NetpbmSeite> faelle)
{
    for (const NetpbmSeite& f : faelle) {
        SCOPED_TRACE(f.name);
        wieLibtiffGelesen(
            Scanseiten::tiffcp(Scanseiten::pnmtotiff(Scanseiten::leerePgm(f.groesse, f.hoechstwert, f.strich), {}),
                               woerter(f.tiffcp)),
            f.groesse, f.strich);
    }
}

} // namespace

// Blank and nearly blank pages (a black line across) in grey of 2, 4, 8 and
// 16 bits, as scanners give them, made by netpbm and compressed by tiffcp
// with ZSTD, LZMA, LZW, Deflate and PackBits, in one strip, in strips and in
// tiles: each decodes to far more bytes than its file holds, and each is
// read as libtiff reads it. A4 pages at 300 dpi.
TEST(TiffSeiten, LeereSeitenVonNetpbmUndTiffcp)
{
    netpbmSeitenWieLibtiff({
        {"zstd 16 bits one strip", kA4Mit300, 65535, false, "-c zstd -r 3508"},
        {"zstd 8 bits line tiles", kA4Mit300, 255, true, "-c zstd -t -w 512 -l 512"},
        {"zstd 4 bits tiles", kA4Mit300, 15, false, "-c zstd -t -w 256 -l 256"},
        {"zstd 2 bits one strip", kA4Mit300, 3, false, "-c zstd -r 3508"},
        {"lzma 2 bits one strip", kA4Mit300, 3, false, "-c lzma -r 3508"},
        {"lzma 16 bits strips", kA4Mit300, 65535, false, "-c lzma -r 1024"},
        {"lzw 4 bits line one strip", kA4Mit300, 15, true, "-c lzw -r 3508"},
        {"zip 2 bits line tiles", kA4Mit300, 3, true, "-c zip -t -w 512 -l 512"},
        {"zip 8 bits strips", kA4Mit300, 255, false, "-c zip -r 1024"},
        {"packbits 8 bits one strip", kA4Mit300, 255, false, "-c packbits -r 3508"},
    });
}

// The same at 600 dpi: a blank grey A4 page, 139 MB shown, in one strip of a
// kilobyte of ZSTD or a few of LZMA, or of 8 KB of LZW at 2 bits.
TEST(TiffSeiten, LeereA4SeitenMit600Dpi)
{
    netpbmSeitenWieLibtiff({
        {"zstd 8 bits one strip", kA4, 255, false, "-c zstd -r 7016"},
        {"lzma 8 bits line one strip", kA4, 255, true, "-c lzma -r 7016"},
        {"lzw 2 bits one strip", kA4, 3, false, "-c lzw -r 7016"},
    });
}

// Blank pages as ImageMagick writes them, in its strips, in grey and in
// colour.
TEST(TiffSeiten, LeereSeitenVonImageMagick)
{
    struct Fall
    {
        QSize groesse;
        const char* convert;   // after the page's size
    };
    const Fall faelle[] = {
        {kA4, "xc:white -colorspace Gray -depth 8 -compress Zstd"},
        {kA4, "xc:white -type TrueColor -depth 8 -compress Zstd"},
        {kA4Mit300, "xc:white -colorspace Gray -depth 16 -compress LZMA"},
        {kA4Mit300, "xc:white -colorspace Gray -depth 8 -compress Zip"},
        {kA4Mit300, "xc:white -colorspace Gray -depth 8 -compress RLE"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.convert);
        const QString groesse = QStringLiteral("%1x%2").arg(f.groesse.width()).arg(f.groesse.height());
        wieLibtiffGelesen(
            Scanseiten::vonImageMagick(QStringList{QStringLiteral("-size"), groesse} + woerter(f.convert)), f.groesse,
            false);
    }
}

// What is not opened says why, in the words of its cause: a blank page that
// LERC stores in a few hundred bytes (libtiff reads it) unpacks to more a
// byte than the program opens; an empty page whose nine channels unpack to
// 1.8 GB from their ZSTD is too large, and the same page claimed around
// four bytes of LZW is damaged; and the files the fuzzer made, which claim
// more than their data holds or more pixels than a picture may have, stay
// refused, each as what it is.
TEST(TiffSeiten, WasNichtGeoeffnetWirdSagtWarum)
{
    QTemporaryDir ordner;
    const QString beschaedigt = QStringLiteral("ist beschädigt oder hat ein Format");
    const QString zuStark = QStringLiteral("ist zu stark komprimiert, um geöffnet zu werden");
    const QString zuGross = QStringLiteral("ist zu groß");
    const QString seeds = QStringLiteral(LUMORA_QUELLBAUM "/tests/fuzz/seeds/tiff/");
    const auto saat = [&seeds](const char* name) {
        QFile f(seeds + QString::fromLatin1(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    };
    const QByteArray lerc = Scanseiten::tiffcp(
        Scanseiten::pnmtotiff(Scanseiten::leerePgm(QSize(4960, 7016), 255, false), {}), woerter("-c lerc -r 7016"));
    ASSERT_LT(lerc.size(), 1024);
    ASSERT_EQ(Scanseiten::wieLibtiff(lerc).size(), QSize(4960, 7016));
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
        int nummer;
        QString meldung;
        const char* grund;   // the reader's own words, in the message's second line
    };
    const Fall faelle[] = {
        {"lerc", lerc, PicbufFehler::ZuGross, zuStark, "zu 34 MB entpackt; stärker als 16384 zu 1"},
        {"neun_kanaele", Mehrkanalbilder::leerInZstd(QSize(10000, 10000), 5), PicbufFehler::ZuGross, zuGross,
         "belegt entpackt 1717 MB; geöffnet werden Bilder bis 1525 MB"},
        {"neun_kanaele_ohne_daten", Riesendateien::tiffMitProben(QSize(10000, 10000), 9, 16), PicbufFehler::Unlesbar,
         beschaedigt, "fehlt oder ist beschädigt"},
        {"zeile_16000_mit_19789_proben", saat("zeile_16000_mit_19789_proben_vom_fuzzer.tif"), PicbufFehler::Unlesbar,
         beschaedigt, "fehlt oder ist beschädigt"},
        {"bits_65535", saat("bits_65535_mal_57600_proben_vom_fuzzer.tif"), PicbufFehler::Unlesbar, beschaedigt,
         "fehlt oder ist beschädigt"},
        {"41474x1000_ohne_daten", saat("seite_41474x1000_ohne_daten.tif"), PicbufFehler::Unlesbar, beschaedigt,
         "fehlt oder ist beschädigt"},
        {"1gb", saat("seite_1gb_vom_fuzzer.tif"), PicbufFehler::ZuGross, zuGross, "16000 × 16385 Bildpunkte"},
        {"12556x10496", saat("seite_12556x10496_zeit_vom_fuzzer.tif"), PicbufFehler::ZuGross, zuGross,
         "12556 × 10496 Bildpunkte"},
        {"41474x3792", saat("seite_41474x3792.tif"), PicbufFehler::ZuGross, zuGross, "41474 × 3792 Bildpunkte"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = schreiben(ordner, QStringLiteral("%1.tif").arg(QLatin1String(f.name)), f.inhalt);
        const qint64 vorher = Riesendateien::spitzenspeicherMB();
        const Geladen g = laden(datei);
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - vorher, 64);
        EXPECT_TRUE(g.bild.isNull());
        EXPECT_EQ(g.nummer, f.nummer) << g.text.toStdString();
        EXPECT_TRUE(g.text.contains(f.meldung)) << g.text.toStdString();
        EXPECT_TRUE(g.text.contains(QString::fromUtf8(f.grund))) << g.text.toStdString();
        EXPECT_TRUE(g.text.contains(datei)) << g.text.toStdString();
    }
}

// A process may open less than the program does (a fuzz target under the
// sanitizers): a page beyond its bound, as shown or as stored, is too large
// there, and one within it is read; in every page of a file read in one
// pass, which stops at the page too large.
TEST(TiffSeiten, EineKleinereEntpackgrenze)
{
    const qint64 vorgabe = Tiff::entpackgrenze();
    EXPECT_EQ(vorgabe, Bildgrenzen::BytesGespeichertJeBild);
    QImage klein(1000, 1000, QImage::Format_RGB32);
    klein.fill(Qt::white);
    QImage gross(2100, 2000, QImage::Format_RGB32);
    gross.fill(Qt::white);
    const QByteArray datei = Tiff::schreiben({klein, gross});
    Tiff::entpackgrenzeSetzen(16 << 20);
    const Tiff::Seite erste = Tiff::lesen(datei, 0);
    const Tiff::Seite zweite = Tiff::lesen(datei, 1);
    const QList<Tiff::Seite> alle = Tiff::alleLesen(datei);
    Tiff::entpackgrenzeSetzen(vorgabe);
    EXPECT_EQ(erste.bild, klein);
    EXPECT_TRUE(zweite.bild.isNull());
    EXPECT_TRUE(zweite.zuGross);
    EXPECT_EQ(zweite.fehler.toStdString(), "Das TIFF-Bild 2 belegt entpackt 17 MB; geöffnet werden Bilder bis 16 MB.");
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle[0].bild, klein);
    EXPECT_TRUE(alle[1].zuGross);
    EXPECT_EQ(Tiff::lesen(datei, 1).bild, gross);
}
