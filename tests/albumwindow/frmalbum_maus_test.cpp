// Releasing a button on a thumbnail and dragging a picture to another album:
// the rules headless, then the album window with real mouse input and drops.
#include "albumwindow/albumfensterliste.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/thumbnailmaus.h"
#include "albumwindow/thumbnailraster.h"

#include "albums/albumspeicher.h"
#include "albums/bildumbenennen.h"
#include "editions/edition.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "shared/zieheintrag.h"

#include "albumwindow/attrappen.h"
#include "support/skriptdialoge.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// Each row gives button, band, path and the expected action. For a picture file only the right
// button looks at the band: on it Umbenennen, beside it Bildverweis. For the two placeholder paths
// the listed buttons all take in a picture, except the right one on the band, which does nothing.
TEST(Thumbnailmaus, LoslassenNachKnopfBandUndArt)
{
    // The placeholder paths are taken from the current edition instead of being written out, so
    // the rows hold whichever edition is set when this test runs.
    const Edition& e = Edition::aktuell();
    const QString datei = QStringLiteral("/bt/carab/bilder/a.jpg");
    struct Fall
    {
        Qt::MouseButton knopf;
        bool band;
        QString pfad;
        Loslassen was;
    };
    const Fall faelle[] = {
        {Qt::RightButton, true, datei, Loslassen::Umbenennen},
        {Qt::RightButton, false, datei, Loslassen::Bildverweis},
        {Qt::LeftButton, true, datei, Loslassen::EditorSchliessen},
        {Qt::LeftButton, false, datei, Loslassen::EditorSchliessen},
        {Qt::MiddleButton, true, datei, Loslassen::Nichts},
        {Qt::MiddleButton, false, datei, Loslassen::Nichts},
        {Qt::RightButton, true, e.zwischenablage, Loslassen::Nichts},
        {Qt::RightButton, false, e.zwischenablage, Loslassen::Zwischenablage},
        {Qt::LeftButton, true, e.zwischenablage, Loslassen::Zwischenablage},
        {Qt::MiddleButton, false, e.zwischenablage, Loslassen::Zwischenablage},
        {Qt::RightButton, true, e.twain, Loslassen::Nichts},
        {Qt::RightButton, false, e.twain, Loslassen::Scanner},
        {Qt::LeftButton, false, e.twain, Loslassen::Scanner},
        {Qt::MiddleButton, true, e.twain, Loslassen::Scanner},
    };
    for (const Fall& f : faelle) {
        // Names the row in a failure message, since all rows fail at the same expectation.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(f.knopf).arg(f.band).arg(f.pfad).toStdString());
        EXPECT_EQ(Loslassen_fuer(f.knopf, f.band, f.pfad), f.was);
    }
}

// In a 151-pixel cell the band takes the lowest 16 pixels: 151 - 16 = 135. Exactly 135.0 still
// belongs to the picture, 135.5 to the band, so fractions must not be rounded away before the
// comparison.
TEST(Thumbnailmaus, BandErstUnterSeinerOberstenZeile)
{
    EXPECT_FALSE(Auf_Band(135.0, 151));
    EXPECT_TRUE(Auf_Band(135.5, 151));
    EXPECT_TRUE(Auf_Band(150.0, 151));
    EXPECT_FALSE(Auf_Band(10.0, 151));
}

