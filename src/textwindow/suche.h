#pragma once

#include "formatter/suchenersetzen.h"
#include "platform/richbox.h"
#include "settings/schluesselliste.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class frmBook;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The search and replace window: finds and replaces in the raw text of one
// open key (the one current when the window was last activated), searches
// the group's key files one by one, inserts the signs into its fields and
// expands abbreviation lists. One instance, a tool window of the frame.
//
// While it is active the key it works on shows its raw text; closing it
// switches back exactly the windows it switched that still show raw text.
// The work itself lives in formatter/suchenersetzen.h, abkuerzungen.h and
// dateisuche.h; the window only reads its fields and shows the results.
class suche : public QWidget
{
    Q_OBJECT

public:
    // Loads the window: places it beside the current key window (centred
    // with none), lists the group's key files and takes the current text.
    explicit suche(QWidget* eltern = nullptr);
    ~suche() override;

    // ---- controls, named as the program names them
    QLineEdit* suchen(int index) const { return m_suchen[index]; }   // 0 search text, 1 replacement
    QRadioButton* Option1() const { return m_option1; }
    QRadioButton* option2() const { return m_option2; }
    QCheckBox* g_k() const { return m_gk; }
    QPushButton* weitersuchen() const { return m_weitersuchen; }
    QPushButton* replace() const { return m_replace; }
    QPushButton* replace_all() const { return m_replaceAll; }
    // The six sign buttons, left to right.
    QPushButton* Zeichenknopf(int index) const { return m_zeichen.value(index); }
    QPushButton* Abbrechen() const { return m_abbrechen; }
    QPushButton* Ende() const { return m_ende; }
    QCheckBox* Check1() const { return m_check1; }
    QCheckBox* Check2() const { return m_check2; }
    QGroupBox* Frame2() const { return m_frame2; }
    QGroupBox* Frame3() const { return m_frame3; }
    QComboBox* lstFoundFiles() const { return m_dateien; }
    QLineEdit* muster() const { return m_muster; }
    QPushButton* start() const { return m_start; }
    QPushButton* weiter() const { return m_weiter; }
    QPushButton* alle() const { return m_alle; }
    QLabel* text2() const { return m_text2; }
    QRadioButton* ABK(int index) const { return m_abk.value(index - 1); }   // 1 to 3
    QRadioButton* Direktliste() const { return m_direktliste; }
    QPushButton* Abkuerzungen() const { return m_abkuerzungen; }
    QPushButton* Command5() const { return m_command5; }
    QPlainTextEdit* Text1() const { return m_text1; }
    // The lines of the abbreviation list last applied.
    const QStringList& List1() const { return m_list1; }
    // The path the list editor saves to; "" for a new list.
    QString Text1_Tag() const { return m_listenpfad; }

    // The key window worked on and its index in the table of open texts
    // (0 when there is none).
    frmBook* textfenster() const { return m_fenster; }
    int Textnummer() const;

    // ---- what the window does
    // The window became active: the current text is the one worked on; its
    // window shows its raw text; the list options are named.
    void Form_Activate();
    // Fills the file box from the group's key-text folder.
    void laden();
    // The file-search buttons can be used again.
    void freigeben();
    // A key window closed: there is no occurrence to go on from.
    void Textfenster_geschlossen();

    void weitersuchen_Click();
    void replace_Click();
    void replace_all_Click();

    // "&Einzeln", "&Nächste", "&Alle" and "A&bbrechen".
    void start_Click();
    void weiter_Click();
    void alle_Click();
    void Abbrechen_Click();

