// Adding picture files to an album: the type test, the add run over a file
// list with its picture numbers, and multi-image files.
#include "albums/albumspeicher.h"
#include "albums/bilderzufuegen.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "support/albumbeobachter_attrappe.h"
#include "support/mehrbilddateien.h"
#include "support/skriptdialoge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Dateityp, NachOptionOderLetzterEndung)
{
    struct Fall
    {
        const char* name;
        int option;
        bool nameboxLeer;
        int typ;
    };
    const Fall faelle[] = {
        {"photo.Tif", 0, false, Bildtyp::TIF},
        {"photo.old.tif", 0, false, Bildtyp::TIF},      // the last dot decides
        {"a.b.jpg", 0, false, Bildtyp::JPG},
        {"bild.tga", 0, false, Bildtyp::TGA},
        {"bild.BMP", 0, false, Bildtyp::BMP},
        {"bild.gif", 0, false, Bildtyp::GIF},
        {"bild.dib", 0, false, Bildtyp::DIB},
        {"bild.pcx", 0, false, Bildtyp::PCX},
        {"bild.jpeg", 0, false, Bildtyp::Unbekannt},    // the three letters only
        {"bild.fif", 0, false, Bildtyp::Unbekannt},     // no decoder here
        {"gif", 0, false, Bildtyp::Unbekannt},          // no dot: no extension
        {"readme", 0, true, Bildtyp::KeineDatei},
        {"ende.", 0, true, Bildtyp::KeineDatei},
        {"ende.", 0, false, Bildtyp::Unbekannt},
        {"notiz.txt", 0, false, Bildtyp::Unbekannt},
        {"notiz.txt", Bildtyp::GIF, false, Bildtyp::GIF},   // a type option takes any name
        {"bild.tif", Bildtyp::JPG, false, Bildtyp::JPG},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Dateityp_pruefen(QString::fromLatin1(f.name), f.option, f.nameboxLeer), f.typ);
    }
    EXPECT_FALSE(Bilddateimaske(false).contains(QStringLiteral("fif")));
    EXPECT_TRUE(Bilddateimaske(false).contains(QStringLiteral("*.jpg")));
    EXPECT_FALSE(Bilddateimaske(true).contains(QStringLiteral("jpg")));
}

class Zufuegen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Albumvorgaben.Zellgroesse = 80;
        Einstellungen.Stammverzeichnis = ordner.filePath(QStringLiteral("stamm/"));
        bilder = ordner.filePath(QStringLiteral("stamm/gruppe/bilder"));
        QDir().mkpath(bilder);
        album = Album_neu(alben, QString(), QStringLiteral("leer"));
    }
    void TearDown() override
    {
        Albumvorgaben = Albumvorgabewerte();
        Einstellungen.Stammverzeichnis.clear();
        Auswahl_Bildnummern.clear();
    }

    QString jpeg(const QString& name, QColor farbe = Qt::blue)
    {
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(farbe);
        const QString datei = QDir(bilder).filePath(name);
        EXPECT_TRUE(bild.save(datei, "JPG"));
        return datei;
    }

    QTemporaryDir ordner;
    QString bilder;
    Albumbeobachter_Attrappe fenster;
    Albumtabelle alben;
    int album = 0;
};

} // namespace

