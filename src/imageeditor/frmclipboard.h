#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// The clipboard viewer: one window for the whole program that shows the
// clipboard's picture as it was when an editor window showed it.
class frmClipboard : public QWidget
{
    Q_OBJECT

public:
    // Shows the viewer with `bild`, making it when there is none.
    static void zeigen(const QImage& bild);
    // Closes the viewer, if it is open.
    static void schliessen();
    // Frees the viewer's picture; the viewer stays open, empty.
    static void leeren();
    // The open viewer; null when there is none.
    static frmClipboard* offen();

    const QImage& bild() const { return m_bild; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    frmClipboard();

    QImage m_bild;
};
