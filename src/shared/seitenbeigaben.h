#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The files every key page links but no page build writes: the script and
// style sheet, the three small images and the map page, shared by all groups
// in the base directory's "assets" folder ("../../assets/" from a page), and
// each group's start page and font help in its "html" folder ("../html/").
// They live once in the program's resources and are copied where the pages'
// links resolve: when a group's folders are made, when a page is written,
// and (from the same list) into an export tree or onto a server.

struct Seitenbeigabe
{
    QString quelle;   // the file in the program's resources (":/seiten/tools.js")
    QString ziel;     // its place below the base directory, "/"-separated ("assets/tools.js")
};

// Every asset for group `kurzform`, the shared ones first. The targets are
// the same relative paths in the local tree, an export tree and the server's
// tree below its base directory.
QList<Seitenbeigabe> Seitenbeigaben(const QString& kurzform);

// What putting them in place did.
struct Beigabenstand
{
    QStringList angelegt;   // the files written, full paths, in order
    QString fehler;         // the reason of the failure that stopped it; empty when none
    bool ok() const { return fehler.isEmpty(); }
};

// Copies each asset of group `kurzform` that is missing below
// `stammverzeichnis`, making the folders it needs, through the checked save.
// A file that is there, in any letter case, is the author's and is left as
// it is. Stops at the first failure; the files before it stay.
Beigabenstand Seitenbeigaben_anlegen(const QString& stammverzeichnis, const QString& kurzform);
