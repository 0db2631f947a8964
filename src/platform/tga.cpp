/*
 * Decodes TGA bytes into a QImage and encodes a QImage as TGA. Reading goes from kopfLesen(),
 * which rejects unsupported headers, through a size check against the data to the colour table;
 * then Pixelstrom yields one raw value per pixel, ort() places it and farbe() or the table colours
 * it. The order matters: wort() checks no bounds, so the size check has to come before the colour
 * map is read. Whether alpha counts is decided in steps, from the extension area, the header and
 * finally the values themselves. Writing needs none of these helpers and shares just the
 * constants.
 */
#include "platform/tga.h"

#include "platform/picbufgrenzen.h"

#include <QCoreApplication>

#include <algorithm>

#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Tga)
};

constexpr int kKopf = 18;
constexpr int kFuss = 26;
// Used with sizeof, so the closing zero byte counts: 18 bytes, which with two 4-byte offsets
// before them make up the 26 of kFuss.
constexpr char kFussMarke[] = "TRUEVISION-XFILE.";
constexpr int kErweiterung = 495;   // the extension area of version 2
// A packet of one header byte and one pixel gives at most 128 pixels.
constexpr int kHoechsterLauf = 128;

// The low three bits of the header's type byte; the bit of value 8 above them marks run-length
// encoding. Type 10 is thus 8 + 2, run-length encoded true colour.
enum Art { Farbtabelle = 1, Echtfarben = 2, Grau = 3 };

// Reads `bytes` bytes, at most 4, with the lowest first: 0x34 0x12 gives 0x1234. It does not check
// the range; callers make sure that `stelle + bytes` lies within `d`.
quint32 wort(const QByteArray& d, qsizetype stelle, int bytes)
{
    quint32 wert = 0;
    for (int i = bytes - 1; i >= 0; --i)
        wert = (wert << 8) | static_cast<uchar>(d[stelle + i]);
    return wert;
}

