// Remaking thumbnails from their files: the middle button and the refresh
// of a whole album, on real files in a temporary folder.
#include "albumwindow/bildneuladen.h"

#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"

#include "support/skriptdialoge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One plain colour, so that a thumbnail shows by its colour which file or page it was made from.
QImage flaeche(QSize groesse, QColor farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// Pixels of the thumbnail whose colour is close to `farbe`.
int anteil(const QImage& thumbnail, QColor farbe)
{
    int n = 0;
    for (int y = 0; y < thumbnail.height(); ++y) {
        for (int x = 0; x < thumbnail.width(); ++x) {
            const QColor c = thumbnail.pixelColor(x, y);
            // The differences of the three channels are added up, so slightly blended pixels still
            // count. For red, a pixel of 240, 10, 10 differs by 15 + 10 + 10 = 35 and counts;
            // black differs by 255 and does not.
            n += std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green())
                         + std::abs(c.blue() - farbe.blue()) < 60
                     ? 1
                     : 0;
        }
    }
    return n;
}

// An album in a table of its own, with its picture files in a temporary folder that is deleted
// with the fixture. Tests enter pictures, change the files behind the album's back and then ask
// for the thumbnails again.
struct Album
{
    Album()
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        nummer = alben.albumAnlegen(false);
        alben.album(nummer).Titel = QStringLiteral("test.imk");
        // Thumbnails are squares of this size, which the TIFF test relies on.
        alben.album(nummer).Zellgroesse = 80;
    }

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Writes a picture file and enters it as the next picture, image `seite`.
    void eintragen(const QString& name, const QImage& bild, int seite = 1)
    {
        // A file already there is not overwritten; the entry then describes that file and not
        // `bild`.
        if (!QFile::exists(pfad(name)))
            bild.save(pfad(name));
        Picbuf quelle;
        quelle.Dateiname = pfad(name);
        // Pages count from 1 but image indexes from 0, so page 3 is index 2.
        quelle.Bildindex = seite - 1;
        quelle.Laden();
        enter(quelle, pfad(name), name, seite);
    }
    // Takes the picture separately from the path, so a test can enter a thumbnail that does not
    // match its file, or a picture that has no file at all.
    void enter(const Picbuf& quelle, QString p, const QString& name, int seite)
    {
        int platz = -1;
        int typ = Bildtyp::NachEndung;
        Bild_hinzufuegen(alben, quelle, nummer, platz, p, name, typ, seite);
    }

    // File names in album order. Pictures count from 1, so list position 0 is picture 1.
    QStringList namen() const
    {
        QStringList n;
        for (int k = 1; k <= alben.Bildanzahl(nummer); ++k)
            n.append(alben.bild(nummer, k).Dateiname);
        return n;
    }

    QTemporaryDir ordner;
    Albumtabelle alben;
    int nummer = 0;
};

} // namespace

