#pragma once

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>

class Ladeziel;
class RichBox;

// The open road of a key: what the open-key dialog does with the file it is
// given, whether the user chose it or a caller handed it over in
// `Uebergabe_Datei` (command line, recent texts, a text window's backup).
// Free of any window: the windows it needs come through Tabellenumgebung.

// True for a name the open road opens as a key text: one that ends in ".txt",
// ".rtf" or ".tmp", in any letter case.
bool Ist_Bestimmungstext(const QString& name);

// The name of a handed-over path: the part after its last "\", or, when it
// holds none, after its last "/"; a bare name is its own name.
QString Uebergabe_Name(const QString& pfad);

// What opening needs of the windows.
class Tabellenumgebung
{
public:
    virtual ~Tabellenumgebung() = default;
    // The switch between the text windows and the HTML view, and whether the
    // text windows are in front (the frame's toolbar shows).
    virtual void ansichtUmschalten(const QString& ansicht) = 0;
    virtual bool textansicht() const = 0;
    // The HTML view shows the page at `pfad` (hourglass meanwhile).
    virtual void seiteZeigen(const QString& pfad) = 0;
    // The key window's display and the window itself take `farbe` as their
    // background.
    virtual void faerben(Ladeziel& fenster, const QColor& farbe) = 0;
    // Gives the window the focus.
    virtual void fokus(Ladeziel& fenster) = 0;
    // The one download routine: `adresse` becomes the local path of the file
    // ("" when it could not be had) and `name` its file name.
    virtual void dateiHolen(QString& adresse, QString& name) = 0;
};

enum class Geladen {
    Nichts,   // no key and no page: an ignored name, or a key the loader refused
    Seite,    // a page, now in the HTML view
    Text      // a key text in a new window
};

// Opens one file (`pfad` full, `name` its file name, on which every test is
// made): ".txt", ".rtf" and ".tmp" as a key text in a new window, a name
// holding ".htm" in the HTML view; anything else is ignored. A plain or
// rich-text key goes to the top of the recent texts and gets a fresh backup
// (Sicherung_schreiben); a backup (".tmp") opens light red, with a "Backup "
// line in front of its text, and touches neither. The window opens at lead
// "#1". Empties `Uebergabe_Datei`.
Geladen Tabelle_laden(Tabellenumgebung& umgebung, const QString& pfad, const QString& name);

// The background of a key opened from its backup, and of any other.
QColor Sicherungsfarbe();

// "Backup ", the date and time `zeit` in the short date and time form of
// `sprache`, with seconds.
QString Sicherungskopf(const QDateTime& zeit, const QLocale& sprache = QLocale::system());

// The raw text of a backup with the line naming it in front: an earlier
// "Backup " line (by its form: "Backup ", a date, optionally a time) is
// replaced and the blanks behind it are kept; otherwise `kopf` and three
// blanks go in front of the whole text.
QString Mit_Sicherungskopf(const QString& text, const QString& kopf);

// Writes the raw text of the key just opened to its backup beside it (its
// path with "tmp" for its last three characters). A backup newer than the key
// file that differs from the raw text may hold edits saved from elsewhere:
// the user is asked before it is overwritten. A failed write is reported.
// False when nothing was written.
bool Sicherung_schreiben(const QString& textpfad, const RichBox& rohtext);
