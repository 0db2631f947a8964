#pragma once

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class Browser;
struct Route;

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The HTML view: published pages of the current group from the internet
// server, the intranet or the local base directory, and any address typed
// into its address box. Everything drives it through Tools_ButtonClick with a
// button index. The browser engine is loaded and started when the view first
// shows a page, so a program that never opens the view loads none of it.
class frmHTTP : public QWidget
{
    Q_OBJECT

public:
    // How the view finds out whether the connection stands: what the system
    // reports, and whether the server at a base address answers at all.
    struct Verbindungspruefung
    {
        std::function<bool()> systemOnline;
        std::function<bool(const QString& webpfad)> serverAntwortet;
    };

    explicit frmHTTP(QWidget* parent = nullptr);
    ~frmHTTP() override;

    // Carries out toolbar button `Button` (1 Internet, 2 Intranet, 3 Offline,
    // 5 back, 6 forward, 8 go, 9 stop, 10 reload, 11 connect); others do nothing.
    void Tools_ButtonClick(int Button);
    // The look of internet mode (button 1 down, its menu check, its status
    // picture) without running the mode: a web address a key window opens
    // here is shown in internet mode.
    void internetAnzeigen();
    // Shows mode button `nummer` (1 to 3) down and the other two up.
    void knopfZeigen(int nummer);
    // A pause of `Laenge` seconds with the busy cursor, ended by the next tick
    // of the icon timer; 0 or less ends it.
    void sleep(int Laenge);
    // One tick of the icon timer (its timeout calls it).
    void tmrIcons_Timer();
    // The browser reports whether going back (2) or forward (1) is possible.
    void HTMLView_CommandStateChange(int Command, bool Enable);
    void Seitenwahl_Click();
    // "TEXT Bearbeiten": deletes the shown key page (and its frame parts) from
    // the group folder and goes back to its raw text.
    void Bearbeiten_Click();
    // "FE Suche" looks the shown page's taxon up on the name-search service
    // ([pfad] "namensuche"); "<<< Lumora" returns to the page it left.
    void FE_Suche_Click();
    void FE_Verlassen_Click();
    QPushButton* FE_Suche() const { return m_feSuche; }
    QPushButton* FE_Verlassen() const { return m_feVerlassen; }

    // The view switch of the text windows ("HTML", "Text", "TEXT<-HTML");
    // the frame sets it.
    std::function<void(const QString&)> Ansicht_umschalten;
    // What links leading back into the program need of the frame; the frame
    // sets them, tests put in stand-ins.
    // Switches to the open key text window of the file at `pfad` (a local
    // file or a server text's cache copy); false when none is open.
    std::function<bool(const QString& pfad)> Offenen_Text_zeigen;
    // Opens the raw key text at `pfad` in a new key text window at lead "#1",
    // as unchanged; a `gruppenordner` that is not empty replaces the one the
    // loader found.
    std::function<void(const QString& pfad, const QString& name, const QString& gruppenordner)> Text_oeffnen;
    // The download routine (the frame's, which shows its states).
    std::function<void(QString& url, QString& name)> Datei_holen;
    // A taxon name a shown page named, for the companion program.
    std::function<void(const QString& name)> Name_melden;

    // The connection check the tick and button 11 use; tests put in their own.
    void pruefungSetzen(Verbindungspruefung pruefung) { m_pruefung = std::move(pruefung); }
    // The real one: the system's reachability, and any HTTP answer from the
    // base's host, asked off the user-interface thread.
    static Verbindungspruefung echtePruefung();

    // Navigates the browser; into the frame `rahmen` of the shown frameset
    // when one is named ("Haupttext" / "Main text"), once the frameset has loaded.
    void navigieren(const QUrl& adresse, const QString& rahmen = QString());

    // The browser's widget, made on first use; null when the browser module
    // cannot be loaded (the view says so once).
    QWidget* HTMLView();
    bool browserAngelegt() const { return m_browser != nullptr; }
    // The address of the page on view; empty while no browser was made.
    QUrl seitenadresse() const;

    QComboBox* Combo1() const { return m_combo; }
    QLabel* lblStatus() const { return m_lblStatus; }
    QPushButton* Seitenwahl() const { return m_seitenwahl; }
    QPushButton* Bearbeiten() const { return m_bearbeiten; }
    QLabel* picFlag() const { return m_picFlag; }
    QTimer* tmrIcons() { return &m_tmrIcons; }

