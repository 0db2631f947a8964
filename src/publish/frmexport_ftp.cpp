// The export dialog's tab "Entfernt": the server profiles and the remote
// folder browser over one FTP session.
#include "publish/frmexport.h"

#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "publish/exportdialog.h"
#include "publish/ftpanmeldung.h"
#include "publish/ftpliste.h"
#include "publish/serverliste.h"
#include "settings/mauszeiger.h"
#include "settings/serverprofil.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The hourglass for as long as a call to the server runs.
struct Sanduhr
{
    Sanduhr() { Mauszeiger_setzen(11); }
    ~Sanduhr() { Mauszeiger_setzen(1); }
    // A copy's destructor would set the pointer back while the original still stands for a running
    // call, so copying is ruled out.
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

QLineEdit* feld(QWidget* eltern, const QString& name)
{
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    return f;
}

} // namespace

// Builds the tab and fills the member pointers of its widgets. The other methods use those
// pointers without a check, so this has to run before any of them. The counter zeile is the next
// free grid row; the last widget of a row moves it on.
QWidget* frmExport::entfernterTab()
{
    auto* tab = new QWidget(this);
    auto* layout = new QGridLayout(tab);
    int zeile = 0;
    // Puts the caption in column 0 and the field across columns 1 to 3. The counter is captured by
    // reference, so the rows added further down carry on below these fields.
    const auto zeilenfeld = [&](const QString& beschriftung, QLineEdit* f) {
        layout->addWidget(new QLabel(beschriftung, tab), zeile, 0);
        layout->addWidget(f, zeile++, 1, 1, 3);
        return f;
    };
    // "Host-Name" in both editions.
    host_name = zeilenfeld(QStringLiteral("Host-Name"), feld(tab, QStringLiteral("host_name")));
    Basis = zeilenfeld(tr("Basisverzeichnis"), feld(tab, QStringLiteral("Basis")));
    nutzer = zeilenfeld(tr("Nutzer-Name"), feld(tab, QStringLiteral("nutzer")));
    passwort = zeilenfeld(tr("Paßwort"), feld(tab, QStringLiteral("passwort")));
    passwort->setEchoMode(QLineEdit::Password);
    tls = new QComboBox(tab);
    tls->setObjectName(QStringLiteral("tls"));
    // The enum value travels as item data: FTP_Click() finds the entry by it, and savepw_Click()
    // and Verbinden_Click() cast it back. The order of the entries can therefore change without
    // touching them.
    tls->addItem(tr("erforderlich"), static_cast<int>(FtpVerschluesselung::Pflicht));
    tls->addItem(tr("wenn angeboten"), static_cast<int>(FtpVerschluesselung::WennAngeboten));
    tls->addItem(tr("aus"), static_cast<int>(FtpVerschluesselung::Aus));
    layout->addWidget(new QLabel(tr("Verschlüsselung (TLS)"), tab), zeile, 0);
    layout->addWidget(tls, zeile++, 1, 1, 3);
    schluesselbundHinweis = new QLabel(tr("Kein Schlüsselbund: das Paßwort gilt nur bis zum Programmende."), tab);
    schluesselbundHinweis->setObjectName(QStringLiteral("schluesselbundHinweis"));
    schluesselbundHinweis->setWordWrap(true);
    schluesselbundHinweis->hide();
    layout->addWidget(schluesselbundHinweis, zeile++, 0, 1, 4);

    FTP = new QCheckBox(QStringLiteral("Testserver"), tab);
    FTP->setObjectName(QStringLiteral("FTP"));
    savepw = new QPushButton(tr("§Paßwort speichern"), tab);
    savepw->setObjectName(QStringLiteral("savepw"));
    layout->addWidget(FTP, zeile, 0);
    layout->addWidget(savepw, zeile, 1);
    layout->addWidget(new QLabel(tr("Wartezeit (ms)"), tab), zeile, 2);
    Wartezeit = new QSpinBox(tab);
    Wartezeit->setObjectName(QStringLiteral("Wartezeit"));
    Wartezeit->setRange(0, 32767);
    Wartezeit->setAlignment(Qt::AlignCenter);
    layout->addWidget(Wartezeit, zeile++, 3);
    // The signal clicked comes from the user's click and not from setChecked(), so code that ticks
    // the box has to call FTP_Click() itself to get the fields filled.
    connect(FTP, &QCheckBox::clicked, this, [this] { FTP_Click(); });
    connect(savepw, &QPushButton::clicked, this, [this] { savepw_Click(); });

    verbinden = new QPushButton(tr("&Verbinden"), tab);
    verbinden->setObjectName(QStringLiteral("verbinden"));
    trennen = new QPushButton(tr("&Trennen"), tab);
    trennen->setObjectName(QStringLiteral("trennen"));
    Check2 = new QCheckBox(tr("Passiv"), tab);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setChecked(true);
    layout->addWidget(verbinden, zeile, 0);
    layout->addWidget(trennen, zeile, 1);
    layout->addWidget(Check2, zeile++, 2);
    connect(verbinden, &QPushButton::clicked, this, [this] { Verbinden_Click(); });
    connect(trennen, &QPushButton::clicked, this, [this] { trennen_Click(); });

    auto* art = new QButtonGroup(tab);
    Option1[0] = new QRadioButton(QStringLiteral("ASCII"), tab);
    Option1[1] = new QRadioButton(QStringLiteral("Binary"), tab);
    // The index carries meaning: 0 is ASCII and 1 is Binary. sstab1_Click() picks the button by
    // it, and the uploads read Option1[0] to learn whether text mode is wanted.
    Option1[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        art->addButton(Option1[i]);
        layout->addWidget(Option1[i], zeile, i);
    }
    Text1 = feld(tab, QStringLiteral("Text1"));
    Text1->setText(QStringLiteral("*.*"));
    layout->addWidget(Text1, zeile++, 2, 1, 2);

    layout->addWidget(new QLabel(tr("Verzeichnis"), tab), zeile, 0);
    lbPfad = new QLabel(tab);
    lbPfad->setObjectName(QStringLiteral("lbPfad"));
    layout->addWidget(lbPfad, zeile++, 1, 1, 3);
    List1 = new QListWidget(tab);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(List1, zeile++, 0, 1, 4);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    // The order must match the switch in Command3_Click(), which knows the buttons by index alone,
    // from 0 for "Zurück" to 4 for "Neues Verz.".
    const QString knopftexte[5] = {tr("Zurück"), tr("Liste neu"), tr("Löschen"), tr("Umbenennen"),
                                   tr("Neues Verz.")};
    auto* knoepfe = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        Command3[i] = new QPushButton(knopftexte[i], tab);
        Command3[i]->setObjectName(QStringLiteral("Command3_%1").arg(i));
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        knoepfe->addWidget(Command3[i]);
    }
    layout->addLayout(knoepfe, zeile++, 0, 1, 4);
    Label9 = new QLabel(tab);
    Label9->setObjectName(QStringLiteral("Label9"));
    layout->addWidget(Label9, zeile++, 0, 1, 4);
    return tab;
}

