#pragma once

#include "platform/richbox.h"

#include <QList>
#include <QString>

#include <optional>

// A click in a key's formatted display picks the coloured run under the
// caret. Positions are those of the display's text, line ends counting as
// CR LF; a character outside `laeufe` (RichBox::farblaeufe) is plain text.

// The run picked at `schreibmarke`: start and length of the text that
// Verweistext is made from. No value when the caret stands on plain text. The
// colour at the caret is that of the character before it, at the start of a
// line the one after. The run reaches left as far as that colour does (line
// ends stop it) and right up to a delimiter ("]);," and Tab, CR, LF) or a
// character of another colour, which it leaves out; in the German program it
// takes in at least three characters whatever their colour, and in the
// English one only "]" and the line characters are delimiters.
struct Linkwahl
{
    int anfang = 0;
    int laenge = 0;
};
std::optional<Linkwahl> Link_waehlen(const QString& text, const QList<RichBox::Farblauf>& laeufe,
                                     int schreibmarke, bool englisch);

// The link text of a picked run: Tabs and line characters as blanks, blanks
// trimmed at both ends, and (German program) one final "." taken off.
QString Verweistext_aus(const QString& gewaehlt, bool englisch);

// The figure numbers `praefix` N "]" in the lead at the caret: from the last
// "#" at or before the caret's character up to the next "#" (the text's start
// and end where there are none), in their order.
QList<int> Abbildungen_am_Lead(const QString& text, int schreibmarke, const QString& praefix);

// The figure a link names: the number behind the prefix, read from at most
// six characters after the link's first "[" (0 for none).
int Abbildung_des_Verweises(const QString& verweistext);

// The lead a reference back from another key opens that key at: its result
// naming this key, "..." and the key's file name up to its first ".".
QString Rueckverweis_Lead(const QString& dateiname);

// What a click does with its picked run once the album has followed it.
enum class Klickfolge {
    Rueckverweis,   // a name on the display's second line, before the first lead
    Blaettern,      // Ctrl alone on a figure: the album scrolls to it
    Nichts,         // a modifier was held at the press
    Ausfuehren,     // Verweis_ausfuehren acts on it
};
// `loslassen` is the modifier state at the release (1 Shift, 2 Ctrl, 4 Alt),
// `maustaste` that of the press.
Klickfolge Klickfolge_fuer(const QString& anzeige, int wahlanfang, const QString& verweistext,
                           int loslassen, int maustaste, const QString& praefix);
