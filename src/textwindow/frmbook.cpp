/*
 * Runs the window of one open key text: builds its boxes, links menu commands to methods, and
 * handles loading, activation and closing. The window's record sits in Texttabelle and is found by
 * window, so the code looks it up afresh; a window without a record counts as closed. Views, edit
 * tracking and saving are passed to m_ansicht, m_aenderungen and m_speichern, which work back
 * through the override methods here. Form_Load is called once the window sits in its frame. On
 * closing, closeEvent asks through Form_QueryUnload first, and Form_Unload then takes the record
 * out and renumbers the later windows.
 */
#include "textwindow/frmbook.h"
#include "textwindow/seite_erzeugen.h"

#include "albums/abbildungenladen.h"
#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/hilfe.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/dateiliste.h"
#include "settings/einstellungsdialog.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "settings/serverprofil.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/fenstertag.h"
#include "shared/textexport.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/anzeige.h"
#include "textwindow/buchbedienung.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/namensliste.h"
#include "textwindow/textfeld.h"
#include "textwindow/textrahmen.h"
#include "textwindow/textschluss.h"
#include "textwindow/uebernahme.h"
#include "textwindow/verweisrahmen.h"
#include "textwindow/zuletzt_geoeffnet.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

// The record of `fenster`'s text, or null while it is not in the table.
Textfenster_Eintrag* satzVon(const QObject* fenster)
{
    // The pointer leads into the table itself, so a write through it changes the record. It is
    // fetched anew for each use, because closing a text moves the later records down.
    Texttabelle& tabelle = Texttabelle::programm();
    const int n = tabelle.indexVon(fenster);
    return n > 0 ? &tabelle[n] : nullptr;
}

QString neuModus()
{
    // This mode goes with the author's own reformatting command; a change of font passes an empty
    // mode to Formatieren instead.
    return Edition::aktuell().formatierenNeu;
}

} // namespace

// ---------------------------------------------------------------- design

frmBook::frmBook(QWidget* parent)
    : QWidget(parent)
    , m_aenderungen(*this)
    , m_ansicht(*this)
    , m_speichern(*this, m_aenderungen)
{
    setObjectName(QStringLiteral("frmBook"));
    setWindowTitle(QStringLiteral("Form1"));
    QPalette weiss = palette();
    // The Window colour is painted only because autoFillBackground is switched on below.
    // hintergrundWie later replaces this same colour when the view changes.
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(5, 0, 0, 0);
    aufbau->setSpacing(5);
    // The controls must exist before befehleVerbinden and the clipboard keys below, since both
    // take their actions from m_b.
    m_b = Bedienung_anlegen(*this, *aufbau);
    aufbau->addWidget(m_b.Picture1);
    befehleVerbinden();

    // Raw text and display share one place; the view decides which shows.
    m_zieltextEdit = new Textfeld(QStringLiteral("zieltext"), this);
    m_rTextEdit = new Textfeld(QStringLiteral("r_text"), this);
    // The display's right button opens the window's own popup menu; its
    // clipboard keys are the menu's commands.
    m_rTextEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_rTextEdit->menuetasteGeben(QKeySequence::Copy, m_b.mnuCopy);
    m_rTextEdit->menuetasteGeben(QKeySequence::Cut, m_b.mnuCut);
    m_rTextEdit->menuetasteGeben(QKeySequence::Paste, m_b.mnuPaste);
    aufbau->addWidget(m_zieltextEdit, 1);
    aufbau->addWidget(m_rTextEdit, 1);
    m_zieltext = new RichBox(m_zieltextEdit);
    m_rText = new RichBox(m_rTextEdit);
    // Unlike the two boxes above, this one gets the window and no text field, so the buffer has no
    // view of its own until arbeitspufferZeigen makes one.
    m_formtext = new RichBox(this);
    m_formtext->setObjectName(QStringLiteral("Formtext"));

    // Open work, so no question is skipped: the author's changes of the raw
    // text leave it unsaved, every change of the display leaves it pending.
    connect(m_zieltextEdit, &Textfeld::bearbeitet, this, [this] { m_aenderungen.rohtextBearbeitet(); });
    connect(m_rText, &RichBox::change, this, &frmBook::r_text_Change);
    connect(m_rTextEdit, &Textfeld::maus_gedrueckt, this, &frmBook::r_text_MouseDown);
    connect(m_rTextEdit, &Textfeld::maus_losgelassen, this, &frmBook::r_text_MouseUp);
    bearbeitungVerbinden();
    albumbefehleVerbinden();

    // The name list lies over the text while it is called up.
    m_taxliste = new QListWidget(this);
    m_taxliste->setObjectName(QStringLiteral("Taxliste"));
    QPalette gelb = m_taxliste->palette();
    gelb.setColor(QPalette::Base, QColor(255, 255, 0));
    m_taxliste->setPalette(gelb);
    // The list is not put into the layout, so this fixed place stays when the window is resized,
    // and resizeEvent has to keep it above the boxes. A twip is 1/1440 inch: 3960 twips are 2.75
    // inches from the left edge.
    m_taxliste->setGeometry(Masse::twipsZuPixel(3960), 0, Masse::twipsZuPixel(2595),
                            Masse::twipsZuPixel(4155));
    m_taxliste->setVisible(false);
    connect(m_taxliste, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { Taxliste_Click(eintrag->text()); });
    m_pText = new QLineEdit(QStringLiteral("Text1"), this);
    m_pText->setObjectName(QStringLiteral("P_Text"));
    m_pText->setVisible(false);

    // A new window shows the formatted view.
    m_zieltextEdit->setVisible(false);
    m_rTextEdit->setVisible(true);
    m_b.Edit->setEnabled(true);
    rohtextSchrift();
}

