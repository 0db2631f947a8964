// Entering, adding and removing pictures, with picture files in a temporary
// tree.
#include "support/albumbeobachter_attrappe.h"
#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Bilder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Albumvorgaben.Zellgroesse = 80;
        Einstellungen.Stammverzeichnis = ordner.filePath(QStringLiteral("stamm/"));
        QDir().mkpath(Einstellungen.Stammverzeichnis);
        album = Album_neu(alben, QString(), QStringLiteral("leer"));
    }
    void TearDown() override
    {
        Albumvorgaben = Albumvorgabewerte();
        Einstellungen.Stammverzeichnis.clear();
    }

    // A picture file of `b` x `h` pixels at `pfad` below the temporary folder.
    QString bilddatei(const QString& pfad, int b = 40, int h = 30, QColor farbe = Qt::blue)
    {
        const QString datei = ordner.filePath(pfad);
        QDir().mkpath(QFileInfo(datei).path());
        QImage bild(b, h, QImage::Format_RGB32);
        bild.fill(farbe);
        EXPECT_TRUE(bild.save(datei));
        return datei;
    }

    Picbuf geladen(const QString& datei)
    {
        Picbuf p;
        p.Dateiname = datei;
        p.Laden(QSize(80, 80));
        return p;
    }

    int hinzufuegen(const Picbuf& quelle, QString pfad, const QString& name)
    {
        int platz = -1;
        int typ = 0;
        Bild_hinzufuegen(alben, quelle, album, platz, pfad, name, typ, 1);
        return platz;
    }

    QTemporaryDir ordner;
    Albumbeobachter_Attrappe fenster;
    Albumtabelle alben;
    int album = 0;
};

bool fragezeichenOben(const QImage& thumbnail)
{
    const QImage bild = thumbnail.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bild.height() / 2; ++y)
        for (int x = 0; x < bild.width() / 2; ++x)
            if (bild.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

} // namespace

TEST_F(Bilder, FreierPlatzHintenUndAllesImEintrag)
{
    const QString datei = bilddatei(QStringLiteral("stamm/bilder/Kaefer.bmp"), 300, 100);
    for (int i = 0; i < 3; ++i)
        hinzufuegen(geladen(datei), datei, QStringLiteral("Kaefer.bmp"));
    alben.album(album).Geaendert = false;

    Picbuf quelle = geladen(datei);
    int platz = -1;
    QString pfad = datei;
    int typ = 0;
    Bild_hinzufuegen(alben, quelle, album, platz, pfad, QStringLiteral("Kaefer.JPG"), typ, 2);
    EXPECT_EQ(platz, 4);
    EXPECT_EQ(typ, 7);
    ASSERT_EQ(alben.Bildanzahl(album), 4);
    const Bild_Eintrag& b = alben.bild(album, 4);
    EXPECT_EQ(b.Nummer, 4);
    EXPECT_EQ(b.Pfad, datei);
    EXPECT_EQ(b.Dateiname, QStringLiteral("Kaefer.JPG"));
    EXPECT_EQ(b.Seite, 2);
    EXPECT_EQ(b.Dateilaenge, QFileInfo(datei).size());
    // The size of the picture in its file, not of the smaller decoded one.
    EXPECT_EQ(b.Breite, 300);
    EXPECT_EQ(b.Hoehe, 100);
    EXPECT_EQ(alben.thumbnail(album, 4).size(), QSize(80, 80));
    EXPECT_EQ(alben.Abbildungsmarke(album, 4), QStringLiteral("1"));
    EXPECT_TRUE(alben.album(album).Geaendert);
    EXPECT_FALSE(fragezeichenOben(alben.thumbnail(album, 4)));
}

TEST_F(Bilder, PlatzhalterLiestKeineDateiUndAendertNichts)
{
    alben.album(album).Geaendert = false;
    Picbuf quelle;
    quelle.Neu_anlegen(100, 100, qRgb(0, 0, 0));
    for (const QString& wort : {QStringLiteral("Zwischenablage"), QStringLiteral("Twain")}) {
        const int platz = hinzufuegen(quelle, wort, wort);
        EXPECT_EQ(alben.bild(album, platz).Dateilaenge, 0);
        EXPECT_EQ(alben.bild(album, platz).Pfad, wort);
        EXPECT_FALSE(fragezeichenOben(alben.thumbnail(album, platz)));
    }
    EXPECT_FALSE(alben.album(album).Geaendert);
}

TEST_F(Bilder, FehlendeDateiBekommtEinFragezeichen)
{
    Picbuf quelle;
    quelle.Neu_anlegen(60, 60, qRgb(255, 255, 255));
    const QString fehlt = ordner.filePath(QStringLiteral("stamm/bilder/weg.jpg"));
    const int platz = hinzufuegen(quelle, fehlt, QStringLiteral("weg.jpg"));
    EXPECT_EQ(alben.bild(album, platz).Pfad, fehlt);
    EXPECT_EQ(alben.bild(album, platz).Dateilaenge, 0);
    EXPECT_TRUE(fragezeichenOben(alben.thumbnail(album, platz)));
}

