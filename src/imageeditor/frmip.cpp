// The editor window's life and view: opening, layout, fitting, zoom steps,
// the closing question and the window's place in the editor table.
#include "imageeditor/frmip.h"

#include "albums/albumdienste.h"
#include "editions/edition.h"
#include "imageeditor/bildansicht.h"
#include "imageeditor/bildeditor.h"
#include "imageeditor/bildspeicherung.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "settings/dateiliste.h"
#include "settings/mauszeiger.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"
#include "shared/fenstertasten.h"
#include "shared/nach_dem_ereignis.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

// Builds an editor window around one picture control and keeps its size, zoom marks and menu
// entries in step with the picture. Size changes arrive in resizeEvent and run Form_Resize unless
// Anpassen_erlaubt is cleared; routines that set width and height in turn clear it so that
// half-finished sizes are not laid out. That flag, Bildordner and g_zeigerfenster are shared by
// all editor windows. Closing runs from closeEvent through Form_QueryUnload, which may refuse, to
// Form_Unload, which gives up the pointer and tells the editor.
bool Anpassen_erlaubt = false;
// Ends with a slash when Form_Load fills it, which happens only while it is empty and a group
// folder is known, so later windows keep the value they find.
QString Bildordner;

namespace {

// The editor window that shows the busy pointer: the newest one opened, until
// any editor window closes.
QPointer<QWidget> g_zeigerfenster;

// The old window is signed off before the new one is signed on, so one editor window at most is
// registered from here. The QPointer turns null when its window is destroyed, so a dead window is
// never signed off.
void zeigerfensterSetzen(QWidget* fenster)
{
    if (g_zeigerfenster)
        Mauszeiger_abmelden(g_zeigerfenster);
    g_zeigerfenster = fenster;
    if (fenster)
        Mauszeiger_anmelden(fenster);
}

// The third value is the height the desktop keeps for itself: a screen of 1920 x 1080 with 1040
// usable rows gives 1920, 1080 and 40. Columns taken by a bar at the side are not counted. Without
// a screen the measures are default values.
Bildschirmmass bildschirm(const QWidget& fenster)
{
    const QScreen* schirm = fenster.screen();
    if (!schirm)
        return {};
    const QRect ganz = schirm->geometry();
    return {ganz.width(), ganz.height(), ganz.height() - schirm->availableGeometry().height()};
}

} // namespace

bool Bildeditor_offen()
{
    return !g_zeigerfenster.isNull();
}

// Only builds the window; the shared state is touched later, in Form_Load. The control's signals
// are connected after the menus exist, because pbfIP_Bild_gesetzt goes on to use menu entries.
frmIP::frmIP(Bildeditor& editor, int nummer)
    : m_editor(&editor)
    , m_tag(nummer)
{
    setObjectName(QStringLiteral("frmIP"));
    // An accepted close deletes the window, so code that may run across a close has to watch it
    // with a QPointer, as Form_QueryUnload does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Bildbearbeitung"));
    auto* inhalt = new QWidget;
    auto* aufbau = new QVBoxLayout(inhalt);
    // rahmengroesse counts only the frame margins and the menu bar. Any margin or spacing here
    // would make a fitted window too small by that amount.
    aufbau->setContentsMargins(0, 0, 0, 0);
    aufbau->setSpacing(0);
    m_menues = new QMenuBar(inhalt);
    aufbau->setMenuBar(m_menues);
    m_pbfIP = new Bildansicht(inhalt);
    aufbau->addWidget(m_pbfIP, 1);
    setWidget(inhalt);
    menuesAnlegen();
    connect(m_pbfIP, &Bildansicht::Bild_gesetzt, this, &frmIP::pbfIP_Bild_gesetzt);
    connect(m_pbfIP, &Bildansicht::Maus_gedrueckt, this, &frmIP::pbfIP_Maus_gedrueckt);
    connect(m_pbfIP, &Bildansicht::Maus_bewegt, this, &frmIP::pbfIP_Maus_bewegt);
    connect(m_pbfIP, &Bildansicht::Maus_losgelassen, this, &frmIP::pbfIP_Maus_losgelassen);
    connect(m_pbfIP, &Bildansicht::Doppelklick, this, &frmIP::pbfIP_Doppelklick);
}

frmIP::~frmIP()
{
    // A window taken down without being closed leaves the table in order too.
    if (!m_entladen)
        Form_Unload();
}

// A null slot leaves the wiring to the caller. That is needed for commands that return a result or
// call a service, since the slot type takes only void methods without arguments.
QAction* frmIP::eintrag(QMenu* menue, const char* name, const QString& text, void (frmIP::*slot)())
{
    QAction* a = menue->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    Fenstertaste(*this, a);
    if (slot)
        connect(a, &QAction::triggered, this, slot);
    return a;
}

