// The export dialog's frame, its common area and the local tab: the lists of
// what a key needs, the bytes, and the target folder.
#include "publish/frmexport.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "publish/exportdialog.h"
#include "publish/platzanzeige.h"
#include "publish/serverliste.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "settings/schluesselliste.h"
#include "settings/serverprofil.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The dialog deletes itself when it closes; the QPointer then turns null on its own, so instanz()
// can build a new one and vorhanden() hands out no dangling pointer.
QPointer<frmExport> g_dialog;

// The current group's folder: key texts are read there.
QString gruppenordner()
{
    const QString kurzform = Aktueller_Gruppeneintrag().Kurzform;
    // Without a group or a base directory the result is empty, which auftrag() tests before it
    // looks for texts; otherwise the path ends in "/".
    if (kurzform.isEmpty() || Einstellungen.Stammverzeichnis.isEmpty())
        return QString();
    return Pfad::verbinden(Einstellungen.Stammverzeichnis, kurzform) + QLatin1Char('/');
}

// The entry of the current key, or null when the table has no valid current index, so callers test
// it. The pointer leads into the program's table: fetch it afresh rather than keep it while events
// run, as the current key can change.
const Textfenster_Eintrag* aktuellerText()
{
    const Texttabelle& tabelle = Texttabelle::programm();
    return tabelle.gueltig(tabelle.Aktueller_Text()) ? &tabelle.eintrag(tabelle.Aktueller_Text()) : nullptr;
}

// The name of the key's page. The English program names a text's page in
// its record only once the page is made; until then it is the name the page
// will get.
QString seitenname(const Textfenster_Eintrag& text)
{
    if (!text.HTML_Name.isEmpty())
        return text.HTML_Name;
    return Pfad::dateiname(Seitenpfad_fuer(text));
}

QString bytesText(qint64 bytes)
{
    // The default locale groups the digits: 1234567 reads "1.234.567" in a German locale. Such
    // text is for display; platz_zeigen keeps the plain number beside it.
    return QLocale().toString(bytes);
}

QListWidget* dateiliste(QWidget* eltern, const QString& name)
{
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(name);
    // The list orders its entries by itself, so a row number does not tell an entry's place in the
    // string list it was filled from.
    liste->setSortingEnabled(true);
    return liste;
}

} // namespace

// Makes the dialog on first use but does not show it. The pointer holds until the dialog closes
// and deletes itself, so callers ask again instead of keeping it.
frmExport* frmExport::instanz()
{
    if (!g_dialog)
        g_dialog = new frmExport();
    return g_dialog;
}

// Null when no dialog exists; unlike instanz() it does not make one, so asking has no side effect.
frmExport* frmExport::vorhanden()
{
    return g_dialog;
}

