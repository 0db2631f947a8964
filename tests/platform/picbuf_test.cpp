// The picture buffer: multi-image TIFF behind which other bytes follow, the
// kinds Qt cannot write, smaller decoding, and damaged files.
#include "platform/pcx.h"
#include "platform/picbuf.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Black fills the top left quarter and white the bottom right, so a flipped, shifted or
// colour-swapped picture differs from the original. With just three colours it also fits a palette
// without loss. For odd sizes the white part takes the remainder: a width of 33 splits into 16 and
// 17.
QImage probe(int b, int h, QColor farbe)
{
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(farbe);
    QPainter maler(&bild);
    maler.fillRect(0, 0, b / 2, h / 2, Qt::black);
    maler.fillRect(b / 2, h / 2, b - b / 2, h - h / 2, Qt::white);
    return bild;
}

// A file that cannot be opened reads as empty data, not as a test failure.
QByteArray lesen(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so an existing file is replaced as a whole.
void schreiben(const QString& datei, const QByteArray& daten)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

// Reads a little-endian number of up to four bytes, starting from its last byte: 60 EA gives
// 0xEA60. The cast to uchar keeps bytes from 0x80 up from being sign-extended into the higher
// bits. The caller must make sure the bytes lie within d.
quint32 wortAus(const QByteArray& d, qsizetype stelle, int bytes)
{
    quint32 wert = 0;
    for (int i = bytes - 1; i >= 0; --i)
        wert = (wert << 8) | static_cast<uchar>(d[stelle + i]);
    return wert;
}

// A little-endian TIFF whose first image claims `breite` x `hoehe` pixels
// while its data stays that of the picture written.
QByteArray tiffMitGroesse(QByteArray tiff, quint32 breite, quint32 hoehe)
{
    // Bytes 4 to 7 of a TIFF header hold the offset of the first directory, which is a two-byte
    // count followed by entries of 12 bytes each.
    const qsizetype verzeichnis = wortAus(tiff, 4, 4);
    const int eintraege = static_cast<int>(wortAus(tiff, verzeichnis, 2));
    for (int i = 0; i < eintraege; ++i) {
        const qsizetype e = verzeichnis + 2 + 12 * i;
        const quint32 tag = wortAus(tiff, e, 2);
        // Tags 256 and 257 are the image's width and height.
        if (tag != 256 && tag != 257)
            continue;
        const quint32 wert = tag == 256 ? breite : hoehe;
        const int bytes = wortAus(tiff, e + 2, 2) == 3 ? 2 : 4;   // SHORT or LONG
        // The value sits at the start of the entry's last four bytes, low byte first. 60000 is
        // 0xEA60 and fits a SHORT, so 60 and EA are written.
        for (int b = 0; b < bytes; ++b)
            tiff[e + 8 + b] = static_cast<char>((wert >> (8 * b)) & 0xFF);
    }
    return tiff;
}

// Loads the file and returns the number of the PicbufFehler thrown, or 0 if loading succeeds.
// Other exceptions pass through to the test.
int fehlernummer(const QString& datei, int typ = Bildtyp::NachEndung)
{
    Picbuf p;
    p.Dateiname = datei;
    p.Dateityp = typ;
    try {
        p.Laden();
    } catch (const PicbufFehler& f) {
        return f.nummer();
    }
    return 0;
}

class PicbufTest : public ::testing::Test
{
protected:
    QString datei(const QString& name) const { return ordner.filePath(name); }
    QTemporaryDir ordner;
};

} // namespace

