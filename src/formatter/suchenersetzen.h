#pragma once

#include "platform/richbox.h"

#include <QString>
#include <QStringList>

#include <functional>

// Finding and replacing in a key's raw text, as the search window does it,
// without the window: the raw-text box and the replace run's own work box are
// handed in.

// What to look for, what to put in its place, and whether case counts.
struct Suchvorgabe
{
    QString suchtext;
    QString ersetzung;
    bool grossKlein = false;   // the case option: matches and replacements keep case
};

RichBox::FindOptions Suchoptionen(bool grossKlein);

// The signs of the symbol font are stored as Windows-1252 letters (159 is
// "Ÿ", 131 "ƒ"); the case rules must not turn one sign into another
// character, so they count as characters without case.
bool Hat_Gross_Klein(QChar c);
QChar Klein(QChar c);
QChar Gross(QChar c);

// The next occurrence from one character after the selection start; the
// match is selected. -1 when there is none after it (the caller asks whether
// to go on from the start).
int Weitersuchen(RichBox& roh, const Suchvorgabe& vorgabe);

// Replaces the selection of the raw-text box by the replacement under the case
// rules; bars are inserted as typed. False, and nothing changed, when nothing
// is selected.
bool Auswahl_ersetzen(RichBox& roh, const Suchvorgabe& vorgabe);

// The popup of a replace run: the items and the position of the marked
// occurrence in the work box; the answer is the 1-based number of the chosen
// item, separators counted, 0 when the menu was closed without a choice.
using Auswahlmenue = std::function<int(const QStringList& eintraege, int position)>;

// The items of the popup: the alternatives, "-", "Überspringen", "-" and the
// cancel item; without alternatives the whole replacement alone.
QStringList Auswahlliste(const QString& ersetzung, bool alternativen);

// How far a replace run has come (characters of the work text); false
// cancels it.
using Ersetzfortschritt = std::function<bool(qint64 erledigt, qint64 gesamt)>;

// The replace run. `text` goes into the work box, every occurrence of the
// search text is replaced (when the replacement is written "a|b|c" and the
// text holds the search text under the case option, as the menu decides) and the
// work box's text is the result. `abkuerzungen` are the lines of the
// abbreviation list last applied: a word glued to the end of a replacement
// keeps its capital when it begins such a line. `ersetzungen`, when given,
// receives the number of replacements made, -1 when `fortschritt` cancelled
// the run.
QString Ersetzen_mit_Auswahl(RichBox& arbeit, const QString& text, const Suchvorgabe& vorgabe,
                             const QStringList& abkuerzungen, const Auswahlmenue& menue,
                             int* ersetzungen = nullptr, const Ersetzfortschritt& fortschritt = {});

// The same run over the text the work box holds, which is the result; the
// number of replacements, -1 when `fortschritt` cancelled the run (the work
// box then holds the replacements made so far).
int Im_Arbeitstext_ersetzen(RichBox& arbeit, const Suchvorgabe& vorgabe,
                            const QStringList& abkuerzungen, const Auswahlmenue& menue,
                            const Ersetzfortschritt& fortschritt = {});

// A selection that is only a lead number ("#16"), as a jump or the switch to
// the raw text leaves it, marks where the author is, not a range to work in.
bool Nur_Leitziffer(const QString& auswahl);

// "Replace all" on the raw-text box: its whole text, or only its selection,
// which afterwards covers the result (a selection that is only a lead number
// counts as none). The number of replacements; the box is written only when
// there was one. -1 when `fortschritt` cancelled the run: the box is then
// not touched. Without alternatives the run works in a box of its own, which
// it fills in steps that `fortschritt` counts, and over the whole text the
// raw-text box takes that box's document (see RichBox::uebernehmen). Once
// every occurrence is replaced, `fortschritt` is told the whole (erledigt
// equal to gesamt), and false still cancels the run; what follows writes
// the result and cannot be cancelled.
int Alle_ersetzen(RichBox& roh, RichBox& arbeit, const Suchvorgabe& vorgabe,
                  const QStringList& abkuerzungen, const Auswahlmenue& menue,
                  const Ersetzfortschritt& fortschritt = {});
