#include "platform/tiff.h"

#include "platform/picbufgrenzen.h"
#include "platform/spaetbibliothek.h"

#include <QCoreApplication>
#include <QtEndian>

#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <limits>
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
    decltype(&::TIFFClientOpenExt) ClientOpenExt = nullptr;
    decltype(&::TIFFClose) Close = nullptr;
    decltype(&::TIFFComputeTile) ComputeTile = nullptr;
    decltype(&::TIFFDefaultStripSize) DefaultStripSize = nullptr;
    decltype(&::TIFFGetField) GetField = nullptr;
    decltype(&::TIFFGetFieldDefaulted) GetFieldDefaulted = nullptr;
    decltype(&::TIFFGetStrileByteCount) GetStrileByteCount = nullptr;
    decltype(&::TIFFIsBigEndian) IsBigEndian = nullptr;
    decltype(&::TIFFIsBigTIFF) IsBigTIFF = nullptr;
    decltype(&::TIFFIsTiled) IsTiled = nullptr;
    decltype(&::TIFFNumberOfDirectories) NumberOfDirectories = nullptr;
    decltype(&::TIFFNumberOfStrips) NumberOfStrips = nullptr;
    decltype(&::TIFFNumberOfTiles) NumberOfTiles = nullptr;
    decltype(&::TIFFOpenOptionsAlloc) OpenOptionsAlloc = nullptr;
    decltype(&::TIFFOpenOptionsFree) OpenOptionsFree = nullptr;
    decltype(&::TIFFOpenOptionsSetMaxSingleMemAlloc) OpenOptionsSetMaxSingleMemAlloc = nullptr;
    decltype(&::TIFFReadDirectory) ReadDirectory = nullptr;
    decltype(&::TIFFReadEncodedTile) ReadEncodedTile = nullptr;
    decltype(&::TIFFReadRawStrip) ReadRawStrip = nullptr;
    decltype(&::TIFFReadRawTile) ReadRawTile = nullptr;
    decltype(&::TIFFReadRGBAImageOriented) ReadRGBAImageOriented = nullptr;
    decltype(&::TIFFReadScanline) ReadScanline = nullptr;
    decltype(&::TIFFScanlineSize) ScanlineSize = nullptr;
    decltype(&::TIFFSetDirectory) SetDirectory = nullptr;
    decltype(&::TIFFSetErrorHandler) SetErrorHandler = nullptr;
    decltype(&::TIFFSetField) SetField = nullptr;
    decltype(&::TIFFSetWarningHandler) SetWarningHandler = nullptr;
    decltype(&::TIFFStripSize64) StripSize64 = nullptr;
    decltype(&::TIFFTileSize64) TileSize64 = nullptr;
    decltype(&::TIFFVStripSize64) VStripSize64 = nullptr;
    decltype(&::TIFFWriteDirectory) WriteDirectory = nullptr;
    decltype(&::TIFFWriteRawStrip) WriteRawStrip = nullptr;
    decltype(&::TIFFWriteRawTile) WriteRawTile = nullptr;
    decltype(&::TIFFWriteScanline) WriteScanline = nullptr;
    QString fehler;   // set when the library cannot be had
};

