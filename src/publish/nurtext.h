#pragma once

#include "publish/exportlauf.h"

#include <QString>
#include <QStringList>

class FtpSitzung;

// The one-step upload of a key window's page: the page is read once and
// searched for what it shows (maps, figures, figures of other groups,
// locality pictures, scans), and that goes with the page, its frame pages
// and the shared assets over one session through the export run's upload,
// into absolute server folders below the base directory. Nothing here shows
// a window.

// What a one-step upload reads besides the page.
struct Nurtextauftrag
{
    QString seite;              // the local page as the text's record names it
    QString seitenname;         // its name on the server, lower case
    QString gruppenordner;      // the key's group folder: frame pages, maps, figures, scans
    QString kurzform;           // the current group: its folder on the server
    QString stammverzeichnis;   // assets, locality pictures, other groups' figures
    QString webpfad;            // the server form of the maps' picture addresses
    bool englisch = false;      // frame pages always, "../googl/" maps, no companion, no assets
    bool frames = false;
};

// What the page needs on the server.
struct Nurtextplan
{
    QList<Exportdatei> dateien;   // in the order they are sent, each target once
    QStringList entfernen;        // frame pages to remove from the group's "tabellen" (frames off)
    QStringList abgewiesen;       // one line per link naming no plain file in its folder, or a missing file
};

// The page and the files it shows. A linked name runs to the quote that
// closes it; a name that is no plain file name, or a path that would leave
// its folder, is refused; a file that is missing is listed. The maps'
// locality pictures are found through Fundortdatei_vorbereiten (its server
// copies go to `arbeitsordner`); a map kept from the server brings none.
Nurtextplan Nurtext_planen(const Nurtextauftrag& auftrag, const QString& arbeitsordner);

// The names that follow `marke` in a page (any case), each up to the quote
// that closes it: the marker's own closing quote when it ends in one, else
// the quote that opens the value the marker stands in. The page's character
// references and, in single quotes, a script's escapes are undone.
QStringList Seitenlinks(const QString& seite, const QString& marke);

// The plan sent on an open session below `basis` (folder names), then the
// frame pages removed where the server holds them. With `protokoll` (the
// main server) unchanged files are skipped and what went is recorded. The
// refused and missing files lead the failures.
Laufergebnis Nurtext_hochladen(FtpSitzung& sitzung, const QStringList& basis, const Nurtextplan& plan,
                               const Nurtextauftrag& auftrag, Uploadprotokoll* protokoll, bool ascii,
                               const QString& arbeitsordner, const Laufmeldung& meldung);

// The pause after a picture from [ftp<N>] "pause": its leading number of
// milliseconds; none when it has no number or lies outside 0 to 32767.
int Pause_ms(const QString& text);

// The pause follows figures, scans and locality pictures.
bool Pause_nach(const Exportdatei& datei);
