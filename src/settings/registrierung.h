#pragma once

#include <QString>

// The programs the desktop opens file types with. The old program read them
// from the registry (extension -> file class -> "shell\open\command"); here
// the same two steps read the XDG associations: the file class is the
// desktop-file ID of the application the desktop opens such files with, its
// command is that desktop file's Exec line.

// Registrierung_lesen(".htm", "") gives the file class of an extension;
// Registrierung_lesen(klasse + "\shell\open\command", "") gives the class's
// command line. Every other key or value name gives "".
QString Registrierung_lesen(const QString& schluessel, const QString& wertname);

struct Dateizuordnung
{
    QString dateiklasse;   // empty when the extension has no application
    QString programm;      // the command's program, empty when it has none
};

// The program registered for files ending in `endung` (".bmp", ".imk", ".htm",
// ".AWD", ".XIF"): the first argument of the class's command line.
Dateizuordnung Zuordnung_lesen(const QString& endung);

// When the image-editor list supplied no `Einstellungen.Bildeditor_Programm`,
// the program registered for ".bmp" becomes it. Nothing is written.
void Bildeditor_aus_Zuordnung();

// The outside programs start-up takes from the associations:
// `Albumprogramm` from ".imk", always; `Browser`, `ScanleserAWD` and
// `ScanleserXIF` from [pfad] "browser", "scanleserAWD" and "scanleserXIF",
// and when such a key is empty, from ".htm", ".AWD" and ".XIF", the program
// found being written back when the extension has a file class. False when a
// write failed (Ini_Schreibfehler_melden tells why); the values are set all
// the same.
[[nodiscard]] bool Zuordnungen_uebernehmen();
