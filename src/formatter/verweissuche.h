#pragma once

#include <QString>
#include <QStringList>

// The rules of the display's two searches from a selection: where key texts
// refer to a name by a result, and which key a selection names. Free of any
// window.

// What the reference search looks for: "..." and the selection without its
// trailing blanks.
QString Verweissuchtext(const QString& auswahl);

// The key texts the search reads in `ordner`: the names of its files ending
// in ".txt" in any case, sorted by name. Empty when the folder cannot be read.
QStringList Verweisdateien(const QString& ordner);

// The key a selection names: without trailing blanks, and when it holds
// "..." without leading blanks and its first three characters (the dots of a
// result).
QString Tabellenname(const QString& auswahl);
