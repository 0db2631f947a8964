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
};

class KeinBilderdialog : public Bilderdialog
{
public:
    void zeigen(int, const QString&) override {}
};

using Bilder_hinzufuegen_Dialog = Dienstplatz<Bilderdialog, KeinBilderdialog>;
