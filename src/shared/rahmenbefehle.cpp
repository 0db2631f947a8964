#include "shared/rahmenbefehle.h"

#include "platform/dienstplatz.h"

namespace {

struct OhneRahmen : Rahmenbefehle
{
    bool kann(Befehl) const override { return false; }
    void ausfuehren(Befehl) override {}
};

using Platz = Dienstplatz<Rahmenbefehle, OhneRahmen>;

} // namespace

Rahmenbefehle& Rahmenbefehle::instanz() { return Platz::instanz(); }
void Rahmenbefehle::setzen(Rahmenbefehle* befehle) { Platz::setzen(befehle); }
