// The clipboard and scanner album that opening a key text sets up.
#include "editions/edition.h"
#include "shared/albumtabelle.h"

#include <gtest/gtest.h>

TEST(Albumtabelle, ZwischenablagealbumMitSeinenPlatzhaltern)
{
    for (const auto sprache : {Edition::Sprache::Deutsch, Edition::Sprache::Englisch}) {
        Edition::setzen(sprache);
        const Edition& e = Edition::aktuell();
        Albumtabelle alben;
        EXPECT_FALSE(alben.vorhanden(0));
        EXPECT_EQ(alben.Album_neu(e.zwischenablage, e.zwischenablage), 0);
        EXPECT_EQ(alben.Albumanzahl(), 0);
        ASSERT_EQ(alben.Bildanzahl(0), 2);
        EXPECT_EQ(alben.album(0).Titel, e.zwischenablage);
        EXPECT_FALSE(alben.album(0).Geaendert);
        EXPECT_EQ(alben.bild(0, 1).Pfad, e.zwischenablage);
        EXPECT_EQ(alben.bild(0, 2).Pfad, e.twain);
        EXPECT_EQ(alben.bild(0, 2).Nummer, 2);
        // Every picture entered is marked.
        EXPECT_EQ(alben.Abbildungsmarke(0, 1), QStringLiteral("1"));
        EXPECT_EQ(alben.Abbildungsmarke(0, 2), QStringLiteral("1"));

        // Made again while no other album is counted, it starts afresh.
        alben.Abbildungsmarke_setzen(0, 1, QString());
        EXPECT_EQ(alben.Album_neu(e.zwischenablage, e.zwischenablage), 0);
        EXPECT_EQ(alben.Bildanzahl(0), 2);
        EXPECT_EQ(alben.Abbildungsmarke(0, 1), QStringLiteral("1"));
    }
    Edition::setzen(Edition::Sprache::Deutsch);
}

TEST(Albumtabelle, MarkenNurAnVorhandenenThumbnails)
{
    Albumtabelle alben;
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 1, QStringLiteral("1")));
    EXPECT_EQ(alben.Abbildungsmarke(0, 1), QString());
    alben.Album_neu(Edition::aktuell().zwischenablage, Edition::aktuell().zwischenablage);
    EXPECT_TRUE(alben.Abbildungsmarke_setzen(0, 2, QString()));
    EXPECT_EQ(alben.Abbildungsmarke(0, 2), QString());
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 3, QStringLiteral("1")));
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(1, 1, QStringLiteral("1")));
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 0, QStringLiteral("1")));
}

TEST(Albumtabelle, AndereAlbenGibtEsNochNicht)
{
    Albumtabelle alben;
    EXPECT_EQ(alben.Album_neu(QStringLiteral("leer"), QStringLiteral("leer")), -1);
    EXPECT_EQ(alben.Album_neu(QStringLiteral("/bt/carab/bilder/carabus.imk"), QStringLiteral("carabus.imk")), -1);
    EXPECT_FALSE(alben.vorhanden(0));
    EXPECT_EQ(alben.Albumanzahl(), 0);
}
