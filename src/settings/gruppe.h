#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The working group. A group is named by a short form of five letters or
// digits, which is also its folder under the base directory
// (Einstellungen.Stammverzeichnis) and, followed by the editor profile number
// (Einstellungen.Bearbeiter), the name of its settings section ("carab1").

// Makes the group `kurzform` the working group: finds or appends its entry in
// Gruppentabelle and makes it current; when the group changed and its server
// listing was never read, reads it through Listenabruf while the waiting frame
// says "Mit Server verbinden"; sends a group whose section lacks "kurzform" to
// the settings dialog (Einstellungsdialog) first; then loads the group's web
// texts into Einstellungen, sets Gruppenverzeichnis, brings the year of the
// copyright line up to date (and writes it back), creates the group's
// folders that are missing and puts the files its pages link in place where
// they are missing (Seitenbeigaben_anlegen; a failure is reported).
//
// The current group's short form does nothing. An empty `kurzform` stands for
// the current group, whose settings are read again and whose missing folders
// are made (nothing happens while no group is current).
//
// A short form that is not five such characters (Kurzform_gueltig), or a base directory that is
// not an absolute path, is refused with a message and nothing changes; the
// result is then false. Otherwise the result is true, also when a folder could
// not be made (that is reported, and the group stays current).
bool Gruppe_einstellen(const QString& kurzform);

// Five characters, each a letter, a digit, "_" or "-" that the settings file
// can hold.
bool Kurzform_gueltig(const QString& kurzform);

// The copyright line with its year brought up to `jahr`, or no value when it
// stays as it is. Only a line that begins "Copyright ©" changes: a four-digit
// year right after it is replaced (in a range "2012-2020" the last year), and
// a line with nothing after it gets the year. A line that holds `jahr`
// anywhere, or any other wording, is left alone.
std::optional<QString> Rechtehinweis_auffrischen(const QString& rechtehinweis, int jahr);

// The folders every group has, in the order they are made: key texts (in this
// edition's folder), pages, figures, scans, frame pages (always in the English
// edition, otherwise only while Frames_ein is set), the start page and map
// files.
QStringList Gruppenunterordner();

// Makes each missing folder of the group `kurzform` under the base directory
// (Gruppenunterordner) and puts the files its pages link in place where they
// are missing, as making the group current does. A folder that cannot be
// made is reported and ends the run with false; the later folders are not
// tried.
bool Gruppenordner_anlegen(const QString& kurzform);

// `ordner` is the folder of the group `kurzform` under the base directory
// (compared as the file system sees them).
bool Ist_Ordner_der_Gruppe(const QString& ordner, const QString& kurzform);
