#include "platform/picbuf.h"

#include "platform/gif.h"
#include "platform/pcx.h"
#include "platform/picbufgrenzen.h"
#include "platform/sicherespeichern.h"
#include "platform/tga.h"
#include "platform/tiff.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Picbuf)
};

bool istTiff(const QByteArray& kopf)
{
    return kopf.startsWith("II*\0") || kopf.startsWith(QByteArray("MM\0*", 4));
}

// The kind of picture the first bytes show, among the kinds the program
// reads: TIFF, GIF, BMP, JPEG and PCX by their signatures. Whatever else a
// file holds (PNG, WebP, SVG, icons, the netpbm kinds ...) is none of them,
// whatever its name says: each such reader would be one more way for a few
// bytes to claim any size. TGA has no signature; Unbekannt leaves it to the
// TGA reader's check of its header.
int typDesInhalts(const QByteArray& d)
{
    if (istTiff(d))
        return Bildtyp::TIF;
    if (d.startsWith("GIF87a") || d.startsWith("GIF89a"))
        return Bildtyp::GIF;
    if (d.startsWith("BM"))
        return Bildtyp::BMP;
    if (d.startsWith("\xFF\xD8\xFF"))
        return Bildtyp::JPG;
    // ZSoft's mark, a version PCX knows and its one encoding.
    if (d.size() >= 3 && d[0] == '\x0a' && QByteArray("\x00\x02\x03\x04\x05", 5).contains(d[1]) && d[2] == '\x01')
        return Bildtyp::PCX;
    return Bildtyp::Unbekannt;
}

// Qt's reader for a kind the program reads through Qt.
const char* qtFormat(int typ)
{
    switch (typ) {
    case Bildtyp::GIF: return "gif";
    case Bildtyp::BMP: return "bmp";
    case Bildtyp::JPG: return "jpeg";
    default: return nullptr;
    }
}

[[noreturn]] void unlesbar(int typ, const QString& datei, const QString& grund = QString())
{
    const bool jpeg = typ == Bildtyp::JPG;
    QString text = jpeg ? Text::tr("Die JPG-Datei %1 kann nicht gelesen werden.").arg(datei)
                        : Text::tr("Die Bilddatei %1 ist beschädigt oder hat ein Format, das nicht gelesen werden "
                                   "kann.")
                              .arg(datei);
    if (!grund.isEmpty())
        text += QLatin1Char('\n') + grund;
    throw PicbufFehler(jpeg ? PicbufFehler::JpegUnlesbar : PicbufFehler::Unlesbar, text);
}

[[noreturn]] void zuGross(const QString& datei, const QString& grund)
{
    throw PicbufFehler(PicbufFehler::ZuGross,
                       Text::tr("Die Bilddatei %1 ist zu groß.").arg(datei) + QLatin1Char('\n') + grund);
}

// Refused, as one too large is, for what it claims: its data would decode
// to more than the program opens from so few bytes.
[[noreturn]] void zuStarkKomprimiert(const QString& datei, const QString& grund)
{
    throw PicbufFehler(PicbufFehler::ZuGross,
                       Text::tr("Die Bilddatei %1 ist zu stark komprimiert, um geöffnet zu werden.").arg(datei)
                           + QLatin1Char('\n') + grund);
}

quint32 wortLE(const QByteArray& d, qsizetype stelle, int bytes)
{
    quint32 wert = 0;
    for (int i = bytes - 1; i >= 0; --i)
        wert = (wert << 8) | static_cast<uchar>(d[stelle + i]);
    return wert;
}

// The size the header of a GIF or BMP file claims, which Qt's readers
// allocate: for a GIF its screen, widened as Qt's reader widens it to the
// frames it reaches, where Qt reports the size of a frame. Qt refuses some
// such files as unreadable without saying why. Invalid for other kinds and
// short headers.
QSize behaupteteGroesse(int typ, const QByteArray& d)
{
    if (typ == Bildtyp::GIF) {
        const auto u = Gif::umfang(d);
        return u ? u->schirm.expandedTo(u->rahmen) : QSize();
    }
    if ((typ == Bildtyp::BMP || typ == Bildtyp::DIB) && d.startsWith("BM") && d.size() >= 26) {
        if (wortLE(d, 14, 4) == 12)   // the old OS/2 header of 16-bit sizes
            return QSize(static_cast<int>(wortLE(d, 18, 2)), static_cast<int>(wortLE(d, 20, 2)));
        const auto breite = static_cast<qint32>(wortLE(d, 18, 4));
        const auto hoehe = static_cast<qint32>(wortLE(d, 22, 4));   // negative: top row first
        if (breite > 0 && hoehe != 0 && hoehe != INT_MIN)
            return QSize(breite, std::abs(hoehe));
    }
    return QSize();
}

