#pragma once

#include "mainwindow/tabelleladen.h"
#include "settings/ordnerbereich.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;

// "Bestimmungstabelle öffnen": opens a key text from any folder, from the
// download cache or from the group's published keys. Loaded with a file in
// `Uebergabe_Datei` it opens that file at once and is not shown.
class frmOpenBook : public QDialog
{
    Q_OBJECT

public:
    explicit frmOpenBook(Tabellenumgebung& umgebung, QWidget* parent = nullptr);

    // What the hand-over or the last open did.
    Geladen ergebnis() const { return m_ergebnis; }
    // A key text was opened from the shown dialog: it has done its work and
    // goes. After a page, or a name of no kind, it stays as it was left.
    bool fertig() const { return m_fertig; }

    // Points the lists at the chosen option's folder and fills the masks.
    void einstellen();

    // The local tab's lists, the name box and the web tab.
    const Schluesselliste& filLoadList() const { return m_ordner->dateien(); }
    QListWidget* dateiliste() const { return m_ordner->filLoadList(); }
    QTreeView* dirLoadList() const { return m_ordner->dirLoadList(); }
    QLineEdit* txtLoadList() const { return m_txtLoadList; }
    QComboBox* cboFileMask() const { return m_ordner->cboFileMask(); }
    QRadioButton* Option1() const { return m_option1; }
    QRadioButton* Option2() const { return m_option2; }
    QTabWidget* SSTab1() const { return m_sstab1; }
    QListWidget* WebLoadList() const { return m_webLoadList; }
    QLineEdit* Text1() const { return m_text1; }
    QPushButton* cmdOpenBook() const { return m_cmdOpenBook; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    void cmdOpenBook_Click();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void Form_Load();
    void namenUebernehmen();
    void Schalter_pruefen();
    void Erste_Datei_waehlen();
    void Tabelle_laden(const QString& pfad, const QString& name);

    Tabellenumgebung& m_umgebung;
    Geladen m_ergebnis = Geladen::Nichts;
    bool m_fertig = false;
    bool m_textmodus = true;

    QTabWidget* m_sstab1 = nullptr;
    QLineEdit* m_txtLoadList = nullptr;
    // The local tab's folder tree, file list and mask.
    Ordnerbereich* m_ordner = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QListWidget* m_webLoadList = nullptr;
    QLineEdit* m_text1 = nullptr;
    QPushButton* m_cmdOpenBook = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
