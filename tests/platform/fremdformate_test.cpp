// Pictures are read as the kind their content shows, and only the kinds the
// program names: a file of another kind under a picture's name is refused
// with the message a damaged picture of that name gets, at once and without
// the cost its header claims; a picture of a named kind under another
// kind's name is read as what it is.
#include "platform/picbuf.h"
#include "platform/tga.h"

#include "support/fremdformate.h"
#include "support/riesendateien.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one file under a kilobyte may cost, in processor time: the time on
// the clock is what a busy machine leaves the test.
constexpr qint64 kHoechstMs = 200;
constexpr qint64 kHoechstMB = 50;

QString schreiben(const QString& datei, const QByteArray& inhalt)
{
    QFile aus(datei);
    EXPECT_TRUE(aus.open(QIODevice::WriteOnly));
    aus.write(inhalt);
    return datei;
}

QByteArray lesen(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray mitQt(const QImage& bild, const char* format)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(bild.save(&puffer, format));
    return daten;
}

} // namespace

TEST(Fremdformate, UnterDemNamenEinesBildesAbgelehntWieEinBeschaedigtes)
{
    QTemporaryDir ordner;
    struct Name
    {
        const char* endung;
        int nummer;
        const char* meldung;   // %1: the file
    };
    const Name namen[] = {
        {"jpg", PicbufFehler::JpegUnlesbar, "Die JPG-Datei %1 kann nicht gelesen werden."},
        {"gif", PicbufFehler::Unlesbar, "Die Bilddatei %1 ist beschädigt oder hat ein Format, das nicht gelesen werden kann."},
        {"bmp", PicbufFehler::Unlesbar, "Die Bilddatei %1 ist beschädigt oder hat ein Format, das nicht gelesen werden kann."},
    };
    for (const Fremdformate::Datei& f : Fremdformate::alle()) {
        SCOPED_TRACE(f.art);
        ASSERT_LT(f.inhalt.size(), 1024);
        for (const Name& n : namen) {
            SCOPED_TRACE(n.endung);
            const QString datei = schreiben(ordner.filePath(QStringLiteral("fremd.") + QLatin1String(n.endung)), f.inhalt);
            // Qt alone takes each of them for a picture of its kind.
            EXPECT_TRUE(QImageReader(datei).canRead());
            // As the album's cell, the add-pictures preview and the editor load it.
            for (const QSize hoechstens : {QSize(96, 96), QSize(200, 200), QSize()}) {
                const qint64 speicher = Riesendateien::spitzenspeicherMB();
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
                EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kHoechstMs);
                EXPECT_LT(Riesendateien::spitzenspeicherMB() - speicher, kHoechstMB);
                EXPECT_EQ(nummer, n.nummer);
                EXPECT_EQ(text.toStdString(), QString::fromUtf8(n.meldung).arg(datei).toStdString());
                EXPECT_TRUE(p.bild().isNull());
            }
            // A ".gif" is asked for its images first: a file of another kind has one.
            EXPECT_EQ(Picbuf::seitenLesen(datei), 1);
            EXPECT_EQ(lesen(datei), f.inhalt);
        }
    }
}

TEST(Fremdformate, EinBildDerGenanntenArtenGiltAlsWasEsIst)
{
    QTemporaryDir ordner;
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::darkBlue);
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
    };
    const Fall faelle[] = {
        {"jpeg_als.gif", mitQt(bild, "jpg")},
        {"bmp_als.tif", mitQt(bild, "bmp")},
        {"tga_als.jpg", Tga::schreiben(bild)},
        {"ohne_endung", Tga::schreiben(bild)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Picbuf p;
        p.Dateiname = schreiben(ordner.filePath(QString::fromUtf8(f.name)), f.inhalt);
        ASSERT_NO_THROW(p.Laden());
        EXPECT_EQ(p.bild().size(), bild.size());
    }
    // A GIF and a TIFF written by the program under a JPEG's name.
    Picbuf gif;
    gif.Bildinhalt(bild);
    gif.Dateiname = ordner.filePath(QStringLiteral("g.gif"));
    gif.Speichern();
    Picbuf::tiffSchreiben(ordner.filePath(QStringLiteral("t.tif")), {bild, bild});
    for (const char* name : {"g.gif", "t.tif"}) {
        SCOPED_TRACE(name);
        const QString als = ordner.filePath(QString::fromUtf8(name) + QStringLiteral(".jpg"));
        ASSERT_TRUE(QFile::copy(ordner.filePath(QString::fromUtf8(name)), als));
        Picbuf p;
        p.Dateiname = als;
        ASSERT_NO_THROW(p.Laden());
        EXPECT_EQ(p.bild().size(), bild.size());
        EXPECT_EQ(Picbuf::seitenLesen(als), name[0] == 't' ? 2 : 1);
    }
}