frmBook::~frmBook() = default;

void frmBook::rohtextSchrift()
{
    // The raw text shows the signs as the display does, in its font (the
    // symbol font unless the author chose another).
    QFont schrift(Einstellungen.Schriftart);
    schrift.setPointSize(Schriftgroesse_begrenzen(Einstellungen.Schriftgroesse));
    m_zieltextEdit->setFont(schrift);
}

void frmBook::befehleVerbinden()
{
    befehl(m_b.mnuFileSave, [this] { mnuFileSave_Click(); });
    befehl(m_b.mnuTextOpen, &frmBook::mnuTextOpen_Click);
    befehl(m_b.mnuTextNeu, &frmBook::mnuTextNeu_Click);
    befehl(m_b.mnuBackup, &frmBook::mnuBackup_Click);
    befehl(m_b.mnuRename, &frmBook::mnuRename_Click);
    // mnuKill can be null, as not every edition has the command, so it is tested before it is
    // connected.
    if (m_b.mnuKill)
        befehl(m_b.mnuKill, &frmBook::mnuKill_Click);
    befehl(m_b.mnuZeiger, &frmBook::mnuZeiger_Click);
    befehl(m_b.mnuNummern, &frmBook::mnuNummern_Click);
    befehl(m_b.mnuListe, &frmBook::mnuListe_Click);
    befehl(m_b.mnuTaxliste, &frmBook::mnuTaxliste_Click);
    befehl(m_b.popSuchen, &frmBook::popSuchen_Click);
    befehl(m_b.popTabsuchen, &frmBook::popTabsuchen_Click);
    // The index is captured by value, so each entry reports its own place. The file name is not
    // captured: mnuTextFiles_Click reads the entry's caption at the click, by which time the list
    // may have changed.
    for (int i = 0; i < m_b.mnuTextFiles.size(); ++i)
        befehl(m_b.mnuTextFiles[i], [this, i] { mnuTextFiles_Click(i); });
    befehl(m_b.mnuTextSaveAs, [this] { mnuTextSaveAs_Click(); });
    befehl(m_b.mnuTextSave, [this] { mnuTextSave_Click(); });
    befehl(m_b.mnuRichTextSave, [this] { mnuRichTextSave_Click(); });
    befehl(m_b.mnuPref, &frmBook::mnuPref_Click);
    befehl(m_b.mnuQuit, &frmBook::mnuQuit_Click);
    befehl(m_b.mnuFormat, &frmBook::mnuFormat_Click);
    befehl(m_b.mnuHTML, &frmBook::mnuHTML_Click);
    // Found by its object name among the window's children, so Bedienung_anlegen must have created
    // it under this window. It runs the same command as mnuExport2.
    befehl(findChild<QAction*>(QStringLiteral("mnuExport")), &frmBook::mnuExport_Click);
    befehl(m_b.mnuExport2, &frmBook::mnuExport_Click);
    befehl(m_b.mnuExport_1, [this] { Export_NurText(1); });
    befehl(m_b.mnuExport_2, [this] { Export_NurText(2); });
    befehl(findChild<QAction*>(QStringLiteral("mnuStartseite")), [this] { Startseite_verlinken_im_Fenster(*this); });
    // The menus do not tick themselves: each command sets both ticks.
    befehl(m_b.mnuGraphik, [this] {
        // Qt flips a checkable action before it emits triggered. Flipping it once more brings back
        // the tick from before the click, and the command starts from that state.
        m_b.mnuGraphik->setChecked(!m_b.mnuGraphik->isChecked());
        mnuGraphik_Click();
    });
    befehl(m_b.mnuText, [this] {
        m_b.mnuText->setChecked(!m_b.mnuText->isChecked());
        mnuText_Click();
    });
    befehl(m_b.Wechsel, &frmBook::wechsel_Click);
    befehl(m_b.mnuGroesser, &frmBook::mnuGroesser_Click);
    befehl(m_b.mnuKleiner, &frmBook::mnuKleiner_Click);
    befehl(m_b.mnuSchriftart, &frmBook::mnuSchriftart_Click);
    befehl(m_b.DDE, [this] {
        // Flipped back for the same reason: DDE_Click reads the tick as it stood before the click.
        // An item that was ticked is switched off, an unticked one tries to bring up the link.
        m_b.DDE->setChecked(!m_b.DDE->isChecked());
        DDE_Click();
    });
    befehl(m_b.mnuHelp, &frmBook::mnuHelp_Click);
    connect(m_b.Sichern, &QPushButton::clicked, this, [this] { mnuFileSave_Click(); });
    connect(m_b.Edit, &QPushButton::clicked, this, [this] { Edit_MouseUp(Qt::LeftButton); });
}

