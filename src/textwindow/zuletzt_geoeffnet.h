#pragma once

#include <QString>

// Opens an entry of a recent-text menu, as the frame's menu and every key
// window's menu do: a web address ("://") in the HTML view without testing
// for a file; a file that is gone says "Datei '...' nicht verfügbar" and
// opens nothing; any other file goes to the open-key dialog as a hand-over
// (Textrahmen::uebergeben), and the recent-text menus are refilled.
void Zuletzt_geoeffnet_oeffnen(const QString& eintrag);
