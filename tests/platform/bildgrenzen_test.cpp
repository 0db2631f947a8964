// Tiny picture files that claim huge sizes: every reader refuses them before
// it allocates what they claim, with a message that names the size.
#include "platform/pcx.h"
#include "platform/picbuf.h"
#include "platform/tga.h"
#include "platform/tiff.h"

#include "support/mehrkanalbilder.h"
#include "support/riesendateien.h"
#include "support/scanseiten.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gif_lib.h>
#include <gtest/gtest.h>

namespace {

// More than reading any of these files may add to the process's memory;
// each claims at least a gigabyte.
constexpr qint64 kZuwachsMB = 64;

void wortLE(QByteArray& d, qsizetype stelle, quint32 wert, int bytes)
{
    for (int b = 0; b < bytes; ++b)
        d[stelle + b] = static_cast<char>((wert >> (8 * b)) & 0xFF);
}

void wortBE(QByteArray& d, qsizetype stelle, quint16 wert)
{
    d[stelle] = static_cast<char>(wert >> 8);
    d[stelle + 1] = static_cast<char>(wert & 0xFF);
}

QImage klein()
{
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    return bild;
}

QByteArray mitQt(const char* format)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(klein().save(&puffer, format));
    return daten;
}

// A GIF written with giflib: a screen of `schirm`, one image of `bild` whose
// data ends at once (a clear code and the end code).
QByteArray gif(QSize schirm, QSize bild, const QString& pfad)
{
    int fehler = 0;
    GifFileType* g = EGifOpenFileName(pfad.toLocal8Bit().constData(), false, &fehler);
    if (!g) {
        ADD_FAILURE() << "giflib cannot write";
        return QByteArray();
    }
    ColorMapObject* karte = GifMakeMapObject(256, nullptr);
    EXPECT_EQ(EGifPutScreenDesc(g, schirm.width(), schirm.height(), 8, 0, karte), GIF_OK);
    EXPECT_EQ(EGifPutImageDesc(g, 0, 0, bild.width(), bild.height(), false, nullptr), GIF_OK);
    const GifByteType kode[] = {3, 0x00, 0x03, 0x02};
    EXPECT_EQ(EGifPutCode(g, 8, kode), GIF_OK);
    EXPECT_EQ(EGifPutCodeNext(g, nullptr), GIF_OK);
    GifFreeMapObject(karte);
    EXPECT_EQ(EGifCloseFile(g, &fehler), GIF_OK);
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A GIF of one frame filling a screen of `groesse`, with `bloecke` data
// blocks of 255 bytes: enough for what a frame of 100 million pixels may
// claim. Never decoded.
QByteArray gifMitDaten(QSize groesse, int bloecke)
{
    QByteArray d("GIF89a");
    d.append(QByteArray(4, '\0'));
    wortLE(d, 6, static_cast<quint32>(groesse.width()), 2);
    wortLE(d, 8, static_cast<quint32>(groesse.height()), 2);
    d.append(QByteArray("\x80\x00\x00" "\x00\x00\x00\xFF\xFF\xFF" "\x2C", 10));
    const qsizetype bild = d.size();
    d.append(QByteArray(9, '\0'));
    wortLE(d, bild + 4, static_cast<quint32>(groesse.width()), 2);
    wortLE(d, bild + 6, static_cast<quint32>(groesse.height()), 2);
    d.append('\x02');
    for (int i = 0; i < bloecke; ++i)
        d.append('\xFF').append(QByteArray(255, '\0'));
    d.append(QByteArray("\x00\x3B", 2));
    return d;
}

// The JPEG's frame header (SOF0) set to `breite` x `hoehe`.
QByteArray jpegMitGroesse(QByteArray jpeg, quint16 breite, quint16 hoehe)
{
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GT(sof, 0);
    wortBE(jpeg, sof + 5, hoehe);
    wortBE(jpeg, sof + 7, breite);
    return jpeg;
}

// An 8-bit PCX of 11000 x 10000 pixels whose runs really fill it: its header
// agrees with its data, and only the size is too much.
QByteArray riesenPcx()
{
    QByteArray pcx = Pcx::schreiben(QImage(2, 2, QImage::Format_Indexed8)).left(128);
    const int breite = 11000;
    const int hoehe = 10000;
    wortLE(pcx, 8, breite - 1, 2);
    wortLE(pcx, 10, hoehe - 1, 2);
    wortLE(pcx, 66, breite, 2);
    const qint64 laeufe = (qint64(breite) * hoehe + 62) / 63;
    QByteArray lauf("\xFF\x07", 2);
    pcx.append(lauf.repeated(laeufe));
    return pcx;
}

struct Ergebnis
{
    int nummer = 0;
    QString text;
    qint64 zuwachsMB = 0;
};

Ergebnis laden(const QString& datei)
{
    Ergebnis e;
    const qint64 vorher = Riesendateien::spitzenspeicherMB();
    Picbuf p;
    p.Dateiname = datei;
    try {
        p.Laden();
    } catch (const PicbufFehler& f) {
        e.nummer = f.nummer();
        e.text = f.text();
    }
    e.zuwachsMB = Riesendateien::spitzenspeicherMB() - vorher;
    return e;
}

} // namespace

