// A key's figures gathered into its album, on real files of a temporary group.
#include "support/albumbeobachter_attrappe.h"
#include "albums/abbildungenladen.h"
#include "editions/edition.h"
#include "platform/picbuf.h"
#include "platform/richbox.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Schluesselfenster : public Abbildungsfenster
{
public:
    QStringList abba;
    RichBox roh;
    int geaendert = 0;
    int fokusse = 0;
    QList<int> ganzesAlbum;

    QStringList& abbildungsliste() override { return abba; }
    RichBox& rohtext() override { return roh; }
    void rohtextGeaendert() override { ++geaendert; }
    void fokus() override { ++fokusse; }
    void ganzesAlbumSetzen(int wert) override { ganzesAlbum.append(wert); }
    void Datei_holen(QString& adresse, QString&) override { adresse.clear(); }
    bool lebt() const override { return true; }
};

bool magentaImViertel(const QImage& bild)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height() / 2; ++y)
        for (int x = 0; x < rgb.width() / 2; ++x)
            if (rgb.pixel(x, y) == qRgb(255, 0, 255))
                return true;
    return false;
}

class AbbildungenLaden : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumvorgaben = Albumvorgabewerte();
        Albumvorgaben.Zellgroesse = 80;
        ASSERT_TRUE(ordner.isValid());
        stamm = ordner.filePath(QStringLiteral("bt")) + u'/';
        gruppe = stamm + QStringLiteral("carab/");
        ASSERT_TRUE(QDir().mkpath(gruppe + QStringLiteral("bilder")));
        ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("diver/bilder")));
        vorher = Einstellungen.Stammverzeichnis;
        Einstellungen.Stammverzeichnis = stamm;
        Textfenster_Eintrag e;
        e.Dateiname = QStringLiteral("Carabus.txt");
        e.Gruppenordner = gruppe;
        texte.hinzufuegen(&textfenster, e);
    }
    void TearDown() override
    {
        Einstellungen.Stammverzeichnis = vorher;
        Albumvorgaben = Albumvorgabewerte();
    }

    void bild(const QString& pfad, int typ = Bildtyp::NachEndung)
    {
        QImage b(40, 30, QImage::Format_RGB32);
        b.fill(QColor(0, 90, 200));
        Picbuf p;
        p.Bildinhalt(b);
        p.Dateiname = pfad;
        p.Dateityp = typ;
        p.Speichern();
    }

    void laden() { Abbildungen_laden(alben, texte, 1, fenster); }
    int album() const { return texte[1].Albumnummer; }

    QTemporaryDir ordner;
    QString stamm;
    QString gruppe;
    QString vorher;
    QObject textfenster;
    Texttabelle texte;
    Albumbeobachter_Attrappe beobachter;
    Albumtabelle alben;
    Schluesselfenster fenster;
};

} // namespace

TEST_F(AbbildungenLaden, OhneAbbildungenKeinAlbum)
{
    laden();
    EXPECT_EQ(album(), 0);
    EXPECT_EQ(alben.Albumanzahl(), 0);
    EXPECT_EQ(fenster.fokusse, 1);
}

TEST_F(AbbildungenLaden, DasAlbumDesSchluessels)
{
    bild(gruppe + QStringLiteral("bilder/A.jpg"));
    fenster.abba = {QStringLiteral("A.JPG")};
    laden();
    ASSERT_EQ(album(), 1);
    EXPECT_EQ(alben.album(1).Tabellenname, QStringLiteral("Carabus.txt"));
    EXPECT_EQ(texte[1].Ganzes_Album, 1);
    EXPECT_EQ(fenster.ganzesAlbum, QList<int>{0});
    EXPECT_TRUE(beobachter.ereignisse.contains(QStringLiteral("titel 1 Album 1: Verknüpft mit Bestimmungstabelle : 1")));
    ASSERT_EQ(alben.Bildanzahl(1), 1);
    // The list names it in capitals; the album names the file as it is.
    EXPECT_EQ(alben.bild(1, 1).Dateiname, QStringLiteral("A.jpg"));
    EXPECT_EQ(alben.bild(1, 1).Pfad, gruppe + QStringLiteral("bilder/A.jpg"));
    EXPECT_EQ(alben.bild(1, 1).Breite, 40);
    // The file, named in another letter case, is found for its length too.
    EXPECT_EQ(alben.bild(1, 1).Dateilaenge, QFileInfo(gruppe + QStringLiteral("bilder/A.jpg")).size());
    EXPECT_EQ(alben.Abbildungsmarke(1, 1), QStringLiteral("1"));
    // Laid out once, at the end.
    EXPECT_EQ(beobachter.nur(QStringLiteral("anordnen")), QStringList{QStringLiteral("anordnen 1")});
    EXPECT_FALSE(alben.beschaeftigt());
}

