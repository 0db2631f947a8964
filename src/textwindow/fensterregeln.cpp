#include "textwindow/fensterregeln.h"

#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"

#include <QFileInfo>

#include <cmath>

int Fensterbreite(int innenbreite, bool maximiert, int zellgroesse, int rollbalken, int rahmen)
{
    const int breit = 520;
    if (innenbreite > 1000 || maximiert)
        return breit;
    // The layout was always worked out in twips.
    const double p = Masse::kTwipsJePixel;
    const double w = innenbreite * p;
    const double haelfte = std::round(w / 2);
    const double rand = std::round(p * (rollbalken + 2 * rahmen));
    const double zelle = std::max(zellgroesse, 1) * p;
    double spalten = std::floor((haelfte - rand) / zelle);
    if (spalten <= 0)
        spalten = 1;
    const double raster = std::round(zelle * spalten);
    double breite = std::fmod(haelfte, raster) + haelfte - rand;
    if (breite < breit * p && spalten > 1)
        breite = std::round(breite + zelle);
    return static_cast<int>(std::lround(breite / p));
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

QString Seitenpfad_fuer(const Textfenster_Eintrag& eintrag)
{
    if (!Edition::aktuell().englisch())
        return eintrag.HTML_Pfad;
    if (eintrag.Pfad.size() < 3)
        return QString();
    return eintrag.Pfad.left(eintrag.Pfad.size() - 3) + QLatin1String("htm");
}

QString Sicherungsdatei_Pfad(const QString& pfad)
{
    if (pfad.size() < 3)
        return QString();
    return pfad.left(pfad.size() - 3) + QLatin1String("tmp");
}

QString Exportbeschriftung(const QString& entwurf, const QString& hostname)
{
    const qsizetype ftp = entwurf.indexOf(QLatin1String("FTP"));
    return (ftp < 0 ? entwurf : entwurf.left(ftp)) + QLatin1String(": ") + hostname;
}

int Album_des_Textes(const Albumtabelle& alben, const QString& dateiname)
{
    for (int k = alben.Albumanzahl(); k >= 1; --k)
        if (alben.album(k).Tabellenname == dateiname)
            return k;
    return 0;
}
