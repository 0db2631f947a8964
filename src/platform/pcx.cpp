/*
 * Turns the bytes of a PCX picture into a QImage and a QImage back into such bytes. Reading checks
 * the header first, works out from it how many bytes the expanded picture must have, expands the
 * data into one buffer of that size and then builds the image from the buffer. The later steps
 * index the header and the buffer without tests of their own, so they rely on the checks made
 * before them. Writing packs one line of one plane at a time behind a fresh header. Nothing is
 * kept between calls.
 */
#include "platform/pcx.h"

#include "platform/picbufgrenzen.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// Gives the free functions below a tr() whose texts belong to the translation context Pcx.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Pcx)
};

constexpr int kKopf = 128;
constexpr int kPaletteHinten = 769;   // 0x0C and 256 RGB triples
// Two bytes of a run give at most 63 bytes of picture.
constexpr qint64 kHoechsteVerdichtung = 32;
// Also keeps the line arithmetic within int: 32767 pixels of 8 bits are 262136 bits.
constexpr int kHoechsteSeite = 32767;

// Low byte first. The casts matter: a char of 0x80 or more could be negative and would spoil the
// upper bits. Byte `stelle` + 1 must exist.
int wort(const QByteArray& d, int stelle)
{
    return static_cast<uchar>(d[stelle]) | (static_cast<uchar>(d[stelle + 1]) << 8);
}

// The checked header. `zeilenbytes` counts one line of one plane, padding included, so a whole
// line of the picture takes `ebenen` times as much.
struct Kopf
{
    int bits = 0;
    int ebenen = 0;
    int breite = 0;
    int hoehe = 0;
    int zeilenbytes = 0;
    bool verdichtet = true;

    // The kinds we read: 2 to 16 colours in one to four planes of one bit or
    // packed two or four bits to a pixel, 256 colours, true colour with or
    // without a plane of alpha.
    bool unterstuetzt() const
    {
        return (bits == 1 && ebenen >= 1 && ebenen <= 4) || ((bits == 2 || bits == 4) && ebenen == 1)
               || (bits == 8 && (ebenen == 1 || ebenen == 3 || ebenen == 4));
    }
};

std::optional<Kopf> kopfLesen(const QByteArray& d)
{
    // The size is tested first; every fixed offset read from here on, and by kopfpalette, lies
    // within these 128 bytes.
    if (d.size() < kKopf || static_cast<uchar>(d[0]) != 0x0A || static_cast<uchar>(d[2]) > 1)
        return std::nullopt;
    Kopf k;
    k.verdichtet = d[2] == 1;
    k.bits = static_cast<uchar>(d[3]);
    k.ebenen = static_cast<uchar>(d[65]);
    // Both corners belong to the picture: 0 to 319 makes 320 columns. Corners in the wrong order
    // give 0 or less and are refused below.
    k.breite = wort(d, 8) - wort(d, 4) + 1;
    k.hoehe = wort(d, 10) - wort(d, 6) + 1;
    k.zeilenbytes = wort(d, 66);
    // The bits of a line are rounded up to whole bytes: 10 pixels of one bit need (10 + 7) / 8 =
    // 2. With fewer, the pixel loops would read past the line.
    if (!k.unterstuetzt() || k.breite < 1 || k.hoehe < 1 || k.breite > kHoechsteSeite
        || k.hoehe > kHoechsteSeite || k.zeilenbytes < (k.breite * k.bits + 7) / 8)
        return std::nullopt;
    return k;
}

QImage fehlschlag(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
    return QImage();
}

// The run-length data expanded into `ziel`; false when the data ends first.
bool entpacken(const QByteArray& d, qint64 ende, bool verdichtet, QByteArray& ziel)
{
    // The caller sizes `ziel` to exactly the bytes the picture needs; data left over behind them
    // is ignored.
    const qint64 soll = ziel.size();
    qint64 geschrieben = 0;
    qint64 i = kKopf;
    char* z = ziel.data();
    if (!verdichtet) {
        if (ende - i < soll)
            return false;
        std::copy_n(d.constData() + i, soll, z);
        return true;
    }
    while (geschrieben < soll && i < ende) {
        const uchar b = static_cast<uchar>(d[i++]);
        // The two top bits mark a run and the lower six hold its length: 0xC5 0x07 becomes five
        // bytes of 7. A length of 0 uses up both bytes and writes nothing.
        if ((b & 0xC0) == 0xC0) {
            if (i >= ende)
                return false;
            const char wert = d[i++];
            // A run that passes the end of the picture is cut there.
            const qint64 n = std::min<qint64>(b & 0x3F, soll - geschrieben);
            std::fill_n(z + geschrieben, n, wert);
            geschrieben += n;
        } else {
            z[geschrieben++] = static_cast<char>(b);
        }
    }
    return geschrieben == soll;
}

