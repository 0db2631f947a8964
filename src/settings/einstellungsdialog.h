#pragma once

#include <functional>

// The settings dialog `frmIni`, shown modally: the user picks or makes the
// editor profile and enters the base folder, paths, programs and group data;
// applying writes them to the settings file and updates the values held in
// memory. Start-up shows it while no profile or no group is set up.
//
// The dialog registers how it is shown; until it does, showing it does
// nothing. Tests register a stand-in that plays the user's part.
void Einstellungsdialog_festlegen(std::function<void()> zeigen);

// Shows the settings dialog modally and returns when it is closed.
void frmIni_zeigen();
