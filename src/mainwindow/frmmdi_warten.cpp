// The frame window's waiting frame: a red box with "bitte warten!" over the
// toolbar, shown by work that blocks for a while.
#include "mainwindow/frmmdi.h"

#include "platform/farben.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

// The box is a child of the frame window placed by fixed coordinates, not by a layout, so it does
// not follow changes of the window's size.
void frmMDI::wartenAnlegen()
{
    m_warten = new QFrame(this);
    m_warten->setObjectName(QStringLiteral("warten"));
    m_warten->setGeometry(Masse::twipsZuPixel(1320), Masse::twipsZuPixel(660), Masse::twipsZuPixel(6195),
                          Masse::twipsZuPixel(795));
    // A child widget paints no background of its own by default; without this the red Window
    // colour set below would not show.
    m_warten->setAutoFillBackground(true);
    QPalette rot = m_warten->palette();
    rot.setColor(QPalette::Window, QColor(0xFF, 0, 0));
    rot.setColor(QPalette::WindowText, Qt::white);
    m_warten->setPalette(rot);
    m_label3 = new QLabel(Wartehinweis::Standardtext(), m_warten);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setAlignment(Qt::AlignCenter);
    QFont schrift = m_label3->font();
    schrift.setPointSize(24);
    schrift.setBold(true);
    m_label3->setFont(schrift);
    auto* aufbau = new QVBoxLayout(m_warten);
    aufbau->addWidget(m_label3);
    m_warten->hide();
    // Registered last, because anzeigen and verbergen use m_warten and m_label3 without a null
    // check.
    Wartehinweis::setzen(this);
}

void frmMDI::anzeigen(const QString& beschriftung)
{
    m_label3->setText(beschriftung);
    // Outside any layout the box overlaps sibling widgets, which could otherwise cover it.
    m_warten->raise();
    m_warten->show();
}

void frmMDI::verbergen(const QString& beschriftung)
{
    // Hidden before the caption changes, so the new text does not flash up in the box.
    m_warten->hide();
    m_label3->setText(beschriftung);
}
