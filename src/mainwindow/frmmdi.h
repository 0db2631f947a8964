#pragma once

#include <QMainWindow>

class QMdiArea;
class QMenu;

// The frame window that holds every other window of the program.
class frmMDI : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMDI(QWidget* parent = nullptr);

    QMdiArea* mdiBereich() const { return m_mdi; }
    QMenu* dateiMenue() const { return m_mnuDatei; }

public slots:
    void mnuExit_Click();

private:
    QMdiArea* m_mdi = nullptr;
    QMenu* m_mnuDatei = nullptr;
};
