/*
 * Holds the program-wide frame pointer, null until setzen stores one, and builds the two
 * page-button colours.
 */
#include "textwindow/textrahmen.h"

namespace {

Textrahmen* g_rahmen = nullptr;

} // namespace

Textrahmen* Textrahmen::programm()
{
    return g_rahmen;
}

void Textrahmen::setzen(Textrahmen* rahmen)
{
    g_rahmen = rahmen;
}

QColor Seitenknopf_gruen()
{
    return QColor(0, 255, 0);
}

QColor Seitenknopf_gelb()
{
    return QColor(255, 255, 0);
}
