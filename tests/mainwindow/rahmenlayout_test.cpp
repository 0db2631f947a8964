#include "mainwindow/rahmenlayout.h"

#include <gtest/gtest.h>

TEST(Rahmenlayout, BreiteDerTextfensterNachDerBreiteDesRahmens)
{
    // Scroll bar 17 and sizing frame 4 pixels: an allowance of 25 pixels
    // (375 twips).
    const struct
    {
        int innen, zelle, breite;
    } faelle[] = {
        {1000, 151, 520}, {1600, 151, 520},
        // 13500 twips: half 6750, two cells (4530) fit, 6750 + 2220 - 375 = 8595.
        {900, 151, 573},
        // 999 pixels already fit the cells: three of them.
        {999, 151, 521},
        // Two cells fitted to less than 520 pixels: one cell more.
        {700, 151, 524},
        // One cell: no cell more.
        {500, 151, 324},
        // Not even one cell beside the half: the half stays.
        {300, 151, 150}, {40, 151, 20},
        // Smaller cells fit more of them.
        {900, 100, 575},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Textfensterbreite_im_Rahmen(f.innen, f.zelle, 17, 4), f.breite) << f.innen << " / " << f.zelle;
}
