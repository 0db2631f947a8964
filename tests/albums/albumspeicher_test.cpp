// The album store: making albums of every kind, copy numbers and album 0.
#include "support/albumbeobachter_attrappe.h"
#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/texttabelle.h"

#include <gtest/gtest.h>

namespace {

// Checks what Album_neu enters in an Albumtabelle for clipboard, unnamed, key-linked and file
// albums. A test passes a name and an origin, takes the returned album number and reads title,
// path, state and pictures back through it. Language and default sizes are global and feed into
// the result, so the fixture sets them before each test and restores them afterwards. The observer
// is not handed to Album_neu, yet it records the events that two of the tests compare as text.
class AlbumNeu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumvorgaben.Zellgroesse = 96;
        Albumvorgaben.Spalten_Vorgabe = 3;
        Albumvorgaben.Zeilen_Vorgabe = 7;
    }
    void TearDown() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumvorgaben = Albumvorgabewerte();
    }

    Albumbeobachter_Attrappe fenster;
    Albumtabelle alben;
};

} // namespace

TEST_F(AlbumNeu, ZwischenablagealbumMitSeinenPlatzhaltern)
{
    for (const auto sprache : {Edition::Sprache::Deutsch, Edition::Sprache::Englisch}) {
        Edition::setzen(sprache);
        const Edition& e = Edition::aktuell();
        // Hides the fixture's table, so the second language also begins without album 0.
        Albumtabelle alben;
        EXPECT_FALSE(alben.vorhanden(0));
        EXPECT_EQ(Album_neu(alben, e.zwischenablage, e.zwischenablage), 0);
        // Album 0 exists but is not counted; Albumanzahl covers the albums from 1 upwards.
        EXPECT_EQ(alben.Albumanzahl(), 0);
        // Stops the test on a wrong count, because the lines below read pictures 1 and 2.
        ASSERT_EQ(alben.Bildanzahl(0), 2);
        EXPECT_EQ(alben.album(0).Titel, e.zwischenablage);
        EXPECT_EQ(alben.album(0).Kopie_Nr, 0);
        EXPECT_FALSE(alben.album(0).Geaendert);
        EXPECT_EQ(alben.bild(0, 1).Pfad, e.zwischenablage);
        EXPECT_EQ(alben.bild(0, 2).Pfad, e.twain);
        EXPECT_EQ(alben.bild(0, 2).Nummer, 2);
        EXPECT_EQ(alben.bild(0, 1).Bildtyp, 99);
        EXPECT_EQ(alben.bild(0, 1).Dateilaenge, 0);
        // The 96 is the Zellgroesse from SetUp.
        EXPECT_EQ(alben.thumbnail(0, 1).size(), QSize(96, 96));
        // Every picture entered is marked.
        EXPECT_EQ(alben.Abbildungsmarke(0, 1), QStringLiteral("1"));
        EXPECT_EQ(alben.Abbildungsmarke(0, 2), QStringLiteral("1"));

        // Made again while no other album is counted, it starts afresh.
        alben.Abbildungsmarke_setzen(0, 1, QString());
        // The mark was cleared just before, so finding "1" again shows that the placeholders were
        // really entered anew, and a count of 2 that they were not appended to the old ones.
        EXPECT_EQ(Album_neu(alben, e.zwischenablage, e.zwischenablage), 0);
        EXPECT_EQ(alben.Bildanzahl(0), 2);
        EXPECT_EQ(alben.Abbildungsmarke(0, 1), QStringLiteral("1"));
    }
}