// The distances along both axes are added and turned into twips at 15 a pixel. From (20, 20) to
// (23.4, 23.4) that is (3.4 + 3.4) * 15 = 102. One axis alone would give 51, the straight line
// about 72, and neither would pass 100.
TEST(Thumbnailmaus, ZiehenErstNachMehrAlsHundertTwips)
{
    Ziehstart start;
    // The first move with the right button down only records the start point, so it can never
    // count as a drag.
    EXPECT_FALSE(start.bewegt(Qt::RightButton, {20, 20}));
    EXPECT_TRUE(start.gesetzt());
    // 6.6 pixels are 99 twips, 6.8 are 102.
    EXPECT_FALSE(start.bewegt(Qt::RightButton, {23.3, 23.3}));
    // Measured from the first point, not from the move before: from (23.3, 23.3) it would be a
    // mere 0.2 pixels.
    EXPECT_TRUE(start.bewegt(Qt::RightButton, {23.4, 23.4}));
    // After loeschen() the next move sets a new start instead of being measured from the old one.
    start.loeschen();
    EXPECT_FALSE(start.gesetzt());
    // The edge of the thumbnail is a start point like any other.
    EXPECT_FALSE(start.bewegt(Qt::RightButton, {0, 0}));
    // 7 pixels along one axis are 105 twips, enough without any movement along the other.
    EXPECT_TRUE(start.bewegt(Qt::RightButton, {7, 0}));

    // Only the right button on its own starts a drag. With another button, with two together or
    // with none, no start is recorded, so even a jump of 200 pixels each way stays without effect.
    for (Qt::MouseButtons knoepfe : {Qt::MouseButtons(Qt::LeftButton), Qt::MouseButtons(Qt::MiddleButton),
                                     Qt::RightButton | Qt::LeftButton, Qt::MouseButtons()}) {
        Ziehstart anders;
        EXPECT_FALSE(anders.bewegt(knoepfe, {0, 0}));
        EXPECT_FALSE(anders.bewegt(knoepfe, {200, 200}));
        EXPECT_FALSE(anders.gesetzt());
    }
}

namespace {

// RGB32 is opaque, so a pixel read back equals QColor::rgb() of the fill colour exactly.
QImage flaeche(int seite, QColor f)
{
    QImage bild(seite, seite, QImage::Format_RGB32);
    bild.fill(f);
    return bild;
}

// Stands in for the name dialog as long as it lives: the constructor registers it, the destructor
// takes it out again. It notes each old name it is asked about and returns a default answer, so a
// test sees whether and for which picture the renaming was reached.
class Namensattrappe : public Namensfrage
{
public:
    Namensattrappe() { Namensdialog::setzen(this); }
    ~Namensattrappe() override { Namensdialog::setzen(nullptr); }
    Antwort fragen(const QString&, bool, const QString& altname, const QString&) override
    {
        gefragt.append(altname);
        return {};
    }
    QStringList gefragt;
};

// The tables, the album defaults and the drag entry are shared by the whole program, so they are
// reset before and after each test. Otherwise albums or a half-finished drag of one test would
// carry over into the next.
struct Albummaus_Test : ::testing::Test
{
    Albummaus_Test()
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
        Texttabelle::programm().leeren();
        // Settings written during a test go into the temporary folder.
        Einstellungen.Ini_Datei = ordner.filePath(QStringLiteral("Lumora.ini"));
        Albumvorgaben.Zellgroesse = 151;
        Zieh_Eintrag = Zieheintrag();
    }
    ~Albummaus_Test() override
    {
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
        Texttabelle::programm().leeren();
        // The whole set of defaults goes back, because album() overwrites the cell size with its
        // argument.
        Albumvorgaben = Albumvorgabewerte();
        Zieh_Eintrag = Zieheintrag();
    }

    Albumtabelle& alben() { return Albumtabelle::programm(); }

    // An ordinary album of pictures whose files exist, laid out.
    frmAlbum* album(int anzahl, int zelle = 151)
    {
        // Set before the album is created, which takes its cell size from here. That is how two
        // albums in one test can have different sizes.
        Albumvorgaben.Zellgroesse = zelle;
        const int n = Album_neu(alben(), QString(), Edition::aktuell().leer);
        {
            // The guard covers the filling only; its block ends before the window is fetched.
            const Albumtabelle::Beschaeftigt arbeit(alben());
            for (int k = 1; k <= anzahl; ++k) {
                // Album and place together make the name unique: picture 2 of album 1 is b12.bmp,
                // picture 1 of album 2 is b21.bmp. This holds for up to nine pictures an album.
                const int a = n * 10 + k;
                const QString pfad = ordner.filePath(QStringLiteral("b%1.bmp").arg(a));
                // The file is 40 pixels wide whatever the cell size, so a thumbnail made again
                // from it can be told by its size from one copied out of the table.
                flaeche(40, farbe(a)).save(pfad);
                Bild_Eintrag b;
                b.Pfad = pfad;
                b.Dateiname = QStringLiteral("b%1.bmp").arg(a);
                b.Nummer = k;
                alben().bildSetzen(n, k, b, flaeche(zelle, farbe(a)));
            }
        }
        return liste.fenster(n);
    }
    // Steps of 37 degrees keep neighbouring numbers far apart in hue: 12 gives 444 % 360 = 84, 13
    // gives 121.
    static QColor farbe(int k) { return QColor::fromHsv((k * 37) % 360, 255, 200); }
    static QPoint mitte(int spalte) { return {151 * spalte + 75, 75}; }
    // Row 145 lies in the band, which starts below 135. Like mitte(), this reckons with the first
    // row of 151-pixel cells.
    static QPoint band(int spalte) { return {151 * spalte + 75, 145}; }

