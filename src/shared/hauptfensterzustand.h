#pragma once

#include <QString>

// The small pieces of state the frame window keeps for the other windows.
struct Hauptfensterwerte
{
    // A file an open dialog opens as soon as it is loaded, instead of waiting
    // for the user's choice. Set just before such a dialog is loaded (command
    // line, recent-file menus, a text window's backup command); the dialog
    // empties it. Empty at all other times.
    QString Uebergabe_Datei;

    // True while the search window is loaded.
    bool Suchfenster_offen = false;

    // State of the link to the companion database: "nicht initialisiert" from
    // start-up until the companion first answers, "OK" from then on. Both
    // programs use these German words.
    QString DDE_Status;

    // True once start-up has read the settings, just before the frame window
    // is shown.
    bool Hauptfenster_geladen = false;

    // The download cache, ending in "/" (Cache_Verzeichnis_Regel); start-up
    // sets it and makes its folders.
    QString Cache_Verzeichnis;
};

// The one set of these values.
extern Hauptfensterwerte Hauptfensterzustand;

// The state text of a companion link that was never opened.
inline QString DDE_nicht_initialisiert()
{
    return QStringLiteral("nicht initialisiert");
}