// The variant found for a missing file renames the figure in the list and
// in every reference of the raw text, each in the form its author wrote it:
// a bare name stays bare, a full path of this machine stays a full path;
// no machine's path enters a key that named the figure by its name.
TEST_F(AbbildungenLaden, VarianteUnterDemGruppenordner)
{
    bild(gruppe + QStringLiteral("bilder/X_.GIF"), Bildtyp::GIF);
    bild(gruppe + QStringLiteral("bilder/X.GIF"), Bildtyp::GIF);
    fenster.abba = {QStringLiteral("X.TIF")};
    fenster.roh.setText(QStringLiteral("#1 Käfer [X.TIF] und [x.tif]\r\n- [") + gruppe
                        + QStringLiteral("bilder/X.TIF] [AX.TIF]\r\n"));
    laden();
    const QString genommen = gruppe + QStringLiteral("bilder/X_.GIF");
    EXPECT_EQ(fenster.abba, QStringList{QStringLiteral("X_.GIF")});
    ASSERT_EQ(alben.Bildanzahl(album()), 1);
    EXPECT_EQ(alben.bild(album(), 1).Pfad, genommen);
    EXPECT_TRUE(magentaImViertel(alben.thumbnail(album(), 1)));
    EXPECT_EQ(fenster.roh.text(), QStringLiteral("#1 Käfer [X_.GIF] und [X_.GIF]\r\n- [") + genommen
                                      + QStringLiteral("] [AX.TIF]\r\n"));
    EXPECT_TRUE(texte[1].Geaendert);
    EXPECT_EQ(fenster.geaendert, 1);

    // Again with the rewritten list: nothing more.
    laden();
    EXPECT_EQ(alben.Bildanzahl(album()), 1);
    EXPECT_EQ(fenster.geaendert, 1);
}

// A figure named by a path below the base directory keeps that path.
TEST_F(AbbildungenLaden, VarianteBleibtUnterDemStamm)
{
    bild(gruppe + QStringLiteral("bilder/Pronotum.jpg"));
    fenster.abba = {QStringLiteral("carab/bilder/pronotum.tif")};
    fenster.roh.setText(QStringLiteral("#1 Käfer [carab/bilder/pronotum.tif]\r\n"));
    laden();
    EXPECT_EQ(fenster.abba, QStringList{QStringLiteral("carab/bilder/Pronotum.jpg")});
    EXPECT_EQ(fenster.roh.text(), QStringLiteral("#1 Käfer [carab/bilder/Pronotum.jpg]\r\n"));
    ASSERT_EQ(alben.Bildanzahl(album()), 1);
    EXPECT_EQ(alben.bild(album(), 1).Pfad, gruppe + QStringLiteral("bilder/Pronotum.jpg"));
}

TEST_F(AbbildungenLaden, LaufwerkspfadImRohtextBerichtigt)
{
    bild(gruppe + QStringLiteral("bilder/Y.GIF"), Bildtyp::GIF);
    const QString eintrag = QStringLiteral("D:\\BT\\CARAB\\BILDER\\Y.JPG");
    fenster.abba = {eintrag};
    fenster.roh.setText(QStringLiteral("a [d:\\bt\\carab\\bilder\\y.jpg] b [D:\\BT\\CARAB\\BILDER\\Y.JPG] "
                                       "c [ZD:\\BT\\CARAB\\BILDER\\Y.JPG]\r\n"));
    laden();
    // The variant is written as it stands on disk, each folder it was found
    // in too; the drive stays as each reference writes it.
    const QString neu = QStringLiteral("D:\\bt\\carab\\bilder\\Y.GIF");
    EXPECT_EQ(fenster.abba, QStringList{neu});
    EXPECT_EQ(fenster.roh.text(), QStringLiteral("a [d:\\bt\\carab\\bilder\\Y.GIF] b [D:\\bt\\carab\\bilder\\Y.GIF] "
                                                 "c [ZD:\\BT\\CARAB\\BILDER\\Y.JPG]\r\n"));
    EXPECT_TRUE(texte[1].Geaendert);
    EXPECT_EQ(fenster.geaendert, 1);
    ASSERT_EQ(alben.Bildanzahl(album()), 1);
    EXPECT_EQ(alben.bild(album(), 1).Pfad, neu);
    EXPECT_GT(alben.bild(album(), 1).Dateilaenge, 0);
}

TEST_F(AbbildungenLaden, EigeneDateiVorVarianteUndBilderordnerUnterDemStamm)
{
    bild(gruppe + QStringLiteral("bilder/W.JPG"));
    bild(gruppe + QStringLiteral("bilder/W.GIF"), Bildtyp::GIF);
    bild(stamm + QStringLiteral("diver/bilder/z.jpg"));
    fenster.abba = {QStringLiteral("W.JPG"), QStringLiteral("DIVER\\BILDER\\Z.JPG")};
    laden();
    ASSERT_EQ(alben.Bildanzahl(album()), 2);
    EXPECT_EQ(alben.bild(album(), 1).Pfad, gruppe + QStringLiteral("bilder/W.JPG"));
    EXPECT_FALSE(magentaImViertel(alben.thumbnail(album(), 1)));
    EXPECT_EQ(alben.bild(album(), 2).Pfad, stamm + QStringLiteral("diver/bilder/z.jpg"));
    EXPECT_GT(alben.bild(album(), 2).Dateilaenge, 0);
}