void frmIP::menuesAnlegen()
{
    m_mnuDatei = m_menues->addMenu(tr("&Datei"));
    albummenueAnlegen(m_mnuDatei);
    mnuFileSaveImage = eintrag(m_mnuDatei, "mnuFileSaveImage", tr("&Speichern"), nullptr);
    connect(mnuFileSaveImage, &QAction::triggered, this, [this] { mnuFileSaveImage_Click(); });
    mnuFileSaveImageAs = eintrag(m_mnuDatei, "mnuFileSaveImageAs", tr("Speichern Bild &als..."), nullptr);
    connect(mnuFileSaveImageAs, &QAction::triggered, this, [this] { Bildspeicherungen::instanz().Speichern_als(*this); });
    mnuFileSaveSelection = eintrag(m_mnuDatei, "mnuFileSaveSelection", tr("Speichern Aus&wahl als..."), nullptr);
    connect(mnuFileSaveSelection, &QAction::triggered, this,
            [this] { Bildspeicherungen::instanz().Auswahl_speichern_als(*this); });
    mnuFileClose = eintrag(m_mnuDatei, "mnuFileClose", tr("Schlie&ße Bild"), nullptr);
    // The close can lead to the deletion of this window and of the menu whose click started it,
    // hence Nach_dem_Klick and not a direct connection.
    Nach_dem_Klick(mnuFileClose, this, [this] { close(); });
    m_mnuDatei->addSeparator();
    editormenueAnlegen(m_mnuDatei);
    druckmenueAnlegen(m_mnuDatei);
    connect(m_mnuDatei, &QMenu::aboutToShow, this, &frmIP::dateimenueFreigeben);
    // Called once by hand as well, since the shortcuts of the entries work before the menu is
    // first opened and a disabled entry ignores its shortcut. The album entries and the three save
    // entries must exist by now, as their pointers are used unchecked.
    dateimenueFreigeben();

    bearbeitenmenueAnlegen(m_menues->addMenu(tr("&Bearbeiten")));

    QMenu* ansicht = m_menues->addMenu(tr("&Ansicht"));
    mnuViewFitToPicture = eintrag(ansicht, "mnuViewFitToPicture", tr("Fenster an &Bild anpassen"),
                                  &frmIP::mnuViewFitToPicture_Click);
    mnuViewFitToPicture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    ansicht->addSeparator();
    mnuView25 = eintrag(ansicht, "mnuView25", tr("25%"), &frmIP::mnuView25_Click);
    mnuView50 = eintrag(ansicht, "mnuView50", tr("&50%"), &frmIP::mnuView50_Click);
    mnuViewActual = eintrag(ansicht, "mnuViewActual", tr("&Originalgröße"), &frmIP::mnuViewActual_Click);
    mnuView200 = eintrag(ansicht, "mnuView200", tr("&200%"), &frmIP::mnuView200_Click);
    mnuView400 = eintrag(ansicht, "mnuView400", tr("&400%"), &frmIP::mnuView400_Click);
    for (QAction* a : {mnuView25, mnuView50, mnuViewActual, mnuView200, mnuView400})
        a->setCheckable(true);
    mnuViewActual->setChecked(true);

    mnuNotiz = m_menues->addAction(tr("&Notiz"));
    mnuNotiz->setObjectName(QStringLiteral("mnuNotiz"));
    connect(mnuNotiz, &QAction::triggered, this, &frmIP::Notiz_eintragen);
    hilfemenueAnlegen();
}

// Each save entry needs the saving service and its own flag: m_speichernAlsFrei starts false and
// is set once the control reports a picture, while m_auswahlFrei starts true. The album entries
// depend only on their services.
void frmIP::dateimenueFreigeben()
{
    const bool speichern = Bildspeicherungen::instanz().vorhanden();
    mnuFileSaveImage->setEnabled(speichern && m_speichernAlsFrei);
    mnuFileSaveImageAs->setEnabled(speichern && m_speichernAlsFrei);
    mnuFileSaveSelection->setEnabled(speichern && m_auswahlFrei);
    mnuFileNewAlbum->setEnabled(Bilder_hinzufuegen_Dialog::instanz().vorhanden());
    mnuFileOpenAlbum->setEnabled(Albumdatei_Dienst::instanz().vorhanden());
}

void frmIP::Form_Load()
{
    zeigerfensterSetzen(this);
    // The group's picture folder in the case it has on disk ("bilder" as the
    // group was made, or as it came from elsewhere).
    if (Bildordner.isEmpty() && !Einstellungen.Gruppenverzeichnis.isEmpty())
        Bildordner = Pfad::imOrdner(Einstellungen.Gruppenverzeichnis, QStringLiteral("bilder"), true)
                         .value_or(Einstellungen.Gruppenverzeichnis + QStringLiteral("bilder"))
                     + QLatin1Char('/');
    Dateiliste_zeigen(Edition::aktuell().listeBildeditor);
    // Until the first window gets here the flag is false, so a resize during construction cannot
    // reach Form_Resize, which would show the unfinished window.
    Anpassen_erlaubt = true;
}

