#pragma once

#include <QList>
#include <QString>

// The sex and life-form signs of key texts. A key stores each sign as one
// Windows-1252 character that the symbol font `Florasym` draws as the sign;
// pages write the sign's HTML entity instead.
struct Symbol_Eintrag
{
    QString Name;        // the sign's German name
    int Zeichen = 0;     // Windows-1252 code of the sign in `Florasym`
    int Codepunkt = 0;   // Unicode code point of the same sign
    QString Entitaet;    // "&#" + code point in decimal + ";"
};

// The seven signs, indices 0 to 6: "Männchen", "Weibchen", "Arbeiter",
// "Zwitter", "1-jährig", "2-jährig", "ausdauernd". Empty until start-up fills
// it (Symboltabelle_fuellen); never changed afterwards. The English program
// has no table of signs and leaves it empty.
const QList<Symbol_Eintrag>& Symboltabelle();

// Fills the table (again, with the same seven entries).
void Symboltabelle_fuellen();

// Empties it, as it is before start-up (for tests).
void Symboltabelle_leeren();

// The family name of the symbol font.
QString Symbolschrift_Name();

// Registers the symbol font shipped with the program, once per process.
// True when the family `Florasym` is available afterwards.
bool Symbolschrift_laden();
