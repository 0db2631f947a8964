#pragma once

#include <QString>

// The settings the program holds in memory once they have been read: from the
// settings file at start-up, when the group or the profile changes, or from
// the recent lists and file associations. Each value is named as the program
// has always named it. Every window reads them here; only the routines that
// own a value set it.
struct Einstellungswerte
{
    // The settings file that Ini_lesen and Ini_schreiben work on; start-up
    // sets it once (Einstellungsdatei_festlegen).
    QString Ini_Datei;

    // Outside programs found in the recent list of image editors or through
    // the desktop's file associations.
    QString Bildeditor_Programm;
    QString Albumprogramm;
    QString Browser;
    QString ScanleserAWD;
    QString ScanleserXIF;
    QString Scanleser;             // [pfad] "scanleser"; no association stands in

    // The editor profile and the folders it works with.
    QString Bearbeiter;            // profile number N as text; appended to section names
    QString Stammverzeichnis;      // base folder of the groups, with a trailing "/"
    QString LAN_Pfad;              // the intranet base, [pfad] "local"
    QString Gruppenverzeichnis;    // the working group's folder, with a trailing "/"
    QString Webpfad;               // the group's address on the server
    QString Datenbankprogramm;     // the companion database program, [pfad] "datenbank"

    // Display, links and pages, read at start-up.
    bool Frames_ein = false;       // pages are written with frames
    QString Schriftart;            // display font, [schrift] "font"
    int Schriftgroesse = 11;       // its size in points
    QString Kurztext;              // link text when links are not shown long
    bool Verweis_lang = false;     // web links show their host
    int Neuladen_Modus = 0;        // [cache] "neuladen"
    int Privat_Modus = 0;          // [export] "Privat": 0 never, 2 always publish private files
    int Gesamtbreite = 803;        // page layout in pixels
    int Textspalte = 288;
    int Bildspalte = 452;
    int Rahmenbreite = 1;
    int Abstand = 4;
    QString Mailbox;               // contact address on pages, may be empty
};

// The one set of values of this program.
extern Einstellungswerte Einstellungen;
