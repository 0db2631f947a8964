// The settings dialog: its layout, loading, the profile list, the group
// fields and applying. The path, program, font and layout handlers are in
// frmini_pfade.cpp.
#include "settings/frmini.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "settings/einstellungsregeln.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/listenabruf.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

bool englisch()
{
    return Edition::aktuell().englisch();
}

// Read-only stops typing alone: setText() still works and still emits textChanged, so the handlers
// behind these boxes run whenever code fills them.
QLineEdit* nurLesen(QWidget* eltern)
{
    auto* feld = new QLineEdit(eltern);
    feld->setReadOnly(true);
    return feld;
}

// The row widget becomes the parent of the field and its buttons through the layout. The stretch
// of 1 gives the field all the spare width.
QWidget* zeile(QWidget* feld, std::initializer_list<QPushButton*> knoepfe)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(feld, 1);
    for (QPushButton* k : knoepfe)
        l->addWidget(k);
    return w;
}

// An equal text is not set again, because setPlainText() would reset the cursor and the undo
// history.
void setzen(QPlainTextEdit* feld, const QString& text)
{
    if (feld->toPlainText() != text)
        feld->setPlainText(text);
}

} // namespace

// The widgets must exist before verbinden() connects them. The boxes stay unfilled until
// Form_Load() is called, which FrmIniDienst::zeigen() does before exec().
frmIni::frmIni(Einstellungsfolgen folgen, QWidget* eltern)
    : QDialog(eltern), m_folgen(std::move(folgen))
{
    setWindowTitle(tr("Einstellungen"));
    aufbauen();
    verbinden();
}

