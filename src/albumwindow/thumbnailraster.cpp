/*
 * Paints an album's thumbnails from the table and turns mouse and drop events into signals that
 * carry picture numbers. Painting and hit testing both read m_anordnung and m_zelle, so what
 * anordnungSetzen() stores decides what is drawn as well as what a pointer position means. A press
 * remembers its picture in m_gedrueckt; moves and releases report that picture, wherever the
 * pointer has gone, until no button is held.
 */
#include "albumwindow/thumbnailraster.h"

#include "shared/albumtabelle.h"
#include "shared/zieheintrag.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

Thumbnailraster::Thumbnailraster(const Albumtabelle& alben, QWidget* parent)
    : QWidget(parent)
    , m_alben(alben)
{
    setObjectName(QStringLiteral("pbfThumb"));
    // Qt no longer clears the background with this set, so paintEvent() has to fill the whole
    // region itself before it draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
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
    QHash<qint64, QImage> gemalt;
    for (const Anordnung::Zelle& z : m_anordnung.zellen) {
        // The arrangement may be older than the table: a cell whose picture number lies past the
        // album's end is left blank.
        if (z.bild > anzahl || !ereignis->region().intersects(QRect(z.ort, QSize(m_zelle, m_zelle))))
            continue;
        const qint64 schluessel = m_alben.thumbnailSchluessel(m_album, z.bild);
        if (schluessel == 0)
            continue;   // no picture
        QImage bild = m_gemalt.value(schluessel);
        if (bild.isNull())
            bild = m_alben.thumbnail(m_album, z.bild);
        maler.drawImage(z.ort, bild);
        gemalt.insert(schluessel, bild);
    }
    // Images not drawn in this pass are dropped here, which keeps the cache from growing as the
    // view moves on.
    m_gemalt.swap(gemalt);
}

QString Thumbnailraster::ziehformat()
{
    return Zieh_Format();
}

// The result may be negative or larger than the cell while a button is held: a cell at (100, 50)
// and the pointer at (90, 60) give (-10, 10). A picture no longer arranged gets the widget
// position back unchanged.
QPointF Thumbnailraster::imBild(int bild, QPointF ort) const
{
    for (const Anordnung::Zelle& z : m_anordnung.zellen) {
        if (z.bild == bild)
            return ort - QPointF(z.ort);
    }
    return ort;
}

void Thumbnailraster::mousePressEvent(QMouseEvent* ereignis)
{
    const int bild = bildBei(ereignis->position().toPoint());
    // A second button pressed meanwhile belongs to the first one's picture.
    if (ereignis->buttons() == ereignis->button())
        m_gedrueckt = bild;
    if (bild > 0)
        emit gedrueckt(bild, ereignis->button());
    else
        QWidget::mousePressEvent(ereignis);
}

void Thumbnailraster::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (m_gedrueckt > 0)
        emit bewegt(m_gedrueckt, ereignis->buttons(), imBild(m_gedrueckt, ereignis->position()));
}

void Thumbnailraster::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const int bild = m_gedrueckt;
    // On a release, buttons() no longer holds the released button. The picture was copied above,
    // so the last release is still reported with it.
    if (ereignis->buttons() == Qt::NoButton)
        m_gedrueckt = 0;
    if (bild > 0)
        emit losgelassen(bild, ereignis->button(), imBild(bild, ereignis->position()));
}

void Thumbnailraster::dragEnterEvent(QDragEnterEvent* ereignis)
{
    // Accepted anywhere on the surface, as Qt sends no drag moves to a widget that refused the
    // enter; dragMoveEvent() then narrows it to the thumbnails.
    if (ereignis->mimeData()->hasFormat(ziehformat()))
        ereignis->acceptProposedAction();
}

void Thumbnailraster::dragMoveEvent(QDragMoveEvent* ereignis)
{
    // Only a thumbnail takes the drop.
    if (ereignis->mimeData()->hasFormat(ziehformat()) && bildBei(ereignis->position().toPoint()) > 0)
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Thumbnailraster::dropEvent(QDropEvent* ereignis)
{
    const int bild = bildBei(ereignis->position().toPoint());
    if (!ereignis->mimeData()->hasFormat(ziehformat()) || bild < 1)
        return;
    ereignis->acceptProposedAction();
    emit abgelegt(bild);
}
