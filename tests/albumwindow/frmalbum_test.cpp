// The album window through its public methods and real mouse input: its grid,
// scrolling, opening and remaking pictures, the size items and closing.
#include "albumwindow/albumfensterliste.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/thumbnailraster.h"

#include "albums/albumspeicher.h"
#include "albums/thumbnail.h"
#include "imageeditor/bildansicht.h"
#include "imageeditor/bildeditor.h"
#include "imageeditor/frmip.h"
#include "editions/edition.h"
#include "platform/picbuf.h"
#include "platform/tiff.h"
#include "settings/ini.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"

#include "albumwindow/attrappen.h"
#include "support/fremdformate.h"
#include "support/skriptdialoge.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The hue follows from the picture's number, 1 giving 37 and 10 giving 370 % 360 = 10, so a
// picture painted in the wrong cell shows up by its colour.
QColor farbe(int k)
{
    return QColor::fromHsv((k * 37) % 360, 255, 200);
}

// Filled in an opaque format, so that grabbed pixels can be compared with QColor::rgb() without
// any tolerance.
QImage flaeche(QSize groesse, QColor f)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(f);
    return bild;
}

// An album window in a stand-in frame with room for 3 columns and 4 rows of
// 151-pixel cells beside a key text window.
struct Albumfenster_Test : ::testing::Test
{
    // The tables belong to the whole program and outlive a test, so they are emptied on both sides
    // of it. The ini file lies in the temporary folder because choosing a size item writes to it.
    Albumfenster_Test()
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
        Einstellungen.Ini_Datei = ordner.filePath(QStringLiteral("Lumora.ini"));
        // Set anew for each test: the size items change this default and the destructor does not
        // put it back.
        Albumvorgaben.Zellgroesse = 151;
    }
    ~Albumfenster_Test() override
    {
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
    }

    Albumtabelle& alben() { return Albumtabelle::programm(); }

    // A key text's album of `anzahl` coloured thumbnails, laid out.
    frmAlbum* schluesselalbum(int anzahl)
    {
        const Edition& e = Edition::aktuell();
        const int n = Album_neu(alben(), e.leer, e.leer);
        {
            // The guard ends with this block, before the window is fetched below.
            const Albumtabelle::Beschaeftigt arbeit(alben());
            for (int k = 1; k <= anzahl; ++k)
                alben().bildSetzen(n, k, eintrag(k), flaeche(QSize(151, 151), farbe(k)));
        }
        return liste.fenster(n);
    }

    // Only names a file, without creating it. A test that opens the picture or has its thumbnail
    // remade must write the file first; left out, it stands for a missing original. Without a path
    // the entry gets b1.bmp, b2.bmp and so on in the temporary folder.
    Bild_Eintrag eintrag(int k, const QString& pfad = QString())
    {
        Bild_Eintrag b;
        b.Pfad = pfad.isEmpty() ? ordner.filePath(QStringLiteral("b%1.bmp").arg(k)) : pfad;
        b.Dateiname = QFileInfo(b.Pfad).fileName();
        b.Nummer = k;
        return b;
    }

    // Centre of a cell counted from 0: column 1, row 2 gives (226, 377).
    static QPoint mitte(int spalte, int zeile) { return {151 * spalte + 75, 151 * zeile + 75}; }

    // The list is built with the frame, so the frame has to come first here; members are destroyed
    // in reverse order.
    QTemporaryDir ordner;
    Rahmenattrappe rahmen;
    Albumfensterliste liste{rahmen};
};

} // namespace

// Seven pictures in three columns need three rows, and 3 * 151 = 453 both ways. Four rows would
// fit, so no scroll bar appears.
TEST_F(Albumfenster_Test, SiebenBilder)
{
    frmAlbum* f = schluesselalbum(7);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->sizeHint(), QSize(453, 453));
    EXPECT_FALSE(f->vsbAlbum()->isVisible());

    // What the window shows: pictures 1 to 7 row by row, the rest empty.
    const QImage bild = f->pbfThumb()->grab().toImage();
    ASSERT_EQ(bild.size(), QSize(453, 453));
    // Runs over all nine cells: picture 5 lies in column 1, row 1, while cells 8 and 9 must show
    // the window's background.
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const QPoint p = mitte((k - 1) % 3, (k - 1) / 3);
        if (k <= 7) {
            EXPECT_EQ(bild.pixel(p), farbe(k).rgb());
        } else {
            EXPECT_EQ(bild.pixel(p), f->pbfThumb()->palette().window().color().rgb());
        }
    }
}