TEST(Bildgrenzen, WinzigeDateienMitRiesigerGroesseWerdenVorDemDekodierenAbgelehnt)
{
    QTemporaryDir ordner;
    QByteArray tga = Tga::schreiben(klein());
    wortLE(tga, 12, 40000, 2);
    wortLE(tga, 14, 40000, 2);
    QByteArray bmp = mitQt("bmp");
    wortLE(bmp, 18, 30000, 4);
    wortLE(bmp, 22, 30000, 4);

    struct Fall
    {
        const char* name;
        QByteArray inhalt;
        const char* groesse;   // as the message names it
    };
    const Fall faelle[] = {
        {"riese.tif", Riesendateien::tiff({QSize(41474, 3792)}), "41474 × 3792"},
        {"riese.gif", gifMitDaten(QSize(10001, 10000), 80), "10001 × 10000"},
        {"riese.jpg", jpegMitGroesse(mitQt("jpg"), 65000, 65000), "65000 × 65000"},
        {"riese.bmp", bmp, "30000 × 30000"},
        {"riese.tga", tga, "40000 × 40000"},
        {"riese.pcx", riesenPcx(), "11000 × 10000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = ordner.filePath(QString::fromUtf8(f.name));
        QFile aus(datei);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly));
        aus.write(f.inhalt);
        aus.close();
        const Ergebnis e = laden(datei);
        EXPECT_EQ(e.nummer, PicbufFehler::ZuGross) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QString::fromUtf8(f.groesse))) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QLatin1String("100 Millionen"))) << e.text.toStdString();
        EXPECT_LT(e.zuwachsMB, kZuwachsMB);
    }
    EXPECT_LT(faelle[0].inhalt.size(), 200) << "the lead's 162-byte TIFF";
}

TEST(Bildgrenzen, GifBildGroesserAlsSeinSchirmNimmtNichtMehrAlsErlaubt)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("schirm.gif");
    gif(QSize(2, 2), QSize(65535, 65535), datei);
    const Ergebnis e = laden(datei);
    EXPECT_LT(e.zuwachsMB, kZuwachsMB) << e.text.toStdString();
}