TEST(Bildneuladen, MittlereTasteAufGeloeschteDatei)
{
    Album a;
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        a.eintragen(QString::fromLatin1(name), flaeche(QSize(40, 30), Qt::red));
    // Cleared so that the flag checked at the end can only come from the update.
    a.alben.album(a.nummer).Geaendert = false;
    ASSERT_TRUE(QFile::remove(a.pfad(QStringLiteral("b.bmp"))));

    {
        // No leaves the entry in the album, so the next update asks about the same file again.
        SkriptDialoge d;
        d.meldung(a.pfad(QStringLiteral("b.bmp")), Dialoge::Antwort::Nein);
        Bild_aktualisieren(a.alben, a.nummer, 2);
        EXPECT_TRUE(d.alleBeantwortet());
    }
    EXPECT_EQ(a.namen(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")}));
    {
        SkriptDialoge d;
        d.meldung(QStringLiteral("Sollen ihre Bilder aus dem Album entfernt werden?"), Dialoge::Antwort::Ja);
        Bild_aktualisieren(a.alben, a.nummer, 2);
    }
    EXPECT_EQ(a.namen(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("c.bmp")}));
    // Removing the entry changes the album, so it must be offered for saving.
    EXPECT_TRUE(a.alben.album(a.nummer).Geaendert);
}

TEST(Bildneuladen, PlatzhalterBleibt)
{
    Album a;
    Picbuf quelle;
    quelle.Bildinhalt(flaeche(QSize(100, 100), Qt::yellow));
    // The word for the clipboard stands in for both path and file name. There is no file to read
    // again, so the update has to leave the thumbnail alone.
    const QString wort = Edition::aktuell().zwischenablage;
    a.enter(quelle, wort, wort, 1);
    // A copy, not a reference, since a reference could show the new thumbnail and the comparison
    // would then prove nothing.
    const QImage vorher = a.alben.thumbnail(a.nummer, 1);
    // Neither a question nor a message: the test main fails on any.
    Bild_aktualisieren(a.alben, a.nummer, 1);
    EXPECT_EQ(a.alben.thumbnail(a.nummer, 1), vorher);
    EXPECT_FALSE(a.alben.album(a.nummer).Geaendert);
}

TEST(Bildneuladen, DritteSeiteEinerTiff)
{
    Album a;
    const QString tiff = a.pfad(QStringLiteral("drei.tif"));
    // The pages differ in size as well as colour, so both the record and the thumbnail show which
    // page was read.
    Picbuf::tiffSchreiben(tiff, {flaeche(QSize(40, 30), Qt::red), flaeche(QSize(50, 40), Qt::green),
                                 flaeche(QSize(60, 48), Qt::blue)});
    // Entered with a stale thumbnail: a black square.
    Picbuf schwarz;
    schwarz.Bildinhalt(flaeche(QSize(10, 10), Qt::black));
    a.enter(schwarz, tiff, QStringLiteral("drei.tif"), 3);
    // No blue before the update, so blue found afterwards comes from the file.
    ASSERT_EQ(anteil(a.alben.thumbnail(a.nummer, 1), Qt::blue), 0);

    Bild_aktualisieren(a.alben, a.nummer, 1);
    const Bild_Eintrag& b = a.alben.bild(a.nummer, 1);
    EXPECT_EQ(b.Seite, 3);
    EXPECT_EQ(QSize(b.Breite, b.Hoehe), QSize(60, 48));
    // The thumbnail shows the picture the record names: page 3, not page 1.
    const QImage& t = a.alben.thumbnail(a.nummer, 1);
    EXPECT_EQ(t.size(), QSize(80, 80));
    // More than 3200 pixels. The page at its own size of 60 x 48 would give only 2880, so it must
    // also have been enlarged to fit the cell.
    EXPECT_GT(anteil(t, Qt::blue), 80 * 40);
    EXPECT_EQ(anteil(t, Qt::red), 0);
}

TEST(Bildneuladen, UnlesbareDateiWirdGemeldet)
{
    Album a;
    a.eintragen(QStringLiteral("kaputt.bmp"), flaeche(QSize(40, 30), Qt::red));
    const QImage vorher = a.alben.thumbnail(a.nummer, 1);
    QFile datei(a.pfad(QStringLiteral("kaputt.bmp")));
    // The file is entered while readable and spoiled afterwards, so the album holds a good
    // thumbnail that could be lost.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write("kein Bild");
    datei.close();

    SkriptDialoge d;
    d.meldung(QStringLiteral("Datei defekt oder unbekanntes Format."));
    Bild_aktualisieren(a.alben, a.nummer, 1);
    EXPECT_EQ(d.protokoll().value(0).titel, QStringLiteral("Kann Bild-Datei nicht lesen"));
    // A failed read keeps the old thumbnail.
    EXPECT_EQ(a.alben.thumbnail(a.nummer, 1), vorher);
}

TEST(Bildneuladen, AuffrischenMitZweiFehlendenNachbarn)
{
    Album a;
    const QStringList namen{QStringLiteral("1.bmp"), QStringLiteral("2.bmp"), QStringLiteral("3.bmp"),
                            QStringLiteral("4.bmp"), QStringLiteral("5.bmp")};
    for (const QString& n : namen)
        a.eintragen(n, flaeche(QSize(40, 30), Qt::green));
    // Two neighbours on purpose: once picture 3 is taken out, the former picture 4 stands in its
    // place and would be missed by a pass that simply goes on to the next number.
    ASSERT_TRUE(QFile::remove(a.pfad(namen[2])));
    ASSERT_TRUE(QFile::remove(a.pfad(namen[3])));
    // Picture 5 changed on disk since it was entered.
    ASSERT_TRUE(flaeche(QSize(40, 30), Qt::blue).save(a.pfad(namen[4])));
    a.alben.album(a.nummer).Geaendert = false;

    SkriptDialoge d;
    // One question for the whole album, with the missing files on separate lines.
    d.meldung(a.pfad(namen[2]) + QLatin1Char('\n') + a.pfad(namen[3]), Dialoge::Antwort::Ja);
    Album_auffrischen(a.alben, a.nummer);
    EXPECT_TRUE(d.alleBeantwortet());
    EXPECT_EQ(a.namen(), (QStringList{namen[0], namen[1], namen[4]}));
    // The former picture 5 is now picture 3. Its blue shows that files still there are read again
    // in the same pass that removes the missing ones.
    EXPECT_GT(anteil(a.alben.thumbnail(a.nummer, 3), Qt::blue), 0);
    // The number kept in the record has to follow the picture's new place.
    EXPECT_EQ(a.alben.bild(a.nummer, 3).Nummer, 3);
    EXPECT_TRUE(a.alben.album(a.nummer).Geaendert);
}
