/*
 * Keeps a single program-wide frame pointer; setzen(nullptr) takes the frame out again.
 */
#include "textwindow/verweisrahmen.h"

namespace {

Verweisrahmen* g_rahmen = nullptr;

} // namespace

Verweisrahmen* Verweisrahmen::programm()
{
    return g_rahmen;
}

void Verweisrahmen::setzen(Verweisrahmen* rahmen)
{
    g_rahmen = rahmen;
}