TEST(Bildgrenzen, TiffGrenzeJeBildUndJeDatei)
{
    // At the limit the size is taken; one row more is refused, from the
    // image's directory alone.
    const Tiff::Seite genau = Tiff::lesen(Riesendateien::tiff({QSize(10000, 10000)}), 0, false);
    EXPECT_TRUE(genau.fehler.isEmpty()) << genau.fehler.toStdString();
    EXPECT_EQ(genau.groesse, QSize(10000, 10000));
    const Tiff::Seite darueber = Tiff::lesen(Riesendateien::tiff({QSize(10000, 10001)}), 0, false);
    EXPECT_TRUE(darueber.zuGross);

    // Four images each within the limit, together beyond what one file may
    // hold: refused before any is decoded.
    const QByteArray vier = Riesendateien::tiff(QList<QSize>(4, QSize(6000, 6000)));
    const qint64 vorher = Riesendateien::spitzenspeicherMB();
    const QList<Tiff::Seite> seiten = Tiff::alleLesen(vier);
    EXPECT_LT(Riesendateien::spitzenspeicherMB() - vorher, kZuwachsMB);
    ASSERT_EQ(seiten.size(), 3);
    EXPECT_TRUE(seiten.constLast().zuGross);
    EXPECT_TRUE(seiten.constLast().fehler.contains(QLatin1String("zusammen"))) << seiten.constLast().fehler.toStdString();
    for (const Tiff::Seite& s : seiten) {
        EXPECT_TRUE(s.bild.isNull());
        // Each page the album would show says why it shows none.
        EXPECT_TRUE(s.fehler.contains(QLatin1String("zusammen"))) << s.fehler.toStdString();
    }

    // A real file of several images still reads whole.
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.fill(Qt::red);
    const QList<Tiff::Seite> echt = Tiff::alleLesen(Tiff::schreiben({bild, bild, bild}));
    ASSERT_EQ(echt.size(), 3);
    for (const Tiff::Seite& s : echt)
        EXPECT_EQ(s.bild, bild);
}

namespace {

// What a file under a kilobyte may add to the process's memory, however
// large it claims to be, and the processor time its load or refusal may
// take (the time on the clock is what a busy machine leaves the test).
constexpr qint64 kKleineDateiMB = 50;
constexpr qint64 kKleineDateiMs = 1000;

QString schreiben(const QString& datei, const QByteArray& inhalt)
{
    QFile aus(datei);
    EXPECT_TRUE(aus.open(QIODevice::WriteOnly));
    aus.write(inhalt);
    return datei;
}

} // namespace

// Files within the size limit whose headers claim far more than their data
// holds: the cost follows the data, in time as in memory. A GIF's screen
// shrinks to the frames' area, keeping every pixel they draw; frames beyond
// their data, a JPEG, BMP or TIFF beyond its data, or a TIFF whose pixels
// claim more samples or bits than any picture holds, are damaged. Up to
// 2048 x 2048 pixels any file may claim.
TEST(Bildgrenzen, KleineDateienKostenWasIhreDatenHalten)
{
    QTemporaryDir ordner;
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
        int nummer;     // 0: loads
        QSize groesse;  // of the picture loaded whole
    };
    const Fall faelle[] = {
        {"schirm.gif", Riesendateien::gif(QSize(65535, 1525)), 0, QSize(1, 1)},
        {"quadrat.gif", Riesendateien::gif(QSize(65535, 65535)), 0, QSize(1, 1)},
        {"giflib.gif", gif(QSize(65535, 65535), QSize(1, 1), ordner.filePath("g1")), 0, QSize(1, 1)},
        {"versetzt.gif", Riesendateien::gif(QSize(60000, 1600), {QRect(20, 30, 1, 1)}), 0, QSize(1, 1)},
        {"zwei_versetzt.gif",
         Riesendateien::gif(QSize(65535, 65535), {QRect(5000, 4000, 1, 1), QRect(5039, 4029, 1, 1)}), 0,
         QSize(40, 30)},
        {"zerstreut.gif", Riesendateien::gif(QSize(5000, 5000), {QRect(0, 0, 1, 1), QRect(4999, 4999, 1, 1)}),
         PicbufFehler::Unlesbar, QSize()},
        {"rahmen.gif", Riesendateien::gif(QSize(2, 2), {QRect(0, 0, 10000, 5000)}), PicbufFehler::Unlesbar, QSize()},
        {"erlaubt.gif", Riesendateien::gif(QSize(2000, 2000)), 0, QSize(2000, 2000)},
        {"riese.jpg", Riesendateien::jpeg(QSize(9999, 9999)), PicbufFehler::JpegUnlesbar, QSize()},
        {"erlaubt.jpg", Riesendateien::jpeg(QSize(2048, 2048)), 0, QSize(2048, 2048)},
        {"riese.bmp", Riesendateien::bmp(QSize(9999, 9999), 24, false), PicbufFehler::Unlesbar, QSize()},
        {"lauflaenge.bmp", Riesendateien::bmp(QSize(9999, 9999), 8, true), PicbufFehler::Unlesbar, QSize()},
        {"einbit.bmp", Riesendateien::bmp(QSize(9999, 9999), 1, false), PicbufFehler::Unlesbar, QSize()},
        {"riese.tif", Riesendateien::tiff({QSize(9999, 9999)}), PicbufFehler::Unlesbar, QSize()},
        {"proben.tif", Riesendateien::tiffMitProben(QSize(16000, 1), 19789, 8), PicbufFehler::Unlesbar, QSize()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_LT(f.inhalt.size(), 1024);
        const QString datei = schreiben(ordner.filePath(QString::fromUtf8(f.name)), f.inhalt);
        for (const QSize hoechstens : {QSize(201, 201), QSize()}) {
            const qint64 vorher = Riesendateien::spitzenspeicherMB();
            const qint64 arbeit = Riesendateien::prozessorzeitMs();
            Picbuf p;
            p.Dateiname = datei;
            int nummer = 0;
            QString text;
            try {
                p.Laden(hoechstens);
            } catch (const PicbufFehler& fehler) {
                nummer = fehler.nummer();
                text = fehler.text();
            }
            EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kKleineDateiMs);
            EXPECT_LT(Riesendateien::spitzenspeicherMB() - vorher, kKleineDateiMB);
            EXPECT_EQ(nummer, f.nummer) << text.toStdString();
            if (f.nummer != 0) {
                // The message every unreadable picture gets.
                EXPECT_TRUE(text.contains(datei)) << text.toStdString();
                EXPECT_FALSE(text.contains(QLatin1String("Millionen"))) << text.toStdString();
            } else if (!hoechstens.isValid()) {
                EXPECT_EQ(p.bild().size(), f.groesse);
            } else {
                EXPECT_LE(p.bild().width(), hoechstens.width());
                EXPECT_LE(p.bild().height(), hoechstens.height());
            }
        }
    }
    EXPECT_EQ(faelle[0].inhalt.size(), 43);

}

