#pragma once

#include "settings/einstellungsdialog.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct Dialogwerte;

// The settings dialog: the editor profiles, the working group, paths,
// outside programs, font, links and page layout of the active profile. The
// profile list and the short form act at once; the settings file is written
// when the user applies. The rules live in settings/einstellungsregeln.h.
// What the dialog sets going in the windows above it: the companion link
// opened again after applying, and the server profiles loaded again whenever
// the profile or group changes.
struct Einstellungsfolgen
{
    std::function<void()> ddeStarten;
    std::function<void()> ftpEinrichten;
};

class frmIni : public QDialog
{
    Q_OBJECT

public:
    explicit frmIni(Einstellungsfolgen folgen = {}, QWidget* eltern = nullptr);

    // Loads the controls from memory and selects the active profile, which
    // asks for a first profile's name while there is none.
    void Form_Load();

    // Applies; false when the widths were refused or the file could not be
    // written (the dialog then stays open).
    bool Ende_Click();
    void ok_Click();
    void Abbruch_Click();

    // Chooses a folder; empty when cancelled. The start folder defaults to
    // the base directory.
    QString VerzeichnisSuchen(const QString& titel = QString(), const QString& start = QString());

    // Puts `kurzform` into the short-form box in white on red.
    void Kurzform_markieren(const QString& kurzform);

    QLabel* Anzeige;
    QComboBox* clstBearbeiter;
    QPushButton *ok, *Abbruch, *Ende;
    QTabWidget* sstab1;
    QLineEdit *DOSadresse, *Titel, *tbOrdnung, *tbKuerzel, *LANadresse, *WEBadresse;
    QPushButton *DOS, *DOS_suchen, *Command2, *Neue_Gruppe, *Kurzform_Neu, *Gruppe_suchen;
    QPushButton *LAN, *LANSuchen, *WEB;
    QRadioButton* Option1[3];
    QRadioButton* option2[3];
    QLineEdit *SCANadresse, *SCANAWDadresse, *SCANXIFadresse, *EDITadresse, *DATENadresse;
    QPushButton *Scan, *ScanAWD, *ScanXIF, *BILD, *dBank;
    QLineEdit* tbSchriftart;
    QPushButton* cmdSchrift;
    QRadioButton* Option3[2];
    QLineEdit* kurztext;
    QLineEdit *tbGesamt, *tbBildspalte, *tbTextspalte, *tbRahmen, *tbAbstand;
    QCheckBox* Mouseover;
    QPlainTextEdit *KeyWD, *KeyWE, *tbWebautor, *BeschD, *BeschE, *CopyR, *HomeP, *Mailbox;

private:
    void aufbauen();
    QWidget* grundeinstellungen();
    QWidget* programme();
    QWidget* metaangaben();
    QWidget* spaltenbreiten();
    void verbinden();

    void felderFuellen();
    void breitenZeigen();
    void schriftZeigen();
    void gruppenfelderZeigen(bool nurGefuellte);
    void anzeigeAuffrischen();
    void profileFuellen();

    void clstBearbeiter_Click();
    void profilWechseln();
    // Makes a profile of the file active while none was: its own values.
    void gespeichertesProfilLaden();
    void profilAnlegen(const QString& name, bool erstesProfil);
    // Shows the profile's widths and font and makes its group current; false
    // when the dialog went meanwhile.
    bool profilZeigen(bool neueGruppe);
    void listeHolen();
    void profilWaehlen(int index);

    void Kurzform_Neu_Click();
    void Gruppe_suchen_Click();
    void tbKuerzel_Change();
    void Command2_Click();
    void Neue_Gruppe_Click();

    void DOS_Click();
    void DOS_suchen_Click();
    void stammSetzen(const QString& pfad);
    void LAN_Click();
    void LANSuchen_Click();
    void WEB_Click();
    void programmWaehlen(QLineEdit* feld, const QString& titel, QString* wert, const QString& liste);
    void cmdSchrift_Click();
    void Option3_Click();
    void breiteGeaendert(QLineEdit* feld);

    Dialogwerte werte() const;

    Einstellungsfolgen m_folgen;
    bool m_profilLaeuft = false;
};

// The program's settings dialog behind Einstellungsdialog: each showing
// loads a new frmIni and shows it modally.
class FrmIniDienst : public Einstellungsdialog
{
public:
    explicit FrmIniDienst(Einstellungsfolgen folgen);
    ~FrmIniDienst() override;

    void zeigen() override;
    void Kurzform_einrichten(const QString& kurzform) override;

    // The dialog while it is shown, else null.
    frmIni* offen() const { return m_offen; }

private:
    void zeigen(const QString& kurzform);

    Einstellungsfolgen m_folgen;
    frmIni* m_offen = nullptr;
};