// The check box decides which profile is shown, as FTP_Click() derives the server from it. The
// buttons are set last because "Verbinden" depends on the host name just filled in.
void frmExport::profilZeigen()
{
    const Ftp_Auswahl& auswahl = Ftp_Auswahl::programm();
    FTP_Click();
    schluesselbundHinweis->setVisible(!auswahl.profile.schluesselbund);
    schalterSetzen();
}

// Makes the ticked state the program-wide choice, 1 for the test server and 0 for the other, and
// then overwrites the fields from that profile. Entries that were not saved are lost when the box
// is clicked.
void frmExport::FTP_Click()
{
    Ftp_Auswahl& auswahl = Ftp_Auswahl::programm();
    auswahl.server = FTP->isChecked() ? 1 : 0;
    const Serverprofil& server = auswahl.gewaehlt();
    host_name->setText(server.Host);
    Basis->setText(server.Basis);
    nutzer->setText(server.Nutzer);
    // A server without a stored password gives an empty field, which is what sstab1_Click() tests
    // for its notice.
    passwort->setText(QString::fromUtf8(auswahl.profile.passwort[auswahl.server].value_or(QByteArray())));
    tls->setCurrentIndex(tls->findData(static_cast<int>(server.Verschluesselung)));
}

// Saves the whole profile as it stands in the fields, host, base folder, user and encryption as
// well as the password, under the server that FTP_Click() chose last.
void frmExport::savepw_Click()
{
    const Ftp_Auswahl& auswahl = Ftp_Auswahl::programm();
    Serverprofil profil{host_name->text(), Basis->text(), nutzer->text()};
    profil.Verschluesselung = static_cast<FtpVerschluesselung>(tls->currentData().toInt());
    const Passwortablage ablage =
        Server_speichern(auswahl.bearbeiter, auswahl.server, profil, passwort->text().toUtf8());
    if (ablage == Passwortablage::Sitzung)
        Dialoge::instanz().meldung(tr("Kein Schlüsselbund: das Paßwort gilt nur bis zum Programmende."));
    Set_FTP();
}