// ---------------------------------------------------------------- lifecycle

void frmBook::Form_Load()
{
    Dateiliste_zeigen(QStringLiteral("Text Files"));

    // Place and size: at the top left of the frame, as high as its area, and
    // about half as wide, leaving the rest to whole album columns.
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (rahmen) {
        // A key window has a title and a close box only: the frame sizes it,
        // it is never minimised or maximised.
        const bool sichtbar = rahmen->isVisible();
        rahmen->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // setWindowFlags hides the widget it is called on, so a frame that was already on screen
        // has to be shown again. One that was still hidden stays hidden.
        if (sichtbar)
            rahmen->show();
    }
    if (rahmen && rahmen->mdiArea()) {
        const QSize innen = rahmen->mdiArea()->viewport()->size();
        // The cell size has to be settled first, because the width below is worked out from it
        // together with the scroll bar and frame widths.
        Albumvorgaben.Zellgroesse = Zellgroesse_fuer_Layout(Albumtabelle::programm());
        const int breite = Textfensterbreite(innen.width(), Albumvorgaben.Zellgroesse,
                                         style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                         style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
        rahmen->move(0, 0);
        rahmen->resize(breite, innen.height());
    }

    // The raw text's indents match the display's after a formatting run.
    m_zieltext->setSelStart(0);
    // Indents apply to the selection, so the whole text is selected before they are set, and the
    // caret returns to the start afterwards.
    m_zieltext->setSelLength(m_zieltext->length());
    m_zieltext->setSelIndent(7);
    m_zieltext->setSelHangingIndent(50);
    m_zieltext->setSelStart(0);

    // The tag names the view the switch leads to, not the one on show: when it equals
    // ansichtRohtext, the formatted display is visible. Form_Activate reads it in the same way.
    const bool formatiert = wechselTag() == Edition::aktuell().ansichtRohtext;
    m_rTextEdit->setVisible(formatiert);
    m_zieltextEdit->setVisible(!formatiert);
    m_b.Edit->setEnabled(formatiert);

    Textrahmen* textrahmen = Textrahmen::programm();
    m_b.DDE->setEnabled(!Einstellungen.Datenbankprogramm.isEmpty());
    // The tick follows the link's real state at loading, so a window opened while the link is up
    // starts with name checking on.
    m_b.DDE->setChecked(textrahmen && textrahmen->ddeVerbunden());

    // The servers are kept per editor: for a Bearbeiter "ab" both host names are read from the
    // section "ftpab", the second one under "hostname2".
    const QString ftp = QStringLiteral("ftp") + Einstellungen.Bearbeiter;
    const Ftp_Menueeintrag eintraege[2] = {
        Ftp_Menueeintrag_fuer(0, Ini_lesen(ftp, QStringLiteral("hostname"), QString())),
        Ftp_Menueeintrag_fuer(1, Ini_lesen(ftp, QStringLiteral("hostname2"), QString()))};
    QAction* const menue[2] = {m_b.mnuExport_1, m_b.mnuExport_2};
    for (int i = 0; i < 2; ++i) {
        menue[i]->setText(eintraege[i].text);
        // A configured host is not enough: the entry also stays disabled while no Textexport is
        // installed.
        menue[i]->setEnabled(eintraege[i].aktiv && Textexport::programm() != nullptr);
    }
}

void frmBook::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // The name list stays on top of the boxes where it lies.
    m_taxliste->raise();
}

void frmBook::Form_Activate()
{
    // A window can be activated before it has a record or after it has lost it, so the number is
    // checked against the table before anything is indexed with it. The flag turns away an
    // activation that is set off by this one.
    const int n = Fensternummer(this);
    if (m_zustand.Aktivierung_laeuft || n < 1 || !Texttabelle::programm().gueltig(n))
        return;
    m_zustand.Aktivierung_laeuft = true;
    Texttabelle& tabelle = Texttabelle::programm();
    tabelle.Aktueller_Text_setzen(n);
    // No events run here: this is the MDI area's activation, and input
    // handled amid it activated or closed windows under the area's feet.
    struct Ende
    {
        // Clears the flag on every way out of the method. It must be declared after the flag is
        // set, and the early return above must stay before it, or a nested call would clear the
        // flag of the outer one.
        frmBook* f;
        ~Ende() { f->m_zustand.Aktivierung_laeuft = false; }
    } ende{this};

    Textfenster_Eintrag& e = tabelle[n];
    // Texts are numbered from 1 and tabs from 0, so text 3 belongs to tab 2.
    if (Ladeumgebung* umgebung = Ladeumgebung::programm())
        umgebung->tabWaehlen(n - 1);
    Textrahmen* rahmen = Textrahmen::programm();
    // The frame's setting wins: the record takes it over, not the other way round.
    if (rahmen && rahmen->ganzesAlbum() != e.Ganzes_Album)
        e.Ganzes_Album = rahmen->ganzesAlbum();

    if (wechselTag() == Edition::aktuell().ansichtRohtext) {
        // The box is tested for visibility as well as the tag, since either can be hidden for a
        // while, as when anzeigeZeigen or rohtextVertreten has taken it away.
        if (m_rTextEdit->isVisible())
            m_rTextEdit->setFocus();
    } else if (m_zieltextEdit->isVisible()) {
        m_zieltextEdit->setFocus();
    }

    if (rahmen) {
        // The button tells how the built page stands to the text's last change: yellow when the
        // page is older, green when it is up to date, and an invalid colour, meaning no colour of
        // its own, when there is no page.
        switch (Seitenstand_fuer(Seitenpfad_fuer(e), e.Aenderungszeit, Einstellungen.Stammverzeichnis)) {
        case Seitenstand::Aelter:
            rahmen->seitenknopfFaerben(Seitenknopf_gelb());
            break;
        case Seitenstand::Aktuell:
            rahmen->seitenknopfFaerben(Seitenknopf_gruen());
            break;
        case Seitenstand::Fehlt:
            rahmen->seitenknopfFaerben(QColor());
            break;
        }
    }
    // The path may fail to resolve, so the result is tested before it is used; the backup command
    // is offered only when a regular file is really there.
    const auto sicherung = Pfad::aufloesen(Sicherungsdatei_Pfad(e.Pfad), Einstellungen.Stammverzeichnis);
    m_b.mnuBackup->setEnabled(sicherung && QFileInfo(*sicherung).isFile());
}

