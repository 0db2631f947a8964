#pragma once

#include "shared/anordnung.h"

#include <QWidget>

class Albumtabelle;

// The thumbnails of an album window: one painted surface, with no widget per
// thumbnail. It paints the cells the last arrangement placed that lie in the
// region to repaint, and reports a button pressed on a thumbnail.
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

signals:
    void gedrueckt(int bild, Qt::MouseButton knopf);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    const Albumtabelle& m_alben;
    int m_album = 0;
    int m_zelle = 1;
    Anordnung m_anordnung;
};