const Libtiff& libtiff()
{
    static const Libtiff geladen = [] {
        Spaetbibliothek b(QStringLiteral("tiff"), 6);
        Libtiff f;
        b.holen(f.ClientOpenExt, "TIFFClientOpenExt");
        b.holen(f.Close, "TIFFClose");
        b.holen(f.ComputeTile, "TIFFComputeTile");
        b.holen(f.DefaultStripSize, "TIFFDefaultStripSize");
        b.holen(f.GetField, "TIFFGetField");
        b.holen(f.GetFieldDefaulted, "TIFFGetFieldDefaulted");
        b.holen(f.GetStrileByteCount, "TIFFGetStrileByteCount");
        b.holen(f.IsBigEndian, "TIFFIsBigEndian");
        b.holen(f.IsBigTIFF, "TIFFIsBigTIFF");
        b.holen(f.IsTiled, "TIFFIsTiled");
        b.holen(f.NumberOfDirectories, "TIFFNumberOfDirectories");
        b.holen(f.NumberOfStrips, "TIFFNumberOfStrips");
        b.holen(f.NumberOfTiles, "TIFFNumberOfTiles");
        b.holen(f.OpenOptionsAlloc, "TIFFOpenOptionsAlloc");
        b.holen(f.OpenOptionsFree, "TIFFOpenOptionsFree");
        b.holen(f.OpenOptionsSetMaxSingleMemAlloc, "TIFFOpenOptionsSetMaxSingleMemAlloc");
        b.holen(f.ReadDirectory, "TIFFReadDirectory");
        b.holen(f.ReadEncodedTile, "TIFFReadEncodedTile");
        b.holen(f.ReadRawStrip, "TIFFReadRawStrip");
        b.holen(f.ReadRawTile, "TIFFReadRawTile");
        b.holen(f.ReadRGBAImageOriented, "TIFFReadRGBAImageOriented");
        b.holen(f.ReadScanline, "TIFFReadScanline");
        b.holen(f.ScanlineSize, "TIFFScanlineSize");
        b.holen(f.SetDirectory, "TIFFSetDirectory");
        b.holen(f.SetErrorHandler, "TIFFSetErrorHandler");
        b.holen(f.SetField, "TIFFSetField");
        b.holen(f.SetWarningHandler, "TIFFSetWarningHandler");
        b.holen(f.StripSize64, "TIFFStripSize64");
        b.holen(f.TileSize64, "TIFFTileSize64");
        b.holen(f.VStripSize64, "TIFFVStripSize64");
        b.holen(f.WriteDirectory, "TIFFWriteDirectory");
        b.holen(f.WriteRawStrip, "TIFFWriteRawStrip");
        b.holen(f.WriteRawTile, "TIFFWriteRawTile");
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

// A file opened for reading is mapped, as libtiff maps a file on disk
// (tiff2rgba reads so): its map is the buffer already in memory, which
// libtiff only reads. Read without a map, libtiff 4.5 refuses every
// uncompressed tile whose size is no multiple of 1024 bytes: it checks the
// tile's bytes against the tile's size by the length of its read buffer,
// which it rounds up to whole kilobytes.
int abbilden(thandle_t h, void** basis, toff_t* groesse)
{
    const Speicher& s = speicher(h);
    *basis = const_cast<char*>(s.daten.constData());
    *groesse = static_cast<toff_t>(s.daten.size());
    return 1;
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
    const Libtiff& f = libtiff();
    if (!f.fehler.isEmpty())
        return nullptr;
    // A file's tables (strip offsets, a strip's buffer) may claim any size:
    // libtiff allocates no more at once than one picture may take.
    TIFFOpenOptions* optionen = f.OpenOptionsAlloc();
    if (!optionen)
        return nullptr;
    f.OpenOptionsSetMaxSingleMemAlloc(optionen, static_cast<tmsize_t>(Bildgrenzen::BytesJeBild));
    // Only a file that is read is mapped ("m": none); a file being written
    // grows, and its buffer moves.
    const bool lesend = qstrcmp(modus, "r") == 0;
    const QByteArray m = lesend ? QByteArray(modus) : QByteArray(modus) + 'm';
    TiffZeiger t(f.ClientOpenExt("Lumora", m.constData(), &s, lesenAus, schreibenIn, suchen, schliessen, groesse,
                                 abbilden, freigeben, optionen));
    f.OpenOptionsFree(optionen);
    return t;
}

QImage farbigLesen(TIFF* t, int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    if (bild.isNull() || bild.bytesPerLine() != breite * 4)
        return QImage();
    auto* pixel = reinterpret_cast<uint32_t*>(bild.bits());
    // Stops at the first strip or tile that cannot be read: a small file
    // that declares a large page without its data would otherwise keep the
    // reader walking every missing strip for seconds.
    if (!libtiff().ReadRGBAImageOriented(t, breite, hoehe, pixel, ORIENTATION_TOPLEFT, 1))
        return QImage();
    // libtiff packs red in the low byte; turned into Qt's order in place, so
    // the picture is never held twice.
    const qint64 anzahl = qint64(breite) * hoehe;
    for (qint64 i = 0; i < anzahl; ++i)
        pixel[i] = qRgb(TIFFGetR(pixel[i]), TIFFGetG(pixel[i]), TIFFGetB(pixel[i]));
    return bild;
}

// The photometric interpretation of the current image as libtiff decodes
// it into colour. Without the tag, a picture of one colour channel is grey:
// white at zero when it is compressed as fax machines compress pages (CCITT),
// as fax programs store them, black at zero otherwise; one of three is RGB.
// A bilevel page without the tag is so read at one bit a pixel, in the
// colours the colour reading gives it.
uint16_t farbmodell(TIFF* t)
{
    uint16_t photometrisch = PHOTOMETRIC_RGB;
    if (libtiff().GetField(t, TIFFTAG_PHOTOMETRIC, &photometrisch))
        return photometrisch;
    uint16_t proben = 1;
    uint16_t extra = 0;
    uint16_t* extraArten = nullptr;
    libtiff().GetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &proben);
    libtiff().GetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &extra, &extraArten);
    if (proben - extra != 1)
        return PHOTOMETRIC_RGB;
    uint16_t kompression = COMPRESSION_NONE;
    libtiff().GetFieldDefaulted(t, TIFFTAG_COMPRESSION, &kompression);
    const bool fax = kompression == COMPRESSION_CCITTRLE || kompression == COMPRESSION_CCITTRLEW
        || kompression == COMPRESSION_CCITTFAX3 || kompression == COMPRESSION_CCITTFAX4;
    return fax ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_MINISBLACK;
}

// Whether the current image is a bilevel page, as scanners and fax programs
// store black-and-white pages (or one of two colours of a palette): read at
// one bit a pixel, its rows as libtiff decodes them, in strips or in tiles.
bool zweifarbig(TIFF* t)
{
    uint16_t bits = 1;
    uint16_t proben = 1;
    libtiff().GetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits);
    libtiff().GetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &proben);
    const uint16_t photometrisch = farbmodell(t);
    return bits == 1 && proben == 1
        && (photometrisch == PHOTOMETRIC_MINISWHITE || photometrisch == PHOTOMETRIC_MINISBLACK
            || photometrisch == PHOTOMETRIC_PALETTE);
}