// The colours of a picture of up to 16: the palette in the header. Old
// writers leave it empty for mono pictures, which are then black and white.
QList<QRgb> kopfpalette(const QByteArray& d, int farben)
{
    QList<QRgb> palette;
    for (int i = 0; i < farben; ++i)
        palette.append(qRgb(static_cast<uchar>(d[16 + 3 * i]), static_cast<uchar>(d[17 + 3 * i]),
                            static_cast<uchar>(d[18 + 3 * i])));
    // Two equal entries of whatever colour count as empty, since both indices would look the same.
    if (farben == 2 && palette[0] == palette[1])
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return palette;
}

// True colour from three planes, with alpha from a fourth. A fourth plane that
// is 0 throughout holds no alpha.
QImage echtfarben(const Kopf& k, const QByteArray& pixel)
{
    const int zeile = k.ebenen * k.zeilenbytes;
    const uchar* anfang = reinterpret_cast<const uchar*>(pixel.constData());
    bool alpha = false;
    if (k.ebenen == 4) {
        for (int y = 0; y < k.hoehe && !alpha; ++y) {
            // In the buffer the planes of a line follow one another, so the fourth starts after
            // three times `zeilenbytes`. Just the visible width is tested; padding does not count
            // as alpha.
            const uchar* a = anfang + qint64(y) * zeile + 3 * k.zeilenbytes;
            alpha = std::any_of(a, a + k.breite, [](uchar wert) { return wert != 0; });
        }
    }
    QImage bild(k.breite, k.hoehe, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < k.hoehe; ++y) {
        const uchar* q = anfang + qint64(y) * zeile;
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < k.breite; ++x) {
            z[x] = qRgba(q[x], q[k.zeilenbytes + x], q[2 * k.zeilenbytes + x],
                         alpha ? q[3 * k.zeilenbytes + x] : 255);
        }
    }
    return bild;
}

// The colour index of pixel x of a line: its bits side by side in one plane,
// or one bit in each plane.
int farbindex(const Kopf& k, const uchar* q, int x)
{
    if (k.ebenen == 1) {
        const int bit = x * k.bits;
        // The leftmost pixel sits in the highest bits. With two bits, pixel 5 starts at bit 10:
        // byte 1, shifted right by 8 - 2 - 2 = 4, masked with 3.
        return (q[bit / 8] >> (8 - k.bits - bit % 8)) & ((1 << k.bits) - 1);
    }
    int index = 0;
    // Plane e supplies bit e of the index: bits 1, 0, 1 in planes 0, 1, 2 give 5.
    for (int e = 0; e < k.ebenen; ++e)
        index |= ((q[e * k.zeilenbytes + x / 8] >> (7 - x % 8)) & 1) << e;
    return index;
}

// Needs `pixel` filled for all lines; `d` is the whole file, from which the palette comes.
QImage bildAus(const Kopf& k, const QByteArray& d, const QByteArray& pixel, bool palettHinten)
{
    if (k.bits == 8 && k.ebenen > 1)
        return echtfarben(k, pixel);
    const int zeile = k.ebenen * k.zeilenbytes;
    QImage bild(k.breite, k.hoehe, QImage::Format_Indexed8);
    if (k.bits == 8) {
        QList<QRgb> palette;
        const qsizetype p = d.size() - 768;
        for (int i = 0; i < 256; ++i) {
            palette.append(palettHinten ? qRgb(static_cast<uchar>(d[p + 3 * i]), static_cast<uchar>(d[p + 3 * i + 1]),
                                               static_cast<uchar>(d[p + 3 * i + 2]))
                                        : qRgb(i, i, i));
        }
        bild.setColorTable(palette);
        // Line by line, because the padding of the file and that of QImage can differ.
        for (int y = 0; y < k.hoehe; ++y)
            std::copy_n(pixel.constData() + qint64(y) * zeile, k.breite, bild.scanLine(y));
        return bild;
    }
    bild.setColorTable(kopfpalette(d, 1 << (k.bits * k.ebenen)));
    for (int y = 0; y < k.hoehe; ++y) {
        const uchar* q = reinterpret_cast<const uchar*>(pixel.constData()) + qint64(y) * zeile;
        uchar* z = bild.scanLine(y);
        for (int x = 0; x < k.breite; ++x)
            z[x] = static_cast<uchar>(farbindex(k, q, x));
    }
    return bild;
}

// `anzahl` must be 1 to 63. A single byte of 0xC0 or more still needs a count in front, or it
// would be read as one: 0xFF is written as 0xC1 0xFF, 0x20 as itself.
void lauf(QByteArray& aus, uchar wert, int anzahl)
{
    if (anzahl > 1 || (wert & 0xC0) == 0xC0)
        aus.append(static_cast<char>(0xC0 | anzahl));
    aus.append(static_cast<char>(wert));
}

void zeilePacken(QByteArray& aus, const uchar* zeile, int laenge)
{
    int i = 0;
    while (i < laenge) {
        int n = 1;
        // Six bits hold no more than 63, so 100 equal bytes become runs of 63 and 37.
        while (i + n < laenge && n < 63 && zeile[i + n] == zeile[i])
            ++n;
        lauf(aus, zeile[i], n);
        i += n;
    }
}

