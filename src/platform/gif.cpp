#include "platform/gif.h"

#include "platform/spaetbibliothek.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Gif)
};

// giflib is loaded at the first GIF written, not at start-up.
struct Giflib
{
    decltype(&::EGifOpen) EGifOpen = nullptr;
    decltype(&::EGifPutScreenDesc) EGifPutScreenDesc = nullptr;
    decltype(&::EGifPutImageDesc) EGifPutImageDesc = nullptr;
    decltype(&::EGifPutLine) EGifPutLine = nullptr;
    decltype(&::EGifCloseFile) EGifCloseFile = nullptr;
    decltype(&::GifMakeMapObject) GifMakeMapObject = nullptr;
    decltype(&::GifFreeMapObject) GifFreeMapObject = nullptr;
    bool da = false;
};

const Giflib& giflib()
{
    static const Giflib geladen = [] {
        Spaetbibliothek b(QStringLiteral("gif"), 7);
        Giflib f;
        b.holen(f.EGifOpen, "EGifOpen");
        b.holen(f.EGifPutScreenDesc, "EGifPutScreenDesc");
        b.holen(f.EGifPutImageDesc, "EGifPutImageDesc");
        b.holen(f.EGifPutLine, "EGifPutLine");
        b.holen(f.EGifCloseFile, "EGifCloseFile");
        b.holen(f.GifMakeMapObject, "GifMakeMapObject");
        b.holen(f.GifFreeMapObject, "GifFreeMapObject");
        f.da = b.fehler().isEmpty();
        return f;
    }();
    return geladen;
}

int anhaengen(GifFileType* gif, const GifByteType* daten, int laenge)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(daten), laenge);
    return laenge;
}

// giflib wants a colour map of a power of two entries.
int kartengroesse(qsizetype farben)
{
    int groesse = 2;
    while (groesse < farben)
        groesse *= 2;
    return groesse;
}

// The largest colour index the picture's pixels use.
int hoechsterIndex(const QImage& bild)
{
    uchar hoechster = 0;
    for (int y = 0; bild.width() > 0 && y < bild.height(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        hoechster = std::max(hoechster, *std::max_element(zeile, zeile + bild.width()));
    }
    return hoechster;
}

// One image as a whole file: its palette in the screen descriptor, or with
// `lokal` in the image's own descriptor. giflib refuses a pixel beyond its
// colour map, and a picture read may use more colours than its table holds
// (they show black): the map holds every index used.
bool bildSchreiben(GifFileType* gif, const QImage& bild, bool lokal)
{
    const QList<QRgb> tabelle = bild.colorTable();
    const int groesse = kartengroesse(std::max<qsizetype>(tabelle.size(), hoechsterIndex(bild) + 1));
    ColorMapObject* karte = giflib().GifMakeMapObject(groesse, nullptr);
    if (!karte)
        return false;
    for (int i = 0; i < groesse; ++i) {
        const QRgb farbe = i < tabelle.size() ? tabelle[i] : qRgb(0, 0, 0);
        karte->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(farbe)),
                                        static_cast<GifByteType>(qGreen(farbe)),
                                        static_cast<GifByteType>(qBlue(farbe))};
    }
    bool gut = giflib().EGifPutScreenDesc(gif, bild.width(), bild.height(), 8, 0, lokal ? nullptr : karte) == GIF_OK
        && giflib().EGifPutImageDesc(gif, 0, 0, bild.width(), bild.height(), false, lokal ? karte : nullptr)
            == GIF_OK;
    QByteArray zeile(bild.width(), '\0');
    for (int y = 0; gut && y < bild.height(); ++y) {
        std::copy_n(bild.constScanLine(y), bild.width(), zeile.data());
        gut = giflib().EGifPutLine(gif, reinterpret_cast<GifPixelType*>(zeile.data()), bild.width()) == GIF_OK;
    }
    giflib().GifFreeMapObject(karte);
    return gut;
}

// A picture of one bit a pixel keeps its two colours, and never becomes a
// colour copy of a whole scanned page on the way.
QImage indiziert(const QImage& bild)
{
    if (bild.format() == QImage::Format_Indexed8)
        return bild;
    if (bild.depth() == 1)
        return bild.convertToFormat(QImage::Format_Indexed8);
    return bild.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
}

QByteArray dateiAus(const QImage& bild, bool lokal)
{
    // A GIF's sizes have 16 bits.
    if (!giflib().da || bild.width() > 0xFFFF || bild.height() > 0xFFFF)
        return QByteArray();
    const QImage quelle = indiziert(bild);
    QByteArray aus;
    int fehler = 0;
    GifFileType* gif = giflib().EGifOpen(&aus, anhaengen, &fehler);
    if (!gif)
        return QByteArray();
    const bool gut = bildSchreiben(gif, quelle, lokal);
    const bool geschlossen = giflib().EGifCloseFile(gif, &fehler) == GIF_OK;
    return gut && geschlossen ? aus : QByteArray();
}