void frmBook::Form_QueryUnload(bool& Cancel, int)
{
    // The save is handed over as a callback, so the closing question uses the same save as the
    // menu, and its result decides whether the window may go. Cancel is only ever set to true
    // here, so the caller has to pass it in as false.
    if (!m_aenderungen.schliessfragen([this] { return mnuFileSave_Click(); })) {
        Cancel = true;
        return;
    }
    // The key's album goes with the window.
    Texttabelle& tabelle = Texttabelle::programm();
    // Looked up after the closing question, since saving may have changed the table. A number
    // below 1 means that no album has to go with this text.
    const int album = Album_zum_Freigeben(tabelle, Albumtabelle::programm(), tabelle.indexVon(this));
    Textrahmen* rahmen = Textrahmen::programm();
    if (album >= 1 && rahmen && !rahmen->textalbumDarfGehen(album))
        Cancel = true;
}

void frmBook::Form_Unload()
{
    Texttabelle& tabelle = Texttabelle::programm();
    Textrahmen* rahmen = Textrahmen::programm();
    // The album is found through the text's record, so it has to be closed before Text_schliessen
    // takes that record away.
    if (const int album = Album_zum_Freigeben(tabelle, Albumtabelle::programm(), tabelle.indexVon(this));
        album >= 1 && rahmen) {
        // Its picture windows may ask before they close.
        const QPointer<frmBook> selbst(this);
        rahmen->textalbumSchliessen(album);
        if (!selbst)
            return;
    }
    // The number is read only now, because closing the album's windows may have let other texts
    // close and shift the table.
    const int n = tabelle.indexVon(this);
    const Textschluss schluss =
        Text_schliessen(tabelle, Albumtabelle::programm(), n, Einstellungen.Bearbeiter);
    if (!schluss.entfernt)
        return;
    if (!schluss.gruppeGemerkt)
        Ini_Schreibfehler_melden();
    if (rahmen && schluss.letzter)
        rahmen->seitenknopfFaerben(QColor());
    // Sent when the record is already gone, so the number names the place the text used to have; a
    // later text may hold it by now.
    emit geschlossen(n);

    // The later windows took new numbers.
    for (int v = n; v <= tabelle.Textanzahl(); ++v) {
        if (auto* buch = qobject_cast<frmBook*>(tabelle.Textfenster(v)))
            buch->beschriftungenErneuern(v);
    }
    if (Ladeumgebung* umgebung = Ladeumgebung::programm()) {
        // The number of tabs is cut down before one is chosen, so the choice falls within the new
        // row. With no text left there is nothing to choose.
        umgebung->tabsSetzen(tabelle.Textanzahl());
        if (tabelle.Textanzahl() > 0)
            umgebung->tabWaehlen(tabelle.Aktueller_Text() - 1);
    }
}

void frmBook::beschriftungenErneuern(int index)
{
    // This is a copy: the file time read below serves the captions only, and the Aenderungszeit in
    // the table, which the page state is judged by, stays as it was.
    Textfenster_Eintrag e = Texttabelle::programm()[index];
    const bool unbenannt = e.Dateiname == Edition::aktuell().ohneNamen;
    bool fensterNeu = unbenannt;
    if (!unbenannt) {
        // A named text's caption shows its file's time; without the file the
        // caption stays as it was.
        const auto datei = Pfad::aufloesen(e.Pfad, Einstellungen.Stammverzeichnis);
        if (datei && QFileInfo(*datei).isFile()) {
            e.Aenderungszeit = QFileInfo(*datei).lastModified();
            fensterNeu = true;
        }
    }
    const Ueberschriften u = Ueberschriften_fuer(index, e);
    if (fensterNeu)
        setWindowTitle(u.fenster);
    // The tab is labelled in any case, since its number changed, even when the window title is
    // left alone because the file is missing.
    if (Ladeumgebung* umgebung = Ladeumgebung::programm())
        umgebung->tabBeschriften(index - 1, u.tab);
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
        rahmen->move(0, 0);
}

