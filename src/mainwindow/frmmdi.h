#pragma once

#include "settings/laden.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;
class QTabBar;
class QToolBar;
class QToolButton;

// The frame window that holds every other window of the program.
// Key texts are opened into it (it is the loader's Ladeumgebung while it exists).
class frmMDI : public QMainWindow, public Ladeumgebung
{
    Q_OBJECT

public:
    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    QMdiArea* mdiBereich() const { return m_mdi; }
    QMenu* dateiMenue() const { return m_mnuDatei; }

    // Start-up. So far: makes sure only one copy runs. False when a running
    // copy was brought to the front instead; the program then ends.
    bool MDIForm_Load();

    // The recent texts and recent albums, items 0 to 4, hidden until the
    // recent lists fill them.
    const QList<QAction*>& mnuTextFiles() const { return m_mnuTextFiles; }
    const QList<QAction*>& mnuRecentFile() const { return m_mnuRecentFile; }

    // The tab strip, one tab per open text (tab k - 1 for text k), hidden
    // while none is open; and the running-text toggle "Fließtext / Leitziffern
    // einzeln", down (checked) to open new texts as running text.
    QTabBar* Tab1() const { return m_tab1; }
    QToolButton* Check1() const { return m_check1; }

    // ---- Ladeumgebung: the frame's side of opening a key text
    Ladeziel* textfensterErzeugen() override;
    void textfensterVerwerfen(Ladeziel* fenster) override;
    void tabsSetzen(int anzahl) override;
    void tabWaehlen(int index) override;
    void tabBeschriften(int index, const QString& text) override;
    bool fliesstextVorgewaehlt() const override;
    void export_test(int textindex) override;

public slots:
    void mnuExit_Click();
    // Another start asked this copy to come to the front.
    void nachVorne();

private:
    void textleisteAnlegen();
    void textfensterGeschlossen(int index);

    QMdiArea* m_mdi = nullptr;
    QToolBar* m_picture1 = nullptr;
    QToolButton* m_check1 = nullptr;
    QTabBar* m_tab1 = nullptr;
    QMenu* m_mnuDatei = nullptr;
    QMenu* m_mnuAbbildungen = nullptr;
    QList<QAction*> m_mnuTextFiles;
    QList<QAction*> m_mnuRecentFile;
};
