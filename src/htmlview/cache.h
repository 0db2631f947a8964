#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The download cache and the one download routine. A file of a group's
// published tree on a server is kept under the cache folder by its host, its
// group and its kind of folder ("texte", "ascii", "scans", "bilder",
// "tabellen"), so two groups' pages of one name never meet; a local path is
// used where it lies.

// What a download decides by: the program's settings and the view's state
// at the moment of the call.
struct Cachekontext
{
    QString cache;              // the cache folder, ending in "/"
    QString webpfad;            // the internet base
    QString lanGruppenbasis;    // the current group's intranet base ("" without one)
    QString gruppenverzeichnis; // the current group's base of the view's mode
    QString stammverzeichnis;   // the local base directory
    bool online = false;        // Online_Modus
    int neuladen = 0;           // Neuladen_Modus
    bool englisch = false;      // raw key texts lie in "texte", not "ascii"
    QDateTime jetzt;

    // The values the program holds now.
    static Cachekontext programm();
};

// The cache folder of a group's kind of file on a host ("" for `art` keeps
// the file directly under the host's folder), ending in "/". The open-key
// dialog lists the "ascii" folder of the current group from here.
QString Cache_Ordner(const QString& cache, const QString& host, const QString& gruppe,
                     const QString& art);

// Where the file of a web address lies in the cache. The address's path is
// split at its separators and each part decoded once; the last part is the
// file name. No value when the address has no host or a part that names no
// plain file or folder (empty, ".", "..", a separator or NUL inside).
std::optional<QString> Cache_Ziel(const QString& url, const Cachekontext& kontext);

// The source line put in front of a fetched key text: the address in lower
// case up to and including its second-to-last separator, then CR LF.
QString Herkunftszeile(const QString& url);

// A fetched key text without the source line it may bring along (a text
// copied from one server to another, or fetched and published again): its
// first line when that is the header's address line, up to and including its
// line end. The fetch then writes its own line in its place, so the header
// keeps one address line.
QByteArray Ohne_Herkunftszeile(const QByteArray& text);

// Whether a cached copy written at `dateizeit` must be fetched again under
// the reload policy: 0 never, 1 when it was not written today, else always.
bool Neu_holen(int neuladenModus, const QDateTime& dateizeit, const QDateTime& jetzt);

// True when the first 255 bytes of a page hold the word that every page this
// program writes carries there; a page without it is a server's error page.
bool Seite_von_uns(const QByteArray& daten);

// True when `name` occurs in the listing as a whole name (not as the tail of
// a longer one), case as written.
bool In_Liste(const QString& liste, const QString& name);

// The cache decision: the local path of the file in `tmpName` and whether it
// must be fetched. A local path (a file address or an absolute path, a drive
// path mapped onto the base directory) is used where it lies: False when it
// exists, else True with an empty `tmpName`. A server address (under the
// internet base or the group's intranet base) whose cached copy exists is
// fetched by the reload policy; anything else is always fetched. An address
// that gives no cache name yields an empty `tmpName` and True.
bool GetTempFileFromURL(const QString& URL, QString& tmpName, const Cachekontext& kontext);

// The server listings of the group bases' "texte/" folders, fetched once per
// base when a page of that folder is wanted while online. A listing that
// could not be fetched is asked for again at the next need.
namespace Serverliste {
// The listing of `gruppenbasis` (fetched now when it is not there yet); no
// value when it cannot be had.
std::optional<QString> holen(const QString& gruppenbasis);
// The listing already fetched, without fetching.
std::optional<QString> vorhanden(const QString& gruppenbasis);
// Forgets every listing (a new run).
void leeren();
} // namespace Serverliste

// The download routine. On return `URL` holds the local path of the file or
// the empty text when nothing was obtained, and `FileName` the part of the
// given address after its last separator. A page of the group's "texte"
// folder is fetched online only when the server's listing names it; a fetched
// page that is no page of ours (the error-page test, skipped by `ohnetest`)
// is reported and not written, and the copy fetched before, when there is
// one, stays and is handed on; a fetched ".txt" or ".TXT" key text gets its
// source line in front. A failed transfer or write is reported through Dialoge. `zustand`
// hears the transfer states of panel 2 (5 requesting, 11 error, 12 completed).
void Datei_holen(QString& URL, QString& FileName, bool ohnetest, const Cachekontext& kontext,
                 const std::function<void(int)>& zustand = {});