// A valid GIF as ImageMagick writes it, whose frames stand far from the top
// left of a large screen (a frame of 40 x 30 at 5000, 4000): shown as the
// frames' area, each frame's pixels where it stands in that area.
TEST(Bildgrenzen, GifMitRahmenFernVomUrsprungZeigtDenBereichDerRahmen)
{
    QTemporaryDir ordner;
    const auto machen = [&ordner](const QString& name, const QStringList& argumente) {
        const QString datei = ordner.filePath(name);
        EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), argumente + QStringList{datei}), 0)
            << name.toStdString();
        return datei;
    };
    const QString rahmen = machen(QStringLiteral("rahmen.gif"), {"-size", "40x30", "plasma:fractal", "-seed", "3", "-colors", "32"});
    const QImage erwartet = QImage(rahmen).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(erwartet.size(), QSize(40, 30));
    const auto gleich = [&erwartet](const QImage& bild, QPoint wo) {
        return bild.convertToFormat(QImage::Format_RGB32).copy(QRect(wo, erwartet.size())) == erwartet;
    };

    for (const int schirm : {9000, 65535}) {
        SCOPED_TRACE(schirm);
        const QString datei =
            machen(QStringLiteral("versetzt_%1.gif").arg(schirm),
                   {rahmen, "-repage", QStringLiteral("%1x%1+5000+4000").arg(schirm)});
        EXPECT_LT(QFileInfo(datei).size(), 1024);
        for (const QSize hoechstens : {QSize(), QSize(151, 151)}) {
            const qint64 vorher = Riesendateien::spitzenspeicherMB();
            const qint64 arbeit = Riesendateien::prozessorzeitMs();
            Picbuf p;
            p.Dateiname = datei;
            ASSERT_NO_THROW(p.Laden(hoechstens));
            EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kKleineDateiMs);
            EXPECT_LT(Riesendateien::spitzenspeicherMB() - vorher, kKleineDateiMB);
            EXPECT_EQ(p.bild().size(), QSize(40, 30));
            EXPECT_EQ(p.Originalgroesse(), QSize(40, 30));
            EXPECT_TRUE(gleich(p.bild(), QPoint(0, 0)));
        }
    }

    // Two frames, the second 20 points right and 10 down of the first: the
    // area of both, each frame in its place.
    const QString zwei = machen(QStringLiteral("zwei.gif"),
                                {"(", rahmen, "-repage", "9000x9000+5000+4000", ")", "(", rahmen, "-repage",
                                 "9000x9000+5020+4010", ")"});
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        Picbuf p;
        p.Dateiname = zwei;
        p.Bildindex = index;
        ASSERT_NO_THROW(p.Laden());
        EXPECT_EQ(p.bild().size(), QSize(60, 40));
        EXPECT_EQ(p.Bildanzahl(), 2);
        EXPECT_TRUE(gleich(p.bild(), index == 0 ? QPoint(0, 0) : QPoint(20, 10)));
    }
}

