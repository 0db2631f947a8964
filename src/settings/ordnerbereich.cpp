#include "settings/ordnerbereich.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>

Ordnerbereich::Ordnerbereich(QWidget* seite, std::function<QString(int)> maskeAn, std::function<void()> gefuellt)
    : QObject(seite)
    , m_maskeAn(std::move(maskeAn))
    , m_gefuellt(std::move(gefuellt))
{
    m_dirLoadList = new QTreeView(seite);
    m_dirLoadList->setObjectName(QStringLiteral("dirLoadList"));
    // The model lives as long as the tree that shows it.
    m_ordnermodell = new QFileSystemModel(m_dirLoadList);
    m_ordnermodell->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_ordnermodell->setRootPath(QDir::rootPath());
    m_dirLoadList->setModel(m_ordnermodell);
    for (int spalte = 1; spalte < m_ordnermodell->columnCount(); ++spalte)
        m_dirLoadList->hideColumn(spalte);
    m_dirLoadList->setHeaderHidden(true);
    m_filLoadList = new QListWidget(seite);
    m_filLoadList->setObjectName(QStringLiteral("filLoadList"));
    m_cboFileMask = new QComboBox(seite);
    m_cboFileMask->setObjectName(QStringLiteral("cboFileMask"));
    m_cboFileMask->setEditable(true);
    m_cboFileMask->setInsertPolicy(QComboBox::NoInsert);
    connect(m_dirLoadList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &Ordnerbereich::dirLoadList_Change);
    // The tree learns the folders beside the path as it reads them, after
    // the folder was shown: each one read and sorted in above it pushes it
    // down, out of sight, and the tree would show "/" instead. Until the user
    // takes the tree in hand, the folder is brought back into sight once the
    // model has changed.
    m_nachfuehren = new QTimer(this);
    m_nachfuehren->setSingleShot(true);
    m_nachfuehren->setInterval(0);
    connect(m_nachfuehren, &QTimer::timeout, this, &Ordnerbereich::ordnerInSicht);
    const auto geaendert = [this] {
        if (m_folgen)
            m_nachfuehren->start();
    };
    connect(m_ordnermodell, &QAbstractItemModel::rowsInserted, this, geaendert);
    connect(m_ordnermodell, &QAbstractItemModel::layoutChanged, this, geaendert);
    for (QObject* teil : {static_cast<QObject*>(m_dirLoadList), static_cast<QObject*>(m_dirLoadList->viewport()),
                          static_cast<QObject*>(m_dirLoadList->verticalScrollBar())})
        teil->installEventFilter(this);
    connect(m_cboFileMask, qOverload<int>(&QComboBox::activated), this,
            [this](int position) { maskeAnwenden(m_maskeAn(position)); });
    m_cboFileMask->installEventFilter(this);
}

bool Ordnerbereich::ordnerZeigen(const QString& ordner)
{
    // Checked here, so the tree never shows a folder the list does not hold.
    if (!m_dateien.setPath(ordner))
        return false;
    const QModelIndex index = m_ordnermodell->index(ordner);
    {
        // Showing the folder is no choice of the user's: it lists once, below.
        const QSignalBlocker sperre(m_dirLoadList->selectionModel());
        m_dirLoadList->setCurrentIndex(index);
    }
    m_folgen = true;
    ordnerInSicht();
    listeFuellen();
    return true;
}

void Ordnerbereich::ordnerInSicht()
{
    m_dirLoadList->scrollTo(m_dirLoadList->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void Ordnerbereich::dirLoadList_Change()
{
    if (m_dateien.setPath(m_ordnermodell->filePath(m_dirLoadList->currentIndex())))
        listeFuellen();
}

void Ordnerbereich::maskeAnwenden(const QString& maske)
{
    m_dateien.setPattern(maske);
    listeFuellen();
}

void Ordnerbereich::listeFuellen()
{
    m_filLoadList->clear();
    m_filLoadList->addItems(m_dateien.dateien());
    if (m_gefuellt)
        m_gefuellt();
}

bool Ordnerbereich::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != m_cboFileMask) {
        const QEvent::Type art = ereignis->type();
        if (art == QEvent::MouseButtonPress || art == QEvent::Wheel || art == QEvent::KeyPress)
            m_folgen = false;
        return QObject::eventFilter(objekt, ereignis);
    }
    if (ereignis->type() != QEvent::KeyPress)
        return QObject::eventFilter(objekt, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Space)
        return true;
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter)
        return QObject::eventFilter(objekt, ereignis);
    const int position = m_cboFileMask->findText(m_cboFileMask->currentText());
    maskeAnwenden(position >= 0 ? m_maskeAn(position) : m_cboFileMask->currentText());
    return true;
}

Ordnerbeschriftung Ordnerbereich::beschriftungen(QWidget* seite, QWidget* namensfeld) const
{
    Ordnerbeschriftung b{new QLabel(tr("Datei&name:"), seite), new QLabel(tr("Datei&maske:"), seite),
                         new QLabel(tr("&Verzeichnisse:"), seite)};
    b.name->setBuddy(namensfeld);
    b.maske->setBuddy(m_cboFileMask);
    b.ordner->setBuddy(m_dirLoadList);
    return b;
}
