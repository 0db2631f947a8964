#pragma once

#include <QString>

// A key's pages are named by its file name cut before the first "." and in
// lower case: "Carabus.TXT" and "carabus.alt.txt" both write
// "texte/carabus.htm" (with frames also "tabellen/header_carabus.htm" and
// "tabellen/body_carabus.htm"). The build writes its pages by this name and
// everything that looks for a key's page looks for it by the same name.
QString Seitenstamm(const QString& dateiname);
// The key's page itself: its stem and ".htm".
QString Seitendateiname(const QString& dateiname);
