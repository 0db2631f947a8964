#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program's start-up and shutdown as the frame window runs them, kept
// apart from the window so they run headless. The frame window implements
// the two environments below; tests put stand-ins in their place.

// What start-up needs of the windows and dialogs around it.
class Startumgebung
{
public:
    virtual ~Startumgebung() = default;

    // Lets pending events run once.
    virtual void ereignisse() = 0;
    // Sizes the frame window (pixels) and puts it in the top left corner.
    virtual void fenstergroesse(int breite, int hoehe) = 0;
    // The settings dialog, shown modally; it may change the profile, the
    // group and the values read at start-up.
    virtual void einstellungsdialog() = 0;
    // Loads the export dialog unseen and fills its two server profiles.
    virtual void ftpEinrichten() = 0;
    // The picture of the HTML view's intranet button (Intranetbild).
    virtual void intranetknopf(int bild) = 0;
    // Shows a page of the program's help.
    virtual void hilfe(const QString& seite) = 0;
    // Height of the screen the frame window is on, in pixels.
    virtual int bildschirmhoehe() const = 0;
    // Shows the frame window.
    virtual void zeigen() = 0;
    // The folder of the export target's key texts.
    virtual void exportordner(const QString& ordner) = 0;
    // Loads the open dialog, which opens `Uebergabe_Datei`, and unloads it.
    virtual void uebergabeOeffnen() = 0;
    // Shows the text side: the text toolbar, the HTML view hidden.
    virtual void textansicht() = 0;
    // Opens the link to the companion database program.
    virtual void ddeStarten() = 0;
    // Loads the about dialog unseen, the source of the program's own link.
    virtual void aboutLaden() = 0;
    // Gives the frame window the focus.
    virtual void fokus() = 0;
};

enum class Startergebnis {
    Fertig,        // every step done
    Beendet,       // the user chose to end the program at its first start
    Abgebrochen,   // a step from the cache folders on failed and was reported
};

// Start-up from the group table on, in its fixed order (the check for a
// running copy comes first and is the frame window's). `befehlszeile` is the
// program's argument text. With Beendet the program ends; with Abgebrochen it
// runs on without the steps after the one that failed.
Startergebnis Programm_starten(Startumgebung& umgebung, const QString& befehlszeile);

// The steps of start-up that others call or tests check on their own.

// A settings number as the program has always read it: its leading numeric
// value to the nearest whole number, halves to the even neighbour. No value
// when it does not fit 16 bits.
std::optional<int> Zahl16(const QString& wert);

// The settings number [abschnitt] schluessel, or `vorgabe` (itself a settings
// text) when the value does not fit 16 bits.
int Ini_Zahl(const QString& abschnitt, const QString& schluessel, const QString& vorgabe);

// Reads the display, link and page settings into `Einstellungen` (the
// English program reads neither "frames", "rahmenbreite" nor "abstand").
void Anzeigewerte_lesen();

// The picture number of the intranet button for an intranet base: 8 for a
// web server, 23 for a removable drive, 22 for a CD-ROM, 9 for any other
// drive, 0 (keep the picture) for anything else.
int Intranetbild(const QString& lanPfad);

// The download cache: $XDG_CACHE_HOME/Lumora/cache/.
QString Cache_Verzeichnis_Regel();

// The cache's subfolders this program makes and empties.
QStringList Cache_Unterordner(bool framesEin);

// Sets `Cache_Verzeichnis` by its rule and makes it and its subfolders.
// On failure the reason (the system's text and the folder), else nothing.
std::optional<QString> Cacheordner_anlegen();

// Makes the export target's folder and its key-text folder when missing;
// errors are passed over. The target is [export] "ziel", the program's own
// export folder when none is set or the one set lies in the base directory.
// The key-text folder, or empty when the target was skipped (no drive, or
// empty).
QString Exportordner_anlegen();

// The file the command line asks to open, or empty. A bare name (no "\" and
// no "/") names the file in the current folder, as the program always took
// it, and is given as a full path there; an absolute path is taken when it
// names an existing key text, as a file manager hands one over. Anything else
// is ignored.
QString Befehlszeile_Datei(const QString& befehlszeile);

// What shutdown needs of the frame window.
class Schliessumgebung
{
public:
    virtual ~Schliessumgebung() = default;

    virtual void ereignisse() = 0;
    // Asks text window n to close; it asks its own questions and leaves the
    // table of open texts when it closes.
    virtual void textfensterEntladen(int n) = 0;
    // Whether text window n checks its names with the companion database.
    virtual bool namenspruefung(int n) const = 0;
};

// The frame window is asked to close: stores the companion-link choice of
// text window 1 and closes the text windows from the last one down. False
// when one of them refuses; the windows closed before it stay closed.
bool Textfenster_schliessen(Schliessumgebung& umgebung);

// The frame window closes for good: stores its size (pixels). False when the
// settings file could not be written.
bool Fenstergroesse_speichern(int breite, int hoehe);

// Empties the cache when the program runs from a drive that is not a fixed
// disk and a file lies directly in the cache folder: the files in it and in
// its subfolders (but "tabellen"). Each file is tried once; one that cannot be
// deleted stays. Gives the number of files that stayed.
int Cache_leeren(int laufwerkDesProgramms);
