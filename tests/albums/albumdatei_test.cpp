// The album file: its bytes, reading it back, refusing bad files, saving
// through the checked save and the save commands.
#include "support/albumbeobachter_attrappe.h"
#include "albums/albumdatei.h"
#include "albums/albumspeicher.h"
#include "albums/thumbnail.h"
#include "editions/edition.h"
#include "platform/picbuf.h"
#include "platform/tiff.h"
#include "settings/dateiliste.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "support/riesendateien.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened yields the bytes "<fehlt>" instead of an empty array, so a
// comparison can tell a missing file from an empty one.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Replaces whatever the file held. The assertions end only this helper, as a fatal gtest failure
// does in a called function; the calling test is marked as failed but runs on.
void schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(daten), daten.size());
}

// One flat colour whose hue follows from i: 1 gives 37, 10 gives 370 % 360 = 10. Equal numbers
// give equal pictures, so a test can rebuild the picture it expects. Saturation and value of 200
// put the lightness near 121, neither white nor dark, which the count of band pixels in
// BeimOeffnenBekommtJedesBildSeinBand relies on.
QImage farbbild(int i, int seite = 20)
{
    QImage bild(seite, seite, QImage::Format_RGB32);
    bild.fill(QColor::fromHsv((i * 37) % 360, 200, 200));
    return bild;
}

// An album file made by hand: `n` thumbnails and the given tail.
QByteArray datei(int n, const QByteArray& schwanz)
{
    QList<QImage> bilder;
    for (int i = 0; i < n; ++i)
        bilder.append(farbbild(i));
    return Tiff::schreiben(bilder) + schwanz;
}

QByteArray zeilen(int n)
{
    QByteArray s;
    for (int i = 1; i <= n; ++i)
        s += QByteArray::number(i) + ",\"D:\\bt\\carab\\bilder\\B" + QByteArray::number(i) + ".JPG\",7,1\r\n";
    return s;
}

// Each test gets its own folder, album table and observer. Albumvorgaben is global and opening an
// album changes its cell size, so it is reset before and after each test.
class Albumdatei : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumvorgaben = Albumvorgabewerte();
        // The thumbnails made in these tests are therefore 80 by 80 pixels, a size that several
        // expectations name.
        Albumvorgaben.Zellgroesse = 80;
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override { Albumvorgaben = Albumvorgabewerte(); }

    // An unnamed album of `n` pictures whose files lie in the test folder.
    int album(int n, int farbtiefe = 24)
    {
        // Returns the album's number, which the table's other calls take. The empty title leaves
        // the album unnamed, so the save commands have to ask for a file.
        const int a = Album_neu(alben, QString(), Edition::aktuell().leer);
        alben.album(a).Farbtiefe = farbtiefe;
        for (int i = 1; i <= n; ++i) {
            const QString pfad = ordner.filePath(QStringLiteral("Bild%1.jpg").arg(i));
            // The file is really written, because the album's entry refers to the picture on disk
            // as well as to the one handed over in memory.
            farbbild(i, 60).save(pfad, "JPG");
            Picbuf quelle;
            quelle.Bildinhalt(farbbild(i, 60));
            // The place, the path and the type are handed over as variables. A place of -1 asks
            // for no particular one; after the call it holds the number the picture got, which
            // ThumbnailsWerdenGeschriebenWieSieGemachtWurden uses for the caption and the picture
            // line.
            int platz = -1;
            QString p = pfad;
            int typ = 0;
            // Only picture 3 gets a page other than 1, so a page that is lost or replaced by 1 on
            // the way to the file and back shows up in the tests that save three pictures.
            Bild_hinzufuegen(alben, quelle, a, platz, p, QStringLiteral("Bild%1.jpg").arg(i), typ, i == 3 ? 9 : 1);
        }
        return a;
    }

    QString pfad(const QString& name) const { return ordner.filePath(name); }

    QTemporaryDir ordner;
    Albumbeobachter_Attrappe fenster;
    Albumtabelle alben;
};

} // namespace

