// The frame window's menus, the rest of its toolbar and its help. What waits
// for a window that is not there yet is shown disabled.
#include "mainwindow/frmmdi.h"

#include "albumwindow/bildaufnahme.h"
#include "editions/edition.h"
#include "htmlview/frmhttp.h"
#include "imageeditor/frmip.h"
#include "platform/dialoge.h"
#include "platform/hilfe.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/fenstertasten.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/suche.h"
#include "textwindow/uebernahme.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The entry goes in front of vor; a null vor appends it at the menu's end. The menu is the
// action's parent and deletes it.
QAction* eintrag(QMenu* menue, QAction* vor, const QString& name, const QString& text, bool frei)
{
    auto* a = new QAction(text, menue);
    a->setObjectName(name);
    a->setEnabled(frei);
    menue->insertAction(vor, a);
    return a;
}

// QToolBar places things by action, not by widget, so a button already on the bar must be traced
// back to the action that wraps it. A widget that is not on the bar gives null, and inserting
// before null appends at the right end.
QAction* aktionVon(QToolBar* leiste, QWidget* widget)
{
    for (QAction* a : leiste->actions()) {
        if (leiste->widgetForAction(a) == widget)
            return a;
    }
    return nullptr;
}

} // namespace

// The file menu must exist by now with its closing entry first. Everything is inserted before that
// one entry, so the order of the calls is the order in the menu.
void frmMDI::menuesAnlegen()
{
    // On an empty menu value(0) gives null instead of failing, and the entries below are then
    // appended.
    QAction* beenden = m_mnuDatei->actions().value(0);
    QAction* neu = eintrag(m_mnuDatei, beenden, QStringLiteral("mnuTextNeu"), tr("Text &neu"), true);
    connect(neu, &QAction::triggered, this, &frmMDI::mnuTextNeu_Click);
    QAction* oeffnen = eintrag(m_mnuDatei, beenden, QStringLiteral("mnuTextOpen"), tr("Te&xt öffnen"), true);
    connect(oeffnen, &QAction::triggered, this, &frmMDI::mnuTextOpen_Click);
    m_mnuDatei->insertSeparator(beenden);
    QAction* optionen = eintrag(m_mnuDatei, beenden, QStringLiteral("mnuOptions"), tr("&Einstellungen"), true);
    connect(optionen, &QAction::triggered, this, &frmMDI::mnuOptions_Click);
    m_mnuDatei->insertSeparator(beenden);
    // The HTML view's modes; the check marks follow its buttons 1 to 3.
    m_mnuInternet = eintrag(m_mnuDatei, beenden, QStringLiteral("mnuInternet"), tr("&Internet"), true);
    connect(m_mnuInternet, &QAction::triggered, this, &frmMDI::mnuInternet_Click);
    m_mnuIntranet = eintrag(m_mnuDatei, beenden, QStringLiteral("mnuIntranet"), tr("Intr&anet"), true);
    connect(m_mnuIntranet, &QAction::triggered, this, &frmMDI::mnuIntranet_Click);
    m_mnuOffline = eintrag(m_mnuDatei, beenden, QStringLiteral("mnuOffline"), tr("O&ffline"), true);
    connect(m_mnuOffline, &QAction::triggered, this, &frmMDI::mnuOffline_Click);
    for (QAction* modus : {m_mnuInternet, m_mnuIntranet, m_mnuOffline})
        modus->setCheckable(true);
    modusHaken(3);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("mnuHelp"));
    QAction* seite = hilfe->addAction(tr("&Hilfe"));
    seite->setObjectName(QStringLiteral("mnuHelpHilfe"));
    connect(seite, &QAction::triggered, this, &frmMDI::mnuHelpHilfe_Click);
    hilfe->addSeparator();
    QAction* ueber = hilfe->addAction(tr("&Über..."));
    ueber->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(ueber, &QAction::triggered, this, &frmMDI::mnuHelpAbout_Click);
    QAction* info = hilfe->addAction(tr("&Produktinformation"));
    info->setObjectName(QStringLiteral("mnuHelpInfo"));
    connect(info, &QAction::triggered, this, &frmMDI::mnuHelpInfo_Click);
}