// The two colours of a bilevel page: white and black in the order its
// photometric tag gives, or its palette's.
QList<QRgb> zweiFarben(TIFF* t)
{
    const uint16_t photometrisch = farbmodell(t);
    const QRgb weiss = qRgb(255, 255, 255);
    const QRgb schwarz = qRgb(0, 0, 0);
    uint16_t* rot = nullptr;
    uint16_t* gruen = nullptr;
    uint16_t* blau = nullptr;
    if (photometrisch == PHOTOMETRIC_PALETTE && libtiff().GetField(t, TIFFTAG_COLORMAP, &rot, &gruen, &blau)) {
        // Old writers stored 8-bit values, as libtiff too tells them apart.
        const int v = std::max({rot[0], rot[1], gruen[0], gruen[1], blau[0], blau[1]}) > 255 ? 8 : 0;
        return {qRgb(rot[0] >> v, gruen[0] >> v, blau[0] >> v), qRgb(rot[1] >> v, gruen[1] >> v, blau[1] >> v)};
    }
    return photometrisch == PHOTOMETRIC_MINISBLACK ? QList<QRgb>{schwarz, weiss} : QList<QRgb>{weiss, schwarz};
}

// What a bilevel page costs as Qt holds it: rows of whole 32-bit words.
qint64 einBitKosten(QSize groesse)
{
    return (qint64(groesse.width()) + 31) / 32 * 4 * groesse.height();
}

// The rows of a bilevel page in strips, one by one into `bild`. Stops at
// the first row that cannot be read, as the colour pages do.
bool streifenLesen(TIFF* t, QImage& bild)
{
    if (libtiff().ScanlineSize(t) > bild.bytesPerLine())
        return false;
    for (int y = 0; y < bild.height(); ++y) {
        if (libtiff().ReadScanline(t, bild.scanLine(y), static_cast<uint32_t>(y), 0) != 1)
            return false;
    }
    return true;
}

// `anzahl` pixels of a row of one bit a pixel, from the start of `quelle`
// into `zeile` from pixel `ab` on, first pixel in the high bit. A tile whose
// width is no whole number of bytes puts its pixels across the bytes of the
// page's row: the rows of a page's tiles go in from left to right, so the
// first byte, shared with the tile to the left, takes its bits in addition
// to those there; every later byte is written whole.
void bitsEinfuegen(const uchar* quelle, qint64 anzahl, uchar* zeile, qint64 ab)
{
    uchar* ziel = zeile + ab / 8;
    const int verschiebung = static_cast<int>(ab % 8);
    const qint64 volle = anzahl / 8;
    const int rest = static_cast<int>(anzahl % 8);
    const auto restbits = [&] { return static_cast<uchar>(quelle[volle] & (0xFF << (8 - rest))); };
    if (verschiebung == 0) {
        std::memcpy(ziel, quelle, static_cast<size_t>(volle));
        if (rest > 0)
            ziel[volle] = restbits();
        return;
    }
    // Every whole byte's pixels fall into two bytes of the row: the first
    // takes its high bits, the next its low ones. The bytes between take
    // theirs from two of `quelle`, seven at once from eight.
    if (volle > 0) {
        ziel[0] |= static_cast<uchar>(quelle[0] >> verschiebung);
        qint64 i = 1;
        for (; i + 7 <= volle; i += 7) {
            const quint64 acht = qFromBigEndian<quint64>(quelle + i - 1) >> verschiebung;
            uchar sieben[8];
            qToBigEndian(acht, sieben);
            std::memcpy(ziel + i, sieben + 1, 7);
        }
        for (; i < volle; ++i)
            ziel[i] = static_cast<uchar>(quelle[i - 1] << (8 - verschiebung) | quelle[i] >> verschiebung);
        ziel[volle] = static_cast<uchar>(quelle[volle - 1] << (8 - verschiebung));
    }
    if (rest > 0) {
        const uchar b = restbits();
        ziel[volle] |= static_cast<uchar>(b >> verschiebung);
        if (verschiebung + rest > 8)
            ziel[volle + 1] = static_cast<uchar>(b << (8 - verschiebung));
    }
}

