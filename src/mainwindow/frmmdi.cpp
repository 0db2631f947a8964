#include "mainwindow/frmmdi.h"

#include "settings/einzelinstanz.h"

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

bool frmMDI::MDIForm_Load()
{
    const QString produkt = QStringLiteral("Lumora");
    setWindowTitle(QString());
    if (!Vorinstanz_aktivieren(produkt))
        return false;
    setWindowTitle(produkt);
    if (Einzelinstanz* instanz = Einzelinstanz_des_Programms())
        connect(instanz, &Einzelinstanz::nachVorne, this, &frmMDI::nachVorne);
    return true;
}

void frmMDI::nachVorne()
{
    showNormal();
    raise();
    activateWindow();
}