TEST_F(Bilder, LaufwerkspfadWirdAufDenStammOderNebenDieAlbumdateiAbgebildet)
{
    // Under the base directory: found, the stored path keeps its drive and
    // names the file with the letters it has.
    const QString imStamm = bilddatei(QStringLiteral("stamm/carab/bilder/X.JPG"));
    Picbuf quelle = geladen(imStamm);
    QString pfad = QStringLiteral("D:\\stamm\\carab\\bilder\\x.jpg");
    int platz = -1;
    Bild_eintragen(alben, quelle, album, platz, pfad, QStringLiteral("x.jpg"), 7, 1);
    EXPECT_EQ(pfad, QStringLiteral("D:\\stamm\\carab\\bilder\\X.JPG"));
    EXPECT_EQ(alben.bild(album, platz).Pfad, pfad);
    EXPECT_EQ(alben.bild(album, platz).Dateilaenge, QFileInfo(imStamm).size());

    // Moved with its album file to another disk: found beside the album
    // file, and the path handed back names it there.
    const QString bild = bilddatei(QStringLiteral("E/bt/carab/bilder/y.jpg"));
    Picbuf albumdatei;
    albumdatei.Dateiname = ordner.filePath(QStringLiteral("E/bt/carab/carabus.imk"));
    albumdatei.Neu_anlegen(80, 80, qRgb(0, 0, 0));
    pfad = QStringLiteral("D:\\bt\\carab\\bilder\\y.jpg");
    platz = -1;
    Bild_eintragen(alben, albumdatei, album, platz, pfad, QStringLiteral("y.jpg"), 7, 1);
    EXPECT_EQ(pfad, bild);
    EXPECT_EQ(alben.bild(album, platz).Pfad, bild);
    EXPECT_EQ(alben.bild(album, platz).Dateilaenge, QFileInfo(bild).size());
    EXPECT_FALSE(fragezeichenOben(alben.thumbnail(album, platz)));

    // On neither: the path stays as it was and the thumbnail shows "?".
    pfad = QStringLiteral("D:\\bt\\carab\\bilder\\z.jpg");
    platz = -1;
    Bild_eintragen(alben, albumdatei, album, platz, pfad, QStringLiteral("z.jpg"), 7, 1);
    EXPECT_EQ(pfad, QStringLiteral("D:\\bt\\carab\\bilder\\z.jpg"));
    EXPECT_EQ(alben.bild(album, platz).Dateilaenge, 0);
    EXPECT_TRUE(fragezeichenOben(alben.thumbnail(album, platz)));
}

// An album file moved with its pictures: a path of this system that names
// no file is looked for beside it, as a drive-letter path is: below the folder
// whose name it holds, or by its last segments beside the album file; a name
// that lies in neither place stays missing.
TEST_F(Bilder, AbsoluterPfadWirdNebenDerAlbumdateiGesucht)
{
    const QString neben = ordner.filePath(QStringLiteral("neu/funde/"));
    Picbuf albumdatei;
    albumdatei.Dateiname = neben + QStringLiteral("funde.imk");
    albumdatei.Neu_anlegen(80, 80, qRgb(0, 0, 0));
    struct Fall { const char* gespeichert; const char* gefunden; };
    const Fall faelle[] = {
        {"/media/alt/funde/bilder/a.jpg", "bilder/a.jpg"},
        {"/media/alt/umbenannt/bilder/b.jpg", "bilder/b.jpg"},
        {"/media/alt/c.jpg", "c.jpg"},
        {"/media/alt/funde/bilder/fehlt.jpg", nullptr},
    };
    for (const Fall& f : faelle) {
        const QString datei = f.gefunden ? bilddatei(QStringLiteral("neu/funde/") + QLatin1String(f.gefunden)) : QString();
        QString pfad = QLatin1String(f.gespeichert);
        int platz = -1;
        Bild_eintragen(alben, albumdatei, album, platz, pfad, QFileInfo(pfad).fileName(), 7, 1);
        EXPECT_EQ(pfad, f.gefunden ? datei : QLatin1String(f.gespeichert)) << f.gespeichert;
        EXPECT_EQ(alben.bild(album, platz).Dateilaenge, f.gefunden ? QFileInfo(datei).size() : 0) << f.gespeichert;
        EXPECT_EQ(fragezeichenOben(alben.thumbnail(album, platz)), f.gefunden == nullptr) << f.gespeichert;
    }
}

