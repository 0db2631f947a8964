/*
 * Works out how wide key windows are, how a page's age compares with its text, where a text's
 * backup lies and which album belongs to it. The functions return values and change neither files
 * nor tables; besides their arguments they draw on the settings and the current edition.
 */
#include "textwindow/fensterregeln.h"

#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "shared/albumtabelle.h"
#include "settings/ini.h"
#include "shared/texttabelle.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

int Fensterbreite(int innenbreite, int zellgroesse, int rollbalken, int rahmen)
{
    // No fixed width for wide frames: the key window would get narrower as
    // the frame is maximised. It follows the frame's width at every size.
    const int breit = 520;
    // The layout was always worked out in twips.
    const double p = Masse::kTwipsJePixel;
    const double rand = std::round(p * (2 * rahmen + rollbalken));
    const double zelle = zellgroesse * p;
    double breite = std::floor(innenbreite * p / 2);
    // Without a positive cell size there is nothing to divide by, and the plain half is returned.
    const double spalten = zelle > 0 ? std::floor((breite - rand) / zelle) : 0;
    if (spalten >= 1) {
        const double raster = std::round(zelle * spalten);
        // Counted in pixels, an area of 1000 with cells of 151, scroll bar 16 and frame 4 has half
        // 500 and edge 24. Three columns make 453, the remainder 47 is added and the edge taken
        // off: 523.
        breite += std::fmod(breite, raster) - rand;
        // With the same sizes an area of 960 first gives 483, which is under 520 and grows by one
        // cell to 634.
        if (breit * p > breite && spalten > 1)
            breite += std::round(zelle);
    }
    return static_cast<int>(std::lround(breite / p));
}

int Textfensterbreite(int innenbreite, int zellgroesse, int rollbalken, int rahmen)
{
    int breite = 0;
    // The sizes above show why the maximum is needed: 960 gives 634 but 1000 only 523. An area of
    // zero or less skips the loop and yields 0.
    for (int b = 1; b <= innenbreite; ++b)
        breite = std::max(breite, Fensterbreite(b, zellgroesse, rollbalken, rahmen));
    return breite;
}

int Zellgroesse_fuer_Layout(const Albumtabelle& alben)
{
    if (alben.Albumanzahl() >= 1)
        return alben.album(1).Zellgroesse;
    return static_cast<int>(Zahlwert(Ini_lesen(QStringLiteral("illu"), QStringLiteral("Format"),
                                               QStringLiteral("151"))));
}

Seitenstand Seitenstand_fuer(const QString& seitenpfad, const QDateTime& aenderungszeit,
                             const QString& stammverzeichnis)
{
    if (seitenpfad.isEmpty())
        return Seitenstand::Fehlt;
    const auto datei = Pfad::aufloesen(seitenpfad, stammverzeichnis);
    if (!datei || !QFileInfo(*datei).isFile())
        return Seitenstand::Fehlt;
    return QFileInfo(*datei).lastModified() < aenderungszeit ? Seitenstand::Aelter
                                                             : Seitenstand::Aktuell;
}

QString Sicherungsdatei_Pfad(const QString& pfad)
{
    if (pfad.size() < 3)
        return QString();
    // The extension is taken to have three characters; a path of exactly three becomes just "tmp".
    return pfad.left(pfad.size() - 3) + QLatin1String("tmp");
}

QString Sicherungsdatei_fuer(const Textfenster_Eintrag& eintrag, int n, const QString& stammverzeichnis,
                             const QString& kurzform)
{
    const Edition& edition = Edition::aktuell();
    QString pfad;
    // A text still bearing the edition's placeholder name has no path of its own, so its backup is
    // named by window number.
    if (eintrag.Dateiname != edition.ohneNamen)
        pfad = Sicherungsdatei_Pfad(eintrag.Pfad);
    else if (!stammverzeichnis.isEmpty() && !kurzform.isEmpty())
        pfad = Pfad::verbinden(Pfad::verbinden(Pfad::verbinden(stammverzeichnis, kurzform), edition.textordner),
                               QString::number(n) + QLatin1String("_Ohne_Namen.txt"));
    if (pfad.isEmpty())
        return pfad;
    // When nothing is found on disk, the computed path is returned, so a result that is not empty
    // does not prove the backup exists.
    return Pfad::aufloesen(pfad, stammverzeichnis, true).value_or(pfad);
}

int Album_des_Textes(const Albumtabelle& alben, const QString& dateiname)
{
    // Counting down makes the first match the highest number; 0 is free to mean none because
    // albums count from 1.
    for (int k = alben.Albumanzahl(); k >= 1; --k)
        if (alben.album(k).Tabellenname == dateiname)
            return k;
    return 0;
}