void frmBook::closeEvent(QCloseEvent* ereignis)
{
    bool abbrechen = false;
    Form_QueryUnload(abbrechen, 0);
    if (abbrechen) {
        ereignis->ignore();
        return;
    }
    Form_Unload();
    // A menu command is still running further up the call stack. With WA_DeleteOnClose left on, Qt
    // would delete the frame, and with it this window and the menu, before that command returns;
    // so the deletion is left to befehlBeendet.
    if (m_laufendeBefehle > 0) {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (rahmen && rahmen->testAttribute(Qt::WA_DeleteOnClose)) {
            // Out of the frame's area at once: the frame counts the windows
            // left there (the program's end waits for none).
            rahmen->setAttribute(Qt::WA_DeleteOnClose, false);
            if (QMdiArea* bereich = rahmen->mdiArea())
                bereich->removeSubWindow(rahmen);
            m_rahmenLoeschen = true;
        }
    }
    ereignis->accept();
}

bool frmBook::unterDenOffenenTexten() const
{
    // Form_Unload takes the record out, so having one is the sign that the window has not been
    // closed.
    return Texttabelle::programm().indexVon(this) > 0;
}

void frmBook::befehlBeendet()
{
    // Commands can nest. With two running, the inner one brings the count from 2 to 1 and returns
    // without touching m_rahmenLoeschen; the outer one reaches 0, and only then is the mark read
    // and cleared.
    if (--m_laufendeBefehle > 0 || !std::exchange(m_rahmenLoeschen, false))
        return;
    // Posted from inside the menu's click, the deletion comes once the click
    // is done.
    if (QWidget* rahmen = parentWidget())
        rahmen->deleteLater();
}

// ---------------------------------------------------------------- views and modes

void frmBook::wechsel_Click()
{
    m_ansicht.wechsel();
}

void frmBook::mnuGraphik_Click()
{
    m_ansicht.trennungspunkte();
}

void frmBook::mnuText_Click()
{
    m_ansicht.fliesstext();
}

void frmBook::mnuFormat_Click()
{
    const Textfenster_Eintrag* e = satzVon(this);
    if (Aktueller_Text() < 1 || !e)
        return;
    // The run formats what the display holds, edits included; they are no
    // less pending afterwards.
    const bool offen = e->Fixieren_offen;
    // The pending mark was copied into a local first, because the run may let the window close,
    // and then neither the record nor the window may be touched.
    QPointer<frmBook> selbst(this);
    Formatieren(*this, neuModus());
    if (selbst && offen)
        m_aenderungen.anzeigeBearbeitet();
}

void frmBook::schriftAendern(const QString& name, int groesse)
{
    bool geschrieben = true;
    // Two separate results come back: whether the font changed and whether the settings file could
    // be written. A failed write is reported even when nothing changed, and an unchanged font
    // spares the reformatting.
    const bool geaendert = Anzeigeschrift_setzen(name, groesse, geschrieben);
    if (!geschrieben)
        Ini_Schreibfehler_melden();
    if (!geaendert)
        return;
    rohtextSchrift();
    if (satzVon(this))
        Formatieren(*this, QString());
}

void frmBook::mnuGroesser_Click()
{
    schriftAendern(QString(), Einstellungen.Schriftgroesse + 1);
}

void frmBook::mnuKleiner_Click()
{
    schriftAendern(QString(), Einstellungen.Schriftgroesse - 1);
}

void frmBook::mnuSchriftart_Click()
{
    QFont vorgabe(Einstellungen.Schriftart);
    vorgabe.setPointSize(Schriftgroesse_begrenzen(Einstellungen.Schriftgroesse));
    const auto gewaehlt = Dialoge::instanz().schriftWaehlen(vorgabe);
    if (!gewaehlt)
        return;
    // pointSizeF gives -1 for a font sized in pixels, and the present size is kept then. Otherwise
    // the size is rounded to whole points, so 11.5 becomes 12.
    const qreal punkte = gewaehlt->pointSizeF();
    schriftAendern(gewaehlt->family(), punkte > 0 ? qRound(punkte) : Einstellungen.Schriftgroesse);
}

void frmBook::DDE_Click()
{
    if (m_b.DDE->isChecked()) {
        // The link to the companion stays open.
        m_b.DDE->setChecked(false);
    } else {
        // Ticked only when the link came up: the tick means names are checked.
        Textrahmen* rahmen = Textrahmen::programm();
        if (rahmen)
            rahmen->ddeStarten();
        m_b.DDE->setChecked(rahmen && rahmen->ddeVerbunden());
    }
    // The record follows the tick as it finally stands, so a link that did not come up leaves the
    // names marked as unchecked.
    if (Textfenster_Eintrag* e = satzVon(this))
        e->Namen_geprueft = m_b.DDE->isChecked();
}

// ---------------------------------------------------------------- showing a lead

void frmBook::Ziel_zeigen(const QString& ziel)
{
    m_ansicht.zielZeigen(ziel);
}

void Ziel_zeigen(const QString& ziel)
{
    // The cast gives null both when no text is current and when the window is of another type, and
    // nothing happens then.
    if (auto* buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text())))
        buch->Ziel_zeigen(ziel);
}