// Switches the dialog between a local export (tab 0) and an upload. Going back to the local tab
// ends an open session; going to the remote tab loads the transfer settings and starts with the
// buttons of a closed session.
void frmExport::sstab1_Click(int tab)
{
    if (tab == 0) {
        if (m_sitzung.verbunden())
            trennen_Click();
        frei->show();
        SSTab2->setEnabled(true);
        SSTab2->setCurrentIndex(0);
        option2[1]->setEnabled(true);
        option2[2]->setEnabled(true);
        // The export button depends on the current tab: on the local one it needs no session, so
        // it has to be worked out again here.
        laufknoepfeSetzen();
        return;
    }
    // The upload sends pages only.
    option2[0]->setChecked(true);
    // With the first option ticked and the other two locked, laufauftrag() yields kind 0 for an
    // upload.
    option2[1]->setEnabled(false);
    option2[2]->setEnabled(false);
    Set_FTP();
    frei->hide();
    const Ftp_Uebertragungswerte werte = Ftp_Uebertragung_lesen(Ftp_Auswahl::programm().bearbeiter);
    Option1[werte.binaer ? 1 : 0]->setChecked(true);
    Check2->setChecked(werte.passiv);
    Wartezeit->setValue(werte.pauseMs);
    Schalter_getrennt();
    SSTab2->setCurrentIndex(3);
    SSTab2->setEnabled(false);
    // This is a notice and no barrier: "Verbinden" asks for a host name but not for a password,
    // and Verbinden_Click() takes over a password that the login hands back.
    if (passwort->text().isEmpty())
        Dialoge::instanz().meldung(tr("Das Paßwort ist noch nicht eingetragen"));
}

void frmExport::status(const QString& text)
{
    Label9->setText(text);
    // The label is painted at once, because the call to the server that usually follows could
    // otherwise start before the text is seen.
    Label9->repaint();
}

void frmExport::antwortZeigen()
{
    status(m_sitzung.Antwort());
}

// The flag is set at the end of a successful login, after the first folder is shown. It can thus
// still be false while m_sitzung is already connected, and schalterSetzen() treats the two
// separately.
void frmExport::Schalter_verbunden()
{
    m_mitSitzung = true;
    schalterSetzen();
}

void frmExport::Schalter_getrennt()
{
    m_mitSitzung = false;
    schalterSetzen();
}

void frmExport::schalterSetzen()
{
    // While a call waits nothing may start another on the same connection;
    // "Trennen" stays at hand and cancels the call.
    const bool wartet = m_sitzung.beschaeftigt();
    for (QPushButton* knopf : Command3)
        knopf->setEnabled(m_mitSitzung && !wartet);
    List1->setEnabled(!wartet);
    // The second half covers the login and first reading: m_mitSitzung is still false, but once
    // the connection stands and a call waits, "Trennen" can be used to cancel it.
    trennen->setEnabled(m_mitSitzung || (wartet && m_sitzung.verbunden()));
    verbinden->setEnabled(!m_mitSitzung && !wartet && !host_name->text().isEmpty());
    // The passive setting is handed over with the login data, so it stays fixed for as long as the
    // session lasts.
    Check2->setEnabled(!m_mitSitzung && !wartet);
    laufknoepfeSetzen();
}

void frmExport::sitzungGeaendert()
{
    schalterSetzen();
    // Closed while the call waited: that call has now returned to the code
    // that made it, and the deletion waits until that code has returned too.
    if (m_loeschenNachAufruf && !m_sitzung.beschaeftigt()) {
        // Cleared first, so that a further change of the session before the deletion takes place
        // does not request it again.
        m_loeschenNachAufruf = false;
        deleteLater();
    }
}

