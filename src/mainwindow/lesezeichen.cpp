/*
 * Builds bookmark captions, finds the lead at a caret and jumps back to a stored bookmark. The
 * jump looks the key up among the open texts and reopens it through Lesezeichenwege when it is not
 * there. Matching needs both the file stem and the folder, since equal stems can occur in
 * different folders.
 */
#include "mainwindow/lesezeichen.h"

#include "shared/texttabelle.h"

#include <algorithm>

QString Lesezeichen_Text(const Lesezeichen_Eintrag& eintrag)
{
    return eintrag.lead + QLatin1String("  ") + eintrag.stamm + QLatin1String("   ") + eintrag.ordner;
}

QString Dateistamm(const QString& dateiname)
{
    // Without a dot indexOf gives -1, and left(-1) returns the whole name. "a.b.txt" gives "a".
    return dateiname.left(dateiname.indexOf(QLatin1Char('.')));
}

std::optional<Textstelle> Lead_an(const QString& anzeige, int schreibmarke)
{
    const int laenge = static_cast<int>(anzeige.size());
    if (laenge == 0)
        return std::nullopt;
    // At the display's end the search starts at its last character.
    const int marke = std::clamp(schreibmarke, 0, laenge - 1);
    // In "ab #12 x" with the caret at 5, the search back finds "#" at 3 and the scan stops at 6,
    // giving start 3 and length 3.
    int start = anzeige.at(marke) == QLatin1Char('#') ? marke
                                                       : static_cast<int>(anzeige.lastIndexOf(QLatin1Char('#'), marke));
    if (start < 0)
        start = 0;
    int ende = start;
    while (ende < laenge && anzeige.at(ende) != QLatin1Char(' ') && anzeige.at(ende) != QLatin1Char('\t'))
        ++ende;
    if (ende == start)
        return std::nullopt;
    return Textstelle{start, ende - start};
}

int Offener_Text_fuer(const Texttabelle& tabelle, const Lesezeichen_Eintrag& eintrag)
{
    for (int n = tabelle.Textanzahl(); n >= 1; --n) {
        const Textfenster_Eintrag& e = tabelle[n];
        if (Dateistamm(e.Dateiname).compare(eintrag.stamm, Qt::CaseInsensitive) == 0
            && e.Gruppenordner == eintrag.ordner)
            return n;
    }
    return 0;
}

void Lesezeichen_anspringen(const Lesezeichen_Eintrag& eintrag, const Texttabelle& tabelle,
                            Lesezeichenwege& wege)
{
    if (tabelle.Aktueller_Text() >= 1)
        wege.test_edit(tabelle.Aktueller_Text());
    if (const int offen = Offener_Text_fuer(tabelle, eintrag)) {
        wege.textZeigen(offen);
    } else {
        wege.Verweis_folgen(eintrag.stamm, eintrag.ordner);
        // Verweis_folgen returns no result, so the table is searched again to learn whether the
        // key is now open and current.
        const int geoeffnet = Offener_Text_fuer(tabelle, eintrag);
        if (geoeffnet == 0 || geoeffnet != tabelle.Aktueller_Text())
            return;
    }
    wege.Ziel_zeigen(eintrag.lead);
}
