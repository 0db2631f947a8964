#pragma once

class frmBook;

// The start of a command on a key window's whole raw text: pending edits of
// its display are offered for carrying over first (test_edit). False when
// the window holds no text of the table, before or after.
bool Rohtextbefehl_beginnen(frmBook& fenster);