// A figure whose file is missing, entered as the figure loader enters it,
// beside a picture of many colours: the window paints each thumbnail pixel
// for pixel as it was made, the missing one with its caption and its "?".
TEST_F(Albumfenster_Test, FehlendeAbbildungMitBeschriftungUndFragezeichen)
{
    const Edition& e = Edition::aktuell();
    const int n = Album_neu(alben(), e.leer, e.leer);
    // There is no file to read for the missing figure, so a blank white buffer is handed over in
    // its place.
    Picbuf weiss;
    weiss.Neu_anlegen(151, 151, qRgb(255, 255, 255));
    // Red holds x and green holds y, so no two pixels are alike and a shift by a single pixel or
    // any scaling breaks the comparison below.
    QImage verlauf(151, 151, QImage::Format_RGB32);
    for (int y = 0; y < 151; ++y)
        for (int x = 0; x < 151; ++x)
            verlauf.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    const QString datei = ordner.filePath(QStringLiteral("b2.bmp"));
    ASSERT_TRUE(verlauf.save(datei));
    Picbuf bunt;
    bunt.Bildinhalt(verlauf);
    const struct
    {
        // A reference, because the same buffers are needed again below to work out the expected
        // thumbnails. They are declared before the table and outlive it.
        Picbuf& quelle;
        QString pfad;
        QString name;
        bool fehlt;
    } bilder[] = {{weiss, ordner.filePath(QStringLiteral("bilder/fehlt.jpg")), QStringLiteral("Fehlt.JPG"), true},
                  {bunt, datei, QStringLiteral("b2.bmp"), false}};
    for (const auto& b : bilder) {
        // With -1 as place the pictures end up as numbers 1 and 2 in the order they were added.
        int platz = -1;
        QString pfad = b.pfad;
        int typ = Bildtyp::NachEndung;
        Bild_hinzufuegen(alben(), b.quelle, n, platz, pfad, b.name, typ, 1);
    }
    frmAlbum* f = liste.fenster(n);
    ASSERT_TRUE(f);
    // Brought to RGB32 because QImage's comparison also takes the format into account.
    const QImage gezeigt = f->pbfThumb()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const auto& b = bilder[k - 1];
        // The expected picture comes from the thumbnail function itself. That proves the window
        // paints it unchanged, but not what is on it; the colour counts further down look at that.
        const QImage gemacht = Thumbnail_machen(b.quelle.bild(), b.quelle.Originalgroesse(), 151, 24,
                                                Beschriftung(true, k, b.name), b.fehlt);
        EXPECT_EQ(gezeigt.copy((k - 1) * 151, 0, 151, 151), gemacht);
    }

    // The missing figure's caption in black in its band, its "?" in red in
    // the top-left quarter.
    const auto zaehlen = [&gezeigt](QRect bereich, QRgb farbe) {
        int anzahl = 0;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x)
                anzahl += gezeigt.pixel(x, y) == farbe ? 1 : 0;
        return anzahl;
    };
    // More than 20 pixels are asked for rather than an exact number, which would depend on the
    // shapes of the font.
    EXPECT_GT(zaehlen(QRect(0, 151 - 16, 151, 16), qRgb(0, 0, 0)), 20);
    EXPECT_GT(zaehlen(QRect(0, 0, 75, 75), qRgb(255, 0, 0)), 20);
    // Right of the quarter and above the band there must be no red at all, so the "?" stays in its
    // corner.
    EXPECT_EQ(zaehlen(QRect(75, 0, 76, 151 - 16), qRgb(255, 0, 0)), 0);
}

// A thumbnail that takes another's slot is painted at the next paint, the
// one before it not again.
TEST_F(Albumfenster_Test, NeuesThumbnailImPlatzWirdGemalt)
{
    frmAlbum* f = schluesselalbum(2);
    EXPECT_EQ(f->pbfThumb()->grab().toImage().pixel(mitte(0, 0)), farbe(1).rgb());
    // Changes the table alone, without telling the window or laying it out. The next paint has to
    // notice the new picture by itself.
    alben().bildSetzen(f->nummer(), 1, eintrag(1), flaeche(QSize(151, 151), Qt::darkCyan));
    const QImage bild = f->pbfThumb()->grab().toImage();
    EXPECT_EQ(bild.pixel(mitte(0, 0)), QColor(Qt::darkCyan).rgb());
    EXPECT_EQ(bild.pixel(mitte(1, 0)), farbe(2).rgb());
    // A null image leaves the entry in place but empties its cell, so the background shows again.
    alben().bildSetzen(f->nummer(), 1, eintrag(1), QImage());
    EXPECT_EQ(f->pbfThumb()->grab().toImage().pixel(mitte(0, 0)), f->pbfThumb()->palette().window().color().rgb());
}

