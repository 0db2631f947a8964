#pragma once

// The token passes of the key-text mark-up (lead anchors, results, ">>>" and
// "+++" references, marker spans, web-search spans) are declared with the
// other passes in formatierlauf.h. These are the steps of the result loop that
// the name check and its dialogs join.

struct Formatierlauf;
struct Ergebniswerte;

// Colours the selection the name check left: `Namensfarbe` (unless the check
// coloured it itself), bold; then collapses it and sets black for the caret.
void Ergebnis_faerben(Formatierlauf& lauf, Ergebniswerte& werte);

// When `Zeigerwert` holds a record number: " {" Zeigerwert "}" goes to the end
// of the result's line, plain black, and the result position moves to its "}".
void Zeiger_einfuegen(Formatierlauf& lauf, Ergebniswerte& werte);
