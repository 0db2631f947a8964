#pragma once

#include <QByteArray>
#include <QString>

// Small services every part of the program calls: file dates, free space,
// drive kinds, file existence, connection state and three string routines.
// None of them shows a message; each reports failure through its result.

// "Erstellt am: " and the date (DD.MM.YYYY) the file was written: the earlier
// of its creation time and its last change, because a copy carries the time it
// was copied as its creation time. Where the file system keeps no creation
// time, the last change stands in. "Erstellt am: ---" when there is no such
// file. The text belongs to the German credit line of a key; the English
// edition writes no file date.
QString Erstellt_am(const QString& pfad);

// True when the system reports a connection to the internet.
bool Online_pruefen();
// True when that connection is a dial-up (modem) connection; there are none here.
bool Modemverbindung();

// Reads the free space of the file system that holds `pfad` (a path that does
// not exist yet counts on the file system of its nearest existing folder) into
// Freie_Bytes(). Nonzero when it could be read; otherwise 0, and Freie_Bytes()
// is 0.
int Speicherplatz_pruefen(const QString& pfad);
// The free bytes of the file system last asked by Speicherplatz_pruefen().
double Freie_Bytes();

// Kinds of drive Laufwerkstyp() tells apart.
namespace Laufwerk {
enum : int {
    Unbekannt = 1,     // kind not reported, no such path, or any other kind
    Wechselbar = 2,    // removable, not recognised as a floppy
    Festplatte = 3,
    Netz = 4,
    CDROM = 5,
    RAMDisk = 6,
    Diskette35 = 7,    // removable whose type name is "3,5-Diskette" or "3½-Diskette"
    Diskette525 = 8,   // removable whose type name is "5,25-Diskette" or "5¼-Diskette"
};
} // namespace Laufwerk

// The kind of drive that holds the absolute path `pfad` (a path that does not
// exist yet counts on the drive of its nearest existing folder). A Windows
// path with a drive letter, a relative or an empty path gives Unbekannt.
int Laufwerkstyp(const QString& pfad);

// The rule behind Laufwerkstyp(): a mounted file system's type, its device,
// whether that device is removable, and the desktop's type name of its root.
int Laufwerkstyp_einordnen(const QByteArray& dateisystem, const QByteArray& geraet,
                           bool wechselbar, const QString& typname);

// The desktop's type name of the file or folder at `pfad` (what a file manager
// shows as its type), or the empty string when there is nothing at `pfad`.
QString Dateityp_holen(const QString& pfad);

// True when `pfad` names a file whose length can be read (also while another
// program has it open). Names that come from key texts, albums, pages or
// listings are resolved with the path layer first.
bool Datei_vorhanden(const QString& pfad);

// The first character in upper case, the rest in lower case. Each character
// maps to one character, so positions in the text stay where they were.
QString Erster_Gross(const QString& text);

// The position (from 1) of the n-th occurrence of `suche` in `text`, counted
// from the end, occurrences not overlapping; exact comparison. An n of 0 counts
// as 1 and is set to 1 first. On a hit n is 0 afterwards; with fewer than n
// occurrences the result is 0 and n holds the number still missing.
// ("a\b\c", "\", n = 1 gives 4; n = 2 gives 2.)
int Position_rueckwaerts(const QString& text, const QString& suche, int& n);

// The text n times; the empty string for n <= 0.
QString Wiederholen(int n, const QString& text);
