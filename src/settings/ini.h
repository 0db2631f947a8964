#pragma once

#include <QString>

// The settings file: one file shared by both editions,
// $XDG_CONFIG_HOME/Lumora/Lumora.ini (the old program kept "Lumora.ini" in the
// Windows directory). Every setting is read and written here, at once and
// without a cache.

// The folder of the program's settings: $XDG_CONFIG_HOME/Lumora, without a
// trailing separator. It takes the place of the Windows directory.
QString Einstellungsverzeichnis();

// The settings file's path in that folder.
QString Einstellungsdatei_Pfad();

// Sets `Einstellungen.Ini_Datei` to the settings file; start-up calls it once.
// Until then every read gives its default and every write fails.
void Einstellungsdatei_festlegen();

// The value of [abschnitt] schluessel in `Einstellungen.Ini_Datei`, or
// `vorgabe` when the file, the section or the key is missing. A key present
// with an empty value gives "". At most 2047 characters come back.
QString Ini_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe);

// Writes the value at once, creating the file, the section and the key as
// needed. False when it could not be written; the file then stays as it was
// and Ini_Schreibfehler_melden() tells the user why. A caller that writes
// several values reports once after the last.
[[nodiscard]] bool Ini_schreiben(const QString& abschnitt, const QString& schluessel,
                                 const QString& wert);

// Why the most recent failed write failed (kept across later successful writes,
// so a caller that reports after several writes names the failure).
QString Ini_Schreibfehler();

// The one message about a settings file that could not be written: the file
// and the reason of the last failed write, through Dialoge.
void Ini_Schreibfehler_melden();

// The leading numeric value of a setting: leading blanks skipped, an empty or
// non-numeric text counts as 0 ("12px" gives 12, " 1" gives 1, "-3.5" gives -3.5).
double Zahlwert(const QString& wert);
