#pragma once

#include <QString>

#include <functional>

// "HTML Vorschau" (frmMDI.Vorschau_Click): shows the current key's page,
// building it first from the raw text in memory when it is missing or
// older than the text file, or when the text has edits not yet saved.

// What the preview leaves to its caller, each for the text's index.
struct Vorschauwege
{
    std::function<void(int)> speichern;                  // the plain save (asks a name for an unnamed text)
    std::function<bool(int)> erzeugen;                   // builds the page from the raw text in memory
    std::function<void(const QString&, int)> oeffnen;    // shows the page (Datei_oeffnen)
};


// The page must be built again: it is missing, older than the text file, or
// the text file is gone from disk (the page can then not be shown as current).
// Both names go through the case-insensitive resolver.
bool Seite_veraltet(const QString& seite, const QString& textdatei);

// The preview for text `index`; nothing for an index that names no open
// text. An unnamed text is saved instead, and nothing is shown. Pending
// display edits are carried into the raw text first (without reformatting).
// A page that had to be built and was not is not shown.
void Vorschau(int index, const Vorschauwege& wege);
