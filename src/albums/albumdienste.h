#pragma once

#include "platform/dienstplatz.h"

#include <QString>

// The add-pictures dialog: shown modally for album n, `muster` presets the
// file-name pattern (empty: taken from the current key text's name). It adds
// the chosen pictures itself (Bild_hinzufuegen) and returns when it closed.
class Bilderdialog
{
public:
    virtual ~Bilderdialog() = default;
    virtual void zeigen(int album, const QString& muster) = 0;
    // False while no dialog is installed: the commands that open it are
    // disabled.
    virtual bool vorhanden() const { return true; }
};

class KeinBilderdialog : public Bilderdialog
{
public:
    void zeigen(int, const QString&) override {}
    bool vorhanden() const override { return false; }
};

using Bilder_hinzufuegen_Dialog = Dienstplatz<Bilderdialog, KeinBilderdialog>;

// Album files (".imk"): saving an album and the open-album dialog, which the
// album windows and the frame reach through this place.
class Albumdateien
{
public:
    virtual ~Albumdateien() = default;

    // False while album files cannot be handled: the commands are disabled.
    virtual bool vorhanden() const { return true; }
    // "&Speicher Album": writes album n to its file, asking for a path first
    // when it has none. True when the album is saved (its changed flag
    // cleared); false when it failed (told to the user) or was cancelled.
    virtual bool speichern(int album) = 0;
    // "Speicher Album &als...": under a name chosen in the save dialog.
    virtual bool speichernUnter(int album) = 0;
    // The open-album dialog, modal.
    virtual void dialogZeigen() = 0;
    // Opens the album file `pfad` as a new album, as the dialog does when it
    // is handed a file; a file it cannot take is reported by it.
    virtual void oeffnen(const QString& pfad) = 0;
};

class KeineAlbumdateien : public Albumdateien
{
public:
    bool vorhanden() const override { return false; }
    bool speichern(int) override { return false; }
    bool speichernUnter(int) override { return false; }
    void dialogZeigen() override {}
    void oeffnen(const QString&) override {}
};

using Albumdatei_Dienst = Dienstplatz<Albumdateien, KeineAlbumdateien>;
