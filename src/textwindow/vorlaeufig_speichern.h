#pragma once

#include <QString>

class RichBox;
struct Textfenster_Eintrag;

// Stand-in for saving a key text, which the closing question's "Yes" calls
// until the window's full save exists (and then is replaced by it): writes
// the raw text of a named plain key (".txt") to its file, as Windows-1252
// with the text's CR LF line ends, under a temporary name renamed into place.
// Everything else (an unnamed text, a rich-text key, a backup, a text from a
// server) is not saved and gives false with `fehler` saying why; so does a
// failed write, which leaves the old file whole.
bool Vorlaeufig_speichern(const Textfenster_Eintrag& eintrag, const RichBox& rohtext,
                          const QString& stammverzeichnis, QString& fehler);