    // The payload is the same for every drop and does not say which picture is meant. That comes
    // from Zieh_Eintrag, so a test calls Zieh_Eintrag_schreiben() first. sendEvent() returns after
    // delivery, so results can be checked at once.
    void ablegen(frmAlbum* f, QPoint ort)
    {
        QMimeData daten;
        daten.setData(Thumbnailraster::ziehformat(), QByteArray("1"));
        // As the platform delivers it: entering, moving, dropping.
        QDragEnterEvent hinein(ort, Qt::CopyAction, &daten, Qt::RightButton, {});
        QCoreApplication::sendEvent(f->pbfThumb(), &hinein);
        QDragMoveEvent ueber(ort, Qt::CopyAction, &daten, Qt::RightButton, {});
        QCoreApplication::sendEvent(f->pbfThumb(), &ueber);
        QDropEvent ereignis(QPointF(ort), Qt::CopyAction, &daten, Qt::RightButton, {});
        QCoreApplication::sendEvent(f->pbfThumb(), &ereignis);
    }

    // The window list is built with the frame, so it is declared after it and destroyed before it.
    QTemporaryDir ordner;
    Rahmenattrappe rahmen;
    Albumfensterliste liste{rahmen};
};

} // namespace

TEST_F(Albummaus_Test, RechteTasteNebenDemBandLegtDenBildverweisAb)
{
    frmAlbum* f = album(2);
    // A known text shows whether the click replaced the clipboard's content.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::mouseClick(f->pbfThumb(), Qt::RightButton, {}, mitte(1));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" [") + ordner.filePath(QStringLiteral("b12.bmp")) + u']');
}

TEST_F(Albummaus_Test, RechteTasteAufDemBandBenenntUm)
{
    Namensattrappe dialog;
    frmAlbum* f = album(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::mouseClick(f->pbfThumb(), Qt::RightButton, {}, band(1));
    EXPECT_EQ(dialog.gefragt, QStringList{QStringLiteral("b12.bmp")});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
}

TEST_F(Albummaus_Test, PlatzhalterNimmtDasAblagebildOhneBildverweis)
{
    Namensattrappe dialog;
    Editorattrappe editoren(&rahmen.bereich);
    frmAlbum* f = album(2);
    Bild_Eintrag b;
    // The edition's clipboard string as path is what turns slot 1 into a placeholder.
    b.Pfad = b.Dateiname = Edition::aktuell().zwischenablage;
    alben().bildSetzen(f->nummer(), 1, b, flaeche(151, Qt::yellow));

    // Text on the clipboard is no picture: the intake says so, the text stays
    // and the band renames nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    // Two clicks follow but one message is scripted: it belongs to the click beside the band.
    SkriptDialoge d;
    d.meldung(QStringLiteral("Zwischenablage enthält kein Bild"));
    QTest::mouseClick(f->pbfThumb(), Qt::RightButton, {}, mitte(0));
    QTest::mouseClick(f->pbfThumb(), Qt::RightButton, {}, band(0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    EXPECT_TRUE(dialog.gefragt.isEmpty());
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);

    // A picture there comes into a new editor window on the left release.
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::magenta);
    QGuiApplication::clipboard()->setImage(bild);
    QTest::mouseClick(f->pbfThumb(), Qt::LeftButton, {}, mitte(0));
    ASSERT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 1);
    EXPECT_TRUE(Bildfenstertabelle::programm().eintrag(1).Geaendert);
    // QImage's comparison takes the format into account, and the picture may have changed format
    // on its way through the clipboard.
    EXPECT_EQ(editoren.bild(1)->bild().convertToFormat(QImage::Format_RGB32), bild);
}

