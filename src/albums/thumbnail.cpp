/*
 * Draws the album thumbnails and maps them onto the album's colours. Thumbnail_machen builds the
 * final cell from picture, caption band and optional question mark, while Zwischenthumbnail fills
 * the whole cell and adds no band. Band_zeichnen and Variantenmarke work on a thumbnail that
 * already exists and return a changed copy. All four paint on an RGB32 image, since QPainter
 * cannot paint on an indexed one, and pass the result through inFarben last, so text and marks
 * land in the palette too.
 */
#include "albums/thumbnail.h"

#include "editions/edition.h"
#include "platform/picbuf.h"

#include <QFont>
#include <QHash>
#include <QPainter>

namespace {

constexpr int kBand = 16;

// Depths 4 and 8 give an indexed image with 16 or 232 colours; every other value, 24 included,
// gives RGB32 without a palette.
QImage inFarben(const QImage& bild, int farbtiefe)
{
    if (farbtiefe != 4 && farbtiefe != 8)
        return bild.convertToFormat(QImage::Format_RGB32);
    // Every thumbnail of an album is mapped onto the album's palette, so the
    // album has one palette by construction.
    return bild.convertToFormat(QImage::Format_Indexed8, farbtiefe == 4 ? Farbpalette_16() : Farbpalette_232(),
                                Qt::ThresholdDither | Qt::AvoidDither);
}

QFont schrift(int pixel)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    f.setBold(true);
    // Plain pixels keep the text in the album's few colours.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void fragezeichen(QImage& bild)
{
    QPainter maler(&bild);
    const QRect viertel(0, 0, bild.width() / 2, bild.height() / 2);
    // The mark takes three quarters of the quarter's height: a cell of 100 gives a quarter of 50
    // and a font of 37 pixels. Qt accepts only pixel sizes above 0, hence the lower limit of 1 for
    // tiny cells.
    maler.setFont(schrift(std::max(1, viertel.height() * 3 / 4)));
    maler.setPen(QColor(255, 0, 0));
    maler.drawText(viertel, Qt::AlignCenter, QStringLiteral("?"));
}

// The caption band: the last 16 pixel rows, white, with the text in black.
void bandMalen(QImage& bild, const QString& text)
{
    QPainter maler(&bild);
    const QRect band(0, bild.height() - kBand, bild.width(), kBand);
    maler.fillRect(band, Qt::white);
    maler.setFont(schrift(11));
    maler.setPen(Qt::black);
    maler.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

int Bildtyp_aus_Name(const QString& name)
{
    static const QHash<QString, int> typen{
        {QStringLiteral(".TIF"), Bildtyp::TIF}, {QStringLiteral(".TGA"), Bildtyp::TGA},
        {QStringLiteral(".BMP"), Bildtyp::BMP}, {QStringLiteral(".GIF"), Bildtyp::GIF},
        {QStringLiteral(".DIB"), Bildtyp::DIB}, {QStringLiteral(".PCX"), Bildtyp::PCX},
        {QStringLiteral(".JPG"), Bildtyp::JPG}, {QStringLiteral(".FIF"), Bildtyp::FIF}};
    // A name shorter than four characters is looked up whole and, like any ending not in the
    // table, gives Unbekannt.
    return typen.value(name.right(4).toUpper(), Bildtyp::Unbekannt);
}

QList<QRgb> Farbpalette_16()
{
    return {qRgb(0, 0, 0),       qRgb(0, 0, 192),     qRgb(0, 192, 0),     qRgb(0, 192, 192),
            qRgb(192, 0, 0),     qRgb(192, 0, 192),   qRgb(192, 192, 0),   qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
            qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255)};
}

QList<QRgb> Farbpalette_232()
{
    // The cube follows the 16 standard colours, so colour (r, g, b) stands at 16 + 36r + 6g + b.
    // Steps of 51 reach exactly 255 at 5. The cube's eight corners, such as black and white,
    // repeat standard colours, so the entries are not all distinct.
    QList<QRgb> palette = Farbpalette_16();
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.append(qRgb(51 * r, 51 * g, 51 * b));
    return palette;
}

bool istBreit(QSize original, int zelle)
{
    const int w = original.width();
    const int h = original.height();
    if (w <= 0 || zelle <= 0 || h >= w)
        return false;
    // The free rows are the difference of the sides divided by the scale: 640 x 480 in a cell of
    // 100 leaves 160 / 6.4 = 25 and is wide, 100 x 90 leaves 10 and is not.
    return (w - h) / (static_cast<double>(w) / zelle) > 15;
}

QString Beschriftung(bool tabellenalbum, int platz, const QString& name)
{
    QString ohneBlanks = name;
    while (ohneBlanks.endsWith(QLatin1Char(' ')))
        ohneBlanks.chop(1);
    if (!tabellenalbum)
        return ohneBlanks;
    // Dropping the first character turns the reference prefix "[Abb." into the bare word.
    const QString wort = Edition::aktuell().abbildungsverweis.mid(1);   // "Abb."
    return QLatin1Char(' ') + wort + QLatin1Char(' ') + QString::number(platz) + QLatin1String(" - ")
        + ohneBlanks.toLower();
}

QImage Thumbnail_machen(const QImage& bild, QSize original, int zelle, int farbtiefe,
                        const QString& beschriftung, bool fehlt)
{
    // At least one pixel row must remain above the band, so a smaller cell is raised to 17 and the
    // result is then larger than asked for.
    zelle = std::max(zelle, kBand + 1);
    QImage thumbnail(zelle, zelle, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    // The size in the file decides, because rounding in a smaller decoded picture could tip the
    // result; the decoded size serves only when no valid original is given. In a cell of 100 a
    // wide 640 x 480 becomes 100 x 75, any other picture fits into 84 x 84.
    const QSize rahmen = istBreit(original.isValid() ? original : bild.size(), zelle)
        ? QSize(zelle, zelle)
        : QSize(zelle - kBand, zelle - kBand);
    {
        // The block ends this painter before bandMalen opens its own: an image can have only one
        // active painter.
        QPainter maler(&thumbnail);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!bild.isNull())
            maler.drawImage(QRect(QPoint(0, 0), bild.size().scaled(rahmen, Qt::KeepAspectRatio)), bild);
    }
    bandMalen(thumbnail, beschriftung);
    if (fehlt)
        fragezeichen(thumbnail);
    return inFarben(thumbnail, farbtiefe);
}

QImage Zwischenthumbnail(const QImage& bild, int zelle, int farbtiefe, bool fehlt)
{
    zelle = std::max(zelle, 1);
    QImage thumbnail(zelle, zelle, QImage::Format_RGB32);
    if (bild.isNull())
        thumbnail.fill(Qt::white);
    else
        thumbnail = Bild_skaliert(bild.depth() == 1 ? bild : bild.convertToFormat(QImage::Format_RGB32),
                                  QSize(zelle, zelle))
                        .convertToFormat(QImage::Format_RGB32);
    if (fehlt)
        fragezeichen(thumbnail);
    return inFarben(thumbnail, farbtiefe);
}

QImage Variantenmarke(const QImage& thumbnail, const QString& text, int farbtiefe)
{
    QImage bild = thumbnail.convertToFormat(QImage::Format_RGB32);
    {
        QPainter maler(&bild);
        const QRect viertel(0, 0, bild.width() / 2, bild.height() / 2);
        // A third of the quarter's height, less than the question mark gets, leaves width for a
        // text of several characters.
        maler.setFont(schrift(std::max(1, viertel.height() / 3)));
        maler.setPen(QColor(255, 0, 255));
        maler.drawText(viertel, Qt::AlignCenter, text);
    }
    return inFarben(bild, farbtiefe);
}

QImage Band_zeichnen(const QImage& thumbnail, const QString& text, int farbtiefe)
{
    QImage bild = thumbnail.convertToFormat(QImage::Format_RGB32);
    // A thumbnail of 16 rows or fewer, a null one included, comes back without a band.
    if (bild.height() > kBand)
        bandMalen(bild, text);
    return inFarben(bild, farbtiefe);
}
