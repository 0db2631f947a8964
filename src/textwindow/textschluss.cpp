/*
 * Takes a closing text out of the text table and works out which album may go with it.
 * Album_zum_Freigeben has to be asked first, because Text_schliessen clears the album number it
 * reads and then removes the entry.
 */
#include "textwindow/textschluss.h"

#include "settings/ini.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/fensterregeln.h"

Textschluss Text_schliessen(Texttabelle& tabelle, const Albumtabelle& alben, int n,
                            const QString& bearbeiter)
{
    Textschluss ergebnis;
    if (!tabelle.gueltig(n))
        return ergebnis;
    // Releasing the album window itself comes with the album windows.
    tabelle[n].Albumnummer = 0;

    if (tabelle.Textanzahl() < 2) {
        ergebnis.letzter = true;
        // The group must be read before entfernen; with a single text left, entry 1 is the closing
        // one.
        const QString profil = Ini_lesen(QStringLiteral("bearbeiter"), bearbeiter, QString());
        if (!profil.isEmpty())
            ergebnis.gruppeGemerkt = Ini_schreiben(profil, QStringLiteral("gruppe"), tabelle[1].Gruppe);
    }
    tabelle.entfernen(n);
    ergebnis.entfernt = true;

    for (int v = 1; v <= tabelle.Textanzahl(); ++v)
        tabelle[v].Albumnummer = Album_des_Textes(alben, tabelle[v].Dateiname);
    return ergebnis;
}

int Album_zum_Freigeben(const Texttabelle& tabelle, const Albumtabelle& alben, int n)
{
    if (!tabelle.gueltig(n))
        return 0;
    const int album = tabelle[n].Albumnummer;
    if (album < 1 || !alben.vorhanden(album))
        return 0;
    // An album shared with another open text is kept, so the result is 0.
    for (int v = 1; v <= tabelle.Textanzahl(); ++v) {
        if (v != n && tabelle[v].Albumnummer == album)
            return 0;
    }
    return album;
}