bool farbtiefe(int bits)
{
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

struct Kopf
{
    int art = 0;
    bool lauflaenge = false;
    int kartenAnfang = 0;
    int kartenLaenge = 0;
    int kartenBits = 0;
    int breite = 0;
    int hoehe = 0;
    int tiefe = 0;
    int alphaBits = 0;
    bool rechtsNachLinks = false;
    bool obenZuerst = false;
    qsizetype karte = 0;   // where the colour map starts
    qsizetype daten = 0;   // where the pixels start

    // Rounded up to whole bytes: 15 bits take (15 + 7) / 8 = 2.
    int pixelBytes() const { return (tiefe + 7) / 8; }
    int kartenBytes() const { return (kartenBits + 7) / 8; }
};

std::optional<Kopf> kopfLesen(const QByteArray& d)
{
    if (d.size() < kKopf)
        return std::nullopt;
    const int kartentyp = static_cast<uchar>(d[1]);
    const int typ = static_cast<uchar>(d[2]);
    Kopf k;
    k.art = typ & 7;
    k.lauflaenge = (typ & 8) != 0;
    k.kartenAnfang = static_cast<int>(wort(d, 3, 2));
    k.kartenLaenge = static_cast<int>(wort(d, 5, 2));
    k.kartenBits = static_cast<uchar>(d[7]);
    k.breite = static_cast<int>(wort(d, 12, 2));
    k.hoehe = static_cast<int>(wort(d, 14, 2));
    k.tiefe = static_cast<uchar>(d[16]);
    const int beschreibung = static_cast<uchar>(d[17]);
    k.alphaBits = beschreibung & 0x0F;
    k.rechtsNachLinks = (beschreibung & 0x10) != 0;
    k.obenZuerst = (beschreibung & 0x20) != 0;
    // The first header byte is the length of the identification field, which lies between the
    // header and the colour map.
    k.karte = kKopf + static_cast<uchar>(d[0]);
    // A map is skipped by its declared size even when the picture is grey or true colour and does
    // not use it. Nothing here checks that `daten` still lies inside the file; lesen() does so
    // before it uses either offset.
    k.daten = k.karte + (kartentyp == 1 ? qsizetype(k.kartenLaenge) * k.kartenBytes() : 0);

    bool bekannt = false;
    switch (k.art) {
    case Farbtabelle:
        bekannt = kartentyp == 1 && (k.tiefe == 8 || k.tiefe == 16) && farbtiefe(k.kartenBits) && k.kartenLaenge > 0;
        break;
    case Echtfarben: bekannt = farbtiefe(k.tiefe); break;
    case Grau: bekannt = k.tiefe == 8; break;
    default: break;
    }
    // Beyond an unknown kind, this refuses type bytes with bits above the low four and empty
    // pictures. Later divisions by the width and by pixelBytes() rely on it.
    if (!bekannt || kartentyp > 1 || (typ & ~0x0F) != 0 || k.breite < 1 || k.hoehe < 1)
        return std::nullopt;
    return k;
}

// The attribute type of the version 2 extension area, which says whether the
// alpha bits hold alpha (3 and 4) or are to be ignored (0 to 2); -1 without.
int attributtyp(const QByteArray& d)
{
    if (d.size() < kKopf + kFuss || !d.endsWith(QByteArray(kFussMarke, sizeof kFussMarke)))
        return -1;
    const qsizetype erweiterung = wort(d, d.size() - kFuss, 4);
    // The upper bound leaves room for the whole area before the footer, so both reads below stay
    // inside the data. An offset of 0, meaning no extension area, fails the lower bound.
    if (erweiterung < kKopf || erweiterung > d.size() - kFuss - kErweiterung
        || wort(d, erweiterung, 2) != kErweiterung)
        return -1;
    return static_cast<uchar>(d[erweiterung + kErweiterung - 1]);
}

int fuenfBits(quint32 wert)
{
    // Scales 0..31 to 0..255, rounded to nearest by adding about half the divisor: 31 gives 7920 /
    // 31 = 255, 16 gives 4095 / 31 = 132. The mask lets callers pass a value with higher bits
    // still set.
    return static_cast<int>(((wert & 31) * 255 + 15) / 31);
}

// One pixel or colour map entry of `bits` as a colour.
QRgb farbe(quint32 wert, int bits)
{
    switch (bits) {
    case 15:
    case 16:
        return qRgba(fuenfBits(wert >> 10), fuenfBits(wert >> 5), fuenfBits(wert), (wert & 0x8000) ? 255 : 0);
    case 24: return qRgb((wert >> 16) & 0xFF, (wert >> 8) & 0xFF, wert & 0xFF);
    default: return qRgba((wert >> 16) & 0xFF, (wert >> 8) & 0xFF, wert & 0xFF, (wert >> 24) & 0xFF);
    }
}

// Whether the alpha bits of `bits`-bit colours hold alpha.
bool mitAlpha(const Kopf& k, int bits, int attribut)
{
    // -1 (no extension area) passes on to the rule by depth, as do types from 3 up.
    if (attribut >= 0 && attribut < 3)
        return false;
    // Writers of 32-bit pictures often leave the header's count of alpha bits at 0.
    return bits == 32 || (bits == 16 && k.alphaBits > 0);
}

// Colours whose alpha is 0 throughout come from a writer that left the alpha
// bits unused: they are opaque.
void alphaPruefen(QList<QRgb>& farben)
{
    // One entry with alpha above 0 is enough to keep the whole table as it is. An empty table, as
    // true colour has, passes through unchanged.
    if (std::all_of(farben.cbegin(), farben.cend(), [](QRgb f) { return qAlpha(f) == 0; })) {
        for (QRgb& f : farben)
            f |= 0xFF000000;
    }
}

QImage fehlschlag(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
    return QImage();
}

// Walks the pixel values of the file in their stored order, expanding runs.
class Pixelstrom
{
public:
    // Keeps references to the data and the header, so both must outlive the stream.
    Pixelstrom(const QByteArray& d, const Kopf& k) : m_d(d), m_k(k), m_stelle(k.daten) {}

    // The next value; nothing when the data ends first.
    std::optional<quint32> naechster()
    {
        if (!m_k.lauflaenge)
            return lesen();
        // A new packet starts once the last is used up. Its low seven bits hold the count less
        // one, its high bit marks a run: 0x83 repeats one value four times, 0x03 is followed by
        // four separate values. Packets know nothing of rows, so one may continue into the next
        // row.
        if (m_rest == 0) {
            if (m_stelle >= m_d.size())
                return std::nullopt;
            const uchar paket = static_cast<uchar>(m_d[m_stelle++]);
            m_rest = (paket & 0x7F) + 1;
            m_lauf = (paket & 0x80) != 0;
            if (m_lauf) {
                const auto wert = lesen();
                if (!wert)
                    return std::nullopt;
                m_wert = *wert;
            }
        }
        --m_rest;
        return m_lauf ? std::optional<quint32>(m_wert) : lesen();
    }

private:
    std::optional<quint32> lesen()
    {
        const int n = m_k.pixelBytes();
        if (m_d.size() - m_stelle < n)
            return std::nullopt;
        const quint32 wert = wort(m_d, m_stelle, n);
        m_stelle += n;
        return wert;
    }

    const QByteArray& m_d;
    const Kopf& m_k;
    qsizetype m_stelle;
    int m_rest = 0;
    bool m_lauf = false;
    quint32 m_wert = 0;
};

// Pixel `i` of the stored order as a point of the picture.
QPoint ort(const Kopf& k, qint64 i)
{
    // In a picture 4 wide and 3 high, pixel 1 is column 1 of the first stored row: with the bottom
    // row first it lands at (1, 2), and stored right to left as well at (2, 2).
    const int spalte = static_cast<int>(i % k.breite);
    const int zeile = static_cast<int>(i / k.breite);
    return QPoint(k.rechtsNachLinks ? k.breite - 1 - spalte : spalte, k.obenZuerst ? zeile : k.hoehe - 1 - zeile);
}

} // namespace

