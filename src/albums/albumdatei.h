#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class Albumtabelle;
class Texttabelle;
struct Album_Eintrag;

// The album file (".imk"): the album's thumbnails as the images of one
// multi-image TIFF, then a text tail in Windows-1252: "#" without a line end,
// one line per picture `Nummer,"Pfad",Bildtyp,Seite` CR LF in picture order,
// and the depth line `"016"`, `"256"` or `"167"` CR LF. A tail without the
// "#" is an old album's. Both editions read and write the same files.

// One picture line of the tail.
struct Albumzeile
{
    int Nummer = 0;
    QString Pfad;
    int Bildtyp = 0;
    int Seite = 1;
};

// The depth code of a colour depth (4, 8, 24); empty for any other.
QByteArray Farbtiefe_Code(int farbtiefe);

// The tail for `zeilen` and `farbtiefe`. No value when a path cannot stand in
// it (a quote, CR, LF or NUL, or a character Windows-1252 lacks), which is
// then handed back in `falscherPfad`, or when the depth has no code.
std::optional<QByteArray> Albumschwanz(const QList<Albumzeile>& zeilen, int farbtiefe,
                                       QString* falscherPfad = nullptr);

// What a file holds, read before any album is made.
struct Albumdateiinhalt
{
    // 0: an album; otherwise the number of the message that refuses it:
    // 1 not an album (no readable TIFF images), 2 a tail that does not
    // describe the images, 3 an unknown depth code, 5 images larger than
    // the program reads (`grund` says how large).
    int meldung = 0;
    QString grund;
    bool alt = false;                  // a tail without "#" (message 4, then read)
    int Farbtiefe = 24;
    QList<Albumzeile> zeilen;          // in the file's order
    QList<QImage> thumbnails;          // image k belongs to picture k + 1
};

// Reads an album file's bytes. The image count comes from the TIFF part; the
// tail is parsed backwards from the end, so the TIFF part is never read as
// text. Each number 1..n must occur once, types must be known codes, pages
// 1..32767, paths without NUL, images readable and at most 32767 pixels on
// a side; anything else refuses the file. The images' sizes and the tail are
// checked before any image is decoded, the sizes against the limits of one
// file (platform/picbufgrenzen.h).
Albumdateiinhalt Albumdatei_lesen(const QByteArray& daten);

// The bytes of album `album` as its file: its thumbnails and tail, the
// placeholder pictures left out (unless one is the only picture). No value,
// with the reason in `fehler`, when a path cannot stand in the tail or the
// thumbnails cannot be encoded.
std::optional<QByteArray> Albumdatei_bytes(const Albumtabelle& alben, int album, QString* fehler = nullptr);

// Writes album `album` to `pfad` through the checked save. On success the
// placeholders are removed from the album, it counts as saved and the path
// goes to the top of the recent albums; on failure the reason is shown, and
// the album, its file and the recent list stay as they were.
bool Album_speichern(Albumtabelle& alben, int album, const QString& pfad);

// The folder where the group keeps its figures and albums, on this disk: its
// "bilder" folder, else the group's folder, else the home folder. The
// album dialogs start there, and "Speicher Album als..." proposes a new
// album file there.
QString Bilderordner();

// An album with a file of its own: named, neither unnamed nor a key text's.
bool Album_benannt(const Album_Eintrag& album);

// "&Speicher Album": a named album is written to its file at once, any other
// goes through the save dialog. False when it failed or was cancelled.
bool Album_speichern_Befehl(Albumtabelle& alben, const Texttabelle& texte, int album);

// "Speicher Album &als...": the save dialog proposes the album's file, or the
// name of the key text whose album it is with ".imk", else "Album.imk". After
// a successful save the album is named after the chosen file.
bool Album_speichern_unter(Albumtabelle& alben, const Texttabelle& texte, int album);

// The checker: the image count of the file and the bits per pixel of its
// first image, from the images' directories alone. 0 images after message 1
// (a name whose extension after its last dot is not "IMK", or no TIFF images
// that can be read) or message 5 (images larger than the program reads).
struct Albumpruefung
{
    int Bilderzahl = 0;
    int bits = 0;
    QByteArray daten;   // the bytes checked, for the preview
};
Albumpruefung Album_pruefen(const QString& pfad);

// Opens the album file `pfad` as a new album and shows it; its number, or -1
// when the file was refused (after its message). Nothing of a refused file
// is made. The opened album's cell size, within the sizes an album window
// offers, becomes the one for new albums.
int Album_oeffnen(Albumtabelle& alben, const QString& pfad);

// Thumbnail `i` (from 1) of an album file's bytes, for the dialog's preview,
// which decodes only the cells it shows; null when it cannot be read.
QImage Albumvorschaubild(const QByteArray& daten, int i);

// Opens the album file that `Uebergabe_Datei` names (a recent-album entry)
// and empties it, whatever comes of it. A file that is not there is told
// ("Datei nicht gefunden"). The new album's number, or -1.
int Album_uebernehmen(Albumtabelle& alben);

// The open-album dialog's preview strip: two columns of 49-pixel cells, odd
// pictures on the left, four rows at a time.
namespace Albumvorschau {
constexpr int Zelle = 49;
// The scroll bar's maximum for n pictures; 0 below 9 pictures (disabled).
int maximum(int n);
// Where picture i (from 1) of n stands at scroll value `wert`, as cell
// column (0, 1) and row (0..3); no value when it is not shown.
std::optional<QPoint> platz(int i, int n, int wert);
} // namespace Albumvorschau