TEST_F(PicbufTest, DreiTiffSeitenHinterDenenTextFolgt)
{
    // The three sizes differ, so a mixed-up page order shows in the comparison. The ending imk
    // does not name a TIFF, which is why the type is given explicitly at each read.
    const QList<QImage> seiten{probe(30, 20, Qt::red), probe(40, 25, Qt::green), probe(50, 35, Qt::blue)};
    const QString album = datei(QStringLiteral("album.imk"));
    Picbuf::tiffSchreiben(album, seiten);
    QByteArray daten = lesen(album);
    daten.append("\r\n[album]\r\nBilder=3\r\nD:\\bt\\x.jpg\r\n");
    schreiben(album, daten);

    EXPECT_EQ(Picbuf::seitenLesen(album, Bildtyp::TIF), 3);
    for (int i = 0; i < 3; ++i) {
        Picbuf p;
        p.Dateiname = album;
        p.Dateityp = Bildtyp::TIF;
        p.Bildindex = i;
        p.Laden();
        EXPECT_EQ(p.Bildanzahl(), 3);
        EXPECT_EQ(p.bild(), seiten[i]) << i;
    }
    // Qt's reader sees the same pages.
    QImageReader qt(album, "tiff");
    EXPECT_EQ(qt.imageCount(), 3);

    Picbuf hinten;
    hinten.Dateiname = album;
    hinten.Dateityp = Bildtyp::TIF;
    // Bildindex counts from 0, so 3 is the first index behind the three pages.
    hinten.Bildindex = 3;
    EXPECT_THROW(hinten.Laden(), PicbufFehler);
}

TEST_F(PicbufTest, ArtenDieQtNichtSchreibtLiestQtZurueck)
{
    QImage bild = probe(33, 17, Qt::red);
    for (const char* endung : {"gif", "tga", "bmp", "jpg"}) {
        Picbuf p;
        p.Bildinhalt(bild);
        p.Dateiname = datei(QStringLiteral("bild.") + QLatin1String(endung));
        p.Speichern();
        // QImage compares images of different formats as unequal, so the picture read back is
        // brought to the format of the original first.
        const QImage zurueck = QImage(p.Dateiname).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(zurueck.isNull()) << endung;
        EXPECT_EQ(zurueck.size(), bild.size()) << endung;
        // JPEG is lossy, so for it only the size can be compared.
        if (QByteArray(endung) != "jpg") {
            EXPECT_EQ(zurueck, bild) << endung;
        }
    }
}

