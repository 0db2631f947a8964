#pragma once

#include <QDateTime>
#include <QString>

class Albumtabelle;
struct Textfenster_Eintrag;

// Rules of a key window's shell: its size, what its activation shows and
// how the windows left after a close find their albums. Free of any window.

// The width in pixels every key window takes, when it opens and whenever the
// frame is resized, in a frame whose area for child windows is `innenbreite`
// pixels wide: about half the area, fitted so that whole album columns of
// `zellgroesse` pixels fill the rest, given the width of a vertical scroll bar
// and of a sizing frame (pixels); a fitted width under 520 pixels with more
// than one column grows by one column. When not even one column fits beside
// the half, the half stays. It grows with the frame at every width.
int Fensterbreite(int innenbreite, int zellgroesse, int rollbalken, int rahmen);

// The width the key windows take: the widest Fensterbreite gives for this
// frame or any narrower one. Fitting to whole album columns makes the rule
// jump back wherever one more column fits; a frame made wider, or maximised,
// never narrows its key windows.
int Textfensterbreite(int innenbreite, int zellgroesse, int rollbalken, int rahmen);

// The album cell size the layout fits the key windows to: album 1's when an
// album is open, else the settings' [illu] "Format" (151 when missing).
int Zellgroesse_fuer_Layout(const Albumtabelle& alben);

// The state of a key's page that the frame's "HTML Seite" button shows.
enum class Seitenstand {
    Fehlt,     // no page: the button's neutral colour
    Aelter,    // written before the text's last change: yellow
    Aktuell    // written at or after it: green
};
Seitenstand Seitenstand_fuer(const QString& seitenpfad, const QDateTime& aenderungszeit,
                             const QString& stammverzeichnis);

// The backup beside a text: its path with "tmp" for its last three characters
// ("" for a path shorter than that).
QString Sicherungsdatei_Pfad(const QString& pfad);

// The backup "&HTML erzeugen" writes of text n, found on disk letter case
// aside: a named text's Sicherungsdatei_Pfad; the unnamed text's
// "<n>_Ohne_Namen.txt" in the text folder of group `kurzform` below the base
// directory ("" when there is no place for it).
QString Sicherungsdatei_fuer(const Textfenster_Eintrag& eintrag, int n, const QString& stammverzeichnis,
                             const QString& kurzform);

// The album linked to the key text named `dateiname`: the highest album
// number whose key name equals it exactly; 0 when none does.
int Album_des_Textes(const Albumtabelle& alben, const QString& dateiname);
