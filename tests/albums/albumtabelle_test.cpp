// The album tables: making albums of every kind, copy numbers, album 0 and
// closing an album.
#include "albums/albumtabelle.h"
#include "albumbeobachter_attrappe.h"
#include "editions/edition.h"
#include "shared/albumvorgaben.h"
#include "shared/texttabelle.h"

#include <gtest/gtest.h>

namespace {

// Checks the life of albums in an Albumtabelle, from Album_neu through picture marks to
// Album_entfernen. Albums are addressed by number: 0 is the clipboard album and stays outside the
// count, the others run from 1 and move down when one before them closes. Closing also takes the
// Texttabelle, whose entries hold album numbers that may have to follow. The fixture sets the
// global language and default sizes that new albums pick up, and its observer records events as
// text for comparison.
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
        // Both settings outlive the fixture object, so without this reset a test that switches to
        // English would pass its language on to later tests.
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
        // A new table for each language; the fixture's own would still hold album 0 on the second
        // pass and fail the next check.
        Albumtabelle alben;
        EXPECT_FALSE(alben.vorhanden(0));
        EXPECT_EQ(alben.Album_neu(e.zwischenablage, e.zwischenablage), 0);
        EXPECT_EQ(alben.Albumanzahl(), 0);
        // The checks below read pictures 1 and 2, so a wrong count ends the test here.
        ASSERT_EQ(alben.Bildanzahl(0), 2);
        EXPECT_EQ(alben.album(0).Titel, e.zwischenablage);
        EXPECT_EQ(alben.album(0).Kopie_Nr, 0);
        EXPECT_FALSE(alben.album(0).Geaendert);
        EXPECT_EQ(alben.bild(0, 1).Pfad, e.zwischenablage);
        EXPECT_EQ(alben.bild(0, 2).Pfad, e.twain);
        EXPECT_EQ(alben.bild(0, 2).Nummer, 2);
        EXPECT_EQ(alben.bild(0, 1).Bildtyp, 99);
        EXPECT_EQ(alben.bild(0, 1).Dateilaenge, 0);
        EXPECT_EQ(alben.thumbnail(0, 1).size(), QSize(96, 96));
        // Every picture entered is marked.
        EXPECT_EQ(alben.Abbildungsmarke(0, 1), QStringLiteral("1"));
        EXPECT_EQ(alben.Abbildungsmarke(0, 2), QStringLiteral("1"));

        // Made again while no other album is counted, it starts afresh.
        alben.Abbildungsmarke_setzen(0, 1, QString());
        // With the mark of picture 1 emptied beforehand, only a real rebuild can bring back "1".
        // The count must stay 2, not grow to 4.
        EXPECT_EQ(alben.Album_neu(e.zwischenablage, e.zwischenablage), 0);
        EXPECT_EQ(alben.Bildanzahl(0), 2);
        EXPECT_EQ(alben.Abbildungsmarke(0, 1), QStringLiteral("1"));
    }
}

