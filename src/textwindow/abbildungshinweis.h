#pragma once

#include <QString>

class RichBox;
struct Bild_Eintrag;

// What the key window's figure commands work out apart from the window: the
// file pattern of a selected name, the name a new figure gets in the figure
// list, the album's columns, and the reference put into the display.

// The key's stem: its file name cut before the first ".", then before the
// first "_", then before the first "-".
QString Schluesselstamm(const QString& dateiname);

// The add-pictures dialog's pattern for `name`: stem, "_", name and "*" when
// a file of the group's "bilder" folder is named so (letter case aside);
// otherwise empty, and the dialog filters by the stem alone. The name is
// matched literally: one holding a separator, a wildcard or a line break
// names no file.
QString Bildmuster(const QString& gruppenordner, const QString& stamm, const QString& name);

// The figure-list entry for an album picture, with the letters of its file:
// its file name
// for a picture in the key's group (always in the English program), its path
// below the base directory for another picture there, else its whole path.
QString Abbildungseintrag(const Bild_Eintrag& bild, const QString& stammverzeichnis, const QString& gruppe,
                          bool englisch);

// The album window's columns for `nutzbreite` pixels (its inner width less
// the scroll bar) and cells of `zellgroesse` pixels, halves to the even
// number; `bisher` stays without a width or a cell size.
int Spalten_fuer(int nutzbreite, int zellgroesse, int bisher);

// Replaces the selection by " [Abb." nummer "]" (the edition's prefix), bold
// in palette colour `farbe`; the caret ends behind it.
void Abbildungshinweis_setzen(RichBox& anzeige, int nummer, int farbe);
