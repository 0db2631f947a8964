// TIFF pages in colour and grey as libtiff's tools, netpbm and ImageMagick
// write them, read as libtiff reads them (tiff2rgba), pixel for pixel:
// uncompressed tiles of every size.
#include "platform/picbuf.h"
#include "platform/tiff.h"

#include "support/scanseiten.h"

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