// The tiles of a bilevel page, each decoded into a buffer of one tile and
// what of its rows lies inside the page put into `bild`'s, so that the page
// is held at one bit a pixel only once. Tiles may reach past the page's edge
// (libtiff's tiffcp stores a page of 200 x 100 in one tile of 256 x 256);
// one tile costs no more than the page or what any file may claim. Tiles of
// a width that is no multiple of 8 are no standard file's, but libtiff reads
// them, so they are read here too. Stops at the first tile that cannot be
// read.
bool kachelnLesen(TIFF* t, QImage& bild)
{
    uint32_t breite = 0;
    uint32_t laenge = 0;
    libtiff().GetField(t, TIFFTAG_TILEWIDTH, &breite);
    libtiff().GetField(t, TIFFTAG_TILELENGTH, &laenge);
    const qsizetype zeilenbytes = (qsizetype(breite) + 7) / 8;
    const qint64 bytes = qint64(zeilenbytes) * laenge;
    if (breite == 0 || laenge == 0 || static_cast<qint64>(libtiff().TileSize64(t)) != bytes
        || bytes > std::max(einBitKosten(bild.size()), Bildgrenzen::BytesOhneDaten))
        return false;
    std::vector<uchar> kachel(static_cast<size_t>(bytes));
    uchar* const daten = kachel.data();
    uchar* const seite = bild.bits();
    const qsizetype seitenzeile = bild.bytesPerLine();
    for (uint32_t y = 0; y < static_cast<uint32_t>(bild.height()); y += laenge) {
        const auto zeilen = std::min<qint64>(laenge, bild.height() - qint64(y));
        for (uint32_t x = 0; x < static_cast<uint32_t>(bild.width()); x += breite) {
            const uint32_t nummer = libtiff().ComputeTile(t, x, y, 0, 0);
            if (libtiff().ReadEncodedTile(t, nummer, daten, static_cast<tmsize_t>(bytes)) != bytes)
                return false;
            const qint64 anzahl = std::min<qint64>(breite, bild.width() - qint64(x));
            uchar* zeile = seite + qint64(y) * seitenzeile;
            for (qint64 z = 0; z < zeilen; ++z, zeile += seitenzeile)
                bitsEinfuegen(daten + z * zeilenbytes, anzahl, zeile, x);
        }
    }
    return true;
}

// A bilevel page into a picture of one bit a pixel in its two colours;
// libtiff hands every row with its first pixel in the high bit, whatever
// the file's fill order. Turned as the page's orientation says, as libtiff
// turns the pages it decodes into colour (mirrored only).
QImage einBitLesen(TIFF* t, int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_Mono);
    if (bild.isNull())
        return QImage();
    bild.setColorTable(zweiFarben(t));
    if (!(libtiff().IsTiled(t) ? kachelnLesen(t, bild) : streifenLesen(t, bild)))
        return QImage();
    uint16_t lage = ORIENTATION_TOPLEFT;
    libtiff().GetFieldDefaulted(t, TIFFTAG_ORIENTATION, &lage);
    const bool waagrecht = lage == ORIENTATION_TOPRIGHT || lage == ORIENTATION_RIGHTTOP
        || lage == ORIENTATION_BOTRIGHT || lage == ORIENTATION_RIGHTBOT;
    const bool senkrecht = lage == ORIENTATION_BOTRIGHT || lage == ORIENTATION_RIGHTBOT
        || lage == ORIENTATION_BOTLEFT || lage == ORIENTATION_LEFTBOT;
    return waagrecht || senkrecht ? bild.mirrored(waagrecht, senkrecht) : bild;
}

// Whether the current image's samples are of a size libtiff decodes into
// colour: 1, 2, 4, 8 or 16 bits. How many a pixel has (colour, alpha, extra
// channels) is bounded by what decoding them costs (wieGespeichert).
bool probenLesbar(TIFF* t)
{
    uint16_t bits = 1;
    uint16_t proben = 1;
    libtiff().GetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits);
    libtiff().GetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &proben);
    return (bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16) && proben >= 1;
}

// `a` * `b`, or the largest qint64 where that is more.
qint64 produkt(quint64 a, quint64 b)
{
    constexpr auto hoechstens = static_cast<quint64>(std::numeric_limits<qint64>::max());
    return b != 0 && a > hoechstens / b ? std::numeric_limits<qint64>::max() : static_cast<qint64>(a * b);
}

// The bytes libtiff decodes of the current image, of `hoehe` rows: every
// strip or tile, its bytes as stored (every sample of every channel, tiles
// reaching past the page's edge whole, the last strip of each plane with
// the rows it has). 0 when libtiff cannot give them.
qint64 wieGespeichert(TIFF* t, int hoehe)
{
    const Libtiff& f = libtiff();
    if (f.IsTiled(t))
        return produkt(f.TileSize64(t), f.NumberOfTiles(t));
    uint32_t zeilen = 0;
    f.GetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &zeilen);
    zeilen = std::clamp<uint32_t>(zeilen, 1, static_cast<uint32_t>(hoehe));
    const uint32_t jeEbene = (static_cast<uint32_t>(hoehe) + zeilen - 1) / zeilen;
    const qint64 volle = produkt(f.StripSize64(t), jeEbene - 1);
    const qint64 letzte = produkt(f.VStripSize64(t, hoehe - (jeEbene - 1) * zeilen), 1);
    if (letzte == 0)
        return 0;
    const qint64 ebene = volle > std::numeric_limits<qint64>::max() - letzte ? volle : volle + letzte;
    return produkt(static_cast<quint64>(ebene), f.NumberOfStrips(t) / jeEbene);
}

uint16_t kompression(TIFF* t)
{
    uint16_t k = COMPRESSION_NONE;
    libtiff().GetFieldDefaulted(t, TIFFTAG_COMPRESSION, &k);
    return k;
}

// The most bytes a byte of a page's data may decode to, as stored, where
// the page costs more than any file may claim (BytesOhneDaten):
// BytesJeByte, and for ZSTD twice what it reaches, which stores a block of
// up to 128 KB of equal bytes in four (32768 a byte: a blank A4 page in grey
// at 600 dpi, 34 MB, in a kilobyte and a bit).
qint64 hoechstensJeByte(uint16_t k)
{
    return k == COMPRESSION_ZSTD ? 2 * 32768 : Bildgrenzen::BytesJeByte;
}