// The menu bar may wrap into more rows when the window is narrow, so the height holds only for the
// present width: set the width first, then ask again. With side margins of 4 each, 24 above, 4
// below and a menu bar 22 high, the result is 8 x 50. The lower bound of 1 covers a window
// narrower than its own margins.
QSize frmIP::rahmengroesse() const
{
    // Measured from the frame's parts, so it holds for a hidden window too,
    // whose layout Qt puts off until it is shown.
    const QMargins r = contentsMargins();
    const int breite = r.left() + r.right();
    const int innen = std::max(1, width() - breite);
    return QSize(breite, r.top() + r.bottom() + m_menues->heightForWidth(innen));
}

void frmIP::bildGeladen()
{
    m_pbfIP->neuesBildPruefen();
    // The zoom is reset before SetView, which reads it back to choose the entry to check.
    m_pbfIP->zoomSetzen({1, 1});
    SetView();
    // The frame's height depends on the width its menu bar gets.
    Anpassen_erlaubt = false;
    resize(m_pbfIP->Bildbreite() + rahmengroesse().width(), height());
    // rahmengroesse is asked a second time because the line before changed the width. With a frame
    // of 8 x 50, a picture of 640 x 480 gives a window of 648 x 530.
    resize(width(), m_pbfIP->Bildhoehe() + rahmengroesse().height());
    Anpassen_erlaubt = true;
}

void frmIP::resizeEvent(QResizeEvent* ereignis)
{
    QMdiSubWindow::resizeEvent(ereignis);
    Form_Resize();
}

// A maximized or minimized window skips the size and position rules but is still shown. Every run
// that gets past the flag leaves it set at the end.
void frmIP::Form_Resize()
{
    if (!Anpassen_erlaubt)
        return;
    m_pbfIP->neuesBildPruefen();
    mnuEditDelete->setEnabled(false);
    const bool normal = !isMaximized() && !isMinimized();
    const QSize rahmen = rahmengroesse();
    if (normal && height() - rahmen.height() < 20) {
        // The picture control keeps at least 20 rows.
        Anpassen_erlaubt = false;
        // The flag is off here so that this resize does not start a second layout inside the
        // first. With a frame 50 high, a window of 60 leaves 10 rows and is raised to 70.
        resize(width(), rahmen.height() + 20);
    }
    if (normal) {
        const Bildschirmmass schirm = bildschirm(*this);
        const int steuerbreite = width() - rahmen.width();
        QPoint ort = pos();
        ort.setX(Fensterlinks_im_Bildschirm(ort.x(), steuerbreite, width(), schirm.breite));
        // A window pushed above the top edge comes back to 0, so its title bar stays within reach:
        // -15 becomes 0, 30 stays 30.
        ort.setY(std::max(0, ort.y()));
        if (ort != pos())
            move(ort);
    }
    Anpassen_erlaubt = true;
    show();
}

// Leaves the layout held off on return; hoeheSetzen has to follow, or later resizes would run no
// layout.
void frmIP::breiteSetzen(int steuerbreite)
{
    Anpassen_erlaubt = false;
    resize(steuerbreite + rahmengroesse().width(), height());
}

// The flag is set before the resize, so the resize event it causes runs the layout with both sizes
// final.
void frmIP::hoeheSetzen(int fensterhoehe)
{
    Anpassen_erlaubt = true;
    resize(width(), fensterhoehe);
}

// A maximized or minimized window keeps its size, though zoomWaehlen has already changed the zoom
// by then. Otherwise the window takes the zoomed size plus the frame: 640 x 480 at 50% is 320 x
// 240, and a frame 8 wide makes the window 328 wide.
void frmIP::mnuViewFitToPicture_Click()
{
    if (isMaximized() || isMinimized())
        return;
    Anpassen_erlaubt = false;
    m_pbfIP->Rollen(0, 0);
    const QSize steuer = m_pbfIP->zoom().gezoomt(QSize(m_pbfIP->Bildbreite(), m_pbfIP->Bildhoehe()));
    breiteSetzen(steuer.width());
    // The arguments are worked out after breiteSetzen, so the frame height belongs to the new
    // width.
    hoeheSetzen(Fensterhoehe_einpassen(steuer.height(), rahmengroesse().height(), y(), bildschirm(*this)));
    // A size that did not change ran no layout.
    Form_Resize();
}

void frmIP::Zoom_Haken_loeschen()
{
    for (QAction* a : {mnuView25, mnuView50, mnuViewActual, mnuView200, mnuView400})
        a->setChecked(false);
}

