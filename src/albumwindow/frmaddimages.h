#pragma once

#include <QDialog>
#include <QList>

#include <array>

class Albumtabelle;
class Ordnerbereich;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeView;

// "Bilder zum Album fügen": picks picture files from a folder tree that
// starts in the local group's "bilder" folder and adds the marked files, all
// files, or those the album lacks, to album `album`. The work is the album
// store's (albums/bilderzufuegen.h); files holding several images go to the
// image-selection dialog.
class frmAddImages : public QDialog
{
    Q_OBJECT

public:
    // `muster`: the pattern the name box starts with; empty for the stem of
    // the current key text's name.
    frmAddImages(Albumtabelle& alben, int album, const QString& muster, QWidget* parent = nullptr);
    ~frmAddImages() override;

    void ordnerZeigen(const QString& ordner);
    QString ordner() const;

    void cmdAddImage_Click();
    void alle_Click();
    void nur_neue_Click();
    void optFileType_Click(int code);
    void Option1_Click(int index);
    int Dateityp() const { return m_dateityp; }

    QLineEdit* txtLoadList() const { return m_txtLoadList; }
    QListWidget* filLoadList() const;
    QTreeView* dirLoadList() const;
    QComboBox* cboFileMask() const;
    // The drive list: the base directory, then the mounted volumes the user
    // can read; choosing one shows it in the folder list.
    QComboBox* drvLoadList() const { return m_drvLoadList; }
    QRadioButton* optFileType(int code) const { return m_optFileType.at(static_cast<size_t>(code)); }
    QRadioButton* Option1(int index) const { return m_Option1.at(static_cast<size_t>(index)); }
    QCheckBox* Check1() const { return m_Check1; }
    QLabel* pbfPreview() const { return m_pbfPreview; }
    QLabel* lblFileSize() const { return m_lblFileSize; }
    QLabel* lblResolution() const { return m_lblResolution; }
    QLabel* lblBitDepth() const { return m_lblBitDepth; }
    QPushButton* cmdAddImage() const { return m_cmdAddImage; }
    QPushButton* alle() const { return m_alle; }
    QPushButton* nur_neue() const { return m_nur_neue; }
    QPushButton* cmdDone() const { return m_cmdDone; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void aufbauen();
    void knoepfeAnlegen();
    void Form_Load();
    void Form_Activate();
    void maskenAnlegen();
    QString maskeFuer(int code) const;
    int typAn(int position) const;
    void txtLoadList_Enter();
    void txtLoadList_Change();
    void filLoadList_Click();
    void Dateiliste_vorbelegen();
    void laufwerkeFuellen();
    void drvLoadList_Change(int position);
    void laufwerkZeigen();
    void groesseZeigen();
    void Vorschau_zeigen();
    void vorschauLeeren();
    QString namePfad(const QString& name) const;
    void zufuegen(const QList<bool>& markiert);
    QList<bool> markierte() const;
    int gewaehlteOption() const;

    Albumtabelle& m_alben;
    int m_album;
    QString m_muster;
    int m_dateityp = 0;
    bool m_getippt = false;
    bool m_aktiviert = false;

    QLineEdit* m_txtLoadList = nullptr;
    QComboBox* m_drvLoadList = nullptr;
    Ordnerbereich* m_ordner = nullptr;
    std::array<QRadioButton*, 8> m_optFileType{};
    std::array<QRadioButton*, 5> m_Option1{};
    QCheckBox* m_Check1 = nullptr;
    QLabel* m_pbfPreview = nullptr;
    QLabel* m_lblFileSize = nullptr;
    QLabel* m_lblResolution = nullptr;
    QLabel* m_lblBitDepth = nullptr;
    QPushButton* m_cmdAddImage = nullptr;
    QPushButton* m_alle = nullptr;
    QPushButton* m_nur_neue = nullptr;
    QPushButton* m_cmdDone = nullptr;
    QPushButton* m_Command1 = nullptr;
};