// Whether no page of compression `k` decodes to more than hoechstensJeByte
// a byte of its data: a byte stored is a byte, PackBits stores a run of 128
// bytes in two, LZW a string one byte longer with every code of up to 12
// bits (about 1360 a byte as its table fills), Deflate 258 bytes in two bits
// (1032). A page that claims more lacks its data and is damaged. Others may
// hold more in their finest coding (LZMA, JPEG; LERC keeps a blank page in
// a few hundred bytes): such a page is compressed more strongly than the
// program opens.
bool kodierungBegrenzt(uint16_t k)
{
    return k == COMPRESSION_NONE || k == COMPRESSION_PACKBITS || k == COMPRESSION_LZW
        || k == COMPRESSION_ADOBE_DEFLATE || k == COMPRESSION_DEFLATE || k == COMPRESSION_ZSTD;
}

std::atomic<qint64> entpackgrenzeJeSeite{Bildgrenzen::BytesGespeichertJeBild};

QString beschaedigt(int nummer)
{
    return Text::tr("Das TIFF-Bild %1 fehlt oder ist beschädigt.").arg(nummer);
}

QString megabytes(qint64 bytes)
{
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

// The pixels of the current image, image `nummer` of a file of
// `dateigroesse` bytes, of `s.groesse`, into `s.bild`; or why it is not
// read in `s`. libtiff allocates and fills the whole page a directory
// claims, whatever data stands behind it: a bilevel page is held at one bit
// a pixel, a blank page at 600 dpi in 4.3 MB, however few bytes its
// compression needs (CCITT group 4 stores it in one kilobyte); any other
// page as 32-bit pixels. Decoded as stored beyond what any file may claim,
// a page must be held by its data, or it is damaged or too strongly
// compressed; what it shows and decodes to must stay within
// entpackgrenze(), or it is too large. A page of samples of no size libtiff
// decodes, or that cannot be read, is damaged.
void pixelLesen(TIFF* t, qsizetype dateigroesse, int nummer, Tiff::Seite& s)
{
    const QSize groesse = s.groesse;
    const qint64 gespeichert = probenLesbar(t) ? wieGespeichert(t, groesse.height()) : 0;
    if (gespeichert == 0) {
        s.fehler = beschaedigt(nummer);
        return;
    }
    const bool einBit = zweifarbig(t);
    const qint64 gezeigt = einBit ? einBitKosten(groesse) : qint64(groesse.width()) * groesse.height() * 4;
    const uint16_t k = kompression(t);
    if (gespeichert > Bildgrenzen::BytesOhneDaten
        && gespeichert > produkt(hoechstensJeByte(k), static_cast<quint64>(dateigroesse))) {
        if (kodierungBegrenzt(k)) {
            s.fehler = beschaedigt(nummer);
        } else {
            s.fehler = Text::tr("Das TIFF-Bild %1 würde aus %2 Bytes zu %3 MB entpackt; stärker als %4 zu 1 "
                                "komprimierte Bilder werden nicht geöffnet.")
                           .arg(nummer)
                           .arg(dateigroesse)
                           .arg(megabytes(gespeichert))
                           .arg(hoechstensJeByte(k));
            s.zuStarkKomprimiert = true;
        }
        return;
    }
    const qint64 grenze = entpackgrenzeJeSeite.load();
    if (std::max(gezeigt, gespeichert) > grenze) {
        s.fehler = Text::tr("Das TIFF-Bild %1 belegt entpackt %2 MB; geöffnet werden Bilder bis %3 MB.")
                       .arg(nummer)
                       .arg(megabytes(std::max(gezeigt, gespeichert)))
                       .arg(grenze >> 20);
        s.zuGross = true;
        return;
    }
    s.bild = einBit ? einBitLesen(t, groesse.width(), groesse.height())
                    : farbigLesen(t, groesse.width(), groesse.height());
    if (s.bild.isNull())
        s.fehler = beschaedigt(nummer);
}

int tiefe(const QImage& bild)
{
    if (bild.depth() == 1)
        return 1;
    if (bild.format() != QImage::Format_Indexed8)
        return 24;
    return bild.colorCount() <= 16 ? 4 : 8;
}

// How a picture of `bits` bits a pixel is stored: white and black at one
// bit as scanners store pages (min-is-white or min-is-black), any other
// colours of up to 8 bits as a palette, the rest as RGB.
uint16_t photometrie(const QImage& bild, int bits)
{
    if (bits == 24)
        return PHOTOMETRIC_RGB;
    const QRgb weiss = qRgb(255, 255, 255);
    const QRgb schwarz = qRgb(0, 0, 0);
    if (bits == 1 && bild.colorTable() == QList<QRgb>{weiss, schwarz})
        return PHOTOMETRIC_MINISWHITE;
    if (bits == 1 && bild.colorTable() == QList<QRgb>{schwarz, weiss})
        return PHOTOMETRIC_MINISBLACK;
    return PHOTOMETRIC_PALETTE;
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
    if (bits == 1) {
        std::copy_n(q, (bild.width() + 7) / 8, zeile.begin());
    } else if (bits == 8) {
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
    // Rows of one bit a pixel go out as Qt holds them, first pixel high.
    const QImage bild = bits == 24 ? original.convertToFormat(QImage::Format_RGB32)
        : bits == 1                ? original.convertToFormat(QImage::Format_Mono)
                                   : original;
    const uint16_t photometrisch = photometrie(bild, bits);
    const bool zweifarbig = photometrisch == PHOTOMETRIC_MINISWHITE || photometrisch == PHOTOMETRIC_MINISBLACK;
    bool gut = libtiff().SetField(t, TIFFTAG_IMAGEWIDTH, bild.width())
        && libtiff().SetField(t, TIFFTAG_IMAGELENGTH, bild.height())
        && libtiff().SetField(t, TIFFTAG_BITSPERSAMPLE, bits == 24 ? 8 : bits)
        && libtiff().SetField(t, TIFFTAG_SAMPLESPERPIXEL, bits == 24 ? 3 : 1)
        && libtiff().SetField(t, TIFFTAG_PHOTOMETRIC, photometrisch)
        && libtiff().SetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
        && libtiff().SetField(t, TIFFTAG_COMPRESSION, zweifarbig ? COMPRESSION_CCITTFAX4 : COMPRESSION_LZW)
        && libtiff().SetField(t, TIFFTAG_ROWSPERSTRIP, libtiff().DefaultStripSize(t, 0))
        && (photometrisch != PHOTOMETRIC_PALETTE || farbkarte(t, bild, bits));
    std::vector<uchar> zeile(static_cast<size_t>(libtiff().ScanlineSize(t)) + 1);
    for (int y = 0; gut && y < bild.height(); ++y) {
        zeileFuellen(bild, y, bits, zeile);
        gut = libtiff().WriteScanline(t, zeile.data(), static_cast<uint32_t>(y), 0) == 1;
    }
    return gut && libtiff().WriteDirectory(t);
}

// The current image's size and depth into `s`, for image `nummer` (from 1).
// False when it has none, or when it is larger than a picture may be: then
// `s.fehler` says why.
bool kopfLesen(TIFF* t, int nummer, Tiff::Seite& s)
{
    uint32_t breite = 0;
    uint32_t hoehe = 0;
    uint16_t bitsProProbe = 1;
    uint16_t proben = 1;
    if (!libtiff().GetField(t, TIFFTAG_IMAGEWIDTH, &breite) || !libtiff().GetField(t, TIFFTAG_IMAGELENGTH, &hoehe)
        || breite < 1 || hoehe < 1) {
        s.fehler = beschaedigt(nummer);
        return false;
    }
    if (breite > INT_MAX || hoehe > INT_MAX || qint64(breite) * hoehe > Bildgrenzen::PixelJeBild) {
        s.fehler = Text::tr("Das TIFF-Bild %1 hat %2 × %3 Bildpunkte; gelesen werden Bilder bis %4 Millionen "
                            "Bildpunkte.")
                       .arg(nummer)
                       .arg(breite)
                       .arg(hoehe)
                       .arg(Bildgrenzen::PixelJeBild / 1'000'000);
        s.zuGross = true;
        return false;
    }
    libtiff().GetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bitsProProbe);
    libtiff().GetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &proben);
    s.groesse = QSize(static_cast<int>(breite), static_cast<int>(hoehe));
    // A damaged directory may claim 65535 samples of 65535 bits; its pixels
    // are refused as damaged when they are read.
    s.bits = static_cast<int>(std::min<qint64>(qint64(bitsProProbe) * proben, INT_MAX));
    return true;
}