TEST_F(Albummaus_Test, LinkeTasteSchliesstNurDasVonIhrGeoeffneteBildfenster)
{
    Editorattrappe editoren(&rahmen.bereich);
    frmAlbum* f = album(2);
    // An editor window opened before, as by a figure link.
    f->bild_zeigen(2);
    ASSERT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 1);

    // Press and release are sent apart so that the window opened in between can be counted.
    QTest::mousePress(f->pbfThumb(), Qt::LeftButton, {}, mitte(0));
    ASSERT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 2);
    QTest::mouseRelease(f->pbfThumb(), Qt::LeftButton, {}, mitte(0));
    EXPECT_EQ(editoren.geschlossen, QList<int>{2});
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 1);

    // A press that opened nothing closes nothing on its release.
    QFile::remove(ordner.filePath(QStringLiteral("b11.bmp")));
    SkriptDialoge d;
    d.meldung(QStringLiteral("Kann Originaldatei nicht finden."));
    // The press fails on the missing file, so the release must neither reuse number 2 from the
    // round before nor fall back on window 1.
    QTest::mouseClick(f->pbfThumb(), Qt::LeftButton, {}, mitte(0));
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 1);
    EXPECT_EQ(Bildfenstertabelle::programm().eintrag(1).Bilddaten.Dateiname, QStringLiteral("b12.bmp"));

    // Nor does the middle button's.
    QTest::mouseClick(f->pbfThumb(), Qt::MiddleButton, {}, mitte(1));
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 1);
}

TEST_F(Albummaus_Test, AblegenInEinAnderesAlbum)
{
    frmAlbum* quelle = album(3);
    frmAlbum* ziel = album(2);
    quelle->Zieh_Eintrag_schreiben(3);
    EXPECT_EQ(Zieh_Eintrag.Quellalbum, quelle->nummer());
    EXPECT_EQ(Zieh_Eintrag.Bildnummer, 3);

    // Dropped on the first cell, the picture takes place 1 and b21.bmp moves to 2. The source
    // keeps its three: the drop copies.
    ablegen(ziel, mitte(0));
    const int z = ziel->nummer();
    ASSERT_EQ(alben().Bildanzahl(z), 3);
    EXPECT_EQ(alben().bild(z, 1).Dateiname, QStringLiteral("b13.bmp"));
    EXPECT_EQ(alben().bild(z, 2).Dateiname, QStringLiteral("b21.bmp"));
    EXPECT_TRUE(alben().album(z).Geaendert);
    EXPECT_EQ(alben().Bildanzahl(quelle->nummer()), 3);
    // Laid out for three pictures.
    EXPECT_EQ(ziel->sizeHint(), QSize(3 * 151, 151));
    EXPECT_FALSE(ziel->ziehstart().gesetzt());

    // Onto no thumbnail: nothing.
    ablegen(ziel, {3 * 151 + 300, 75});
    EXPECT_EQ(alben().Bildanzahl(z), 3);
}

TEST_F(Albummaus_Test, QuelleVorDemAblegenGeschlossenUndAndereZellgroesse)
{
    frmAlbum* quelle = album(2, 151);
    frmAlbum* ziel = album(1, 96);
    quelle->Zieh_Eintrag_schreiben(2);
    quelle->mnuFileCloseAlbum_Click();
    // Delivers what the closing left queued before the numbers are read.
    QCoreApplication::processEvents();
    // The target was album 2 and has moved up. The drag entry's source is -1 by now, so the drop
    // has to manage without the source album.
    ASSERT_EQ(ziel->nummer(), 1);
    EXPECT_EQ(Zieh_Eintrag.Quellalbum, -1);

    // Given by hand, since mitte() reckons with 151-pixel cells.
    ablegen(ziel, {48, 40});
    ASSERT_EQ(alben().Bildanzahl(1), 2);
    EXPECT_EQ(alben().bild(1, 1).Dateiname, QStringLiteral("b12.bmp"));
    // Made again from its file at this album's cell size.
    const QImage t = alben().thumbnail(1, 1);
    EXPECT_EQ(t.size(), QSize(96, 96));
    EXPECT_EQ(t.pixel(10, 10), farbe(12).rgb());
}