void frmIP::zoomWaehlen(QAction* eintrag, Zoom zoom)
{
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    Zoom_Haken_loeschen();
    m_pbfIP->zoomSetzen(zoom);
    // A click on a checkable entry toggles it before the slot runs, so choosing the checked step
    // again would leave it unchecked without this line.
    eintrag->setChecked(true);
    mnuViewFitToPicture_Click();
    Mauszeiger_setzen(Mauszeiger::Normal);
}

// The pairs are numerator and denominator: {1, 4} is a quarter, {4, 1} fourfold. Each needs its
// matching percentage in SetView.
void frmIP::mnuView25_Click() { zoomWaehlen(mnuView25, {1, 4}); }
void frmIP::mnuView50_Click() { zoomWaehlen(mnuView50, {1, 2}); }
void frmIP::mnuViewActual_Click() { zoomWaehlen(mnuViewActual, {1, 1}); }
void frmIP::mnuView200_Click() { zoomWaehlen(mnuView200, {2, 1}); }
void frmIP::mnuView400_Click() { zoomWaehlen(mnuView400, {4, 1}); }

// A zoom other than the five steps leaves no entry checked.
void frmIP::SetView()
{
    Zoom_Haken_loeschen();
    switch (m_pbfIP->zoom().prozent()) {
    case 25: mnuView25->setChecked(true); break;
    case 50: mnuView50->setChecked(true); break;
    case 100: mnuViewActual->setChecked(true); break;
    case 200: mnuView200->setChecked(true); break;
    case 400: mnuView400->setChecked(true); break;
    default: break;
    }
}

void frmIP::pbfIP_Bild_gesetzt()
{
    if (istPlatzhalterbild())
        mnuViewFitToPicture_Click();
    m_speichernAlsFrei = true;
    dateimenueFreigeben();
    m_pbfIP->ganzesBildWaehlen();
}

void frmIP::geaendertSetzen()
{
    Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    if (tabelle.vorhanden(m_tag))
        tabelle.eintrag(m_tag).Geaendert = true;
}

// A window without a table record, or with an unchanged picture, closes without a question.
bool frmIP::Form_QueryUnload()
{
    Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    if (!tabelle.vorhanden(m_tag) || !tabelle.eintrag(m_tag).Geaendert)
        return true;
    QString name;
    if (istPlatzhalterbild()) {
        name = Edition::aktuell().ohneNamen;
    } else {
        const QString titel = windowTitle();
        // The name is the first word after the first ": " of the title: "Bild: foto.jpg 100%"
        // gives "foto.jpg". Leading spaces are removed first, since the section before the first
        // space would otherwise be empty. A title without ": " gives an empty name.
        const qsizetype nach = titel.indexOf(QStringLiteral(": "));
        name = nach < 0 ? QString() : titel.mid(nach + 2);
        while (name.startsWith(QLatin1Char(' ')))
            name.remove(0, 1);
        name = name.section(QLatin1Char(' '), 0, 0);
    }
    const Dialoge::Antwort antwort = Dialoge::instanz().meldung(
        tr("Änderungen speichern: ") + name + QLatin1Char('?'), tr("Änderungen nicht gespeichert"),
        Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Frage);
    // The window could be destroyed while the save dialog is up; after that neither its members
    // nor its number may be used.
    QPointer<frmIP> selbst(this);
    switch (antwort) {
    case Dialoge::Antwort::Ja: {
        // A picture whose saving was cancelled or failed is not thrown away.
        const Bildspeicherung::Ergebnis ergebnis = Bildspeicherungen::instanz().Speichern_als(*this);
        if (!selbst || ergebnis != Bildspeicherung::Ergebnis::Gespeichert)
            return false;
        break;
    }
    case Dialoge::Antwort::Nein: break;
    // Cancel, like any answer other than yes or no, keeps the window open.
    default: return false;
    }
    // The record is looked up again, as the table may have changed during the dialogs. The cleared
    // mark keeps a later close from asking again.
    if (tabelle.vorhanden(m_tag))
        tabelle.eintrag(m_tag).Geaendert = false;
    return true;
}

// The unloading runs before the base class handles the event, while the window is still whole;
// ignoring the event keeps it open.
void frmIP::closeEvent(QCloseEvent* ereignis)
{
    if (!Form_QueryUnload()) {
        ereignis->ignore();
        return;
    }
    Form_Unload();
    QMdiSubWindow::closeEvent(ereignis);
}

void frmIP::Form_Unload()
{
    // Keeps the destructor from unloading a second time after an ordinary close. The editor is
    // held by a QPointer, so a window that outlives it skips the last call.
    m_entladen = true;
    zeigerfensterSetzen(nullptr);
    if (m_editor)
        m_editor->entladen(*this);
}
