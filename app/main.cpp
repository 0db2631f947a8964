/*
 * Fixes the language by build flag before the application objects exist; if starten() returns
 * false, the process exits with 0.
 */
#include "editions/edition.h"
#include "mainwindow/programm.h"
#include "platform/anwendung.h"

int main(int argc, char* argv[])
{
#ifdef LUMORA_ENGLISCH
    Edition::setzen(Edition::Sprache::Englisch);
#else
    Edition::setzen(Edition::Sprache::Deutsch);
#endif
    Anwendung app(argc, argv);
    Programm programm(app);
    if (!programm.starten())
        return 0;
    return app.exec();
}