// A TIFF page whose pixels claim what no picture holds is damaged before a
// row of it is decoded: the 476 bytes fuzz_tiff found claim 19789 samples a
// pixel on a page of 16000 x 1, a row of 316 MB; small files claim more
// samples a pixel than their data can hold, or samples of a size libtiff
// does not decode. Samples of 1, 2, 4, 8 or 16 bits are read: RGB with alpha
// at 16 bits as ImageMagick writes it, and grey with alpha at 8 bits.
TEST(Bildgrenzen, TiffPunkteDieKeinBildHatWerdenAbgelehnt)
{
    QTemporaryDir ordner;
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
    };
    const Fall feindlich[] = {
        {"19789_proben.tif", Riesendateien::tiffMitProben(QSize(16000, 1), 19789, 8)},
        {"19789_proben_hoch.tif", Riesendateien::tiffMitProben(QSize(16000, 2000), 19789, 8)},
        {"9_proben.tif", Riesendateien::tiffMitProben(QSize(2000, 2000), 9, 8)},
        {"5_proben_16bit.tif", Riesendateien::tiffMitProben(QSize(2000, 2000), 5, 16)},
        {"7bit.tif", Riesendateien::tiffMitProben(QSize(2000, 2000), 1, 7)},
        {"32bit.tif", Riesendateien::tiffMitProben(QSize(2000, 2000), 2, 32)},
    };
    for (const Fall& f : feindlich) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.inhalt.isEmpty());
        ASSERT_LT(f.inhalt.size(), 1024);
        const QString datei = schreiben(ordner.filePath(QString::fromUtf8(f.name)), f.inhalt);
        const qint64 arbeit = Riesendateien::prozessorzeitMs();
        const Ergebnis e = laden(datei);
        EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kKleineDateiMs);
        EXPECT_LT(e.zuwachsMB, kKleineDateiMB);
        EXPECT_EQ(e.nummer, PicbufFehler::Unlesbar) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QStringLiteral("beschädigt"))) << e.text.toStdString();
        // Without its pixels the page still tells its size.
        EXPECT_FALSE(Tiff::lesen(f.inhalt, 0, false).groesse.isEmpty());
    }

    const auto machen = [&ordner](const char* name, const QStringList& argumente) {
        const QString datei = ordner.filePath(QString::fromUtf8(name));
        EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), argumente + QStringList{datei}), 0) << name;
        return datei;
    };
    for (const QString& datei :
         {machen("rgba16.tif", {"-size", "160x120", "plasma:fractal", "-seed", "3", "-alpha", "set", "-channel", "A",
                                "-evaluate", "set", "60%", "+channel", "-depth", "16"}),
          machen("grau_alpha.tif", {"-size", "160x120", "gradient:", "-colorspace", "Gray", "-alpha", "set",
                                    "-depth", "8"})}) {
        SCOPED_TRACE(datei.toStdString());
        Picbuf p;
        p.Dateiname = datei;
        ASSERT_NO_THROW(p.Laden());
        EXPECT_EQ(p.bild().size(), QSize(160, 120));
    }
}

