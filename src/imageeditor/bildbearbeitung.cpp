/*
 * Changes pictures in memory: fills a rectangle with one colour, adds or removes a white band at
 * the bottom and writes a line of text into that band. Both fills go through fuellen, which writes
 * table indices into an indexed picture and paints the others with QPainter. Farbindex supplies
 * the indices and may extend the picture's colour table on the way. The band has no marker of its
 * own: the bottom kNotizbandhoehe rows are taken as the band, so it must be added before a note is
 * drawn.
 */
#include "imageeditor/bildbearbeitung.h"

#include "shared/symboltabelle.h"

#include <QPainter>

#include <cstring>
#include <limits>

namespace {

bool istIndiziert(const QImage& bild)
{
    return bild.format() == QImage::Format_Indexed8 || bild.format() == QImage::Format_Mono
           || bild.format() == QImage::Format_MonoLSB;
}

// The index of `farbe` in an indexed picture's table: its own entry, a new
// one while the depth has room, else the nearest colour.
int Farbindex(QImage& bild, QRgb farbe)
{
    QList<QRgb> tabelle = bild.colorTable();
    const int gefunden = static_cast<int>(tabelle.indexOf(farbe));
    if (gefunden >= 0)
        return gefunden;
    // The depth limits the table: 2 entries at 1 bit per pixel, 256 at 8 bits.
    if (tabelle.size() < (1 << bild.depth())) {
        tabelle.append(farbe);
        bild.setColorTable(tabelle);
        return static_cast<int>(tabelle.size()) - 1;
    }
    int bester = 0;
    int abstand = std::numeric_limits<int>::max();
    for (int i = 0; i < tabelle.size(); ++i) {
        const int dr = qRed(tabelle[i]) - qRed(farbe);
        const int dg = qGreen(tabelle[i]) - qGreen(farbe);
        const int db = qBlue(tabelle[i]) - qBlue(farbe);
        // The squared distance is at most 3 * 255 * 255 = 195075, so it fits an int and the first
        // entry replaces the start value.
        const int d = dr * dr + dg * dg + db * db;
        if (d < abstand) {
            abstand = d;
            bester = i;
        }
    }
    return bester;
}

void fuellen(QImage& bild, const QRect& bereich, QRgb farbe)
{
    // Clipped first, because setPixel must not be given points outside the picture.
    const QRect r = bereich & bild.rect();
    if (r.isEmpty())
        return;
    if (istIndiziert(bild)) {
        // Looked up once before the loops, since the call may replace the colour table.
        const int index = Farbindex(bild, farbe);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                bild.setPixel(x, y, static_cast<uint>(index));
        }
        return;
    }
    QPainter maler(&bild);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.fillRect(r, QColor::fromRgb(farbe));
}

} // namespace

QRect Auswahl_im_Bild(const QImage& bild, const QRect& auswahl)
{
    const QRect r = auswahl & bild.rect();
    return r.isEmpty() ? bild.rect() : r;
}

void Schwarz_fuellen(QImage& bild, const QRect& bereich)
{
    fuellen(bild, bereich, qRgb(0, 0, 0));
}

QImage Notizband_anfuegen(const QImage& bild)
{
    QImage neu(bild.width(), bild.height() + kNotizbandhoehe, bild.format());
    // A new QImage has neither the colour table nor the resolution of the old one; without the
    // table the copied indices would have no colours.
    neu.setColorTable(bild.colorTable());
    neu.setDotsPerMeterX(bild.dotsPerMeterX());
    neu.setDotsPerMeterY(bild.dotsPerMeterY());
    // Rows of equal width and depth can still differ in padding, so the shorter length keeps the
    // copy inside both buffers.
    const auto zeilenlaenge = static_cast<size_t>(std::min(bild.bytesPerLine(), neu.bytesPerLine()));
    for (int y = 0; y < bild.height(); ++y)
        std::memcpy(neu.scanLine(y), bild.constScanLine(y), zeilenlaenge);
    // The added rows are uninitialised until this fill. A picture 100 rows high becomes 115, with
    // the band in rows 100 to 114.
    fuellen(neu, QRect(0, bild.height(), bild.width(), kNotizbandhoehe), qRgb(255, 255, 255));
    return neu;
}

QImage Notizband_entfernen(const QImage& bild)
{
    return bild.copy(0, 0, bild.width(), bild.height() - kNotizbandhoehe);
}

QFont Notizschrift()
{
    Symbolschrift_laden();
    QFont schrift(Symbolschrift_Name());
    schrift.setPixelSize(12);
    schrift.setBold(false);
    // Pure black on white, as a scanned picture's caption should be.
    schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

void Notiz_zeichnen(QImage& bild, const QString& zeile)
{
    const QRect band(0, bild.height() - kNotizbandhoehe, bild.width(), kNotizbandhoehe);
    // A painter cannot draw on an indexed picture: it is drawn on a true-colour
    // copy and brought back to its own table, which holds black and white.
    const bool indiziert = istIndiziert(bild);
    if (indiziert) {
        // Called for their effect on the table, not for the index: the table handed to the
        // conversion back is the one extended here.
        Farbindex(bild, qRgb(0, 0, 0));
        Farbindex(bild, qRgb(255, 255, 255));
    }
    QImage flaeche = indiziert ? bild.convertToFormat(QImage::Format_RGB32) : bild;
    {
        // The inner block ends the painter before the surface is converted or assigned.
        QPainter maler(&flaeche);
        maler.setFont(Notizschrift());
        maler.setPen(QColor(0, 0, 0));
        maler.setBackgroundMode(Qt::OpaqueMode);
        maler.setBackground(QColor(255, 255, 255));
        maler.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, zeile);
    }
    // The format and table are read from the picture before it is overwritten, so an indexed
    // picture keeps its depth.
    bild = indiziert ? flaeche.convertToFormat(bild.format(), bild.colorTable()) : flaeche;
}
