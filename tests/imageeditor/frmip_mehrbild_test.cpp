// "&Speichern" in an editor window showing one image of a file of several:
// the file keeps every image, the edited one in its place; where the others
// cannot be kept, nothing is written without asking.
#include "editorumgebung.h"

#include "platform/picbuf.h"
#include "platform/tiff.h"
#include "support/mehrbilddateien.h"
#include "support/vollerdatentraeger.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tiffio.h>

#include <functional>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray lesen(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs an outside program; its output when it fails.
QString ausfuehren(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    // Error texts usually go to stderr; merged, they end up in the returned message.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    // This also returns false when the program could not be started, so a missing tool is reported
    // at once.
    if (!p.waitForFinished(60000))
        return programm + QStringLiteral(" does not run (install imagemagick and libtiff-tools)");
    // The exit code means something only after a normal end, so a crash is checked for first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return programm + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll());
    return QString();
}

// Image `seite` (from 1) of `datei` as the program reads it, in true colour.
QImage seiteLesen(const QString& datei, int seite)
{
    Picbuf p;
    p.Dateiname = datei;
    // Pages count from 1 here but from 0 in Picbuf: page 3 is index 2.
    p.Bildindex = seite - 1;
    p.Laden();
    // One common format is needed because QImage's comparison would otherwise depend on how each
    // file stores its pixels, for instance with 1 bit or with 16 per channel.
    return p.bild().convertToFormat(QImage::Format_RGB32);
}

// Three pages that differ in every one: stripes of two colours each.
QImage seitenbild(int i, bool schwarzweiss)
{
    QImage bild(64, 48, QImage::Format_RGB32);
    // With i from 1 to 3 the hues are 100, 200, 300 and 150, 250, 350, all below the 360 that
    // QColor does not accept.
    const QColor a = schwarzweiss ? QColor(Qt::black) : QColor::fromHsv(i * 100, 255, 220);
    const QColor b = schwarzweiss ? QColor(Qt::white) : QColor::fromHsv(i * 100 + 50, 120, 120);
    for (int y = 0; y < bild.height(); ++y) {
        // The stripes are 3, 4 and 5 pixels wide for pages 1 to 3, so the pages differ even in
        // black and white, where the colours are the same.
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, ((x / (i + 2)) % 2 ? a : b).rgb());
    }
    return bild;
}

// One way of producing a file of three images. Files from several writers and with several
// compressions matter here, because saving must carry over images that the program did not write
// itself.
struct Quelle
{
    const char* name;
    const char* datei;
    bool schwarzweiss;
    // Writes the file from the three pages, which lie as PNG files in the
    // folder; an error text when it cannot.
    std::function<QString(const QString& ziel, const QStringList& png)> machen;
};

// The options stand after the pages and before the target, so they apply to the images already
// read and to the file being written.
QString mitConvert(const QStringList& vorn, const QStringList& png, const QString& ziel)
{
    return ausfuehren(QStringLiteral("convert"), png + vorn + QStringList{ziel});
}

const QList<Quelle>& quellen()
{
    // Built once and kept for the whole run, so the returned reference stays valid.
    static const QList<Quelle> liste{
        {"ImageMagick, unkomprimiert", "roh.tif", false,
         [](const QString& z, const QStringList& p) { return mitConvert({"-compress", "none"}, p, z); }},
        {"ImageMagick, LZW", "lzw.tif", false,
         [](const QString& z, const QStringList& p) { return mitConvert({"-compress", "lzw"}, p, z); }},
        {"ImageMagick, JPEG", "jpeg.tif", false,
         [](const QString& z, const QStringList& p) { return mitConvert({"-compress", "jpeg"}, p, z); }},
        {"ImageMagick, 16 Bit big-endian", "msb16.tif", false,
         [](const QString& z, const QStringList& p) {
             return mitConvert({"-depth", "16", "-endian", "MSB", "-compress", "zip"}, p, z);
         }},
        {"ImageMagick, Kacheln", "kacheln.tif", false,
         [](const QString& z, const QStringList& p) {
             // A 64 x 48 page takes 2 x 2 tiles of 32 x 32, the lower ones only half covered by
             // the picture.
             return mitConvert({"-define", "tiff:tile-geometry=32x32", "-compress", "lzw"}, p, z);
         }},
        {"ImageMagick, Fax Gruppe 4", "fax.tif", true,
         [](const QString& z, const QStringList& p) { return mitConvert({"-monochrome", "-compress", "group4"}, p, z); }},
        {"tiffcp aus unseren Einzelseiten", "tiffcp.tif", false,
         [](const QString& z, const QStringList& p) {
             // Every page first becomes a TIFF of its own; tiffcp then joins them, which gives a
             // file whose directories were laid out by libtiff's tool.
             QStringList teile;
             for (const QString& png : p) {
                 teile << png + QStringLiteral(".tif");
                 Picbuf::tiffSchreiben(teile.last(), {QImage(png)});
             }
             return ausfuehren(QStringLiteral("tiffcp"), QStringList{"-c", "zip"} + teile + QStringList{z});
         }},
        {"unser TIFF-Schreiber", "unser.tif", false,
         [](const QString& z, const QStringList& p) {
             Picbuf::tiffSchreiben(z, {QImage(p[0]), QImage(p[1]), QImage(p[2])});
             return QString();
         }},
        {"ImageMagick, GIF", "convert.gif", false,
         [](const QString& z, const QStringList& p) { return mitConvert({}, p, z); }},
        {"giflib, GIF", "giflib.gif", false,
         [](const QString& z, const QStringList&) {
             // This source ignores the PNG pages and passes three colours instead. The test can
             // take it because it compares with what it reads from the finished file.
             Mehrbilddateien::gifSchreiben(z, {Qt::red, Qt::green, Qt::blue}, 40);
             return QString();
         }},
    };
    return liste;
}

