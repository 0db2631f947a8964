// Thumbnails: type codes, the shape test, caption texts, palettes, and the
// finished 24-, 8- and 4-bit thumbnails against stored ones.
#include "albums/albumspeicher.h"
#include "albums/thumbnail.h"
#include "editions/edition.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "support/riesendateien.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>

// The dot is part of the four characters: "kaefer.jpeg" ends in "jpeg" and "jpg" is too short, so
// both give 99, the code for no known type. Letter case does not matter.
TEST(Thumbnail, TypAusDenLetztenVierZeichen)
{
    const std::pair<const char*, int> faelle[] = {
        {"kaefer.jpg", 7}, {"Kaefer.TiF", 1}, {"x.tga", 2}, {"x.BMP", 3}, {"x.gif", 4}, {"x.dib", 5},
        {"x.pcx", 6}, {"x.fif", 9}, {"kaefer.jpeg", 99}, {"", 99}, {"jpg", 99}, {"x.png", 99},
    };
    for (const auto& [name, typ] : faelle)
        EXPECT_EQ(Bildtyp_aus_Name(QString::fromUtf8(name)), typ) << name;
}

TEST(Thumbnail, EinGegebenerTypBleibt)
{
    Albumtabelle alben;
    const int album = Album_neu(alben, QString(), QStringLiteral("leer"));
    Picbuf quelle;
    quelle.Neu_anlegen(20, 20, qRgb(0, 0, 0));
    // With -1 the call chooses the slot and writes it back; the last check reads the entry through
    // it.
    int platz = -1;
    QString pfad = QStringLiteral("Twain");
    // The name alone would give 7 for .jpg; a type other than 0 takes precedence over it.
    int typ = 3;
    Bild_hinzufuegen(alben, quelle, album, platz, pfad, QStringLiteral("x.jpg"), typ, 1);
    EXPECT_EQ(typ, 3);
    EXPECT_EQ(alben.bild(album, platz).Bildtyp, 3);
}

TEST(Thumbnail, BreiteBilderFuellenDieZelle)
{
    // The test value is width minus height, measured in thumbnail pixels. For 2000 by 1500 it is
    // 500 / (2000 / 151) = 37.8, which counts as wide, while 9.4 does not; a tall picture gives a
    // negative value.
    const std::tuple<int, int, bool> faelle[] = {
        {300, 100, true},     // 200 / (300 / 151) = 100.7
        {160, 150, false},    // 10 / (160 / 151) = 9.4
        {150, 150, false},    // square
        {100, 300, false},    // tall
        {2000, 1500, true},
    };
    for (const auto& [w, h, breit] : faelle)
        EXPECT_EQ(istBreit(QSize(w, h), 151), breit) << w << "x" << h;

    // The wide one takes the cell's width, the other the square above the band.
    QImage bild(300, 100, QImage::Format_RGB32);
    bild.fill(Qt::black);
    const QImage breit = Thumbnail_machen(bild, bild.size(), 151, 24, QString(), false);
    // Column 150 is the last of the 151, so black there means the full width is used.
    EXPECT_EQ(breit.pixel(150, 10), qRgb(0, 0, 0));
    QImage fast(160, 150, QImage::Format_RGB32);
    fast.fill(Qt::black);
    const QImage quadrat = Thumbnail_machen(fast, fast.size(), 151, 24, QString(), false);
    // The square ends between columns 130 and 140; beyond it the white ground shows.
    EXPECT_EQ(quadrat.pixel(130, 10), qRgb(0, 0, 0));
    EXPECT_EQ(quadrat.pixel(140, 10), qRgb(255, 255, 255));
}

TEST(Thumbnail, BeschriftungNachAlbumart)
{
    Edition::setzen(Edition::Sprache::Deutsch);
    // A key's album gets the figure number and the name in small letters, any other album the name
    // as it is written. Trailing blanks go in both.
    EXPECT_EQ(Beschriftung(true, 3, QStringLiteral("Carabus_Auratus.JPG  ")), QStringLiteral(" Abb. 3 - carabus_auratus.jpg"));
    EXPECT_EQ(Beschriftung(false, 3, QStringLiteral("Carabus_Auratus.JPG  ")), QStringLiteral("Carabus_Auratus.JPG"));
    Edition::setzen(Edition::Sprache::Englisch);
    EXPECT_EQ(Beschriftung(true, 12, QStringLiteral("X.jpg")), QStringLiteral(" fig. 12 - x.jpg"));
    // The language is global, so German is put back for the tests that follow.
    Edition::setzen(Edition::Sprache::Deutsch);
}

