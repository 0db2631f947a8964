/*
 * Computes an album window's grid: counts the shown pictures, settles first picture and rows, then
 * fills the cells row by row.
 */
#include "shared/anordnung.h"

#include "shared/albumtabelle.h"

#include <algorithm>
#include <cmath>

int Aufrunden(float wert)
{
    const int ganz = static_cast<int>(std::floor(wert));
    return ganz >= wert ? ganz : ganz + 1;
}

Anordnung Album_anordnen(const Album_Eintrag& album, const QStringList& marken, bool ganzesAlbum,
                         int zeilenPlatz)
{
    const int spalten = std::max(1, album.Spalten);
    const int zelle = std::max(1, album.Zellgroesse);
    const int anzahl = static_cast<int>(marken.size());
    const auto gezeigt = [&](int i) { return ganzesAlbum || marken[i] == QLatin1String("1"); };
    const int sichtbar = static_cast<int>(std::count_if(marken.begin(), marken.end(), [&](const QString& m) {
        return ganzesAlbum || m == QLatin1String("1");
    }));

    Anordnung a;
    // album.Zeilen still holds the previous layout's rows here.
    a.Erstes_Bild = spalten * album.Zeilen >= sichtbar ? 1 : album.Erstes_Bild;
    a.Zeilen = zeilenPlatz;
    // With 3 columns, 5 rows offered and 11 shown, 3.67 + 0.5 is below 5, so 4 rows remain.
    if (static_cast<float>(sichtbar) / spalten + 0.5F < a.Zeilen)
        a.Zeilen = (sichtbar + spalten - 1) / spalten;
    a.Zeilen = std::max(1, a.Zeilen);

    int k = 1;
    int j = 1;
    // Unmarked pictures are skipped without using up a cell.
    for (int i = std::max(1, a.Erstes_Bild); i <= anzahl && j <= a.Zeilen; ++i) {
        if (!gezeigt(i - 1))
            continue;
        a.zellen.append({i, QPoint(zelle * (k - 1), zelle * (j - 1))});
        if (++k > spalten) {
            k = 1;
            ++j;
        }
    }

    a.rollbalken = a.Zeilen * spalten < anzahl;
    // 10 pictures in 3 columns need 4 rows; with 2 visible the maximum is 3.
    if (a.rollbalken)
        a.rollbalkenMax = Aufrunden(static_cast<float>(anzahl) / spalten) - a.Zeilen + 1;
    return a;
}
