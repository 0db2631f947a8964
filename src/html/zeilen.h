#pragma once

#include "formatter/leitnummern.h"
#include "html/seitenauftrag.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the row builder needs besides the prepared text.
struct Zeilenkontext
{
    QString pfad;               // the key file (its date when the credit line names none)
    QString kurzform;
    QString stammverzeichnis;
    QStringList namensliste;    // "<Abbrechen>" first
    QString mailbox;
    QString rechtehinweis;
    int textspalte = 288;
    QDateTime jetzt;
    bool englisch = false;
    // Told after each lead how far the leads have come, in characters of the
    // text; false cancels the build.
    std::function<bool(qint64 erledigt, qint64 gesamt)> fortschritt;
};

struct Zeilentabelle
{
    QList<Tabellenzeile> zeilen;   // row 1 at index 0
    QString kopfnamen;             // the header's names for the frameset's no-frames text
    int namenslistenMerker = 0;    // 1 when the name-list row was added
    bool abgebrochen = false;      // the build was cancelled; the table is not whole
};

// Builds the lead table of a key page from its prepared text (cut before
// "|||", CR LF line breaks, no tabs): the header rows from the text before
// the first lead, a row per lead ("#" and its number) and per "-"
// alternative, the name-list row when the name list holds more than three
// entries, and the footer row.
//
// A "#" is a lead mark unless it directly follows a double quote or "&",
// stands inside a tag, or belongs to the target of a ">>>" or "+++" link. A
// lead takes the row of the previous one only when that lead has no text
// (nothing but blanks and line ends), so a lead whose text begins on the
// next line keeps its own row.
Zeilentabelle Tabellenzeilen_bauen(const QString& text, const Zeilenkontext& kontext);