namespace Tga {

QImage lesen(const QByteArray& daten, QString* fehler, bool* zuGross)
{
    const auto k = kopfLesen(daten);
    if (!k)
        return fehlschlag(fehler, Text::tr("Kein TGA-Bild, das gelesen werden kann."));
    // Both sides can reach 65535, whose product no longer fits an int.
    const qint64 pixel = qint64(k->breite) * k->hoehe;
    if (pixel > Bildgrenzen::PixelJeBild) {
        // Set on this path alone and not cleared elsewhere, so the caller must start it at false.
        if (zuGross)
            *zuGross = true;
        return fehlschlag(fehler, Text::tr("Das TGA-Bild hat %1 × %2 Bildpunkte; gelesen werden Bilder bis %3 "
                                           "Millionen Bildpunkte.")
                                      .arg(k->breite)
                                      .arg(k->hoehe)
                                      .arg(Bildgrenzen::PixelJeBild / 1'000'000));
    }
    const QString beschaedigt = Text::tr("Das TGA-Bild ist beschädigt.");
    // A header that promises more than its data can hold is refused before
    // anything is allocated for it.
    const qint64 vorhanden = daten.size() - k->daten;
    // An upper bound, since a footer may be counted as pixel data. With 24-bit runs a packet takes
    // at least 4 bytes, so 100 bytes allow 25 * 128 = 3200 pixels. A negative `vorhanden` means
    // that the identification field or the map runs past the end; refusing it also keeps the map
    // reads below in range.
    const qint64 hoechstens = k->lauflaenge ? vorhanden / (1 + k->pixelBytes()) * kHoechsterLauf
                                            : vorhanden / k->pixelBytes();
    if (vorhanden < 0 || pixel > hoechstens)
        return fehlschlag(fehler, beschaedigt);

    const int attribut = attributtyp(daten);
    QList<QRgb> farben;
    if (k->art == Farbtabelle) {
        for (int i = 0; i < k->kartenLaenge; ++i) {
            const QRgb f = farbe(wort(daten, k->karte + qsizetype(i) * k->kartenBytes(), k->kartenBytes()), k->kartenBits);
            farben.append(mitAlpha(*k, k->kartenBits, attribut) ? f : (f | 0xFF000000));
        }
    } else if (k->art == Grau) {
        for (int i = 0; i < 256; ++i)
            farben.append(qRgb(i, i, i));
    }
    alphaPruefen(farben);

    // An indexed picture holds at most 256 colours. A longer map, or one with 16-bit indices, is
    // resolved to 32-bit pixels instead.
    const bool indiziert = k->art == Grau || (k->tiefe == 8 && farben.size() <= 256);
    // For a map the entries themselves decide, after alphaPruefen() has made an unused alpha
    // opaque. True colour cannot be judged before its pixels are read, so it starts from the
    // header and is corrected after the loop.
    const bool alpha = k->art == Echtfarben ? mitAlpha(*k, k->tiefe, attribut)
                                            : std::any_of(farben.cbegin(), farben.cend(),
                                                          [](QRgb f) { return qAlpha(f) < 255; });
    QImage bild(k->breite, k->hoehe,
                indiziert ? QImage::Format_Indexed8 : alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (bild.isNull())
        return fehlschlag(fehler, beschaedigt);
    if (indiziert)
        bild.setColorTable(farben);

    Pixelstrom strom(daten, *k);
    bool alphaGenutzt = false;
    // Asks for exactly as many values as the picture has pixels; what is left of a last run is
    // never fetched.
    for (qint64 i = 0; i < pixel; ++i) {
        const auto wert = strom.naechster();
        if (!wert)
            return fehlschlag(fehler, beschaedigt);
        const QPoint p = ort(*k, i);
        if (k->art != Echtfarben) {
            // Stored indices count from the map's first entry number: with kartenAnfang 16, a
            // stored 20 means entry 4. An index outside the table marks the file as damaged.
            const qint64 index = qint64(*wert) - (k->art == Grau ? 0 : k->kartenAnfang);
            if (index < 0 || index >= farben.size())
                return fehlschlag(fehler, beschaedigt);
            if (indiziert)
                bild.scanLine(p.y())[p.x()] = static_cast<uchar>(index);
            else
                reinterpret_cast<QRgb*>(bild.scanLine(p.y()))[p.x()] = farben[index];
            continue;
        }
        QRgb f = farbe(*wert, k->tiefe);
        if (!alpha)
            f |= 0xFF000000;
        // One pixel with alpha above 0 shows that the alpha bits are in use.
        alphaGenutzt = alphaGenutzt || qAlpha(f) != 0;
        reinterpret_cast<QRgb*>(bild.scanLine(p.y()))[p.x()] = f;
    }
    // A writer that left the alpha bits unused.
    if (k->art == Echtfarben && alpha && !alphaGenutzt) {
        // Alpha is made opaque first because the change of format below converts nothing: it
        // relabels the same 32-bit pixels, and RGB32 expects 0xFF in the high byte.
        for (int y = 0; y < bild.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            std::for_each(zeile, zeile + bild.width(), [](QRgb& f) { f |= 0xFF000000; });
        }
        bild.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return bild;
}

QByteArray schreiben(const QImage& bild)
{
    // Drops alpha and gives the loop below one pixel layout, whatever format came in.
    const QImage quelle = bild.convertToFormat(QImage::Format_RGB32);
    const int b = quelle.width();
    const int h = quelle.height();
    // Fields not set below stay 0: no identification field, no map, and a descriptor that means
    // bottom row first, left to right, without alpha bits. The row loop must keep to that order.
    QByteArray aus(kKopf, '\0');
    aus[2] = Echtfarben;
    // Low byte first, as wort() reads it: a width of 800 (0x320) becomes 0x20, 0x03.
    aus[12] = static_cast<char>(b & 0xFF);
    aus[13] = static_cast<char>((b >> 8) & 0xFF);
    aus[14] = static_cast<char>(h & 0xFF);
    aus[15] = static_cast<char>((h >> 8) & 0xFF);
    aus[16] = 24;
    aus.reserve(kKopf + qsizetype(b) * h * 3 + kFuss);
    for (int y = h - 1; y >= 0; --y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(quelle.constScanLine(y));
        for (int x = 0; x < b; ++x) {
            aus.append(static_cast<char>(qBlue(zeile[x])));
            aus.append(static_cast<char>(qGreen(zeile[x])));
            aus.append(static_cast<char>(qRed(zeile[x])));
        }
    }
    // The version 2 footer without extension and developer areas, so that
    // readers that want it take the file.
    aus.append(QByteArray(8, '\0'));
    // The size takes in the closing zero byte, which attributtyp() compares too. With the zero
    // offsets before it, that method finds no extension area and returns -1.
    aus.append(kFussMarke, sizeof kFussMarke);
    return aus;
}

} // namespace Tga
