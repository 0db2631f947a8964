#pragma once

#include "shared/anordnung.h"

#include <QHash>
#include <QImage>
#include <QWidget>

class Albumtabelle;

// The thumbnails of an album window: one painted surface, with no widget per
// thumbnail. It paints the cells the last arrangement placed that lie in the
// region to repaint, and reports a button pressed on a thumbnail, the moves
// and the release that follow it (with the pointer's place in that
// thumbnail's cell), and a picture dragged out of an album dropped onto one.
class Thumbnailraster : public QWidget
{
    Q_OBJECT

public:
    Thumbnailraster(const Albumtabelle& alben, QWidget* parent = nullptr);

    void albumSetzen(int album) { m_album = album; }
    void anordnungSetzen(const Anordnung& anordnung, int zelle);
    const Anordnung& anordnung() const { return m_anordnung; }

    // The picture whose cell holds `ort`; 0 for none.
    int bildBei(QPoint ort) const;

    // The mime type of a picture dragged out of an album.
    static QString ziehformat();

signals:
    void gedrueckt(int bild, Qt::MouseButton knopf);
    void bewegt(int bild, Qt::MouseButtons knoepfe, QPointF ort);
    void losgelassen(int bild, Qt::MouseButton knopf, QPointF ort);
    void abgelegt(int bild);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    // The pointer's place in the cell of picture `bild`.
    QPointF imBild(int bild, QPointF ort) const;

    const Albumtabelle& m_alben;
    // The thumbnails painted last, by their keys in the table: a thumbnail
    // kept compactly is unpacked once while it stays on view.
    QHash<qint64, QImage> m_gemalt;
    int m_gedrueckt = 0;   // the picture the held button was pressed on
    int m_album = 0;
    int m_zelle = 1;
    Anordnung m_anordnung;
};
