#pragma once

#include <QColor>
#include <QString>

struct Formatierlauf;

// The working values of one turn of the result loop, under the names the
// program has always used. The loop sets them anew for each result; the name
// check reads them and leaves the colour, the pointer value and the selection
// to colour. `Namensfarbe` is the one value a turn does not reset.
struct Ergebniswerte
{
    int Ergebnisanfang = 0;      // position of the result's "..."
    int Ergebnislaenge = 0;      // length of the result word, dots included
    QString Gattungstext;        // the result word without its dots
    QString Ergebnisname;        // the result span without its dots, trailing blanks removed
    QString Meldungsrest;
    bool Artname_vorhanden = false;
    QString Arttext;             // the species text of the name split
    QColor Namensfarbe;          // colour of the result span
    QString Zeigerwert;          // record number for a new pointer; "" for none
    QString Antwortkennung;
    QString Datenbank_Art;
    QString Datenbank_Gattung;

    // A lead number, an empty or a one-character word: no name to check.
    bool Kurzweg = false;
    // The check coloured the selection itself: the loop only sets bold.
    bool Nur_fett = false;
    // Position of the current "..."; the next search starts behind it. The
    // check moves it behind a name it replaced.
    int Ergebnisposition = 0;
};

// The taxon-name check of one result: splits the written name, checks it
// against the companion database over the link (while the window's "&DDE"
// menu is ticked), chooses `Namensfarbe` and `Zeigerwert`, keeps a pointer's
// voucher mark "*" in step with the database, and offers the name changes
// when the database knows the taxon under another name. Leaves the selection
// the loop colours (or, after a replacement, the coloured span with
// `Nur_fett` set). Entered with the result span selected.
//
// Without the tick, or without the link, nothing is sent: a genus name is
// light blue when the group holds a key text of that genus and cyan when not,
// a name with a species epithet near-black, a lead number light blue.
void Namen_pruefen(Formatierlauf& lauf, Ergebniswerte& werte);

// After the result loop: the companion program's genus and species fields are
// emptied.
void Namenspruefung_beenden(Formatierlauf& lauf);

// A record number as the companion gives it: digits, optionally followed by
// "*" (a voucher exists). Anything else is never written as a pointer.
bool Satznummer_gueltig(const QString& text);
