#pragma once

struct Zieheintrag;
class Albumtabelle;
class Texttabelle;

// A picture dragged out of an album and dropped onto thumbnail `index` of
// album `ziel`, from the copies the drag carries. An ordinary album takes it
// at that place, the later pictures moving on by one, with the dragged
// thumbnail scaled to its cell. A key text's album takes it as its last
// picture with a figure band, and the key's figure list gains its name: the
// path below the base directory when the file lies there, else the full path
// (the English edition: the file name, the file first copied into the key's
// group "bilder" folder when it lies outside the group folder; a file of that
// name there is never overwritten). Refused: a picture dropped back into the
// key text's album it came from, a key text's album without its key text.
struct Ablage
{
    bool angenommen = false;
    int platz = 0;            // where the picture now is
    bool neuMachen = false;   // the cell sizes differ: its thumbnail is to be made from the file
};
Ablage Bild_ablegen(Albumtabelle& alben, Texttabelle& texte, int ziel, int index, const Zieheintrag& zug);
