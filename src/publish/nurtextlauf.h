#pragma once

#include "shared/textexport.h"

// The program's one-step upload (the key window hands over after its page is
// up to date): the server profile is read afresh from the editor profile
// (settings and keyring); with host, user and password present the page and
// what it shows go over one session of its own, each file off the
// user-interface thread while the waiting frame names it, with the
// profile's pause after each picture. On the main server unchanged files
// are skipped through the upload record, and only when the page and every
// file went is the page marked "Aktuell im Internet" and entered in the
// group's server listing; the test server gets every file and nothing is
// recorded or marked. What failed is listed in one message at the end. A
// key window that closes during the run ends it after the file at hand; an
// upload asked for while one runs is not started.
class Nurtextlauf : public Textexport
{
public:
    Ausgang Seite_hochladen(QObject* fenster, int ziel) override;

    // The one instance the frame window installs.
    static Nurtextlauf& programm();

private:
    Ausgang laufen(QObject* fenster, int ziel);

    bool m_laeuft = false;
};
