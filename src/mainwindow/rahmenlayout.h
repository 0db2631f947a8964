#pragma once

// The width in pixels the frame window gives every text window when it is
// resized, for an area for child windows `innenbreite` pixels wide: 520 from
// 1000 pixels on; below that about half the area, fitted so that whole album
// columns of `zellgroesse` pixels fill the rest, given the width of a vertical
// scroll bar and of a window's sizing frame (pixels). When not even one column
// fits beside the half, the half stays; a fitted width under 520 pixels with
// more than one column grows by one column.
int Textfensterbreite_im_Rahmen(int innenbreite, int zellgroesse, int rollbalken, int rahmen);
