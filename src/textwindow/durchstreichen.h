#pragma once

#include <QList>


class QTextDocument;
class RichBox;

// Which of `dokument`'s formats strike their text through, by format index;
// empty when none does. A large key has hundreds of thousands of runs and a
// handful of formats: runs are told apart by their format's index.
QList<bool> Durchstreichende_Formate(const QTextDocument& dokument);

// The formatted save writes the whole key formatted anew from its raw text,
// while struck-through text exists only in the display (it never reaches
// the raw text). This strikes through in `puffer`, which holds the whole key
// so formatted, the text that `anzeige` shows struck through: the display's
// whole text in running-text mode, or the part a couplet view shows.
//
// Display lines are found in the buffer by their text, figure references
// ("[...]") compared without what stands between their brackets, since the
// display shows them by number and the buffer by the names the raw text
// writes. Where a line stands more than once, the one whose neighbours match
// the display's wins, then the one nearest the display line's own place. A
// struck line that the buffer does not hold as shown (an edit of the display
// not carried into the raw text) keeps its strike in the display only.
// Struck text inside a reference strikes the whole name the buffer holds
// there. Returns the number of struck lines not found.
int Durchgestrichenes_uebertragen(const RichBox& anzeige, RichBox& puffer);