// The sizes of every image from the current one on, each checked and their
// sum within the budget of one file; the last entry carries a failure.
QList<Tiff::Seite> koepfeLesen(TIFF* t)
{
    QList<Tiff::Seite> seiten;
    qint64 summe = 0;
    do {
        Tiff::Seite s;
        bool gut = kopfLesen(t, static_cast<int>(seiten.size()) + 1, s);
        summe += qint64(s.groesse.width()) * s.groesse.height();
        if (gut && summe > Bildgrenzen::PixelJeDatei) {
            s.fehler = Text::tr("Die Bilder der TIFF-Datei haben zusammen mehr als %1 Millionen Bildpunkte; so "
                                "viele werden aus einer Datei nicht gelesen.")
                           .arg(Bildgrenzen::PixelJeDatei / 1'000'000);
            s.zuGross = true;
            gut = false;
        }
        seiten.append(s);
        if (!gut)
            break;
    } while (libtiff().ReadDirectory(t));
    return seiten;
}

// ---------------------------------------------------------------- copying an image as stored

template <typename T>
void feldKopieren(TIFF* ein, TIFF* aus, uint32_t tag)
{
    T wert{};
    if (libtiff().GetField(ein, tag, &wert))
        libtiff().SetField(aus, tag, wert);
}

template <typename A, typename B>
void feldpaarKopieren(TIFF* ein, TIFF* aus, uint32_t tag)
{
    A a{};
    B b{};
    if (libtiff().GetField(ein, tag, &a, &b))
        libtiff().SetField(aus, tag, a, b);
}

