// A picture dragged out of an album and dropped: into an ordinary album at
// the drop place, into a key text's album as its next figure, refused back
// into its own key album, and from an album that closed before the drop.
#include "support/albumbeobachter_attrappe.h"
#include "support/englische_ausgabe.h"
#include "support/formatierziel_attrappe.h"
#include "albums/albumspeicher.h"
#include "albums/bildablegen.h"
#include "editions/edition.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "shared/zieheintrag.h"
#include "support/skriptdialoge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Schluesselfenster : QObject, FormatierzielAttrappe
{
};

// Steps of 67 degrees round the hue circle give each picture used here its own colour: 1 gives 67,
// 7 gives 469 - 360 = 109, 11 gives 737 - 720 = 17. A thumbnail's pixel therefore tells which
// picture it came from.
QColor farbe(int k)
{
    return QColor::fromHsv((k * 67) % 360, 255, 220);
}

QImage flaeche(int seite, QColor f)
{
    // Without an alpha channel pixel() returns opaque values, which compare directly with
    // QColor::rgb().
    QImage bild(seite, seite, QImage::Format_RGB32);
    bild.fill(f);
    return bild;
}

class BildAblegen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The edition is program-wide; setting it here keeps a test from depending on the one
        // before.
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumvorgaben = Albumvorgabewerte();
        Albumvorgaben.Zellgroesse = 80;
        ASSERT_TRUE(ordner.isValid());
        // Both folders end in a slash, because the paths below them are made by plain
        // concatenation.
        stamm = ordner.filePath(QStringLiteral("bt")) + u'/';
        gruppe = stamm + QStringLiteral("carab/");
        ASSERT_TRUE(QDir().mkpath(gruppe + QStringLiteral("bilder")));
        vorher = Einstellungen.Stammverzeichnis;
        Einstellungen.Stammverzeichnis = stamm;
        Zieh_Eintrag = Zieheintrag();
    }
    void TearDown() override
    {
        Einstellungen.Stammverzeichnis = vorher;
        Albumvorgaben = Albumvorgabewerte();
        Zieh_Eintrag = Zieheintrag();
    }

    // An ordinary album of pictures named by the letters of `namen`.
    int album(const QString& namen)
    {
        const int n = Album_neu(alben, QString(), Edition::aktuell().leer);
        // Slots count from 1 and letters from 0: "ABC" puts A.jpg in slot 1 with farbe(1). The
        // files themselves are not created, only named.
        for (int k = 1; k <= namen.size(); ++k)
            eintragen(n, k, ordner.filePath(namen.mid(k - 1, 1) + QStringLiteral(".jpg")), farbe(k));
        return n;
    }
    // A key text's album with `anzahl` pictures, and its key text.
    int schluesselalbum(int anzahl)
    {
        const Edition& e = Edition::aktuell();
        const int n = Album_neu(alben, e.leer, e.leer);
        // Colours start at farbe(11), apart from the low numbers that the ordinary albums use.
        for (int k = 1; k <= anzahl; ++k)
            eintragen(n, k, gruppe + QStringLiteral("bilder/F%1.JPG").arg(k), farbe(10 + k));
        Textfenster_Eintrag t;
        t.Gruppenordner = gruppe;
        // This entry ties the key text to its album. Bild_ablegen gets only the tables, so it has
        // to learn from here that album n belongs to a key.
        t.Albumnummer = n;
        texte.hinzufuegen(&schluessel, t);
        // One list entry per picture, so list and album start out equally long; the tests then
        // check both lengths after a drop.
        schluessel.abba = QStringList(anzahl, QStringLiteral("F.JPG"));
        return n;
    }
    void eintragen(int a, int platz, const QString& pfad, QColor f)
    {
        Bild_Eintrag b;
        b.Pfad = pfad;
        b.Dateiname = QFileInfo(pfad).fileName();
        b.Nummer = platz;
        b.Seite = 2;
        b.Breite = 400;
        // The thumbnail takes the album's own cell size, not the current default, so albums of 80
        // and 151 can stand side by side.
        alben.bildSetzen(a, platz, b, flaeche(alben.album(a).Zellgroesse, f));
    }
    // The drag start: copies of picture `bild` of album `a`.
    void ziehen(int a, int bild)
    {
        // Record and thumbnail are taken now, as they must still be there when the source album
        // closes before the drop.
        Zieh_Eintrag.Bild = alben.bild(a, bild);
        Zieh_Eintrag.Quellalbum = a;
        Zieh_Eintrag.Bildnummer = bild;
        Zieh_Eintrag.Thumbnail = alben.thumbnail(a, bild);
        Zieh_Eintrag.Zellgroesse = alben.album(a).Zellgroesse;
    }
    QString namen(int a) const
    {
        QString s;
        for (int k = 1; k <= alben.Bildanzahl(a); ++k) {
            s += alben.bild(a, k).Dateiname.left(1);
            // Each call also checks that the numbers run without gaps from 1. EXPECT is needed,
            // since ASSERT cannot be used in a function that returns a value.
            EXPECT_EQ(alben.bild(a, k).Nummer, k);
        }
        return s;
    }
    // The point lies in the middle of an 80 cell's width and above the band at its foot, so it
    // shows the picture's colour.
    QRgb mitte(int a, int bild) const { return alben.thumbnail(a, bild).pixel(40, 30); }

    QTemporaryDir ordner;
    QString stamm;
    QString gruppe;
    QString vorher;
    Albumbeobachter_Attrappe beobachter;
    Albumtabelle alben;
    Texttabelle texte;
    Schluesselfenster schluessel;
};

} // namespace

