#pragma once

#include "platform/ftpsitzung.h"
#include "publish/exportlauf.h"
#include "publish/sammeln.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class Warteanzeige;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// The export dialog: which files a key needs and how many bytes, a local
// target folder, and on the tab "Entfernt" an FTP session with a remote
// folder browser and the two server profiles. One instance exists at a time;
// closing it deletes it. Its export run copies the lists into a local export
// tree or uploads them on the open session.
class frmExport : public QWidget
{
    Q_OBJECT

public:
    // The dialog, made hidden when there is none.
    static frmExport* instanz();
    // The dialog when one exists.
    static frmExport* vorhanden();

    ~frmExport() override;

    // Lists and display (local tab).
    void vorbereiten();
    void Fundorte_sammeln();
    void platz_zeigen();
    const Exportlisten& listen() const { return m_listen; }
    QString zielordner() const;
    void zielSetzen(const QString& ordner);

    void Aktuell_Click();
    void AlleTexte_Click();
    void Recomp_Click();
    void Check1_Click();
    void nur_text_Click();
    void neuVerz_Click();
    void zielWaehlen_Click();
    void cmdCancel_Click();

    // The server profiles and the remote tab.
    void profilZeigen();
    void FTP_Click();
    void savepw_Click();
    void sstab1_Click(int tab);

    void Verbinden_Click();
    void trennen_Click();
    void Command3_Click(int index);
    void List1_DblClick();
    bool Pfad_setzen(const QStringList& ordner);
    bool Verzeichnis_lesen(const QStringList& ordner);
    void Verzeichnis_anzeigen();
    void Datei_loeschen();
    void Datei_umbenennen();
    void Verzeichnis_erstellen(QString name);
    bool Datei_uebertragen(const QString& lokalerPfad, int& zaehler, int pauseMs);

    // The export run and the page update.
    void cmdExport_Click();
    void export2();
    void HTMLTransfer_Click();
    void Neue_Startseite();
    const QStringList& remoteOrdner() const { return m_ordner; }
    FtpSitzung& sitzung() { return m_sitzung; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    frmExport();
    QWidget* lokalerTab();
    QWidget* entfernterTab();
    QWidget* rechteSeite();
    void Form_Activate();
    void Speicher_frei();
    // False, after saying why, for a target a local export must not write to.
    bool zielErlaubt(const QString& ordner);
    Sammelauftrag auftrag() const;
    void status(const QString& text);
    void antwortZeigen();
    void Schalter_verbunden();
    void Schalter_getrennt();
    // The remote buttons for the session's state and for a call that waits.
    void schalterSetzen();
    void sitzungGeaendert();
    // A server's failure, unless the user ended the session under the call.
    void serverFehler(const QString& text, const QString& titel = QString());
    const FtpEintrag* ausgewaehlt() const;
    Exportauftrag laufauftrag() const;
    Laufmeldung laufmeldung(Warteanzeige* anzeige, bool* abgebrochen, int pauseMs);
    // The listed keys whose last page build wrote no pages, by their files' names.
    QStringList ungebauteSchluessel() const;
    bool lokalExportieren(const Exportauftrag& a, const Exportlisten& listen);
    bool hochladen(const Exportauftrag& a, const Exportlisten& listen);
    void seitenMarkieren(const QStringList& seiten, const Exportauftrag& a);
    void laufknoepfeSetzen();
    void startseiteServer(const Exportauftrag& a);

    Exportlisten m_listen;
    QString m_quellordner;
    qint64 m_seitenlaenge = 0;
    bool m_laeuft = false;           // an export run or page update is under way
    bool m_mitSitzung = false;       // the remote buttons show an open session
    bool m_loeschenNachAufruf = false;   // closed while a call waited: deleted when it returns

    FtpSitzung m_sitzung;
    QStringList m_ordner;            // the remote folder the list shows
    QList<FtpEintrag> m_ftpListe;    // that folder as read

    // Local tab and common area.
    QTabWidget* sstab1 = nullptr;
    QTabWidget* SSTab2 = nullptr;
    QListWidget* abba = nullptr;
    QListWidget* Texta = nullptr;
    QListWidget* Scana = nullptr;
    QRadioButton* Aktuell = nullptr;
    QRadioButton* AlleTexte = nullptr;
    QRadioButton* Recomp = nullptr;
    QLabel* aDatei = nullptr;
    QLabel* bitte_warten = nullptr;
    QCheckBox* HTMLStart = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* juengere = nullptr;
    QCheckBox* nur_text = nullptr;
    QRadioButton* option2[3] = {};
    QLabel* test = nullptr;
    QPushButton* HTMLTransfer = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLineEdit* ziel = nullptr;
    QLabel* frei = nullptr;
    QLabel* bedarf = nullptr;

    // Remote tab.
    QLineEdit* host_name = nullptr;
    QLineEdit* Basis = nullptr;
    QLineEdit* nutzer = nullptr;
    QLineEdit* passwort = nullptr;
    QComboBox* tls = nullptr;
    QLabel* schluesselbundHinweis = nullptr;
    QCheckBox* FTP = nullptr;
    QPushButton* savepw = nullptr;
    QSpinBox* Wartezeit = nullptr;
    QPushButton* verbinden = nullptr;
    QPushButton* trennen = nullptr;
    QPushButton* Command3[5] = {};
    QLineEdit* Text1 = nullptr;
    QLabel* lbPfad = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label9 = nullptr;
    QCheckBox* Check2 = nullptr;
    QRadioButton* Option1[2] = {};
};
