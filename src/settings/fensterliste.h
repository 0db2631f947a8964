#pragma once

class QMenu;
class QWidget;

// The list of open windows at the end of a window's menu, as the frame's
// child windows offer it: every child window on view, captioned with its
// title, the active one checked. Choosing one brings it to the front; a key
// window through its own way of becoming the current text, so its album and
// the frame's tab strip follow. The entries are made anew each time the menu
// opens, after the items the menu already holds.
void Fensterliste_anlegen(QMenu& menue, QWidget& fenster);