TEST_F(BildAblegen, InsGewoehnlicheAlbumAnDieAblagestelle)
{
    struct Fall
    {
        int auf;
        QString danach;
        int platz;
    };
    // Picture C goes onto slot 1 and pushes all three on, giving CABC; onto slot 3 it lands before
    // the original C, giving ABCC.
    const Fall faelle[] = {{1, QStringLiteral("CABC"), 1}, {3, QStringLiteral("ABCC"), 3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.auf);
        const int a = album(QStringLiteral("ABC"));
        ziehen(a, 3);
        const Ablage ablage = Bild_ablegen(alben, texte, a, f.auf, Zieh_Eintrag);
        ASSERT_TRUE(ablage.angenommen);
        EXPECT_EQ(ablage.platz, f.platz);
        // Source and target both have cells of 80, so the dragged thumbnail can be used as it is.
        EXPECT_FALSE(ablage.neuMachen);
        EXPECT_EQ(namen(a), f.danach);
        EXPECT_TRUE(alben.album(a).Geaendert);
        // The whole record and the thumbnail travel; the ones after move on.
        EXPECT_EQ(alben.bild(a, f.platz).Seite, 2);
        EXPECT_EQ(alben.bild(a, f.platz).Breite, 400);
        EXPECT_EQ(mitte(a, f.platz), farbe(3).rgb());
        // The original C ends in slot 4 in both cases. A moves to slot 2 only when the drop was on
        // slot 1.
        EXPECT_EQ(mitte(a, 4), farbe(3).rgb());
        EXPECT_EQ(mitte(a, f.platz == 1 ? 2 : 1), farbe(1).rgb());
    }
}

TEST_F(BildAblegen, AndereZellgroesseMachtDasAbgelegteBildNeu)
{
    const int a = album(QStringLiteral("AB"));
    // Set between the two albums: `a` keeps its cell of 80 and `b` is made with 151, so the
    // dragged thumbnail does not fit.
    Albumvorgaben.Zellgroesse = 151;
    const int b = album(QStringLiteral("XY"));
    ziehen(a, 1);
    const Ablage ablage = Bild_ablegen(alben, texte, b, 2, Zieh_Eintrag);
    EXPECT_TRUE(ablage.neuMachen);
    EXPECT_EQ(ablage.platz, 2);
    EXPECT_EQ(alben.thumbnail(b, 2).size(), QSize(151, 151));
    EXPECT_EQ(namen(b), QStringLiteral("XAY"));
    // The source still has both pictures: a drop copies and does not move.
    EXPECT_EQ(namen(a), QStringLiteral("AB"));
}

TEST_F(BildAblegen, NichtZurueckInsEigeneSchluesselalbum)
{
    const int k = schluesselalbum(2);
    // Cleared after the album is filled, so that a set flag at the end could only come from the
    // refused drop.
    alben.album(k).Geaendert = false;
    ziehen(k, 1);
    EXPECT_FALSE(Bild_ablegen(alben, texte, k, 2, Zieh_Eintrag).angenommen);
    EXPECT_EQ(alben.Bildanzahl(k), 2);
    EXPECT_EQ(schluessel.abba.size(), 2);
    EXPECT_FALSE(alben.album(k).Geaendert);
}

