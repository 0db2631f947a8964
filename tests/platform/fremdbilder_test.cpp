// TGA and PCX pictures written by other programs (ImageMagick and netpbm, see
// tests/fixtures/fremdbilder/machen.sh) load through the picture buffer with
// the pixels that the other program decodes from them.
#include "platform/picbuf.h"
#include "platform/tga.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// LUMORA_FIXTURES has to be a string literal macro, as it is joined to the path at compile time.
// An empty name gives the folder itself.
QString fixture(const QString& name)
{
    return QStringLiteral(LUMORA_FIXTURES "/fremdbilder/") + name;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray lesen(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Goes through Picbuf, not Tga::lesen, so a picture that cannot be read reaches the caller as
// PicbufFehler.
QImage laden(const QString& datei)
{
    Picbuf pb;
    pb.Dateiname = datei;
    pb.Laden();
    return pb.bild();
}

// The first pixel where the two pictures differ by more than one step in a
// channel (five bits are widened to eight in more than one way); the colour
// of a pixel that is fully clear does not count. Empty when they agree.
QString abweichung(const QImage& ist, const QImage& soll)
{
    // Two null pictures have the same size and would agree, so callers check that the expected
    // picture is not null.
    if (ist.size() != soll.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(ist.width()).arg(ist.height()).arg(soll.width()).arg(soll.height());
    // In this format a picture without alpha reads as alpha 255 everywhere, so a missing alpha
    // channel is no difference here; callers that care test hasAlphaChannel themselves.
    const QImage a = ist.convertToFormat(QImage::Format_ARGB32);
    const QImage b = soll.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const bool klar = qAlpha(p) == 0 && qAlpha(q) == 0;
            // Five-bit 3 becomes 24 when its top bits are repeated, but 25 when scaled by 255/31
            // and rounded; both must pass. Alpha has to be near even where the colour is ignored.
            const bool nah = std::abs(qAlpha(p) - qAlpha(q)) <= 1
                             && (klar
                                 || (std::abs(qRed(p) - qRed(q)) <= 1 && std::abs(qGreen(p) - qGreen(q)) <= 1
                                     && std::abs(qBlue(p) - qBlue(q)) <= 1));
            if (!nah)
                return QStringLiteral("pixel %1,%2 is #%3, expected #%4")
                    .arg(x).arg(y).arg(p, 8, 16, QLatin1Char('0')).arg(q, 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

} // namespace

TEST(Fremdbilder, JedeArtLaedtMitDenBildpunktenDesAnderenProgramms)
{
    // The patterns match whole names, so the reference pictures, such as pcx_8.pcx.png, are not
    // listed. A picture added to the folder is tested too and needs its PNG beside it.
    const QStringList dateien =
        QDir(fixture(QString())).entryList({QStringLiteral("*.tga"), QStringLiteral("*.pcx")}, QDir::Files);
    // Every kind the fixtures' script makes.
    for (const char* art : {"tga_netpbm_24.tga", "tga_16_alpha_rle_oben.tga", "tga_netpbm_palette_rle.tga",
                            "tga_netpbm_grau_rle.tga", "tga_netpbm_24_rle_fuss.tga", "pcx_32_alpha.pcx",
                            "pcx_netpbm_4ebenen.pcx", "pcx_netpbm_2bit.pcx", "pcx_netpbm_1bit.pcx", "pcx_8.pcx"})
        ASSERT_TRUE(dateien.contains(QLatin1String(art))) << art;
    for (const QString& name : dateien) {
        SCOPED_TRACE(name.toStdString());
        const QImage soll(fixture(name + QStringLiteral(".png")));
        ASSERT_FALSE(soll.isNull());
        QImage ist;
        try {
            ist = laden(fixture(name));
        } catch (const PicbufFehler& f) {
            // Records the failure and goes on, so one unreadable picture does not hide the results
            // of the rest.
            ADD_FAILURE() << f.nummer() << " " << f.text().toStdString();
            continue;
        }
        EXPECT_EQ(abweichung(ist, soll).toStdString(), "");
        // A PNG with an alpha channel is not enough: the picture's file name must also say
        // "alpha", otherwise it has to load without one.
        EXPECT_EQ(ist.hasAlphaChannel(), soll.hasAlphaChannel() && name.contains(QLatin1String("alpha")));
    }
}

TEST(Fremdbilder, TgaVonRechtsNachLinksGespeichert)
{
    // netpbm writes the left column first; the same data marked as stored
    // from the right is the mirror picture.
    QByteArray daten = lesen(fixture(QStringLiteral("tga_netpbm_24.tga")));
    // Bit 4 of the image descriptor, header byte 17, marks right-to-left storage; the pixel data
    // stay as they are.
    daten[17] = static_cast<char>(daten[17] | 0x10);
    QString fehler;
    const QImage bild = Tga::lesen(daten, &fehler);
    ASSERT_FALSE(bild.isNull()) << fehler.toStdString();
    const QImage soll(fixture(QStringLiteral("tga_netpbm_24.tga.png")));
    EXPECT_EQ(abweichung(bild, soll.mirrored(true, false)).toStdString(), "");
}

TEST(Fremdbilder, TgaAlphaDasDieErweiterungAbschaltet)
{
    // The extension area of version 2 says the alpha bits hold nothing.
    QByteArray daten = lesen(fixture(QStringLiteral("tga_netpbm_32_alpha_rle.tga")));
    // Taken before anything is appended: the extension area starts where the file ended, and the
    // footer has to give that offset.
    const qsizetype erweiterung = daten.size();
    QByteArray bereich(495, '\0');
    // The area begins with its own length, low byte first: 495 is stored as 239, 1.
    bereich[0] = static_cast<char>(495 & 0xFF);
    bereich[1] = static_cast<char>(495 >> 8);
    bereich[494] = 2;   // "undefined data, to be retained"
    daten.append(bereich);
    // The footer starts with two four-byte offsets, low byte first. The second, for the developer
    // area, stays 0, meaning there is none.
    QByteArray fuss(8, '\0');
    for (int i = 0; i < 4; ++i)
        fuss[i] = static_cast<char>((erweiterung >> (8 * i)) & 0xFF);
    daten.append(fuss);
    // The signature has 17 characters; the count of 18 takes in the closing NUL that belongs to
    // the footer.
    daten.append("TRUEVISION-XFILE.", 18);
    QString fehler;
    const QImage bild = Tga::lesen(daten, &fehler);
    ASSERT_FALSE(bild.isNull()) << fehler.toStdString();
    EXPECT_FALSE(bild.hasAlphaChannel());
    const QImage soll = QImage(fixture(QStringLiteral("tga_netpbm_32_alpha_rle.tga.png")));
    // Without real alpha in the reference the test would pass even if the extension area were
    // ignored.
    EXPECT_NE(qAlpha(soll.pixel(0, 0)), 255) << "the file holds alpha";
    EXPECT_EQ(abweichung(bild, soll.convertToFormat(QImage::Format_RGB32)).toStdString(), "");
}

TEST(Fremdbilder, BeschaedigteTgaWerdenMitGrundAbgelehnt)
{
    const QByteArray rle = lesen(fixture(QStringLiteral("tga_netpbm_24_rle.tga")));
    QByteArray palette = lesen(fixture(QStringLiteral("tga_netpbm_palette.tga")));
    QByteArray ausserhalb = palette;
    // The indices of this uncompressed picture end the file, so its last byte is a pixel.
    ausserhalb[ausserhalb.size() - 1] = 16;   // the map has 16 colours, 0 to 15
    QByteArray huffman = rle;
    huffman[2] = 32;
    QByteArray ohneKarte = palette;
    // Header byte 1 now denies a colour map, while the image type in byte 2 still calls for one.
    ohneKarte[1] = 0;
    QByteArray ohneBreite = rle;
    ohneBreite[12] = 0;
    ohneBreite[13] = 0;
    struct Fall
    {
        const char* name;
        QByteArray daten;
    };
    // The header takes 18 bytes, so the first case is one byte short of it.
    const Fall faelle[] = {
        {"kopf", rle.left(17)},
        {"abgeschnitten", rle.left(rle.size() / 2)},
        {"unverdichtet abgeschnitten", palette.left(palette.size() - 1)},
        {"Index ausserhalb der Farbtabelle", ausserhalb},
        {"Huffman", huffman},
        {"Farbtabelle fehlt", ohneKarte},
        {"keine Breite", ohneBreite},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QString fehler;
        bool zuGross = false;
        EXPECT_TRUE(Tga::lesen(f.daten, &fehler, &zuGross).isNull());
        EXPECT_FALSE(fehler.isEmpty());
        // Damage must not be reported as a picture that is too large.
        EXPECT_FALSE(zuGross);
    }

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("halb.tga"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rle.left(rle.size() / 2));
    // Closing writes out the buffered bytes before laden opens the file by name.
    f.close();
    try {
        laden(datei);
        FAIL() << "no error";
    } catch (const PicbufFehler& fehler) {
        EXPECT_EQ(fehler.nummer(), PicbufFehler::Unlesbar);
        EXPECT_TRUE(fehler.text().contains(QLatin1String("TGA"))) << fehler.text().toStdString();
    }
}
