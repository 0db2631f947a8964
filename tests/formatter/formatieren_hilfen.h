#pragma once

#include "support/formatierziel_attrappe.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

class RichBox;

// The coloured or bold runs a box shows, each as "'text' colour" with " fett"
// when bold: the colour is a palette index when it is one, else "rgb(r,g,b)".
// Plain text (black, not bold) and line ends are left out; a line end splits
// a run.
QStringList Spannen(RichBox& box);

// Formats the display of `ziel` once more in `modus` and checks that this
// second run changes neither its text nor its formats (formatting twice is
// formatting once).
void Zweiter_Lauf_aendert_nichts(FormatierzielAttrappe& ziel, const QString& modus);

// The name of a colour as Spannen writes it.
QString Farbname(const QColor& farbe);

// Lists and texts as gtest prints them readably.
std::vector<std::string> Lesbar(const QStringList& liste);
std::string Lesbar(const QString& text);

// The rows of the tables of cases are structs with a `name`: gtest prints a
// row as its name and names its test case after it (pass Zeilenname as the
// name generator).
namespace {

template <typename Zeile>
    requires requires(const Zeile& z) { z.name; }
void PrintTo(const Zeile& zeile, std::ostream* aus)
{
    *aus << zeile.name;
}

} // namespace

struct Zeilenname
{
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};