TEST(Thumbnail, Paletten)
{
    const QList<QRgb> p16 = Farbpalette_16();
    ASSERT_EQ(p16.size(), 16);
    EXPECT_EQ(p16[1], qRgb(0, 0, 192));
    EXPECT_EQ(p16[8], qRgb(128, 128, 128));
    const QList<QRgb> p232 = Farbpalette_232();
    // 16 basic colours plus 6 * 6 * 6 = 216 mixed ones make 232. The mixed ones start at 16 in
    // steps of 51 with blue running fastest, so 17 is the first blue step and 22 = 16 + 6 the
    // first green one.
    ASSERT_EQ(p232.size(), 232);
    EXPECT_EQ(p232[16], p232[0]);
    EXPECT_EQ(p232[17], qRgb(0, 0, 51));
    EXPECT_EQ(p232[22], qRgb(0, 51, 0));
    EXPECT_EQ(p232[231], p232[15]);
}

namespace {

// A picture with some of everything: a gradient, a diagonal and a red disc.
QImage probebild()
{
    QImage bild(240, 180, QImage::Format_RGB32);
    // The values stay within a byte: x reaches 239, y 179, and blue falls from 255 to 255 - 119 =
    // 136.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(x, y, 255 - x / 2));
    QPainter maler(&bild);
    maler.setPen(QPen(Qt::black, 5));
    maler.drawLine(0, 0, 239, 179);
    maler.setBrush(Qt::red);
    maler.drawEllipse(QPoint(160, 60), 30, 30);
    return bild;
}

QString golden(int tiefe)
{
    return Testumgebung::fixtures() + QStringLiteral("/albums/thumbnail_%1.png").arg(tiefe);
}

// Zero bits and no colours mean that the page could not be read; a true-colour page has bits but
// no colours.
struct Tiffpalette
{
    int bits = 0;
    int photometrisch = 0;
    QList<QRgb> farben;
};

// Asks libtiff directly instead of Picbuf, so the test sees the tags as stored and not what the
// loader makes of them. Pages count from 0.
Tiffpalette paletteLesen(const QString& datei, int seite)
{
    Tiffpalette p;
    TIFF* t = TIFFOpen(QFile::encodeName(datei).constData(), "r");
    if (!t)
        return p;
    uint16_t bits = 0;
    uint16_t photometrisch = 0;
    // libtiff owns these three arrays and they go with TIFFClose, so the colours are copied out
    // before it.
    uint16_t *rot = nullptr, *gruen = nullptr, *blau = nullptr;
    if (TIFFSetDirectory(t, static_cast<tdir_t>(seite)) && TIFFGetField(t, TIFFTAG_BITSPERSAMPLE, &bits)
        && TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometrisch)) {
        p.bits = bits;
        p.photometrisch = photometrisch;
        if (TIFFGetField(t, TIFFTAG_COLORMAP, &rot, &gruen, &blau)) {
            // The map has one entry for each possible pixel value, 16 at 4 bits and 256 at 8. Its
            // 16-bit parts are divided by 257 because 65535 / 257 = 255.
            for (int i = 0; i < (1 << bits); ++i)
                p.farben.append(qRgb(rot[i] / 257, gruen[i] / 257, blau[i] / 257));
        }
    }
    TIFFClose(t);
    return p;
}

} // namespace

TEST(Thumbnail, GespeicherteThumbnailsInDreiFarbtiefen)
{
    Edition::setzen(Edition::Sprache::Deutsch);
    QList<QImage> thumbnails;
    for (const int tiefe : {24, 8, 4}) {
        // The size passed is ten times that of the picture but has the same 4 to 3 shape, as when
        // a reduced copy of a large original is drawn.
        const QImage t = Thumbnail_machen(probebild(), QSize(2400, 1800), 121, tiefe,
                                          Beschriftung(true, 3, QStringLiteral("Carabus.JPG")), false);
        SCOPED_TRACE(tiefe);
        ASSERT_EQ(t.size(), QSize(121, 121));
        // Setting the variable overwrites the stored images before they are read, so the
        // comparison then passes with whatever was drawn. Set it only after an intended change of
        // the look, and check the new images by eye.
        if (qEnvironmentVariableIsSet("LUMORA_GOLDEN_NEU"))
            t.save(golden(tiefe));
        const QImage erwartet(golden(tiefe));
        ASSERT_FALSE(erwartet.isNull()) << golden(tiefe).toStdString();
        // Both sides are brought to one format, since a PNG may load in a different one and QImage
        // compares formats too.
        EXPECT_EQ(t.convertToFormat(QImage::Format_RGB32), erwartet.convertToFormat(QImage::Format_RGB32));
        thumbnails.append(t);
    }
    // The list follows the loop: index 0 is 24 bits, 1 is 8 bits, 2 is 4 bits.
    EXPECT_EQ(thumbnails[1].format(), QImage::Format_Indexed8);
    EXPECT_EQ(thumbnails[1].colorTable(), Farbpalette_232());
    EXPECT_EQ(thumbnails[2].colorTable(), Farbpalette_16());

    // Written into one TIFF: true colour, then 8 and 4 bits with the palettes.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("album.tif"));
    Picbuf::tiffSchreiben(datei, thumbnails);
    EXPECT_EQ(Picbuf::seitenLesen(datei), 3);
    const Tiffpalette wahr = paletteLesen(datei, 0);
    EXPECT_EQ(wahr.photometrisch, PHOTOMETRIC_RGB);
    // Bits are counted per sample, so true colour with three samples reports 8, not 24.
    EXPECT_EQ(wahr.bits, 8);
    const Tiffpalette acht = paletteLesen(datei, 1);
    EXPECT_EQ(acht.photometrisch, PHOTOMETRIC_PALETTE);
    EXPECT_EQ(acht.bits, 8);
    // An 8-bit map has 256 entries, so only the first 232 are compared; the 4-bit map below fits
    // its 16 colours exactly.
    EXPECT_EQ(acht.farben.mid(0, 232), Farbpalette_232());
    const Tiffpalette vier = paletteLesen(datei, 2);
    EXPECT_EQ(vier.photometrisch, PHOTOMETRIC_PALETTE);
    EXPECT_EQ(vier.bits, 4);
    EXPECT_EQ(vier.farben, Farbpalette_16());

    // And read back, each picture as it was written.
    for (int i = 0; i < 3; ++i) {
        Picbuf p;
        p.Dateiname = datei;
        p.Bildindex = i;
        p.Laden();
        // The loader delivers RGB32 for every depth, so the thumbnails are converted before
        // comparing.
        EXPECT_EQ(p.bild(), thumbnails[i].convertToFormat(QImage::Format_RGB32)) << i;
    }
}