TEST_F(Albumdatei, DreiBilderMit256FarbenByteFuerByte)
{
    const int a = album(3, 8);
    const QString ziel = pfad(QStringLiteral("Kaefer.imk"));
    ASSERT_TRUE(Album_speichern(alben, a, ziel));

    const QByteArray bytes = lesen(ziel);
    // The whole tail is spelled out: a # before the first line, then number, quoted path, type and
    // page for each picture, and last the quoted number of colours. An album of 8 bits ends in
    // "256".
    const QByteArray schwanz = "#1,\"" + pfad(QStringLiteral("Bild1.jpg")).toUtf8() + "\",7,1\r\n2,\""
        + pfad(QStringLiteral("Bild2.jpg")).toUtf8() + "\",7,1\r\n3,\"" + pfad(QStringLiteral("Bild3.jpg")).toUtf8()
        + "\",7,9\r\n\"256\"\r\n";
    // On failure ten bytes more than the tail are printed, so that a shift at the seam between
    // pictures and tail can be seen.
    ASSERT_TRUE(bytes.endsWith(schwanz)) << bytes.right(schwanz.size() + 10).toStdString();
    // The part before the tail is the three thumbnails as one TIFF, 8 bits each.
    const QList<Tiff::Seite> seiten = Tiff::alleLesen(bytes.left(bytes.size() - schwanz.size()));
    ASSERT_EQ(seiten.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seiten[i].bits, 8);
        EXPECT_EQ(seiten[i].groesse, QSize(80, 80));
    }
    // A successful save clears the mark for unsaved changes and puts the path at the head of the
    // list of recent album files.
    EXPECT_FALSE(alben.album(a).Geaendert);
    EXPECT_EQ(Dateiliste_lesen(QStringLiteral("Album Files")).value(0), ziel);
}

// A key text's album of 24 bits keeps the thumbnail of a missing figure in
// fewer bytes than one of many colours; its file holds each thumbnail
// exactly as it was made.
TEST_F(Albumdatei, ThumbnailsWerdenGeschriebenWieSieGemachtWurden)
{
    const Edition& e = Edition::aktuell();
    const int a = Album_neu(alben, e.leer, e.leer);
    ASSERT_EQ(alben.album(a).Farbtiefe, 24);
    Picbuf weiss;
    weiss.Neu_anlegen(80, 80, qRgb(255, 255, 255));
    QImage verlauf(60, 60, QImage::Format_RGB32);
    // Many colours on purpose: red and green climb in steps of 4 up to 4 * 59 = 236, and blue
    // wraps at 256, so 59 * 59 = 3481 becomes 153. The white picture is the opposite case with a
    // single colour.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            verlauf.setPixel(x, y, qRgb(4 * x, 4 * y, (x * y) % 256));
    const QString bunt = pfad(QStringLiteral("bunt.jpg"));
    ASSERT_TRUE(verlauf.save(bunt, "JPG"));
    Picbuf quelleBunt;
    quelleBunt.Bildinhalt(verlauf);
    // The sources are held by reference, so both Picbufs must outlive this array. Only the second
    // path has a file behind it; the third field tells the expected thumbnail that its figure is
    // missing.
    const struct
    {
        const Picbuf& quelle;
        QString pfad;
        bool fehlt;
    } bilder[] = {{weiss, pfad(QStringLiteral("bilder/fehlt.jpg")), true}, {quelleBunt, bunt, false}};
    QList<QImage> gemacht;
    QList<Albumzeile> zeilen;
    for (const auto& b : bilder) {
        int platz = -1;
        QString p = b.pfad;
        int typ = 0;
        const QString name = QFileInfo(b.pfad).fileName();
        Bild_hinzufuegen(alben, b.quelle, a, platz, p, name, typ, 1);
        // Has to come after Bild_hinzufuegen, since the caption contains the number which that
        // call puts into platz. The expected thumbnail is made from the same picture, cell size
        // and depth, but without going through the album.
        gemacht.append(Thumbnail_machen(b.quelle.bild(), b.quelle.Originalgroesse(), 80, 24,
                                        Beschriftung(true, platz, name), b.fehlt));
        zeilen.append({platz, b.pfad, typ, 1});
    }

    const auto bytes = Albumdatei_bytes(alben, a);
    const auto schwanz = Albumschwanz(zeilen, 24);
    // Both results are optional and are dereferenced below, so the test must stop here if either
    // is empty.
    ASSERT_TRUE(bytes && schwanz);
    EXPECT_EQ(*bytes, Tiff::schreiben(gemacht) + *schwanz);
}

