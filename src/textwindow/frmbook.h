#pragma once

#include "textwindow/aenderungsverfolgung.h"
#include "textwindow/ansichtssteuerung.h"
#include "textwindow/buchbedienung.h"
#include "textwindow/speichern.h"

#include <QAction>
#include <QColor>
#include <QList>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>

class Albumabbildungen;
class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTextEdit;
class Textfeld;

// What a text window keeps of its own beyond its record in the table of open
// texts. Empty with a new window.
struct Textfenster_Zustand
{
    QString Verweistext;             // link text picked at the last mouse-up in the display
    int Maustaste = 0;               // shift state of the last press (100 right, 200 middle button)
    bool Aktivierung_laeuft = false; // the activation runs; a further one returns at once
    QString Suchname;                // "..." and the name of the last search from the name list
    int Suchposition = 0;            // where that search found it in the raw text (-1 nothing)
};

// The window of one open key text, a child of the frame window. It keeps the
// key twice: as raw text (zieltext) and as the formatted display (r_text),
// with the formatter's hidden work buffer (Formtext), the name list
// (Taxliste) and the figure list (abba). Its index in the table of open texts
// is its Tag.
//
// The display shows one couplet at a time ("nach &Trennungspunkten") or the
// whole key as running text ("&Fließtext"); the view switch (Wechsel) shows
// the raw text instead. Every move to a lead goes through Ziel_zeigen.
//
// The window holds its lifecycle and commands; its menus and toolbar are
// built by Bedienung_anlegen, its views run by Ansichtssteuerung, the open
// work of its boxes and the closing questions kept by Aenderungsverfolgung,
// its saves made by Speichern, and the table of open texts closed by
// Text_schliessen.
class frmBook : public QWidget, public Speicherfenster
{
    Q_OBJECT

public:
    explicit frmBook(QWidget* parent = nullptr);
    ~frmBook() override;

    // The boxes and lists, named as the program names them.
    RichBox& zieltext() { return *m_zieltext; }
    RichBox& r_text() { return *m_rText; }
    RichBox& Formtext() { return *m_formtext; }
    QStringList& abba() { return m_abba; }
    QListWidget* Taxliste() const { return m_taxliste; }   // hidden, sorted, yellow
    QLineEdit* P_Text() const { return m_pText; }          // hidden
    Textfenster_Zustand& zustand() { return m_zustand; }

    // Menu items and buttons.
    QAction* mnuText() const { return m_b.mnuText; }
    QAction* mnuGraphik() const { return m_b.mnuGraphik; }
    QAction* mnuFileSave() const { return m_b.mnuFileSave; }
    QAction* mnuTextSaveAs() const { return m_b.mnuTextSaveAs; }
    QAction* mnuTextSave() const { return m_b.mnuTextSave; }
    QAction* mnuRichTextSave() const { return m_b.mnuRichTextSave; }
    QAction* mnuBackup() const { return m_b.mnuBackup; }
    QAction* mnuExport_1() const { return m_b.mnuExport_1; }
    QAction* mnuExport_2() const { return m_b.mnuExport_2; }
    QAction* mnuExport2() const { return m_b.mnuExport2; }
    QAction* mnuTaxliste() const { return m_b.mnuTaxliste; }
    QAction* mnuFormat() const { return m_b.mnuFormat; }
    QAction* Wechsel() const { return m_b.Wechsel; }
    QAction* DDE() const { return m_b.DDE; }
    QAction* mnuFileNew() const { return m_b.mnuFileNew; }
    QAction* mnuFileOpen() const { return m_b.mnuFileOpen; }
    QAction* popBild() const { return m_b.popBild; }
    const QList<QAction*>& mnuTextFiles() const { return m_b.mnuTextFiles; }
    QPushButton* Sichern() const { return m_b.Sichern; }
    QPushButton* Edit() const { return m_b.Edit; }
    QWidget* Picture1() const { return m_b.Picture1; }

    // Shows `box` (another window's work, such as the search window's replace
    // run) in the raw text's place; null gives the raw text its place back.
    void rohtextVertreten(QWidget* box);

    // The background of "Speichern"; invalid for the button face.
    QColor sichernFarbe() const { return m_sichernFarbe; }

    // The window's record in the table of open texts (its Tag's index).
    Textfenster_Eintrag& eintrag() override;

