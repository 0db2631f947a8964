/*
 * Holds the view's state and tells the one registered listener about status bar changes, after the
 * new value is stored.
 */
#include "shared/ansichtszustand.h"

Ansichtswerte Ansichtszustand;

namespace {

std::function<void()>& anzeige()
{
    static std::function<void()> melden;
    return melden;
}

void melden()
{
    if (anzeige())
        anzeige()();
}

} // namespace

void Statusfeld_setzen(int feld, const QString& text)
{
    // A panel outside 1 to 7 changes nothing and notifies nobody.
    if (feld < 1 || feld > 7)
        return;
    Ansichtszustand.Statusfeld[feld] = text;
    melden();
}

void Statusbild_setzen(int bild)
{
    Ansichtszustand.Statusbild = bild;
    melden();
}

void Statusanzeige_anmelden(std::function<void()> melden)
{
    anzeige() = std::move(melden);
}
