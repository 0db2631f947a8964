#pragma once

#include <QString>

class Albumtabelle;
class Bildeditorfenster;
class Bildfenstertabelle;
class Texttabelle;

// Closing an album window, free of the window itself: whether it may close,
// and what closing does to the tables.

// Caption words: "Verknüpft" marks a key text's album; a key text that closes
// its album writes "Löschen" into the caption, the rebuild of its figure list
// "Gelöscht".
QString Wort_Verknuepft();
QString Wort_Loeschen();
QString Wort_Geloescht();

// Whether album `album`, whose window is captioned `beschriftung`, may close:
// - a key text's album is kept while a key text still refers to it;
// - one closed by its key text closes without a question (the key text
//   asked before, Textalbum_darf_gehen);
// - one with unsaved changes asks whether to save them (a clipboard or
//   scanner album is renamed "Ohne Namen" first, caption and title, so that
//   saving asks for a file), as Albumaenderungen_klaeren does.
bool Album_darf_schliessen(int album, QString& beschriftung, Albumtabelle& alben, const Texttabelle& texte);

// Whether the changes of album `album` not yet in a file may go. Unchanged,
// or while album files cannot be written, it may at once; otherwise the
// question "Änderungen im Album … speichern?" decides, in both editions:
// Yes saves (a failed save keeps the changes and the album), No gives the
// changes up, Cancel keeps them and the album. Without `abbrechbar` the
// album goes whatever the answer: the question offers Yes and No alone.
bool Albumaenderungen_klaeren(int album, Albumtabelle& alben, bool abbrechbar = true);

// Whether album `album` of a key text may go: with the key's window, which
// closes, or made anew from the key's figures (not `abbrechbar`). A key's
// album saved as a file of its own asks about its changes as any album
// does; one without a file is only the key's figures, which come again
// with the key.
bool Textalbum_darf_gehen(int album, Albumtabelle& alben, bool abbrechbar = true);

// Closes album `album`: first its image-editor windows, from the highest
// number down; when one refuses, nothing else changes and the result is
// false. Then the later editors' album numbers, the album tables and the key
// texts' album numbers move down by one (the album windows follow through
// the album table), and Bildanzahl_max becomes the largest remaining album's
// picture count.
bool Album_schliessen(int album, Albumtabelle& alben, Texttabelle& texte, Bildfenstertabelle& bildfenster,
                      Bildeditorfenster& editoren);