// Pictures with channels beyond colour and alpha, whose pixels take more
// bits stored than shown (RGBA at 16 bits with one extra channel, 80 bits;
// RGB at 8 bits with alpha and five extra channels, 72 bits), are read as
// libtiff reads them, as the whole picture and as a thumbnail.
TEST(Bildgrenzen, TiffMitZusatzkanaelenWieLibtiff)
{
    QTemporaryDir ordner;
    struct Fall
    {
        const char* name;
        int bits;
        int extra;
    };
    const QSize groesse(160, 120);
    for (const Fall& f : {Fall{"rgba16_ein_kanal.tif", 16, 1}, Fall{"rgba8_fuenf_kanaele.tif", 8, 5}}) {
        SCOPED_TRACE(f.name);
        const QByteArray inhalt = Mehrkanalbilder::rgbMitAlpha(groesse, f.bits, f.extra);
        EXPECT_EQ(Tiff::lesen(inhalt, 0, false).bits, f.bits * (4 + f.extra));
        const QImage libtiff = Scanseiten::wieLibtiff(inhalt);
        ASSERT_EQ(libtiff.size(), groesse);
        const QString datei = schreiben(ordner.filePath(QString::fromUtf8(f.name)), inhalt);
        Picbuf p;
        p.Dateiname = datei;
        ASSERT_NO_THROW(p.Laden());
        EXPECT_EQ(p.bild().convertToFormat(QImage::Format_RGB32), libtiff);
        Picbuf klein;
        klein.Dateiname = datei;
        ASSERT_NO_THROW(klein.Laden(QSize(80, 80)));
        EXPECT_EQ(klein.bild().size(), QSize(80, 60));
        EXPECT_EQ(klein.Originalgroesse(), groesse);
    }
}

// Ordinary pictures made by ImageMagick, also above what any file may claim
// without data, and a GIF whose screen is larger than its frame, load as
// Qt's reader alone reads them.
TEST(Bildgrenzen, GewoehnlicheBilderLadenWieQtSieLiest)
{
    QTemporaryDir ordner;
    // `art`: ImageMagick's name of the form to write, when not the ending's.
    const auto machen = [&ordner](const char* name, const QStringList& argumente, const QString& art = QString()) {
        const QString datei = ordner.filePath(QString::fromUtf8(name));
        EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), argumente + QStringList{art + datei}), 0) << name;
        return datei;
    };
    const QStringList dateien{
        machen("plasma.gif", {"-size", "160x120", "plasma:fractal", "-seed", "3"}),
        machen("seite.gif", {"-size", "100x80", "plasma:fractal", "-seed", "4", "-repage", "300x200+50+40"}),
        machen("weiss_seite.gif", {"-size", "2100x2000", "xc:white", "-repage", "2400x2000+0+0"}),
        machen("zwei.gif", {"-size", "90x60", "xc:red", "-size", "90x60", "xc:blue", "-delay", "10"}),
        machen("plasma.bmp", {"-size", "160x120", "plasma:fractal", "-seed", "5"}),
        machen("lauflaenge.bmp", {"-size", "300x200", "xc:white", "-fill", "black", "-draw", "circle 150,100 150,180",
                                  "-type", "Palette", "-colors", "16", "-compress", "RLE"},
               QStringLiteral("BMP3:")),
        machen("weiss.jpg", {"-size", "2500x2000", "xc:white"}),
        machen("grau.jpg", {"-size", "2500x2000", "xc:gray", "-colorspace", "Gray", "-interlace", "JPEG"}),
    };
    for (const QString& datei : dateien) {
        SCOPED_TRACE(datei.toStdString());
        QImageReader qt(datei);
        const QImage erwartet = qt.read();
        ASSERT_FALSE(erwartet.isNull()) << qt.errorString().toStdString();
        Picbuf p;
        p.Dateiname = datei;
        ASSERT_NO_THROW(p.Laden());
        EXPECT_EQ(p.bild().convertToFormat(QImage::Format_ARGB32), erwartet.convertToFormat(QImage::Format_ARGB32));
        Picbuf zelle;
        zelle.Dateiname = datei;
        ASSERT_NO_THROW(zelle.Laden(QSize(201, 201)));
    }
}