// A GIF as Qt's reader may take it. Qt clears the whole screen the header
// claims before it draws the first frame. A screen of more than four times
// what the frames' data can fill (and more than any file may claim) shrinks
// to the frames' area, the rectangle from their nearest corner to their
// farthest, with every frame moved as much: every pixel they draw is kept,
// wherever on the screen they stand. Where that area too is beyond their
// data, or reaches past the 65535 points a GIF's screen can hold, the file
// is damaged.
QByteArray gifMitTragbaremSchirm(const QByteArray& daten, const QString& datei)
{
    const auto u = Gif::umfang(daten);
    if (!u)
        return daten;
    const qint64 tragbar = std::max(Bildgrenzen::PixelOhneDaten, 4 * u->inhalt);
    const QSize schirm = u->schirm.expandedTo(u->rahmen);
    if (qint64(schirm.width()) * schirm.height() <= tragbar)
        return daten;
    if (qint64(u->bereich.width()) * u->bereich.height() > tragbar
        || std::max(u->rahmen.width(), u->rahmen.height()) > 0xFFFF)
        unlesbar(Bildtyp::GIF, datei);
    return Gif::aufBereich(daten, u->bereich);
}

// Qt's readers allocate what a file's header claims: they may take no more
// than one picture may.
void qtGrenzeSetzen()
{
    static const bool gesetzt = [] {
        QImageReader::setAllocationLimit(static_cast<int>((Bildgrenzen::BytesJeBild >> 20) + 1));
        return true;
    }();
    Q_UNUSED(gesetzt);
}

void fifAblehnen(int typ)
{
    if (typ == Bildtyp::FIF) {
        throw PicbufFehler(PicbufFehler::FifFehlt,
                           Text::tr("Fraktal komprimierte Bilder (FIF) können nicht entpackt werden."));
    }
}

// The whole file, or a PicbufFehler.
QByteArray dateiLesen(const QString& datei, int typ)
{
    fifAblehnen(typ);
    QFile f(datei);
    if (!QFileInfo(datei).isFile() || !f.open(QIODevice::ReadOnly))
        throw PicbufFehler(PicbufFehler::DateiFehlt, Text::tr("Die Bilddatei %1 fehlt.").arg(datei));
    return f.readAll();
}

