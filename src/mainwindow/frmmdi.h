#pragma once

#include <QList>
#include <QMainWindow>

class QAction;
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

    // Start-up. So far: makes sure only one copy runs. False when a running
    // copy was brought to the front instead; the program then ends.
    bool MDIForm_Load();

    // The recent texts and recent albums, items 0 to 4, hidden until the
    // recent lists fill them.
    const QList<QAction*>& mnuTextFiles() const { return m_mnuTextFiles; }
    const QList<QAction*>& mnuRecentFile() const { return m_mnuRecentFile; }

public slots:
    void mnuExit_Click();
    // Another start asked this copy to come to the front.
    void nachVorne();

private:
    QMdiArea* m_mdi = nullptr;
    QMenu* m_mnuDatei = nullptr;
    QMenu* m_mnuAbbildungen = nullptr;
    QList<QAction*> m_mnuTextFiles;
    QList<QAction*> m_mnuRecentFile;
};
