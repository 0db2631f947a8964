// The thumbnail grid of an album window.
#include "shared/albumtabelle.h"
#include "shared/anordnung.h"

#include <gtest/gtest.h>

namespace {

// `anzahl` pictures; those in `markiert` carry the mark.
QStringList marken(int anzahl, const QList<int>& markiert)
{
    // Picture i sits at list index i - 1; an empty string means unmarked.
    QStringList m;
    for (int i = 1; i <= anzahl; ++i)
        m.append(markiert.contains(i) ? QStringLiteral("1") : QString());
    return m;
}

// Input values come first, expected ones after. With ganzesAlbum set the marks play no part, and
// rollbalkenMax counts only if a scroll bar is expected.
struct Fall
{
    const char* name;
    int bilder;
    QList<int> markiert;
    bool ganzesAlbum;
    int spalten, zeilenVorher, erstesBild, zeilenPlatz;
    // expected
    int zeilen, erstes;
    QList<int> gezeigt;
    bool rollbalken;
    int rollbalkenMax;
};

} // namespace

TEST(Anordnung, Faelle)
{
    // In the first case 7 marked pictures in 3 columns need 3 rows, and since the old grid of 3 x
    // 4 holds them all, the view returns to picture 1. The scroll bar goes by all pictures, marked
    // or not: 9 cells are fewer than 20, and its maximum is 7 total rows - 3 shown + 1 = 5. In the
    // scrolled case the old 6 cells cannot hold 12, so picture 4 stays first. Room for 0 rows
    // still gives one row.
    const Fall faelle[] = {
        {"7 von 20 markiert", 20, {2, 3, 5, 8, 13, 17, 20}, false, 3, 4, 5, 4,
         3, 1, {2, 3, 5, 8, 13, 17, 20}, true, 5},
        {"11 sichtbar fuellen 4 Zeilen", 11, {}, true, 3, 4, 1, 4, 4, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, 0},
        {"7 in 2 Spalten: Gleichheit behaelt die Zeilen", 7, {}, true, 2, 4, 1, 4, 4, 1, {1, 2, 3, 4, 5, 6, 7}, false, 0},
        {"leeres Album", 0, {}, false, 3, 4, 1, 4, 1, 1, {}, false, 0},
        {"Hauptfenster niedriger als eine Zelle", 5, {}, true, 3, 1, 1, 0, 1, 1, {1, 2, 3}, true, 2},
        {"ganzes Album zeigt alle in Reihenfolge", 4, {3}, true, 2, 2, 1, 5, 2, 1, {1, 2, 3, 4}, false, 0},
        {"nur markierte ohne Schalter", 4, {3}, false, 2, 2, 1, 5, 1, 1, {3}, true, 2},
        {"gerollt: der alte Raster fasst nicht alle", 12, {}, true, 3, 2, 4, 2, 2, 4, {4, 5, 6, 7, 8, 9}, true, 3},
        {"null Spalten zaehlen als eine", 3, {}, true, 0, 1, 1, 5, 3, 1, {1, 2, 3}, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Album_Eintrag album;
        album.Spalten = f.spalten;
        album.Zeilen = f.zeilenVorher;
        album.Erstes_Bild = f.erstesBild;
        album.Zellgroesse = 100;
        const Anordnung a = Album_anordnen(album, marken(f.bilder, f.markiert), f.ganzesAlbum, f.zeilenPlatz);
        EXPECT_EQ(a.Zeilen, f.zeilen);
        EXPECT_EQ(a.Erstes_Bild, f.erstes);
        QList<int> gezeigt;
        for (const Anordnung::Zelle& z : a.zellen)
            gezeigt.append(z.bild);
        EXPECT_EQ(gezeigt, f.gezeigt);
        EXPECT_EQ(a.rollbalken, f.rollbalken);
        if (f.rollbalken) {
            EXPECT_EQ(a.rollbalkenMax, f.rollbalkenMax);
        }
    }
}

TEST(Anordnung, ZellenStehenZeilenweise)
{
    Album_Eintrag album;
    album.Spalten = 3;
    album.Zeilen = 4;
    album.Zellgroesse = 151;
    const Anordnung a = Album_anordnen(album, marken(7, {1, 2, 3, 4, 5, 6, 7}), false, 4);
    // The indexes below reach up to 6, so a shorter list must stop the test here.
    ASSERT_EQ(a.zellen.size(), 7);
    EXPECT_EQ(a.zellen[0].ort, QPoint(0, 0));
    EXPECT_EQ(a.zellen[2].ort, QPoint(302, 0));
    EXPECT_EQ(a.zellen[3].ort, QPoint(0, 151));
    // The seventh cell has index 6: row 6 / 3 = 2, column 0, hence y = 2 x 151 = 302.
    EXPECT_EQ(a.zellen[6].ort, QPoint(0, 302));
}

TEST(Anordnung, DieTabelleBehaeltZeilenUndErstesBild)
{
    Albumtabelle alben;
    const int n = alben.albumAnlegen(false);
    for (int platz = 1; platz <= 2; ++platz)
        alben.bildSetzen(n, platz, Bild_Eintrag(), QImage());
    // One cell cannot hold both pictures, so the scroll position on picture 2 has to survive the
    // arrangement.
    alben.album(n).Spalten = 1;
    alben.album(n).Zeilen = 1;
    alben.Erstes_Bild_setzen(n, 2);
    const Anordnung a = alben.anordnen(n, true, 1);
    EXPECT_EQ(alben.album(n).Zeilen, 1);
    EXPECT_EQ(alben.album(n).Erstes_Bild, 2);
    EXPECT_EQ(a.zellen.size(), 1);
    EXPECT_EQ(a.zellen[0].bild, 2);
}

TEST(Aufrunden, KleinsteGanzeZahlNichtKleiner)
{
    EXPECT_EQ(Aufrunden(4.0F), 4);
    EXPECT_EQ(Aufrunden(4.01F), 5);
    // Rounding goes up towards zero here, not away from it; 4.01 giving 5 rules out rounding to
    // the nearest number.
    EXPECT_EQ(Aufrunden(-0.5F), 0);
}