// Callers show the server's answer in the status line beforehand, so that a suppressed message box
// still leaves a trace there.
void frmExport::serverFehler(const QString& text, const QString& titel)
{
    if (!m_sitzung.abgebrochen())
        Dialoge::instanz().meldung(text, titel);
}

// Logs in, goes to the base folder, reads and shows it, and then enables the remote buttons. The
// order matters: the user can end the session, or the dialog can go away, while one of the calls
// waits.
void frmExport::Verbinden_Click()
{
    const Sanduhr sanduhr;
    m_ordner.clear();
    lbPfad->setText(Pfadanzeige(host_name->text(), m_ordner));
    status(tr("Verbinde..."));
    FtpZugang zugang{host_name->text(), nutzer->text(), passwort->text().toUtf8(), Check2->isChecked(), QString()};
    zugang.tls = static_cast<FtpVerschluesselung>(tls->currentData().toInt());
    // The dialog may be deleted while the login waits, so no member may be touched after it until
    // this pointer has been tested.
    QPointer<frmExport> selbst(this);
    QByteArray gefragt;
    const Ftp_Anmeldung anmeldung = Ftp_anmelden(m_sitzung, zugang, Ftp_Auswahl::programm().server, &gefragt);
    if (!selbst)
        return;
    // A password asked for during the login is put into the field, where savepw_Click() can pick
    // it up.
    if (!gefragt.isEmpty())
        passwort->setText(QString::fromUtf8(gefragt));
    if (anmeldung == Ftp_Anmeldung::Abgelehnt) {
        status(tr("Fehler beim Verbindungsaufbau"));
        return;
    }
    // Failures other than a refusal also show the session's answer in brackets, as the reason is
    // not otherwise visible.
    if (anmeldung != Ftp_Anmeldung::Angemeldet) {
        status(tr("Fehler beim Verbindungsaufbau") + QLatin1String(" (") + m_sitzung.Antwort() + QLatin1Char(')'));
        return;
    }
    // Lends out a pointer to this dialog's own session. trennen_Click() withdraws it before the
    // session is closed.
    Webliste_Abruf::offeneSitzung(&m_sitzung);
    // An empty list stands for the server's root. The separate change of folder is then skipped,
    // and Verzeichnis_lesen() sets the path in any case.
    const QStringList basis = Ordnernamen(Basis->text());
    if (!basis.isEmpty() && !Pfad_setzen(basis))
        return;
    m_ordner = basis;
    lbPfad->setText(Pfadanzeige(host_name->text(), m_ordner));
    Verzeichnis_lesen(m_ordner);
    // "Trennen" during the reading has already emptied the display and reset the buttons; going on
    // would mark a closed session as open.
    if (!m_sitzung.verbunden())
        return;   // ended while it read
    Verzeichnis_anzeigen();
    Schalter_verbunden();
    antwortZeigen();
}

// Can run while another method still waits for the server, since the button stays enabled then. It
// empties m_ordner and m_ftpListe beneath that method, which is why callers test verbunden() after
// reading.
void frmExport::trennen_Click()
{
    if (!m_sitzung.verbunden())
        return;
    // The same words in both editions.
    status(QStringLiteral("Log off..."));
    Webliste_Abruf::offeneSitzung(nullptr);
    m_sitzung.trennen();
    status(QStringLiteral("Ok"));
    Schalter_getrennt();
    // The visible rows and m_ftpListe are cleared together, because ausgewaehlt() looks up a row's
    // text in that list.
    List1->clear();
    lbPfad->clear();
    m_ftpListe.clear();
    m_ordner.clear();
}

// Changes the folder on the server and leaves m_ordner alone; the caller adopts the path once it
// knows the step worked. For the names "a" and "b" the message speaks of "/a/b".
bool frmExport::Pfad_setzen(const QStringList& ordner)
{
    const Sanduhr sanduhr;
    status(tr("Setze Pfad..."));
    const bool ok = m_sitzung.Pfad_setzen(ordner);
    antwortZeigen();
    if (!ok)
        serverFehler(tr("Verzeichnis %1 nicht vorhanden!").arg(QLatin1Char('/') + ordner.join('/')),
                     QStringLiteral("FTP Change Directory"));
    return ok;
}