void frmIni::aufbauen()
{
    auto* haupt = new QVBoxLayout(this);
    Anzeige = new QLabel(this);
    Anzeige->setStyleSheet(QStringLiteral("color: blue"));
    haupt->addWidget(Anzeige);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(tr("Bearbeiter"), this));
    clstBearbeiter = new QComboBox(this);
    clstBearbeiter->setStyleSheet(QStringLiteral("color: red"));
    kopf->addWidget(clstBearbeiter, 1);
    haupt->addLayout(kopf);

    sstab1 = new QTabWidget(this);
    sstab1->addTab(grundeinstellungen(), tr("Grundeinstellungen"));
    sstab1->addTab(programme(), tr("Programme + Darstellung"));
    sstab1->addTab(metaangaben(), tr("META-Informationen"));
    haupt->addWidget(sstab1, 1);

    auto* unten = new QHBoxLayout;
    ok = new QPushButton(tr("OK"), this);
    Abbruch = new QPushButton(tr("Abbrechen"), this);
    Ende = new QPushButton(tr("&Übernehmen"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a text box
    // could press one of these three and apply or close by accident.
    ok->setAutoDefault(false);
    Abbruch->setAutoDefault(false);
    Ende->setAutoDefault(false);
    unten->addStretch(1);
    unten->addWidget(ok);
    unten->addWidget(Abbruch);
    unten->addWidget(Ende);
    haupt->addLayout(unten);
}

// Builds the first tab. The page has no parent here; addTab() in aufbauen() takes it over. Its
// text boxes are read-only and get their values through the buttons beside them, apart from the
// column widths that the English edition shows here.
QWidget* frmIni::grundeinstellungen()
{
    auto* seite = new QWidget;
    auto* form = new QFormLayout(seite);
    const auto knopf = [seite](const QString& text) { return new QPushButton(text, seite); };

    DOSadresse = nurLesen(seite);
    DOS = knopf(tr("Ändern"));
    DOS_suchen = knopf(tr("Durchsuchen ..."));
    form->addRow(tr("lokaler DOS-Pfad"), zeile(DOSadresse, {DOS, DOS_suchen}));

    Titel = nurLesen(seite);
    Titel->setEnabled(false);
    Command2 = knopf(tr("Ändern"));
    form->addRow(tr("Werktitel"), zeile(Titel, {Command2}));

    tbOrdnung = nurLesen(seite);
    Neue_Gruppe = knopf(tr("Ändern"));
    form->addRow(tr("aktuelle Artengruppe"), zeile(tbOrdnung, {Neue_Gruppe}));

    tbKuerzel = nurLesen(seite);
    // setText() cuts to this length as well. Gruppe_suchen_Click() relies on that when it hands
    // over a whole folder name.
    tbKuerzel->setMaxLength(5);
    Kurzform_Neu = knopf(tr("Neu"));
    Gruppe_suchen = knopf(tr("Durchsuchen ..."));
    form->addRow(tr("Abkürzung (5 Zeichen)"), zeile(tbKuerzel, {Kurzform_Neu, Gruppe_suchen}));

    LANadresse = nurLesen(seite);
    LAN = knopf(tr("Ändern"));
    LANSuchen = knopf(tr("Durchsuchen ..."));
    form->addRow(tr("LAN-Pfad (Intranet)"), zeile(LANadresse, {LAN, LANSuchen}));

    WEBadresse = nurLesen(seite);
    WEB = knopf(tr("Ändern"));
    form->addRow(tr("WEB-Pfad (Internet)"), zeile(WEBadresse, {WEB}));

    // Fills the caller's array with three radio buttons. Their position is the stored mode:
    // felderFuellen() checks button i for mode i and werte() reads i back, so the order of the
    // texts must not change.
    const auto optionen = [seite](const QString& titel, QRadioButton** knoepfe, const QStringList& texte) {
        auto* box = new QGroupBox(titel, seite);
        auto* l = new QHBoxLayout(box);
        for (int i = 0; i < 3; ++i) {
            knoepfe[i] = new QRadioButton(texte[i], box);
            l->addWidget(knoepfe[i]);
        }
        return box;
    };
    form->addRow(optionen(tr("Cache laden"), Option1,
                          {tr("einmal"), tr("täglich neu"), tr("immer neu")}));
    form->addRow(optionen(tr("Private Dateien"), option2,
                          {tr("Nie veröffentlichen"), tr("Nachfragen"), tr("Immer veröffentlichen")}));
    // The column widths sit on this tab in the English edition and on the second tab otherwise.
    // Ende_Click() picks the tab to show by the same rule, so both places must change together.
    if (englisch())
        form->addRow(spaltenbreiten());
    return seite;
}

// Builds the second tab. The program paths are ordinary editable boxes, unlike the paths on the
// first tab, so a command can be typed as well as browsed for.
QWidget* frmIni::programme()
{
    auto* seite = new QWidget;
    auto* form = new QFormLayout(seite);
    // Takes the member pointers by reference, so each call creates the widgets and stores them in
    // the dialog's own fields.
    const auto programm = [&](const QString& text, QLineEdit*& feld, QPushButton*& knopf) {
        feld = new QLineEdit(seite);
        knopf = new QPushButton(tr("Durchsuchen ..."), seite);
        form->addRow(text, zeile(feld, {knopf}));
    };
    programm(tr("Scan-Betrachter TIFF"), SCANadresse, Scan);
    programm(tr("Scan-Betrachter AWD"), SCANAWDadresse, ScanAWD);
    programm(tr("Scan-Betrachter XIF"), SCANXIFadresse, ScanXIF);
    programm(tr("Bildbearbeitung"), EDITadresse, BILD);
    programm(tr("Datenbank"), DATENadresse, dBank);

    tbSchriftart = nurLesen(seite);
    cmdSchrift = new QPushButton(tr("Ändern"), seite);
    form->addRow(tr("Schriftart"), zeile(tbSchriftart, {cmdSchrift}));

    auto* verweise = new QGroupBox(tr("Verweise ins Internet"), seite);
    auto* v = new QGridLayout(verweise);
    Option3[0] = new QRadioButton(tr("als Kurztext angeben"), verweise);
    Option3[1] = new QRadioButton(tr("Servername angeben"), verweise);
    Option3[0]->setChecked(true);
    kurztext = new QLineEdit(QStringLiteral("hier"), verweise);
    v->addWidget(Option3[0], 0, 0);
    v->addWidget(kurztext, 0, 1);
    v->addWidget(Option3[1], 1, 0);
    form->addRow(verweise);

    // Made in both editions because Form_Load() and Ende_Click() use it without asking for the
    // edition; the English one merely hides it.
    Mouseover = new QCheckBox(QStringLiteral("Mouseover"), seite);
    if (!englisch())
        form->addRow(spaltenbreiten());
    if (!englisch())
        form->addRow(Mouseover);
    else
        Mouseover->hide();
    return seite;
}

// Creates all five width boxes in either edition, since verbinden() connects each of them and
// werte() reads each of them. In the English edition border and spacing are hidden and the text
// column can be typed; otherwise the text column is disabled, because it is worked out from the
// other four.
QWidget* frmIni::spaltenbreiten()
{
    auto* box = new QGroupBox(tr("Spaltenbreite für HTML-Tabellen"));
    auto* form = new QFormLayout(box);
    const auto feld = [box](QLineEdit*& f) { f = new QLineEdit(box); };
    feld(tbGesamt);
    feld(tbBildspalte);
    feld(tbTextspalte);
    feld(tbRahmen);
    feld(tbAbstand);
    form->addRow(tr("Gesamtbreite"), tbGesamt);
    form->addRow(tr("Bildspalte"), tbBildspalte);
    form->addRow(tr("Textspalte"), tbTextspalte);
    if (englisch()) {
        tbRahmen->hide();
        tbAbstand->hide();
    } else {
        tbTextspalte->setEnabled(false);
        form->addRow(QStringLiteral("Rahmen"), tbRahmen);
        form->addRow(QStringLiteral("Abstand"), tbAbstand);
    }
    return box;
}

QWidget* frmIni::metaangaben()
{
    auto* seite = new QWidget;
    auto* form = new QFormLayout(seite);
    const auto feld = [&](const QString& text, QPlainTextEdit*& f) {
        f = new QPlainTextEdit(seite);
        // Tab moves on to the next box instead of putting a tab character into the text.
        f->setTabChangesFocus(true);
        form->addRow(text, f);
    };
    feld(tr("Keywords Deutsch"), KeyWD);
    feld(tr("Keywords Englisch"), KeyWE);
    feld(tr("Autor der Website"), tbWebautor);
    feld(tr("Beschreibung Deutsch"), BeschD);
    feld(tr("Beschreibung Englisch"), BeschE);
    feld(QStringLiteral("Copyright"), CopyR);
    feld(QStringLiteral("Homepage"), HomeP);
    feld(tr("optional: Mailbox"), Mailbox);
    return seite;
}

// Connects the widgets once, before any box is filled. Filling a box from code therefore runs its
// textChanged handler just as typing does, which the width boxes and tbKuerzel depend on.
void frmIni::verbinden()
{
    connect(ok, &QPushButton::clicked, this, &frmIni::ok_Click);
    connect(Abbruch, &QPushButton::clicked, this, &frmIni::Abbruch_Click);
    connect(Ende, &QPushButton::clicked, this, [this] { Ende_Click(); });
    // activated is emitted when the user picks an item, even the one already shown, and not when
    // code changes the index. Code that needs the profile handler has to call it directly.
    connect(clstBearbeiter, &QComboBox::activated, this, [this] { clstBearbeiter_Click(); });
    connect(Kurzform_Neu, &QPushButton::clicked, this, &frmIni::Kurzform_Neu_Click);
    connect(Gruppe_suchen, &QPushButton::clicked, this, &frmIni::Gruppe_suchen_Click);
    connect(tbKuerzel, &QLineEdit::textChanged, this, &frmIni::tbKuerzel_Change);
    connect(Command2, &QPushButton::clicked, this, &frmIni::Command2_Click);
    connect(Neue_Gruppe, &QPushButton::clicked, this, &frmIni::Neue_Gruppe_Click);
    connect(DOS, &QPushButton::clicked, this, &frmIni::DOS_Click);
    connect(DOS_suchen, &QPushButton::clicked, this, &frmIni::DOS_suchen_Click);
    connect(LAN, &QPushButton::clicked, this, &frmIni::LAN_Click);
    connect(LANSuchen, &QPushButton::clicked, this, &frmIni::LANSuchen_Click);
    connect(WEB, &QPushButton::clicked, this, &frmIni::WEB_Click);
    const Edition& ed = Edition::aktuell();
    connect(Scan, &QPushButton::clicked, this, [this] {
        programmWaehlen(SCANadresse, tr("Betrachter für Scans im TIFF-Format wählen"),
                        &Einstellungen.Scanleser, QString());
    });
    connect(ScanAWD, &QPushButton::clicked, this, [this] {
        programmWaehlen(SCANAWDadresse, tr("Betrachter für Scans im AWD-Format wählen"),
                        &Einstellungen.ScanleserAWD, QString());
    });
    connect(ScanXIF, &QPushButton::clicked, this, [this] {
        programmWaehlen(SCANXIFadresse, tr("Betrachter für Scans im XIF-Format wählen"),
                        &Einstellungen.ScanleserXIF, QString());
    });
    // The edition's list is copied into the handler when it is connected. This call and the
    // database one pass no address of a setting, whereas the scan viewers pass theirs.
    connect(BILD, &QPushButton::clicked, this, [this, liste = ed.listeBildeditor] {
        programmWaehlen(EDITadresse, tr("Bild-Editor auswählen"), nullptr, liste);
    });
    connect(dBank, &QPushButton::clicked, this, [this, liste = ed.listeDatenbank] {
        programmWaehlen(DATENadresse, tr("Datenbank auswählen"), nullptr, liste);
    });
    connect(cmdSchrift, &QPushButton::clicked, this, &frmIni::cmdSchrift_Click);
    // The link text goes into the in-memory settings with each change, without waiting for the
    // settings to be applied.
    connect(kurztext, &QLineEdit::textChanged, this, [](const QString& text) { Einstellungen.Kurztext = text; });
    connect(Option3[0], &QRadioButton::clicked, this, &frmIni::Option3_Click);
    connect(Option3[1], &QRadioButton::clicked, this, &frmIni::Option3_Click);
    // One handler serves all five width boxes and is told which of them changed.
    for (QLineEdit* feld : {tbGesamt, tbBildspalte, tbTextspalte, tbRahmen, tbAbstand})
        connect(feld, &QLineEdit::textChanged, this, [this, feld] { breiteGeaendert(feld); });
}

// Fills the dialog before it is shown: first the boxes, then the font, then the profile list, and
// last the active profile. The profile step comes at the end because it may ask for a name and
// reload boxes that have to be filled by then.
void frmIni::Form_Load()
{
    // Mouse-over figure links are chosen anew each time: the dialog starts
    // without them.
    Einstellungsdialog::mouseoverSetzen(false);
    Mouseover->setChecked(false);
    felderFuellen();
    // Without a stored font the default goes into memory, so schriftZeigen() has something to show
    // and applying finds a font set.
    if (Einstellungen.Schriftart.isEmpty()) {
        Einstellungen.Schriftart = QStringLiteral("Florasym");
        Einstellungen.Schriftgroesse = 11;
    }
    schriftZeigen();
    profileFuellen();
    const int n = Breite(Einstellungen.Bearbeiter);
    // The number must point at a real profile; item 0 is the entry for a new one. With two stored
    // profiles the list has three items, so 1 and 2 are accepted, while 0 or 3 resets the number
    // to "0" and asks for a name at once.
    if (n <= 0 || n >= clstBearbeiter->count()) {
        Einstellungen.Bearbeiter = QStringLiteral("0");
        profilWaehlen(0);
        clstBearbeiter_Click();
    } else {
        profilWaehlen(n);
    }
}

// Copies the in-memory settings into the boxes. It runs on loading and again after a change of
// group, so it must not start another change: tbKuerzel receives the current group's short form,
// which tbKuerzel_Change() recognises and leaves alone.
void frmIni::felderFuellen()
{
    const Einstellungswerte& e = Einstellungen;
    anzeigeAuffrischen();
    WEBadresse->setText(e.Webpfad);
    LANadresse->setText(e.LAN_Pfad);
    DOSadresse->setText(e.Stammverzeichnis);
    // The mode is used as an array index, so a value outside 0 to 2 is pulled to the nearer end: 7
    // checks the last button, -1 the first.
    Option1[qBound(0, e.Neuladen_Modus, 2)]->setChecked(true);
    option2[qBound(0, e.Privat_Modus, 2)]->setChecked(true);
    SCANadresse->setText(e.Scanleser);
    SCANAWDadresse->setText(e.ScanleserAWD);
    SCANXIFadresse->setText(e.ScanleserXIF);
    EDITadresse->setText(e.Bildeditor_Programm);
    DATENadresse->setText(e.Datenbankprogramm);
    kurztext->setText(e.Kurztext);
    Option3[e.Verweis_lang ? 1 : 0]->setChecked(true);
    kurztext->setEnabled(!e.Verweis_lang);
    gruppenfelderZeigen(false);
    breitenZeigen();
}

// With a total of 803, a figure column of 452, border 1 and spacing 4, the German rule gives 803 -
// 452 - 2 - 24 - 35 = 290 for the text column. The English rule gives 803 - 63 - 452 = 288.
void frmIni::breitenZeigen()
{
    const Einstellungswerte& e = Einstellungen;
    // In this order, each change running its handler, so the text column
    // ends up as the rule computes it.
    tbGesamt->setText(QString::number(e.Gesamtbreite));
    tbTextspalte->setText(QString::number(e.Textspalte));
    tbBildspalte->setText(QString::number(e.Bildspalte));
    if (!englisch()) {
        tbRahmen->setText(QString::number(e.Rahmenbreite));
        tbAbstand->setText(QString::number(e.Abstand));
    }
}

void frmIni::schriftZeigen()
{
    tbSchriftart->setText(tr("%1, %2 Punkt").arg(Einstellungen.Schriftart).arg(Einstellungen.Schriftgroesse));
}

// Shows the values that belong to the group. With `nurGefuellte` an empty setting leaves its box
// as it is, so text already entered survives when the first profile is created; without it an
// empty setting clears the box.
void frmIni::gruppenfelderZeigen(bool nurGefuellte)
{
    const Einstellungswerte& e = Einstellungen;
    const auto text = [nurGefuellte](QPlainTextEdit* feld, const QString& wert) {
        if (!nurGefuellte || !wert.isEmpty())
            setzen(feld, wert);
    };
    const auto zeile = [nurGefuellte](QLineEdit* feld, const QString& wert) {
        if (!nurGefuellte || !wert.isEmpty())
            feld->setText(wert);
    };
    text(HomeP, e.Homepage);
    text(KeyWD, e.Keywords_de);
    text(KeyWE, e.Keywords_en);
    text(tbWebautor, e.Webautor);
    text(BeschD, e.Beschreibung_de);
    text(BeschE, e.Beschreibung_en);
    text(CopyR, e.Rechtehinweis);
    zeile(tbOrdnung, e.Artengruppe);
    // Changing this box runs tbKuerzel_Change(). As the text equals the current short form, that
    // handler only refreshes the heading.
    zeile(tbKuerzel, Gruppentabelle::programm().aktuell().Kurzform);
    text(Mailbox, e.Mailbox);
    zeile(Titel, e.Werktitel);
    zeile(WEBadresse, e.Webpfad);
}

// The heading shows the settings in memory, not the boxes, so a title typed over an existing one
// does not appear in it before it is applied.
void frmIni::anzeigeAuffrischen()
{
    Anzeige->setText(Einstellungen.Werktitel + QStringLiteral("     ") + Einstellungen.Artengruppe);
}

// Reads the numbered names up to the first missing or empty one, which makes the list index equal
// to the profile number. With the keys 1, 2 and 4 only 1 and 2 are listed, so the numbers must
// have no gap.
void frmIni::profileFuellen()
{
    const QSignalBlocker still(clstBearbeiter);
    clstBearbeiter->clear();
    clstBearbeiter->addItem(Neu_Eintrag());
    for (int i = 1;; ++i) {
        const QString name = Ini_lesen(QStringLiteral("bearbeiter"), QString::number(i), QString());
        if (name.isEmpty())
            break;
        clstBearbeiter->addItem(name);
    }
}

// Changes the selection silently; whoever also wants the profile loaded calls
// clstBearbeiter_Click() afterwards.
void frmIni::profilWaehlen(int index)
{
    const QSignalBlocker still(clstBearbeiter);
    clstBearbeiter->setCurrentIndex(index);
}

// Switches to the chosen profile, or asks for a name when the first item is chosen. `alt` and
// `altName` hold the profile active until now, with the first item's word standing for none. They
// decide at the end which way the new profile is loaded, and they let a cancelled question restore
// the old selection. Loading may end with the dialog gone, so callers do nothing with it after
// this call.
void frmIni::clstBearbeiter_Click()
{
    const int alt = Breite(Einstellungen.Bearbeiter);
    const QString neuWort = Neu_Eintrag();
    QString altName = alt > 0 && alt < clstBearbeiter->count() ? clstBearbeiter->itemText(alt) : neuWort;
    const int gewaehlt = clstBearbeiter->currentIndex();
    QString neuName;
    if (gewaehlt > 0) {
        Einstellungen.Bearbeiter = QString::number(gewaehlt);
        neuName = clstBearbeiter->itemText(gewaehlt);
    } else {
        QString vorgabe = altName;
        for (;;) {
            const std::optional<QString> antwort = Dialoge::instanz().eingabe(
                tr("Bitte geben Sie den Namen des Bearbeiters ein"), tr("Bearbeiter wählen"), vorgabe);
            const QString name = antwort.value_or(QString());
            int gefunden = -1;
            // Searches from the end, so index 0 is found only when no real profile has that name.
            // Case is ignored, so two profiles cannot differ in case alone.
            for (int i = clstBearbeiter->count() - 1; i >= 0; --i) {
                if (clstBearbeiter->itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
                    gefunden = i;
                    break;
                }
            }
            if (gefunden > 0) {
                if (name == altName) {
                    profilWaehlen(alt);
                    return;
                }
                // An existing name typed here counts as choosing that profile. The second call
                // sees an index above 0 and so does not ask again.
                profilWaehlen(gefunden);
                clstBearbeiter_Click();
                return;
            }
            // The word of the first item is not a name, so the question comes again. This also
            // happens when no profile is active and the suggested text is simply accepted.
            if (gefunden == 0)
                continue;
            if (!name.isEmpty()) {
                if (!Profilname_zulaessig(name)) {
                    Dialoge::instanz().meldung(
                        tr("Ein Bearbeitername darf weder „]“ noch „=“ noch einen Zeilenumbruch enthalten."),
                        tr("Bearbeiter wählen"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
                    vorgabe = name;
                    continue;
                }
                if (!Profilname_ist_Dateiname(name)) {
                    Dialoge::instanz().meldung(
                        tr("Ein Bearbeitername muss auch als Dateiname taugen: ohne „/“, „\\“, „:“, „*“, „?“, "
                           "„\"“, „<“, „>“, „|“, nicht „.“ oder „..“ und kein Gerätename wie „CON“."),
                        tr("Bearbeiter wählen"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
                    vorgabe = name;
                    continue;
                }
                // The new item's index is its profile number: in a list of the first item and two
                // profiles it becomes item 3, and "3" is stored.
                clstBearbeiter->addItem(name);
                Einstellungen.Bearbeiter = QString::number(clstBearbeiter->count() - 1);
                neuName = name;
                // Treats the old profile as none, so the branches below reach profilAnlegen() and
                // do not load a layout that the new profile does not have yet.
                altName = neuWort;
                break;
            }
            // An empty or cancelled answer goes back to the active profile. With none active there
            // is nothing to go back to, and the question is repeated.
            if (altName != neuWort) {
                profilWaehlen(alt);
                return;
            }
        }
    }
    // Picking the profile that is already active reloads nothing, which keeps entries not yet
    // applied.
    if (altName.compare(neuName, Qt::CaseInsensitive) == 0)
        return;
    // If a profile was active, only the page layout is read anew. Without one, a stored profile
    // needs its group as well, and a new name has to be written first. A count of 2 means the
    // first item and the new name, so this is the first profile.
    if (altName != neuWort)
        profilWechseln();
    else if (gewaehlt > 0)
        gespeichertesProfilLaden();
    else
        profilAnlegen(neuName, clstBearbeiter->count() == 2);
}

void frmIni::gespeichertesProfilLaden()
{
    // No profile was active, so nothing of this one is in memory; it is a
    // profile of the file (perhaps the other program's), and applying would
    // write back whatever the dialog shows. Its page layout and working
    // group are read as start-up reads them.
    Einstellungswerte& e = Einstellungen;
    // Border and spacing are read here because profilWechseln(), which reads the rest of the
    // layout, leaves them alone.
    if (!englisch()) {
        const QString html = QStringLiteral("html") + e.Bearbeiter;
        e.Rahmenbreite = Breite(Ini_lesen(html, QStringLiteral("rahmenbreite"), QStringLiteral("1")));
        e.Abstand = Breite(Ini_lesen(html, QStringLiteral("abstand"), QStringLiteral("4")));
    }
    // The short form is reached in three steps. For profile 2, [bearbeiter] 2=Demo leads to [Demo]
    // gruppe=tarvo, and that to [tarvo2] kurzform=tarvo.
    const QString profil = Ini_lesen(QStringLiteral("bearbeiter"), e.Bearbeiter, QString());
    const QString gruppe = Ini_lesen(profil, QStringLiteral("gruppe"), QString());
    const QString kurzform = Ini_lesen(gruppe + e.Bearbeiter, QStringLiteral("kurzform"), QString());
    // Without a group the section name would be the bare profile number, so the group is tested as
    // well as the short form.
    if (!gruppe.isEmpty() && Kurzform_gueltig(kurzform)) {
        // Making the group current may ask and wait: the dialog may be gone then.
        QPointer<frmIni> selbst(this);
        Gruppe_einstellen(kurzform);
        if (!selbst)
            return;
    }
    profilWechseln();
}

// Loads the profile's page layout from [html<N>], with defaults for missing keys, and shows it.
// The dialog may be gone when profilZeigen() returns, so nothing here may follow that call.
void frmIni::profilWechseln()
{
    Einstellungswerte& e = Einstellungen;
    const QString html = QStringLiteral("html") + e.Bearbeiter;
    e.Gesamtbreite = Breite(Ini_lesen(html, QStringLiteral("gesamtbreite"), QStringLiteral("803")));
    e.Textspalte = Breite(Ini_lesen(html, QStringLiteral("textspalte"), QStringLiteral("288")));
    e.Bildspalte = Breite(Ini_lesen(html, QStringLiteral("bildspalte"), QStringLiteral("452")));
    e.Mailbox = Ini_lesen(html, QStringLiteral("mailbox"), QString());
    profilZeigen(false);
}

// Refreshes the boxes after a change of profile. False means the dialog was destroyed while the
// group was being set, and the caller must then return without touching any member. `neueGruppe`
// keeps boxes whose setting is empty.
bool frmIni::profilZeigen(bool neueGruppe)
{
    breitenZeigen();
    schriftZeigen();
    // Making the group current may ask and wait: the dialog may be gone then.
    QPointer<frmIni> selbst(this);
    Gruppe_einstellen(QString());
    if (!selbst)
        return false;
    gruppenfelderZeigen(neueGruppe);
    listeHolen();
    return true;
}

// Writes the name under its number; a failed write is reported and the profile is still used in
// this run. A further profile keeps the values in memory and in the boxes as its starting point,
// while the first one gets the default layout.
void frmIni::profilAnlegen(const QString& name, bool erstesProfil)
{
    Einstellungswerte& e = Einstellungen;
    if (!Ini_schreiben(QStringLiteral("Bearbeiter"), e.Bearbeiter, name))
        Ini_Schreibfehler_melden();
    // Before any profile existed no page layout was read: the stored
    // defaults, with border and spacing still unset.
    if (erstesProfil) {
        e.Gesamtbreite = 803;
        e.Textspalte = 288;
        e.Bildspalte = 452;
        // With border and spacing at 0 the German rule gives 803 - 452 - 35 = 316 for the text
        // column.
        e.Rahmenbreite = 0;
        e.Abstand = 0;
        e.Mailbox.clear();
        if (!profilZeigen(true))
            return;
    }
    // The selection is still on the first item, from which the name was asked for, and has to move
    // to the new one.
    profilWaehlen(Breite(e.Bearbeiter));
}

// The list is requested only when the profile has an FTP user name. Otherwise the current group's
// web list is reset to the empty one, so no earlier list stays in use. The optional callback runs
// before either step.
void frmIni::listeHolen()
{
    if (m_folgen.ftpEinrichten)
        m_folgen.ftpEinrichten();
    const QString ftp = QStringLiteral("ftp") + Einstellungen.Bearbeiter;
    if (!Ini_lesen(ftp, QStringLiteral("username"), QString()).isEmpty())
        Listenabruf::instanz().Hole_Liste(1);
    else
        Gruppentabelle::programm().aktuell().Webliste = Gruppen_Eintrag::Webliste_leer();
}

// Asks until the short form is valid. An empty or cancelled answer stands for the current short
// form, and if there is none either, the box stays unchanged. An accepted value goes into the box,
// whose change handler then switches the group.
void frmIni::Kurzform_Neu_Click()
{
    QString vorgabe = Gruppentabelle::programm().aktuell().Kurzform.trimmed();
    for (;;) {
        const std::optional<QString> antwort = Dialoge::instanz().eingabe(
            tr("Bitte geben Sie eine Abkürzung aus 5 Buchstaben für die neue Gruppe ein (z.B. tarvo)"),
            tr("Gruppenabkürzung festlegen"), vorgabe);
        QString kurzform = antwort.value_or(QString()).trimmed();
        if (kurzform.isEmpty())
            kurzform = Gruppentabelle::programm().aktuell().Kurzform.trimmed();
        if (Kurzform_gueltig(kurzform)) {
            tbKuerzel->setText(kurzform);
            return;
        }
        if (kurzform.isEmpty())
            return;
        // The rejected answer is offered again, so it can be corrected and need not be retyped.
        vorgabe = kurzform;
    }
}

void frmIni::Gruppe_suchen_Click()
{
    const QString ordner = VerzeichnisSuchen(tr("Gruppenverzeichnis suchen"));
    if (ordner.isEmpty())
        return;
    // The box keeps the first five characters of the folder's name.
    const QString name = ordner.section(u'/', -1);
    // Tests just the part the box will keep: a folder "tarvo_alt" gives "tarvo". Without this
    // message an unsuitable name would land in the box and tbKuerzel_Change() would ignore it
    // silently.
    if (!Kurzform_gueltig(name.left(5))) {
        Dialoge::instanz().meldung(
            QCoreApplication::translate(
                "Arbeitsgruppe",
                "„%1“ ist keine gültige Kurzform einer Gruppe. Eine Kurzform besteht aus genau fünf "
                "Buchstaben, Ziffern, „_“ oder „-“.")
                .arg(name.left(5)),
            tr("Gruppenverzeichnis suchen"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        return;
    }
    tbKuerzel->setText(name);
}

// Makes the group in the box the working group, whether the text came from a button, a folder or
// Kurzform_markieren(). An unchanged or invalid short form only refreshes the heading. If the user
// declines, or setting up or switching fails, the old short form returns to the box.
void frmIni::tbKuerzel_Change()
{
    const QString kurzform = tbKuerzel->text();
    const QString aktuell = Gruppentabelle::programm().aktuell().Kurzform;
    if (kurzform == aktuell || !Kurzform_gueltig(kurzform)) {
        anzeigeAuffrischen();
        return;
    }
    const auto zurueck = [&] {
        // Signals are blocked so that restoring the text does not run this handler again.
        const QSignalBlocker still(tbKuerzel);
        tbKuerzel->setText(aktuell);
    };
    // The group counts as known when the active profile has an entry for it: "tarvo" under profile
    // 2 is looked up in [tarvo2]. Only an unknown group leads to the question.
    if (Ini_lesen(kurzform + Einstellungen.Bearbeiter, QStringLiteral("kurzform"), QString()).isEmpty()) {
        const Dialoge::Antwort antwort =
            Dialoge::instanz().meldung(tr("Soll eine neue Artengruppe installiert oder übernommen werden"),
                                       tr("Kürzel geändert"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
        // Gruppe_anlegen() runs only after a Yes. It reports its own failures, so nothing more is
        // said here.
        if (antwort != Dialoge::Antwort::Ja || !Gruppe_anlegen(kurzform)) {
            zurueck();
            return;
        }
    }
    // Switching the group may run an event loop in which the dialog is destroyed. Each path after
    // the call therefore tests this pointer before using a member.
    QPointer<frmIni> selbst(this);
    if (!Gruppe_einstellen(kurzform)) {
        if (selbst)
            zurueck();
        return;
    }
    if (!selbst)
        return;
    // All boxes are filled again from memory after the switch. This sets tbKuerzel once more, but
    // its text now matches the current group, so the handler ends early.
    felderFuellen();
    schriftZeigen();
    anzeigeAuffrischen();
}

void frmIni::Command2_Click()
{
    const auto antwort = Dialoge::instanz().eingabe(
        tr("Bitte geben Sie den Titel für das Gesamtwerk ein (z.B. Käfer Europas)"),
        tr("Werktitel festlegen"), Titel->text());
    if (!antwort || antwort->isEmpty())
        return;
    Titel->setText(*antwort);
    // Memory takes the title at once only when it held none; an existing title stays in force
    // until the settings are applied.
    if (Einstellungen.Werktitel.isEmpty())
        Einstellungen.Werktitel = *antwort;
}

void frmIni::Neue_Gruppe_Click()
{
    const auto antwort = Dialoge::instanz().eingabe(
        tr("Bitte geben Sie den Namen für die neue Gruppe ein (z.B. Käfer)"), tr("Gruppe festlegen"),
        tbOrdnung->text());
    if (!antwort || antwort->isEmpty())
        return;
    tbOrdnung->setText(*antwort);
    // As with the title, a group name already in memory is replaced only on applying.
    if (Einstellungen.Artengruppe.isEmpty())
        Einstellungen.Artengruppe = *antwort;
}

// Collects the boxes as plain text, including disabled and hidden ones; nothing is converted or
// checked here. In the English edition border and spacing come back empty because breitenZeigen()
// never fills them.
Dialogwerte frmIni::werte() const
{
    Dialogwerte w;
    w.Kurzform = tbKuerzel->text();
    w.Artengruppe = tbOrdnung->text();
    w.Homepage = HomeP->toPlainText();
    w.Keywords_de = KeyWD->toPlainText();
    w.Keywords_en = KeyWE->toPlainText();
    w.Webautor = tbWebautor->toPlainText();
    w.Beschreibung_de = BeschD->toPlainText();
    w.Beschreibung_en = BeschE->toPlainText();
    w.Rechtehinweis = CopyR->toPlainText();
    w.Werktitel = Titel->text();
    w.Webadresse = WEBadresse->text();
    w.LANadresse = LANadresse->text();
    w.DOSadresse = DOSadresse->text();
    w.Gesamt = tbGesamt->text();
    w.Textspalte = tbTextspalte->text();
    w.Bildspalte = tbBildspalte->text();
    w.Rahmen = tbRahmen->text();
    w.Abstand = tbAbstand->text();
    w.Mailbox = Mailbox->toPlainText();
    w.Scanleser = SCANadresse->text();
    w.ScanleserAWD = SCANAWDadresse->text();
    w.ScanleserXIF = SCANXIFadresse->text();
    w.Datenbank = DATENadresse->text();
    w.Bildeditor = EDITadresse->text();
    w.Kurztext = kurztext->text();
    w.Verweis_kurz = Option3[0]->isChecked();
    // The position of the checked button is the mode; if none is checked, the default 0 of
    // Dialogwerte stands.
    for (int i = 0; i < 3; ++i) {
        if (Option1[i]->isChecked())
            w.Neuladen = i;
        if (option2[i]->isChecked())
            w.Privat = i;
    }
    return w;
}

// Applies the settings and leaves the dialog open; ok_Click() closes it only when this returns
// true. The checks come first, so a negative width stops everything before a setting is written.
bool frmIni::Ende_Click()
{
    // The computed text column can turn negative without a minus sign being typed: a total of 400
    // with a figure column of 452, border 1 and spacing 4 gives 400 - 452 - 2 - 24 - 35 = -113.
    if (Zahlwert(tbTextspalte->text()) < 0 || Zahlwert(tbBildspalte->text()) < 0) {
        Dialoge::instanz().meldung(tr("Spaltenbreite kann nicht negativ sein"), tr("Einstellungen sichern"),
                                   Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        sstab1->setCurrentIndex(englisch() ? 0 : 1);
        return false;
    }
    // Asks for the missing base directory before werte() reads the box, so an answer given now is
    // still part of this apply.
    if (DOSadresse->text().isEmpty())
        DOS_Click();
    if (!Einstellungen_uebernehmen(werte())) {
        Ini_Schreibfehler_melden();
        return false;
    }
    // Reached only after every key was written. The hidden box of the English edition never
    // switches the mouse-over links on.
    Einstellungsdialog::mouseoverSetzen(!englisch() && Mouseover->isChecked());
    if (m_folgen.ddeStarten)
        m_folgen.ddeStarten();
    return true;
}

void frmIni::ok_Click()
{
    if (Ende_Click())
        accept();
}

// Closes without calling Ende_Click(), so the boxes are not applied. What handlers have already
// put into memory or the file, such as a new profile, is not rolled back here.
void frmIni::Abbruch_Click()
{
    reject();
}

// Puts a short form into the box and highlights it. Setting the text runs tbKuerzel_Change(), so
// for a group unknown to the profile the question about installing it appears right away.
void frmIni::Kurzform_markieren(const QString& kurzform)
{
    tbKuerzel->setText(kurzform);
    tbKuerzel->setStyleSheet(QStringLiteral("background-color: red; color: white"));
}

// Registers this object as the program's settings dialog service. The callbacks are kept here and
// passed to each dialog that is opened.
FrmIniDienst::FrmIniDienst(Einstellungsfolgen folgen) : m_folgen(std::move(folgen))
{
    Einstellungsdialog::setzen(this);
}

FrmIniDienst::~FrmIniDienst()
{
    // Removes the registration only if it is still this object's, so a service registered later
    // stays in place.
    if (&Einstellungsdialog::instanz() == this)
        Einstellungsdialog::setzen(nullptr);
}

void FrmIniDienst::zeigen()
{
    zeigen(QString());
}

void FrmIniDienst::Kurzform_einrichten(const QString& kurzform)
{
    // With the dialog already open, the short form is marked in it and no second dialog is
    // started.
    if (m_offen) {
        m_offen->Kurzform_markieren(kurzform);
        return;
    }
    zeigen(kurzform);
}

void FrmIniDienst::zeigen(const QString& kurzform)
{
    // Loading and exec() run event loops from which another request may arrive; one dialog at a
    // time is the rule.
    if (m_offen)
        return;
    frmIni dialog(m_folgen, Dialoge::hauptfenster());
    // Set before Form_Load(), because loading can already ask questions and a request arriving
    // meanwhile must find the dialog.
    m_offen = &dialog;
    dialog.Form_Load();
    if (!kurzform.isEmpty())
        dialog.Kurzform_markieren(kurzform);
    dialog.exec();
    // Cleared before the local dialog is destroyed at the end of this function.
    m_offen = nullptr;
}
