/*
 * Keeps the pointer that setzen stores and programm returns.
 */
#include "textwindow/linkrahmen.h"

namespace {

Linkrahmen* g_rahmen = nullptr;

} // namespace

Linkrahmen* Linkrahmen::programm()
{
    return g_rahmen;
}

void Linkrahmen::setzen(Linkrahmen* rahmen)
{
    g_rahmen = rahmen;
}
