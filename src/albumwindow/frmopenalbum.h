#pragma once

#include "settings/ordnerbereich.h"

#include <QByteArray>
#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTreeView;

// "Album öffnen": picks an album file by folder tree, file list and mask,
// shows its thumbnails in a preview strip and opens it. The checks and the
// reading are the album file's (albums/albumdatei.h). After an open that
// ends with a message the dialog is hidden but kept as it was left.
class frmOpenAlbum : public QDialog
{
    Q_OBJECT

public:
    explicit frmOpenAlbum(QWidget* parent = nullptr);

    // A successful open; the dialog has done its work and goes.
    bool geoeffnet() const { return m_geoeffnet; }
    // The last open was refused (after its message): the dialog is hidden
    // and kept as it was left.
    bool abgewiesen() const { return m_abgewiesen; }

    // Shows `ordner` in the folder tree and lists its files.
    void ordnerZeigen(const QString& ordner);
    QString ordner() const { return m_ordner->dateien().Path(); }

    void cmdOpenAlbum_Click();
    void cmdPreviewAlbum_Click();
    void vsbPreview_Change(int wert);

    QLineEdit* txtLoadList() const { return m_txtLoadList; }
    QListWidget* filLoadList() const { return m_ordner->filLoadList(); }
    QComboBox* cboFileMask() const { return m_ordner->cboFileMask(); }
    QTreeView* dirLoadList() const { return m_ordner->dirLoadList(); }
    QPushButton* cmdOpenAlbum() const { return m_cmdOpenAlbum; }
    QPushButton* cmdPreviewAlbum() const { return m_cmdPreviewAlbum; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    QScrollBar* vsbPreview() const { return m_vsbPreview; }
    QLabel* lblImageCount() const { return m_lblImageCount; }
    QLabel* lblBitDepth() const { return m_lblBitDepth; }
    // Preview cell i (from 1); null beyond the images previewed. A cell
    // gets its picture when it is first shown.
    QLabel* pbfPreview(int i) const { return m_zellen.value(i - 1); }
    int Bilderzahl() const { return m_bilderzahl; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void Form_Load();
    void txtLoadList_Change();
    void Album_Schalter_freigeben();
    void Album_Dateiliste_vorbelegen();
    QString gewaehlt() const;
    void zaehlerZeigen(int bilder, int bits);
    QLabel* zweizeilig(const QString& text, int breiteTwips, const QString& name);

    int m_bilderzahl = 0;
    bool m_geoeffnet = false;
    bool m_abgewiesen = false;

    QLineEdit* m_txtLoadList = nullptr;
    Ordnerbereich* m_ordner = nullptr;
    QPushButton* m_cmdOpenAlbum = nullptr;
    QPushButton* m_cmdPreviewAlbum = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QLabel* m_lblImageCount = nullptr;
    QLabel* m_lblBitDepth = nullptr;
    QWidget* m_streifen = nullptr;
    QScrollBar* m_vsbPreview = nullptr;
    QList<QLabel*> m_zellen;
    QList<bool> m_gefuellt;        // per cell: its picture was decoded
    QByteArray m_vorschaudaten;    // the album file the preview shows
};
