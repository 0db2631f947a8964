/*
 * Keeps the settings dialog the program has installed and the mouseover switch; until one is set,
 * instanz gives an OhneDialog, whose calls do nothing, so callers need no check.
 */
#include "settings/einstellungsdialog.h"

#include "platform/dienstplatz.h"

namespace {

struct OhneDialog : Einstellungsdialog
{
    void Kurzform_einrichten(const QString&) override {}
};

using Platz = Dienstplatz<Einstellungsdialog, OhneDialog>;

bool g_mouseover = false;

} // namespace

Einstellungsdialog& Einstellungsdialog::instanz() { return Platz::instanz(); }
void Einstellungsdialog::setzen(Einstellungsdialog* dialog) { Platz::setzen(dialog); }
bool Einstellungsdialog::mouseover() { return g_mouseover; }
void Einstellungsdialog::mouseoverSetzen(bool an) { g_mouseover = an; }
