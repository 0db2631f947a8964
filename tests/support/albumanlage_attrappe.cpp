/*
 * Makes the one album asked for under the edition's clipboard word, directly in the table passed
 * in, and registers itself as the store for as long as it lives.
 */
#include "support/albumanlage_attrappe.h"

#include "editions/edition.h"
#include "shared/albumtabelle.h"

#include <QImage>

Albumanlage_Attrappe::Albumanlage_Attrappe()
{
    Albumanlage::setzen(this);
}

Albumanlage_Attrappe::~Albumanlage_Attrappe()
{
    Albumanlage::setzen(nullptr);
}

int Albumanlage_Attrappe::Album_neu(Albumtabelle& alben, const QString& name, const QString& herkunft)
{
    const Edition& edition = Edition::aktuell();
    // Every other origin gets -1 and leaves the table as it was.
    if (herkunft != edition.zwischenablage)
        return -1;
    const int n = alben.albumAnlegen(true);
    alben.album(n).Titel = herkunft;
    alben.album(n).Pfad = name;
    int platz = 0;
    for (const QString& wort : {edition.zwischenablage, edition.twain}) {
        Bild_Eintrag bild;
        bild.Dateiname = bild.Pfad = wort;
        // Counted up before use: the clipboard record takes place 1, the scanner record place 2.
        bild.Nummer = ++platz;
        bild.Bildtyp = 99;   // a placeholder has no file whose type could be told
        alben.bildSetzen(n, platz, bild, QImage());
    }
    return n;
}