// Runs after m_check1, m_cmdAlbum and m_command9 are on the toolbar, since their actions are the
// marks the new buttons are placed by.
void frmMDI::leisteErgaenzen()
{
    const auto knopf = [this](const QString& name, QStyle::StandardPixmap bild, const QString& hinweis) {
        auto* k = new QToolButton(m_picture1);
        k->setObjectName(name);
        k->setIcon(style()->standardIcon(bild));
        k->setToolTip(hinweis);
        return k;
    };
    m_anfang = knopf(QStringLiteral("Anfang"), QStyle::SP_MediaSkipBackward, QStringLiteral("An den Textanfang"));
    connect(m_anfang, &QToolButton::clicked, this, &frmMDI::Anfang_Click);
    m_picture1->insertWidget(aktionVon(m_picture1, m_check1), m_anfang);
    // It needs no current text.
    QToolButton* suchen = knopf(QStringLiteral("Suchen"), QStyle::SP_FileDialogContentsView,
                                QStringLiteral("Suchfenster einschalten"));
    connect(suchen, &QToolButton::clicked, this, &frmMDI::Suchen_Click);
    // Anfang already stands before m_check1, so inserting at the same mark gives Anfang, Suchen,
    // m_check1 from left to right.
    m_picture1->insertWidget(aktionVon(m_picture1, m_check1), suchen);

    QAction* album = aktionVon(m_picture1, m_cmdAlbum);
    lesezeichenAnlegen(album);
    // No signal is connected: entwurf() reads the checked state when asked, and answers false
    // while the button does not exist.
    m_entwurf = new QToolButton(m_picture1);
    m_entwurf->setObjectName(QStringLiteral("Entwurf"));
    m_entwurf->setCheckable(true);
    m_entwurf->setText(QStringLiteral("E"));
    m_entwurf->setToolTip(QStringLiteral("Abbildungen nicht wechseln beim Navigieren"));
    m_picture1->insertWidget(album, m_entwurf);

    QAction* seite = aktionVon(m_picture1, m_command9);
    QToolButton* twain = knopf(QStringLiteral("cmdTwain"), QStyle::SP_DriveCDIcon,
                               tr("Bild einlesen über Twain-Schnittstelle"));
    QToolButton* clip = knopf(QStringLiteral("cmdClip"), QStyle::SP_FileIcon, tr("Bild einlesen aus Zwischenablage"));
    auto* vorschau = new QPushButton(tr("HTML Vorschau"), m_picture1);
    vorschau->setObjectName(QStringLiteral("Vorschau"));
    vorschau->setToolTip(tr("HTML-Seite generieren und anzeigen"));
    connect(vorschau, &QPushButton::clicked, this, &frmMDI::Vorschau_Click);
    connect(twain, &QToolButton::clicked, this, [] { Scanner_einlesen(Aufnahmeort::Rahmen); });
    connect(clip, &QToolButton::clicked, this, [] { Ablage_einlesen(Aufnahmeort::Rahmen); });
    // The two page buttons stand at the toolbar's right end, whatever its
    // width.
    auto* abstand = new QWidget(m_picture1);
    abstand->setObjectName(QStringLiteral("Seitenabstand"));
    abstand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Each widget goes directly before m_command9, so the list reads left to right: twain, clip,
    // the stretching gap, vorschau. The casts give the braced list one element type.
    for (QWidget* w : {static_cast<QWidget*>(twain), static_cast<QWidget*>(clip), abstand, static_cast<QWidget*>(vorschau)})
        m_picture1->insertWidget(seite, w);
}

// Null until Suchen_Click has made the window, so callers have to test it.
suche* frmMDI::Suchfenster() const
{
    return m_suche;
}

void frmMDI::Suchen_Click()
{
    // The window is made on the first click and reused later; only Check1 is reset for each
    // showing.
    if (!m_suche)
        m_suche = new suche(this);
    m_suche->Check1()->setChecked(false);
    m_suche->show();
    // show() alone does nothing for a window that is already visible behind another one.
    m_suche->raise();
    m_suche->activateWindow();
}

