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
    QString Namensuche;            // [pfad] "namensuche": the outside name-search service's address
    QString Datenbankprogramm;     // the companion database program, [pfad] "datenbank"

    // The active editor profile number as read from [aktiv] at start-up or set
    // by the settings dialog (decimal text, "1" upward; empty or "0" = none).
    QString Bearbeiter;

    // The base directory of the groups (a native path ending in "/", in the
    // case the user gave it) and the intranet base (ending in "/", or in "\"
    // when it holds one).
    QString Stammverzeichnis;
    QString LAN_Pfad;
    // Frame pages on ([html<N>] "frames" above 0).
    bool Frames_ein = false;

    // The working group: its folder (local, intranet or the server address,
    // ending in a separator) and the web texts of its settings section.
    QString Gruppenverzeichnis;
    QString Webpfad;
    QString Homepage;
    QString Keywords_de;
    QString Keywords_en;
    QString Webautor;
    QString Beschreibung_de;
    QString Beschreibung_en;
    QString Rechtehinweis;
    QString Artengruppe;
    QString Werktitel;

    // Display, links and pages, read at start-up.
    QString Schriftart = QStringLiteral("Florasym");   // display font, [schrift] "font"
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
