#pragma once

#include "platform/fensterrahmen.h"

#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QApplication;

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

// While it lives, every top-level window of the program (the frame,
// dialogs, tool windows) is placed when it is shown, and whenever its size
// changes while it is shown, by Im_Bildschirm_halten; a window shown without
// a place of its own goes over the middle of the window it belongs to first,
// as Qt places its dialogs, instead of where the window manager finds room.
// The window manager's frame counts once it is known: the window is placed
// again when the window system first draws it, and once more when the
// window manager reports a frame it did not know then (Fensterrahmen).
// Menus, tooltips and maximised windows are the window system's; a window
// the user moves stays where it is put.
class Bildschirmregel : public QObject
{
public:
    explicit Bildschirmregel(QApplication& app);
    ~Bildschirmregel() override;
    Bildschirmregel(const Bildschirmregel&) = delete;
    Bildschirmregel& operator=(const Bildschirmregel&) = delete;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // A window shown and not yet framed: the frame it was last placed with,
    // and whether the window system has drawn it.
    struct Ungerahmt
    {
        QPointer<QWidget> fenster;
        QMargins rand;
        bool gezeichnet = false;
    };

    void beobachten(QWidget& fenster);
    void nachpruefen(QObject* flaeche, bool gezeichnet);
    void flaecheWeg(QObject* flaeche);

    QApplication& m_app;
    Rahmenmeldungen m_meldungen;
    // By their surfaces (QWindow), which the window system's events reach.
    QHash<QObject*, Ungerahmt> m_ungerahmt;
};