// The tag tested here is the one schalterStellen sets m_check2 by. If it equals ansichtRohtext,
// m_check2 is off and the jump goes through Ziel_zeigen; otherwise "#1" is searched in the raw
// text box. Without a current text window the click does nothing.
void frmMDI::Anfang_Click()
{
    auto* buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text()));
    if (!buch)
        return;
    buch->zeigen();
    if (buch->wechselTag() == Edition::aktuell().ansichtRohtext) {
        test_edit(Aktueller_Text());
        buch->Ziel_zeigen(QStringLiteral("#1"));
        return;
    }
    RichBox& roh = buch->rohtext();
    roh.setSelLength(0);
    roh.find(QStringLiteral("#1"));
}

// At most one mark is set: 2 gives off, on, off, and a value outside 1 to 3 clears all three.
// setChecked does not emit triggered, so the click handlers are not started again.
void frmMDI::modusHaken(int modus)
{
    m_mnuInternet->setChecked(modus == 1);
    m_mnuIntranet->setChecked(modus == 2);
    m_mnuOffline->setChecked(modus == 3);
}

// In mode 3 a click on Internet would leave both Internet and Offline marked. Setting the marks
// from m_modus first takes the click's own mark back, so a switch that does not come about leaves
// no false one.
void frmMDI::mnuInternet_Click()
{
    // A click checks a checkable item itself; the view's mode decides.
    modusHaken(m_modus);
    Ansicht_umschalten(QStringLiteral("HTML"));
    HTTP()->knopfZeigen(1);
    // Pending events, repaints among them, run before the button's work begins.
    QCoreApplication::processEvents();
    HTTP()->Tools_ButtonClick(1);
}

void frmMDI::mnuIntranet_Click()
{
    modusHaken(m_modus);
    Ansicht_umschalten(QStringLiteral("HTML"));
    HTTP()->Tools_ButtonClick(2);
}

// Unlike the other two modes, this handler does not bring the HTML view forward itself.
void frmMDI::mnuOffline_Click()
{
    modusHaken(m_modus);
    HTTP()->Tools_ButtonClick(3);
}

// The key is kept beside the action because tastenVerteilen clears and restores the shortcut from
// this list. A shortcut set on an action directly would not take part.
void frmMDI::rahmentaste(QAction* aktion, const QKeySequence& taste)
{
    aktion->setShortcut(taste);
    m_rahmentasten.append({aktion, taste});
}

void frmMDI::tastenVerteilen(const QWidget* fokus)
{
    // Two enabled shortcuts of one key in one window are ambiguous to Qt,
    // and then neither runs.
    const QList<QKeySequence> vergeben = Fenstertasten_bei(fokus);
    // Each call decides afresh from the stored keys: one that the focused window uses is cleared
    // here, and comes back on the first call where it is no longer taken.
    for (const Rahmentaste& r : std::as_const(m_rahmentasten)) {
        if (r.aktion)
            r.aktion->setShortcut(vergeben.contains(r.taste) ? QKeySequence() : r.taste);
    }
}

QString frmMDI::hilfeseite() const
{
    // The page of the window the author works in: the frame's menu stays in
    // view beside every child window.
    const QMdiSubWindow* aktiv = m_mdi->activeSubWindow();
    if (!aktiv)
        return QStringLiteral("index.html");
    // An HTML view that is not built yet cannot match, as aktiv is not null here.
    if (aktiv == m_httpRahmen)
        return QStringLiteral("webseiten.html");
    if (qobject_cast<const frmBook*>(aktiv->widget()))
        return QStringLiteral("textseiten.html");
    // The image editor is itself the MDI child, whereas a key window is the widget inside one;
    // hence the cast on aktiv here and on its widget above.
    if (qobject_cast<const frmIP*>(aktiv))
        return QStringLiteral("bilder.html");
    return QStringLiteral("index.html");
}

void frmMDI::mnuHelpHilfe_Click()
{
    // The name is kept for the message. Start-up reports a failed page with the same text in the
    // same translation context, so a change of wording belongs in both places.
    const QString seite = hilfeseite();
    if (!Hilfe::instanz().zeigen(seite))
        Dialoge::instanz().meldung(tr("Die Hilfeseite „%1“ konnte nicht angezeigt werden.").arg(seite), QString(),
                                   Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
}
