// A picture kept compactly comes back as it was given, whatever it holds.
#include "shared/kompaktbild.h"

#include <QColorSpace>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// A picture of `farben` colours, each pixel its own colour until they run out.
QImage farbig(QImage::Format format, int farben)
{
    // Pixel number y * 20 + x runs from 0 to 399 and is reduced modulo farben, which must not be
    // 0. With 3 colours, pixel (4, 4) is number 84, remainder 0, so red 0 and blue 255.
    QImage bild(20, 20, format);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb((y * 20 + x) % farben, 7, 255 - (y * 20 + x) % farben));
    return bild;
}

// A thumbnail of a figure whose file is missing: white, a red mark, black text.
QImage dreifarbig()
{
    QImage bild(151, 151, QImage::Format_RGB32);
    // A QImage made from a size and a format has undefined pixels until it is filled.
    bild.fill(Qt::white);
    for (int i = 10; i < 60; ++i) {
        bild.setPixel(i, 20, qRgb(255, 0, 0));
        bild.setPixel(i, 140, qRgb(0, 0, 0));
    }
    return bild;
}

QImage halbDurchsichtig()
{
    QImage bild = farbig(QImage::Format_ARGB32, 3);
    // One pixel of alpha 128 among opaque ones: a loss of alpha would show at this place alone.
    bild.setPixel(4, 4, qRgba(10, 20, 30, 128));
    return bild;
}

QImage mitPalette()
{
    QImage bild(16, 16, QImage::Format_Indexed8);
    // In Format_Indexed8, setPixel takes an index into this table instead of a colour, so the
    // table must be set first and the indices stay within 0 to 2.
    bild.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            bild.setPixel(x, y, uint((x + y) % 3));
    return bild;
}

QImage mitMetadaten()
{
    QImage bild = dreifarbig();
    // The two resolutions differ, as do the two offsets, so that swapped axes would be noticed.
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(2000);
    bild.setOffset(QPoint(3, 4));
    bild.setText(QStringLiteral("Herkunft"), QStringLiteral("Scanner"));
    bild.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return bild;
}

struct Fall
{
    const char* name;
    QImage bild;
};

} // namespace

TEST(Kompaktbild, GibtJedesBildUnveraendertZurueck)
{
    const Fall faelle[] = {
        {"drei Farben", dreifarbig()},
        {"256 Farben", farbig(QImage::Format_RGB32, 256)},
        {"257 Farben", farbig(QImage::Format_RGB32, 257)},
        {"deckend mit Alpha", farbig(QImage::Format_ARGB32, 40)},
        {"halb durchsichtig", halbDurchsichtig()},
        {"mit Palette", mitPalette()},
        {"24 Bit", farbig(QImage::Format_RGB888, 5)},
        {"leer", QImage()},
        {"mit Metadaten", mitMetadaten()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The Kompaktbild is a temporary that ends with this statement; the picture it returns has
        // to outlast it.
        const QImage zurueck = Kompaktbild(f.bild).bild();
        EXPECT_EQ(zurueck.format(), f.bild.format());
        EXPECT_EQ(zurueck, f.bild);   // size, colour table and every pixel
        // Comparing two QImages with == leaves out resolution, offset and text, so these are
        // checked one by one.
        EXPECT_EQ(zurueck.dotsPerMeterX(), f.bild.dotsPerMeterX());
        EXPECT_EQ(zurueck.dotsPerMeterY(), f.bild.dotsPerMeterY());
        EXPECT_EQ(zurueck.offset(), f.bild.offset());
        EXPECT_EQ(zurueck.text(), f.bild.text());
        EXPECT_EQ(zurueck.colorSpace(), f.bild.colorSpace());
    }
}
