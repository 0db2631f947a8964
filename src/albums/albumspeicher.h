#pragma once

#include "shared/albumanlage.h"

#include <QString>

class Picbuf;
class Albumtabelle;
struct Album_Eintrag;
namespace Pfad {
class Ordnerabbild;
}

// The album store: making albums and entering their pictures with thumbnails
// into the album table.

// Makes an album with its (hidden) window and gives its number.
// `name`: an album file's full path, empty for an unnamed album, the
// edition's "leer" for a key text's album, its clipboard word for album 0.
// `herkunft`: the file name of an album file; empty to ask for pictures at
// once; "leer" for an empty album; the clipboard word for album 0, which
// is made afresh with its two placeholder pictures.
int Album_neu(Albumtabelle& alben, const QString& name, const QString& herkunft);

// Records the picture `quelle` holds in slot `platz` of `album` (-1: the
// next free slot, handed back) with its thumbnail scaled to the cell. A
// missing file is entered with a "?" over its thumbnail; a drive-letter
// path missing here is looked for beside the file `quelle` last loaded
// (an album file moved together with its pictures), and `pfad` becomes
// the path found there.
void Bild_eintragen(Albumtabelle& alben, const Picbuf& quelle, int album, int& platz, QString& pfad,
                    const QString& name, int typ, int seite);

// Adds a picture and makes its final thumbnail: the square cell with the
// picture scaled into it and the caption band, in the album's colours.
// `typ` 0 is taken from the name's last four characters and handed back.
// Many pictures from the same folders (a key's figures) find their files
// through `ordner`, which reads each folder once.
void Bild_hinzufuegen(Albumtabelle& alben, const Picbuf& quelle, int album, int& platz, QString& pfad,
                      const QString& name, int& typ, int seite, Pfad::Ordnerabbild* ordner = nullptr);

// The caption of album n's window: "Album 1: Carabus.imk( 1)".
QString Albumfenster_Titel(int n, const Album_Eintrag& album);

// The store as the loader reaches it: installed while it lives.
class Albumspeicher : public Albumanlage
{
public:
    Albumspeicher();
    ~Albumspeicher() override;
    Albumspeicher(const Albumspeicher&) = delete;
    Albumspeicher& operator=(const Albumspeicher&) = delete;

    int Album_neu(Albumtabelle& alben, const QString& name, const QString& herkunft) override;
};
