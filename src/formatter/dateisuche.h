#pragma once

#include <QString>

#include <optional>

// The search through the group's key files, one file after another.

// Whether the file holds the search text, letter case ignored (the file
// search never heeds the case option); nothing when the file cannot be read,
// which the search passes over and names.
std::optional<bool> Datei_enthaelt(const QString& pfad, const QString& suchtext);

// The length of the progress row while file `index` (from 0) of `anzahl` is
// searched: a row of 47 blocks for the whole list, rounded half to even.
int Fortschrittslaenge(int index, int anzahl);