    // ---- lifecycle
    // Load: recent texts, place and size in the frame, the view, the name
    // check menu and the export captions. The frame calls it once the window
    // is its child.
    void Form_Load();
    // The window became the active one: it makes its text current and brings
    // the tab and the "HTML Seite" button into line.
    void Form_Activate();
    // The closing questions: carry pending display edits over, save unsaved
    // changes. Cancel is set when the window must stay open: the user
    // cancelled, or the save did not succeed (the text then stays marked
    // changed). `modus` is the reason for closing (not read).
    void Form_QueryUnload(bool& Cancel, int modus = 0);
    // The window goes: its record leaves the table, the later windows move
    // down and get their new numbers and captions.
    void Form_Unload();

    // ---- display modes and reformatting
    void wechsel_Click();
    void mnuGraphik_Click();
    void mnuText_Click() override;
    void mnuFormat_Click();
    void mnuGroesser_Click();
    void mnuKleiner_Click();
    void mnuSchriftart_Click();
    void DDE_Click();

    // ---- opening and the key file (dateibefehle.cpp)
    // "Text &öffnen": the open-key dialog, modal; recent text `Index` opens
    // as the frame's recent texts do. Both need the frame.
    void mnuTextOpen_Click();
    void mnuTextFiles_Click(int Index);
    // "Text &neu": a new, unnamed key in a new window, its display starting
    // with a prepared head (German program) that waits to be carried over.
    void mnuTextNeu_Click();
    // "S&icherungsdatei öffnen": the text's backup through the open dialog.
    void mnuBackup_Click();
    // "&Umbenennen": the key file under a name the author gives, with its
    // backup and (German program) its page; every open copy follows.
    void mnuRename_Click();
    // "&Löschen" (German program): after a question the key file, its
    // backup and its page go; the window keeps the text, marked unsaved.
    void mnuKill_Click();

    // ---- name list (namenswahl.cpp)
    // "Namens&liste neu": pending display edits first, then the rebuild.
    void mnuListe_Click();
    // "&Namensliste": the list over the text until a name is clicked.
    void mnuTaxliste_Click();
    // A name clicked: the list goes, and the lead where the name is reached
    // (the next one on each further click) is shown.
    void Taxliste_Click(const QString& name);

    // ---- renumbering and pointers (nummern.cpp)
    // "&Neu Numerieren": every lead a new number from a start the author
    // gives; results and links follow.
    void mnuNummern_Click();
    // "&Zeiger {...} löschen": after a question the database pointers leave
    // the raw text; the text is shown again either way.
    void mnuZeiger_Click();

    // ---- the key's album and its figures (albumbefehle.cpp)
    // "&Neues Album...": the key's album with the pictures the author adds;
    // refused while the key has one.
    void mnuFileNew_Click();
    // "&Öffne Album": the key gets an empty album when it has none; then the
    // open-album dialog (an album opened there stays an album of its own).
    void mnuFileOpen_Click();
    // "Abbildung": pictures for the selected name join the key's album, each
    // with its reference behind the selection.
    void popBild_Click();
    // A thumbnail dropped on the display: its reference replaces the
    // selection when it comes from the key's own album.
    void r_text_DragDrop();

    // ---- searches from the display's selection (verweissuche.cpp)
    // "Verweis suchen": the open keys, then the group's key files, that name
    // the selection in a result.
    void popSuchen_Click();
    // "Tabelle suchen": the key the selection names, at "#1".
    void popTabsuchen_Click();

    // ---- saving (see speichern.h); each true when the text was written
    // "Text &speichern" and "S&peichern": Save As, the formatted or the plain
    // save by the text's name (also the closing question's "Yes").
    bool mnuFileSave_Click();
    // "&Nur-Text speichern": the raw text as a plain key text.
    bool mnuTextSave_Click();
    // "&Formatierten Text speichern": the whole key as rich text.
    bool mnuRichTextSave_Click();
    // "Text speichern &als...".
    bool mnuTextSaveAs_Click();
    // Offers to delete the same text in the other format beside `dateiname`;
    // "" or why it could not be deleted.
    QString pruefe(const QString& dateiname);

