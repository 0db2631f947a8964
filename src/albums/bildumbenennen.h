#pragma once

#include "platform/dienstplatz.h"

#include <QList>
#include <QString>

class Albumtabelle;
class Bildfenstertabelle;
class Texttabelle;

// Renaming an album picture's file: the rename dialog, the rules for the new
// name, and carrying the name to the album, its file, the image-editor
// windows and the open key texts.

// The rename dialog as the album windows ask it; the image editor installs
// it. `warnung`: the name given last was refused.
class Namensfrage
{
public:
    enum class Wahl {
        DateiUndAlbum,   // the file and the album entry
        NurAlbum,        // the entry only: the file was renamed elsewhere
        Abbrechen
    };
    struct Antwort
    {
        QString neuname;
        Wahl wahl = Wahl::Abbrechen;
    };

    virtual ~Namensfrage() = default;
    virtual Antwort fragen(const QString& titel, bool warnung, const QString& altname, const QString& vorschlag) = 0;
};

class KeineNamensfrage : public Namensfrage
{
public:
    Antwort fragen(const QString&, bool, const QString&, const QString&) override { return {}; }
};

using Namensdialog = Dienstplatz<Namensfrage, KeineNamensfrage>;

// The extension of `name` from its last dot on (".jpg" for "a.b.jpg"); empty
// for a name without a dot.
QString Namensendung(const QString& name);

// The name the picture gets: `neu` without trailing blanks, followed by the
// old name's extension when it holds no dot.
QString Name_vervollstaendigen(const QString& neu, const QString& altname);

// Why a name given in the dialog cannot be taken; none when it can. `neu` as
// typed, `endname` as completed. With `mitDatei` the file is renamed too, so
// no entry of that name, in any letter case, may exist in `ordner` (the old
// file itself included: a change of letter case alone is refused).
bool Name_abgelehnt(const QString& neu, const QString& endname, const QString& ordner, bool mitDatei);

// What a rename changed that the windows show: the editor windows whose
// caption changed.
struct Bildumbenennung
{
    bool umbenannt = false;
    QList<int> editoren;
};

// Renames picture `bild` of `album` after asking for the new name, in
// phases: the file (never over an existing one), then the album's record and
// its file (a named album is saved at once; when that fails the file gets its
// old name back and the record is restored), then the editor windows showing
// the file and the open key texts: figure-list entries and raw-text figure
// references that name the same file keep their form and take the new name,
// and those texts are marked changed. Thumbnails keep their picture; their
// band is drawn anew. Placeholder pictures keep their name.
Bildumbenennung Bild_umbenennen(Albumtabelle& alben, Texttabelle& texte, Bildfenstertabelle& editoren, int album,
                            int bild);