void frmBook::Namensliste_neu()
{
    // Inside a command's wait (a key being opened) the waiting frame is the
    // wait's to show and hide: the list counts within it.
    if (Fortschritt::laeuft()) {
        // This inner Fortschritt reports to the wait that is already running, and its answer is
        // passed on, so a cancel there also stops the scan.
        Fortschritt fortschritt{QString()};
        Namensliste_neu([&fortschritt](qint64 bisher, qint64 gesamt) { return fortschritt.weiter(bisher, gesamt); });
        return;
    }
    Wartehinweis& warten = Wartehinweis::instanz();
    warten.anzeigen(Wartehinweis::Standardtext());
    Namensliste_neu({});
    warten.verbergen(Wartehinweis::Standardtext());
}

bool frmBook::Namensliste_neu(const std::function<bool(qint64, qint64)>& weiter)
{
    const QStringList liste = Namensliste(zieltext().text(), weiter);
    // An empty result, whether the scan was stopped or found no names, leaves the old entries and
    // the menu item as they are. The box is cleared only once the new list is complete.
    if (liste.isEmpty())
        return false;
    m_taxliste->clear();
    m_taxliste->addItems(liste);
    m_b.mnuTaxliste->setEnabled(true);
    return true;
}

// ---------------------------------------------------------------- file menu and help

bool frmBook::mnuFileSave_Click()
{
    // Without a record nothing is saved and the answer is false, which callers read as not
    // written. The three other save commands keep the same rule.
    return satzVon(this) && m_speichern.dispatch();
}

bool frmBook::mnuTextSave_Click()
{
    return satzVon(this) && m_speichern.nurText();
}

bool frmBook::mnuRichTextSave_Click()
{
    return satzVon(this) && m_speichern.formatiert();
}

bool frmBook::mnuTextSaveAs_Click()
{
    return satzVon(this) && m_speichern.speichernUnter();
}

QString frmBook::pruefe(const QString& dateiname)
{
    return m_speichern.pruefe(dateiname);
}

QString frmBook::veroeffentlichungsstand() const
{
    // The caption of the menu item itself holds the state, so a change to that wording also
    // changes what the saving code gets to read.
    return m_b.mnuExport2->text();
}

bool frmBook::seiteErzeugen()
{
    // Only a page that was really written counts as success; each other outcome gives false.
    return HTML_erzeugen_im_Fenster(*this) == Seitenbau::Ausgang::Geschrieben;
}