// The tags that say how the stored data is to be read, and those that
// describe the page (resolution, page number, names), as image tools copy
// them. The compression comes before the tags of its codec.
void tagsKopieren(TIFF* ein, TIFF* aus)
{
    for (const uint32_t tag : {TIFFTAG_SUBFILETYPE, TIFFTAG_TILEWIDTH, TIFFTAG_TILELENGTH, TIFFTAG_IMAGEWIDTH,
                               TIFFTAG_IMAGELENGTH, TIFFTAG_ROWSPERSTRIP, TIFFTAG_IMAGEDEPTH, TIFFTAG_TILEDEPTH,
                               TIFFTAG_GROUP3OPTIONS, TIFFTAG_GROUP4OPTIONS})
        feldKopieren<uint32_t>(ein, aus, tag);
    for (const uint32_t tag : {TIFFTAG_BITSPERSAMPLE, TIFFTAG_SAMPLESPERPIXEL, TIFFTAG_COMPRESSION})
        feldKopieren<uint16_t>(ein, aus, tag);
    uint16_t kompression = COMPRESSION_NONE;
    libtiff().GetField(ein, TIFFTAG_COMPRESSION, &kompression);
    if (kompression == COMPRESSION_JPEG)
        feldpaarKopieren<uint32_t, void*>(ein, aus, TIFFTAG_JPEGTABLES);
    for (const uint32_t tag : {TIFFTAG_PHOTOMETRIC, TIFFTAG_PREDICTOR, TIFFTAG_THRESHHOLDING, TIFFTAG_FILLORDER,
                               TIFFTAG_ORIENTATION, TIFFTAG_MINSAMPLEVALUE, TIFFTAG_MAXSAMPLEVALUE,
                               TIFFTAG_RESOLUTIONUNIT, TIFFTAG_PLANARCONFIG, TIFFTAG_SAMPLEFORMAT,
                               TIFFTAG_YCBCRPOSITIONING, TIFFTAG_INKSET})
        feldKopieren<uint16_t>(ein, aus, tag);
    for (const uint32_t tag : {TIFFTAG_XRESOLUTION, TIFFTAG_YRESOLUTION, TIFFTAG_XPOSITION, TIFFTAG_YPOSITION})
        feldKopieren<float>(ein, aus, tag);
    for (const uint32_t tag : {TIFFTAG_REFERENCEBLACKWHITE, TIFFTAG_YCBCRCOEFFICIENTS, TIFFTAG_WHITEPOINT,
                               TIFFTAG_PRIMARYCHROMATICITIES})
        feldKopieren<float*>(ein, aus, tag);
    feldpaarKopieren<uint16_t, uint16_t*>(ein, aus, TIFFTAG_EXTRASAMPLES);
    feldpaarKopieren<uint16_t, uint16_t>(ein, aus, TIFFTAG_YCBCRSUBSAMPLING);
    feldpaarKopieren<uint16_t, uint16_t>(ein, aus, TIFFTAG_PAGENUMBER);
    feldpaarKopieren<uint32_t, void*>(ein, aus, TIFFTAG_ICCPROFILE);
    uint16_t* rot = nullptr;
    uint16_t* gruen = nullptr;
    uint16_t* blau = nullptr;
    if (libtiff().GetField(ein, TIFFTAG_COLORMAP, &rot, &gruen, &blau))
        libtiff().SetField(aus, TIFFTAG_COLORMAP, rot, gruen, blau);
    for (const uint32_t tag : {TIFFTAG_ARTIST, TIFFTAG_IMAGEDESCRIPTION, TIFFTAG_MAKE, TIFFTAG_MODEL,
                               TIFFTAG_SOFTWARE, TIFFTAG_DATETIME, TIFFTAG_HOSTCOMPUTER, TIFFTAG_PAGENAME,
                               TIFFTAG_DOCUMENTNAME, TIFFTAG_COPYRIGHT})
        feldKopieren<char*>(ein, aus, tag);
}

// The compressed strips or tiles of the current image, byte for byte. The
// bytes copied from one file never exceed its size (`rest`): a file whose
// strips claim more overlap or point past its end.
bool datenKopieren(TIFF* ein, TIFF* aus, qint64& rest)
{
    const Libtiff& f = libtiff();
    const bool kacheln = f.IsTiled(ein);
    const uint32_t anzahl = kacheln ? f.NumberOfTiles(ein) : f.NumberOfStrips(ein);
    QByteArray puffer;
    for (uint32_t i = 0; i < anzahl; ++i) {
        const uint64_t laenge = f.GetStrileByteCount(ein, i);
        if (laenge == 0)
            continue;
        if (laenge > static_cast<uint64_t>(rest))
            return false;
        rest -= static_cast<qint64>(laenge);
        puffer.resize(static_cast<qsizetype>(laenge));
        const auto n = static_cast<tmsize_t>(laenge);
        const tmsize_t gelesen = kacheln ? f.ReadRawTile(ein, i, puffer.data(), n) : f.ReadRawStrip(ein, i, puffer.data(), n);
        if (gelesen != n)
            return false;
        const tmsize_t geschrieben =
            kacheln ? f.WriteRawTile(aus, i, puffer.data(), n) : f.WriteRawStrip(aus, i, puffer.data(), n);
        if (geschrieben != n)
            return false;
    }
    return true;
}

