#pragma once

#include "formatter/abbildungen.h"
#include "html/seitenauftrag.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The album's pictures by the figure each stands for, made once for a page
// build that looks up a picture for every figure reference: a look-up does
// not grow with the album. A picture stands for a figure when its path names
// the same figure as the figure-list entry (Abbildung_suchen); of several,
// the last picture is the one.
class Bildindex
{
public:
    Bildindex(const QList<Albumbild>& bilder, const QString& gruppenordner, const QString& stammverzeichnis);
    Bildindex(const Bildindex&) = delete;
    Bildindex& operator=(const Bildindex&) = delete;

    // The picture, from 1, that stands for the figure `eintrag`; 0 when none does.
    int bild(const QString& eintrag) const;
    // Picture `bild` (from 1) now lies at `pfad`.
    void pfadSetzen(int bild, const QString& pfad);

private:
    QStringList m_pfade;        // the last picture's path first
    Abbildungsindex m_index;    // over m_pfade
};

// The names in the group's figure folder, read once for a page build that
// looks for a link file beside every figure: a link file that the folder
// does not hold in any letter case needs no look-up of its own. The build
// writes pictures only, never link files, so the names stay true for it.
class Linkdateinamen
{
public:
    explicit Linkdateinamen(const QString& gruppenordner);

    // False when `name` (a link file's name as a figure-list entry gives it)
    // can lie only in the group's figure folder and that folder holds no
    // file of that name in any case; true when it may lie there or elsewhere.
    bool vielleicht(const QString& name) const;

private:
    QSet<QString> m_namen;   // in lower case
};
