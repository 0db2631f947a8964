// The album table: pictures in their slots, their marks, and closing an album.
#include "editions/edition.h"
#include "shared/albumbeobachter.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Notes what the table tells the album windows.
class Fensterprotokoll : public KeinAlbumbeobachter
{
public:
    // Registering in the constructor and clearing in the destructor keeps the table from calling a
    // log that is gone. Tests create it before the first change they want to see in the list.
    Fensterprotokoll() { Albumfenster::setzen(this); }
    ~Fensterprotokoll() override { Albumfenster::setzen(nullptr); }

    void bildEingetragen(int album, int platz) override { notieren("eingetragen", album, platz); }
    void bildGeaendert(int album, int platz) override { notieren("geaendert", album, platz); }
    void albumEntfernt(int album) override { ereignisse.append(QStringLiteral("geschlossen %1").arg(album)); }
    void umnummeriert(int alt, int neu) override
    {
        ereignisse.append(QStringLiteral("umnummeriert %1>%2").arg(alt).arg(neu));
    }
    void anordnenGewuenscht(int album) override { ereignisse.append(QStringLiteral("anordnen %1").arg(album)); }

    QStringList ereignisse;

private:
    // Album comes first, then slot: an entry in slot 3 of album 1 reads "eingetragen 1/3".
    void notieren(const char* was, int album, int platz)
    {
        ereignisse.append(QStringLiteral("%1 %2/%3").arg(QLatin1String(was)).arg(album).arg(platz));
    }
};

// File name and path get the same text, so a test can tell pictures apart by Pfad alone.
Bild_Eintrag bild(const QString& name)
{
    Bild_Eintrag b;
    b.Dateiname = b.Pfad = name;
    return b;
}

} // namespace

TEST(Albumtabelle, MarkenNurAnVorhandenenThumbnails)
{
    Albumtabelle alben;
    // With no album at all, setting a mark is refused and reading one gives an empty text instead
    // of failing.
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 1, QStringLiteral("1")));
    EXPECT_EQ(alben.Abbildungsmarke(0, 1), QString());
    // The argument true asks for album 0, which is why the calls below can use 0 and n alike.
    const int n = alben.albumAnlegen(true);
    alben.bildSetzen(n, 1, bild(QStringLiteral("a")), QImage());
    alben.bildSetzen(n, 2, bild(QStringLiteral("b")), QImage());
    // True means that the slot exists, not that a mark is now set: clearing succeeds as well.
    EXPECT_TRUE(alben.Abbildungsmarke_setzen(0, 2, QString()));
    EXPECT_EQ(alben.Abbildungsmarke(0, 2), QString());
    // The three refusals cover a slot past the end, an album that does not exist, and slot 0, as
    // slots count from 1.
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 3, QStringLiteral("1")));
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(1, 1, QStringLiteral("1")));
    EXPECT_FALSE(alben.Abbildungsmarke_setzen(0, 0, QStringLiteral("1")));
}

