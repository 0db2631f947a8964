#pragma once

#include "html/seitenauftrag.h"

#include <QString>

// The values the fixed text around a key's lead table is made from.
struct Vorlagenwerte
{
    QString seitenname;     // "Carabus"
    QString dateistamm;     // "carabus"
    QString schluesseltitel;
    QString datum;          // "2014-4-9"
    QString keywords_de;    // the four group texts after title substitution
    QString keywords_en;
    QString beschreibung_de;
    QString beschreibung_en;
    QString endlinktext;    // "Liste" or "©"
    QString kopfnamen;      // the header's names for the no-frames text
    Seiteneinstellungen einstellungen;
    bool englisch = false;
};

namespace Vorlagen {

// The page start of the single page (`rahmen` false) or of the body page,
// ending with "</COLGROUP>" and no line break.
QString Seitenanfang(const Vorlagenwerte& w, bool rahmen);
QString Tabellenende(const Vorlagenwerte& w);
// The menu bar and document end of the single page, or the body page's end.
QString Seitenende(const Vorlagenwerte& w, bool rahmen);
QString Rahmenseite(const Vorlagenwerte& w);
QString Kopfseite(const Vorlagenwerte& w);

} // namespace Vorlagen