// ---------------------------------------------------------------- a file's blocks

constexpr int kKopf = 13;                 // signature and screen descriptor
constexpr char kBild = 0x2C;
constexpr char kErweiterung = 0x21;
constexpr char kEnde = 0x3B;
constexpr uchar kSteuerung = 0xF9;        // graphic control extension

// Where the blocks of a file lie: every image block from its descriptor to
// the end of its data, and the graphic control extension just before it.
struct Bildblock
{
    qsizetype anfang = 0;
    qsizetype ende = 0;
    qsizetype steuerung = -1;   // start of its control extension, if it has one
};

int farbtabelle(uchar gepackt)
{
    return (gepackt & 0x80) ? 3 * (2 << (gepackt & 0x07)) : 0;
}

// The end of the data sub-blocks starting at `stelle`; none when the file
// ends first.
std::optional<qsizetype> unterbloecke(const QByteArray& d, qsizetype stelle)
{
    while (stelle < d.size()) {
        const int laenge = static_cast<uchar>(d[stelle]);
        ++stelle;
        if (laenge == 0)
            return stelle;
        stelle += laenge;
    }
    return std::nullopt;
}

std::optional<QList<Bildblock>> bloecke(const QByteArray& d)
{
    if (d.size() < kKopf || !d.startsWith("GIF"))
        return std::nullopt;
    QList<Bildblock> bilder;
    qsizetype stelle = kKopf + farbtabelle(static_cast<uchar>(d[10]));
    qsizetype steuerung = -1;
    while (stelle < d.size() && d[stelle] != kEnde) {
        std::optional<qsizetype> weiter;
        if (d[stelle] == kErweiterung && stelle + 1 < d.size()) {
            if (static_cast<uchar>(d[stelle + 1]) == kSteuerung)
                steuerung = stelle;
            weiter = unterbloecke(d, stelle + 2);
        } else if (d[stelle] == kBild && stelle + 10 < d.size()) {
            // Descriptor, its palette, the code size byte, then the data.
            weiter = unterbloecke(d, stelle + 10 + farbtabelle(static_cast<uchar>(d[stelle + 9])) + 1);
            if (weiter)
                bilder.append({stelle, *weiter, steuerung});
            steuerung = -1;
        }
        if (!weiter || *weiter > d.size())
            return std::nullopt;
        stelle = *weiter;
    }
    return bilder;
}

void wortSetzen(QByteArray& d, qsizetype stelle, int wert)
{
    d[stelle] = static_cast<char>(wert & 0xFF);
    d[stelle + 1] = static_cast<char>((wert >> 8) & 0xFF);
}

int wort(const QByteArray& d, qsizetype stelle)
{
    return static_cast<uchar>(d[stelle]) | (static_cast<uchar>(d[stelle + 1]) << 8);
}

// The most pixels LZW codes in `bytes` bytes can give. Each code adds at
// most one entry to the table, one pixel longer than the longest before, and
// is as wide as the table's size needs (from one bit more than the code size
// the image states, up to 12 bits at 4096 entries); a clear code only starts
// the table again, shorter. Once the table is full, every code gives at most
// 4096 pixels.
qint64 lzwHoechstens(qint64 bytes, int codegroesse)
{
    constexpr qint64 kTabelle = 4096;
    qint64 bits = bytes * 8;
    qint64 eintraege = (qint64(1) << std::clamp(codegroesse, 1, 11)) + 2;
    qint64 pixel = 0;
    for (qint64 laenge = 1; eintraege < kTabelle; ++laenge, ++eintraege) {
        // Decoders widen the code at the entry that needs it or one later.
        const int breite = std::bit_width(static_cast<quint64>(eintraege - 1));
        if (bits < breite)
            return pixel;
        bits -= breite;
        pixel += laenge;
    }
    return pixel + bits / 12 * kTabelle;
}

// The data sub-blocks from `stelle`: where they end (at most the file's end)
// and how many bytes of data they hold.
std::pair<qsizetype, qint64> datenbloecke(const QByteArray& d, qsizetype stelle)
{
    qint64 bytes = 0;
    while (stelle < d.size()) {
        const int laenge = static_cast<uchar>(d[stelle]);
        ++stelle;
        if (laenge == 0)
            break;
        bytes += std::min<qint64>(laenge, d.size() - stelle);
        stelle += laenge;
    }
    return {std::min(stelle, d.size()), bytes};
}

