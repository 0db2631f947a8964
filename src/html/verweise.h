#pragma once

#include "html/seitenauftrag.h"
#include "platform/pfad.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

// What one build worked out once for all its text parts: the group files
// found by their names, and the key's name stem and genus for its file name.
struct Verweisnamen
{
    QHash<QString, QString> dateien;
    QString dateiname;
    bool englisch = false;
    bool bekannt = false;
    QString stamm;
    QString gattung;
};

// What the mark-up conversion of one text part needs to know about its key.
struct Verweiskontext
{
    QString dateiname;          // the key's file name (name stem, genus)
    QString kurzform;           // the key's group below the base directory
    QString stammverzeichnis;   // the base directory
    bool englisch = false;
    // The page mode of the pointer removal; empty: Zeiger_loeschen_Seite.
    std::function<QString(const QString&)> zeigerLoeschen;
    // What one build found out about the group's pages and maps, so a name
    // that many results name is looked up once.
    std::shared_ptr<QHash<QString, bool>> gefunden = std::make_shared<QHash<QString, bool>>();
    // The group folders' names, read once per build: a link names a file as
    // it lies on disk.
    std::shared_ptr<Pfad::Ordnerabbild> ordnerabbild = std::make_shared<Pfad::Ordnerabbild>();
    std::shared_ptr<Verweisnamen> namen = std::make_shared<Verweisnamen>();
    bool verweisLang = false;   // a web link shows its address's host, else `kurztext`
    QString kurztext = QStringLiteral("hier");
    int privatModus = 0;        // private files: 0 never published, 2 always, else asked
    // Messages and raw-text rewrites of the build; none are kept when null.
    Seitenaenderungen* aenderungen = nullptr;
    // The key lies in its group's folder under the base directory, so the
    // group's key texts tell which keys exist; a key fetched from a server
    // into the program's cache knows only what was fetched.
    bool schluesselBekannt = true;
};

// Turns the key mark-up of one text part into HTML (Verweise_HTML): trailing
// blanks go, every result "..." target becomes a right-aligned bold
// paragraph (lead numbers stay for the lead links; names of other keys and
// epithets link to their pages when these exist, epithets without a page
// hand their database record number to the HTML view through the status
// text, with a map link when the group holds a map of that record), named
// anchors for the name targets stand at the start. Then the link references
// ">>>" and the plus links "+++" become links, and (German program only) the
// bold spans and web-search spans are converted; the keys that link
// references name get anchors around the whole part. Last, the database
// pointers are removed.
//
// A result's paragraph ends at its line end or, when a further result
// follows on that line, right before it; every pass goes on right behind
// each replacement, so marks that follow closely are converted too. An
// epithet's record number is taken only from the "{" on its own line.
//
// A link reference to a private file (a drive path or an absolute path) is
// published when `privatModus` says so or the author answers Yes (through
// Dialoge): the file is copied into the group's "texte", "bilder" or
// "scans" folder, the page links the copy and the build's changes ask for
// the reference in the raw text to name the copy. Messages of the passes go
// into the build's changes.
QString Verweise_HTML(const QString& teil, const Verweiskontext& kontext);

// The pointer removal of pages: every closed "{" … "}" goes, the blank in
// front of it stays; a "{" that nothing closes stays with the text after it.
QString Zeiger_loeschen_Seite(const QString& text);
