#pragma once

#include "publish/exportlauf.h"

#include <QString>

class FtpSitzung;

// The one-step upload of a key window's page: the page and what it links go
// with its frame pages over one session through the export run's upload,
// into absolute server folders below the base directory. What the page
// needs is found by the export run's plan from the page itself. Nothing here
// shows a window.

// What a one-step upload reads besides the page.
struct Nurtextauftrag
{
    QString seite;              // the local page as the text's record names it
    QString seitenname;         // its name on the server: the name of its file
    QString gruppenordner;      // the key's group folder: frame pages, maps, figures, scans
    QString kurzform;           // the current group: its folder on the server
    QString stammverzeichnis;   // assets, locality pictures, other groups' figures
    QString webpfad;            // the server form of the maps' picture addresses
    bool englisch = false;      // frame pages always
    bool frames = false;
};

// The page, its frame pages (or, without frames, their removal) and what
// the page links.
Laufplan Nurtext_planen(const Nurtextauftrag& auftrag);

// The plan sent on an open session below `basis` (folder names), then the
// frame pages removed where the server holds them. With `protokoll` (the
// main server) unchanged files are skipped and what went is recorded.
Laufergebnis Nurtext_hochladen(FtpSitzung& sitzung, const QStringList& basis, const Laufplan& plan,
                               const Nurtextauftrag& auftrag, Uploadprotokoll* protokoll, bool ascii,
                               const QString& arbeitsordner, const Laufmeldung& meldung);
