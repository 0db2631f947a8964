#include "mainwindow/frmmdi.h"

#include <QMdiArea>
#include <QMenuBar>

frmMDI::frmMDI(QWidget* parent)
    : QMainWindow(parent)
    , m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Lumora"));
    setCentralWidget(m_mdi);

    m_mnuDatei = menuBar()->addMenu(tr("&Datei"));
    m_mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    QAction* beenden = m_mnuDatei->addAction(tr("B&eenden"));
    beenden->setObjectName(QStringLiteral("mnuExit"));
    connect(beenden, &QAction::triggered, this, &frmMDI::mnuExit_Click);
}

void frmMDI::mnuExit_Click()
{
    close();
}
