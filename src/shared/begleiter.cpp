/*
 * Maps a Feld to its text and keeps the program's one link.
 */
#include "shared/begleiter.h"

#include "platform/dienstplatz.h"

namespace {
using Platz = Dienstplatz<Begleiter, OhneBegleiter>;
}

QString& Begleiter::text(Feld feld)
{
    switch (feld) {
    case Feld::Genus: return Genus;
    case Feld::spec: return spec;
    case Feld::ZeigName: return ZeigName;
    // Leaves the switch so that the function ends in a return on every path.
    case Feld::Meldung: break;
    }
    return Meldung;
}

Begleiter& Begleiter::instanz()
{
    return Platz::instanz();
}

void Begleiter::setzen(Begleiter* begleiter)
{
    Platz::setzen(begleiter);
}
