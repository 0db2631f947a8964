#pragma once

#include <QList>
#include <QString>

class Formatierziel;

// One open album.
struct Album_Eintrag
{
    int Kopie_Nr = 0;          // copy number of an album file open more than once
    bool Geaendert = false;    // changes not yet written to an album file
    int Farbtiefe = 24;        // bits per pixel of the thumbnails: 4, 8 or 24
    QString Titel;
    QString Pfad;              // album file; for the other kinds the same word as Titel
    QString Tabellenname;      // file name of the key text whose album this is
    int Erstes_Bild = 1;       // the first picture the album window shows
};

// One picture of an album, in slot Nummer (from 1).
struct Bild_Eintrag
{
    QString Dateiname;         // file name without folder; the word of a placeholder
    QString Pfad;              // full path, or the placeholder's word
    int Nummer = 0;
    int Bildtyp = 0;
    int Seite = 1;
};

// The open albums with their pictures, by album number 0 to Albumanzahl().
// Album 0 is the clipboard and scanner album; it is not counted. Each picture
// has a thumbnail whose Abbildungsmarke ("1" or "") tells whether the shown
// part of the current key text refers to it.
//
// This holds only what opening and formatting key texts need so far: album 0
// and the records, pictures and marks the loader and the formatter read and
// write. The album windows, thumbnails as images and album files come with the
// album store itself.
class Albumtabelle
{
public:
    static Albumtabelle& programm();

    // The highest album number; 0 while no album other than album 0 is open.
    int Albumanzahl() const { return m_alben.isEmpty() ? 0 : static_cast<int>(m_alben.size()) - 1; }
    bool vorhanden(int album) const { return album >= 0 && album < m_alben.size(); }

    // Record of album n; asserted to exist.
    const Album_Eintrag& album(int n) const;

    // Pictures of album n (0 when there is no such album).
    int Bildanzahl(int album) const;
    // Picture `nummer` (1..Bildanzahl) of album n; asserted to exist.
    const Bild_Eintrag& bild(int album, int nummer) const;

    // The mark of thumbnail `nummer` of album n; "" when there is no such thumbnail.
    QString Abbildungsmarke(int album, int nummer) const;
    // False (and nothing changes) when album n has no thumbnail `nummer`.
    bool Abbildungsmarke_setzen(int album, int nummer, const QString& marke);

    // The first picture album n shows (the whole album scrolled to a
    // figure). False when there is no album n.
    bool Erstes_Bild_setzen(int album, int nummer);

    // Sets up an album and gives its number. With the edition's clipboard word
    // as `herkunft` it makes album 0, the clipboard and scanner album, with its
    // two placeholder pictures (the clipboard and the scanner), each marked;
    // made again, album 0 starts afresh with just those two. The count is not
    // changed. The other kinds of album (album files, unnamed albums, a key
    // text's album) are not built yet: such a call gives -1 and changes nothing.
    int Album_neu(const QString& name, const QString& herkunft);

    // Forgets every album (a program that starts afresh).
    void leeren();

private:
    struct Album
    {
        Album_Eintrag eintrag;
        QList<Bild_Eintrag> bilder;
        QList<QString> marken;     // thumbnail i + 1
    };

    void bildEintragen(Album& album, const QString& wort);

    QList<Album> m_alben;   // position = album number
};

// Short form for the program's table.
inline int Albumanzahl() { return Albumtabelle::programm().Albumanzahl(); }

// Brings the album of the key window's text into line with the window's
// figure list. The figures are gathered by the album store; until it exists
// this does nothing.
void Abbildungen_laden(Formatierziel& fenster);
