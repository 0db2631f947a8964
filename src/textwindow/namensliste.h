#pragma once

#include <QStringList>

#include <functional>

// The entry that heads every name list, in both programs.
QString Namensliste_Abbrechen();

// The name list of a key (Taxliste): "<Abbrechen>" and every distinct name
// that stands after a result "..." in the key part (the raw text before its
// first "|||"). A name runs up to the first blank, Tab, LF, CR or ")", or to
// the end of the text; names whose leading numeric value is not 0 (results
// that point to a lead, "...12") are left out. Names are distinct by exact
// comparison. The list comes sorted as the window's list box keeps it:
// alphabetically, letter case ignored.
//
// `weiter`, when given, hears every few thousand results how far the scan
// came in the raw text; once it answers false the scan stops and the result
// is an empty list.
QStringList Namensliste(const QString& rohtext, const std::function<bool(qint64 bisher, qint64 gesamt)>& weiter = {});

// Where a click on a name of the list leads.
struct Namensfund
{
    bool gefunden = false;
    int position = -1;   // the hit in the raw text (from 0); -1 when nothing was found
    QString suchname;    // "..." and the name; the earlier one when nothing was found
    int raute = 0;       // the "#" before the hit, where the caret goes (0 when there is none)
    QString lead;        // the lead to show
};

// Looks for the result "..." `name` in the raw text, letter case ignored:
// again for the same name (`suchname`) four characters behind the last hit
// (`suchposition`), starting at the top again after the last one; else from
// the top. When the result is not there, the bare name is looked for. The
// lead is the one whose "#" stands last at or before the hit, read whole
// (Leitziffer_an), "#1" before the first "#" or for a "#" in the first two
// characters.
Namensfund Namen_suchen(const QString& rohtext, const QString& name, const QString& suchname,
                        int suchposition);
