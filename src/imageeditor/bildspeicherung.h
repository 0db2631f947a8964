#pragma once

#include "platform/dienstplatz.h"

class frmIP;

// Saving an editor window's picture, or its selection, under a name the user
// chooses. The save commands install it; until then nothing can be saved and
// the save entries stay disabled.
class Bildspeicherung
{
public:
    enum class Ergebnis { Gespeichert, Abgebrochen, Fehlgeschlagen };

    virtual ~Bildspeicherung() = default;
    virtual bool vorhanden() const { return true; }
    // "Speichern Bild &als...": on Gespeichert the window's record is
    // unchanged (Geaendert cleared) and shows the saved file.
    virtual Ergebnis Speichern_als(frmIP& fenster) = 0;
    // "Speichern Aus&wahl als...".
    virtual Ergebnis Auswahl_speichern_als(frmIP& fenster) = 0;
};

class KeineBildspeicherung : public Bildspeicherung
{
public:
    bool vorhanden() const override { return false; }
    Ergebnis Speichern_als(frmIP&) override { return Ergebnis::Fehlgeschlagen; }
    Ergebnis Auswahl_speichern_als(frmIP&) override { return Ergebnis::Fehlgeschlagen; }
};

using Bildspeicherungen = Dienstplatz<Bildspeicherung, KeineBildspeicherung>;
