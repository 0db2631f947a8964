#pragma once

#include <QStringList>

// The entry that heads every name list, in both programs.
QString Namensliste_Abbrechen();

// The name list of a key (Taxliste): "<Abbrechen>" and every distinct name
// that stands after a result "..." in the key part (the raw text before its
// first "|||"). A name runs up to the first blank, Tab, LF, CR or ")", or to
// the end of the text; names whose leading numeric value is not 0 (results
// that point to a lead, "...12") are left out. Names are distinct by exact
// comparison. The list comes sorted as the window's list box keeps it:
// alphabetically, letter case ignored.
QStringList Namensliste(const QString& rohtext);
