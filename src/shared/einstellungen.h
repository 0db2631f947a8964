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

    // The display font of the text windows ([schrift] "Font" and "Size").
    QString Schriftart = QStringLiteral("Florasym");
    int Schriftgroesse = 11;   // points
};

// The one set of values of this program.
extern Einstellungswerte Einstellungen;
