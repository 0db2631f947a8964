#pragma once

#include <QStringList>

// A list of strings shown as a popup menu at a screen position; the answer is
// the chosen entry's number.
class cPopupMenu
{
public:
    // Entries count from 1 in list order; an entry that reads "-" (blanks
    // aside) is a separator and takes a number too. 0 when the menu was
    // closed without a choice.
    static int Popup(const QStringList& eintraege, int x, int y);
};
