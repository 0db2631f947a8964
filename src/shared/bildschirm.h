#pragma once

class QWidget;

// Moves a top-level window so that it lies wholly inside the available area
// of its screen (without task bars and panels), shrinking it first where it
// is larger than that area. Windows placed by the program's own rules (beside
// the key window, at a fixed place) would otherwise run off a small screen
// with their buttons out of reach.
void Im_Bildschirm_halten(QWidget& fenster);
