#pragma once

#include <QString>

// The lead numbers of a key text as a whole: which "#" is a lead, giving
// every lead a new number with the results and links that name it, and
// taking the database pointers out. Free of any window.

// True when the "#" at `pos` of `text` (from 0) stands inside a tag or in the
// target of a ">>>" or "+++" link, where it starts no lead.
bool Raute_in_Tag_oder_Ziel(const QString& text, qsizetype pos);

// True when the "#" at `pos` begins a lead: it does not directly follow a
// double quote or "&" ("&#" is a character reference) and stands neither in
// a tag nor in a link's target.
bool Ist_Leitmarke(const QString& text, qsizetype pos);

// The start number an answer asks for: its leading numeric value rounded to
// a whole number, halves to the even neighbour ("2.5" gives 2, "3.5" 4);
// 0 for an answer without a number.
qint64 Startnummer(const QString& antwort);

// True when a start number can be taken (the signed 16-bit range).
bool Startnummer_gueltig(qint64 start);

// What renumbering made of a text.
struct Nummernlauf
{
    enum class Ergebnis {
        Neu,              // every lead numbered; `text` is the new text
        KeineLeitzahl,    // the text holds no lead; `text` is unchanged
        Doppelt           // two leads share `doppelt`; `text` is unchanged
    };
    Ergebnis ergebnis = Ergebnis::Neu;
    QString text;
    QString doppelt;   // the number text of the first lead that stands twice
};

// Gives every lead a new number counting up from `start` in text order, and
// carries each result ("...") and link (">>>") that names a lead over to its
// new number. A number token runs up to a blank, Tab, CR, LF, ")", ",", ";"
// or "."; a lead's token is mapped whole ("#12a"), and a result or link
// names a lead by its whole token when the token's numeric value is above 0
// ("...12a" names "#12a"). A result or link whose token names no lead
// becomes "Ohne_Ziel(" token ")"; names, "...0" and "+++" links stay. Every
// other character of the text stays as it was, at signs included. One scan
// and one rewrite, so the time grows with the length of the text.
Nummernlauf Neu_numerieren(const QString& text, int start);

// Where database pointers are taken out.
enum class Zeigermodus {
    // The key window's command: every closed "{...}" from the first "#" on
    // (from the start in a text without one); the header's braces (title,
    // date) stay.
    Schluesselfenster,
    // A part of a page: every closed "{...}" from the start.
    Seite
};

// The text without its database pointers. The blank in front of a pointer
// stays; a "{" without a "}" behind it stays with all that follows.
QString Zeiger_loeschen(const QString& text, Zeigermodus modus);
