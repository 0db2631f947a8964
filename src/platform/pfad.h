#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Every name that comes from a key text, an album, a page, a listing or the
// companion program reaches the file system through these functions. Such
// names may be Windows paths ("D:\bt\carab\bilder\X.JPG", "bilder\x.jpg") and
// their letter case need not match the file on disk.
namespace Pfad {

// "\" becomes "/"; nothing else changes.
QString nativ(const QString& pfad);

// The segments with "." left out and each ".." taking the segment before it
// away; no value when a ".." would climb above the first segment.
std::optional<QStringList> normalisiert(const QStringList& teile);

// A leading "/" or "\" or a drive letter ("C:").
bool istAbsolut(const QString& pfad);
bool hatLaufwerk(const QString& pfad);

// The last segment (after either separator) and everything before it.
QString dateiname(const QString& pfad);
QString ordner(const QString& pfad);

// Joins a folder and a relative name with exactly one "/" between them.
QString verbinden(const QString& ordner, const QString& name);

// The entry `name` of `ordner`: the exact name when it exists, otherwise the
// one entry whose name equals it ignoring letter case. `name` is a single
// segment.
std::optional<QString> eintrag(const QString& ordner, const QString& name);

// Maps a drive-letter path onto the base directory: the part after the base
// directory's last folder name is taken relative to the base directory
// ("D:\bt\carab\bilder\X.JPG" with base "/home/u/bt/" gives
// "/home/u/bt/carab/bilder/X.JPG"). The path is normalised first ("." and
// ".." taken out), so what it gives always lies below the base directory. No
// value when the base folder's name does not occur in the normalised path or
// a ".." climbs above the drive.
std::optional<QString> laufwerkAbbilden(const QString& pfad, const QString& stammverzeichnis);

// The existing file or folder that `pfad` names, each segment found by
// `eintrag`. A drive-letter path is first mapped onto `stammverzeichnis`.
// With `letzterDarfFehlen` the last segment need not exist (a file about to be
// written keeps the name it was given).
std::optional<QString> aufloesen(const QString& pfad, const QString& stammverzeichnis = QString(),
                                 bool letzterDarfFehlen = false);

// A name that must stay inside `ordner` (a name from a listing, a link or a
// key): relative, with no ".." segment. Resolves it below `ordner`; no value
// for a name that would leave the folder.
std::optional<QString> imOrdner(const QString& ordner, const QString& name,
                                bool letzterDarfFehlen = false);

// The file an entry of a key's figure list names, always inside the key's
// folders: a drive-letter entry is mapped onto the base directory; an
// absolute entry must lie inside the group folder or the base directory once
// normalised; a relative entry holding a "bilder" folder is taken below the
// base directory, any other below the group folder's "bilder" folder, and
// neither may hold "..". Each segment is found by `eintrag`. No value for an
// entry that would leave its folder (or names nothing, see aufloesen).
std::optional<QString> abbildung(const QString& eintrag, const QString& gruppenordner,
                                 const QString& stammverzeichnis, bool letzterDarfFehlen = false);

// The name of a new file made from the file `quelle` (its web copy, its kept
// original, a Save As in another format): the source's stem with its letters
// as they are, and `endung` (without the dot) in the letter case of the
// source's ending: "x.tif" gives "x.jpg", "X.TIF" gives "X.JPG", "x.Tif"
// gives "x.Jpg". A source without an ending follows the case of its stem.
// Only the last segment changes.
QString abgeleitet(const QString& quelle, const QString& endung);

// `geschrieben`, a name that was looked up and found as the file `gefunden`,
// written as the file stands on disk: from its last segment backwards, each
// segment that equals the one of `gefunden` ignoring case takes its letters;
// the first that does not, and everything before it (a drive, a base
// directory the name was mapped onto), stays as written, separators too.
QString wieGefunden(const QString& geschrieben, const QString& gefunden);

// True when the relative name has no absolute start and no ".." segment.
bool bleibtInnerhalb(const QString& name);

// True when `name` can be a file name on every system a group's folders travel
// to: not empty, at most 255 characters, none of \ / : * ? " < > | and no
// control character, and not a reserved device name of DOS (CON, PRN, AUX,
// NUL, COM1-9, LPT1-9, also followed by an extension). Names from key texts
// that fail it name no file.
bool gueltigerDateiname(const QString& name);

// imOrdner and abbildung for many names below the same folders, as one
// collection of what a key needs or one gathering of its figures asks: each
// folder's entries are read once and kept. An entry made since is found
// under its exact name only; one removed since is still given.
class Ordnerabbild
{
public:
    std::optional<QString> imOrdner(const QString& ordner, const QString& name);
    std::optional<QString> abbildung(const QString& eintrag, const QString& gruppenordner,
                                     const QString& stammverzeichnis);

private:
    struct Inhalt
    {
        QSet<QString> namen;
        QHash<QString, QString> gefaltet;   // case-folded name -> the first entry of that name
    };
    static Inhalt lesen(const QString& ordner);
    std::optional<QString> eintrag(const QString& ordner, const QString& name);

    QHash<QString, Inhalt> m_ordner;
};

} // namespace Pfad