    // ---- publishing (veroeffentlichen.cpp)
    // "Text und Bilder e&xportieren" and the menu "&Exportieren": pending
    // display edits settled, the page built when missing or older than the
    // text's last change, each changed text offered for saving in table
    // order, then the export dialog opens modeless for this window's text;
    // the current text, its tab and the name check stay as they were.
    void mnuExport_Click();
    // "&HTML erzeugen": pending display edits settled, a changed text's
    // backup written (it stays marked changed), the page built; a backup
    // that cannot be written is told, the page is built all the same.
    void mnuHTML_Click();
    // "&1 HTML exportieren FTP1" and "&2 ... FTP2" (`ziel` 1 the main
    // server, 2 the test server): pending display edits settled, the page
    // built when missing or older than the text's last change, then the page
    // and what it shows uploaded (Textexport) while the waiting frame shows;
    // a server profile without host, user or password opens the export
    // dialog instead. Nothing happens while no upload is installed.
    void Export_NurText(int ziel) override;

    // ---- file menu and help
    void mnuHelp_Click();
    void mnuPref_Click();
    void mnuQuit_Click();

    // ---- editing (bearbeiten.cpp); each works on the box the view shows
    // and marks it as edited
    // A sign button: the sign of `symbolname` in the table of signs.
    void Zeichen_Click(const QString& symbolname);
    // "A" and "a": the selection in upper or lower case.
    void Schreibweise_Click(bool gross);
    // The strike-through buttons, on the display only.
    void Durchstreichen_Click(bool an);
    // The menu's clipboard commands; copy and cut only while the display
    // shows, paste always into the display.
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    // "Fixieren" released: the left button carries the display's edits into
    // the raw text; another one offers to undo them, restoring the display
    // from the last formatting run.
    void Edit_MouseUp(Qt::MouseButton knopf);
    // The display's popup menu, opened by a right press on a selection.
    QMenu* mnuPopup() const { return m_b.mnuPopup; }
    // "Fett Ein/Aus" and "Google" mark the selection; in the couplet view
    // the mark goes into the raw text at once.
    void popFett_Click();
    void popGoogle_Click();
    void popClip_Click();
    void popCopy_Click();
    // Any change of the display's content, the program's writes included:
    // its edits are pending. Those that only show the text put the mark back
    // (Fixierstand_halten, and the formatter its own). Nothing runs inside the
    // change; the display takes the focus once it is over, when its text is
    // the current one.
    void r_text_Change();

    // ---- links in the display (linkklick.cpp)
    // A press records its button and shift state in Maustaste; a right
    // press on a selection opens the popup menu.
    void r_text_MouseDown(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt);
    // A release: the album follows the lead at the caret, and a plain left
    // click on coloured text acts on the run it picks.
    void r_text_MouseUp(Qt::KeyboardModifiers umschalt);
    // Acts on Verweistext by its form; the selection collapses afterwards.
    void Verweis_ausfuehren();
    // `text` in stored form (figure references as their names) on the
    // clipboard; `text` takes that form.
    void Text_kopieren(QString& text);

    // Brings `ziel` of this window's text into view (see ziel_zeigen.h for the
    // targets); the window's text becomes the current one.
    void Ziel_zeigen(const QString& ziel) override;
    // Rebuilds the name list from the raw text.
    void Namensliste_neu() override;
    // The same inside a command's wait, which hears how far the scan came;
    // stopped by it, the list stays as it was and the result is false.
    bool Namensliste_neu(const std::function<bool(qint64 bisher, qint64 gesamt)>& weiter);

    // ---- Formatierziel
    RichBox& anzeige() override { return r_text(); }
    RichBox& arbeitspuffer() override { return Formtext(); }
    QStringList& abbildungsliste() override { return m_abba; }
    bool fliesstext() const override;
    bool namenspruefung() const override;
    int anzeigebreite() const override;
    void anzeigeZeigen(bool sichtbar) override;
    void arbeitspufferZeigen(bool sichtbar) override;
    void knoepfeFreigeben(bool frei) override;
    QColor editFarbe() const override { return m_editFarbe; }
    void setzeEditFarbe(const QColor& farbe) override;
    void fokusAufAnzeige() override;
    void abbildungenLaden() override;
    // The same within a command's wait: `weiter` hears how far it came, and
    // its cancel ends a gathering that has changed nothing yet.
    void abbildungenLaden(const std::function<bool(qint64 erledigt, qint64 gesamt)>& weiter);
    bool abbildungMarkieren(int nummer) override;
    void abbildungsmarkenLoeschen() override;