    // A toolbar button (1..11; gaps and the address box's place give nullptr)
    // and the number of the picture it shows.
    QToolButton* knopf(int nummer) const;
    int knopfBild(int nummer) const;
    void knopfBildSetzen(int nummer, int bild);
    // Shown pressed (buttons 1 to 3 and 11 show their state this way).
    bool gedrueckt(int nummer) const;

    // The modes enable "TEXT Bearbeiten" where a page may be edited.
    bool bearbeitenErlaubt() const { return m_bearbeitenErlaubt; }

    qint64 Zeitzaehler() const { return m_zeitzaehler; }
    qint64 Onlinezeit() const { return m_onlinezeit; }
    int Flaggenbild() const { return m_flaggenbild; }

    // The last status text that began with "§".
    QString Letzter_Statustext() const { return m_letzterStatustext; }

signals:
    // The mode whose menu item carries the check mark (1, 2, 3).
    void modusGewaehlt(int modus);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void toolbarAnlegen(QVBoxLayout* spalte);
    void druecken(int nummer, bool an);
    void Form_Load();

    // Buttons; frmhttp.cpp, frmhttp_modi.cpp, frmhttp_verbindung.cpp.
    void zurueck();
    void vor();
    void gehe();
    void stopp();
    void neuLaden();
    void internet();
    void intranet();
    void offline();
    // Shows the offline mode on the toolbar and ends a dial-up connection;
    // false when this window went meanwhile.
    bool offlineZeigen();
    // False, with a message, while no local folder of the pages is set.
    bool stammGesetzt();
    void verbinden();
    int DFUe_pruefen();
    bool Verbindung_pruefen();
    void modusbild();
    void onlinezeitZeigen();
    // The view is on screen: not hidden behind the key windows, nor minimised.
    bool flaggeSichtbar() const;
    // Lets pending events run; false when this window went meanwhile.
    bool ereignisse();
    void adresseSetzen(const QString& text);
    void ersterEintrag(const QString& text);
    void rahmenSeiteSenden();

    // Link routing and page reports; frmhttp_routen.cpp.
    bool navigationPruefen(const QUrl& adresse, bool hauptrahmen);
    void routeAusfuehren(const Route& route);
    void serverseiteZeigen(const QString& adresse);
    void textOeffnen(const Route& route);
    void scanOeffnen(const QString& adresse);
    void HTMLView_StatusTextChange(const QString& Text);
    void sprungmarkeNachfuehren(const QUrl& adresse);

    // Loaded pages; frmhttp_geladen.cpp, frmhttp_namensuche.cpp.
    void HTMLView_DocumentComplete();
    void rohtextAnbieten(const QUrl& adresse);
    bool fremdeDateiErlaubt(const QUrl& adresse);
    void zurueckNachRohtext();
    void verlaufFuehren(const QString& adresse);
    // Sends the look-up's search form once; `weiter` runs when it was not sent.
    void namensucheNachLaden(std::function<void()> weiter);

    Browser* browser();
    void browserstandMelden();

    std::unique_ptr<Browser> m_browser;
    bool m_browserFehlte = false;
    QVBoxLayout* m_spalte = nullptr;
    QList<QToolButton*> m_knoepfe;   // index 1..11; nullptr where none
    QList<int> m_bilder;
    QComboBox* m_combo = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_bearbeiten = nullptr;
    QPushButton* m_seitenwahl = nullptr;
    QLabel* m_picFlag = nullptr;
    QList<QPixmap> m_flagge;
    QTimer m_tmrIcons;
    Verbindungspruefung m_pruefung;

    bool m_bearbeitenErlaubt = false;
    bool m_geladen = false;
    bool m_eigeneSanduhr = false;
    bool m_prueftGerade = false;
    qint64 m_zeitzaehler = 0;
    qint64 m_onlinezeit = 0;
    int m_flaggenbild = 0;
    bool m_laedt = false;
    // A page waiting for its frame until the frameset has loaded.
    QString m_rahmen;
    QUrl m_rahmenSeite;
    QString m_letzterStatustext;
    QPushButton* m_feSuche = nullptr;
    QPushButton* m_feVerlassen = nullptr;
    QString m_feZurueck;           // the address the last look-up left
    bool m_feAbschicken = false;   // the look-up's search form is still to be sent
};