// The order of the steps matters: both tabs and the right side come first, because setting the
// target writes to labels they create, and the signal of the tab widget is connected after that.
frmExport::frmExport() : QWidget(Dialoge::hauptfenster(), Qt::Tool)
{
    setObjectName(QStringLiteral("frmExport"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Bestimmungstabelle exportieren"));

    sstab1 = new QTabWidget(this);
    sstab1->setObjectName(QStringLiteral("sstab1"));
    sstab1->addTab(lokalerTab(), tr("Lokal"));
    sstab1->addTab(entfernterTab(), tr("Entfernt"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sstab1, 1);
    layout->addWidget(rechteSeite(), 1);

    // Loading: the lists start empty; the target folder comes from the
    // settings once, here. A stored target in the base directory (the group
    // folder was the old default) gives way to the program's own folder.
    m_listen = Exportlisten{};
    if (const Textfenster_Eintrag* text = aktuellerText())
        m_quellordner = text->Gruppenordner;
    // The default serves twice: Ini_lesen gets it for a missing entry, and the test below puts it
    // in place of a stored blank. The blank needs its own test, since Ziel_im_Stammverzeichnis is
    // false for an empty path and would let it through.
    const QString vorgabe = Exportordner_Vorgabe();
    const QString gespeichert = Ini_lesen(QStringLiteral("export"), QStringLiteral("ziel"), vorgabe);
    zielSetzen(gespeichert.trimmed().isEmpty() || Ziel_im_Stammverzeichnis(gespeichert, Einstellungen.Stammverzeichnis)
                   ? vorgabe
                   : gespeichert);
    // The callback holds `this`, so the destructor has to take it off again.
    m_sitzung.beobachten([this] { sitzungGeaendert(); });
    Schalter_getrennt();
    laufknoepfeSetzen();
    // Connected late on purpose: a tab widget reports a change of tab when its first tab is added,
    // and sstab1_Click would then run on a half-built dialog.
    connect(sstab1, &QTabWidget::currentChanged, this, [this](int tab) { sstab1_Click(tab); });
    profilZeigen();
}

frmExport::~frmExport()
{
    // The session would otherwise still hold a callback into this object while its members are
    // being destroyed. Both calls are needed here although closeEvent does part of the work: a
    // main window that deletes its children sends them no close event.
    m_sitzung.beobachten(nullptr);
    Webliste_Abruf::offeneSitzung(nullptr);
}

QWidget* frmExport::lokalerTab()
{
    auto* tab = new QWidget(this);
    auto* layout = new QGridLayout(tab);
    auto* zielBeschriftung = new QLabel(tr("Ziel&verzeichnis:"), tab);
    layout->addWidget(zielBeschriftung, 0, 0);
    ziel = new QLineEdit(tab);
    ziel->setObjectName(QStringLiteral("ziel"));
    // The user cannot type a path. A folder picked or created with the two buttons below passes
    // zielErlaubt before it is shown here.
    ziel->setReadOnly(true);
    // The "&" marks the access key that takes the user to the folder.
    zielBeschriftung->setBuddy(ziel);
    layout->addWidget(ziel, 1, 0, 1, 2);
    auto* waehlen = new QPushButton(tr("&Wählen..."), tab);
    waehlen->setObjectName(QStringLiteral("zielWaehlen"));
    connect(waehlen, &QPushButton::clicked, this, [this] { zielWaehlen_Click(); });
    layout->addWidget(waehlen, 2, 0);
    auto* neuVerz = new QPushButton(tr("Neues Verzeichnis"), tab);
    neuVerz->setObjectName(QStringLiteral("neuVerz"));
    connect(neuVerz, &QPushButton::clicked, this, [this] { neuVerz_Click(); });
    layout->addWidget(neuVerz, 2, 1);
    layout->addWidget(new QLabel(tr("Freier Speicher (Byte)"), tab), 3, 0);
    frei = new QLabel(tab);
    frei->setObjectName(QStringLiteral("frei"));
    layout->addWidget(frei, 3, 1);
    layout->addWidget(new QLabel(tr("benötigter Speicher (Byte)"), tab), 4, 0);
    bedarf = new QLabel(tab);
    bedarf->setObjectName(QStringLiteral("bedarf"));
    layout->addWidget(bedarf, 4, 1);
    layout->setRowStretch(5, 1);
    return tab;
}

// Builds what both tabs share: the file lists, the range of texts, the options and the buttons.
// The handlers hang on clicked, which setChecked() does not emit, so code that sets a box or
// button has to call the matching handler itself if the lists are to follow.
QWidget* frmExport::rechteSeite()
{
    auto* seite = new QWidget(this);
    auto* layout = new QVBoxLayout(seite);

    SSTab2 = new QTabWidget(seite);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    abba = dateiliste(SSTab2, QStringLiteral("abba"));
    Texta = dateiliste(SSTab2, QStringLiteral("Texta"));
    Scana = dateiliste(SSTab2, QStringLiteral("Scana"));
    SSTab2->addTab(abba, tr("Bilder"));
    SSTab2->addTab(Texta, tr("Texte"));
    SSTab2->addTab(Scana, QStringLiteral("Scans"));
    auto* info = new QLabel(seite);
    info->setWordWrap(true);
    // The same words in both editions.
    info->setText(QStringLiteral(
        "Die Optionen 'Auch Verweise exportieren', 'Nur Text' und 'Nur jüngere' sind auch beim Export via FTP "
        "('Entfernt') wirksam, die Dateilisten werden aber nicht dargestellt. In diesem Modus werden nur "
        "HTML-Dateien exportiert. Die weitere Bearbeitung der Server-Verzeichnisse sollte mit einem speziellen "
        "FTP-Programm erfolgen.\n\nIm ausgewählten Verzeichnis des Ziellaufwerks werden - falls noch nicht "
        "vorhanden - die Unterverzeichnisse TEXTE, SCANS und BILDER angelegt und die aktuell angezeigte "
        "Bestimmungsdatei mit den dazugehörigen Abbildungen jeweils in das entsprechende Verzeichnis kopiert. - "
        "Bei Auswahl der Option werden auch alle Dateien exportiert, auf die Verweise vorhanden sind."));
    SSTab2->addTab(info, QStringLiteral("Info"));
    layout->addWidget(SSTab2, 1);

    // The group makes the three ranges exclude one another; auftrag() relies on at most one of
    // them being set.
    auto* umfang = new QButtonGroup(seite);
    Aktuell = new QRadioButton(tr("Aktueller Text"), seite);
    Aktuell->setObjectName(QStringLiteral("Aktuell"));
    Aktuell->setToolTip(QStringLiteral("Nur den angezeigten Text veröffentlichen"));
    Aktuell->setChecked(true);
    AlleTexte = new QRadioButton(tr("Alle Texte"), seite);
    AlleTexte->setObjectName(QStringLiteral("AlleTexte"));
    AlleTexte->setToolTip(QStringLiteral("Alle im Textverzeichnis vorhandenen Texte veröffentlichen"));
    Recomp = new QRadioButton(tr("Neu kompilieren"), seite);
    Recomp->setObjectName(QStringLiteral("Recomp"));
    Recomp->setToolTip(QStringLiteral("Alle veröffentlichten neu kompilieren und ersetzen"));
    for (QRadioButton* knopf : {Aktuell, AlleTexte, Recomp}) {
        umfang->addButton(knopf);
        layout->addWidget(knopf);
    }
    connect(Aktuell, &QRadioButton::clicked, this, [this] { Aktuell_Click(); });
    connect(AlleTexte, &QRadioButton::clicked, this, [this] { AlleTexte_Click(); });
    connect(Recomp, &QRadioButton::clicked, this, [this] { Recomp_Click(); });

    aDatei = new QLabel(seite);
    aDatei->setObjectName(QStringLiteral("aDatei"));
    aDatei->setStyleSheet(QStringLiteral("color: blue"));
    layout->addWidget(aDatei);
    bitte_warten = new QLabel(tr("Bitte warten ..."), seite);
    bitte_warten->setStyleSheet(QStringLiteral("color: white; background: red; font-weight: bold; font-size: 14pt"));
    bitte_warten->hide();
    layout->addWidget(bitte_warten);

    HTMLStart = new QCheckBox(tr("&Neue Startseite"), seite);
    HTMLStart->setObjectName(QStringLiteral("HTMLStart"));
    Check1 = new QCheckBox(tr("Auch Verweise exportieren"), seite);
    Check1->setObjectName(QStringLiteral("Check1"));
    juengere = new QCheckBox(tr("Nur jüngere"), seite);
    juengere->setObjectName(QStringLiteral("juengere"));
    juengere->setChecked(true);
    nur_text = new QCheckBox(tr("Nur Text (ohne Kopf, Abb., Scans)"), seite);
    nur_text->setObjectName(QStringLiteral("nur_text"));
    for (QCheckBox* box : {HTMLStart, Check1, juengere, nur_text})
        layout->addWidget(box);
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // This box changes which files count, not which are listed as sources, so the sums are worked
    // out again without gathering anew.
    connect(juengere, &QCheckBox::clicked, this, [this] { platz_zeigen(); });
    connect(nur_text, &QCheckBox::clicked, this, [this] { nur_text_Click(); });

    // The box is the parent of its three buttons, which makes them a choice of their own: picking
    // one does not release the range buttons above. Their index follows the values of
    // Exportauftrag::art, so 2 is "HTML und Text"; keep the order.
    auto* art = new QGroupBox(seite);
    auto* artLayout = new QVBoxLayout(art);
    const QString artTexte[3] = {tr("Nur HTML"), tr("Nur Text"), tr("HTML und Text")};
    for (int i = 0; i < 3; ++i) {
        option2[i] = new QRadioButton(artTexte[i], art);
        option2[i]->setObjectName(QStringLiteral("option2_%1").arg(i));
        artLayout->addWidget(option2[i]);
    }
    option2[0]->setChecked(true);
    layout->addWidget(art);

    test = new QLabel(seite);
    test->setObjectName(QStringLiteral("test"));
    layout->addWidget(test);
    HTMLTransfer = new QPushButton(tr("&HTML aktualisieren"), seite);
    HTMLTransfer->setObjectName(QStringLiteral("HTMLTransfer"));
    connect(HTMLTransfer, &QPushButton::clicked, this, [this] { HTMLTransfer_Click(); });
    cmdExport = new QPushButton(tr("&Exportieren"), seite);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    cmdCancel = new QPushButton(tr("&Schließen"), seite);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* knopf : {HTMLTransfer, cmdExport, cmdCancel})
        knoepfe->addWidget(knopf);
    layout->addLayout(knoepfe);

    return seite;
}

void frmExport::showEvent(QShowEvent* ereignis)
{
    // Shown again before the call it was closed under had returned: it stays.
    if (m_loeschenNachAufruf) {
        // Takes back both marks closeEvent set, so that the next close deletes the dialog in the
        // usual way.
        m_loeschenNachAufruf = false;
        setAttribute(Qt::WA_DeleteOnClose);
    }
    QWidget::showEvent(ereignis);
    // Runs at each showing, also when the window returns from being minimised, because the current
    // key may have changed meanwhile.
    Form_Activate();
}

// Brings the dialog up to date with the current key. Without a current text the source folder, the
// name shown and the page length keep their former values. The page length has to be set before
// Speicher_frei, which compares it with the free space.
void frmExport::Form_Activate()
{
    // Online every listed file goes; the box keeps its value for later.
    juengere->setEnabled(!Ansichtszustand.Online_Modus);
    const Textfenster_Eintrag* text = aktuellerText();
    if (text) {
        m_quellordner = text->Gruppenordner;
        aDatei->setText(seitenname(*text));
        m_seitenlaenge = Dateilaenge_von(text->HTML_Pfad);
    }
    // Lists with exactly one key text are gathered again for the key that is current now. Empty
    // lists, or lists of say 12 texts, stay as they are, which spares a long search at every
    // showing.
    if (m_listen.Textliste.size() == 1) {
        vorbereiten();
        Fundorte_sammeln();
    }
    Speicher_frei();
    Set_FTP();
}

// Takes a snapshot of the settings, the boxes and the current key at the moment of the call.
// Nothing is cached, so a handler that changed a box gets the new state; for all texts each call
// reads the folder from disk again.
Sammelauftrag frmExport::auftrag() const
{
    Sammelauftrag a;
    a.gruppenordner = gruppenordner();
    a.quellordner = m_quellordner;
    a.stammverzeichnis = Einstellungen.Stammverzeichnis;
    a.webpfad = Einstellungen.Webpfad;
    a.textordner = Edition::aktuell().textordner;
    a.englisch = Edition::aktuell().englisch();
    a.frames = Einstellungen.Frames_ein;
    a.verweise = Check1->isChecked();
    // With neither of the two other ranges checked, the current text is the range.
    a.umfang = AlleTexte->isChecked() ? Exportumfang::AlleTexte
               : Recomp->isChecked()  ? Exportumfang::NeuKompilieren
                                      : Exportumfang::AktuellerText;
    if (const Textfenster_Eintrag* text = aktuellerText())
        a.aktuellerText = text->Dateiname;
    if (a.umfang == Exportumfang::AlleTexte && !a.gruppenordner.isEmpty()) {
        // If the text folder is not found or cannot be opened, the file list stays empty and
        // AlleTexte_Click shows a count of 0.
        const std::optional<QString> ordner = Pfad::imOrdner(a.gruppenordner, a.textordner);
        Schluesselliste liste;
        liste.setPattern(QStringLiteral("*.txt;*.rtf"));
        if (ordner && liste.setPath(*ordner))
            a.dateiliste = liste.dateien();
    }
    if (a.umfang == Exportumfang::NeuKompilieren) {
        // The names are copied out of the group's web list, so the order does not depend on that
        // list afterwards.
        for (const Dateieintrag& e : Aktueller_Gruppeneintrag().Webliste.eintraege())
            a.webliste.append(e.Name);
    }
    // The callback holds the label, not the dialog; it must not be called once the dialog is gone.
    QLabel* fortschritt = test;
    a.fortschritt = [fortschritt](int index, const QString& pfad) {
        // Index 0 with "a.txt" shows "(1) a.txt". The number is filled in first, so a "%1" inside
        // a path stays as it is.
        fortschritt->setText(QStringLiteral("(%1) %2").arg(index + 1).arg(pfad));
        // Gathering runs without returning to the event loop, so the label has to be painted at
        // once to show any progress.
        fortschritt->repaint();
    };
    return a;
}

// Gathers the lists anew and shows them with their sums. The "::" is needed below because this
// method hides the free function of the same name; the notice is painted by hand because the
// gathering blocks the event loop.
void frmExport::vorbereiten()
{
    bitte_warten->show();
    bitte_warten->repaint();
    const Sammelauftrag a = auftrag();
    ::vorbereiten(m_listen, a);
    platz_zeigen();
    bitte_warten->hide();
}

// Works on m_listen as vorbereiten left it, so it comes after that call; all callers here keep to
// this order.
void frmExport::Fundorte_sammeln()
{
    ::Fundorte_sammeln(m_listen, auftrag());
}

// Fills the three lists and the sum from m_listen without gathering anything. It has to run again
// whenever the target, "Nur jüngere" or "Nur Text" changes, since all three enter the calculation.
void frmExport::platz_zeigen()
{
    const Platzanzeige anzeige = ::platz_zeigen(m_listen, m_quellordner, zielordner(), Edition::aktuell().textordner,
                                                juengere->isChecked(), nur_text->isChecked());
    Texta->clear();
    Scana->clear();
    abba->clear();
    Texta->addItems(anzeige.texte);
    Scana->addItems(anzeige.scans);
    abba->addItems(anzeige.bilder);
    bedarf->setText(bytesText(anzeige.bytes));
    // The plain number for readers in code, which need not take the grouped digits of the label
    // apart.
    bedarf->setProperty("bytes", anzeige.bytes);
    Speicher_frei();
}

void frmExport::Aktuell_Click()
{
    // Following references is a choice for a single text; the two other ranges lock the box but
    // leave its check mark, which counts again from here on.
    Check1->setEnabled(true);
    Check1_Click();
    if (const Textfenster_Eintrag* text = aktuellerText())
        aDatei->setText(seitenname(*text));
}

void frmExport::AlleTexte_Click()
{
    Check1->setEnabled(false);
    vorbereiten();
    Fundorte_sammeln();
    // Counts the files in the text folder, read afresh by auftrag(), whereas Recomp_Click counts
    // the key texts that were gathered.
    const int anzahl = static_cast<int>(auftrag().dateiliste.size());
    aDatei->setText(tr("Alle %1 Bestimmungsdateien").arg(anzahl));
}

void frmExport::Recomp_Click()
{
    Check1->setEnabled(false);
    vorbereiten();
    Fundorte_sammeln();
    // The published pages are to be built anew: the button that does it
    // stands out until it has run.
    HTMLTransfer->setStyleSheet(QStringLiteral("background: yellow"));
    aDatei->setText(tr("Alle %1 Bestimmungsdateien").arg(m_listen.Textliste.size()));
}

void frmExport::Check1_Click()
{
    vorbereiten();
    // The upload sends pages: those of the keys now listed are built first.
    if (sstab1->currentIndex() == 1) {
        // Building pages and the processEvents below can let the user close the dialog, which then
        // deletes itself. After each of the two calls the pointer is tested before a member is
        // touched.
        QPointer<frmExport> selbst(this);
        HTMLTransfer_Click();
        if (!selbst)
            return;
        const Texttabelle& tabelle = Texttabelle::programm();
        // Texts count from 1 and tabs from 0: text 3 lies on tab 2. With 0 no text is current and
        // there is no tab to choose.
        if (Ladeumgebung* umgebung = Ladeumgebung::programm(); umgebung && tabelle.Aktueller_Text() > 0)
            umgebung->tabWaehlen(tabelle.Aktueller_Text() - 1);
        QCoreApplication::processEvents();
        if (!selbst)
            return;
        // Choosing the tab may have brought another window forward; once the pending events are
        // done, the dialog comes back to the front.
        activateWindow();
    }
    Fundorte_sammeln();
}

void frmExport::nur_text_Click()
{
    // The empty style sheet gives the picture list its normal colour back when the box is cleared.
    abba->setStyleSheet(nur_text->isChecked() ? QStringLiteral("color: palette(button)") : QString());
    platz_zeigen();
}

// The line edit is where the target is kept; there is no second copy. The path ends in "/" unless
// it is empty.
QString frmExport::zielordner() const
{
    return ziel->text();
}

// Sets the target without checking or creating it; callers do that first. It is written to the
// settings when the dialog closes, not here.
void frmExport::zielSetzen(const QString& ordner)
{
    QString pfad = ordner;
    // "/tmp/export" becomes "/tmp/export/", so that a name can be appended directly. An empty path
    // stays empty, as a lone "/" would mean the root directory.
    if (!pfad.isEmpty() && !pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    ziel->setText(pfad);
    // Speicher_frei writes to this label, so it waits until the label exists.
    if (bedarf)
        Speicher_frei();
}

void frmExport::zielWaehlen_Click()
{
    const std::optional<QString> gewaehlt =
        Dialoge::instanz().ordnerWaehlen(tr("Zielverzeichnis"), zielordner());
    // No value means the user cancelled, and a refused folder has already been reported; in both
    // cases the old target stays. After a change the sums are worked out again, because copies
    // already in the new target can count as up to date.
    if (gewaehlt && zielErlaubt(*gewaehlt)) {
        zielSetzen(*gewaehlt);
        platz_zeigen();
    }
}

// Tells the user why a folder is refused and returns false; a permitted folder gives no message.
// Call it before the target is set or a folder is made.
bool frmExport::zielErlaubt(const QString& ordner)
{
    if (!Ziel_im_Stammverzeichnis(ordner, Einstellungen.Stammverzeichnis))
        return true;
    Dialoge::instanz().meldung(
        tr("Das Zielverzeichnis %1 ist das Basisverzeichnis %2, liegt darin oder enthält es: der Export würde "
           "die Bestimmungstabellen selbst überschreiben. Bitte ein Verzeichnis außerhalb des "
           "Basisverzeichnisses wählen.")
            .arg(ordner, Einstellungen.Stammverzeichnis),
        QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
    return false;
}

void frmExport::neuVerz_Click()
{
    const std::optional<QString> antwort = Dialoge::instanz().eingabe(
        tr("Einen Namen für des neue Verzeichnis eingeben:"), tr("Neues Verzeichnis anlegen"));
    // A cancelled prompt and a name of nothing but spaces both end here without a message. Any
    // other name is used as typed, spaces included.
    if (!antwort || QString(*antwort).remove(QLatin1Char(' ')).isEmpty())
        return;
    // The target ends in "/", so "/tmp/export/" and "neu" give "/tmp/export/neu/".
    const QString pfad = zielordner() + *antwort + QLatin1Char('/');
    // Checked before anything is made, so a refused folder leaves no trace on the disk.
    if (!zielErlaubt(pfad))
        return;
    // The name is tested before mkpath runs, so one that fails the test creates nothing. mkpath
    // also makes folders in between and succeeds when the folder exists already; such a name
    // simply selects it.
    if (!Pfad::bleibtInnerhalb(*antwort) || !QDir().mkpath(pfad)) {
        Dialoge::instanz().meldung(tr("Verzeichnis %1 konnte nicht erstellt werden.").arg(pfad), QString(),
                                   Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return;
    }
    zielSetzen(pfad);
    platz_zeigen();
}

void frmExport::Speicher_frei()
{
    // A target not made yet is measured on the drive that will hold it.
    const qint64 freiBytes = Freier_Speicher(zielordner());
    frei->setText(freiBytes >= 0 ? bytesText(freiBytes) : QString());
    // An unknown free space comes as -1 and counts as 0 here: a page of 5000 bytes then gets
    // colour 12, as it does when fewer than 5000 bytes are free. With exactly 5000 free it is
    // colour 9.
    const QColor farbe = m_seitenlaenge > std::max<qint64>(freiBytes, 0) ? Farben::palette(12) : Farben::palette(9);
    bedarf->setStyleSheet(QStringLiteral("color: %1").arg(farbe.name()));
}

void frmExport::cmdCancel_Click()
{
    // Goes through closeEvent, so this button too is refused while a run is going.
    close();
}

void frmExport::closeEvent(QCloseEvent* ereignis)
{
    // A run holds the session and the lists until it has ended.
    if (m_laeuft) {
        // The window stays open, and neither the settings nor the session are touched.
        ereignis->ignore();
        return;
    }
    // A call that waits for the server is cancelled with the session below.
    // The code that made the call still runs under this event and returns
    // through the dialog when the wait ends, so the dialog goes only then.
    if (m_sitzung.beschaeftigt()) {
        // Asked and marked before the session is cut, since cutting it can end the wait. With the
        // attribute left on, Qt would delete the dialog after this event is accepted, under the
        // code still waiting.
        m_loeschenNachAufruf = true;
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    if (m_sitzung.verbunden())
        m_sitzung.trennen();
    // A failed write is reported, but the dialog closes all the same.
    if (!Ini_schreiben(QStringLiteral("export"), QStringLiteral("ziel"), zielordner()))
        Ini_Schreibfehler_melden();
    // The transfer values are stored just when the remote tab is in front; closing from the local
    // tab leaves the stored ones as they were.
    if (sstab1->currentIndex() == 1) {
        Ftp_Uebertragungswerte werte;
        werte.binaer = Option1[1]->isChecked();
        werte.passiv = Check2->isChecked();
        werte.pauseMs = Wartezeit->value();
        Ftp_Uebertragung_schreiben(Ftp_Auswahl::programm().bearbeiter, werte);
    }
    // Done here as well as in the destructor, because a dialog kept for a waiting call lives on
    // after this event.
    Webliste_Abruf::offeneSitzung(nullptr);
    ereignis->accept();
}