// 14 pictures in three columns need five rows and only four fit, so the height stops at 4 * 151 =
// 604. The scroll bar stands to the right of the cells at 453 and its width is added to the
// window's.
TEST_F(Albumfenster_Test, VierzehnBilderMitRollbalken)
{
    frmAlbum* f = schluesselalbum(14);
    EXPECT_EQ(f->sizeHint(), QSize(453 + f->vsbAlbum()->width(), 604));
    EXPECT_TRUE(f->vsbAlbum()->isVisible());
    EXPECT_EQ(f->vsbAlbum()->x(), 453);
    EXPECT_TRUE(f->vsbAlbum()->isEnabled());
}

// anordnungen() counts the layouts carried out. A resize that leads to the same size must not add
// one.
TEST_F(Albumfenster_Test, NurBeiNeuerGroesseEinmalAngeordnet)
{
    frmAlbum* f = schluesselalbum(7);
    const int vorher = f->anordnungen();
    f->Form_Resize();
    EXPECT_EQ(f->anordnungen(), vorher);
    // Room for one column less: narrower and taller, arranged once.
    rahmen.textbreite = 500 + 151;
    f->Form_Resize();
    EXPECT_EQ(f->anordnungen(), vorher + 1);
    EXPECT_EQ(f->sizeHint(), QSize(302, 604));
}

TEST_F(Albumfenster_Test, KeinesMarkiert)
{
    frmAlbum* f = schluesselalbum(5);
    // With ganz off and every mark empty no picture is left to show. The window shrinks to no
    // width but keeps the height of one cell.
    rahmen.ganz = false;
    for (int k = 1; k <= 5; ++k)
        alben().Abbildungsmarke_setzen(f->nummer(), k, QString());
    f->Form_Resize();
    EXPECT_EQ(f->sizeHint(), QSize(0, 151));
    EXPECT_TRUE(f->pbfThumb()->anordnung().zellen.isEmpty());
}

TEST_F(Albumfenster_Test, LeeresErstesBildBehaeltDieGroesse)
{
    frmAlbum* f = schluesselalbum(3);
    const QSize vorher = f->sizeHint();
    // Picture 1 loses its thumbnail while the entry stays. As long as that is so, Form_Resize()
    // leaves the layout alone, although the narrower text below changes the room; the unchanged
    // counter proves it.
    alben().bildSetzen(f->nummer(), 1, eintrag(1), QImage());
    const int angeordnet = f->anordnungen();
    rahmen.textbreite = 200;
    f->Form_Resize();
    EXPECT_EQ(f->sizeHint(), vorher);
    EXPECT_EQ(f->anordnungen(), angeordnet);
}

TEST_F(Albumfenster_Test, RollwertDreiZeigtBildNeun)
{
    // Works out at 460, which leaves 640 of 1100 pixels beside the text: four columns, 16 pixels
    // for a scroll bar and 20 to spare.
    rahmen.textbreite = 1100 - 16 - 4 * 151 - 20;
    frmAlbum* f = schluesselalbum(30);
    ASSERT_EQ(alben().album(f->nummer()).Spalten, 4);
    // The scroll value is the number of the top row, counted from 1. With four columns, value 3
    // starts at picture (3 - 1) * 4 + 1 = 9 and value 1 at picture 1.
    f->vsbAlbum()->setValue(3);
    EXPECT_EQ(f->pbfThumb()->anordnung().zellen.value(0).bild, 9);
    f->vsbAlbum()->setValue(1);
    EXPECT_EQ(f->pbfThumb()->anordnung().zellen.value(0).bild, 1);
}

