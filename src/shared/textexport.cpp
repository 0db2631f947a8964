/*
 * Keeps the installed uploader in one non-owning pointer, null until setzen().
 */
#include "shared/textexport.h"

namespace {

Textexport* g_export = nullptr;

} // namespace

Textexport* Textexport::programm()
{
    return g_export;
}

void Textexport::setzen(Textexport* export_)
{
    g_export = export_;
}
