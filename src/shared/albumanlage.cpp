/*
 * Keeps the one Albumanlage the program uses; while none is installed, the fallback answers -1 and
 * leaves the table untouched.
 */
#include "shared/albumanlage.h"

#include "platform/dienstplatz.h"

namespace {

struct OhneAlbumspeicher : Albumanlage
{
    int Album_neu(Albumtabelle&, const QString&, const QString&) override { return -1; }
};

using Platz = Dienstplatz<Albumanlage, OhneAlbumspeicher>;

} // namespace

Albumanlage& Albumanlage::instanz() { return Platz::instanz(); }
void Albumanlage::setzen(Albumanlage* anlage) { Platz::setzen(anlage); }