TEST(Thumbnail, JedesThumbnailEinesAlbumsTraegtSeinePalette)
{
    Albumvorgaben.Zellgroesse = 80;
    for (const int tiefe : {4, 8}) {
        Albumtabelle alben;
        const int album = Album_neu(alben, QString(), QStringLiteral("leer"));
        // Set before the first picture is added, because the thumbnail is made at the album's
        // depth when the picture is entered.
        alben.album(album).Farbtiefe = tiefe;
        Picbuf quelle;
        for (int i = 0; i < 3; ++i) {
            // One source buffer is refilled with pictures 100, 140 and 180 wide, so a palette
            // given just to the first thumbnail would show up at the second.
            quelle.Bildinhalt(probebild().scaled(100 + 40 * i, 90));
            int platz = -1;
            QString pfad = QStringLiteral("Twain");
            int typ = 0;
            Bild_hinzufuegen(alben, quelle, album, platz, pfad, QStringLiteral("b.jpg"), typ, 1);
        }
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(alben.thumbnail(album, i).colorTable(), tiefe == 4 ? Farbpalette_16() : Farbpalette_232())
                << tiefe << " " << i;
        }
    }
    // The defaults are global; the changed cell size must not reach other tests.
    Albumvorgaben = Albumvorgabewerte();
}

// A page scanned at 600 dpi, held at one bit a pixel (4.3 MB), stretched
// over a cell as a picture is first entered: no colour copy of the page
// (139 MB) is made on the way; the bar printed on it shows dark.
TEST(Thumbnail, EineGescannteSeiteWirdOhneFarbkopieKlein)
{
    QImage seite(4960, 7016, QImage::Format_Mono);
    // Index 0 is white and 1 black, so fill(0) gives an empty page.
    seite.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    seite.fill(0);
    const QRect balken(0, 700, 4960, 1400);
    // Each 0xFF byte sets eight pixels to index 1. QRect's bottom() is the last row inside, 700 +
    // 1400 - 1 = 2099, hence the <=.
    for (int y = balken.top(); y <= balken.bottom(); ++y)
        std::fill_n(seite.scanLine(y), seite.bytesPerLine(), uchar(0xFF));
    for (const int farbtiefe : {24, 8}) {
        SCOPED_TRACE(farbtiefe);
        // Taken after the page exists, so its own memory is not part of the difference.
        const qint64 vorher = Riesendateien::spitzenspeicherMB();
        const QImage t = Zwischenthumbnail(seite, 151, farbtiefe, false);
        // 48 MB leaves room for small working buffers but not for a colour copy of 4960 * 7016 * 4
        // bytes.
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - vorher, 48);
        ASSERT_EQ(t.size(), QSize(151, 151));
        // Page row 1400 is the middle of the bar and lands on 151 * 1400 / 7016 = 30; the bar
        // covers about rows 15 to 45. Row 120 lies far below it on white paper.
        EXPECT_EQ(QColor(t.pixel(75, 151 * 1400 / 7016)), QColor(Qt::black));
        EXPECT_EQ(QColor(t.pixel(75, 120)), QColor(Qt::white));
    }
}