TEST_F(BildAblegen, InsSchluesselalbumVonInnerhalbUndAusserhalbDesStammverzeichnisses)
{
    const int k = schluesselalbum(2);
    QTemporaryDir anderswo;
    struct Fall
    {
        QString pfad;
        QString eintrag;
    };
    // Below the base directory the key's entry is the path relative to it; elsewhere it is the
    // full path. The album's record keeps the full path in both cases.
    const Fall faelle[] = {
        {stamm + QStringLiteral("diver/bilder/Laufkaefer.jpg"), QStringLiteral("diver/bilder/Laufkaefer.jpg")},
        {anderswo.filePath(QStringLiteral("Sammlung/Laufkaefer.jpg")),
         anderswo.filePath(QStringLiteral("Sammlung/Laufkaefer.jpg"))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        const int a = album(QString());
        eintragen(a, 1, f.pfad, farbe(7));
        ziehen(a, 1);
        // Dropped onto the first thumbnail, it still comes last.
        const Ablage ablage = Bild_ablegen(alben, texte, k, 1, Zieh_Eintrag);
        ASSERT_TRUE(ablage.angenommen);
        // The key album is kept across the rounds, so n is 3 in the first and 4 in the second.
        const int n = alben.Bildanzahl(k);
        EXPECT_EQ(ablage.platz, n);
        EXPECT_EQ(alben.bild(k, n).Pfad, f.pfad);
        EXPECT_EQ(alben.bild(k, n).Nummer, n);
        EXPECT_EQ(schluessel.abba.size(), n);
        EXPECT_EQ(schluessel.abba.last(), f.eintrag);
        EXPECT_EQ(mitte(k, n), farbe(7).rgb());
        EXPECT_EQ(mitte(k, 1), farbe(11).rgb());
        // The figure band at the foot, white behind its text.
        EXPECT_EQ(alben.thumbnail(k, n).pixel(40, 64), qRgb(255, 255, 255));
    }
}

TEST_F(BildAblegen, QuelleVorDerAblageGeschlossen)
{
    const int a = album(QStringLiteral("AB"));
    const int k = schluesselalbum(1);
    // The key's album must come directly after `a`, or closing `a` would not hand it that number.
    ASSERT_EQ(k, a + 1);
    ziehen(a, 2);
    alben.Album_entfernen(a, texte);
    // The key's album took the closed album's number; the drop is no drop
    // back into it, and it comes from the copies.
    ASSERT_EQ(texte[1].Albumnummer, a);
    // Had the drag kept the old number, it would now equal the key album's, and the drop would be
    // refused as one back into its own album.
    EXPECT_EQ(Zieh_Eintrag.Quellalbum, -1);
    const Ablage ablage = Bild_ablegen(alben, texte, a, 1, Zieh_Eintrag);
    ASSERT_TRUE(ablage.angenommen);
    // From here `a` means the key's album. It held one picture, so B arrives in slot 2.
    EXPECT_EQ(alben.bild(a, 2).Dateiname, QStringLiteral("B.jpg"));
    EXPECT_EQ(mitte(a, 2), farbe(2).rgb());
}

TEST_F(BildAblegen, EnglischKopiertInDenBilderordnerDerGruppeOhneZuUeberschreiben)
{
    // Comes before schluesselalbum(), which reads the current edition.
    const EnglischeAusgabe englisch;
    const int k = schluesselalbum(1);
    QTemporaryDir anderswo;
    const QString quelle = anderswo.filePath(QStringLiteral("Laufkaefer.jpg"));
    {
        // The block closes the file, so its bytes are written out before the drop copies it.
        QFile f(quelle);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("JPEG-Bytes");
    }
    const int a = album(QString());
    eintragen(a, 1, quelle, farbe(7));
    ziehen(a, 1);
    ASSERT_TRUE(Bild_ablegen(alben, texte, k, 1, Zieh_Eintrag).angenommen);
    const QString kopie = gruppe + QStringLiteral("bilder/Laufkaefer.jpg");
    // The record names the copy, not the source, unlike in the German edition, where the path
    // stays as it was.
    EXPECT_EQ(alben.bild(k, 2).Pfad, kopie);
    // The key names the copy as it stands in the folder.
    EXPECT_EQ(schluessel.abba.last(), QStringLiteral("Laufkaefer.jpg"));
    QFile f(kopie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("JPEG-Bytes"));

    // A second drop of the same name finds the copy there and is refused.
    {
        QFile q(quelle);
        ASSERT_TRUE(q.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Different content, so that overwriting the copy would show in the bytes read below.
        q.write("andere");
    }
    SkriptDialoge d;
    d.meldung(QStringLiteral("Laufkaefer.jpg"));
    EXPECT_FALSE(Bild_ablegen(alben, texte, k, 1, Zieh_Eintrag).angenommen);
    EXPECT_EQ(alben.Bildanzahl(k), 2);
    // The first readAll() left the position at the end; without going back the second would return
    // nothing.
    f.seek(0);
    EXPECT_EQ(f.readAll(), QByteArray("JPEG-Bytes"));
}