TEST_F(Albumdatei, WirdAlsNeuesAlbumZurueckgelesen)
{
    const int a = album(3, 8);
    const QString ziel = pfad(QStringLiteral("Kaefer.imk"));
    ASSERT_TRUE(Album_speichern(alben, a, ziel));
    // A value other than the saved album's 80, so that the check for 80 further down proves that
    // opening the file set it.
    Albumvorgaben.Zellgroesse = 151;

    const int b = Album_oeffnen(alben, ziel);
    // The album that wrote the file is still in the table. Opening does not replace it but adds a
    // second one under the next number.
    ASSERT_EQ(b, a + 1);
    EXPECT_EQ(alben.album(b).Titel, QStringLiteral("Kaefer.imk"));
    EXPECT_EQ(alben.album(b).Pfad, ziel);
    EXPECT_EQ(alben.album(b).Farbtiefe, 8);
    EXPECT_EQ(alben.album(b).Kopie_Nr, 1);
    EXPECT_FALSE(alben.album(b).Geaendert);
    ASSERT_EQ(alben.Bildanzahl(b), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(alben.bild(b, i).Nummer, i);
        EXPECT_EQ(alben.bild(b, i).Pfad, alben.bild(a, i).Pfad);
        EXPECT_EQ(alben.bild(b, i).Dateiname, QStringLiteral("Bild%1.jpg").arg(i));
        EXPECT_EQ(alben.bild(b, i).Bildtyp, 7);
    }
    EXPECT_EQ(alben.bild(b, 3).Seite, 9);
    // The opened album's cell size is the one for albums made afterwards.
    EXPECT_EQ(Albumvorgaben.Zellgroesse, 80);
    EXPECT_EQ(fenster.nur(QStringLiteral("anordnen")).last(), QStringLiteral("anordnen %1").arg(b));
}

// Opening an album file draws each thumbnail's caption band anew with the
// file name of its picture line, over whatever the file's thumbnail shows
// there; the picture above the band keeps its look.
TEST_F(Albumdatei, BeimOeffnenBekommtJedesBildSeinBand)
{
    const QString datei = pfad(QStringLiteral("farben.imk"));
    // The thumbnails in this file are plain colour without any band, so white and dark pixels
    // found at the bottom afterwards must come from the opening.
    schreiben(datei, Tiff::schreiben({farbbild(0, 60), farbbild(1, 60)}) + "#" + zeilen(2) + "\"167\"\r\n");
    const int n = Album_oeffnen(alben, datei);
    ASSERT_GE(n, 1);
    ASSERT_EQ(alben.Bildanzahl(n), 2);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const QImage t = alben.thumbnail(n, i).convertToFormat(QImage::Format_RGB32);
        // The band is taken as the lowest 16 rows; a lower picture would make the loop start at a
        // negative row.
        ASSERT_GT(t.height(), 16);
        int weiss = 0, dunkel = 0;
        for (int y = t.height() - 16; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                const QColor c = t.pixelColor(x, y);
                // Each comparison adds 1 or 0. The plain colour beneath, with a lightness near
                // 121, counts for neither, so a thumbnail without its band would leave both sums
                // at 0.
                weiss += c.lightness() > 240;
                dunkel += c.lightness() < 80;
            }
        EXPECT_GT(weiss, t.width() * 16 / 2) << "the band is white";
        EXPECT_GT(dunkel, 0) << "and carries the name";
        // The point lies right of the middle and above the band, at (45, 30) in a picture of 60 by
        // 60. Picture i of the album was written as farbbild(i - 1), and a flat colour must come
        // back exactly.
        EXPECT_EQ(t.pixelColor(t.width() * 3 / 4, t.height() / 2), farbbild(i - 1).pixelColor(0, 0));
    }
}

TEST_F(Albumdatei, LangeFelderUndVieleBilder)
{
    // The writer writes pages beyond 9 and type 99 in full; they read back whole.
    const QByteArray zwoelf = datei(2, "#1,\"a.tif\",1,12\r\n2,\"Zwischenablage\",99,32767\r\n\"167\"\r\n");
    // Two digit pages, a type of 99 and a page of 32767 are all valid; the page 40000 is refused
    // in SchlechteDateienWerdenAbgewiesen. The closing "167" stands for 24 bits.
    const Albumdateiinhalt lang = Albumdatei_lesen(zwoelf);
    ASSERT_EQ(lang.meldung, 0);
    ASSERT_EQ(lang.zeilen.size(), 2);
    EXPECT_EQ(lang.zeilen[0].Seite, 12);
    EXPECT_EQ(lang.zeilen[1].Bildtyp, 99);
    EXPECT_EQ(lang.zeilen[1].Seite, 32767);
    EXPECT_EQ(lang.Farbtiefe, 24);

    // 200 pictures: more than a 16-bit window of 256 bytes each would hold.
    const Albumdateiinhalt viele = Albumdatei_lesen(datei(200, "#" + zeilen(200) + "\"016\"\r\n"));
    ASSERT_EQ(viele.meldung, 0);
    ASSERT_EQ(viele.zeilen.size(), 200);
    EXPECT_EQ(viele.zeilen[199].Nummer, 200);
    EXPECT_EQ(viele.zeilen[199].Pfad, QStringLiteral("D:\\bt\\carab\\bilder\\B200.JPG"));
    EXPECT_EQ(viele.thumbnails.size(), 200);
    EXPECT_EQ(viele.Farbtiefe, 4);
}

