#include "platform/ereignistiefe.h"

namespace {

// Each thread delivers its own objects' events.
thread_local int t_tiefe = 0;

} // namespace

int Ereignistiefe::jetzt()
{
    return t_tiefe;
}

Ereignistiefe::Zustellung::Zustellung()
{
    ++t_tiefe;
}

Ereignistiefe::Zustellung::~Zustellung()
{
    --t_tiefe;
}
