#pragma once

#include <QString>
#include <QStringList>

class Albumtabelle;

// Display text turned back into the form the key stores: every figure
// reference "[Abb." N "]" ("[fig." N "]" in the English program, matched with
// its letter case) becomes "[" and entry N-1 of the figure list `abba` and
// "]". Figures run from 1 to 999: "[Abb.1234]" is no reference. An entry that
// is empty or missing is first filled from the key's album (`albumnummer`, 0
// for none) with the file name of its picture N in upper case, the list
// lengthened with empty entries as far as needed; when the album has no
// picture N either, the reference stays as written. References in
// stored form, "[abb.2]" and "[Abb.0]" stay as they are, and so does a "["
// that no "]" closes, which the formatter does not take for a reference
// either.
QString Speicherform(const QString& text, QStringList& abba, int albumnummer,
                     const Albumtabelle& alben);