TEST_F(Albumdatei, AltesAlbumNachWarnung)
{
    const QString alt = pfad(QStringLiteral("alt.IMK"));
    // The tail starts without the #, and that alone marks the album as an old one; the rest is as
    // in a new file. The capital extension is accepted too.
    schreiben(alt, datei(2, zeilen(2) + "\"167\"\r\n"));
    EXPECT_TRUE(Albumdatei_lesen(lesen(alt)).alt);

    SkriptDialoge dialoge;
    // The warning does not stop the opening. That it really appeared is shown by alleBeantwortet
    // at the end.
    dialoge.meldung(QStringLiteral("altes ImageKnife-Album"));
    const int n = Album_oeffnen(alben, alt);
    ASSERT_GE(n, 1);
    EXPECT_EQ(alben.Bildanzahl(n), 2);
    EXPECT_EQ(alben.bild(n, 2).Dateiname, QStringLiteral("B2.JPG"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(Albumdatei, SchlechteDateienWerdenAbgewiesen)
{
    // A valid file that the first two cases cut short. Used whole under a wrong extension at the
    // end, it leaves the name as the only reason to refuse it.
    const QByteArray gut = datei(3, "#" + zeilen(3) + "\"256\"\r\n");
    const QByteArray tiff = datei(3, QByteArray());
    struct Fall
    {
        const char* name;
        QByteArray bytes;
        QString meldung;
    };
    const QList<Fall> faelle = {
        {"abgeschnitten im Schwanz", gut.left(gut.size() - 5), QStringLiteral("(2)")},
        {"abgeschnitten in den Bildern", gut.left(60), QStringLiteral("(1)")},
        {"leer", QByteArray(), QStringLiteral("(1)")},
        {"Bilder ohne TIFF", QByteArray(500, 'x') + "#" + zeilen(3) + "\"256\"\r\n", QStringLiteral("(1)")},
        {"mehr Zeilen als Bilder", tiff + "#" + zeilen(4) + "\"256\"\r\n", QStringLiteral("(2)")},
        {"weniger Zeilen als Bilder", tiff + "#" + zeilen(2) + "\"256\"\r\n", QStringLiteral("(2)")},
        {"eine Zeile zu viel vorn", tiff + "#1,\"x\",7,1\r\n" + zeilen(3) + "\"256\"\r\n", QStringLiteral("(2)")},
        {"NUL im Pfad", tiff + QByteArrayLiteral("#1,\"a\0b\",7,1\r\n") + zeilen(3).mid(zeilen(1).size()) + "\"256\"\r\n",
         QStringLiteral("(2)")},
        {"Seite 0", tiff + "#" + zeilen(2) + "3,\"c\",7,0\r\n\"256\"\r\n", QStringLiteral("(2)")},
        {"Seite zu gross", tiff + "#" + zeilen(2) + "3,\"c\",7,40000\r\n\"256\"\r\n", QStringLiteral("(2)")},
        {"unbekannter Typ", tiff + "#" + zeilen(2) + "3,\"c\",42,1\r\n\"256\"\r\n", QStringLiteral("(2)")},
        {"verlorenes Anfuehrungszeichen", tiff + "#" + zeilen(2) + "3,\"c,7,1\r\n\"256\"\r\n", QStringLiteral("(2)")},
        {"doppelte Nummer", tiff + "#" + zeilen(2) + "2,\"c\",7,1\r\n\"256\"\r\n", QStringLiteral("(2)")},
        {"Nummer ausserhalb", tiff + "#" + zeilen(2) + "9,\"c\",7,1\r\n\"256\"\r\n", QStringLiteral("(2)")},
        {"ohne Tiefenzeile", tiff + "#" + zeilen(3), QStringLiteral("(2)")},
        {"unbekannte Tiefe", tiff + "#" + zeilen(3) + "\"999\"\r\n", QStringLiteral("(3)")},
        {"Pfad aus dem Ordner hinaus", tiff + "#" + zeilen(2) + "3,\"..\\geheim.jpg\",7,1\r\n\"256\"\r\n",
         QStringLiteral("(2)")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString datei = pfad(QStringLiteral("schlecht.imk"));
        schreiben(datei, fall.bytes);
        const int vorher = alben.Albumanzahl();
        // Emptied for each case, so that the check below sees only what this opening reported. A
        // refused file must not have touched any window, not even to take something back.
        fenster.ereignisse.clear();
        SkriptDialoge dialoge;
        dialoge.meldung(fall.meldung);
        EXPECT_EQ(Album_oeffnen(alben, datei), -1);
        EXPECT_EQ(alben.Albumanzahl(), vorher);
        EXPECT_TRUE(fenster.ereignisse.isEmpty()) << fenster.ereignisse.join(u' ').toStdString();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    // The extension is taken after the last dot.
    const QString doppelt = pfad(QStringLiteral("kaefer.imk.alt"));
    // The content is valid here, so the refusal can only come from the name, whose last extension
    // is .alt.
    schreiben(doppelt, gut);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("(1)"));
    EXPECT_EQ(Album_oeffnen(alben, doppelt), -1);
    // The count of 0 also covers the cases above: none of them left an album behind.
    EXPECT_EQ(alben.Albumanzahl(), 0);
}

TEST_F(Albumdatei, WinzigeDateiMitRiesigenBildernWirdVorDemDekodierenAbgelehnt)
{
    struct Fall
    {
        const char* name;
        QList<QSize> groessen;
        QString nennt;   // what the message says of the sizes
    };
    // The sizes sit on both sides of the limit for one picture: 41474 * 3792 is about 157 million
    // pixels and too much alone, 6000 * 6000 is 36 million and passes, but four of them make 144
    // million.
    const QList<Fall> faelle = {
        // Four images each beyond what one picture may have: a file of some 700 bytes.
        {"riesige Bilder", QList<QSize>(4, QSize(41474, 3792)), QStringLiteral("41474 × 3792")},
        // Four images each within it, together beyond what one file may hold.
        {"zusammen zu viel", QList<QSize>(4, QSize(6000, 6000)), QStringLiteral("zusammen")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString datei = pfad(QStringLiteral("riese.imk"));
        schreiben(datei, Riesendateien::tiff(fall.groessen) + "#" + zeilen(4) + "\"167\"\r\n");
        EXPECT_LT(lesen(datei).size(), 1000);
        const int vorher = alben.Albumanzahl();
        // Read before the calls and compared as a difference, since the process has its own use of
        // memory, which depends on the tests run earlier.
        const qint64 speicher = Riesendateien::spitzenspeicherMB();
        SkriptDialoge dialoge;
        // Two messages are expected because Album_pruefen and Album_oeffnen each read the file and
        // each report it.
        dialoge.meldung(QStringLiteral("zu groß")).meldung(QStringLiteral("zu groß"));
        EXPECT_EQ(Album_pruefen(datei).Bilderzahl, 0);
        EXPECT_EQ(Album_oeffnen(alben, datei), -1);
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - speicher, 64) << "nothing of the claimed gigabytes is taken";
        EXPECT_EQ(alben.Albumanzahl(), vorher);
        ASSERT_EQ(dialoge.protokoll().size(), 2);
        for (const SkriptDialoge::Aufruf& aufruf : dialoge.protokoll())
            EXPECT_TRUE(aufruf.text.contains(fall.nennt)) << aufruf.text.toStdString();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
}

TEST_F(Albumdatei, ZellgroesseBleibtInDenGroessenDesAlbumfensters)
{
    struct Fall
    {
        int breite;   // of the first thumbnail
        int zelle;    // the cell size for albums made afterwards
    };
    // The width of the first thumbnail becomes the cell size, held between 80 and 201: 8000 gives
    // 201, 49 gives 80, and 121 and 130 stay. The first case leaves 201 behind, so the 80 after it
    // comes from the opening and not from SetUp.
    for (const Fall& fall : {Fall{8000, 201}, Fall{49, 80}, Fall{121, 121}, Fall{130, 130}}) {
        SCOPED_TRACE(fall.breite);
        // A height of 10 and a second thumbnail 20 pixels wide would both lead to other values, so
        // the test shows that neither counts.
        QImage erstes(fall.breite, 10, QImage::Format_RGB32);
        erstes.fill(Qt::blue);
        const QString datei = pfad(QStringLiteral("zelle.imk"));
        schreiben(datei, Tiff::schreiben({erstes, farbbild(2)}) + "#" + zeilen(2) + "\"167\"\r\n");
        ASSERT_GE(Album_oeffnen(alben, datei), 1);
        EXPECT_EQ(Albumvorgaben.Zellgroesse, fall.zelle);
        const int spaeter = Album_neu(alben, QString(), Edition::aktuell().leer);
        EXPECT_EQ(alben.album(spaeter).Zellgroesse, fall.zelle);
    }
}

TEST_F(Albumdatei, PlatzhalterBleibenDraussen)
{
    const Edition& e = Edition::aktuell();
    // Made with the clipboard's word, this album is number 0, the one saved at the end of the
    // test.
    Album_neu(alben, e.zwischenablage, e.zwischenablage);
    const int a = album(2);
    Picbuf quelle;
    quelle.Neu_anlegen(10, 10, qRgb(0, 0, 0));
    // Only a path that is a placeholder's word goes, not one holding it.
    for (const QString& wort : {e.twain, QStringLiteral("/x/Twain/bild.tif")}) {
        int platz = -1;
        QString p = wort;
        int typ = 0;
        Bild_hinzufuegen(alben, quelle, a, platz, p, wort, typ, 1);
    }
    const QString ziel = pfad(QStringLiteral("p.imk"));
    ASSERT_TRUE(Album_speichern(alben, a, ziel));
    const Albumdateiinhalt inhalt = Albumdatei_lesen(lesen(ziel));
    // Two pictures from album(2) and the path that merely contains the word make three lines. The
    // placeholder leaves no gap in the numbers, so the last path is number 3, and the album itself
    // counts three pictures as well.
    ASSERT_EQ(inhalt.zeilen.size(), 3);
    EXPECT_EQ(inhalt.zeilen[2].Pfad, QStringLiteral("/x/Twain/bild.tif"));
    EXPECT_EQ(inhalt.zeilen[2].Nummer, 3);
    EXPECT_EQ(alben.Bildanzahl(a), 3);

    // Album 0 holds only placeholders: the last one stays and is written.
    ASSERT_TRUE(Album_speichern(alben, 0, pfad(QStringLiteral("null.imk"))));
    const Albumdateiinhalt null = Albumdatei_lesen(lesen(pfad(QStringLiteral("null.imk"))));
    ASSERT_EQ(null.zeilen.size(), 1);
    EXPECT_EQ(null.zeilen[0].Pfad, e.twain);
}

TEST_F(Albumdatei, PfadeDieDerSchwanzNichtHaltenKannWerdenAbgelehnt)
{
    // A quote would end the path's field early and a line break its line; the third path has a
    // character that the tail's text cannot hold.
    for (const QString& pfad : {QStringLiteral("/a/\"b\".jpg"), QStringLiteral("/a/b\r\n.jpg"),
                                QStringLiteral("/a/\u4e2d.jpg")}) {
        // The loop variable hides the fixture's method of the same name, hence this->.
        const QString ziel = this->pfad(QStringLiteral("x.imk"));
        schreiben(ziel, "alt");
        // The album starts with a valid picture, so one bad path is enough to refuse the whole
        // file. The old content must survive and the album must stay marked as changed.
        const int a = album(1);
        Picbuf quelle;
        quelle.Neu_anlegen(10, 10, qRgb(0, 0, 0));
        int platz = -1;
        QString p = pfad;
        int typ = 0;
        Bild_hinzufuegen(alben, quelle, a, platz, p, QStringLiteral("b.jpg"), typ, 1);
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("kann in keiner Albumdatei stehen"));
        EXPECT_FALSE(Album_speichern(alben, a, ziel));
        EXPECT_EQ(lesen(ziel), QByteArray("alt"));
        EXPECT_TRUE(alben.album(a).Geaendert);
    }
}

// As root a folder without write permission is still written to, so there
// the disk is full instead.
TEST_F(Albumdatei, MisslungenesSpeichernLaesstAllesWieEsWar)
{
    const int a = album(2);
    QDir(ordner.path()).mkdir(QStringLiteral("fest"));
    const QString fest = pfad(QStringLiteral("fest"));
    // Must be written before the folder loses its write permission. The file itself stays
    // writable, so only a save that creates a new file in the folder fails here.
    schreiben(fest + QStringLiteral("/a.imk"), "alt");
    ASSERT_TRUE(QFile::setPermissions(fest, QFile::ReadOwner | QFile::ExeOwner));
    // Tries out whether the permission has any effect for this user; if the file can be created,
    // the test moves to the full disk.
    const bool schreibbar = QFile(fest + QLatin1String("/probe")).open(QIODevice::WriteOnly);
    QString ziel = fest + QStringLiteral("/a.imk");
    VollerDatentraeger platte;
    if (schreibbar) {
        if (!platte.bereit())
            GTEST_SKIP() << platte.grund().toStdString();
        ziel = platte.pfad(QStringLiteral("a.imk"));
        // The old content has to be on the disk before it is filled, as there is no room for it
        // afterwards.
        schreiben(ziel, "alt");
        ASSERT_TRUE(platte.fuellen());
    }
    // A known entry at the head of the list shows whether the failed save put its own path in
    // front of it.
    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/frueher.imk"), QStringLiteral("Album Files")));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Routine Album_speichern"));
    EXPECT_FALSE(Album_speichern(alben, a, ziel));
    EXPECT_EQ(lesen(ziel), QByteArray("alt"));
    EXPECT_TRUE(alben.album(a).Geaendert);
    EXPECT_EQ(Dateiliste_lesen(QStringLiteral("Album Files")).value(0), QStringLiteral("/frueher.imk"));
    // Without write permission on the folder its files could not be deleted when the temporary
    // directory is removed.
    QFile::setPermissions(fest, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Albumdatei, SpeichernUnterSchlaegtDenNamenDesSchluesselsVor)
{
    Texttabelle texte;
    QObject textfenster;
    Textfenster_Eintrag carabus;
    carabus.Dateiname = QStringLiteral("Carabus.TXT");
    const int a = album(1);
    // The key text is tied to the album by this number alone. From its file name Carabus.TXT comes
    // the proposal Carabus.imk.
    carabus.Albumnummer = a;
    texte.hinzufuegen(&textfenster, carabus);

    SkriptDialoge dialoge;
    // Cancel changes nothing.
    dialoge.dateiSpeichern(std::nullopt);
    EXPECT_FALSE(Album_speichern_Befehl(alben, texte, a));
    EXPECT_EQ(dialoge.protokoll().last().vorschlag, QStringLiteral("Carabus.imk"));
    EXPECT_EQ(alben.album(a).Titel, Edition::aktuell().ohneNamen);

    const QString ziel = pfad(QStringLiteral("Kaefer.imk"));
    dialoge.dateiSpeichern(ziel);
    EXPECT_TRUE(Album_speichern_unter(alben, texte, a));
    EXPECT_EQ(alben.album(a).Titel, QStringLiteral("Kaefer.imk"));
    EXPECT_EQ(alben.album(a).Pfad, ziel);
    // The window's title shows the name in small letters, while the album's own title keeps it as
    // the user typed it.
    EXPECT_EQ(fenster.nur(QStringLiteral("titel")).last(), QStringLiteral("titel %1 Album %1: kaefer.imk( 0)").arg(a));

    // Named now: Save writes at once, without a dialog.
    alben.album(a).Geaendert = true;
    EXPECT_TRUE(Album_speichern_Befehl(alben, texte, a));
    EXPECT_FALSE(alben.album(a).Geaendert);
    EXPECT_TRUE(dialoge.alleBeantwortet());

    // Album 0's path is its word, no file: it goes through the dialog too.
    Album_neu(alben, Edition::aktuell().zwischenablage, Edition::aktuell().zwischenablage);
    dialoge.dateiSpeichern(std::nullopt);
    EXPECT_FALSE(Album_speichern_Befehl(alben, texte, 0));
    EXPECT_TRUE(dialoge.alleBeantwortet());

    // No key text of its own: "Album.imk".
    const int b = album(1);
    dialoge.dateiSpeichern(std::nullopt);
    EXPECT_FALSE(Album_speichern_unter(alben, texte, b));
    EXPECT_EQ(dialoge.protokoll().last().vorschlag, QStringLiteral("Album.imk"));
}

// "Speicher Album als..." proposes a new album file where the group keeps
// its figures and albums, on this disk whatever server the HTML view reads
// the group's pages from.
TEST_F(Albumdatei, SpeichernUnterSchlaegtDenBilderordnerVor)
{
    const QString stamm = ordner.path() + QStringLiteral("/bt/");
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("carab/bilder")));
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("cychr")));
    struct Fall
    {
        const char* was;
        QString stammverzeichnis;
        QString kurzform;
        QString ordner;
    };
    const Fall faelle[] = {
        {"the group's picture folder", stamm, QStringLiteral("carab"), stamm + QStringLiteral("carab/bilder")},
        {"a group without one: the group's folder", stamm, QStringLiteral("cychr"), stamm + QStringLiteral("cychr")},
        {"no base directory: the home folder", QString(), QStringLiteral("carab"), QDir::homePath()},
    };
    // These settings are global and the fixture does not reset them, so they are kept here and put
    // back at the end for the tests that follow.
    const QString vorherStamm = Einstellungen.Stammverzeichnis;
    const QString vorherKurzform = Aktueller_Gruppeneintrag().Kurzform;
    const QString vorherGruppe = Einstellungen.Gruppenverzeichnis;
    // The HTML view reads the group from a server.
    Einstellungen.Gruppenverzeichnis = QStringLiteral("http://example.org/carab/");
    Texttabelle texte;
    const int a = album(1);
    for (const Fall& f : faelle) {
        Einstellungen.Stammverzeichnis = f.stammverzeichnis;
        Aktueller_Gruppeneintrag().Kurzform = f.kurzform;
        SkriptDialoge dialoge;
        // Cancelling is enough, because only the folder proposed to the dialog is checked and
        // nothing gets written.
        dialoge.dateiSpeichern(std::nullopt);
        EXPECT_FALSE(Album_speichern_unter(alben, texte, a)) << f.was;
        // Both sides are cleaned, so a trailing slash makes no difference. If no dialog was
        // opened, value(0) gives an empty record and the comparison fails instead of reading
        // beyond the list.
        EXPECT_EQ(QDir::cleanPath(dialoge.protokoll().value(0).ordner), QDir::cleanPath(f.ordner)) << f.was;
    }
    Einstellungen.Stammverzeichnis = vorherStamm;
    Aktueller_Gruppeneintrag().Kurzform = vorherKurzform;
    Einstellungen.Gruppenverzeichnis = vorherGruppe;
}

