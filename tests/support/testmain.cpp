// The main of every test program. It prepares the environment itself, since
// test discovery runs the programs without ctest's environment: offscreen
// windows, the browser sandbox off (tests run as root) and private XDG
// folders, so no test reads or writes the real home folder.
#include "platform/anwendung.h"
#include "support/albumanlage_attrappe.h"
#include "support/skriptdialoge.h"
#include "support/testumgebung.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    Testumgebung::vorbereiten();
    // The program's own application object, as main() makes it.
    Anwendung app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // No real dialog may ever open in a test: one the test did not script fails it.
    SkriptDialoge keineDialoge;
    // The loader makes album 0 through the album store, which the program
    // installs at start-up.
    Albumanlage_Attrappe albumanlage;
    const int ergebnis = RUN_ALL_TESTS();
    Testumgebung::aufraeumen();
    return ergebnis;
}
