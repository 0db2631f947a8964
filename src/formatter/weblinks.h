#pragma once

#include "platform/uebertragung.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

struct Formatierlauf;

// Pictures from the web, as the web-link pass and the figure pass fetch them
// into the group's picture folder. Nothing here touches a text; the passes
// decide what to write once a picture is really there.
namespace Webbilder {

struct Grenzen
{
    Uebertragung::Grenzen seite;   // a page searched for its picture
    Uebertragung::Grenzen bild;    // a picture
    int laufMs = 0;                // all fetches of one formatting run together
};

// The limits both passes download under. Tests shorten them.
Grenzen& grenzen();

// An address of a picture: ".gif" or ".jpg" anywhere in it, letter case ignored.
bool istBildadresse(const QString& adresse);

// A web address inside a figure reference: "http://" or "https://" anywhere
// in it, letter case ignored.
bool istWebadresse(const QString& text);

// The sources of the page's <img> elements in document order (commented-out
// mark-up left aside), each resolved against the page's address `seite`.
QStringList bildadressen(const QByteArray& html, const QString& seite);

// The local name of the picture at `adresse`: the last segment of its path as
// written (nothing decoded, no query), reduced to letters, digits, ".", "-"
// and "_" (any other character becomes "_"), without leading dots, at most
// 120 characters. Empty when nothing is left.
QString dateiname(const QString& adresse);

// The name of the file beside a picture that holds the picture's address:
// the picture's name with ".txt" in place of its extension.
QString bildquelle(const QString& dateiname);

struct Bild
{
    QString dateiname;    // empty when the picture is not there
    QString fehlertext;   // why not (or why its source file was not written)
    QString hinweis;      // the picture is there, but its source record was left alone
    bool abgebrochen = false;   // the download was cancelled
};

// A source record: one line holding an http or https address and nothing
// else (a line end after it allowed). Only such a file, naming the same
// picture, is ever replaced by the source record of a downloaded picture.
bool istBildquelle(const QByteArray& inhalt);

// Makes the picture at `adresse` available in `ordner` (an existing folder,
// which is not created): a file of its name found there (letter case
// ignored) is taken as it is; otherwise the picture is downloaded by `frist`
// (not at all once it has passed) and must be an image (an error page, a
// page or anything else the image readers do not know is refused), is
// written under its name and its address into its source file. A file of the
// source file's name (letter case ignored) that is no source record, or the
// record of another picture (carabus.txt of carabus.gif beside a new
// carabus.jpg), stays as it is: the picture is kept and `hinweis` says so.
Bild beschaffen(const QString& adresse, const QString& ordner, const QDeadlineTimer& frist);

enum class Seitenbild {
    ErstesPassende,   // the first image whose address is a picture address
    NurErstes         // the page's first image, when its address is one
};

struct Fund
{
    QString adresse;      // the picture's address; empty when the page has none
    QString fehlertext;   // the page could not be fetched
    bool abgebrochen = false;   // its download was cancelled
};

// Fetches the page at `seite` by `frist` and finds its picture.
Fund seitenbild(const QString& seite, Seitenbild art, const QDeadlineTimer& frist);

struct Webbild
{
    QString adresse;     // the picture's address
    QString dateiname;   // its name in the folder; empty when it is not there
};

// What a pass has to report of its downloads.
struct Meldungen
{
    QStringList fehlschlaege;   // pictures not loaded
    QStringList hinweise;       // pictures loaded with something left undone
};

// The picture a web address stands for, made available in the run's picture
// folder: the address itself when it is a picture address, else the picture
// of the page (`art`). What failed or was left undone goes to `meldungen`; a
// page without a picture is no failure. Every download ends by the run's
// `Frist`; a cancelled one cancels the run. Nothing is fetched for a
// cancelled run.
Webbild holen(const QString& adresse, Formatierlauf& lauf, Seitenbild art, Meldungen& meldungen);

// Ends a pass that has something to report of its downloads: one error, for
// the run to report, naming each failure and each note. Nothing when both
// lists are empty.
void melden(const Meldungen& meldungen);

} // namespace Webbilder