TEST_F(AlbumNeu, Album0NeuLaesstDieAnderenAlbenStehen)
{
    Album_neu(alben, QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
    const int datei = Album_neu(alben, QStringLiteral("/x/y.imk"), QStringLiteral("y.imk"));
    // Remaking album 0 with a file album open must keep that album's number and entry, so datei is
    // still good below.
    EXPECT_EQ(Album_neu(alben, QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage")), 0);
    EXPECT_EQ(alben.Albumanzahl(), 1);
    EXPECT_EQ(alben.album(datei).Titel, QStringLiteral("y.imk"));
    EXPECT_EQ(alben.Bildanzahl(0), 2);
}

TEST_F(AlbumNeu, PlatzhalterWerdenMitEinerAnordnungEingetragen)
{
    Album_neu(alben, QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
    // Two placeholders are entered but only one "anordnen" may follow; a layout for each picture
    // would make the list longer.
    EXPECT_EQ(fenster.nur(QStringLiteral("gemacht|anordnen")),
              (QStringList{QStringLiteral("gemacht 0"), QStringLiteral("anordnen 0")}));
}

TEST_F(AlbumNeu, JedeArtBekommtTitelPfadUndZustand)
{
    struct Fall
    {
        QString name, herkunft;
        QString titel, pfad;
        bool geaendert;
        int kopie;
    };
    // An empty name gives the unnamed title whatever the origin, and the word "leer" as name gives
    // the key-linked title. Only the file album takes its title from the origin and its path from
    // the name, begins unchanged and has copy number 1.
    const Fall faelle[] = {
        {QString(), QString(), QStringLiteral("Ohne Namen"), QStringLiteral("Ohne Namen"), true, 0},
        {QString(), QStringLiteral("leer"), QStringLiteral("Ohne Namen"), QStringLiteral("Ohne Namen"), true, 0},
        {QStringLiteral("leer"), QStringLiteral("leer"), QStringLiteral("Verknüpft mit Bestimmungstabelle"),
         QStringLiteral("Verknüpft mit Bestimmungstabelle"), true, 0},
        {QStringLiteral("/bt/carab/carabus.imk"), QStringLiteral("carabus.imk"), QStringLiteral("carabus.imk"),
         QStringLiteral("/bt/carab/carabus.imk"), false, 1},
    };
    for (const Fall& f : faelle) {
        Albumtabelle alben;
        // Takes number 0, so the album under test becomes 1.
        Album_neu(alben, QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
        const int n = Album_neu(alben, f.name, f.herkunft);
        SCOPED_TRACE(f.name.toStdString() + "|" + f.herkunft.toStdString());
        EXPECT_EQ(n, 1);
        EXPECT_EQ(alben.Albumanzahl(), 1);
        const Album_Eintrag& r = alben.album(n);
        EXPECT_EQ(r.Titel, f.titel);
        EXPECT_EQ(r.Pfad, f.pfad);
        EXPECT_EQ(r.Geaendert, f.geaendert);
        EXPECT_EQ(r.Farbtiefe, 24);
        EXPECT_EQ(r.Kopie_Nr, f.kopie);
        EXPECT_EQ(r.Zellgroesse, 96);
        EXPECT_EQ(r.Spalten, 3);
        EXPECT_EQ(r.Zeilen, 7);
        EXPECT_EQ(r.Erstes_Bild, 1);
        EXPECT_EQ(alben.Bildanzahl(n), 0);
        // The name decides, not the origin: the second case has "leer" only as origin and is no
        // key album.
        EXPECT_EQ(alben.istTabellenalbum(n), f.name == QStringLiteral("leer"));
    }
}

TEST_F(AlbumNeu, OhneHerkunftFragtDerDialogNachBildern)
{
    const int n = Album_neu(alben, QString(), QString());
    EXPECT_EQ(fenster.nur(QStringLiteral("gemacht|dialog")),
              (QStringList{QStringLiteral("gemacht %1").arg(n), QStringLiteral("dialog %1 ''").arg(n)}));
    // Drops the first album's dialog event, which would otherwise still be found below.
    fenster.ereignisse.clear();
    Album_neu(alben, QStringLiteral("leer"), QStringLiteral("leer"));
    EXPECT_TRUE(fenster.nur(QStringLiteral("dialog")).isEmpty());
}

TEST_F(AlbumNeu, KopienEinerAlbumdateiZaehlenWeiter)
{
    const QString datei = QStringLiteral("/bt/carab/carabus.imk");
    const QString name = QStringLiteral("carabus.imk");
    Album_neu(alben, QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
    const int erste = Album_neu(alben, datei, name);
    const int zweite = Album_neu(alben, datei, name);
    EXPECT_EQ(alben.album(erste).Kopie_Nr, 1);
    EXPECT_EQ(alben.album(zweite).Kopie_Nr, 2);
    // The first 2 is the album number, the one in brackets the copy number. The window title also
    // capitalises the file name.
    EXPECT_EQ(Albumfenster_Titel(zweite, alben.album(zweite)), QStringLiteral("Album 2: Carabus.imk( 2)"));
    // Another file and the case of a path count as other albums.
    EXPECT_EQ(alben.album(Album_neu(alben, QStringLiteral("/bt/carab/CARABUS.imk"), name)).Kopie_Nr, 1);

    // Two unnamed albums both stay at 0.
    EXPECT_EQ(alben.album(Album_neu(alben, QString(), QStringLiteral("leer"))).Kopie_Nr, 0);
    EXPECT_EQ(alben.album(Album_neu(alben, QString(), QStringLiteral("leer"))).Kopie_Nr, 0);

    // A third copy after the first closed still counts on from the highest.
    Texttabelle texte;
    // Copy 1 goes and copy 2 stays, so the highest number left is 2 and the next copy gets 3.
    // Counting the open copies instead would give 2 a second time.
    alben.Album_entfernen(erste, texte);
    const int dritte = Album_neu(alben, datei, name);
    EXPECT_EQ(alben.album(dritte).Kopie_Nr, 3);
}

TEST_F(AlbumNeu, EnglischeWoerter)
{
    // Must come before the album is made: the marker word for a key album is "empty" here, not
    // "leer".
    Edition::setzen(Edition::Sprache::Englisch);
    const int n = Album_neu(alben, QStringLiteral("empty"), QStringLiteral("empty"));
    EXPECT_EQ(alben.album(n).Titel, QStringLiteral("Linked with identification key"));
    EXPECT_TRUE(alben.album(n).Geaendert);
    EXPECT_EQ(alben.album(Album_neu(alben, QString(), QString())).Titel, QStringLiteral("No name"));
}
