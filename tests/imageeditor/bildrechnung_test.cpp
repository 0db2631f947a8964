// The view's arithmetic on a known screen: zoom steps, fitting, keeping a
// window on the screen, and the selection a rubber band gives.
#include "imageeditor/bildrechnung.h"

#include <gtest/gtest.h>

TEST(Bildrechnung, ZoomStufenGebenGezeigteGroesseUndProzent)
{
    struct Fall { Zoom zoom; QSize gezeigt; int prozent; };
    const QSize bild(301, 203);
    // Odd sizes show that fractions are cut off, not rounded: 203 / 4 = 50.75 gives 50 and 203 / 2
    // = 101.5 gives 101.
    for (const Fall& f : {Fall{{1, 4}, {75, 50}, 25}, Fall{{1, 2}, {150, 101}, 50}, Fall{{1, 1}, {301, 203}, 100},
                          Fall{{2, 1}, {602, 406}, 200}, Fall{{4, 1}, {1204, 812}, 400}}) {
        EXPECT_EQ(f.zoom.gezoomt(bild), f.gezeigt) << f.prozent;
        EXPECT_EQ(f.zoom.prozent(), f.prozent);
    }
    // Cutting off would give 0 x 0 here, so each side is held at 1 or more.
    EXPECT_EQ((Zoom{1, 4}).gezoomt(QSize(2, 1)), QSize(1, 1)) << "a tiny picture keeps a pixel";
}

TEST(Bildrechnung, StrgKlickVerdoppeltUndHalbiertInnerhalbDerGrenzen)
{
    struct Fall { Zoom vorher; int knopf; Zoom nachher; };
    // Button 1 doubles up to 4/1 and button 2 halves down to 1/4; at either end the zoom stays as
    // it is. Button 3 doubles like button 1, and button 4 changes nothing.
    for (const Fall& f : {Fall{{1, 1}, 1, {2, 1}}, Fall{{1, 4}, 1, {1, 2}}, Fall{{2, 1}, 1, {4, 1}},
                          Fall{{4, 1}, 1, {4, 1}}, Fall{{1, 1}, 2, {1, 2}}, Fall{{4, 1}, 2, {2, 1}},
                          Fall{{1, 4}, 2, {1, 4}}, Fall{{1, 1}, 3, {2, 1}}, Fall{{1, 1}, 4, {1, 1}}}) {
        const Zoom z = Zoom_klick(f.vorher, f.knopf);
        EXPECT_EQ(z, f.nachher) << f.vorher.Zaehler << "/" << f.vorher.Nenner << " button " << f.knopf;
    }
}

TEST(Bildrechnung, EinpassenBegrenztDieHoeheAufDenBildschirm)
{
    // A 1024 x 768 screen whose task bar takes 40 rows.
    const Bildschirmmass schirm{1024, 768, 40};
    struct Fall { int steuerhoehe; int oben; int fensterhoehe; };
    // The limit at the top of the screen is 688 = 768 - 2 x 40, and it is held against the control
    // height alone: 688 still gives 688 + 50, while 689 gives 688. A window starting at row 100
    // has its limit lowered by 100, to 588.
    for (const Fall& f : {Fall{300, 0, 300 + 50}, Fall{688, 0, 688 + 50}, Fall{689, 0, 688},
                          Fall{2000, 0, 688}, Fall{600, 100, 588}, Fall{588, 100, 588 + 50}}) {
        EXPECT_EQ(Fensterhoehe_einpassen(f.steuerhoehe, 50, f.oben, schirm), f.fensterhoehe)
            << f.steuerhoehe << " at " << f.oben;
    }
}

TEST(Bildrechnung, FensterRechtsUeberDenRandRuecktNachLinks)
{
    EXPECT_EQ(Fensterlinks_im_Bildschirm(100, 500, 508, 1024), 100);
    // 600 + 508 = 1108 passes the edge at 1024, so the left side moves to 516. The third argument
    // sets the place, not the 500. In the last case the result is -484: the right edges meet and
    // the left part lies off the screen.
    EXPECT_EQ(Fensterlinks_im_Bildschirm(600, 500, 508, 1024), 1024 - 508);
    EXPECT_EQ(Fensterlinks_im_Bildschirm(0, 1500, 1508, 1024), 1024 - 1508) << "wider than the screen";
}

TEST(Bildrechnung, RahmenGibtAuswahlInJederRichtungUndAmBildrand)
{
    const QSize bild(200, 100);
    struct Fall { QPoint anfang; QPoint ende; QRect auswahl; const char* was; };
    // The size is the difference of the two points, 60 - 10 = 50, without the extra pixel QRect
    // gives when built from two corners. Points outside are drawn in to the edge first, so (400,
    // 300) counts as (200, 100). When no width or height is left, the whole picture is the
    // selection.
    for (const Fall& f : {
             Fall{{10, 20}, {60, 70}, {10, 20, 50, 50}, "down and right"},
             Fall{{60, 70}, {10, 20}, {10, 20, 50, 50}, "up and left"},
             Fall{{60, 20}, {10, 70}, {10, 20, 50, 50}, "down and left"},
             Fall{{150, 50}, {400, 300}, {150, 50, 50, 50}, "past the right and bottom edges"},
             Fall{{250, 120}, {150, 50}, {150, 50, 50, 50}, "from outside the picture"},
             Fall{{30, 30}, {-20, -10}, {0, 0, 30, 30}, "past the left and top edges"},
             Fall{{30, 30}, {30, 80}, {0, 0, 200, 100}, "no width"},
             Fall{{30, 30}, {80, 30}, {0, 0, 200, 100}, "no height"},
             Fall{{250, 30}, {300, 80}, {0, 0, 200, 100}, "wholly beside the picture"},
         }) {
        EXPECT_EQ(Auswahl_aus_Rahmen(f.anfang, f.ende, bild), f.auswahl) << f.was;
    }
}