TEST_F(Albumfenster_Test, LinkeTasteOeffnetBildfenster)
{
    Editorattrappe editoren(&rahmen.bereich);
    frmAlbum* f = schluesselalbum(2);
    const QString tiff = ordner.filePath(QStringLiteral("drei.tif"));
    // The three images differ in size and colour, so it can be seen which of them was opened.
    Picbuf::tiffSchreiben(tiff, {flaeche(QSize(40, 30), Qt::red), flaeche(QSize(50, 40), Qt::green),
                                 flaeche(QSize(300, 200), Qt::blue)});
    Bild_Eintrag b = eintrag(2, tiff);
    // Seite counts from 1 while Bildindex counts from 0, so image 3 is found as index 2 below.
    b.Seite = 3;
    alben().bildSetzen(f->nummer(), 2, b, flaeche(QSize(151, 151), Qt::blue));

    // The press opens it; the release would close it again.
    QTest::mousePress(f->pbfThumb(), Qt::LeftButton, {}, mitte(1, 0));
    ASSERT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 1);
    EXPECT_EQ(Bildfenstertabelle::programm().eintrag(1).Album, f->nummer());
    // Image 3 of the file, at its natural size, shown and placed.
    Picbuf* bild = editoren.bild(1);
    EXPECT_EQ(bild->Bildindex, 2);
    EXPECT_EQ(bild->bild().pixelColor(5, 5), QColor(Qt::blue));
    QWidget* fenster = editoren.fenster(1);
    EXPECT_TRUE(fenster->isVisible());
    // The enclosing window is 10 pixels larger than the 300 by 200 picture in each direction.
    EXPECT_EQ(fenster->parentWidget()->size(), QSize(310, 210));
    EXPECT_EQ(editoren.angepasst, (QList<int>{1}));
    QTest::mouseRelease(f->pbfThumb(), Qt::LeftButton, {}, mitte(1, 0));
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);
}

TEST_F(Albumfenster_Test, LinkeTasteOeffnetEchtesBildfensterInNatuerlicherGroesse)
{
    Bildeditor editor(rahmen.bereich);
    frmAlbum* f = schluesselalbum(1);
    const QString datei = ordner.filePath(QStringLiteral("b1.bmp"));
    // The album only named the file so far. It has to exist before the press, which loads it.
    ASSERT_TRUE(flaeche(QSize(120, 90), Qt::darkGreen).save(datei));

    QTest::mousePress(f->pbfThumb(), Qt::LeftButton, {}, mitte(0, 0));
    frmIP* fenster = editor.ipFenster(1);
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), "Abb. 1: b1.bmp");
    EXPECT_EQ(fenster->pbfIP()->size(), QSize(120, 90));
    EXPECT_TRUE(fenster->mnuViewActual->isChecked());
    EXPECT_EQ(fenster->pbfIP()->puffer().bild().pixelColor(60, 45), QColor(Qt::darkGreen));
    // Lets go of the button so that the press does not stay open at the end of the test.
    QTest::mouseRelease(f->pbfThumb(), Qt::LeftButton, {}, mitte(0, 0));
}

TEST_F(Albumfenster_Test, LinkeTasteAufPlatzhalterUndFehlendeDatei)
{
    Editorattrappe editoren(&rahmen.bereich);
    frmAlbum* f = schluesselalbum(2);
    alben().bildSetzen(f->nummer(), 1, eintrag(1, Edition::aktuell().zwischenablage),
                       flaeche(QSize(151, 151), Qt::yellow));
    // A placeholder opens no picture file; its release takes in the
    // clipboard's picture, and there is none.
    QGuiApplication::clipboard()->clear();
    SkriptDialoge d;
    d.meldung(QStringLiteral("Zwischenablage enthält kein Bild"));
    QTest::mouseClick(f->pbfThumb(), Qt::LeftButton, {}, mitte(0, 0));
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);

    // b2.bmp was never written, so this press meets a missing original. Its message is entry 1 of
    // the log, after the clipboard's at 0.
    d.meldung(QStringLiteral("Kann Originaldatei nicht finden."));
    QTest::mouseClick(f->pbfThumb(), Qt::LeftButton, {}, mitte(1, 0));
    EXPECT_EQ(d.protokoll().value(1).titel, QStringLiteral("Fehler beim Laden eines Bildes"));
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);
    // Window 1 had already been opened when the loading failed and was closed again, so the count
    // is back at 0. The placeholder's click before it opened none.
    EXPECT_EQ(editoren.geschlossen, (QList<int>{1}));
    EXPECT_EQ(alben().Bildanzahl(f->nummer()), 2);
}