TEST_F(AlbumNeu, Album0NeuLaesstDieAnderenAlbenStehen)
{
    alben.Album_neu(QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
    const int datei = alben.Album_neu(QStringLiteral("/x/y.imk"), QStringLiteral("y.imk"));
    EXPECT_EQ(alben.Album_neu(QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage")), 0);
    // Only the file album counts, although album 0 was made twice.
    EXPECT_EQ(alben.Albumanzahl(), 1);
    EXPECT_EQ(alben.album(datei).Titel, QStringLiteral("y.imk"));
    EXPECT_EQ(alben.Bildanzahl(0), 2);
}

TEST_F(AlbumNeu, PlatzhalterWerdenMitEinerAnordnungEingetragen)
{
    alben.Album_neu(QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
    // The filter keeps just these two kinds of event. Their order matters too: the album is
    // reported as made before it is laid out, once for both placeholders.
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
    // Each row gives name and origin, then the expected title, path, changed state and copy
    // number. Only the album from a file begins unchanged and with copy number 1; the others have
    // no file of their own and stay at 0.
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
        alben.Album_neu(QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
        const int n = alben.Album_neu(f.name, f.herkunft);
        // Names the failing row by its name and origin, since the checks below are the same for
        // all rows.
        SCOPED_TRACE(f.name.toStdString() + "|" + f.herkunft.toStdString());
        EXPECT_EQ(n, 1);
        EXPECT_EQ(alben.Albumanzahl(), 1);
        const Album_Eintrag& r = alben.album(n);
        EXPECT_EQ(r.Titel, f.titel);
        EXPECT_EQ(r.Pfad, f.pfad);
        EXPECT_EQ(r.Geaendert, f.geaendert);
        EXPECT_EQ(r.Farbtiefe, 24);
        EXPECT_EQ(r.Kopie_Nr, f.kopie);
        // Cell size, columns and rows must be the 96, 3 and 7 from SetUp.
        EXPECT_EQ(r.Zellgroesse, 96);
        EXPECT_EQ(r.Spalten, 3);
        EXPECT_EQ(r.Zeilen, 7);
        EXPECT_EQ(r.Erstes_Bild, 1);
        EXPECT_EQ(alben.Bildanzahl(n), 0);
        EXPECT_EQ(alben.istTabellenalbum(n), f.name == QStringLiteral("leer"));
    }
}

TEST_F(AlbumNeu, OhneHerkunftFragtDerDialogNachBildern)
{
    const int n = alben.Album_neu(QString(), QString());
    // The dialog is asked for after the album is made, and with an empty text between the quotes.
    EXPECT_EQ(fenster.nur(QStringLiteral("gemacht|dialog")),
              (QStringList{QStringLiteral("gemacht %1").arg(n), QStringLiteral("dialog %1 ''").arg(n)}));
    fenster.ereignisse.clear();
    alben.Album_neu(QStringLiteral("leer"), QStringLiteral("leer"));
    EXPECT_TRUE(fenster.nur(QStringLiteral("dialog")).isEmpty());
}

TEST_F(AlbumNeu, KopienEinerAlbumdateiZaehlenWeiter)
{
    const QString datei = QStringLiteral("/bt/carab/carabus.imk");
    const QString name = QStringLiteral("carabus.imk");
    alben.Album_neu(QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
    const int erste = alben.Album_neu(datei, name);
    // The same file may be open twice: the second call makes an album of its own rather than
    // returning the first.
    const int zweite = alben.Album_neu(datei, name);
    EXPECT_EQ(alben.album(erste).Kopie_Nr, 1);
    EXPECT_EQ(alben.album(zweite).Kopie_Nr, 2);
    EXPECT_EQ(Albumfenster_Titel(zweite, alben.album(zweite)), QStringLiteral("Album 2: Carabus.imk( 2)"));
    // Another file and the case of a path count as other albums.
    EXPECT_EQ(alben.album(alben.Album_neu(QStringLiteral("/bt/carab/CARABUS.imk"), name)).Kopie_Nr, 1);

    // Two unnamed albums both stay at 0.
    EXPECT_EQ(alben.album(alben.Album_neu(QString(), QStringLiteral("leer"))).Kopie_Nr, 0);
    EXPECT_EQ(alben.album(alben.Album_neu(QString(), QStringLiteral("leer"))).Kopie_Nr, 0);

    // A third copy after the first closed still counts on from the highest.
    Texttabelle texte;
    // Leaves one open copy, numbered 2. The next is one above that highest number, so 3; numbering
    // by how many are open would repeat 2.
    alben.Album_entfernen(erste, texte);
    const int dritte = alben.Album_neu(datei, name);
    EXPECT_EQ(alben.album(dritte).Kopie_Nr, 3);
}

TEST_F(AlbumNeu, SchliessenRuecktNachUndZaehltTexteHerunter)
{
    Texttabelle texte;
    Textfenster_Eintrag a;
    a.Dateiname = QStringLiteral("a.txt");
    a.Albumnummer = 1;
    // Copies a, so the two texts differ only in file name and album number.
    Textfenster_Eintrag b = a;
    b.Dateiname = QStringLiteral("b.txt");
    b.Albumnummer = 3;
    // Entries are read back from 1 in the order added: texte[1] is a, texte[2] is b.
    texte.hinzufuegen(nullptr, a);
    texte.hinzufuegen(nullptr, b);

    alben.Album_neu(QStringLiteral("Zwischenablage"), QStringLiteral("Zwischenablage"));
    alben.Album_neu(QStringLiteral("leer"), QStringLiteral("leer"));          // 1
    alben.Album_neu(QString(), QStringLiteral("leer"));                       // 2
    alben.Album_neu(QStringLiteral("/x/y.imk"), QStringLiteral("y.imk"));     // 3
    // The event list is compared whole below, so the events from making the four albums have to go
    // first.
    fenster.ereignisse.clear();

    // Album 3 moves down to 2, and text b follows it from 3 to 2. Text a points to album 1, below
    // the gap, and keeps its number.
    alben.Album_entfernen(2, texte);
    EXPECT_EQ(alben.Albumanzahl(), 2);
    EXPECT_EQ(alben.album(2).Titel, QStringLiteral("y.imk"));
    EXPECT_EQ(fenster.ereignisse, (QStringList{QStringLiteral("geschlossen 2"), QStringLiteral("umnummeriert 3>2")}));
    EXPECT_EQ(texte[1].Albumnummer, 1);
    EXPECT_EQ(texte[2].Albumnummer, 2);

    // A key text's album leaves the texts' numbers as they are.
    alben.Album_entfernen(1, texte);
    EXPECT_EQ(texte[2].Albumnummer, 2);
    EXPECT_EQ(alben.Albumanzahl(), 1);

    alben.Album_entfernen(1, texte);
    // Album 0 can be closed as well, here after the last counted album, and then no longer exists.
    alben.Album_entfernen(0, texte);
    EXPECT_FALSE(alben.vorhanden(0));
}

TEST_F(AlbumNeu, EnglischeWoerter)
{
    // The edition is read when an album is made, so it is switched before the first call.
    Edition::setzen(Edition::Sprache::Englisch);
    const int n = alben.Album_neu(QStringLiteral("empty"), QStringLiteral("empty"));
    EXPECT_EQ(alben.album(n).Titel, QStringLiteral("Linked with identification key"));
    EXPECT_TRUE(alben.album(n).Geaendert);
    EXPECT_EQ(alben.album(alben.Album_neu(QString(), QString())).Titel, QStringLiteral("No name"));
}

// Runs without the fixture, so the names come from the current edition and the test does not
// depend on the language set.
TEST(Albumtabelle, MarkenNurAnVorhandenenThumbnails)
{
    Albumtabelle alben;
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 1, QStringLiteral("1")));
    EXPECT_EQ(alben.Abbildungsmarke(0, 1), QString());
    alben.Album_neu(Edition::aktuell().zwischenablage, Edition::aktuell().zwischenablage);
    // Emptying a mark counts as success; the result tells whether the thumbnail exists, not
    // whether a mark is now set.
    EXPECT_TRUE(alben.Abbildungsmarke_setzen(0, 2, QString()));
    EXPECT_EQ(alben.Abbildungsmarke(0, 2), QString());
    // Album 0 has pictures 1 and 2, so 3 lies just past the end and 0, tried last, just before the
    // start. Album 1 was never made.
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 3, QStringLiteral("1")));
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(1, 1, QStringLiteral("1")));
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 0, QStringLiteral("1")));
}