TEST(Albumtabelle, EinBildImPlatzIstMarkiertUndWirdGemeldet)
{
    Fensterprotokoll fenster;
    Albumtabelle alben;
    EXPECT_EQ(alben.albumAnlegen(true), 0);
    const int n = alben.albumAnlegen(false);
    EXPECT_EQ(n, 1);

    // A slot past the end adds empty slots up to it.
    alben.bildSetzen(n, 3, bild(QStringLiteral("c")), QImage(4, 4, QImage::Format_RGB32));
    // Slots 1 and 2 were added as fillers. They count as pictures but carry no mark, unlike slot
    // 3.
    ASSERT_EQ(alben.Bildanzahl(n), 3);
    EXPECT_EQ(alben.bild(n, 3).Pfad, QStringLiteral("c"));
    EXPECT_EQ(alben.thumbnail(n, 3).size(), QSize(4, 4));
    EXPECT_EQ(alben.Abbildungsmarke(n, 3), QStringLiteral("1"));
    EXPECT_EQ(alben.Abbildungsmarke(n, 1), QString());

    // Another picture in a taken slot is a change, and marked again.
    alben.Abbildungsmarke_setzen(n, 3, QString());
    // The mark was cleared just before, so finding "1" again shows that bildSetzen itself sets it.
    alben.bildSetzen(n, 3, bild(QStringLiteral("d")), QImage());
    EXPECT_EQ(alben.bild(n, 3).Pfad, QStringLiteral("d"));
    EXPECT_EQ(alben.Abbildungsmarke(n, 3), QStringLiteral("1"));
    // Each bildSetzen reports the picture first and then asks for a new arrangement. Clearing the
    // mark in between leaves no entry.
    EXPECT_EQ(fenster.ereignisse, (QStringList{QStringLiteral("eingetragen 1/3"), QStringLiteral("anordnen 1"),
                                               QStringLiteral("geaendert 1/3"), QStringLiteral("anordnen 1")}));

    // Album 0 made again starts afresh; the others stay.
    alben.bildSetzen(0, 1, bild(QStringLiteral("z")), QImage());
    EXPECT_EQ(alben.albumAnlegen(true), 0);
    EXPECT_EQ(alben.Bildanzahl(0), 0);
    EXPECT_EQ(alben.Bildanzahl(n), 3);
}

TEST(Albumtabelle, SchliessenRuecktNachUndZaehltTexteHerunter)
{
    // The table album is recognised by its title, which comes from the current edition, so the
    // edition is fixed before any title is read.
    Edition::setzen(Edition::Sprache::Deutsch);
    Fensterprotokoll fenster;
    Texttabelle texte;
    Textfenster_Eintrag a;
    a.Dateiname = QStringLiteral("a.txt");
    a.Albumnummer = 1;
    Textfenster_Eintrag b = a;
    b.Dateiname = QStringLiteral("b.txt");
    b.Albumnummer = 3;
    // Texts count from 1: a becomes texte[1] with album 1, b becomes texte[2] with album 3. No
    // window is needed for this.
    texte.hinzufuegen(nullptr, a);
    texte.hinzufuegen(nullptr, b);

    Albumtabelle alben;
    alben.albumAnlegen(true);
    alben.album(alben.albumAnlegen(false)).Titel = Edition::aktuell().tabellenalbum;   // 1
    alben.album(alben.albumAnlegen(false)).Titel = QStringLiteral("Ohne Namen");        // 2
    alben.album(alben.albumAnlegen(false)).Titel = QStringLiteral("y.imk");             // 3
    EXPECT_TRUE(alben.istTabellenalbum(1));
    EXPECT_FALSE(alben.istTabellenalbum(3));

    alben.Album_entfernen(2, texte);
    // Album 0 is not part of the count: albums 0, 1 and 2 are left and the answer is 2.
    EXPECT_EQ(alben.Albumanzahl(), 2);
    EXPECT_EQ(alben.album(2).Titel, QStringLiteral("y.imk"));
    // The closing is reported before the renumbering, so an observer can drop the old 2 before 3
    // takes its number.
    EXPECT_EQ(fenster.ereignisse, (QStringList{QStringLiteral("geschlossen 2"), QStringLiteral("umnummeriert 3>2")}));
    EXPECT_EQ(texte[1].Albumnummer, 1);
    // Text b follows its album from 3 to 2, while text a keeps 1 because its album lies below the
    // closed one.
    EXPECT_EQ(texte[2].Albumnummer, 2);

    // A key text's album moves the later texts' albums down as well; the
    // text of the closed album keeps its number until it closes itself.
    alben.Album_entfernen(1, texte);
    EXPECT_EQ(texte[1].Albumnummer, 1);
    // Text b moves from 2 to 1, so both texts now hold 1 although only b's album still exists.
    EXPECT_EQ(texte[2].Albumnummer, 1);
    EXPECT_EQ(alben.Albumanzahl(), 1);

    alben.Album_entfernen(1, texte);
    // Album 0 can be closed too and is then really gone, not just emptied.
    alben.Album_entfernen(0, texte);
    EXPECT_FALSE(alben.vorhanden(0));
}