void wortSetzen(QByteArray& d, int stelle, int wert)
{
    d[stelle] = static_cast<char>(wert & 0xFF);
    d[stelle + 1] = static_cast<char>((wert >> 8) & 0xFF);
}

} // namespace

namespace Pcx {

QImage lesen(const QByteArray& daten, QString* fehler, bool* zuGross)
{
    const auto k = kopfLesen(daten);
    if (!k)
        return fehlschlag(fehler, Text::tr("Kein PCX-Bild, das gelesen werden kann."));
    // In 64 bits, as 32767 lines of four planes with 65535 bytes each exceed an int.
    const qint64 soll = qint64(k->hoehe) * k->ebenen * k->zeilenbytes;
    const bool palettHinten = k->bits == 8 && k->ebenen == 1 && daten.size() >= kKopf + kPaletteHinten
        && static_cast<uchar>(daten[daten.size() - kPaletteHinten]) == 0x0C;
    // The palette is kept out of the picture data, so that short data is not filled up with
    // colours.
    const qint64 ende = palettHinten ? daten.size() - kPaletteHinten : daten.size();
    // A header that promises more than its data can hold is refused before
    // anything is allocated for it.
    if (soll > (ende - kKopf) * (k->verdichtet ? kHoechsteVerdichtung : 1))
        return fehlschlag(fehler, Text::tr("Das PCX-Bild ist beschädigt."));
    if (qint64(k->breite) * k->hoehe > Bildgrenzen::PixelJeBild) {
        // Written in this case alone; the caller sets it to false beforehand.
        if (zuGross)
            *zuGross = true;
        return fehlschlag(fehler, Text::tr("Das PCX-Bild hat %1 × %2 Bildpunkte; gelesen werden Bilder bis %3 "
                                           "Millionen Bildpunkte.")
                                      .arg(k->breite)
                                      .arg(k->hoehe)
                                      .arg(Bildgrenzen::PixelJeBild / 1'000'000));
    }
    // Needs no clearing: entpacken succeeds only after writing every byte.
    QByteArray pixel(soll, Qt::Uninitialized);
    if (!entpacken(daten, ende, k->verdichtet, pixel))
        return fehlschlag(fehler, Text::tr("Das PCX-Bild ist beschädigt."));
    return bildAus(*k, daten, pixel, palettHinten);
}

QByteArray schreiben(const QImage& bild)
{
    const bool indiziert = bild.format() == QImage::Format_Indexed8;
    // Drops any alpha and lets the loop below read each line as QRgb.
    const QImage quelle = indiziert ? bild : bild.convertToFormat(QImage::Format_RGB32);
    const int ebenen = indiziert ? 1 : 3;
    // Rounded up to an even number: width 5 takes 6 bytes, width 6 stays 6.
    const int zeilenbytes = (quelle.width() + 1) & ~1;

    // Fields not set below stay 0, among them the upper left corner, which makes the last column
    // and line width - 1 and height - 1.
    QByteArray aus(kKopf, '\0');
    aus[0] = 0x0A;
    aus[1] = 5;
    aus[2] = 1;
    aus[3] = 8;
    wortSetzen(aus, 8, quelle.width() - 1);
    wortSetzen(aus, 10, quelle.height() - 1);
    wortSetzen(aus, 12, 96);
    wortSetzen(aus, 14, 96);
    aus[65] = static_cast<char>(ebenen);
    wortSetzen(aus, 66, zeilenbytes);
    wortSetzen(aus, 68, 1);

    // Reused for every line. At an odd width the last byte is never overwritten and stays 0.
    QByteArray zeile(zeilenbytes, '\0');
    auto* z = reinterpret_cast<uchar*>(zeile.data());
    for (int y = 0; y < quelle.height(); ++y) {
        if (indiziert) {
            std::copy_n(quelle.constScanLine(y), quelle.width(), z);
            zeilePacken(aus, z, zeilenbytes);
            continue;
        }
        const auto* q = reinterpret_cast<const QRgb*>(quelle.constScanLine(y));
        // Red, green and blue of one line follow one another, the layout echtfarben reads.
        for (int e = 0; e < 3; ++e) {
            for (int x = 0; x < quelle.width(); ++x)
                z[x] = static_cast<uchar>(e == 0 ? qRed(q[x]) : e == 1 ? qGreen(q[x]) : qBlue(q[x]));
            zeilePacken(aus, z, zeilenbytes);
        }
    }
    if (indiziert) {
        aus.append(static_cast<char>(0x0C));
        const QList<QRgb> palette = quelle.colorTable();
        for (int i = 0; i < 256; ++i) {
            // Missing colours become black. There must be 256 entries, since the reader looks for
            // the 0x0C at a fixed distance from the end.
            const QRgb farbe = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
            aus.append(static_cast<char>(qRed(farbe)));
            aus.append(static_cast<char>(qGreen(farbe)));
            aus.append(static_cast<char>(qBlue(farbe)));
        }
    }
    return aus;
}

} // namespace Pcx