// A file that is there but cannot be read, of a kind the program does not
// read under a picture's name or damaged, is reported as damaged: the advice
// for a missing file (delete the thumbnail, take the picture in again) is
// not given. No editor window remains; the album keeps the picture.
TEST_F(Albumfenster_Test, LinkeTasteAufEineUnlesbareDateiMeldetSieDefekt)
{
    Editorattrappe editoren(&rahmen.bereich);
    QByteArray tiff = Tiff::schreiben({flaeche(QSize(40, 30), Qt::red)});
    // libtiff writes the directory behind the pixels: cut off, it is gone.
    tiff.truncate(tiff.size() - 20);
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
    };
    // The first two files hold another format than their ending says, the rest are cut short.
    // Where a length is given, it keeps zero bytes in the content: without it a QByteArray would
    // end at the first one.
    const Fall faelle[] = {
        {"pbm.bmp", QByteArray("P4\n8 2\n\x0F\xF0", 10)},
        {"webp.gif", Fremdformate::webp(QSize(40, 30))},
        {"kaputt.tif", tiff},
        {"kaputt.pcx", QByteArray("\x0A\x05\x01\x08\x00\x00", 6)},
        {"kaputt.tga", QByteArray("TGA?", 4)},
    };
    frmAlbum* f = schluesselalbum(1);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = ordner.filePath(QString::fromUtf8(fall.name));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(fall.inhalt);
        // Closed before the click, so that the whole content is in the file when the album reads
        // it.
        datei.close();
        alben().bildSetzen(f->nummer(), 1, eintrag(1, pfad), flaeche(QSize(151, 151), Qt::yellow));
        // A new script for each file, so the message looked at below is the one at 0.
        SkriptDialoge d;
        d.meldung(QStringLiteral("Datei defekt oder unbekanntes Format. Bitte Optionsschalter für Dateiformat prüfen."));
        QTest::mouseClick(f->pbfThumb(), Qt::LeftButton, {}, mitte(0, 0));
        EXPECT_TRUE(d.alleBeantwortet());
        EXPECT_EQ(d.protokoll().value(0).titel, QStringLiteral("Kann Bild-Datei nicht lesen"));
        EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);
        EXPECT_EQ(alben().Bildanzahl(f->nummer()), 1);
    }
}

TEST_F(Albumfenster_Test, MittlereTasteFragtVorDemEntfernen)
{
    frmAlbum* f = schluesselalbum(3);
    SkriptDialoge d;
    // The question names the picture and the script answers Ja. The picture behind it then moves
    // up, b3.bmp from place 3 to 2, and two columns are left: 2 * 151 = 302.
    d.meldung(QStringLiteral("b2.bmp"), Dialoge::Antwort::Ja);
    QTest::mouseClick(f->pbfThumb(), Qt::MiddleButton, {}, mitte(1, 0));
    EXPECT_TRUE(d.alleBeantwortet());
    EXPECT_EQ(alben().Bildanzahl(f->nummer()), 2);
    EXPECT_EQ(alben().bild(f->nummer(), 2).Dateiname, QStringLiteral("b3.bmp"));
    // The removal laid the window out anew.
    EXPECT_EQ(f->sizeHint(), QSize(302, 151));
}

