#pragma once

#include <QDialog>

class Albumtabelle;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// "Bilder auswählen": the images of a TIFF or GIF file one at a time, each
// decoded when it is shown; the shown image or all of them are added to the
// album as pictures of their own, each recording its image number as page.
class frmSelectImages : public QDialog
{
    Q_OBJECT

public:
    frmSelectImages(Albumtabelle& alben, int album, const QString& pfad, int typ, int bilder,
                    QWidget* parent = nullptr);
    ~frmSelectImages() override;

    // False when the first image could not be read (reported): the dialog
    // is not to be shown.
    bool bereit() const { return m_bereit; }
    // The slot of the last image added; 0 while none was.
    int letzterPlatz() const { return m_letzterPlatz; }

    void vsbImageIndex_Change(int wert);
    void cmdSelectImage_Click();
    void cmdSelectAll_Click();

    QScrollBar* vsbImageIndex() const { return m_vsbImageIndex; }
    QLineEdit* txtImageIndex() const { return m_txtImageIndex; }
    QLabel* lblImageCount() const { return m_lblImageCount; }
    QLabel* pbfSelect() const { return m_pbfSelect; }
    QPushButton* cmdSelectImage() const { return m_cmdSelectImage; }
    QPushButton* cmdSelectAll() const { return m_cmdSelectAll; }
    QPushButton* cmdDone() const { return m_cmdDone; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool seiteZeigen(int seite);
    void hinzufuegen(int seite);

    Albumtabelle& m_alben;
    int m_album;
    QString m_pfad;
    int m_typ;
    int m_bilder;
    int m_letzterPlatz = 0;
    bool m_bereit = false;

    QLabel* m_pbfSelect = nullptr;
    QScrollBar* m_vsbImageIndex = nullptr;
    QLineEdit* m_txtImageIndex = nullptr;
    QLabel* m_lblImageCount = nullptr;
    QPushButton* m_cmdSelectImage = nullptr;
    QPushButton* m_cmdSelectAll = nullptr;
    QPushButton* m_cmdDone = nullptr;
};