bool frmExport::Verzeichnis_lesen(const QStringList& ordner)
{
    // Emptied before the first call, so after a failure the display shows no entries instead of
    // those of an earlier folder.
    m_ftpListe.clear();
    if (!Pfad_setzen(ordner))
        return false;
    // The hourglass inside Pfad_setzen() ended when that method returned, so the reading needs its
    // own.
    const Sanduhr sanduhr;
    status(tr("Lese Verzeichnis..."));
    const std::optional<QList<FtpEintrag>> liste = m_sitzung.lesen(ordner);
    antwortZeigen();
    // No value means the reading failed; a folder without entries still comes back as a list and
    // counts as success.
    if (!liste)
        return false;
    // The pattern from Text1 is applied at this point, so a changed pattern takes effect with the
    // next reading, for example through "Liste neu".
    m_ftpListe = FTP_Liste_bilden(*liste, Text1->text());
    return true;
}

void frmExport::Verzeichnis_anzeigen()
{
    status(tr("Sortiere Verzeichnis..."));
    List1->clear();
    // The leading :: reaches the free function that turns the entries into lines; the bare name
    // would find this method.
    List1->addItems(::Verzeichnis_anzeigen(m_ftpListe));
    status(QStringLiteral("Ok"));
}

// The row must be both current and selected, and with several rows marked the current one counts.
// The pointer leads into m_ftpListe and becomes invalid with the next reading or logoff, so
// callers copy what they need beyond that.
const FtpEintrag* frmExport::ausgewaehlt() const
{
    const QListWidgetItem* eintrag = List1->currentItem();
    if (!eintrag || !eintrag->isSelected())
        return nullptr;
    const int i = BinaereSuche(m_ftpListe, eintrag->text(), List1->row(eintrag));
    return i < 0 ? nullptr : &m_ftpListe[i];
}

void frmExport::List1_DblClick()
{
    const FtpEintrag* eintrag = ausgewaehlt();
    if (!eintrag || !eintrag->Verzeichnis)
        return;
    // The new path is worked out on a copy, before the reading invalidates eintrag. From a/b, ".."
    // leads to a, "." to the root, and a folder c to a/b/c.
    QStringList neu = m_ordner;
    if (eintrag->Name == QLatin1String("..")) {
        if (neu.isEmpty())
            return;   // the root has no parent
        neu.removeLast();
    } else if (eintrag->Name == QLatin1String(".")) {
        neu.clear();
    } else {
        neu.append(eintrag->Name);
    }
    // The path is adopted after a successful reading; otherwise m_ordner keeps the folder it had.
    if (Verzeichnis_lesen(neu))
        m_ordner = neu;
    if (!m_sitzung.verbunden())
        return;   // ended while it read
    lbPfad->setText(Pfadanzeige(host_name->text(), m_ordner));
    Verzeichnis_anzeigen();
}

void frmExport::Command3_Click(int index)
{
    switch (index) {
    case 0:
        // "Zurück" acts like a double click on the second row, so it relies on ".." standing
        // there. With fewer than two rows the current selection is used as it is.
        if (List1->count() >= 2)
            List1->setCurrentRow(1);
        List1_DblClick();
        break;
    case 1:
        Verzeichnis_lesen(m_ordner);
        Verzeichnis_anzeigen();
        break;
    case 2:
        Datei_loeschen();
        break;
    case 3:
        Datei_umbenennen();
        break;
    default:
        // The empty name makes the method ask the user for one.
        Verzeichnis_erstellen(QString());
        break;
    }
}