bool bildKopieren(TIFF* ein, TIFF* aus, qint64& rest)
{
    uint16_t kompression = COMPRESSION_NONE;
    libtiff().GetField(ein, TIFFTAG_COMPRESSION, &kompression);
    // Old-style JPEG keeps its tables outside the strips; libtiff cannot write it.
    if (kompression == COMPRESSION_OJPEG)
        return false;
    tagsKopieren(ein, aus);
    return datenKopieren(ein, aus, rest) && libtiff().WriteDirectory(aus);
}

// The new picture in place of the current image; it keeps the page's number
// and resolution.
bool bildEinsetzen(TIFF* ein, TIFF* aus, const QImage& bild)
{
    feldKopieren<uint32_t>(ein, aus, TIFFTAG_SUBFILETYPE);
    feldpaarKopieren<uint16_t, uint16_t>(ein, aus, TIFFTAG_PAGENUMBER);
    feldKopieren<uint16_t>(ein, aus, TIFFTAG_RESOLUTIONUNIT);
    feldKopieren<float>(ein, aus, TIFFTAG_XRESOLUTION);
    feldKopieren<float>(ein, aus, TIFFTAG_YRESOLUTION);
    return bildSchreiben(aus, bild);
}

} // namespace

namespace Tiff {

QList<Seite> alleLesen(const QByteArray& daten, bool mitPixeln)
{
    Speicher quelle{daten, 0};
    const TiffZeiger t = oeffnen(quelle, "r");
    if (!t)
        return {};
    QList<Seite> seiten = koepfeLesen(t.get());
    for (Seite& s : seiten)
        s.seiten = static_cast<int>(seiten.size());
    if (!mitPixeln)
        return seiten;
    // A directory that cannot be read, or pictures too large together,
    // refuse the file before any picture is decoded: every page says why.
    if (const QString grund = seiten.constLast().fehler; !grund.isEmpty()) {
        for (Seite& s : seiten) {
            if (s.fehler.isEmpty())
                s.fehler = grund;
        }
        return seiten;
    }
    for (int i = 0; i < seiten.size(); ++i) {
        Seite& s = seiten[i];
        const bool da = i == 0 ? libtiff().SetDirectory(t.get(), 0) : libtiff().ReadDirectory(t.get());
        if (da)
            pixelLesen(t.get(), daten.size(), i + 1, s);
        else
            s.fehler = beschaedigt(i + 1);
        if (s.bild.isNull()) {
            seiten.resize(i + 1);
            break;
        }
    }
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
    if (index < 0 || index >= s.seiten || !libtiff().SetDirectory(t.get(), static_cast<tdir_t>(index))) {
        s.fehler = beschaedigt(index + 1);
        return s;
    }
    if (!kopfLesen(t.get(), index + 1, s) || !mitPixeln)
        return s;
    pixelLesen(t.get(), daten.size(), index + 1, s);
    return s;
}

void entpackgrenzeSetzen(qint64 bytes)
{
    entpackgrenzeJeSeite.store(bytes);
}

qint64 entpackgrenze()
{
    return entpackgrenzeJeSeite.load();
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

QByteArray ersetzen(const QByteArray& daten, int index, const QImage& bild, QString* fehler)
{
    const auto scheitern = [fehler](const QString& grund) {
        if (fehler)
            *fehler = grund;
        return QByteArray();
    };
    Speicher quelle{daten, 0};
    const TiffZeiger ein = oeffnen(quelle, "r");
    if (!ein)
        return scheitern(Text::tr("Kein TIFF-Bild, das gelesen werden kann."));
    // The copy keeps the file's byte order and kind, so data stored in it
    // (16-bit samples) needs no turning.
    QByteArray modus = libtiff().IsBigEndian(ein.get()) ? "wb" : "wl";
    if (libtiff().IsBigTIFF(ein.get()))
        modus += '8';
    Speicher ziel;
    qint64 rest = daten.size();
    int nummer = 0;
    {
        const TiffZeiger aus = oeffnen(ziel, modus.constData());
        if (!aus)
            return scheitern(Text::tr("Die TIFF-Datei kann nicht geschrieben werden."));
        do {
            if (nummer == index && !bildEinsetzen(ein.get(), aus.get(), bild))
                return scheitern(Text::tr("Die TIFF-Datei kann nicht geschrieben werden."));
            if (nummer != index && !bildKopieren(ein.get(), aus.get(), rest)) {
                return scheitern(Text::tr("Das TIFF-Bild %1 kann nicht unverändert übernommen werden.")
                                     .arg(nummer + 1));
            }
            ++nummer;
        } while (libtiff().ReadDirectory(ein.get()));
    }
    if (index < 0 || index >= nummer)
        return scheitern(beschaedigt(index + 1));
    Speicher probe{ziel.daten, 0};
    const TiffZeiger zurueck = oeffnen(probe, "r");
    if (!zurueck || libtiff().NumberOfDirectories(zurueck.get()) != static_cast<tdir_t>(nummer))
        return scheitern(Text::tr("Die TIFF-Datei kann nicht geschrieben werden."));
    return ziel.daten;
}

} // namespace Tiff
