#pragma once

#include "formatter/abbildungen.h"
#include "html/seitenauftrag.h"

#include <QList>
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
