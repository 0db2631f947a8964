#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;

// The recent-file lists: "Album Files", "Text Files", the image editors
// (Edition::listeBildeditor) and the database programs
// (Edition::listeDatenbank). Each list keeps up to five entries under the keys
// "RecentFile1" (the newest) to "RecentFile5" in its own section of
// $XDG_CONFIG_HOME/Lumora/Lumora.conf, which both editions share: UTF-8 text
// of "[section]" and "key=value" lines, read afresh at every use and written
// whole, under a lock, through the checked save.
//
// Windows show a list in a menu of five items. A window registers its five
// actions once (Dateiliste_anmelden); Dateiliste_zeigen then fills the items
// of every window that is still open.

// Number of entries a list keeps and of items its menus have.
constexpr int kDateilistenlaenge = 5;

// The store of the lists.
QString Dateilisten_Datei();

// The entries of one list in stored order ("RecentFile1" first).
QStringList Dateiliste_lesen(const QString& abschnitt);

// The caption of menu item `index` (from 0): "&", index + 1, three blanks and
// the entry. The prefix is five characters long.
QString Dateiliste_Beschriftung(int index, const QString& eintrag);

// The entry of a caption made by Dateiliste_Beschriftung: from its sixth
// character on.
QString Dateiliste_Eintrag(const QString& beschriftung);

// Registers a window's five menu actions (items 0 to 4) for a list. They stay
// registered as long as they exist; the window keeps them invisible until
// Dateiliste_zeigen fills them.
void Dateiliste_anmelden(const QString& abschnitt, const QList<QAction*>& eintraege);

// Fills the registered menus of the list from the store: item i gets entry i
// as its caption and its data and becomes visible; items beyond the list keep their caption
// and visibility. For the image-editor list it also makes the first entry
// `Einstellungen.Bildeditor_Programm`. A list whose "RecentFile1" is missing or
// empty changes nothing.
void Dateiliste_zeigen(const QString& abschnitt);

// Puts `eintrag` at the top of the list (an equal entry further down moves up,
// letter case counts), keeps at most five entries and calls
// Dateiliste_zeigen. False, with the reason in `fehler`, when the store could
// not be written (a full disk, the other edition holding the lock too long, an
// entry with a line break); the stored lists are then as they were.
bool Dateiliste_eintragen(const QString& eintrag, const QString& abschnitt,
                          QString* fehler = nullptr);
