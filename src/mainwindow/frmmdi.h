#pragma once

#include "mainwindow/begleitlink.h"
#include "settings/laden.h"
#include "shared/rahmenbefehle.h"
#include "shared/seitenbau.h"
#include "shared/wartehinweis.h"
#include "textwindow/textrahmen.h"
#include "textwindow/verweisrahmen.h"
#include "textwindow/linkrahmen.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QMainWindow>

#include <functional>

class Albumfensterliste;
class frmAbout;
class DdeServer;
class FrmMdiAlben;
class FrmMdiOeffnen;
class frmBook;
class frmOpenBook;
class Statuszeit;
class Tabellenumgebung;
class frmHTTP;
class suche;
class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTabBar;
class QToolBar;
class QToolButton;

// The frame window that holds every other window of the program.
// Key texts are opened into it (it is the loader's Ladeumgebung while it
// exists), and the text windows find their frame's toolbar through it
// (Textrahmen).
class frmMDI : public QMainWindow,
               public Ladeumgebung,
               public Textrahmen,
               public Begleitumgebung,
               public Verweisrahmen,
               public Linkrahmen,
               public Wartehinweis,
               public Rahmenbefehle,
               public Seitenbau
{
    Q_OBJECT

public:
    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    QMdiArea* mdiBereich() const { return m_mdi; }
    QMenu* dateiMenue() const { return m_mnuDatei; }

    // Start-up, in its fixed order: makes sure only one copy runs, reads the
    // settings, shows the window, makes the cache folders, opens a key named
    // on the command line (`befehlszeile`, the program's arguments joined by
    // blanks), starts the companion link and fills the table of signs. False
    // when the program ends instead: a running copy was brought to the front,
    // or the user ended the first start. A failure from the cache folders on
    // is reported and leaves the window running without the later steps.
    bool MDIForm_Load(const QString& befehlszeile);
    bool MDIForm_Load();   // with the program's own arguments

    // The window is asked to close: closes the text windows from the last one
    // down; any of them may refuse, which sets Cancel.
    void MDIForm_QueryUnload(bool& Cancel);
    // The window closes for good: stores its size and empties the cache when
    // the program runs from a drive that is not a fixed disk.
    void MDIForm_Unload();

    // The export target's key-text folder that start-up made ("" when none).
    QString exportOrdner() const { return m_exportOrdner; }
    // The picture number start-up chose for the HTML view's intranet button.
    int intranetbild() const { return m_intranetbild; }

    // The recent texts and recent albums, items 0 to 4, hidden until the
    // recent lists fill them.
    const QList<QAction*>& mnuTextFiles() const { return m_mnuTextFiles; }
    const QList<QAction*>& mnuRecentFile() const { return m_mnuRecentFile; }

    // The tab strip, one tab per open text (tab k - 1 for text k), hidden
    // while none is open; and the running-text toggle "Fließtext / Leitziffern
    // einzeln", down (checked) to open new texts as running text.
    QTabBar* Tab1() const { return m_tab1; }
    QToolButton* Check1() const { return m_check1; }
    // The raw-text toggle "Rohtext / formatierter Text" (down while the
    // current window shows its raw text), the whole-album switch and the
    // page button "HTML Seite".
    QToolButton* Check2() const { return m_check2; }
    QToolButton* cmdAlbum() const { return m_cmdAlbum; }
    QPushButton* Command9() const { return m_command9; }

    // ---- Ladeumgebung: the frame's side of opening a key text
    Ladeziel* textfensterErzeugen() override;
    void textfensterVerwerfen(Ladeziel* fenster) override;
    void textfensterWiederSchliessen(Ladeziel* fenster) override;
    void tabsSetzen(int anzahl) override;
    void tabWaehlen(int index) override;
    void tabBeschriften(int index, const QString& text) override;
    bool fliesstextVorgewaehlt() const override;
    void schalterStellen(int textindex) override;
    void export_test(int textindex) override;

    // ---- Textrahmen: what the text windows need of the frame
    QColor seitenknopfFarbe() const override;
    void seitenknopfFaerben(const QColor& farbe) override;
    int ganzesAlbum() const override;
    void ganzesAlbumSetzen(int wert) override;
    bool veraltetesAlbumSchliessen(int album) override;
    bool textalbumDarfGehen(int album) override;
    void textalbumSchliessen(int album) override;
    void rohtextSchalter(bool gedrueckt) override;
    void ddeStarten() override;
    bool ddeVerbunden() const override;
    void beenden() override;
    void textOeffnen() override;
    void uebergeben(const QString& datei) override;
    void exportdialogZeigen() override;

    // ---- Wartehinweis: the red "bitte warten!" frame over the toolbar
    // (frmmdi_warten.cpp); while it shows, the tab strip takes no clicks.
    QFrame* warten() const { return m_warten; }
    void anzeigen(const QString& beschriftung) override;
    void verbergen(const QString& beschriftung) override;
    // ---- Linkrahmen: clicks on links in a key display (frmmdi_linkrahmen.cpp)
    // "Entwurf": while it is down, clicks leave the album's figures alone.
    QToolButton* Entwurf() const { return m_entwurf; }
    bool entwurf() const override;
    void albumVorholen(int album) override;
    void bild_zeigen(int album, int bild) override;
    void albumEinzeilig(int album) override;
    int albumNutzbreite(int album) const override;

    // ---- Verweisrahmen: following references (frmmdi_verweise.cpp)
    // "Auto": follow "+++" links as soon as a couplet shows one.
    QCheckBox* Auto() const { return m_auto; }
    bool automatischFolgen() const override;
    void schluesselSchliessen(QObject* fenster) override;
    bool htmlVorne() const override;
    void htmlZeigen(bool zeigen) override;
    QString browserAdresse() const override;
    void navigieren(const QString& adresse, const QString& rahmen = QString()) override;
    void adresseEintragen(const QString& adresse) override;
    void Tools_ButtonClick(int knopf) override;
    void internetAnzeigen() override;
    bool knopfGedrueckt(int knopf) const override;
    bool aufServer(const QString& seite) override;
    void textVorholen(int text) override;
    // Builds the current key's page and shows it; does nothing yet.
    void Vorschau_Click() override;

    // ---- the companion link (frmmdi_dde.cpp)
    // The link's four fields and its state; made on first use.
    Begleitlink& begleiter();
    // The program's own service ("Lumora" / "lumora_en") with its topics
    // "About" and "frmMDI"; start-up starts it. False when it cannot listen.
    bool ddeServerStarten();
    void ddeMenues(bool an) override;
    void taxonLaden() override;

    // ---- the HTML view (frmmdi_html.cpp)
    // The view, made on first use; its browser starts when it first shows.
    frmHTTP* HTTP();
    // The one download routine: a file of a group's published tree into the
    // cache, or a local path as it is (htmlview/cache.h). Shows the transfer
    // state in the status bar.
    void Datei_holen(QString& URL, QString& FileName, bool ohnetest) override;
    // Start-up's picture for the view's intranet button.
    void intranetbildSetzen(int bild);
    // The clock of the status bar's time and date panels (6 and 7).
    Statuszeit& statuszeit() const { return *m_statuszeit; }

    // ---- Seitenbau: the pages of the export dialog's keys (frmmdi_seitenbau.cpp)
    bool verfuegbar() const override;
    void HTML_erzeugen_alle(const QStringList& relativpfade) override;

public slots:
    // The switch between the text windows and the HTML view: "HTML" shows
    // the current key's page, any other word brings the text windows back,
    // "TEXT<-HTML" with the key of the page shown.
    void Ansicht_umschalten(const QString& ansicht);
    void mnuExit_Click();
    // "&Einstellungen": the settings dialog, modal.
    void mnuOptions_Click();
    // The link to the companion database: "Starten" opens it, "ABBRUCH"
    // closes it; Peek_Click is one query, Zeigen_Click one command ("Z",
    // "N", "S", "G").
    void DDE(const QString& typ);
    void Peek_Click();
    void Zeigen_Click(const QString& befehl);
    // What a link in the HTML view asks of the frame: switching to the open
    // key text of a file, opening a raw key text at lead "#1" as unchanged,
    // and showing a taxon the page named in the companion program (when the
    // current text's companion switch is on).
    bool Offenen_Text_zeigen(const QString& pfad);
    void Text_aus_Ansicht(const QString& pfad, const QString& name, const QString& gruppenordner);
    void Name_aus_Ansicht(const QString& name);
    // Another start asked this copy to come to the front and handed over its
    // key file ("" for none): an existing key file with a full path opens as
    // a key from the command line does, once start-up is done and once the
    // command that runs meanwhile has returned.
    void nachVorne(const QString& datei);

    // Layout: every text window takes the width the frame's width gives it
    // and the full height of the frame's area for child windows.
    void MDIForm_Resize();
    // The strip's current tab changed by the user: its text becomes the
    // current one.
    void Tab1_Click();
    // Text `n` becomes the current one, the one way every command that brings
    // an open key to the front takes: the albums of the other keys parked
    // (the one current before among them) and `n`'s shown, its group made
    // current, its window activated.
    void Text_vorholen(int n);
    // "An den Textanfang": the current key at lead "#1" (pending display
    // edits carried back first), or its raw text with the first "#1" selected.
    void Anfang_Click();
    // "&Hilfe": the page of the frame ("index.html") with no child window
    // active, of the HTML view ("webseiten.html") with that one active.
    void mnuHelpHilfe_Click();
    // The HTML view's modes from the "&Datei" menu: internet and intranet
    // show the view first; offline presses the view's button 3 only.
    void mnuInternet_Click();
    void mnuIntranet_Click();
    void mnuOffline_Click();
    // The help page of the active child window.
    QString hilfeseite() const;
    // "Text neu": a new, unnamed key text on the text side.
    void mnuTextNeu_Click();
    // "Text öffnen": the open-key dialog, modal.
    void mnuTextOpen_Click();
    // Recent text `Index`: opens it as the command line's key does.
    void mnuTextFiles_Click(int Index);
    // The whole-album switch changed (by the user or by code): the current
    // text's album shows all its pictures or only the marked ones.
    void cmdAlbum_Click();
    // Recent album `Index`: opens that album file.
    void mnuRecentFile_Click(int Index);
    // The search button: loads the search window (or brings it back) with
    // its file search closed.
    void Suchen_Click();
    // "&Über..." and "&Produktinformation": the about dialog (loaded hidden
    // at start-up, or here at first use) and the product notice, modal.
    void mnuHelpAbout_Click();
    void mnuHelpInfo_Click();

public:
    // ---- bookmarks (frmmdi_lesezeichen.cpp)
    // The box of bookmarks, "&Setzen" and "Alle &löschen".
    QComboBox* Lesezeichen() const { return m_lesezeichen; }
    QPushButton* setzen() const { return m_setzen; }
    QPushButton* loeschen() const { return m_loeschen; }
    // Marks the lead at the caret of the current key's display; nothing in
    // an unnamed text or an empty display.
    void setzen_Click();
    // Takes the reader to bookmark `index` of the box, reopening its key when
    // it was closed.
    void Lesezeichen_Click(int index);
    void loeschen_Click();
    // The about dialog once start-up (or the first "&Über...") loaded it; it
    // stays loaded until the frame goes.
    frmAbout* About() const { return m_about; }
    // The search window while it is loaded.
    suche* Suchfenster() const;
    void aboutLaden();

public:
    // ---- the album windows (frmmdi_alben.cpp)
    Albumfensterliste& albumfenster() const { return *m_albenliste; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    friend class FrmMdiStart;

    void textleisteAnlegen();
    void textfensterGeschlossen(int index);
    // A text window closes through its ordinary closing, questions included.
    static void textfensterSchliessen(QWidget* fenster);
    void textknoepfeAnlegen();
    void autoAnlegen();
    // A toggle button of the text toolbar (Check1, Check2, cmdAlbum).
    QToolButton* schaltknopf(const QString& name, const QString& text, const QString& hinweis);
    // The MDI area's activation: the key window's side, then the album side.
    void unterfensterAktiviert(QMdiSubWindow* rahmen);
    void textfensterAktiviert(QMdiSubWindow* rahmen);
    void Check1_MouseUp();
    void Check2_MouseUp();
    void wartenAnlegen();
    void menuesAnlegen();
    void leisteErgaenzen();
    void tabGewechselt(int index);
    // A double click on the strip brings the album of its current tab's text
    // to the top of the frame's area.
    void Tab1_DblClick();
    void Tab1_MouseUp(Qt::MouseButton knopf, Qt::KeyboardModifiers tasten);
    // A key window the MDI area activated, once that activation has
    // returned: still the active one and the current text, it is brought
    // forward as its tab brings it (Text_vorholen). So is the text left
    // current when a key window has closed. Not while the HTML view shows
    // or the program closes its windows to end; while a command is at
    // work, `nachDemBefehl` tries again once it has returned.
    void aktiviertVorholen(const QPointer<frmBook>& buch);
    void verbliebenenVorholen();
    bool vorholenErlaubt(const std::function<void()>& nachDemBefehl);
    // Opens `datei` as a hand-over through the open-key dialog.
    void uebergabeOeffnen(const QString& datei);
    // Opens the files handed over meanwhile, in the order they came, unless
    // a command runs: then once it has returned.
    void wartendeOeffnen();
    Tabellenumgebung& oeffnungsumgebung();
    friend class FrmMdiOeffnen;
    void oeffnenAbbauen();
    FrmMdiOeffnen* m_oeffnen = nullptr;
    QPointer<frmOpenBook> m_openBook;
    void nurWasGehtFreigeben();

    QMdiArea* m_mdi = nullptr;
    QToolBar* m_picture1 = nullptr;
    QToolButton* m_check1 = nullptr;
    QToolButton* m_check2 = nullptr;
    QToolButton* m_cmdAlbum = nullptr;
    QPushButton* m_command9 = nullptr;
    QCheckBox* m_auto = nullptr;
    QToolButton* m_anfang = nullptr;
    QToolButton* m_entwurf = nullptr;
    QColor m_command9Farbe;
    QTabBar* m_tab1 = nullptr;
    QFrame* m_warten = nullptr;
    QLabel* m_label3 = nullptr;
    // The tab current before the last change: the strip goes back to it while
    // the waiting frame shows.
    int m_vorherigerTab = -1;
    // Set while the loader or a closing window moves the strip: that is no
    // tab click of the user's.
    bool m_tabVonAussen = false;
    bool m_tabKlickLaeuft = false;
    // The frame closes the windows to end the program.
    bool m_schliesst = false;
    // Start-up has run; a key handed over before, or while a command runs,
    // waits in m_wartendeDateien (m_oeffnenWartet: until the command has
    // returned).
    bool m_gestartet = false;
    QStringList m_wartendeDateien;
    bool m_oeffnenWartet = false;
    QString m_exportOrdner;
    int m_intranetbild = 0;
    QMenu* m_mnuDatei = nullptr;
    QMenu* m_mnuAbbildungen = nullptr;
    QList<QAction*> m_mnuTextFiles;
    QList<QAction*> m_mnuRecentFile;
    Begleitlink* m_begleiter = nullptr;
    DdeServer* m_ddeServer = nullptr;
    frmHTTP* m_http = nullptr;
    QMdiSubWindow* m_httpRahmen = nullptr;
    // The status bar's seven panels, made with the frame.
    void statusleisteAnlegen();
    Statuszeit* m_statuszeit = nullptr;
    void schluesselseitenErzeugen(const QString& relativpfad);

    void albenEinrichten();
    void albenAbbauen();
    void albenNebenTexte();
    // Text `text` is the current key now: only its album shows of the key
    // texts' albums.
    void nurAlbumVon(int text);
    // An active album window shows its menus in place of the frame's.
    void albumAktiviert(QMdiSubWindow* rahmen);
    // An album window goes: when its menus stand in the menu bar (it closed
    // while active, and no window became active), the frame's come back.
    void albummenuesWeg();
    friend class FrmMdiAlben;
    bool kann(Befehl befehl) const override;
    void ausfuehren(Befehl befehl) override;
    FrmMdiAlben* m_albenrahmen = nullptr;
    Albumfensterliste* m_albenliste = nullptr;
    QList<QAction*> m_eigeneMenues;
    bool m_albummenues = false;
    QList<QAction*> m_albummenueaktionen;   // the active album's, while shown
    QMetaObject::Connection m_albummenuewache;   // its going, while shown

    void lesezeichenAnlegen(QAction* vor);
    QComboBox* m_lesezeichen = nullptr;
    QPushButton* m_setzen = nullptr;
    QPushButton* m_loeschen = nullptr;
    frmAbout* m_about = nullptr;
    QPointer<suche> m_suche;

    // The frame's own shortcuts give way to a child window in focus that
    // claims the same key for itself.
    void rahmentaste(QAction* aktion, const QKeySequence& taste);
    void tastenVerteilen(const QWidget* fokus);
    struct Rahmentaste
    {
        QPointer<QAction> aktion;
        QKeySequence taste;
    };
    QList<Rahmentaste> m_rahmentasten;

    // The check marks of the mode menus: the view's mode `modus` (1 to 3).
    void modusHaken(int modus);
    QAction* m_mnuInternet = nullptr;
    QAction* m_mnuIntranet = nullptr;
    QAction* m_mnuOffline = nullptr;
    int m_modus = 3;   // offline is checked before any mode ran
};
