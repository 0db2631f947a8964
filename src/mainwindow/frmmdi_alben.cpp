// The frame window's side of the album windows: it holds them beside the key
// texts, parks the albums of texts that are not current, shows an active
// album's menus, and carries the whole-album switch and the recent albums.
#include "mainwindow/frmmdi.h"

#include "albums/albumdienste.h"
#include "albumwindow/albumfensterliste.h"
#include "albumwindow/albumrahmen.h"
#include "albumwindow/bildaufnahme.h"
#include "albumwindow/frmalbum.h"
#include "settings/dateiliste.h"
#include "settings/ini.h"
#include "settings/scannerquelle.h"
#include "shared/texttabelle.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

// Connects the frame to its album windows through a small adapter, from which the album list gets
// a place for new windows, the inner size, the key-text width and the whole-album state. Setting
// up builds the adapter, then the list, then the menu entries; taking down undoes this, after
// which the placing calls do nothing. Activating a window swaps the menu bar between the frame's
// own menus and the album's, and three members record which set is up. The whole-album switch is
// stored with the current text and then applied to its album window.
class FrmMdiAlben : public Albumrahmen
{
public:
    explicit FrmMdiAlben(frmMDI& rahmen)
        : m_rahmen(rahmen)
    {
    }

    QWidget* einsetzen(QWidget* fenster) override
    {
        // The customize hint drops the default decorations, so the window has just a title bar and
        // a close button, with nothing to minimise or maximise it.
        QMdiSubWindow* aussen = m_rahmen.m_mdi->addSubWindow(
            fenster, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        // A child hidden explicitly stays hidden when its parent is shown, so the album does not
        // appear before someone shows the returned outer window.
        aussen->hide();
        return aussen;
    }

    QSize innenGroesse() const override { return m_rahmen.m_mdi->viewport()->size(); }

    // Measures the text window at index 1, taking the outer sub-window's width, border included,
    // when there is one. Without such a window the result is empty, not 0, so the caller can tell
    // "no text" from a width.
    std::optional<int> textfensterBreite() const override
    {
        auto* fenster = qobject_cast<QWidget*>(Texttabelle::programm().Textfenster(1));
        if (!fenster)
            return std::nullopt;
        auto* aussen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
        return aussen ? aussen->width() : fenster->width();
    }

    bool ganzesAlbum() const override { return m_rahmen.ganzesAlbum() == 1; }

private:
    // Not owned: the frame creates the adapter and deletes it in albenAbbauen, so the reference
    // must not be used after that.
    frmMDI& m_rahmen;
};

// The frame carries out every command the album and image-editor windows
// hand it.
bool frmMDI::kann(Befehl) const
{
    return true;
}

void frmMDI::ausfuehren(Befehl befehl)
{
    switch (befehl) {
    case Befehl::Beenden: beenden(); break;
    case Befehl::TextNeu: mnuTextNeu_Click(); break;
    case Befehl::TextOeffnen: mnuTextOpen_Click(); break;
    case Befehl::Ueber: mnuHelpAbout_Click(); break;
    case Befehl::Produktinformation: mnuHelpInfo_Click(); break;
    }
}

void frmMDI::albenEinrichten()
{
    // From here the album windows' commands arrive at this frame; albenAbbauen has to withdraw the
    // registration before the frame is gone.
    Rahmenbefehle::setzen(this);
    m_albenrahmen = new FrmMdiAlben(*this);
    // The list is constructed from the adapter, so the adapter has to exist first.
    m_albenliste = new Albumfensterliste(*m_albenrahmen);
    connect(m_cmdAlbum, &QToolButton::toggled, this, &frmMDI::cmdAlbum_Click);

    // The new entries go before the first recent album, in the order of the calls below. With no
    // recent entries value(0) is null, and insertAction then appends at the end.
    QAction* erster = m_mnuRecentFile.value(0);
    // A new album needs a key text or a picture: the key window and the
    // image editor offer it; here it stays disabled.
    QAction* neu = new QAction(tr("&Neues Album..."), m_mnuAbbildungen);
    neu->setObjectName(QStringLiteral("mnuNewAlbum"));
    rahmentaste(neu, QKeySequence(Qt::CTRL | Qt::Key_N));
    neu->setEnabled(false);
    m_mnuAbbildungen->insertAction(erster, neu);
    QAction* oeffnen = new QAction(tr("&Öffne Album..."), m_mnuAbbildungen);
    oeffnen->setObjectName(QStringLiteral("mnuOpenAlbum"));
    rahmentaste(oeffnen, QKeySequence(Qt::CTRL | Qt::Key_O));
    oeffnen->setEnabled(Albumdatei_Dienst::instanz().vorhanden());
    connect(oeffnen, &QAction::triggered, this, [] { Albumdatei_Dienst::instanz().dialogZeigen(); });
    m_mnuAbbildungen->insertAction(erster, oeffnen);
    m_mnuAbbildungen->insertSeparator(erster);
    QAction* twain = new QAction(tr("&Twain Quelle"), m_mnuAbbildungen);
    twain->setObjectName(QStringLiteral("mnuTwainQuelle"));
    connect(twain, &QAction::triggered, this, [] { Scannerquelle_waehlen(); });
    m_mnuAbbildungen->insertAction(erster, twain);
    m_mnuAbbildungen->insertSeparator(erster);
    // The index is captured by value, so each entry reports its own position in the list.
    for (int i = 0; i < m_mnuRecentFile.size(); ++i)
        connect(m_mnuRecentFile[i], &QAction::triggered, this, [this, i] { mnuRecentFile_Click(i); });
}

void frmMDI::albenAbbauen()
{
    // The album windows go with the frame, which then hears them no more.
    disconnect(m_albummenuewache);
    // Withdraws only its own registration; if another receiver has been set since, that one stays.
    if (&Rahmenbefehle::instanz() == this)
        Rahmenbefehle::setzen(nullptr);
    // The reverse of the order of construction: the list goes while its adapter still exists. The
    // null pointers then turn albenNebenTexte and nurAlbumVon into calls without effect.
    delete m_albenliste;
    m_albenliste = nullptr;
    delete m_albenrahmen;
    m_albenrahmen = nullptr;
}

void frmMDI::albenNebenTexte()
{
    if (m_albenliste)
        m_albenliste->nebenTexte();
}

void frmMDI::nurAlbumVon(int text)
{
    if (m_albenliste)
        m_albenliste->nurAlbumVon(text);
}

// A null sub-window, or one that holds something other than an album, brings the frame's own menus
// back; this happens once, as the flag is cleared with it.
void frmMDI::albumAktiviert(QMdiSubWindow* rahmen)
{
    auto* album = rahmen ? qobject_cast<frmAlbum*>(rahmen->widget()) : nullptr;
    if (!album) {
        if (m_albummenues) {
            disconnect(m_albummenuewache);
            menuBar()->clear();
            menuBar()->addActions(m_eigeneMenues);
            m_albummenues = false;
        }
        return;
    }
    // Saved only while the frame's own menus are up. Going straight from one album to another
    // would otherwise store the first album's menus as the frame's own.
    if (!m_albummenues)
        m_eigeneMenues = menuBar()->actions();
    menuBar()->clear();
    for (QMenu* menue : album->menues())
        menuBar()->addMenu(menue);
    m_albummenues = true;
    // Remembers exactly what the bar now holds, so that albummenuesWeg can tell whether these
    // menus are still the ones shown.
    m_albummenueaktionen = menuBar()->actions();
    // Only the album whose menus are shown is watched, so the link to the previous one is cut
    // before the new one is made.
    disconnect(m_albummenuewache);
    m_albummenuewache = connect(album, &QObject::destroyed, this, &frmMDI::albummenuesWeg);
    album->Form_Activate();
}

void frmMDI::albummenuesWeg()
{
    // Another album's menus, shown since, stay.
    if (!m_albummenues || menuBar()->actions() != m_albummenueaktionen)
        return;
    menuBar()->clear();
    menuBar()->addActions(m_eigeneMenues);
    m_albummenues = false;
}

void frmMDI::cmdAlbum_Click()
{
    Texttabelle& tabelle = Texttabelle::programm();
    const int n = tabelle.Aktueller_Text();
    if (n == 0)
        return;
    const int wert = ganzesAlbum();
    tabelle[n].Ganzes_Album = wert;
    // A failed write is reported, but the new value still holds for this text and its album is
    // laid out below all the same.
    if (!Ini_schreiben(QStringLiteral("illu"), QStringLiteral("Album"), QString::number(wert)))
        Ini_Schreibfehler_melden();
    const int album = tabelle[n].Albumnummer;
    // Album numbers count from 1; with 0 the list is not asked and no window is touched.
    if (frmAlbum* f = album >= 1 ? m_albenliste->fenster(album) : nullptr) {
        f->Form_Resize();
        f->anordnen();
    }
    QApplication::processEvents();
}

void frmMDI::mnuRecentFile_Click(int Index)
{
    const QString pfad = m_mnuRecentFile.value(Index)->data().toString();
    // An entry without a stored path opens nothing, but the recent list is still shown anew.
    if (!pfad.isEmpty())
        Albumdatei_Dienst::instanz().oeffnen(pfad);
    Dateiliste_zeigen(QStringLiteral("Album Files"));
}