TEST_F(Albumdatei, VorschauStreifen)
{
    struct Fall
    {
        int n, wert, bild;
        std::optional<QPoint> platz;
    };
    // The strip shows two columns of four rows, and each step scrolls by one row. Up to 8 pictures
    // need no step; 9 and 10 need one, 11 needs two.
    EXPECT_EQ(Albumvorschau::maximum(5), 0);
    EXPECT_EQ(Albumvorschau::maximum(9), 1);
    EXPECT_EQ(Albumvorschau::maximum(10), 1);
    EXPECT_EQ(Albumvorschau::maximum(11), 2);
    // The position counts from 0 as bild - 1 - 2 * wert, with the column from the remainder by 2
    // and the row from the quotient. Picture 9 at step 1 gives 6, so column 0 and row 3. Picture 1
    // at step 1 gives -2 and picture 9 at step 0 gives 8, both outside the strip and so without a
    // place.
    const QList<Fall> faelle = {
        {5, 0, 1, QPoint(0, 0)}, {5, 0, 2, QPoint(1, 0)}, {5, 0, 5, QPoint(0, 2)},
        {9, 1, 1, std::nullopt}, {9, 1, 3, QPoint(0, 0)}, {9, 1, 9, QPoint(0, 3)},
        {10, 1, 10, QPoint(1, 3)}, {10, 0, 9, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Albumvorschau::platz(f.bild, f.n, f.wert), f.platz) << f.n << ' ' << f.wert << ' ' << f.bild;
}

// An album written by an earlier version names its pictures in capitals,
// whatever letters the files have. It opens, finds each file, shows it by its
// own name and, saved again, names the files as they stand on disk, so that
// every reader on a file system that tells letters apart finds them.
TEST_F(Albumdatei, EinAlbumMitNamenInGrossbuchstabenFindetSeineDateienUndSchreibtSieWieAufDerPlatte)
{
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("bilder")));
    const QString datei = pfad(QStringLiteral("bilder/carabus_auratus.jpg"));
    // Needs the convert program of ImageMagick; if it cannot be started, the result is not 0 and
    // the test stops here.
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("64x48"),
                                                            QStringLiteral("gradient:red-blue"), datei}),
              0);
    // Only the file name differs in case from the one on disk; the folder is written as it is.
    const QString gross = pfad(QStringLiteral("bilder/CARABUS_AURATUS.JPG"));
    const QString alt = pfad(QStringLiteral("alt.imk"));
    const QByteArray frueher = Tiff::schreiben({farbbild(0, 60)}) + "#1,\"" + gross.toUtf8() + "\",7,1\r\n\"167\"\r\n";
    schreiben(alt, frueher);

    const int n = Album_oeffnen(alben, alt);
    ASSERT_GE(n, 1);
    ASSERT_EQ(alben.Bildanzahl(n), 1);
    // The path is corrected in the album while opening, yet the album does not count as changed
    // and its file keeps its bytes. The corrected name reaches a file only with the next save.
    EXPECT_EQ(alben.bild(n, 1).Pfad, datei);
    EXPECT_EQ(alben.bild(n, 1).Dateiname, QStringLiteral("carabus_auratus.jpg"));
    EXPECT_EQ(alben.bild(n, 1).Dateilaenge, QFileInfo(datei).size());
    // Opening changes nothing the user would have to save.
    EXPECT_FALSE(alben.album(n).Geaendert);
    EXPECT_EQ(lesen(alt), frueher);

    const QString neu = pfad(QStringLiteral("neu.imk"));
    ASSERT_TRUE(Album_speichern(alben, n, neu));
    const QByteArray geschrieben = lesen(neu);
    // The quotes are part of the search, so the whole field must match and not just a piece of a
    // longer path.
    EXPECT_TRUE(geschrieben.contains("\"" + datei.toUtf8() + "\"")) << geschrieben.right(200).toStdString();
    EXPECT_FALSE(geschrieben.contains("CARABUS_AURATUS.JPG"));
}