// A TIFF of our writer whose third image says it is compressed as old-style
// JPEG, which libtiff cannot write.
QByteArray dritteSeiteAltesJpeg(QByteArray tiff)
{
    // Reads a little-endian number by starting at its highest byte: 2A 00 gives 0x002A. It holds
    // the array by reference and so sees later changes.
    const auto wort = [&tiff](qsizetype stelle, int bytes) {
        quint32 wert = 0;
        for (int i = bytes - 1; i >= 0; --i)
            wert = (wert << 8) | static_cast<uchar>(tiff[stelle + i]);
        return wert;
    };
    // Bytes 4 to 7 of a TIFF header hold the position of the first directory.
    qsizetype verzeichnis = wort(4, 4);
    // A directory is a 2-byte count, 12 bytes per entry and then the 4-byte position of the next
    // one. With 10 entries that position stands at 2 + 120 = 122. Two steps lead from the first
    // image to the third.
    for (int seite = 1; seite < 3; ++seite)
        verzeichnis = wort(verzeichnis + 2 + 12 * wort(verzeichnis, 2), 4);
    bool gefunden = false;
    for (quint32 i = 0; i < wort(verzeichnis, 2); ++i) {
        const qsizetype e = verzeichnis + 2 + 12 * i;
        if (wort(e, 2) == TIFFTAG_COMPRESSION) {
            // In an entry the tag stands at 0, the type at 2, the count at 4 and the value at 8.
            // Only the low byte of the value is replaced; COMPRESSION_OJPEG is 6 and fits into it.
            tiff[e + 8] = char(COMPRESSION_OJPEG);
            gefunden = true;
        }
    }
    // Without the tag the file would stay an ordinary TIFF and the refusal would never be tested.
    EXPECT_TRUE(gefunden);
    return tiff;
}

// Gives each test a folder of its own and points the global Bildordner to it; TearDown clears it
// again so that no later test looks in a deleted folder.
class Mehrbild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        Bildordner = ordner.path() + QLatin1Char('/');
    }
    void TearDown() override { Bildordner.clear(); }

    QStringList pngSeiten(bool schwarzweiss)
    {
        QStringList png;
        for (int i = 1; i <= 3; ++i) {
            // The "sw" in the name keeps both sets apart: seite1.png and seite1sw.png. Calling
            // again for the same set writes the same pictures once more.
            png << ordner.filePath(QStringLiteral("seite%1%2.png").arg(i).arg(schwarzweiss ? "sw" : ""));
            EXPECT_TRUE(seitenbild(i, schwarzweiss).save(png.last()));
        }
        return png;
    }

    // Declared first and therefore destroyed last, so the folder is removed only after the window
    // environment is gone.
    QTemporaryDir ordner;
    Editorumgebung u;
    Albumanlage_Zaehler anlage;
};

} // namespace

TEST_F(Mehrbild, SpeichernErsetztNurDasBildDesFensters)
{
    for (const Quelle& q : quellen()) {
        SCOPED_TRACE(q.name);
        const QString datei = ordner.filePath(QString::fromUtf8(q.datei));
        const QString fehler = q.machen(datei, pngSeiten(q.schwarzweiss));
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        ASSERT_EQ(Picbuf::seitenLesen(datei), 3);
        // The neighbours are read from the finished file and not taken from the PNG pages, because
        // JPEG has already changed them; what counts is that saving changes nothing further.
        const QImage erste = seiteLesen(datei, 1);
        const QImage dritte = seiteLesen(datei, 3);

        frmIP* f = u.dateiOeffnen(datei, 2);
        ASSERT_NE(f, nullptr);
        QImage neu = f->pbfIP()->bild().convertToFormat(QImage::Format_RGB32);
        // The temporary painter ends with this statement, so the image is free again before it is
        // handed over.
        QPainter(&neu).fillRect(5, 5, 20, 10, Qt::black);
        f->pbfIP()->bildErsetzen(neu);
        u.geaendertSetzen(f->Tag());
        f->mnuFileSaveImage->trigger();

        EXPECT_FALSE(u.geaendert(f->Tag()));
        EXPECT_EQ(Picbuf::seitenLesen(datei), 3) << "no image is lost";
        EXPECT_EQ(seiteLesen(datei, 1), erste);
        EXPECT_EQ(seiteLesen(datei, 3), dritte);
        // The comparison is exact for every source, so the edited image must come back without
        // loss, also in the file that held JPEG.
        EXPECT_EQ(seiteLesen(datei, 2), neu) << "the edited image in its place";
        // Closes the window before the next source, so each pass works with a fresh one.
        f->close();
    }
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
}