TEST_F(PicbufTest, PcxHinUndZurueck)
{
    // The width is odd on purpose: PCX stores an even number of bytes per line, and the padding
    // must not turn up as a pixel. The loop covers a 32-bit and a palette picture.
    QImage indiziert = probe(31, 9, Qt::red).convertToFormat(QImage::Format_Indexed8);
    for (const QImage& bild : {probe(31, 9, Qt::red), indiziert}) {
        Picbuf p;
        p.Bildinhalt(bild);
        p.Dateiname = datei(QStringLiteral("bild.pcx"));
        p.Speichern();
        Picbuf zurueck;
        zurueck.Dateiname = p.Dateiname;
        zurueck.Laden();
        EXPECT_EQ(zurueck.bild().convertToFormat(QImage::Format_RGB32), bild.convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(PicbufTest, KleinerDekodiertBehaeltDieGroesseDerDatei)
{
    const QString jpg = datei(QStringLiteral("gross.jpg"));
    ASSERT_TRUE(probe(2000, 1500, Qt::blue).save(jpg, "jpg"));
    Picbuf p;
    p.Dateiname = jpg;
    p.Laden(QSize(151, 151));
    // The longer side sets the scale: 151 / 2000 is 0.0755, and 1500 times that is 113.25, hence
    // 113 rows.
    EXPECT_EQ(p.bild().size(), QSize(151, 113));
    EXPECT_EQ(p.Originalgroesse(), QSize(2000, 1500));
}

TEST_F(PicbufTest, BeschaedigteDateienGebenIhreFehlernummer)
{
    const QString tif = datei(QStringLiteral("gut.tif"));
    Picbuf::tiffSchreiben(tif, {probe(64, 64, Qt::red)});
    const QString jpg = datei(QStringLiteral("gut.jpg"));
    ASSERT_TRUE(probe(64, 64, Qt::red).save(jpg, "jpg"));
    const QString pcx = datei(QStringLiteral("gut.pcx"));
    schreiben(pcx, Pcx::schreiben(probe(64, 64, Qt::red)));

    // Keeps the 128-byte header and 12 bytes of data. The header stores the last column and row,
    // so 0x7CFF, which is 31999, means 32000 of each. The 0x7D00 bytes per line are 32000 as well
    // and fit that width, so it is the missing data that gives the file away.
    QByteArray luegt = lesen(pcx).left(140);
    luegt[8] = char(0xFF);     // claims 32000 columns and rows
    luegt[9] = char(0x7C);
    luegt[10] = char(0xFF);
    luegt[11] = char(0x7C);
    luegt[66] = char(0x00);
    luegt[67] = char(0x7D);
    QByteArray zeilenZuKurz = lesen(pcx);
    zeilenZuKurz[66] = 1;      // fewer bytes per line than the width needs
    zeilenZuKurz[67] = 0;

    struct Fall
    {
        const char* name;
        QByteArray inhalt;
        int nummer;
    };
    // Six bytes end inside the TIFF header, before the directory offset is complete. The oversized
    // TIFF has an error number of its own, while the oversized PCX counts as unreadable. The fif
    // row holds a good JPEG: the ending picks the reader, not the content.
    const Fall faelle[] = {
        {"kurz.tif", lesen(tif).left(200), PicbufFehler::Unlesbar},
        {"kopf.tif", lesen(tif).left(6), PicbufFehler::Unlesbar},
        {"luegt.tif", tiffMitGroesse(lesen(tif), 60000, 60000), PicbufFehler::ZuGross},
        {"kurz.jpg", lesen(jpg).left(300), PicbufFehler::JpegUnlesbar},
        {"kurz.pcx", lesen(pcx).left(200), PicbufFehler::Unlesbar},
        {"luegt.pcx", luegt, PicbufFehler::Unlesbar},
        {"zeilen.pcx", zeilenZuKurz, PicbufFehler::Unlesbar},
        {"leer.pcx", QByteArray(), PicbufFehler::Unlesbar},
        {"text.bmp", QByteArray("kein Bild"), PicbufFehler::Unlesbar},
        {"bild.fif", lesen(jpg), PicbufFehler::FifFehlt},
    };
    for (const Fall& f : faelle) {
        const QString name = datei(QString::fromUtf8(f.name));
        schreiben(name, f.inhalt);
        EXPECT_EQ(fehlernummer(name), f.nummer) << f.name;
    }
    EXPECT_EQ(fehlernummer(datei(QStringLiteral("fehlt.jpg"))), PicbufFehler::DateiFehlt);
    // A folder exists under this path, but it is reported like a missing file.
    EXPECT_EQ(fehlernummer(ordner.path()), PicbufFehler::DateiFehlt);
}

TEST_F(PicbufTest, PcxLaeufeUeberDasBildendeWerdenAbgeschnitten)
{
    // A 2 x 2 picture of 8 bits whose one run claims 63 bytes.
    QByteArray d = Pcx::schreiben(QImage(2, 2, QImage::Format_Indexed8));
    // Only the header is kept, so the pixels of the image made above, which were never set, play
    // no part.
    QByteArray pcx = d.left(128);
    // The two top bits mark a run and the lower six hold its length: 0xFF gives 63, and the next
    // byte is the value repeated. The picture needs just four pixels.
    pcx.append(char(0xFF));
    pcx.append(char(5));
    QString fehler;
    const QImage bild = Pcx::lesen(pcx, &fehler);
    ASSERT_FALSE(bild.isNull()) << fehler.toStdString();
    EXPECT_EQ(bild.size(), QSize(2, 2));
    // The last pixel has the run's value, so the run carried on across the end of the first row.
    EXPECT_EQ(bild.pixelIndex(1, 1), 5);
}

TEST_F(PicbufTest, SchreibenInEinenFehlendenOrdnerMisslingt)
{
    Picbuf p;
    p.Bildinhalt(probe(4, 4, Qt::red));
    p.Dateiname = datei(QStringLiteral("fehlt/bild.gif"));
    try {
        p.Speichern();
        // Reached only if Speichern throws nothing; without it the test would pass on a silent
        // failure.
        FAIL() << "no error";
    } catch (const PicbufFehler& f) {
        EXPECT_EQ(f.nummer(), PicbufFehler::Schreibfehler);
    }
    EXPECT_FALSE(QFile::exists(p.Dateiname));
}
