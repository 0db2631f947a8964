#pragma once

#include "settings/schluesselliste.h"

#include <QObject>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QTimer;
class QTreeView;
class QWidget;

// The captions over a file dialog's name box, mask box and folder tree, each
// leading to its box.
struct Ordnerbeschriftung
{
    QLabel* name;
    QLabel* maske;
    QLabel* ordner;
};

// The folder pane of the open dialogs: a folder tree, the files of the
// chosen folder under a mask, and the mask box. The widgets are made on the
// dialog's page and laid out by the dialog. The dialog hands in the mask of
// each entry of its mask box (`maskeAn`, by position) and what it does once
// the list is filled (`gefuellt`: pick a file, set its buttons).
class Ordnerbereich : public QObject
{
    Q_OBJECT

public:
    Ordnerbereich(QWidget* seite, std::function<QString(int)> maskeAn, std::function<void()> gefuellt);

    // Shows `ordner` in the tree and lists its files. False, with tree and
    // list where they were, when it is no folder.
    bool ordnerZeigen(const QString& ordner);
    // The tree's choice: the file list follows it.
    void dirLoadList_Change();
    // Lists the folder again under `maske`.
    void maskeAnwenden(const QString& maske);
    // The mask the first folder shown is listed with; lists nothing.
    void maskeVorgeben(const QString& maske) { m_dateien.setPattern(maske); }

    const Schluesselliste& dateien() const { return m_dateien; }
    QTreeView* dirLoadList() const { return m_dirLoadList; }
    QListWidget* filLoadList() const { return m_filLoadList; }
    QComboBox* cboFileMask() const { return m_cboFileMask; }
    // Captions on `seite` for the dialog's `namensfeld` and the pane's boxes.
    Ordnerbeschriftung beschriftungen(QWidget* seite, QWidget* namensfeld) const;

protected:
    // In the mask box Enter lists under the entry named or the mask typed;
    // a space is not taken into a mask. A click, a key or the wheel in the
    // tree takes it out of the program's hands.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void listeFuellen();
    // Scrolls the tree to the folder it shows.
    void ordnerInSicht();

    std::function<QString(int)> m_maskeAn;
    std::function<void()> m_gefuellt;
    Schluesselliste m_dateien;
    QFileSystemModel* m_ordnermodell = nullptr;
    QTreeView* m_dirLoadList = nullptr;
    QListWidget* m_filLoadList = nullptr;
    QComboBox* m_cboFileMask = nullptr;
    // The folder shown is kept in sight while the tree reads, until the
    // user takes the tree in hand.
    QTimer* m_nachfuehren = nullptr;
    bool m_folgen = false;
};
