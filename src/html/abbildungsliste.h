#pragma once

#include <QString>
#include <QStringList>

// The figure list of a key rebuilt from its raw text (Abbildungsliste_neu):
// figure N is the N-th distinct figure named by a reference "[" name "]" before
// the first "|||" (the whole text without one), entry N-1 of the list. Names
// are stored and compared as the figure pass stores and compares them
// (Abbildungsname, Abbildungsindex), so the list numbers the figures the
// way the next formatting numbers them. A "[" that nothing closes ends the
// references, and a reference already numbered ("[Abb." N "]") names no
// figure.
//
// The check of the key's album against the new list and the redisplay the
// page builder asks for come with the album store and the page builder.
QStringList Abbildungsliste_neu(const QString& rohtext, const QString& gruppenordner,
                                const QString& stammverzeichnis);
