// The album window's grid rules: columns, rows, scroll bar and client size,
// the scroll value's first picture, the size items and the renumbered caption.
#include "albumwindow/albumraster.h"

#include <gtest/gtest.h>

namespace {

// Subtracted from the room before columns are counted, and added to the client width only in the
// table rows that expect a scroll bar.
constexpr int S = 16;     // scroll bar
constexpr int T = 500;    // first key text window

// Room beside a key text window for 3 columns and 4 rows of 151-pixel cells.
Rastereingabe schluesselalbum(int gezeigt)
{
    Rastereingabe e;
    e.zelle = 151;
    e.tabellenalbum = true;
    // 1019 x 624 pixels. Beside the text window and the scroll bar 503 pixels remain, and 20 are
    // spare below four rows. Both remainders are smaller than a cell, so neither a fourth column
    // nor a fifth row fits.
    e.rahmen = QSize(T + S + 3 * 151 + 50, 4 * 151 + 20);
    e.rollbalkenBreite = S;
    e.textfensterBreite = T;
    e.gezeigt = gezeigt;
    return e;
}

// One table row: an input and the layout expected for it. `innen` is the client size with the
// scroll bar's width counted in when there is one.
struct Fall
{
    const char* name;
    Rastereingabe eingabe;
    int spalten;
    int zeilen;
    bool rollbalken;
    QSize innen;
};

// Takes the input by value, so a row changes its own copy of the basic case. `aendern` is a plain
// function pointer, so the lambdas passed here cannot capture.
Rastereingabe mit(Rastereingabe e, void (*aendern)(Rastereingabe&))
{
    aendern(e);
    return e;
}

} // namespace

TEST(Albumraster, Tabelle)
{
    // 14 pictures in 3 columns need 5 rows where 4 fit, hence the scroll bar and a width of 453 +
    // 16 = 469. Half of a 200-pixel frame is less than one cell, yet one column stays; 7 pictures
    // then need 7 rows.
    const Fall faelle[] = {
        {"7 Bilder: 3 Spalten, 3 Zeilen, kein Rollbalken", schluesselalbum(7), 3, 3, false, QSize(453, 453)},
        {"14 Bilder: 4 Zeilen und Rollbalken", schluesselalbum(14), 3, 4, true, QSize(453 + S, 604)},
        {"keines markiert: eine Zeile ohne Breite", schluesselalbum(0), 3, 1, false, QSize(0, 151)},
        {"2 Bilder: so breit wie zwei", schluesselalbum(2), 3, 1, false, QSize(302, 151)},
        {"ohne Textfenster: bisherige Spalten",
         mit(schluesselalbum(7), [](Rastereingabe& e) { e.textfensterBreite.reset(); e.bisherigeSpalten = 2; }), 2, 4,
         false, QSize(302, 604)},
        {"Textfenster breiter als der Rahmen: 1 Spalte",
         mit(schluesselalbum(3), [](Rastereingabe& e) { e.textfensterBreite = 5000; }), 1, 3, false, QSize(151, 453)},
        {"anderes Album: halbe Breite",
         mit(schluesselalbum(7), [](Rastereingabe& e) { e.tabellenalbum = false; e.rahmen.setWidth(2 * 2 * 151 + S + 10); }),
         2, 4, false, QSize(302, 604)},
        {"anderes Album, schmaler Rahmen: 1 Spalte",
         mit(schluesselalbum(7), [](Rastereingabe& e) { e.tabellenalbum = false; e.rahmen.setWidth(200); }), 1, 4,
         true, QSize(151 + S, 604)},
        {"niedriger Rahmen: mindestens 1 Zeile",
         mit(schluesselalbum(7), [](Rastereingabe& e) { e.rahmen.setHeight(100); }), 3, 1, true, QSize(453 + S, 151)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Rasterlage l = Raster_berechnen(f.eingabe);
        EXPECT_FALSE(l.nurRollbalken);
        EXPECT_EQ(l.Spalten, f.spalten);
        EXPECT_EQ(l.Zeilen, f.zeilen);
        EXPECT_EQ(l.rollbalken, f.rollbalken);
        // Holds without a scroll bar too: with no picture marked the client width is 0, but this
        // is still 3 * 151 = 453.
        EXPECT_EQ(l.rollbalkenLinks, f.spalten * f.eingabe.zelle);
        EXPECT_EQ(l.innen, f.innen);
    }
}

TEST(Albumraster, OhneErstesBildNurRollbalken)
{
    Rastereingabe e = schluesselalbum(7);
    e.ersterHatBild = false;
    EXPECT_TRUE(Raster_berechnen(e).nurRollbalken);
}

TEST(Albumraster, RollwertZaehltZeilenAbEins)
{
    // 4 cells per row beside the scroll bar.
    const int breite = 4 * 151 + S;
    // Row 3 has two full rows before it: 2 * 4 + 1 = 9. A scroll value of 0 is treated like 1 and
    // does not give a picture number below 1.
    EXPECT_EQ(Erstes_Bild_fuer(breite, S, 151, 3), 9);
    EXPECT_EQ(Erstes_Bild_fuer(breite, S, 151, 1), 1);
    EXPECT_EQ(Erstes_Bild_fuer(breite, S, 151, 0), 1);
}

TEST(Albumraster, Groessenpunkte)
{
    EXPECT_EQ(Groessenpunkt_fuer(80), 1);
    EXPECT_EQ(Groessenpunkt_fuer(96), 2);
    EXPECT_EQ(Groessenpunkt_fuer(201), 5);
    // A hand-written "Format" checks no item.
    EXPECT_EQ(Groessenpunkt_fuer(100), 0);
}

TEST(Albumraster, BeschriftungNachSchliessen)
{
    // Only the number changes; title and picture count stay. A caption without a number, as below,
    // is replaced as a whole.
    EXPECT_EQ(Albumbeschriftung_umnummeriert(QStringLiteral("Album 4: Carabus.imk( 1)"), 3),
              QStringLiteral("Album 3: Carabus.imk( 1)"));
    EXPECT_EQ(Albumbeschriftung_umnummeriert(QStringLiteral("No name"), 2), QStringLiteral("Album 2"));
}
