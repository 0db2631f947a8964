#pragma once

#include <QColor>
#include <QString>

class RichBox;

// The scan family the token passes share: find a token, scan on to the first
// character of a terminator set, select the span and format it. Positions are
// 0-based indices into the buffer's text (CR LF counts two), as RichBox takes
// them.

// The terminator sets. A span ends at the first character of its set.
const QString& Wortmenge();          // blank, Tab, CR, LF, ")"
const QString& Namensmenge();        // "{", Tab, CR, LF
const QString& Markierungsmenge();   // Tab, CR, LF, character 155
const QString& Suchmenge();          // Tab, CR, LF, ")", ".", ",", character 183

// The position of the first character of `menge` in the buffer's text behind
// `ab`; the character at `ab` itself is never tested. The text's length when
// none follows, so the span then runs to the end of the text, its last
// character included. Read through the box, so a pass that replaces as it
// scans does not copy the whole text for each span.
int Spannenende(const RichBox& puffer, int ab, const QString& menge);

// The position of the next `token` at or after `ab`, letter case compared
// exactly, or -1. The match is selected.
int Token_finden(RichBox& puffer, const QString& token, int ab);

// Selects `laenge` characters from `anfang` and gives them `farbe` and bold
// on or off.
void Spanne_formatieren(RichBox& puffer, int anfang, int laenge, const QColor& farbe,
                        bool fett = true);

// When the two characters behind the span are CR LF, the span's text is
// replaced by itself and one blank, so the blank stands between the span and
// the line end; the selection start is put back to `anfang`. True when the
// blank was put in. The span keeps its length.
bool Leerzeichen_vor_Zeilenende(RichBox& puffer, int anfang, int laenge);

// Collapses the selection where it starts.
void Auswahl_aufheben(RichBox& puffer);

// The leading numeric value of a text, read as the program has always read
// it: blanks, Tabs and LFs are skipped, a number with sign, decimal point and
// exponent (or "&H" hexadecimal, "&O" octal) is read as far as it goes; 0 when
// the text does not begin with one ("12 Flügel" gives 12, "Carabus" 0).
double Zahlenwert(const QString& text);

// The text without its trailing or leading blanks (only " ", as the program
// has always trimmed names).
QString Ohne_Leerzeichen_rechts(const QString& text);
QString Ohne_Leerzeichen_links(const QString& text);
