#pragma once

#include "formatter/suchenersetzen.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// Abbreviation lists: each line is an abbreviation, "|" and its expansion,
// or a letter pattern, whose second character is "_": its first character
// followed by a capital A to Z becomes its expansion (after the first "|",
// the whole line without one) followed by that letter written small.

// The non-empty lines of a list text, in order; a line ends at CR LF or at a
// lone LF.
QStringList Abkuerzungszeilen(const QString& listentext);

// A list text with no "|" at all holds no abbreviation.
bool Abkuerzungsliste_gueltig(const QString& listentext);

struct Abkuerzungslauf
{
    int ersetzungen = 0;
    QStringList fehlerhaft;   // lines that are neither a pair nor a pattern; passed over
};

// Expands every line of the list, in order and with case counting, over the
// selection of the raw-text box, or over its whole text when nothing is
// selected; then turns decimal points into commas under `locale`. The text is
// read once and written back once, and only when it changed; a selection
// afterwards covers the result.
Abkuerzungslauf Abkuerzungen_anwenden(RichBox& roh, RichBox& arbeit, const QStringList& zeilen,
                                      const Auswahlmenue& menue, const QLocale& locale);

// Where the locale writes a decimal comma, every point between two digits
// becomes a comma, except inside a figure name "[…]", a web address
// "<http…>" and the target of a ">>>" or "+++" link (IP addresses, file
// names). The number of points changed.
int Dezimalpunkte_ersetzen(QString& text, const QLocale& locale);

// The three list options of the search window: the first three of the
// group's key files whose names begin with "_ABK" name them, the caption
// being the name from its sixth character up to its first point; an option
// left over is "Liste" and its number, for the file "_ABK_Liste<n>.txt".
struct Listenoption
{
    QString beschriftung;
    QString datei;
};
QList<Listenoption> Listenoptionen(const QStringList& dateinamen);

// A list file's text, Windows-1252 as stored; "" when the file is missing or
// cannot be read (the editor then starts empty and saving creates it).
QString Abkuerzungsliste_laden(const QString& pfad);

// Writes the list text as it is, byte for byte, through the checked save. A
// character Windows-1252 cannot hold refuses the save. False, with the reason
// in `fehler`, when nothing was written; the old file is then whole.
bool Abkuerzungsliste_speichern(const QString& pfad, const QString& text, QString* fehler);
