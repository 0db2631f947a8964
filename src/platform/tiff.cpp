#include "platform/tiff.h"

#include "platform/spaetbibliothek.h"

#include <QCoreApplication>

#include <tiffio.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Tiff)
};

// libtiff is loaded at the first TIFF read or written, not at start-up.
struct Libtiff
{
    decltype(&::TIFFClientOpen) ClientOpen = nullptr;
    decltype(&::TIFFClose) Close = nullptr;
    decltype(&::TIFFDefaultStripSize) DefaultStripSize = nullptr;
    decltype(&::TIFFGetField) GetField = nullptr;
    decltype(&::TIFFGetFieldDefaulted) GetFieldDefaulted = nullptr;
    decltype(&::TIFFNumberOfDirectories) NumberOfDirectories = nullptr;
    decltype(&::TIFFReadDirectory) ReadDirectory = nullptr;
    decltype(&::TIFFReadRGBAImageOriented) ReadRGBAImageOriented = nullptr;
    decltype(&::TIFFScanlineSize) ScanlineSize = nullptr;
    decltype(&::TIFFSetDirectory) SetDirectory = nullptr;
    decltype(&::TIFFSetErrorHandler) SetErrorHandler = nullptr;
    decltype(&::TIFFSetField) SetField = nullptr;
    decltype(&::TIFFSetWarningHandler) SetWarningHandler = nullptr;
    decltype(&::TIFFWriteDirectory) WriteDirectory = nullptr;
    decltype(&::TIFFWriteScanline) WriteScanline = nullptr;
    QString fehler;   // set when the library cannot be had
};

const Libtiff& libtiff()
{
    static const Libtiff geladen = [] {
        Spaetbibliothek b(QStringLiteral("tiff"), 6);
        Libtiff f;
        b.holen(f.ClientOpen, "TIFFClientOpen");
        b.holen(f.Close, "TIFFClose");
        b.holen(f.DefaultStripSize, "TIFFDefaultStripSize");
        b.holen(f.GetField, "TIFFGetField");
        b.holen(f.GetFieldDefaulted, "TIFFGetFieldDefaulted");
        b.holen(f.NumberOfDirectories, "TIFFNumberOfDirectories");
        b.holen(f.ReadDirectory, "TIFFReadDirectory");
        b.holen(f.ReadRGBAImageOriented, "TIFFReadRGBAImageOriented");
        b.holen(f.ScanlineSize, "TIFFScanlineSize");
        b.holen(f.SetDirectory, "TIFFSetDirectory");
        b.holen(f.SetErrorHandler, "TIFFSetErrorHandler");
        b.holen(f.SetField, "TIFFSetField");
        b.holen(f.SetWarningHandler, "TIFFSetWarningHandler");
        b.holen(f.WriteDirectory, "TIFFWriteDirectory");
        b.holen(f.WriteScanline, "TIFFWriteScanline");
        f.fehler = b.fehler();
        // libtiff's messages would go to the terminal; its results are checked.
        if (f.fehler.isEmpty()) {
            f.SetErrorHandler(nullptr);
            f.SetWarningHandler(nullptr);
        }
        return f;
    }();
    return geladen;
}

// Pictures beyond this many pixels are refused rather than allocated.
constexpr qint64 kHoechstePixel = qint64(1) << 28;

// libtiff reads from and writes into this buffer.
struct Speicher
{
    QByteArray daten;
    qint64 stelle = 0;
};

Speicher& speicher(thandle_t h)
{
    return *static_cast<Speicher*>(h);
}

tmsize_t lesenAus(thandle_t h, void* ziel, tmsize_t n)
{
    Speicher& s = speicher(h);
    const qint64 k = std::clamp<qint64>(s.daten.size() - s.stelle, 0, n);
    std::memcpy(ziel, s.daten.constData() + s.stelle, static_cast<size_t>(k));
    s.stelle += k;
    return k;
}

tmsize_t schreibenIn(thandle_t h, void* quelle, tmsize_t n)
{
    Speicher& s = speicher(h);
    const qint64 ende = s.stelle + n;
    if (ende > s.daten.size()) {
        if (ende > s.daten.capacity())
            s.daten.reserve(std::max(ende, 2 * s.daten.capacity()));
        s.daten.resize(ende);
    }
    std::memcpy(s.daten.data() + s.stelle, quelle, static_cast<size_t>(n));
    s.stelle = ende;
    return n;
}

