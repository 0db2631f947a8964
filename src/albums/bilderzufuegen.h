#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Albumtabelle;
class Picbuf;

// Adding picture files to an album, free of the add-pictures dialog: the type
// test, the loader with its error reports, and the add runs over a folder's
// file list. Paths are always full; the current directory is never used.

// The file types the dialog offers, by option (the option's number is the
// type code): 0 by extension, 1 TIF to 7 JPG. Fractal pictures (FIF) cannot
// be decoded here and are not offered; their code stays valid in album files.
constexpr int kDateitypOptionen = 8;

// The type test: the code of the checked `option` when it is 1 to 7;
// otherwise the extension after the name's last dot decides ("a.b.tif" is a
// TIF), in any case. A name without an extension gives 98 when the name box
// is empty and 99 otherwise, an extension not known 99.
int Dateityp_pruefen(const QString& name, int option, bool nameboxLeer = false);
inline bool Dateityp_brauchbar(int typ) { return typ >= 1 && typ < kDateitypOptionen; }

// The pattern of every type offered, JPEG left out when it cannot be read.
QString Bilddateimaske(bool ohneJpeg);

// One picture number of the receiving album per entry of the dialog's file
// list, from the last run adding marked files: the slot its file was added
// as, the slot of the same name already there, or 0 when it was not marked,
// not usable, or failed to load. (The key text window's figure command adds
// to its key's album and inserts references to these numbers.)
extern QList<int> Auswahl_Bildnummern;

// Reports a load failure of the picture buffer the way the dialog always has.
void Ladefehler_melden(int nummer, const QString& text);

// Image `seite` (from 1) of `pfad` loaded as `typ` into `ziel`, decoded no
// larger than `groesse` pixels square (0: full size). False after a reported
// failure.
bool Bild_laden(Picbuf& ziel, const QString& pfad, int typ, int seite, int groesse);

// The number of images of a TIFF or GIF file (1 for the other types); 0
// after a reported failure.
int Bildanzahl_pruefen(const QString& pfad, int typ);

// Image `seite` of `pfad` as the next picture of `album`; gives its slot, or
// 0 after a reported failure.
int Seite_zufuegen(Albumtabelle& alben, int album, const QString& pfad, int typ, int seite);

// A file holding several images, handed to the image-selection dialog; gives
// the slot of the last image it added, or 0.
using Mehrbildwahl = std::function<int(const QString& pfad, int typ, int bilder)>;

struct Zufuegelauf
{
    int album = 0;              // receives the pictures
    int option = 0;             // the checked file-type option
    Mehrbildwahl mehrbild;
};

// The add run over the list `namen` of folder `ordner`: every marked, usable
// file whose name the receiving album does not hold yet is added. Fills
// Auswahl_Bildnummern, one entry per list entry. Gives the number of marked,
// usable files left out because the album holds their name.
int Bilder_zufuegen(Albumtabelle& alben, const Zufuegelauf& lauf, const QString& ordner, const QStringList& namen,
                     const QList<bool>& markiert);

// "&Ergänzen": the entries whose full path `album` does not hold, compared
// without regard to case.
QList<bool> Neue_markieren(const Albumtabelle& alben, int album, const QString& ordner, const QStringList& namen);