QSize eingepasst(QSize groesse, QSize hoechstens)
{
    if (!hoechstens.isValid() || (groesse.width() <= hoechstens.width() && groesse.height() <= hoechstens.height()))
        return groesse;
    return groesse.scaled(hoechstens, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage verkleinert(const QImage& bild, QSize hoechstens)
{
    const QSize ziel = eingepasst(bild.size(), hoechstens);
    return ziel == bild.size() ? bild : Bild_skaliert(bild, ziel);
}

// The source pixels [von, bis) that target pixel `i` of `ziel` covers, of
// `quelle`: at least one.
std::pair<int, int> abschnitt(int i, int ziel, int quelle)
{
    const auto von = static_cast<int>(qint64(i) * quelle / ziel);
    const auto bis = static_cast<int>(qint64(i + 1) * quelle / ziel);
    return {von, std::max(bis, von + 1)};
}

// The columns where the pixels a target pixel covers begin and end, for
// every target pixel of `ziel` from `quelle`: ascending, each once.
std::vector<int> grenzen(int ziel, int quelle)
{
    std::vector<int> stellen;
    stellen.reserve(2 * static_cast<size_t>(ziel));
    for (int i = 0; i < ziel; ++i) {
        const auto [von, bis] = abschnitt(i, ziel, quelle);
        stellen.push_back(von);
        stellen.push_back(bis);
    }
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
    return stellen;
}

// The ones of rows [von, bis) of a picture of one bit a pixel left of each
// column of `stellen`, into `einsen`. Each row is counted eight bytes at a
// time, whatever its pixels: a black page costs what a white one does.
void einsenZaehlen(const QImage& bild, int von, int bis, const std::vector<int>& stellen,
                   std::vector<quint32>& einsen)
{
    const bool hoherZuerst = bild.format() == QImage::Format_Mono;
    std::fill(einsen.begin(), einsen.end(), 0);
    for (int y = von; y < bis; ++y) {
        const uchar* zeile = bild.constScanLine(y);
        qsizetype byte = 0;   // the bytes before it are counted in `ganze`
        quint32 ganze = 0;
        for (size_t i = 0; i < stellen.size(); ++i) {
            const qsizetype bisByte = stellen[i] / 8;
            for (; byte + 8 <= bisByte; byte += 8) {
                quint64 acht;
                std::memcpy(&acht, zeile + byte, sizeof acht);
                ganze += static_cast<quint32>(std::popcount(acht));
            }
            for (; byte < bisByte; ++byte)
                ganze += static_cast<quint32>(std::popcount(zeile[byte]));
            // The pixels of the column's byte left of it.
            const int rest = stellen[i] % 8;
            const auto teil = static_cast<unsigned>(rest == 0 ? 0
                                                    : hoherZuerst ? zeile[byte] >> (8 - rest)
                                                                  : zeile[byte] & ((1 << rest) - 1));
            einsen[i] += ganze + static_cast<quint32>(std::popcount(teil));
        }
    }
}

// A picture of one bit a pixel into grey, each target pixel the average of
// the source pixels it covers: one pass over the source, whose rows are
// counted for one target row at a time.
QImage einBitSkaliert(const QImage& bild, QSize groesse)
{
    QImage grau(groesse, QImage::Format_Grayscale8);
    if (grau.isNull())
        return grau;
    const QList<QRgb> farben = bild.colorTable();
    const int null = qGray(farben.value(0, qRgb(255, 255, 255)));
    const int eins = qGray(farben.value(1, qRgb(0, 0, 0)));
    const std::vector<int> stellen = grenzen(groesse.width(), bild.width());
    const auto stelle = [&stellen](int spalte) {
        return static_cast<size_t>(std::lower_bound(stellen.begin(), stellen.end(), spalte) - stellen.begin());
    };
    std::vector<std::pair<size_t, size_t>> spalten;
    for (int x = 0; x < groesse.width(); ++x) {
        const auto [links, rechts] = abschnitt(x, groesse.width(), bild.width());
        spalten.emplace_back(stelle(links), stelle(rechts));
    }
    std::vector<quint32> einsen(stellen.size());
    for (int y = 0; y < groesse.height(); ++y) {
        const auto [oben, unten] = abschnitt(y, groesse.height(), bild.height());
        einsenZaehlen(bild, oben, unten, stellen, einsen);
        uchar* ziel = grau.scanLine(y);
        for (int x = 0; x < groesse.width(); ++x) {
            const auto [links, rechts] = abschnitt(x, groesse.width(), bild.width());
            const qint64 alle = qint64(rechts - links) * (unten - oben);
            const qint64 n = einsen[spalten[x].second] - einsen[spalten[x].first];
            ziel[x] = static_cast<uchar>((n * eins + (alle - n) * null + alle / 2) / alle);
        }
    }
    return grau;
}

QByteArray mitQt(const QImage& bild, const char* format, int qualitaet)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, format);
    if (qualitaet > 0)
        schreiber.setQuality(qualitaet);
    return schreiber.write(bild) ? daten : QByteArray();
}

QByteArray kodieren(const QImage& bild, int typ, const QString& datei, int qualitaet)
{
    switch (typ) {
    case Bildtyp::TIF: return Tiff::schreiben({bild});
    case Bildtyp::GIF: return Gif::schreiben(bild);
    case Bildtyp::PCX: return Pcx::schreiben(bild);
    case Bildtyp::TGA: return Tga::schreiben(bild);
    case Bildtyp::JPG: return mitQt(bild.convertToFormat(QImage::Format_RGB32), "jpg", qualitaet);
    case Bildtyp::BMP:
    case Bildtyp::DIB: return mitQt(bild, "bmp", 0);
    case Bildtyp::NachEndung:
        return mitQt(bild, QFileInfo(datei).suffix().toLower().toLatin1().constData(), qualitaet);
    default: return QByteArray();
    }
}

} // namespace

