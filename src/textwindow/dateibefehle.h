#pragma once

#include <QString>

#include <optional>

struct Textfenster_Eintrag;

// The rules of a key window's file commands (new key, rename, delete), free
// of any window.

// The head of a new key: "Position Taxon Autor", a line holding one blank,
// an empty line, the credit line of `webautor` with `datum`, an empty line.
QString Kopf_fuer_neuen_Text(const QString& webautor, const QString& datum);

// What a key is renamed to, from the author's answer.
struct Textumbenennung
{
    QString antwort;    // the answer as it names the files (German: cut before its "." when it holds ".txt")
    QString name;       // the new file name
    QString neu;        // the new path, in the old one's folder
    QString htmlName;   // German program: the answer and ".htm"
    QString seite;      // German program: the new page path, in the old page's folder
};

// The new names for the text `e` and the answer. The file keeps its kind's
// extension: ".rtf" for a formatted key, ".txt" for any other. German
// program: an answer holding ".txt" or that extension (any case) is cut
// before its first "."; the file name is the answer in lower case and the
// extension, the page the answer with ".htm". English program: the
// extension is added unless the answer ends in it; the case stays as typed,
// and the page is not renamed. No value for an empty answer or one that is
// no valid file name.
std::optional<Textumbenennung> Umbenennung_fuer(const Textfenster_Eintrag& e, const QString& antwort, bool englisch);

// A frame page of a key: `art` ("body_" or "header_") and the file name
// without its last four characters, ".htm", in the "tabellen" folder of the
// group `gruppe` below `stammverzeichnis`.
QString Rahmenseite(const QString& stammverzeichnis, const QString& gruppe, const QString& art,
                    const QString& dateiname);

// True when the folder of `pfad` lies on a file system mounted read-only
// (a CD-ROM), where nothing can be renamed.
bool Auf_nur_lesbarem_Laufwerk(const QString& pfad);

// Renames the file `von` to `nach`, replacing a file there in one step (it
// is never deleted first). False, with the system's reason in `fehler`, when
// it could not be done; nothing changed then.
bool Datei_umbenennen(const QString& von, const QString& nach, QString* fehler = nullptr);
