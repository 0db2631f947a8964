// The frame window's text toolbar as the text windows use it: the raw-text
// toggle, the whole-album switch, the page button, and the activation of a
// text window.
#include "mainwindow/frmmdi.h"

#include "albumwindow/albumfensterliste.h"
#include "albumwindow/albumschluss.h"
#include "albumwindow/frmalbum.h"
#include "shared/albumtabelle.h"
#include "shared/nach_dem_ereignis.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

frmBook* aktuellesTextfenster()
{
    return qobject_cast<frmBook*>(Textfenster(Aktueller_Text()));
}

// The caption lets the album window close without asking; what changes
// are left are given up (the caller asked about them).
void albumOhneFrageSchliessen(const Albumfensterliste* liste, int album, const QString& beschriftung)
{
    Albumtabelle& alben = Albumtabelle::programm();
    if (album < 1 || !alben.vorhanden(album))
        return;
    alben.Geaendert_setzen(album, false);
    if (frmAlbum* fenster = liste ? liste->fenster(album) : nullptr) {
        fenster->setWindowTitle(beschriftung);
        // Through its frame, which goes with it.
        fenster->aussen()->close();
    }
}

} // namespace

QToolButton* frmMDI::schaltknopf(const QString& name, const QString& text, const QString& hinweis)
{
    auto* knopf = new QToolButton(m_picture1);
    knopf->setObjectName(name);
    knopf->setCheckable(true);
    knopf->setText(text);
    knopf->setToolTip(hinweis);
    m_picture1->addWidget(knopf);
    return knopf;
}

void frmMDI::textknoepfeAnlegen()
{
    connect(m_check1, &QToolButton::clicked, this, &frmMDI::Check1_MouseUp);

    m_check2 = schaltknopf(QStringLiteral("Check2"), QStringLiteral("R"), tr("Rohtext / formatierter Text"));
    connect(m_check2, &QToolButton::clicked, this, &frmMDI::Check2_MouseUp);

    m_cmdAlbum = schaltknopf(QStringLiteral("cmdAlbum"), QStringLiteral("▦"),
                             tr("Ganzes Album ein-/ausschalten"));

    m_command9 = new QPushButton(tr("HTML Seite"), m_picture1);
    m_command9->setObjectName(QStringLiteral("Command9"));
    m_command9->setToolTip(tr("Wechseln auf HTML-Seite"));
    m_command9->setAutoFillBackground(true);
    m_picture1->addWidget(m_command9);
    // It needs no current text: the view shows the group's pages.
    connect(m_command9, &QPushButton::clicked, this, [this] { Ansicht_umschalten(QStringLiteral("HTML")); });
    autoAnlegen();

    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMDI::unterfensterAktiviert);
}

void frmMDI::unterfensterAktiviert(QMdiSubWindow* rahmen)
{
    // The key window's side moves the focus and the tabs, which can make
    // another window active, whose activation has then been handled: the
    // album side acts only on the window still active.
    const QPointer<QMdiSubWindow> aktiviert(rahmen);
    textfensterAktiviert(rahmen);
    if (rahmen && (!aktiviert || m_mdi->activeSubWindow() != aktiviert))
        return;
    albumAktiviert(aktiviert);
}

void frmMDI::textfensterAktiviert(QMdiSubWindow* rahmen)
{
    auto* buch = rahmen ? qobject_cast<frmBook*>(rahmen->widget()) : nullptr;
    if (!buch)
        return;
    buch->Form_Activate();
    // Whichever way a key window came to the front (a click, a reference
    // followed, a window closed), its album stands beside it alone and the
    // toolbar's toggles show its view.
    const int n = Texttabelle::programm().indexVon(buch);
    if (n < 1 || n != Aktueller_Text())
        return;
    nurAlbumVon(n);
    schalterStellen(n);
    // Come to the front another way than by its tab (a click into it, the
    // window left when another closed), the key becomes current as its tab
    // makes it, its group with it. That may ask and let events run, which
    // the area's activation must not meet: it waits until that has returned.
    if (!m_tabKlickLaeuft)
        Nach_dem_Ereignis(this, [this, bleibt = QPointer<frmBook>(buch)] { aktiviertVorholen(bleibt); });
}

void frmMDI::Check1_MouseUp()
{
    frmBook* buch = aktuellesTextfenster();
    if (!buch)
        return;
    buch->zeigen();
    const QPointer<frmBook> bleibt(buch);
    if (m_check1->isChecked())
        buch->mnuText_Click();
    else
        buch->mnuGraphik_Click();
    // A switch cancelled on its way leaves the view it came from: the
    // toggle reads the view shown, as after a change of tab.
    if (bleibt)
        m_check1->setChecked(bleibt->mnuText()->isChecked());
}

void frmMDI::Check2_MouseUp()
{
    frmBook* buch = aktuellesTextfenster();
    if (!buch) {
        m_check2->setChecked(false);
        return;
    }
    buch->zeigen();
    buch->wechsel_Click();
}

QColor frmMDI::seitenknopfFarbe() const
{
    return m_command9Farbe;
}

void frmMDI::seitenknopfFaerben(const QColor& farbe)
{
    m_command9Farbe = farbe;
    QPalette p = QApplication::palette(m_command9);
    if (farbe.isValid())
        p.setColor(QPalette::Button, farbe);
    m_command9->setPalette(p);
}

int frmMDI::ganzesAlbum() const
{
    return m_cmdAlbum->isChecked() ? 1 : 0;
}

void frmMDI::ganzesAlbumSetzen(int wert)
{
    m_cmdAlbum->setChecked(wert == 1);
}

bool frmMDI::veraltetesAlbumSchliessen(int album)
{
    // The album is made anew whatever the answer; it stays only when it
    // could not be saved.
    if (!Textalbum_darf_gehen(album, Albumtabelle::programm(), false))
        return false;
    albumOhneFrageSchliessen(m_albenliste, album, Wort_Geloescht());
    return true;
}

bool frmMDI::textalbumDarfGehen(int album)
{
    return Textalbum_darf_gehen(album, Albumtabelle::programm());
}

void frmMDI::textalbumSchliessen(int album)
{
    albumOhneFrageSchliessen(m_albenliste, album, Wort_Loeschen());
}

void frmMDI::rohtextSchalter(bool gedrueckt)
{
    m_check2->setChecked(gedrueckt);
}

void frmMDI::ddeStarten()
{
    DDE(QStringLiteral("Starten"));
}

bool frmMDI::ddeVerbunden() const
{
    return m_begleiter && m_begleiter->verknuepft();
}

void frmMDI::beenden()
{
    // The end closes every window: it waits until the menu or key that
    // asked for it has been delivered, whichever window it belongs to.
    Nach_dem_Ereignis(this, [this] { close(); });
}
