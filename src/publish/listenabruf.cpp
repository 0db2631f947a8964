#include "publish/listenabruf.h"

namespace {

// No server can be reached yet: like a profile without FTP host.
class OhneServer : public Listenabruf
{
public:
    void Hole_Liste(int) override {}
};

Listenabruf* g_abruf = nullptr;

} // namespace

Listenabruf& Listenabruf::instanz()
{
    static OhneServer ohneServer;
    return g_abruf ? *g_abruf : ohneServer;
}

void Listenabruf::setzen(Listenabruf* abruf)
{
    g_abruf = abruf;
}
