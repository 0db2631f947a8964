#pragma once

#include <QString>

// A file handed to the open road in `Uebergabe_Datei` (command line, recent
// texts, a text window's backup command): the open dialog, loaded without
// being shown, opens it and empties `Uebergabe_Datei`.

// True for a name the open road opens as a key text: one that ends in ".txt",
// ".rtf" or ".tmp", in any letter case.
bool Ist_Bestimmungstext(const QString& name);

// The name of a handed-over path: the part after its last "\", or, when it
// holds none, after its last "/"; a bare name is its own name.
QString Uebergabe_Name(const QString& pfad);

// Opens `Uebergabe_Datei` as the open dialog does when it is loaded with a
// hand-over, and empties it. A key text opens in a new text window of the
// program's frame window at lead "#1" (a file the loader cannot open is
// reported there); any other name is passed over. Until the open dialog is
// built this is the whole hand-over: no recent-list entry, no backup.
void Uebergabe_oeffnen();
