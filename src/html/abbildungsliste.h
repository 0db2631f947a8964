#pragma once

#include <QString>
#include <QStringList>

#include "html/seitenauftrag.h"

// The figure list of a key rebuilt from its raw text (Abbildungsliste_neu):
// figure N is the N-th distinct figure named by a reference "[" name "]" before
// the first "|||" (the whole text without one), entry N-1 of the list. Names
// are stored and compared as the figure pass stores and compares them
// (Abbildungsname, Abbildungsindex), so the list numbers the figures the
// way the next formatting numbers them. A "[" that nothing closes ends the
// references, and a reference already numbered ("[Abb." N "]") names no
// figure.
QStringList Abbildungsliste_neu(const QString& rohtext, const QString& gruppenordner,
                                const QString& stammverzeichnis);

// Whether a key's album still follows its figure list: picture N names the
// figure of entry N-1 (compared as the list compares names). A picture
// beyond the list's end matches any figure; in the English program it makes
// the album stale. An empty album follows every list.
bool Album_folgt_Liste(const QStringList& liste, const QList<Albumbild>& bilder, const QString& gruppenordner,
                       const QString& stammverzeichnis);