    // The abbreviation lists: load the chosen one, save the editor ("übernehmen"),
    // run the editor's list ("Start").
    void Lade_Liste();
    void Command5_Click();
    void Abkuerzungen_Click();

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // construction (suche.cpp)
    void suchteilAnlegen();
    void dateiteilAnlegen();
    void abkuerzungsteilAnlegen();
    void menuesAnlegen();
    // Connects a command of this window's menus, buttons and lists. The
    // control that started it is still in its click while the command runs,
    // and a command that lets events run may see the user close this window
    // meanwhile: the window then goes only once the command has returned.
    template <typename Sender, typename Signal>
    void befehl(Sender* sender, Signal signal, std::function<void()> tun)
    {
        connect(sender, signal, this, [this, tun = std::move(tun)] { befehlAusfuehren(tun); });
    }
    void befehlAusfuehren(const std::function<void()>& tun);
    void platzieren();
    void Check1_Click();
    void Check2_Click();
    void rahmenWaehlen(QCheckBox* gewaehlt, QCheckBox* anderer);
    void hoeheSetzen();
    void Zeichen_Click(int code);
    void textfensterSetzen(frmBook* fenster);
    void bedienungNachfuehren();
    // Switches `fenster` from its display to its raw text; noted when it did.
    void aufRohtext(frmBook* fenster);

    // search and replace (suche_ersetzen.cpp)
    Suchvorgabe vorgabe() const;
    // Runs `lauf` on the raw text and its selection: with a menu, which lets
    // events run, on a copy whose result is written back when the key window
    // is still there. True when it changed.
    bool imRohtext(const std::function<void(RichBox&)>& lauf, bool mitMenue = true);
    bool direktImRohtext(frmBook& buch, const std::function<void(RichBox&)>& lauf);
    // The popup of a replace run, at the occurrence in the yellow work box
    // shown in place of the raw text.
    Auswahlmenue auswahlmenue();
    void arbeitsboxZeigen();
    void arbeitsboxEntfernen();
    void alsGeaendertMarkieren(frmBook* fenster);

    // the file search (suche_dateien.cpp)
    void dateilauf(bool vorruecken);
    // Opens `name` of the search folder, closing the key searched before;
    // false when no window holds it afterwards.
    bool dateiOeffnen(const QString& name, bool rohtext);
    void imGeoeffnetenSuchen();
    void laufknoepfe(bool frei);
    void weiterFaerben(bool offen);

    // the abbreviation lists (suche_abkuerzungen.cpp)
    void listenoptionenBenennen();
    void listeGewaehlt(QRadioButton* option);

    QPointer<frmBook> m_fenster;
    // The key windows this window switched to their raw text.
    QList<QPointer<frmBook>> m_umgeschaltet;
    QString m_suchordner;
    Schluesselliste m_dateiliste;
    bool m_abbruch = false;
    bool m_laeuft = false;
    bool m_geschlossen = false;
    int m_laufendeBefehle = 0;          // commands of the menus running now (befehl)
    bool m_loeschenNachBefehl = false;  // closed meanwhile: it goes once they end
    bool m_aktivierung = false;
    int m_suchfeld = -1;
    QStringList m_list1;
    QString m_listenpfad;
    QStringList m_listendateien;   // the files of the three list options
    QRadioButton* m_gewaehlteListe = nullptr;
    RichBox m_arbeit;
    QPointer<QTextEdit> m_arbeitsansicht;
    QPointer<frmBook> m_arbeitsfenster;

    QLineEdit* m_suchen[2] = {nullptr, nullptr};
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QCheckBox* m_gk = nullptr;
    QPushButton* m_weitersuchen = nullptr;
    QPushButton* m_replace = nullptr;
    QPushButton* m_replaceAll = nullptr;
    QList<QPushButton*> m_zeichen;
    QPushButton* m_abbrechen = nullptr;
    QPushButton* m_ende = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QComboBox* m_dateien = nullptr;
    QLineEdit* m_muster = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_weiter = nullptr;
    QPushButton* m_alle = nullptr;
    QLabel* m_text2 = nullptr;
    QList<QRadioButton*> m_abk;
    QRadioButton* m_direktliste = nullptr;
    QPushButton* m_abkuerzungen = nullptr;
    QPushButton* m_command5 = nullptr;
    QPlainTextEdit* m_text1 = nullptr;
};