TEST_F(AbbildungenLaden, FremdeTypenUndFehlendeDateien)
{
    bild(gruppe + QStringLiteral("bilder/a.jpeg"), Bildtyp::JPG);
    QImage png(20, 20, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(gruppe + QStringLiteral("bilder/b.png"), "PNG"));
    bild(gruppe + QStringLiteral("bilder/c.jpg"));
    fenster.abba = {QStringLiteral("A.JPEG"), QStringLiteral("B.PNG"), QStringLiteral("FEHLT.JPG"),
                    QStringLiteral("C.JPG")};
    laden();
    ASSERT_EQ(alben.Bildanzahl(album()), 2);
    // A figure without its file enters as a white picture under its own path.
    const Bild_Eintrag& weiss = alben.bild(album(), 1);
    EXPECT_EQ(weiss.Pfad, gruppe + QStringLiteral("bilder/FEHLT.JPG"));
    EXPECT_EQ(weiss.Dateilaenge, 0);
    EXPECT_EQ(alben.thumbnail(album(), 1).pixel(50, 50), qRgb(255, 255, 255));

    // Figure numbers and picture numbers part: the marks follow the paths.
    const QString g = gruppe;
    EXPECT_EQ(Abbildung_im_Album(alben, album(), fenster.abba, 1, g, stamm), 0);
    EXPECT_EQ(Abbildung_im_Album(alben, album(), fenster.abba, 3, g, stamm), 1);
    EXPECT_EQ(Abbildung_im_Album(alben, album(), fenster.abba, 4, g, stamm), 2);
    EXPECT_EQ(Abbildung_im_Album(alben, album(), fenster.abba, 5, g, stamm), 0);

    // A rerun adds nothing: every figure with a picture is in the album.
    laden();
    EXPECT_EQ(alben.Bildanzahl(album()), 2);
}

TEST_F(AbbildungenLaden, KeinZweiterLaufWaehrendDesErsten)
{
    bild(gruppe + QStringLiteral("bilder/A.jpg"));
    bild(gruppe + QStringLiteral("bilder/B.jpg"));
    fenster.abba = {QStringLiteral("A.JPG"), QStringLiteral("B.JPG")};
    // A call from an event handled while the first one yields.
    bool verschachtelt = false;
    QTimer::singleShot(0, [&] {
        laden();
        verschachtelt = true;
    });
    laden();
    EXPECT_TRUE(verschachtelt);
    // The second call did nothing: one run, one focus at its end.
    EXPECT_EQ(fenster.fokusse, 1);
    EXPECT_EQ(alben.Albumanzahl(), 1);
    EXPECT_EQ(alben.Bildanzahl(album()), 2);
    EXPECT_FALSE(alben.beschaeftigt());
}

// Formatting marks a picture for every reference through the index; it must
// name the picture the search through the album names, whatever the case.
TEST_F(AbbildungenLaden, DerIndexFindetDieBilderWieDieSucheImAlbum)
{
    bild(gruppe + QStringLiteral("bilder/A.jpg"));
    bild(stamm + QStringLiteral("diver/bilder/D.jpg"));
    fenster.abba = {QStringLiteral("A.JPG"), QStringLiteral("diver\\bilder\\D.JPG"), QStringLiteral("FEHLT.JPG")};
    laden();
    ASSERT_EQ(alben.Bildanzahl(album()), 3);
    const QStringList liste = {QStringLiteral("a.jpg"), QStringLiteral("A.JPG"), QStringLiteral("DIVER/BILDER/d.jpg"),
                               QStringLiteral("fehlt.jpg"), QStringLiteral("B.JPG"), gruppe + QStringLiteral("bilder/A.JPG")};
    for (Edition::Sprache sprache : {Edition::Sprache::Deutsch, Edition::Sprache::Englisch}) {
        Edition::setzen(sprache);
        const Albumabbildungen index(alben, album());
        for (int n = 0; n <= liste.size() + 1; ++n)
            EXPECT_EQ(index.bild(liste, n, gruppe, stamm), Abbildung_im_Album(alben, album(), liste, n, gruppe, stamm))
                << n;
    }
    Edition::setzen(Edition::Sprache::Deutsch);
    const Albumabbildungen index(alben, album());
    EXPECT_EQ(index.bild(liste, 1, gruppe, stamm), 1);
    EXPECT_EQ(index.bild(liste, 3, gruppe, stamm), 2);
    EXPECT_EQ(index.bild(liste, 5, gruppe, stamm), 0);
}