// Every image block of `d` as Qt's reader follows them, with the start of
// its descriptor, the start of its code size byte and the bytes of data
// behind it, to `bild`. Qt's reader takes a frame as soon as its descriptor
// is read, whatever follows, and stops at a block it does not know: so do
// we.
template <typename Bild>
void bilderDurchgehen(const QByteArray& d, Bild&& bild)
{
    qsizetype stelle = kKopf + farbtabelle(static_cast<uchar>(d[10]));
    while (stelle < d.size() && d[stelle] != kEnde) {
        if (d[stelle] == kErweiterung) {
            stelle = datenbloecke(d, stelle + 2).first;
        } else if (d[stelle] == kBild && stelle + 10 <= d.size()) {
            const qsizetype code = stelle + 10 + farbtabelle(static_cast<uchar>(d[stelle + 9]));
            const auto [ende, bytes] =
                code < d.size() ? datenbloecke(d, code + 1) : std::pair<qsizetype, qint64>(d.size(), 0);
            bild(stelle, code, bytes);
            stelle = ende;
        } else {
            break;
        }
    }
}

} // namespace

namespace Gif {

std::optional<Umfang> umfang(const QByteArray& d)
{
    if (d.size() < kKopf || !d.startsWith("GIF8"))
        return std::nullopt;
    Umfang u;
    u.schirm = QSize(wort(d, 6), wort(d, 8));
    std::optional<QPoint> anfang;
    bilderDurchgehen(d, [&](qsizetype stelle, qsizetype code, qint64 bytes) {
        const QPoint links(wort(d, stelle + 1), wort(d, stelle + 3));
        const QSize groesse(wort(d, stelle + 5), wort(d, stelle + 7));
        // Qt widens its screen to a frame's far corner even when the frame
        // holds no pixel: such a frame counts as much as any.
        u.rahmen = u.rahmen.expandedTo(QSize(links.x() + groesse.width(), links.y() + groesse.height()));
        anfang = anfang ? QPoint(std::min(anfang->x(), links.x()), std::min(anfang->y(), links.y())) : links;
        if (code < d.size())
            u.inhalt += std::min(qint64(groesse.width()) * groesse.height(),
                                 lzwHoechstens(bytes, static_cast<uchar>(d[code])));
    });
    const QPoint ecke = anfang.value_or(QPoint(0, 0));
    u.bereich = QRect(ecke, QSize(u.rahmen.width() - ecke.x(), u.rahmen.height() - ecke.y()));
    return u;
}

QByteArray aufBereich(QByteArray daten, QRect bereich)
{
    if (daten.size() < kKopf)
        return daten;
    wortSetzen(daten, 6, bereich.width());
    wortSetzen(daten, 8, bereich.height());
    bilderDurchgehen(daten, [&](qsizetype stelle, qsizetype, qint64) {
        wortSetzen(daten, stelle + 1, std::max(0, wort(daten, stelle + 1) - bereich.x()));
        wortSetzen(daten, stelle + 3, std::max(0, wort(daten, stelle + 3) - bereich.y()));
    });
    return daten;
}

QByteArray schreiben(const QImage& bild)
{
    return dateiAus(bild, false);
}

QByteArray ersetzen(const QByteArray& daten, int index, const QImage& bild, QString* fehler)
{
    const auto scheitern = [fehler](const QString& grund) {
        if (fehler)
            *fehler = grund;
        return QByteArray();
    };
    const auto gefunden = bloecke(daten);
    if (!gefunden)
        return scheitern(Text::tr("Die Blöcke der GIF-Datei können nicht verfolgt werden."));
    if (index < 0 || index >= gefunden->size())
        return scheitern(Text::tr("Das GIF-Bild %1 fehlt.").arg(index + 1));
    const QByteArray einzeln = dateiAus(bild, true);
    // giflib's file: signature, screen descriptor without palette, the one
    // image block, the trailer.
    if (einzeln.size() < kKopf + 2 || einzeln[kKopf] != kBild || !einzeln.endsWith(kEnde))
        return scheitern(Text::tr("Das GIF-Bild kann nicht geschrieben werden."));
    const Bildblock& alt = gefunden->at(index);
    QByteArray aus = daten.left(alt.anfang) + einzeln.mid(kKopf, einzeln.size() - kKopf - 1) + daten.mid(alt.ende);
    if (alt.steuerung >= 0 && alt.steuerung + 3 < alt.anfang)
        aus[alt.steuerung + 3] = static_cast<char>(aus[alt.steuerung + 3] & ~0x01);
    // The screen grows to hold a larger frame; no frame is cut.
    wortSetzen(aus, 6, std::max(wort(aus, 6), bild.width()));
    wortSetzen(aus, 8, std::max(wort(aus, 8), bild.height()));
    return aus;
}

} // namespace Gif