QImage Bild_skaliert(const QImage& bild, QSize groesse)
{
    if (bild.depth() == 1 && !groesse.isEmpty())
        return einBitSkaliert(bild, groesse);
    return bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PicbufFehler::PicbufFehler(int nummer, const QString& text)
    : std::runtime_error(text.toStdString()), m_nummer(nummer)
{
}

QString PicbufFehler::text() const
{
    return QString::fromStdString(what());
}

void Picbuf::Bildinhalt(const QImage& bild)
{
    m_bild = bild;
    m_original = QSize();
}

void Picbuf::Neu_anlegen(int breite, int hoehe, QRgb farbe)
{
    m_bild = QImage(breite, hoehe, QImage::Format_RGB32);
    m_bild.fill(farbe);
    m_original = QSize();
}

int Picbuf::typAusEndung(const QString& dateiname)
{
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    static const QHash<QString, int> typen{
        {QStringLiteral("tif"), Bildtyp::TIF}, {QStringLiteral("tiff"), Bildtyp::TIF},
        {QStringLiteral("tga"), Bildtyp::TGA}, {QStringLiteral("bmp"), Bildtyp::BMP},
        {QStringLiteral("gif"), Bildtyp::GIF}, {QStringLiteral("dib"), Bildtyp::DIB},
        {QStringLiteral("pcx"), Bildtyp::PCX}, {QStringLiteral("jpg"), Bildtyp::JPG},
        {QStringLiteral("jpeg"), Bildtyp::JPG}, {QStringLiteral("fif"), Bildtyp::FIF}};
    return typen.value(endung, Bildtyp::NachEndung);
}

void Picbuf::Laden(QSize hoechstens)
{
    const int angegeben = Dateityp == Bildtyp::NachEndung ? typAusEndung(Dateiname) : Dateityp;
    Laden_aus(dateiLesen(Dateiname, angegeben), hoechstens);
}

void Picbuf::Laden_aus(const QByteArray& daten, QSize hoechstens)
{
    const int angegeben = Dateityp == Bildtyp::NachEndung ? typAusEndung(Dateiname) : Dateityp;
    fifAblehnen(angegeben);
    // The content decides, never the name or the type chosen: a picture of
    // one kind under another's ending is read as what it is.
    const int typ = typDesInhalts(daten.left(8));
    if (typ == Bildtyp::TIF) {
        const Tiff::Seite seite = Tiff::lesen(daten, Bildindex);
        if (seite.zuGross)
            zuGross(Dateiname, seite.fehler);
        if (seite.zuStarkKomprimiert)
            zuStarkKomprimiert(Dateiname, seite.fehler);
        if (seite.bild.isNull())
            unlesbar(typ, Dateiname, seite.fehler);
        m_bild = verkleinert(seite.bild, hoechstens);
        m_original = seite.groesse;
        m_bildanzahl = seite.seiten;
        return;
    }
    if (typ == Bildtyp::PCX || typ == Bildtyp::Unbekannt) {
        const bool tga = typ == Bildtyp::Unbekannt;
        QString fehler;
        bool zuviel = false;
        const QImage bild = tga ? Tga::lesen(daten, &fehler, &zuviel) : Pcx::lesen(daten, &fehler, &zuviel);
        if (bild.isNull()) {
            // Content of no kind the program reads gets the message of a
            // damaged picture of the kind it was taken for; the TGA reader's
            // reasons are for files meant as TGA.
            if (tga && angegeben != Bildtyp::TGA)
                unlesbar(angegeben, Dateiname);
            if (zuviel)
                zuGross(Dateiname, fehler);
            unlesbar(tga ? Bildtyp::TGA : typ, Dateiname, fehler);
        }
        m_bild = verkleinert(bild, hoechstens);
        m_original = bild.size();
        m_bildanzahl = 1;
        return;
    }
    qtGrenzeSetzen();
    // The size claimed is that of the bytes Qt's reader gets: a GIF's screen
    // shrunk to its frames is measured as shrunk.
    const QByteArray lesbar = typ == Bildtyp::GIF ? gifMitTragbaremSchirm(daten, Dateiname) : daten;
    QBuffer puffer;
    puffer.setData(lesbar);
    puffer.open(QIODevice::ReadOnly);
    // Only the one reader of the kind the content shows: Qt would otherwise
    // hand what that reader refuses to every other reader it has.
    QImageReader leser(&puffer, qtFormat(typ));
    leser.setAutoDetectImageFormat(false);
    const QSize groesse = leser.size();
    QSize behauptet = behaupteteGroesse(typ, lesbar);
    if (!behauptet.isValid())
        behauptet = groesse;
    if (behauptet.isValid() && qint64(behauptet.width()) * behauptet.height() > Bildgrenzen::PixelJeBild) {
        zuGross(Dateiname, Text::tr("Es hat %1 × %2 Bildpunkte; gelesen werden Bilder bis %3 Millionen Bildpunkte.")
                               .arg(behauptet.width())
                               .arg(behauptet.height())
                               .arg(Bildgrenzen::PixelJeBild / 1'000'000));
    }
    // A JPEG or BMP whose header claims more than its data can hold is
    // damaged; Qt's readers would allocate and fill the whole claim.
    if ((typ == Bildtyp::JPG || typ == Bildtyp::BMP) && groesse.isValid()
        && qint64(groesse.width()) * groesse.height()
            > std::max(Bildgrenzen::PixelOhneDaten, Bildgrenzen::PixelJeByte * daten.size()))
        unlesbar(typ, Dateiname);
    if (Bildindex > 0 && !leser.jumpToImage(Bildindex)) {
        // Qt's GIF reader cannot jump: the images before are read past.
        for (int i = 0; i < Bildindex; ++i) {
            if (leser.read().isNull())
                unlesbar(typ, Dateiname);
        }
    }
    if (groesse.isValid())
        leser.setScaledSize(eingepasst(groesse, hoechstens));
    QImage bild = leser.read();
    if (bild.isNull())
        unlesbar(typ, Dateiname, leser.errorString());
    // Qt widens a GIF's screen for a frame that reaches beyond it, also past
    // the 65535 points a GIF can hold: such a file is damaged.
    if (typ == Bildtyp::GIF && std::max(bild.width(), bild.height()) > 0xFFFF)
        unlesbar(typ, Dateiname);
    m_bild = verkleinert(bild, hoechstens);
    m_original = groesse.isValid() ? groesse : bild.size();
    m_bildanzahl = std::max(1, leser.imageCount());
}

QByteArray Picbuf::Kodiert() const
{
    const int typ = Dateityp == Bildtyp::NachEndung ? typAusEndung(Dateiname) : Dateityp;
    return m_bild.isNull() ? QByteArray() : kodieren(m_bild, typ, Dateiname, Kompression);
}

void Picbuf::Speichern() const
{
    const QByteArray daten = Kodiert();
    QString grund;
    if (daten.isEmpty() || !dateiSchreiben(Dateiname, daten, &grund)) {
        // The file layer's reason names the cause ("No space left on device").
        throw PicbufFehler(PicbufFehler::Schreibfehler,
                           grund.isEmpty() ? Text::tr("Die Bilddatei %1 kann nicht geschrieben werden.").arg(Dateiname)
                                           : grund);
    }
}

void Picbuf::Bild_ersetzen() const
{
    QFile datei(Dateiname);
    if (!datei.open(QIODevice::ReadOnly))
        throw PicbufFehler(PicbufFehler::Unersetzbar, Text::tr("Die Bilddatei %1 fehlt.").arg(Dateiname));
    const QByteArray alt = datei.readAll();
    QString grund;
    QByteArray daten;
    // The file's own kind counts here, not its name's: its images are kept.
    if (m_bild.isNull())
        grund = Text::tr("Es gibt kein Bild, das eingesetzt werden kann.");
    else if (istTiff(alt.left(4)))
        daten = Tiff::ersetzen(alt, Bildindex, m_bild, &grund);
    else if (alt.startsWith("GIF8"))
        daten = Gif::ersetzen(alt, Bildindex, m_bild, &grund);
    else
        grund = Text::tr("Nur in TIFF- und GIF-Dateien kann ein Bild unter mehreren ersetzt werden.");
    if (daten.isEmpty()) {
        throw PicbufFehler(PicbufFehler::Unersetzbar,
                           Text::tr("Die anderen Bilder der Datei %1 können nicht erhalten werden.").arg(Dateiname)
                               + QLatin1Char('\n') + grund);
    }
    if (!dateiSchreiben(Dateiname, daten, &grund))
        throw PicbufFehler(PicbufFehler::Schreibfehler, grund);
}

int Picbuf::seitenLesen(const QString& datei, int typ)
{
    const int angegeben = typ == Bildtyp::NachEndung ? typAusEndung(datei) : typ;
    const QByteArray daten = dateiLesen(datei, angegeben);
    const int inhalt = typDesInhalts(daten.left(8));
    if (inhalt == Bildtyp::GIF) {
        QBuffer puffer;
        puffer.setData(daten);
        puffer.open(QIODevice::ReadOnly);
        QImageReader leser(&puffer, "gif");
        leser.setAutoDetectImageFormat(false);
        if (!leser.canRead())
            unlesbar(inhalt, datei, leser.errorString());
        return std::max(1, leser.imageCount());
    }
    if (inhalt != Bildtyp::TIF)
        return 1;
    const Tiff::Seite seite = Tiff::lesen(daten, 0, false);
    if (seite.seiten < 1)
        unlesbar(Bildtyp::TIF, datei, seite.fehler);
    return seite.seiten;
}

void Picbuf::tiffSchreiben(const QString& datei, const QList<QImage>& bilder)
{
    const QByteArray daten = Tiff::schreiben(bilder);
    QString grund;
    if (daten.isEmpty() || !dateiSchreiben(datei, daten, &grund)) {
        throw PicbufFehler(PicbufFehler::Schreibfehler,
                           grund.isEmpty() ? Text::tr("Die Bilddatei %1 kann nicht geschrieben werden.").arg(datei)
                                           : grund);
    }
}