TEST_F(Albumfenster_Test, GroessenpunktZwei)
{
    frmAlbum* f = schluesselalbum(1);
    // Needed because the size change makes the thumbnail again from the picture's file.
    flaeche(QSize(300, 200), Qt::green).save(ordner.filePath(QStringLiteral("b1.bmp")));
    // Item 4 belongs to 151 pixels, the fixture's cell size, and item 2 to 96.
    EXPECT_TRUE(f->mnuWindowSize(4)->isChecked());
    f->mnuWindowSize(2)->trigger();
    // The entry runs once its click has been delivered.
    QCoreApplication::processEvents();
    // The choice has to reach three places: this album, the default for new albums and the ini
    // file.
    EXPECT_EQ(alben().album(f->nummer()).Zellgroesse, 96);
    EXPECT_EQ(Albumvorgaben.Zellgroesse, 96);
    EXPECT_EQ(Ini_lesen(QStringLiteral("illu"), QStringLiteral("Format"), QString()), QStringLiteral("96"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(f->mnuWindowSize(i)->isChecked(), i == 2) << i;
    EXPECT_EQ(alben().thumbnail(f->nummer(), 1).size(), QSize(96, 96));
    EXPECT_EQ(f->sizeHint(), QSize(96, 96));
}

TEST_F(Albumfenster_Test, HandgeschriebenesFormatHaktKeinenPunkt)
{
    // 100 fits none of the five items. The album uses it all the same, and no item may claim to be
    // the current one.
    Albumvorgaben.Zellgroesse = 100;
    frmAlbum* f = schluesselalbum(1);
    EXPECT_EQ(alben().album(f->nummer()).Zellgroesse, 100);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(f->mnuWindowSize(i)->isChecked()) << i;
}

TEST_F(Albumfenster_Test, SchliessenNummeriertDieSpaeterenUm)
{
    // The album under the clipboard's name gets number 0, so the key text albums start at 1.
    // Albumanzahl() does not count it: after the closing below it reports 1, for b alone.
    const int n0 = Album_neu(alben(), Edition::aktuell().zwischenablage, Edition::aktuell().zwischenablage);
    ASSERT_EQ(n0, 0);
    frmAlbum* a = schluesselalbum(2);
    frmAlbum* b = schluesselalbum(3);
    ASSERT_EQ(b->nummer(), 2);
    EXPECT_TRUE(b->windowTitle().startsWith(QStringLiteral("Album 2:")));
    // A key text's album closes once its key text let it go.
    a->setWindowTitle(QStringLiteral("Löschen"));
    EXPECT_FALSE(a->mnuFileCloseAlbum()->isEnabled());
    ASSERT_TRUE(a->aussen()->close());
    EXPECT_EQ(alben().Albumanzahl(), 1);
    // Number 2 has become 1, and the window list, the window itself, its title and the picture
    // table must all agree on that.
    EXPECT_EQ(liste.fenster(1), b);
    EXPECT_EQ(b->nummer(), 1);
    EXPECT_TRUE(b->windowTitle().startsWith(QStringLiteral("Album 1:")));
    EXPECT_EQ(alben().Bildanzahl(1), 3);
}

namespace {

// The add-pictures dialog: notes the album's columns while it runs and adds
// one picture.
class Bilderdialogattrappe : public Bilderdialog
{
public:
    // Registered for as long as the object lives, so it must be created before the menu item is
    // called.
    Bilderdialogattrappe() { Bilder_hinzufuegen_Dialog::setzen(this); }
    ~Bilderdialogattrappe() override { Bilder_hinzufuegen_Dialog::setzen(nullptr); }
    void zeigen(int album, const QString& muster) override
    {
        Albumtabelle& alben = Albumtabelle::programm();
        // Read while the dialog is open, because the album is laid out again afterwards and the
        // value is then gone.
        spalten = alben.album(album).Spalten;
        vorgabe = muster;
        Bild_Eintrag b;
        b.Pfad = b.Dateiname = QStringLiteral("neu.bmp");
        QImage bild(151, 151, QImage::Format_RGB32);
        bild.fill(Qt::white);
        // Adds behind the last picture, as place number of pictures + 1.
        alben.bildSetzen(album, alben.Bildanzahl(album) + 1, b, bild);
    }
    int spalten = 0;
    // Starts as a dash so that an empty pattern handed over can be told from a dialog that was
    // never shown.
    QString vorgabe = QStringLiteral("-");
};

} // namespace

TEST_F(Albumfenster_Test, BilderHinzufuegenMitDenSpaltenDerGanzenBreite)
{
    Bilderdialogattrappe dialog;
    frmAlbum* f = schluesselalbum(3);
    // The scroll bar's width depends on the style in use, so it is asked for instead of being
    // assumed.
    const int s = f->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    f->mnuFileAddImages_Click();
    // While the dialog runs the album counts on the whole width. With a scroll bar of 16 pixels,
    // for example, (1100 - 16) / 151 is about 7.18, rounded to 7 columns.
    EXPECT_EQ(dialog.spalten, static_cast<int>(std::lrint((1100.0 - s) / 151)));
    EXPECT_EQ(dialog.vorgabe, QString());
    // Laid out again once the dialog closed: three columns beside the text.
    EXPECT_EQ(alben().album(f->nummer()).Spalten, 3);
    EXPECT_EQ(alben().Bildanzahl(f->nummer()), 4);
    // Four pictures in three columns take two rows: 453 by 302.
    EXPECT_EQ(f->sizeHint(), QSize(453, 302));
}
