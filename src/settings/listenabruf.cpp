#include "settings/listenabruf.h"

#include "platform/dienstplatz.h"

namespace {

// No server can be reached yet: like a profile without FTP host.
struct OhneServer : Listenabruf
{
    void Hole_Liste(int) override {}
    void Set_FTP() override {}
};

using Platz = Dienstplatz<Listenabruf, OhneServer>;

} // namespace

Listenabruf& Listenabruf::instanz() { return Platz::instanz(); }
void Listenabruf::setzen(Listenabruf* abruf) { Platz::setzen(abruf); }