TEST_F(Mehrbild, UnkopierbaresBildFragtUndGehtZuSpeichernUnter)
{
    const QString datei = ordner.filePath("kaputt.tif");
    const QList<QImage> seiten{seitenbild(1, false), seitenbild(2, false), seitenbild(3, false)};
    QFile aus(datei);
    ASSERT_TRUE(aus.open(QIODevice::WriteOnly));
    aus.write(dritteSeiteAltesJpeg(Tiff::schreiben(seiten)));
    // Closing writes out what QFile still buffers; only then do the bytes on disk make a valid
    // reference.
    aus.close();
    const QByteArray vorher = lesen(datei);

    // Image 1 is readable, so the window opens normally; the third image becomes an obstacle only
    // when saving has to carry it over.
    frmIP* f = u.dateiOeffnen(datei, 1);
    ASSERT_NE(f, nullptr);
    QImage neu = f->pbfIP()->bild();
    QPainter(&neu).fillRect(0, 0, 8, 8, Qt::white);
    f->pbfIP()->bildErsetzen(neu);
    u.geaendertSetzen(f->Tag());

    // "No": nothing is written, the window keeps its change.
    u.dialoge.meldung(QStringLiteral("anderen Namen"), Dialoge::Antwort::Nein);
    // Called directly and not through the menu action, because the test needs the returned result.
    EXPECT_EQ(f->mnuFileSaveImage_Click(), Bildspeicherung::Ergebnis::Abgebrochen);
    EXPECT_EQ(lesen(datei), vorher);
    EXPECT_TRUE(u.geaendert(f->Tag()));
    EXPECT_TRUE(u.dialoge.protokoll().constLast().text.contains(QLatin1String("Bild 3"))) << "names the image";

    // "Yes": Save As, and the window stands for the new file.
    const QString kopie = ordner.filePath("kopie.tif");
    // Two answers in the order they are used: first the question, then the file dialog it leads
    // to.
    u.dialoge.meldung(QStringLiteral("anderen Namen"), Dialoge::Antwort::Ja).dateiSpeichern(kopie);
    EXPECT_EQ(f->mnuFileSaveImage_Click(), Bildspeicherung::Ergebnis::Gespeichert);
    EXPECT_EQ(lesen(datei), vorher);
    EXPECT_EQ(seiteLesen(kopie, 1), neu.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Bildfenstertabelle::programm().eintrag(f->Tag()).Bilddaten.Pfad, kopie);
    EXPECT_FALSE(u.geaendert(f->Tag()));
    EXPECT_TRUE(u.dialoge.alleBeantwortet());

    // The new file holds one image: the next Save writes it whole.
    QPainter(&neu).fillRect(0, 0, 4, 4, Qt::black);
    f->pbfIP()->bildErsetzen(neu);
    f->mnuFileSaveImage->trigger();
    EXPECT_EQ(Picbuf::seitenLesen(kopie), 1);
    EXPECT_EQ(seiteLesen(kopie, 1), neu.convertToFormat(QImage::Format_RGB32));
}

TEST_F(Mehrbild, VollePlatteLaesstDieDateiGanz)
{
    // The test needs a volume it can fill; where none can be provided it is skipped with the
    // reason.
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString datei = platte.pfad("drei.tif");
    Picbuf::tiffSchreiben(datei, {seitenbild(1, false), seitenbild(2, false), seitenbild(3, false)});
    const QByteArray vorher = lesen(datei);
    frmIP* f = u.dateiOeffnen(datei, 2);
    ASSERT_NE(f, nullptr);
    // Filled only after the file has been written and opened, so that the save is the first step
    // to run out of space.
    ASSERT_TRUE(platte.fuellen(0));
    QImage neu = f->pbfIP()->bild();
    QPainter(&neu).fillRect(0, 0, 8, 8, Qt::white);
    f->pbfIP()->bildErsetzen(neu);
    u.geaendertSetzen(f->Tag());
    u.dialoge.meldung(QStringLiteral("No space left on device"));
    EXPECT_EQ(f->mnuFileSaveImage_Click(), Bildspeicherung::Ergebnis::Fehlgeschlagen);
    // The comparison is byte for byte: a failed save must leave the old file with all three
    // images, not a shortened one.
    EXPECT_EQ(lesen(datei), vorher);
    // The change mark has to stay, since the edit exists only in the window.
    EXPECT_TRUE(u.geaendert(f->Tag()));
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
}