toff_t suchen(thandle_t h, toff_t versatz, int woher)
{
    Speicher& s = speicher(h);
    const qint64 basis = woher == SEEK_SET ? 0 : woher == SEEK_CUR ? s.stelle : s.daten.size();
    const qint64 neu = basis + static_cast<qint64>(versatz);
    if (neu < 0)
        return static_cast<toff_t>(-1);
    s.stelle = neu;
    return static_cast<toff_t>(neu);
}

int schliessen(thandle_t)
{
    return 0;
}

toff_t groesse(thandle_t h)
{
    return static_cast<toff_t>(speicher(h).daten.size());
}

int abbilden(thandle_t, void**, toff_t*)
{
    return 0;
}

void freigeben(thandle_t, void*, toff_t)
{
}

struct Schliesser
{
    void operator()(TIFF* t) const { libtiff().Close(t); }
};
using TiffZeiger = std::unique_ptr<TIFF, Schliesser>;

TiffZeiger oeffnen(Speicher& s, const char* modus)
{
    if (!libtiff().fehler.isEmpty())
        return nullptr;
    // "m": no memory mapping, reads go through lesenAus.
    const QByteArray m = QByteArray(modus) + 'm';
    return TiffZeiger(libtiff().ClientOpen("Lumora", m.constData(), &s, lesenAus, schreibenIn, suchen,
                                           schliessen, groesse, abbilden, freigeben));
}

QImage pixelLesen(TIFF* t, int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGBA8888);
    if (bild.isNull())
        return QImage();
    // libtiff packs each pixel as R, G, B, A bytes in memory order, which is
    // RGBA8888.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    if (bild.bytesPerLine() != breite * 4
        || !libtiff().ReadRGBAImageOriented(t, breite, hoehe, reinterpret_cast<uint32_t*>(bild.bits()),
                                      ORIENTATION_TOPLEFT, 0))
        return QImage();
    return bild.convertToFormat(QImage::Format_RGB32);
}

int tiefe(const QImage& bild)
{
    if (bild.format() != QImage::Format_Indexed8)
        return 24;
    return bild.colorCount() <= 16 ? 4 : 8;
}

bool farbkarte(TIFF* t, const QImage& bild, int bits)
{
    const int n = 1 << bits;
    std::vector<uint16_t> rot(n), gruen(n), blau(n);
    const QList<QRgb> tabelle = bild.colorTable();
    for (int i = 0; i < n && i < tabelle.size(); ++i) {
        rot[i] = static_cast<uint16_t>(qRed(tabelle[i]) * 257);
        gruen[i] = static_cast<uint16_t>(qGreen(tabelle[i]) * 257);
        blau[i] = static_cast<uint16_t>(qBlue(tabelle[i]) * 257);
    }
    return libtiff().SetField(t, TIFFTAG_COLORMAP, rot.data(), gruen.data(), blau.data());
}

void zeileFuellen(const QImage& bild, int y, int bits, std::vector<uchar>& zeile)
{
    const uchar* q = bild.constScanLine(y);
    if (bits == 8) {
        std::copy_n(q, bild.width(), zeile.begin());
    } else if (bits == 4) {
        std::fill(zeile.begin(), zeile.end(), 0);
        for (int x = 0; x < bild.width(); ++x)
            zeile[x / 2] |= static_cast<uchar>((q[x] & 0x0F) << (x % 2 ? 0 : 4));
    } else {
        const auto* p = reinterpret_cast<const QRgb*>(q);
        for (int x = 0; x < bild.width(); ++x) {
            zeile[3 * x] = static_cast<uchar>(qRed(p[x]));
            zeile[3 * x + 1] = static_cast<uchar>(qGreen(p[x]));
            zeile[3 * x + 2] = static_cast<uchar>(qBlue(p[x]));
        }
    }
}

