#pragma once

#include <QString>
#include <QStringList>

// Makes the lead numbers of a page body navigable (Hyperdet). Pass 1 puts an
// anchor "anKer"<number> in front of every lead number and turns each result
// "..."<number> (and, in the German program, each link reference
// ">>>"<number>) into a jump to that anchor through the page script
// `gehezu`. Pass 2 gives every lead that a result jumps to one back-link, to
// the lead in whose text the first such result stands in page order.
//
// A "#" after a double quote, "&" or "A>", inside a tag or in a ">>>"/"+++"
// target starts no lead. A failure of pass 2 ends it with a message in
// `meldungen`; what was done until then stays.
void Hyperdet(QString& text, QStringList& meldungen, bool englisch);

// Writes the sex and life-form signs of the symbol font as the entities of
// their Unicode signs (Symbolzeichen_ersetzen), from the program's table of
// signs.
void Symbolzeichen_ersetzen(QString& text);

// The English program's form: runs of male or female signs (also with one
// blank between them) become one, then the signs become "male" and "female";
// the other signs stay (Geschlechtszeichen_ausschreiben).
void Geschlechtszeichen_ausschreiben(QString& text);
