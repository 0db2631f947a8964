/*
 * Turns the frame's size, the cell size and the number of pictures into the grid of an album
 * window. Columns are settled first, since the rows, the scroll bar and the client size are all
 * worked out from them. Erstes_Bild_fuer goes the other way, from a client width back to the
 * columns, so it needs the same cell and bar width.
 */
#include "albumwindow/albumraster.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole cells in `laenge` pixels; a negative length gives a negative count,
// which the callers raise to 1.
int ganzeZellen(int laenge, int zelle)
{
    return static_cast<int>(std::floor(static_cast<double>(laenge) / zelle));
}

} // namespace

int Groessenpunkt_fuer(int zelle)
{
    const auto it = std::find(kZellgroessen.begin(), kZellgroessen.end(), zelle);
    return it == kZellgroessen.end() ? 0 : static_cast<int>(it - kZellgroessen.begin()) + 1;
}

Rasterlage Raster_berechnen(const Rastereingabe& e)
{
    Rasterlage r;
    if (!e.ersterHatBild) {
        r.nurRollbalken = true;
        return r;
    }
    const int c = std::max(1, e.zelle);
    const int s = e.rollbalkenBreite;
    if (e.tabellenalbum) {
        r.Spalten = e.textfensterBreite ? ganzeZellen(e.rahmen.width() - s - *e.textfensterBreite, c)
                                        : e.bisherigeSpalten;
    } else {
        r.Spalten = ganzeZellen(e.rahmen.width() - s, 2 * c);
    }
    r.Spalten = std::max(1, r.Spalten);

    const int n = std::max(0, e.gezeigt);
    const int hoechstens = ganzeZellen(e.rahmen.height(), c);
    // Rounded up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows, cut to what the height holds.
    r.Zeilen = std::max(1, std::min(hoechstens, (n + r.Spalten - 1) / r.Spalten));
    r.rollbalken = n > r.Zeilen * r.Spalten;
    r.rollbalkenLinks = r.Spalten * c;
    const int m = std::min(n, r.Spalten);
    r.innen = QSize(m * c + (r.rollbalken ? s : 0), r.Zeilen * c);
    return r;
}

int Erstes_Bild_fuer(int innenBreite, int rollbalkenBreite, int zelle, int wert)
{
    const int k = (innenBreite - rollbalkenBreite) / std::max(1, zelle);
    // A client of 468, a bar of 15 and cells of 151 give k = 3: value 2 starts at picture 4, value
    // 0 gives -2, raised to 1.
    return std::max(1, k * (wert - 1) + 1);
}

QString Albumbeschriftung_umnummeriert(const QString& alt, int nummer)
{
    const qsizetype doppelpunkt = alt.indexOf(QLatin1Char(':'));
    const QString rest = doppelpunkt < 0 ? QString() : alt.mid(doppelpunkt);
    return QStringLiteral("Album ") + QString::number(nummer) + rest;
}
