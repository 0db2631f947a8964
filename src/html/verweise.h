#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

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
};

// Turns the key mark-up of one text part into HTML (Verweise_HTML): trailing
// blanks go, every result "..." target becomes a right-aligned bold
// paragraph (lead numbers stay for the lead links; names of other keys and
// epithets link to their pages when these exist, epithets without a page
// hand their database record number to the HTML view through the status
// text, with a map link when the group holds a map of that record), named
// anchors for the name targets stand at the start, and the database
// pointers are removed.
//
// A result's paragraph ends at its line end or, when a further result
// follows on that line, right before it; the search goes on right behind
// each replacement, so results that follow closely are converted too. An
// epithet's record number is taken only from the "{" on its own line.
QString Verweise_HTML(const QString& teil, const Verweiskontext& kontext);

// The pointer removal of pages: every closed "{" … "}" goes, the blank in
// front of it stays; a "{" that nothing closes stays with the text after it.
QString Zeiger_loeschen_Seite(const QString& text);