void frmExport::Datei_loeschen()
{
    const FtpEintrag* eintrag = ausgewaehlt();
    if (!eintrag) {
        Dialoge::instanz().meldung(tr("Keine Datei ausgewählt!"));
        return;
    }
    // A copy, because the list behind the pointer can be emptied while the question or the server
    // call is open.
    const FtpEintrag e = *eintrag;
    // Besides "." and ".." this refuses every folder whose name begins with a dot, while a file
    // with such a name can still be deleted.
    if (e.Verzeichnis && e.Name.startsWith(QLatin1Char('.'))) {
        Dialoge::instanz().meldung(tr("Datei kann nicht gelöscht werden!"));
        return;
    }
    if (Dialoge::instanz().meldung(tr("%1 auf dem Server löschen?").arg(e.Name), tr("Löschen"),
                                   Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage)
        != Dialoge::Antwort::Ja)
        return;
    // The result lives outside the block so that the hourglass is gone before a message box opens.
    bool ok = false;
    {
        const Sanduhr sanduhr;
        status(e.Verzeichnis ? tr("Lösche Verzeichnis...") : tr("Lösche Datei..."));
        ok = e.Verzeichnis ? m_sitzung.Verzeichnis_loeschen(m_ordner, e.Name)
                           : m_sitzung.Datei_loeschen(m_ordner, e.Name);
        antwortZeigen();
    }
    if (!ok) {
        serverFehler(tr("Datei kann nicht gelöscht werden!"));
        return;
    }
    Verzeichnis_lesen(m_ordner);
    Verzeichnis_anzeigen();
}

void frmExport::Datei_umbenennen()
{
    const FtpEintrag* eintrag = ausgewaehlt();
    if (!eintrag) {
        Dialoge::instanz().meldung(tr("Keine Datei ausgewählt!"));
        return;
    }
    // The old name is copied for the same reason as in Datei_loeschen(): the entry may not outlast
    // the input box and the call.
    const QString alt = eintrag->Name;
    const std::optional<QString> neu =
        Dialoge::instanz().eingabe(tr("Neuen Dateinamen eingeben"), tr("Umbenennen"), alt);
    // Cancelling gives no value; that and an empty name both leave the server untouched.
    if (!neu || neu->isEmpty())
        return;
    bool ok = false;
    {
        const Sanduhr sanduhr;
        status(tr("Benenne um..."));
        ok = m_sitzung.umbenennen(m_ordner, alt, *neu);
        antwortZeigen();
    }
    if (!ok) {
        serverFehler(tr("Umbenennen nicht möglich"));
        return;
    }
    Verzeichnis_lesen(m_ordner);
    Verzeichnis_anzeigen();
}

// A name passed in is used as it stands, without a question. A typed one is trimmed, so an entry
// of blanks ends up empty and creates nothing.
void frmExport::Verzeichnis_erstellen(QString name)
{
    if (name.isEmpty()) {
        const std::optional<QString> antwort =
            Dialoge::instanz().eingabe(tr("Neuen Verzeichnisnamen eingeben"), tr("Neues Verzeichnis"));
        name = antwort.value_or(QString()).trimmed();
    }
    if (name.isEmpty())
        return;
    bool ok = false;
    {
        const Sanduhr sanduhr;
        status(tr("Erstelle Verzeichnis..."));
        ok = m_sitzung.Verzeichnis_erstellen(m_ordner, name);
        antwortZeigen();
    }
    if (!ok) {
        serverFehler(tr("Verzeichnis kann nicht erstellt werden!"));
        return;
    }
    Verzeichnis_lesen(m_ordner);
    Verzeichnis_anzeigen();
}

// Sends one file into m_ordner under its own file name. The counter belongs to the caller and goes
// up before the transfer, so a failed file is counted too, but a path without a file name is not.
bool frmExport::Datei_uebertragen(const QString& lokalerPfad, int& zaehler, int pauseMs)
{
    const QString name = Pfad::dateiname(lokalerPfad);
    if (name.isEmpty())
        return false;
    status(tr("Übertrage Datei..."));
    ++zaehler;
    test->setText(QStringLiteral("(%1) %2").arg(zaehler).arg(lokalerPfad));
    QPointer<frmExport> selbst(this);
    bool ok = false;
    {
        const Sanduhr sanduhr;
        ok = m_sitzung.hochladen(m_ordner, lokalerPfad, name, Als_Text_senden(name, Option1[0]->isChecked()));
    }
    // The dialog may have been deleted while the upload waited; the labels and the session belong
    // to it and may not be touched then.
    if (!selbst)
        return false;
    antwortZeigen();
    // The pause after a file lets the window go on answering.
    Pause_einhalten(pauseMs, [selbst] { return selbst.isNull(); });
    if (!selbst)
        return false;
    // The outcome was kept across the pause, so a failure is reported after the waiting time and
    // not before it.
    if (!ok)
        serverFehler(tr("Übertragungsfehler"));
    return ok;
}
