#pragma once

#include <QList>
#include <QString>

// Finding what a key window shows for a target: the rules behind Ziel_zeigen,
// free of any window. Positions are 0-based indices into a box's text, where
// a line end is CR LF and counts as two, as RichBox takes them; -1 stands for
// "none".
//
// A couplet (Trennungspunkt) is the stretch of the raw text from a "#" up to,
// not including, the next "#", or to the end of the text; the last couplet so
// holds everything behind the key part, "|||" included. The header block is
// the text in front of the first "#".

// The lead number that begins at `pos`: "#" and all the digits that follow
// it ("#12" of "#12a", "#1234" of "#1234\r\n"). Anything else ends it, the end
// of the text too. "" when the character at `pos` is not "#".
QString Leitziffer_an(const QString& text, int pos);

// The lead number a window reads at a caret: at the last "#" among the
// characters up to and including the one right after the caret. "#1" when
// there is none, or when that "#" has no digit after it.
QString Leitziffer_vor(const QString& text, int schreibmarke);

// The position of the last "#" at or before `pos`, or -1.
int Raute_vor(const QString& text, int pos);

// True when an occurrence of a target that ends before `ende` stands on its
// own: the character there has a code below 47 (a control character, the
// blank, or "!" to "."), or the text ends there. So "#12" stands on its own in
// "#12 ", "#12.", "#12)" and at the very end, and not in "#120" or "#12a".
bool Fundstelle_abgeschlossen(const QString& text, int ende);

// The first occurrence of `ziel` in `text` at or after `ab` that stands on its
// own, letter case ignored; -1 when there is none (also for an empty target).
int Ziel_suchen(const QString& text, const QString& ziel, int ab = 0);

// A target as the window takes it: cut before its first blank ("#12 Flügel"
// is "#12").
QString Ziel_vorbereiten(const QString& ziel);

// True for a name reference: "..." and a word (the leading numeric value of
// the target from its fourth character on is 0).
bool Ist_Namensverweis(const QString& ziel);

// Where a target leads in a raw text.
struct Zielort
{
    // Position of the "#" that begins the couplet to show; -1 when the raw
    // text holds no "#" (a text that only refers to another key by "+++").
    int anfang = -1;
    // The header block, shown in front of the couplet. Only the first couplet
    // gets it, and only for "#1" or a target that was not found, so what the
    // window shows is always one unbroken part of the raw text.
    QString kopf;
    // The target as the search used it (a name reference becomes the lead
    // number of its couplet).
    QString ziel;
    // A name reference's occurrence, which the raw text box selects; -1 when
    // the target was no name reference or was not found.
    int namensstelle = -1;
    int namenslaenge = 0;
};

// Finds the couplet for `ziel` (already prepared):
//   "#" and a number   the couplet that begins with that lead number
//   "#1"               the first couplet, with the header block
//   "..." and a number the couplet that holds this result
//   "..." and a word   the couplet of the first occurrence of this reference
//   anything else      the couplet of its first occurrence that stands on its own
// Letter case is ignored. A target that is not found leads to the first
// couplet with the header block.
Zielort Zielort_bestimmen(const QString& rohtext, const QString& ziel);

// The couplet that begins at `anfang` (up to the next "#" or the end); the
// whole raw text when `anfang` is -1.
QString Trennungspunkt(const QString& rohtext, int anfang);

// What the couplet view shows for a place found by Zielort_bestimmen, and
// which part of the raw text that is (Ausschnitt_Beginn counts from 1).
struct Ausschnitt
{
    QString text;
    int beginn = 0;
    int laenge = 0;
};
Ausschnitt Ausschnitt_fuer(const QString& rohtext, const Zielort& ort);

// The couplet of the running-text display that holds `pos`: from the last "#"
// at or before it up to the next "#" or the end ("" when no "#" precedes).
QString Block_an(const QString& anzeige, int pos);

// The figure numbers of the references in `text` in text order: the leading
// number behind each `praefix` ("[Abb." or "[fig."), 0 where none follows.
QList<int> Abbildungsnummern(const QString& text, const QString& praefix);