// Each list entry gets the slot its file was actually added as; a file that
// fails to load keeps 0 and the run goes on. A name the receiving album holds
// (from any folder, in any case) is not added again: its entry gets the
// highest slot of that name, and the run counts it; a name only another album
// (a key's) holds is added.
TEST_F(Zufuegen, BildnummernJeEintrag)
{
    jpeg(QStringLiteral("a.jpg"));
    QFile kaputt(QDir(bilder).filePath(QStringLiteral("kaputt.jpg")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein JPEG");
    kaputt.close();
    jpeg(QStringLiteral("c.JPG"));
    jpeg(QStringLiteral("schon.jpg"));
    const QStringList namen{QStringLiteral("a.jpg"), QStringLiteral("kaputt.jpg"), QStringLiteral("liesmich.txt"),
                            QStringLiteral("c.JPG"), QStringLiteral("nicht_markiert.jpg"),
                            QStringLiteral("SCHON.jpg")};
    const auto eintragen = [this](int ziel, const QString& name) {
        int platz = -1;
        QString pfad = QStringLiteral("/anderswo/") + name;
        int typ = 0;
        Picbuf quelle;
        quelle.Neu_anlegen(10, 10, qRgb(0, 0, 0));
        Bild_hinzufuegen(alben, quelle, ziel, platz, pfad, name, typ, 1);
    };
    // The receiving album holds a picture of that name twice, from elsewhere;
    // another album holds a picture named like the first entry.
    for (int i = 0; i < 2; ++i)
        eintragen(album, QStringLiteral("schon.jpg"));
    const int anderes = Album_neu(alben, QString(), QStringLiteral("leer"));
    eintragen(anderes, QStringLiteral("a.jpg"));

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("kaputt.jpg"));
    Zufuegelauf lauf;
    lauf.album = album;
    EXPECT_EQ(Bilder_zufuegen(alben, lauf, bilder, namen, {true, true, true, true, false, true}), 1);

    EXPECT_EQ(Auswahl_Bildnummern, (QList<int>{3, 0, 0, 4, 0, 2}));
    ASSERT_EQ(alben.Bildanzahl(album), 4);
    EXPECT_EQ(alben.bild(album, 3).Pfad, QDir(bilder).filePath(QStringLiteral("a.jpg")));
    EXPECT_EQ(alben.bild(album, 4).Pfad, QDir(bilder).filePath(QStringLiteral("c.JPG")));
    EXPECT_EQ(alben.bild(album, 4).Dateiname, QStringLiteral("c.JPG"));
    EXPECT_EQ(alben.bild(album, 4).Bildtyp, Bildtyp::JPG);
    EXPECT_EQ(alben.bild(album, 4).Breite, 40);
    EXPECT_TRUE(alben.album(album).Geaendert);
    EXPECT_EQ(alben.Bildanzahl(anderes), 1);
}

// Multi-image files go to the selection; single images are added directly.
TEST_F(Zufuegen, MehrbilddateienGehenZurAuswahl)
{
    const QList<QColor> farben{Qt::red, Qt::green, Qt::blue};
    Mehrbilddateien::tiffSchreiben(QDir(bilder).filePath(QStringLiteral("drei.tif")), farben);
    Mehrbilddateien::gifSchreiben(QDir(bilder).filePath(QStringLiteral("drei.gif")), farben);
    Mehrbilddateien::gifSchreiben(QDir(bilder).filePath(QStringLiteral("eins.gif")), {Qt::yellow});
    QStringList gereicht;
    Zufuegelauf lauf;
    lauf.album = album;
    lauf.mehrbild = [&](const QString& pfad, int typ, int anzahl) {
        gereicht.append(QStringLiteral("%1 %2 %3").arg(QFileInfo(pfad).fileName()).arg(typ).arg(anzahl));
        // The selection adds the last image only.
        return Seite_zufuegen(alben, album, pfad, typ, anzahl);
    };
    const QStringList namen{QStringLiteral("drei.tif"), QStringLiteral("drei.gif"), QStringLiteral("eins.gif")};
    Bilder_zufuegen(alben, lauf, bilder, namen, {true, true, true});

    EXPECT_EQ(gereicht, (QStringList{QStringLiteral("drei.tif 1 3"), QStringLiteral("drei.gif 4 3")}));
    EXPECT_EQ(Auswahl_Bildnummern, (QList<int>{1, 2, 3}));
    ASSERT_EQ(alben.Bildanzahl(album), 3);
    for (int platz : {1, 2})
        EXPECT_EQ(alben.bild(album, platz).Seite, 3);
    EXPECT_EQ(alben.bild(album, 3).Seite, 1);

    // Each image of the file is read again by its page.
    for (int seite = 1; seite <= 3; ++seite) {
        Picbuf p;
        ASSERT_TRUE(Bild_laden(p, QDir(bilder).filePath(QStringLiteral("drei.gif")), Bildtyp::GIF, seite, 0));
        EXPECT_EQ(p.bild().pixelColor(5, 5), farben[seite - 1]) << seite;
        EXPECT_EQ(p.Bildanzahl(), 3);
    }
}

TEST_F(Zufuegen, ErgaenzenVergleichtVollePfadeOhneGrossKlein)
{
    const QString a = jpeg(QStringLiteral("a.jpg"));
    int platz = -1;
    QString pfad = a.toUpper();
    int typ = 0;
    Picbuf quelle;
    quelle.Neu_anlegen(10, 10, qRgb(0, 0, 0));
    Bild_hinzufuegen(alben, quelle, album, platz, pfad, QStringLiteral("a.jpg"), typ, 1);
    // The same name in another folder is new here.
    int platz2 = -1;
    QString anderswo = QStringLiteral("/anderswo/b.jpg");
    Bild_hinzufuegen(alben, quelle, album, platz2, anderswo, QStringLiteral("b.jpg"), typ, 1);
    EXPECT_EQ(Neue_markieren(alben, album, bilder, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}),
              (QList<bool>{false, true}));
}