    // ---- Ladeziel
    QObject* fenster() override { return this; }
    RichBox& rohtext() override { return zieltext(); }
    QString wechselTag() const override;
    void wechselSetzen(const QString& tag, const QString& beschriftung) override;
    void fliesstextEinstellen() override;
    void rohtextZeigen(bool sichtbar) override;
    void setzeSichernFarbe(const QColor& farbe) override;
    void ueberschriftSetzen(const QString& text) override;
    void zeigen() override;

    // ---- Speicherfenster
    QString veroeffentlichungsstand() const override;
    bool seiteErzeugen() override;

    // ---- Ansichtsfenster
    bool trennungspunkte() const override;
    void trennungspunkteEinstellen() override;
    void fixierenFreigeben(bool frei) override;
    void hintergrundWie(bool rohtext) override;
    void rohtextInSicht() override;
    void anzeigeInSicht() override;
    void fokussieren() override;
    QString ueberschrift() const override;

signals:
    // The window left the table of open texts; `index` was its place there.
    void geschlossen(int index);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Connects a command of this window's menus. The menu that started it is
    // still in its click while the command runs, and a command that lets
    // events run may see the user close this window meanwhile: the window
    // then leaves the table of open texts at once, but its frame (and the
    // menu with it) goes only once the command has returned.
    template <typename Befehl>
    void befehl(QAction* aktion, Befehl tun)
    {
        connect(aktion, &QAction::triggered, this, [this, tun] {
            // Closed meanwhile, the window takes no further command: its
            // record is gone, and its frame only waits for that command.
            if (!unterDenOffenenTexten())
                return;
            const QPointer<frmBook> selbst(this);
            ++m_laufendeBefehle;
            if constexpr (std::is_member_function_pointer_v<Befehl>)
                (this->*tun)();
            else
                tun();
            if (selbst)
                befehlBeendet();
        });
    }
    void befehlBeendet();
    bool unterDenOffenenTexten() const;
    void befehleVerbinden();
    void bearbeitungVerbinden();
    void albumbefehleVerbinden();
    int Album_anlegen(const QString& herkunft);
    // Puts the reference to picture `nummer` of `album` into the display at
    // its caret; the place behind it, where the caret then stands.
    int abbildungEinfuegen(int album, int nummer);
    bool anzeigeSichtbar() const;
    void popupOeffnen();
    void nachMarke();
    void albumFolgen(int schreibmarke);
    void linkBehandeln(Qt::KeyboardModifiers umschalt);
    void rohtextSchrift();
    void schriftAendern(const QString& name, int groesse);
    void beschriftungenErneuern(int index);
    static void knopfFaerben(QPushButton* knopf, const QColor& farbe);

    Textfenster_Zustand m_zustand;
    Aenderungsverfolgung m_aenderungen;
    Ansichtssteuerung m_ansicht;
    Speichern m_speichern;
    Buchbedienung m_b;
    Textfeld* m_zieltextEdit = nullptr;
    Textfeld* m_rTextEdit = nullptr;
    QPointer<QWidget> m_vertreter;
    QPointer<QTextEdit> m_arbeitsansicht;   // the work buffer while a question is open
    QFont m_arbeitsschrift;                 // the work buffer's default font meanwhile
    bool m_rohtextVertreten = false;   // the raw text showed when the stand-in came
    RichBox* m_zieltext = nullptr;
    RichBox* m_rText = nullptr;
    RichBox* m_formtext = nullptr;
    QListWidget* m_taxliste = nullptr;
    QLineEdit* m_pText = nullptr;
    QStringList m_abba;
    // The album's pictures by figure, read afresh when the marks are cleared
    // (each formatting run, each couplet shown) or the album grew or shrank.
    std::unique_ptr<Albumabbildungen> m_albumabbildungen;
    QColor m_sichernFarbe;
    QColor m_editFarbe;
    bool m_fokusVorgemerkt = false;   // r_text_Change queued the focus
    int m_laufendeBefehle = 0;        // commands of the menus running now (befehl)
    bool m_rahmenLoeschen = false;    // closed meanwhile: the frame goes once they end
};

// Brings `ziel` of the current text into view in its window; nothing while no
// text is current.
void Ziel_zeigen(const QString& ziel);
