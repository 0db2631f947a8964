#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Albumtabelle;

// Display text turned back into the form the key stores: every figure
// reference "[Abb." N "]" ("[fig." N "]" in the English program, matched with
// its letter case) becomes "[" and entry N-1 of the figure list `abba` and
// "]". Figures run from 1 to 999: "[Abb.1234]" is no reference. An entry that
// is empty or missing is first filled from the key's album (`albumnummer`, 0
// for none) with the file name of its picture N as on disk, the list
// lengthened with empty entries as far as needed; when the album has no
// picture N either, the reference stays as written. References in
// stored form, "[abb.2]" and "[Abb.0]" stay as they are, and so does a "["
// that no "]" closes, which the formatter does not take for a reference
// either.
QString Speicherform(const QString& text, QStringList& abba, int albumnummer,
                     const Albumtabelle& alben);

// The same as the changes it makes, for a caller that keeps the formats of
// the text: for each reference converted, in the order of the text, the
// position of its first character behind "[", the number of characters
// behind it up to the "]" and the name that replaces them.
struct Speicherersetzung
{
    qsizetype anfang = 0;
    qsizetype laenge = 0;
    QString name;
};
QList<Speicherersetzung> Speicherform_Ersetzungen(const QString& text, QStringList& abba,
                                                  int albumnummer, const Albumtabelle& alben);
