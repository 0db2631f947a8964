#include "settings/einstellungsdialog.h"

namespace {

std::function<void()>& anzeige()
{
    static std::function<void()> f;
    return f;
}

} // namespace

void Einstellungsdialog_festlegen(std::function<void()> zeigen)
{
    anzeige() = std::move(zeigen);
}

void frmIni_zeigen()
{
    if (anzeige())
        anzeige()();
}
