#pragma once

#include "shared/texttabelle.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Key-text files as the program writes them, and the rules that choose how a
// text is saved. Free of any window.

// The one writer of plain key texts and of their backups: the text as
// Windows-1252 bytes, one byte per character (the marks 139, 155 and 183 and
// the sign codes as those bytes), every line ended by CR LF (a lone LF gets
// its CR), no byte-order mark, header or terminator. The bytes go to a
// temporary file that is renamed into place, so a failed write leaves the
// old file whole. A character Windows-1252 cannot hold refuses the whole
// write, naming the character. False, with the reason in `fehler`, when
// nothing was written.
bool Bestimmungstext_schreiben(const QString& pfad, const QString& text, QString* fehler = nullptr);

// The bytes that writer writes for `text`; none when a character refuses
// them (`fehler` names it) or `weiter`, asked every few ten thousand
// characters with how many of all were done, answers false (`fehler` is
// then left alone). `weiter` may let events run.
std::optional<QByteArray> Bestimmungstext_kodieren(const QString& text, QString* fehler = nullptr,
                                                   const std::function<bool(qint64 erledigt, qint64 gesamt)>& weiter = {});

// The backup of the text at `textpfad` (Sicherungsdatei_Pfad), written by the
// one writer.
bool Sicherungsdatei_schreiben(const QString& textpfad, const QString& text, QString* fehler = nullptr);

// The kind of a key text by its name: the edition's word for an unnamed text,
// or the last four characters of the name, letter case ignored.
enum class Dateiart { OhneNamen, Text, Rtf, Andere };
Dateiart Dateiart_fuer(const QString& dateiname);

// What "Text &speichern" does with a text, by its name and whether its
// display holds struck-through text: the first rule that applies.
enum class Speicherweg {
    SpeichernUnter,   // unnamed: Save As
    Formatiert,       // struck-through text, or ".rtf": the formatted save
    NurText,          // ".txt": the plain save
    Unbekannt         // anything else: "Unbekanntes Dateiformat", then Save As
};
Speicherweg Speicherweg_fuer(const QString& dateiname, bool durchgestrichen);

// Whether someone else changed a text's file since this program last read or
// wrote it (`eigener`), by its state on disk now (`jetzt`): time or size
// differ. A file that is gone, or whose state was never known, holds nothing
// a save could overwrite.
bool Fremd_geaendert(const Dateistand& eigener, const Dateistand& jetzt);

// `name` with its last four characters replaced by `endung` (".txt", ".rtf").
QString Mit_Endung(const QString& name, const QString& endung);

// The same text in the other format beside `pfad`: ".txt" and ".rtf" swap;
// "" for any other name.
QString Zwilling_fuer(const QString& pfad);

// What Save As records for the path `pfad` the user chose.
struct Speicherort
{
    QString Dateiname;       // the name without folder
    QString HTML_Name;       // the page its build writes (HTML_Name_fuer)
    // The part of the path before its folder of key texts, then "texte/" and
    // the page name; "" when the path has no such folder (and in the English
    // program, which names pages beside their texts).
    QString HTML_Pfad;
    QString Gruppenordner;   // the path up to and including its second-last separator
    // The group the folder belongs to: its short form when the file lies in
    // "<base>/<short form>/ascii" ("texte" in the English program) with a
    // valid short form; "" anywhere else, where the text keeps its group.
    QString Gruppe;
};
Speicherort Speicherort_fuer(const QString& pfad, const QString& stammverzeichnis);
