#include "settings/einstellungsdialog.h"

#include "platform/dienstplatz.h"

namespace {

struct OhneDialog : Einstellungsdialog
{
    void Kurzform_einrichten(const QString&) override {}
};

using Platz = Dienstplatz<Einstellungsdialog, OhneDialog>;

} // namespace

Einstellungsdialog& Einstellungsdialog::instanz() { return Platz::instanz(); }
void Einstellungsdialog::setzen(Einstellungsdialog* dialog) { Platz::setzen(dialog); }
