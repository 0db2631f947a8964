#include "settings/einstellungsdialog.h"

namespace {

class OhneDialog : public Einstellungsdialog
{
public:
    void Kurzform_einrichten(const QString&) override {}
};

Einstellungsdialog* g_dialog = nullptr;

} // namespace

Einstellungsdialog& Einstellungsdialog::instanz()
{
    static OhneDialog ohneDialog;
    return g_dialog ? *g_dialog : ohneDialog;
}

void Einstellungsdialog::setzen(Einstellungsdialog* dialog)
{
    g_dialog = dialog;
}
