#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class Albumtabelle;
class RichBox;
class Texttabelle;
struct Textfenster_Eintrag;

// What gathering a key's figures needs of its key window.
class Abbildungsfenster
{
public:
    virtual ~Abbildungsfenster() = default;

    // The figure list (abba): entry N-1 names figure N.
    virtual QStringList& abbildungsliste() = 0;
    // The raw text (zieltext), and the mark of its unsaved change (the save
    // button's colour &H80C0FF).
    virtual RichBox& rohtext() = 0;
    virtual void rohtextGeaendert() = 0;
    virtual void fokus() = 0;
    // The frame's whole-album switch takes `wert` (0 or 1).
    virtual void ganzesAlbumSetzen(int wert) = 0;
    // The one download routine: `adresse` becomes the local path (empty when
    // nothing came), `name` the part after the address's last separator.
    virtual void Datei_holen(QString& adresse, QString& name) = 0;
    // False once the window went (the work yields to the event loop).
    virtual bool lebt() const = 0;
};

// The endings tried, in this order, for a figure whose file is missing.
QStringList Abbildungsvarianten();

// The path of a figure-list entry as the album keeps it: a drive-letter or
// absolute entry as it stands; an entry holding a "bilder" folder below the
// base directory; any other in the group folder's "bilder" folder (the
// English edition: always there).
QString Abbildungspfad(const QString& eintrag, const QString& gruppenordner, const QString& stammverzeichnis);

// The picture of album `album` that figure `nummer` (from 1) of `liste`
// names, compared by path without regard to case (the English edition: by
// file name); 0 when the album holds none.
int Abbildung_im_Album(const Albumtabelle& alben, int album, const QStringList& liste, int nummer,
                       const QString& gruppenordner, const QString& stammverzeichnis);

// The pictures of one album by the figure each stands for, read once for
// work that looks up many figures (a formatting run marks a picture for
// every reference; a gathering checks every figure): a look-up does not
// grow with the album. It holds for the album as it was read and the
// pictures taken in since.
class Albumabbildungen
{
public:
    Albumabbildungen(const Albumtabelle& alben, int album);

    // As Abbildung_im_Album: the first picture, from 1, standing for figure
    // `nummer` of `liste`; 0 when none does.
    int bild(const QStringList& liste, int nummer, const QString& gruppenordner,
             const QString& stammverzeichnis) const;
    // The first picture standing for the figure whose list entry is
    // `eintrag` and whose path (Abbildungspfad) is `figurpfad`; 0 when none.
    int bild(const QString& figurpfad, const QString& eintrag) const;
    // Picture `nummer` of the album was taken in.
    void aufnehmen(const Albumtabelle& alben, int nummer);

    int album() const { return m_album; }
    int bildanzahl() const { return m_bildanzahl; }

private:
    int m_album;
    int m_bildanzahl = 0;
    bool m_englisch;
    QHash<QString, int> m_bilder;   // case-folded path (English: file name) -> first picture
};

// Gathers the figures of key text `text` into its album, made when it has
// none: each figure not yet in the album is looked for under its own name,
// then under the variant endings (a variant taken rewrites the figure list
// entry and every raw-text reference naming the figure, and is marked on
// its thumbnail), loaded and appended; a missing or unreadable file enters
// as a white picture. Figures of another type are left out. The album is
// laid out once at the end. A call while one runs does nothing.
//
// Inside a command's wait (Fortschritt) it counts within the command's share
// and stops at its Cancel, the figures gathered so far staying in the album:
// the command undoes its work as a whole. `weiter`, when given, takes the
// wait's place: it hears how many figures were gone through instead of
// events running every beat, and its cancel ends the gathering only while it
// has changed nothing yet (no album made, no picture taken in, no variant
// taken): a key whose figures are all in its album is only looked through,
// and that look can be cancelled at any moment.
void Abbildungen_laden(Albumtabelle& alben, Texttabelle& texte, int text, Abbildungsfenster& fenster,
                       const std::function<bool(qint64 erledigt, qint64 gesamt)>& weiter = {});

// Links text `text` (its entry `e`) and album `album` both ways and captions
// the album window "Album n: title : text".
void Textalbum_verknuepfen(Albumtabelle& alben, Textfenster_Eintrag& e, int album, int text);
