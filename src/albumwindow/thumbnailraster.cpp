#include "albumwindow/thumbnailraster.h"

#include "shared/albumtabelle.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

Thumbnailraster::Thumbnailraster(const Albumtabelle& alben, QWidget* parent)
    : QWidget(parent)
    , m_alben(alben)
{
    setObjectName(QStringLiteral("pbfThumb"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(QCoreApplication::translate(
        "Albumfenster", "Doppelklick: öffnen; Rechte Taste: Drag & Drop; Rechte Taste auf Bildname: umbenennen; "
                        "Mittlere Taste: Bild aktualisieren"));
}

void Thumbnailraster::anordnungSetzen(const Anordnung& anordnung, int zelle)
{
    m_anordnung = anordnung;
    m_zelle = std::max(1, zelle);
    update();
}

int Thumbnailraster::bildBei(QPoint ort) const
{
    for (const Anordnung::Zelle& z : m_anordnung.zellen) {
        if (QRect(z.ort, QSize(m_zelle, m_zelle)).contains(ort))
            return z.bild;
    }
    return 0;
}

void Thumbnailraster::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    maler.fillRect(ereignis->rect(), palette().window());
    const int anzahl = m_alben.Bildanzahl(m_album);
    for (const Anordnung::Zelle& z : m_anordnung.zellen) {
        if (z.bild > anzahl || !ereignis->region().intersects(QRect(z.ort, QSize(m_zelle, m_zelle))))
            continue;
        const QImage& bild = m_alben.thumbnail(m_album, z.bild);
        if (!bild.isNull())
            maler.drawImage(z.ort, bild);
    }
}

void Thumbnailraster::mousePressEvent(QMouseEvent* ereignis)
{
    const int bild = bildBei(ereignis->position().toPoint());
    if (bild > 0)
        emit gedrueckt(bild, ereignis->button());
    else
        QWidget::mousePressEvent(ereignis);
}
