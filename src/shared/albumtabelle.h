#pragma once

#include "shared/anordnung.h"
#include "shared/kompaktbild.h"

#include <QImage>
#include <QList>
#include <QString>

class Texttabelle;

// One open album.
struct Album_Eintrag
{
    int Kopie_Nr = 0;          // copy number of an album file open more than once
    bool Geaendert = false;    // changes not yet written to an album file
    int Farbtiefe = 24;        // bits per pixel of the thumbnails: 4, 8 or 24
    bool Aufgefrischt = false; // a thumbnail was reloaded or a lost picture removed
    int Erstes_Bild = 1;       // the first picture the album window shows
    int Spalten = 3;           // thumbnail columns of the album window
    int Zeilen = 1;            // thumbnail rows of the album window
    QString Titel;
    QString Pfad;              // album file; for the other kinds the same word as Titel
    int Zellgroesse = 151;     // thumbnail cell in pixels
    QString Tabellenname;      // file name of the key text whose album this is
};

// One picture of an album, in slot Nummer (from 1).
struct Bild_Eintrag
{
    QString Dateiname;         // file name without folder; the word of a placeholder
    QString Pfad;              // full path, or the placeholder's word
    int Nummer = 0;
    int Bildtyp = 0;
    int Seite = 1;             // image within a multi-image file, from 1
    qint32 Dateilaenge = 0;    // bytes when entered; 0 for a placeholder
    int Breite = 0;            // size of the picture in its file
    int Hoehe = 0;
};

// The open albums with their pictures, by album number 0 to Albumanzahl().
// Album 0 is the clipboard and scanner album; it is not counted. Each picture
// has a thumbnail and an Abbildungsmarke ("1" or "") telling whether the shown
// part of the current key text refers to it; the mark moves with its picture.
// The album windows follow the table through the Albumfenster service. Making
// albums and entering pictures, which needs the pictures themselves, is the
// album store's (albums/albumspeicher.h).
class Albumtabelle
{
public:
    static Albumtabelle& programm();

    // The highest album number; 0 while no album other than album 0 is open.
    int Albumanzahl() const { return m_alben.isEmpty() ? 0 : static_cast<int>(m_alben.size()) - 1; }
    bool vorhanden(int album) const { return album >= 0 && album < m_alben.size(); }

    // Record of album n; asserted to exist.
    const Album_Eintrag& album(int n) const;
    Album_Eintrag& album(int n);

    // Pictures of album n (0 when there is no such album).
    int Bildanzahl(int album) const;
    // Picture `nummer` (1..Bildanzahl) of album n; asserted to exist.
    const Bild_Eintrag& bild(int album, int nummer) const;
    // The thumbnail as it was put in (kept compactly, see Kompaktbild), and
    // the key that changes whenever the thumbnail does.
    QImage thumbnail(int album, int nummer) const;
    qint64 thumbnailSchluessel(int album, int nummer) const;

    // The mark of thumbnail `nummer` of album n; "" when there is no such thumbnail.
    QString Abbildungsmarke(int album, int nummer) const;
    // False (and nothing changes) when album n has no thumbnail `nummer`.
    bool Abbildungsmarke_setzen(int album, int nummer, const QString& marke);

    // Sets or clears album n's changed flag (changes not yet in a file) and
    // tells its window, whose "Speicher Album" follows it. Nothing when there
    // is no album n.
    void Geaendert_setzen(int album, bool geaendert);

    // The first picture album n shows (the whole album scrolled to a
    // figure). False when there is no album n.
    bool Erstes_Bild_setzen(int album, int nummer);

    // A new row for an album, its record set to the defaults, and its number:
    // album 0 is made afresh in its own row, every other album takes a new
    // one. The album store fills it (Album_neu).
    int albumAnlegen(bool nullalbum);

    // Puts `eintrag` with its thumbnail into slot `platz` of `album` (a slot
    // past the end adds empty slots up to it), marked, and tells the windows
    // of a new picture or of one that took the place of another.
    void bildSetzen(int album, int platz, const Bild_Eintrag& eintrag, const QImage& thumbnail);

    // Removes picture `bild`; the later ones move down with their marks. The
    // only picture of an album stays.
    void Bild_entfernen(int album, int bild);

    // Closes album n: the later albums move down by one, and every text's
    // album number above n goes down by one. Removing the last counted album
    // empties the table.
    void Album_entfernen(int n, Texttabelle& texte);

    // A key text's album (titled as linked, or linked to a text).
    bool istTabellenalbum(int album) const;

    // Lays album n out for `zeilenPlatz` rows of cells that fit the frame,
    // keeps the rows and first picture in the record and gives the cells.
    Anordnung anordnen(int album, bool ganzesAlbum, int zeilenPlatz);

    // While album work runs, the windows are not laid out for every picture;
    // the end of the work asks each touched album for one layout.
    class Beschaeftigt
    {
    public:
        explicit Beschaeftigt(Albumtabelle& tabelle);
        ~Beschaeftigt();
        Beschaeftigt(const Beschaeftigt&) = delete;
        Beschaeftigt& operator=(const Beschaeftigt&) = delete;

    private:
        Albumtabelle& m_tabelle;
        bool m_aussen;
    };
    bool beschaeftigt() const { return m_beschaeftigt; }

    // Forgets every album (a program that starts afresh).
    void leeren();

private:
    struct Bild
    {
        Bild_Eintrag eintrag;
        Kompaktbild thumbnail;
        QString marke;
    };
    struct Album
    {
        Album_Eintrag eintrag;
        QList<Bild> bilder;
    };

    void anordnenWuenschen(int album);

    QList<Album> m_alben;   // position = album number
    bool m_beschaeftigt = false;
    QList<int> m_anzuordnen;
};

// Short form for the program's table.
inline int Albumanzahl() { return Albumtabelle::programm().Albumanzahl(); }
