#pragma once

#include "publish/sammeln.h"

#include <QStringList>

// What the export dialog shows of the lists: the key texts, scans and
// figures to be copied, each without its folder, and the bytes they need.
struct Platzanzeige
{
    QStringList texte;     // below the text folder
    QStringList scans;     // anything else
    QStringList bilder;    // below "bilder"
    qint64 bytes = 0;
};

// From Textliste and Bildliste: an entry whose source is missing is left
// out; with `nurJuengere` an entry whose copy below `zielordner` is not older
// than its source is up to date and left out; with `nurText` only the key
// texts count their bytes (all are still shown). Maps and locality pictures
// are neither shown nor counted.
Platzanzeige platz_zeigen(const Exportlisten& listen, const QString& quellordner, const QString& zielordner,
                          const QString& textordner, bool nurJuengere, bool nurText);