bool bildSchreiben(TIFF* t, const QImage& original)
{
    const int bits = tiefe(original);
    const QImage bild = bits == 24 ? original.convertToFormat(QImage::Format_RGB32) : original;
    const bool palette = bits != 24;
    bool gut = libtiff().SetField(t, TIFFTAG_IMAGEWIDTH, bild.width())
        && libtiff().SetField(t, TIFFTAG_IMAGELENGTH, bild.height())
        && libtiff().SetField(t, TIFFTAG_BITSPERSAMPLE, palette ? bits : 8)
        && libtiff().SetField(t, TIFFTAG_SAMPLESPERPIXEL, palette ? 1 : 3)
        && libtiff().SetField(t, TIFFTAG_PHOTOMETRIC, palette ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB)
        && libtiff().SetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
        && libtiff().SetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW)
        && libtiff().SetField(t, TIFFTAG_ROWSPERSTRIP, libtiff().DefaultStripSize(t, 0))
        && (!palette || farbkarte(t, bild, bits));
    std::vector<uchar> zeile(static_cast<size_t>(libtiff().ScanlineSize(t)) + 1);
    for (int y = 0; gut && y < bild.height(); ++y) {
        zeileFuellen(bild, y, bits, zeile);
        gut = libtiff().WriteScanline(t, zeile.data(), static_cast<uint32_t>(y), 0) == 1;
    }
    return gut && libtiff().WriteDirectory(t);
}

// The current image's size and depth into `s`; false when it has none.
bool kopfLesen(TIFF* t, Tiff::Seite& s)
{
    uint32_t breite = 0;
    uint32_t hoehe = 0;
    uint16_t bitsProProbe = 1;
    uint16_t proben = 1;
    if (!libtiff().GetField(t, TIFFTAG_IMAGEWIDTH, &breite) || !libtiff().GetField(t, TIFFTAG_IMAGELENGTH, &hoehe)
        || breite < 1 || hoehe < 1 || breite > INT_MAX || hoehe > INT_MAX
        || qint64(breite) * hoehe > kHoechstePixel)
        return false;
    libtiff().GetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bitsProProbe);
    libtiff().GetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &proben);
    s.groesse = QSize(static_cast<int>(breite), static_cast<int>(hoehe));
    s.bits = bitsProProbe * proben;
    return true;
}

} // namespace

namespace Tiff {

QList<Seite> alleLesen(const QByteArray& daten)
{
    QList<Seite> seiten;
    Speicher quelle{daten, 0};
    const TiffZeiger t = oeffnen(quelle, "r");
    if (!t)
        return seiten;
    do {
        Seite s;
        if (kopfLesen(t.get(), s))
            s.bild = pixelLesen(t.get(), s.groesse.width(), s.groesse.height());
        if (s.bild.isNull())
            s.fehler = Text::tr("Das TIFF-Bild %1 fehlt oder ist beschädigt.").arg(seiten.size() + 1);
        seiten.append(s);
        if (s.bild.isNull())
            break;
    } while (libtiff().ReadDirectory(t.get()));
    for (Seite& s : seiten)
        s.seiten = static_cast<int>(seiten.size());
    return seiten;
}

Seite lesen(const QByteArray& daten, int index, bool mitPixeln)
{
    Seite s;
    Speicher quelle{daten, 0};
    const TiffZeiger t = oeffnen(quelle, "r");
    if (!t) {
        s.fehler = libtiff().fehler.isEmpty() ? Text::tr("Kein TIFF-Bild, das gelesen werden kann.")
                                              : libtiff().fehler;
        return s;
    }
    s.seiten = libtiff().NumberOfDirectories(t.get());
    if (index < 0 || index >= s.seiten || !libtiff().SetDirectory(t.get(), static_cast<tdir_t>(index))
        || !kopfLesen(t.get(), s)) {
        s.fehler = Text::tr("Das TIFF-Bild %1 fehlt oder ist beschädigt.").arg(index + 1);
        return s;
    }
    if (!mitPixeln)
        return s;
    s.bild = pixelLesen(t.get(), s.groesse.width(), s.groesse.height());
    if (s.bild.isNull())
        s.fehler = Text::tr("Das TIFF-Bild %1 fehlt oder ist beschädigt.").arg(index + 1);
    return s;
}

QByteArray schreiben(const QList<QImage>& bilder)
{
    Speicher ziel;
    {
        const TiffZeiger t = oeffnen(ziel, "w");
        if (!t)
            return QByteArray();
        for (const QImage& bild : bilder) {
            if (bild.isNull() || !bildSchreiben(t.get(), bild))
                return QByteArray();
        }
    }
    return ziel.daten;
}

} // namespace Tiff