TEST_F(Bilder, EntfernenRuecktNachUndDieMarkenGehenMit)
{
    Picbuf quelle;
    for (int i = 1; i <= 4; ++i) {
        quelle.Neu_anlegen(50, 50, qRgb(10 * i, 0, 0));
        hinzufuegen(quelle, QStringLiteral("Twain"), QStringLiteral("b%1").arg(i));
    }
    alben.Abbildungsmarke_setzen(album, 3, QString());
    const QImage dritte = alben.thumbnail(album, 3);
    alben.album(album).Geaendert = false;
    fenster.ereignisse.clear();

    alben.Bild_entfernen(album, 2);
    ASSERT_EQ(alben.Bildanzahl(album), 3);
    EXPECT_EQ(alben.bild(album, 2).Dateiname, QStringLiteral("b3"));
    EXPECT_EQ(alben.bild(album, 2).Nummer, 2);
    EXPECT_EQ(alben.bild(album, 3).Dateiname, QStringLiteral("b4"));
    EXPECT_EQ(alben.bild(album, 3).Nummer, 3);
    EXPECT_EQ(alben.thumbnail(album, 2), dritte);
    // The unmarked picture stays unmarked in its new slot.
    EXPECT_EQ(alben.Abbildungsmarke(album, 2), QString());
    EXPECT_EQ(alben.Abbildungsmarke(album, 3), QStringLiteral("1"));
    EXPECT_TRUE(alben.album(album).Geaendert);
    EXPECT_EQ(fenster.ereignisse,
              (QStringList{QStringLiteral("entfernt %1/2").arg(album), QStringLiteral("anordnen %1").arg(album)}));
}

TEST_F(Bilder, DasEinzigeBildBleibt)
{
    Picbuf quelle;
    quelle.Neu_anlegen(50, 50, qRgb(0, 0, 0));
    hinzufuegen(quelle, QStringLiteral("Twain"), QStringLiteral("b"));
    alben.album(album).Geaendert = false;
    const QImage vorher = alben.thumbnail(album, 1);
    alben.Bild_entfernen(album, 1);
    EXPECT_EQ(alben.Bildanzahl(album), 1);
    EXPECT_EQ(alben.thumbnail(album, 1), vorher);
    EXPECT_FALSE(alben.album(album).Geaendert);
}

TEST_F(Bilder, BeschaeftigtOrdnetAmEndeEinmalAn)
{
    Picbuf quelle;
    quelle.Neu_anlegen(50, 50, qRgb(0, 0, 0));
    fenster.ereignisse.clear();
    {
        const Albumtabelle::Beschaeftigt arbeit(alben);
        for (int i = 0; i < 5; ++i)
            hinzufuegen(quelle, QStringLiteral("Twain"), QStringLiteral("b"));
        EXPECT_TRUE(alben.beschaeftigt());
        EXPECT_TRUE(fenster.nur(QStringLiteral("anordnen")).isEmpty());
    }
    EXPECT_FALSE(alben.beschaeftigt());
    EXPECT_EQ(fenster.nur(QStringLiteral("anordnen")), QStringList{QStringLiteral("anordnen %1").arg(album)});
    EXPECT_EQ(fenster.nur(QStringLiteral("eingetragen")).size(), 5);
}

TEST_F(Bilder, EinBildAmBelegtenPlatzErsetztDasAlte)
{
    Picbuf quelle;
    quelle.Neu_anlegen(50, 50, qRgb(0, 0, 0));
    hinzufuegen(quelle, QStringLiteral("Twain"), QStringLiteral("alt"));
    hinzufuegen(quelle, QStringLiteral("Twain"), QStringLiteral("zwei"));
    fenster.ereignisse.clear();

    int platz = 1;
    QString pfad = QStringLiteral("Twain");
    int typ = 0;
    Bild_hinzufuegen(alben, quelle, album, platz, pfad, QStringLiteral("neu"), typ, 1);
    EXPECT_EQ(platz, 1);
    EXPECT_EQ(alben.Bildanzahl(album), 2);
    EXPECT_EQ(alben.bild(album, 1).Dateiname, QStringLiteral("neu"));
    EXPECT_EQ(fenster.ereignisse,
              (QStringList{QStringLiteral("geaendert %1/1").arg(album), QStringLiteral("anordnen %1").arg(album)}));
}

// The album's own cell decides the thumbnail's size and the shape test, not
// the cell size chosen since: 300 x 270 leaves 8 rows free in a cell of 80
// (a square picture) but 20 in one of 201 (a wide one). Its aspect is kept
// on white.
TEST_F(Bilder, DieZelleDesAlbumsGiltNichtDieZuletztGewaehlte)
{
    Albumvorgaben.Zellgroesse = 201;
    Picbuf quelle;
    quelle.Neu_anlegen(300, 270, qRgb(0, 0, 0));
    const int platz = hinzufuegen(quelle, QStringLiteral("Twain"), QStringLiteral("b"));
    const QImage t = alben.thumbnail(album, platz).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(t.size(), QSize(80, 80));
    EXPECT_EQ(t.pixel(10, 10), qRgb(0, 0, 0));
    // In the 64 x 64 square above the caption band, 64 x 58 of it.
    EXPECT_EQ(t.pixel(70, 10), qRgb(255, 255, 255));
    EXPECT_EQ(t.pixel(10, 61), qRgb(255, 255, 255));
}
