#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

// Where a window whose outer frame (the window manager's frame included) is
// `rahmen` is to lie, given the free areas of the screens (without task bars
// and panels; the primary screen's first). It goes to the screen that holds
// the frame's middle, else to the one it overlaps most, else to the primary
// one. A frame wider or higher than that area is cut to the area, though not
// below `kleinster` (the smallest frame the window allows); then it is moved
// by the least distance that puts it wholly inside. A frame that stays larger
// than the area lies at its left or top edge, where its title bar and its
// first controls can be reached.
QRect Platz_im_Bildschirm(const QRect& rahmen, const QList<QRect>& freieBereiche, const QSize& kleinster);

// Moves a top-level window so that it lies wholly inside the available area
// of its screen, shrinking it first where it is larger than that area.
// Windows placed by the program's own rules (beside the key window, at a
// fixed place, centred on the frame) or by the window system would otherwise
// run off a small screen with their buttons out of reach.
void Im_Bildschirm_halten(QWidget& fenster);

// Every top-level window of the program (the frame, dialogs, tool windows)
// passes through Im_Bildschirm_halten when it is shown and whenever its size
// changes while it is shown; menus, tooltips and maximised windows are the
// window system's. Installed once on the application.
void Fenster_im_Bildschirm_halten(QApplication& app);