void frmBook::mnuHelp_Click()
{
    const QString seite = QStringLiteral("textseiten.html");
    if (!Hilfe::instanz().zeigen(seite))
        Dialoge::instanz().meldung(
            QCoreApplication::translate("frmMDI", "Die Hilfeseite „%1“ konnte nicht angezeigt werden.")
                .arg(seite),
            QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
}

void frmBook::mnuTextOpen_Click()
{
    if (Textrahmen* rahmen = Textrahmen::programm())
        rahmen->textOeffnen();
}

void frmBook::mnuTextFiles_Click(int Index)
{
    // QList::value returns null for an index outside the list, so a stale index does nothing.
    if (QAction* eintrag = m_b.mnuTextFiles.value(Index))
        Zuletzt_geoeffnet_oeffnen(Dateiliste_Eintrag(eintrag->text()));
}

void frmBook::mnuPref_Click()
{
    Einstellungsdialog::instanz().zeigen();
}

void frmBook::mnuQuit_Click()
{
    if (Textrahmen* rahmen = Textrahmen::programm())
        rahmen->beenden();
}

// ---------------------------------------------------------------- Formatierziel and Ladeziel

Textfenster_Eintrag& frmBook::eintrag()
{
    // Unlike satzVon, this has no answer for a missing record: the window must be in the table.
    // The reference should not be kept over a call that may close a text.
    return Texttabelle::programm().eintrag(Fensternummer(this));
}

bool frmBook::fliesstext() const
{
    return m_b.mnuText->isChecked();
}

bool frmBook::namenspruefung() const
{
    return m_b.DDE->isChecked();
}

int frmBook::anzeigebreite() const
{
    return m_rTextEdit->width();
}

void frmBook::anzeigeZeigen(bool sichtbar)
{
    m_rTextEdit->setVisible(sichtbar);
}

void frmBook::arbeitspufferZeigen(bool sichtbar)
{
    // A view takes its own font into the document it shows; the buffer's
    // own default stays what the formatting run had.
    QTextDocument* dokument = m_formtext->dokument();
    if (!sichtbar) {
        if (!m_arbeitsansicht)
            return;
        if (m_vertreter == m_arbeitsansicht)
            rohtextVertreten(nullptr);
        delete m_arbeitsansicht;
        // The view passes its own font on to the document, so the font saved at showing is put
        // back once the view is gone. The QPointer is null by now, which lets the buffer be shown
        // again later.
        dokument->setDefaultFont(m_arbeitsschrift);
        return;
    }
    // Another stand-in (the search's work text) keeps its place.
    if (m_arbeitsansicht || m_vertreter)
        return;
    // Created without a parent; rohtextVertreten makes it a child of the window and puts it into
    // the layout.
    auto* ansicht = new QTextEdit;
    ansicht->setObjectName(QStringLiteral("Formtext"));
    ansicht->setReadOnly(true);
    m_arbeitsschrift = dokument->defaultFont();
    ansicht->setDocument(dokument);
    dokument->setDefaultFont(m_arbeitsschrift);
    m_arbeitsansicht = ansicht;
    rohtextVertreten(ansicht);
    // The name asked about in view; the box counts CR LF as two, the
    // document as one.
    const auto stelle = [this](int p) {
        // Takes off one for each CR LF before the place: position 10 in the box with two line ends
        // before it is position 8 in the document. Without this the mark would slip one further
        // with each line.
        return p - int(m_formtext->ausschnitt(0, p).count(QLatin1String("\r\n")));
    };
    const int anfang = m_formtext->selStart();
    QTextCursor marke(ansicht->document());
    marke.setPosition(stelle(anfang));
    marke.setPosition(stelle(anfang + m_formtext->selLength()), QTextCursor::KeepAnchor);
    ansicht->setTextCursor(marke);
    ansicht->ensureCursorVisible();
}

void frmBook::knoepfeFreigeben(bool frei)
{
    m_b.Sichern->setEnabled(frei);
    m_b.Edit->setEnabled(frei);
}

void frmBook::setzeEditFarbe(const QColor& farbe)
{
    // The colour is kept beside the palette so that editFarbe can return exactly what was set, an
    // invalid colour included, which the painted button could not tell.
    m_editFarbe = farbe;
    knopfFaerben(m_b.Edit, farbe);
}

void frmBook::fokusAufAnzeige()
{
    m_rTextEdit->setFocus();
}

namespace {

// The key window as the figure gathering sees it.
class Buchabbildungen : public Abbildungsfenster
{
public:
    Buchabbildungen(frmBook& fenster, std::function<void()> rohtextGeaendert)
        : m_fenster(&fenster), m_geaendert(std::move(rohtextGeaendert))
    {
    }

    QStringList& abbildungsliste() override { return m_fenster->abbildungsliste(); }
    RichBox& rohtext() override { return m_fenster->rohtext(); }
    void rohtextGeaendert() override { m_geaendert(); }
    void fokus() override
    {
        // Within its own window only: a key window the user brought forward
        // while the page was built stays in front.
        const auto* rahmen = qobject_cast<QMdiSubWindow*>(m_fenster->parentWidget());
        // A window that stands outside an MDI area has no rival and takes the focus at once.
        if (!rahmen || !rahmen->mdiArea() || rahmen->mdiArea()->activeSubWindow() == rahmen)
            m_fenster->setFocus();
    }
    void ganzesAlbumSetzen(int wert) override
    {
        if (Textrahmen* rahmen = Textrahmen::programm())
            rahmen->ganzesAlbumSetzen(wert);
    }
    void Datei_holen(QString& adresse, QString& name) override
    {
        // Without a Verweisrahmen nothing can be fetched; the caller learns this from the emptied
        // address, while the name keeps its value.
        if (Verweisrahmen* rahmen = Verweisrahmen::programm())
            rahmen->Datei_holen(adresse, name, false);
        else
            adresse.clear();
    }
    // The other methods reach through m_fenster without testing it, so this must be asked first
    // after anything that may have closed the window.
    bool lebt() const override { return !m_fenster.isNull(); }

private:
    QPointer<frmBook> m_fenster;
    std::function<void()> m_geaendert;
};

} // namespace

void frmBook::abbildungenLaden()
{
    abbildungenLaden({});
}

void frmBook::abbildungenLaden(const std::function<bool(qint64 erledigt, qint64 gesamt)>& weiter)
{
    // References the gathering changes in the raw text count like the author's own edits, so the
    // text becomes unsaved. The object lives on the stack and ends with this call.
    Buchabbildungen fenster(*this, [this] { m_aenderungen.rohtextBearbeitet(); });
    Abbildungen_laden(Albumtabelle::programm(), Texttabelle::programm(), Fensternummer(this), fenster, weiter);
}

bool frmBook::abbildungMarkieren(int nummer)
{
    // Figure and picture numbers part once a figure was skipped: the mark
    // goes to the picture of the figure's path.
    const Textfenster_Eintrag& e = eintrag();
    Albumtabelle& alben = Albumtabelle::programm();
    if (e.Albumnummer < 1 || !alben.vorhanden(e.Albumnummer))
        return false;
    // The lookup is built for the first figure and reused for the following ones. An exchange of
    // pictures that leaves the count the same is not noticed here; abbildungsmarkenLoeschen has to
    // drop the lookup first.
    if (!m_albumabbildungen || m_albumabbildungen->album() != e.Albumnummer
        || m_albumabbildungen->bildanzahl() != alben.Bildanzahl(e.Albumnummer))
        m_albumabbildungen = std::make_unique<Albumabbildungen>(alben, e.Albumnummer);
    const int bild = m_albumabbildungen->bild(m_abba, nummer, e.Gruppenordner, Einstellungen.Stammverzeichnis);
    // True only when the figure's path leads to a picture of the album and the mark could be set.
    // The mark is "1", and an empty string takes it away again.
    return bild >= 1 && alben.Abbildungsmarke_setzen(e.Albumnummer, bild, QStringLiteral("1"));
}

void frmBook::abbildungsmarkenLoeschen()
{
    // Dropped before the album is checked, so a text that no longer has an album does not keep an
    // old lookup.
    m_albumabbildungen.reset();
    const int album = eintrag().Albumnummer;
    if (album < 1)
        return;
    Albumtabelle& alben = Albumtabelle::programm();
    for (int k = alben.Bildanzahl(album); k >= 1; --k)
        alben.Abbildungsmarke_setzen(album, k, QString());
}

QString frmBook::wechselTag() const
{
    return Fenster_Tag(m_b.Wechsel);
}

void frmBook::wechselSetzen(const QString& tag, const QString& beschriftung)
{
    // The code decides by the tag and the caption is for the reader, so both have to be set
    // together or the button would promise the wrong view.
    Fenster_Tag_setzen(m_b.Wechsel, tag);
    m_b.Wechsel->setText(beschriftung);
}

void frmBook::fliesstextEinstellen()
{
    m_b.mnuText->setChecked(true);
    m_b.mnuGraphik->setChecked(false);
    // The formatted save writes the whole key, which the display holds only as running text;
    // trennungspunkteEinstellen therefore disables it again.
    m_b.mnuRichTextSave->setEnabled(true);
}

void frmBook::rohtextZeigen(bool sichtbar)
{
    m_zieltextEdit->setVisible(sichtbar);
}

void frmBook::rohtextVertreten(QWidget* box)
{
    if (box == m_vertreter)
        return;
    auto* aufbau = qobject_cast<QVBoxLayout*>(layout());
    if (m_vertreter) {
        aufbau->removeWidget(m_vertreter);
        // The box is only hidden and stays a child of the window; whoever brought it has to delete
        // it, as arbeitspufferZeigen does.
        m_vertreter->hide();
        m_zieltextEdit->setVisible(m_rohtextVertreten);
        m_vertreter = nullptr;
    }
    if (!box)
        return;
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // whole window is not on screen, and the raw text would then stay hidden afterwards.
    m_rohtextVertreten = !m_zieltextEdit->isHidden();
    m_vertreter = box;
    // setParent hides a widget, which is why show is called again at the end.
    box->setParent(this);
    aufbau->insertWidget(aufbau->indexOf(m_zieltextEdit), box, 1);
    m_zieltextEdit->setVisible(false);
    box->show();
}

void frmBook::setzeSichernFarbe(const QColor& farbe)
{
    m_sichernFarbe = farbe;
    knopfFaerben(m_b.Sichern, farbe);
}

QString frmBook::ueberschrift() const
{
    return windowTitle();
}

void frmBook::ueberschriftSetzen(const QString& text)
{
    setWindowTitle(text);
}

void frmBook::zeigen()
{
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Without an MDI frame the window itself is raised. With one, both are shown, because a hidden
    // child would leave the frame empty.
    QWidget* oben = rahmen ? static_cast<QWidget*>(rahmen) : this;
    show();
    oben->show();
    oben->raise();
    if (rahmen && rahmen->mdiArea())
        rahmen->mdiArea()->setActiveSubWindow(rahmen);
}

// ---------------------------------------------------------------- Ansichtsfenster

bool frmBook::trennungspunkte() const
{
    return m_b.mnuGraphik->isChecked();
}

void frmBook::trennungspunkteEinstellen()
{
    m_b.mnuText->setChecked(false);
    m_b.mnuGraphik->setChecked(true);
    m_b.mnuText->setText(tr("&Fließtext"));
    m_b.mnuRichTextSave->setEnabled(false);
}

void frmBook::fixierenFreigeben(bool frei)
{
    m_b.Edit->setEnabled(frei);
}

void frmBook::hintergrundWie(bool rohtext)
{
    // The strip beside the text takes the paper colour of the box on show, so the left margin of 5
    // pixels does not stand out.
    const QTextEdit* box = rohtext ? m_zieltextEdit : m_rTextEdit;
    QPalette p = palette();
    p.setColor(QPalette::Window, box->palette().color(QPalette::Base));
    setPalette(p);
}

void frmBook::rohtextInSicht()
{
    m_zieltextEdit->ensureCursorVisible();
}

void frmBook::anzeigeInSicht()
{
    m_rTextEdit->ensureCursorVisible();
}

void frmBook::fokussieren()
{
    // The window has to be shown first: isVisible is false for both boxes as long as a parent is
    // hidden, and neither would get the focus.
    zeigen();
    if (m_rTextEdit->isVisible())
        m_rTextEdit->setFocus();
    else if (m_zieltextEdit->isVisible())
        m_zieltextEdit->setFocus();
}

void frmBook::knopfFaerben(QPushButton* knopf, const QColor& farbe)
{
    // Starts from the application's palette and not from the button's present one, so an invalid
    // colour brings back the normal button face instead of leaving the last colour.
    QPalette p = QApplication::palette(knopf);
    if (farbe.isValid())
        p.setColor(QPalette::Button, farbe);
    knopf->setPalette(p);
}
