// The album window's grid: layout, arrangement, scrolling, activation, the
// thumbnails' mouse buttons and closing.
#include "albumwindow/frmalbum.h"

#include "albums/albumdienste.h"
#include "albumwindow/albumrahmen.h"
#include "albumwindow/albumraster.h"
#include "albumwindow/albumschluss.h"
#include "albumwindow/bildneuladen.h"
#include "albumwindow/thumbnailraster.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/bildfenstertabelle.h"
#include "shared/texttabelle.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

// Draws nothing and keeps no picture data itself: what it shows is read from and written to the
// album table under the window's number. Form_Resize derives columns, rows and size from the frame
// and stores columns and rows in the album; anordnen then lets the table work out the arrangement
// and passes it to the thumbnail grid and the scroll bar. Moving the scroll bar sets the album's
// first picture and arranges again. Because an album can be gone from the table while its window
// still exists, the layout, scroll and activation handlers check for it first.
frmAlbum::frmAlbum(int nummer, Albumrahmen& rahmen, QWidget* parent)
    : QWidget(parent)
    , m_rahmen(rahmen)
    , m_alben(Albumtabelle::programm())
    , m_nummer(nummer)
    , m_raster(new Thumbnailraster(m_alben, this))
    , m_vsbAlbum(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("frmAlbum"));
    setFocusPolicy(Qt::ClickFocus);
    m_raster->albumSetzen(nummer);
    m_vsbAlbum->setObjectName(QStringLiteral("vsbAlbum"));
    m_vsbAlbum->setMinimum(1);
    m_vsbAlbum->setEnabled(false);
    // Connected only after setMinimum(1), which lifts the bar's value from 0 to 1 and would
    // otherwise run vsbAlbum_Change before the window has a size.
    connect(m_vsbAlbum, &QScrollBar::valueChanged, this, &frmAlbum::vsbAlbum_Change);
    connect(m_raster, &Thumbnailraster::gedrueckt, this, &frmAlbum::pbfThumb_Maus_gedrueckt);
    connect(m_raster, &Thumbnailraster::bewegt, this, &frmAlbum::pbfThumb_Maus_bewegt);
    connect(m_raster, &Thumbnailraster::losgelassen, this, &frmAlbum::pbfThumb_Maus_losgelassen);
    connect(m_raster, &Thumbnailraster::abgelegt, this, &frmAlbum::pbfThumb_DragDrop);
    menuesAnlegen();

    // Until the first picture is laid out: the default rows, half of the
    // default columns.
    const int zelle = m_alben.vorhanden(nummer) ? m_alben.album(nummer).Zellgroesse : Albumvorgaben.Zellgroesse;
    const int spalten = Albumvorgaben.Spalten_Vorgabe * zelle;
    innenSetzen(QSize((spalten + rollbalkenBreite()) / 2, std::max(1, Albumvorgaben.Zeilen_Vorgabe) * zelle));
    m_vsbAlbum->setGeometry(spalten, 0, rollbalkenBreite(), m_innen.height());
    if (m_alben.vorhanden(nummer) && m_alben.istTabellenalbum(nummer))
        m_mnuFileCloseAlbum->setEnabled(false);
    speichernFreigeben();
}

void frmAlbum::nummerSetzen(int nummer)
{
    m_nummer = nummer;
    // The grid holds its own copy of the album number, so both must change together.
    m_raster->albumSetzen(nummer);
    setWindowTitle(Albumbeschriftung_umnummeriert(windowTitle(), nummer));
}

QWidget* frmAlbum::aussen()
{
    return m_aussen ? m_aussen : this;
}

void frmAlbum::parken(bool geparkt)
{
    m_geparkt = geparkt;
    if (geparkt)
        aussen()->hide();
    else
        zeigen();
}

// Ends in parken(true) for an album of another key, so parken(false) can leave the window parked.
// The mutual call stops there, since parking only hides.
void frmAlbum::zeigen()
{
    // The album of a key that is not the current one waits out of sight
    // until its key is current again.
    if (!m_geparkt && Alben_anderer_Texte(Texttabelle::programm(), Aktueller_Text()).contains(m_nummer))
        parken(true);
    if (m_geparkt)
        return;
    show();
    aussen()->show();
}

int frmAlbum::rollbalkenBreite() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int frmAlbum::gezeigt() const
{
    const int anzahl = m_alben.Bildanzahl(m_nummer);
    if (m_rahmen.ganzesAlbum())
        return anzahl;
    int n = 0;
    for (int i = 1; i <= anzahl; ++i)
        n += m_alben.Abbildungsmarke(m_nummer, i) == QLatin1String("1") ? 1 : 0;
    return n;
}

void frmAlbum::innenSetzen(QSize innen)
{
    // Set before updateGeometry and the resizing below, because sizeHint returns this value.
    m_innen = innen;
    updateGeometry();
    resize(innen);
    if (m_aussen && m_aussen != this)
        m_aussen->resize(m_aussen->sizeHint());
}

void frmAlbum::Form_Resize()
{
    // m_imLayout is true while innenSetzen runs, so a resize that leads back here does not start a
    // second layout.
    if (m_alben.beschaeftigt() || m_imLayout || !m_alben.vorhanden(m_nummer) || aussen()->isMinimized())
        return;
    if (aussen()->isMaximized())
        aussen()->showNormal();

    Album_Eintrag& album = m_alben.album(m_nummer);
    const int s = rollbalkenBreite();
    Rastereingabe e;
    e.zelle = album.Zellgroesse;
    // The album kind is read from the caption, so a caption that loses or gains this word changes
    // the layout.
    e.tabellenalbum = windowTitle().contains(Wort_Verknuepft());
    e.rahmen = m_rahmen.innenGroesse();
    e.rollbalkenBreite = s;
    e.textfensterBreite = m_rahmen.textfensterBreite();
    e.bisherigeSpalten = album.Spalten;
    e.gezeigt = gezeigt();
    e.ersterHatBild = m_alben.Bildanzahl(m_nummer) >= 1 && !m_alben.thumbnail(m_nummer, 1).isNull();
    const Rasterlage lage = Raster_berechnen(e);
    if (lage.nurRollbalken) {
        m_vsbAlbum->setGeometry(m_innen.width() - s, 0, s, m_innen.height());
        return;
    }

    // Stored before anordnen runs, which divides by Spalten to find the scroll row; the next
    // layout also gets it as bisherigeSpalten.
    album.Spalten = lage.Spalten;
    album.Zeilen = lage.Zeilen;
    m_vsbAlbum->setVisible(lage.rollbalken);
    const bool geaendert = lage.innen != m_innen;
    if (geaendert) {
        m_imLayout = true;
        innenSetzen(lage.innen);
        m_imLayout = false;
    }
    m_vsbAlbum->setGeometry(lage.rollbalkenLinks, 0, s, m_innen.height());
    m_raster->setGeometry(0, 0, lage.Spalten * album.Zellgroesse, m_innen.height());
    // A layout that kept the size leaves the thumbnails where they are: a
    // caller that changed the marks arranges them itself.
    if (geaendert)
        anordnen();
}

void frmAlbum::anordnen()
{
    if (!m_alben.vorhanden(m_nummer))
        return;
    const int zelle = std::max(1, m_alben.album(m_nummer).Zellgroesse);
    // Integer division counts whole rows only: a frame 650 high with cells of 200 gives 3.
    const int zeilenPlatz = m_rahmen.innenGroesse().height() / zelle;
    const Anordnung a = m_alben.anordnen(m_nummer, m_rahmen.ganzesAlbum(), zeilenPlatz);
    ++m_anordnungen;
    m_raster->anordnungSetzen(a, zelle);
    // Without the blocker, setMaximum and setValue could emit valueChanged, and vsbAlbum_Change
    // would overwrite the first picture and arrange again from inside this call.
    const QSignalBlocker sperre(m_vsbAlbum);
    m_vsbAlbum->setEnabled(a.rollbalken);
    m_vsbAlbum->setMaximum(std::max(1, a.rollbalkenMax));
    const int spalten = std::max(1, m_alben.album(m_nummer).Spalten);
    // Turns the first picture into its row, counted from 1: with 4 columns, picture 9 gives 8 / 4
    // + 1 = 3. The maximum must be set beforehand, as the bar clamps the value to it.
    m_vsbAlbum->setValue((a.Erstes_Bild - 1) / spalten + 1);
}

void frmAlbum::vsbAlbum_Change(int wert)
{
    if (!m_alben.vorhanden(m_nummer))
        return;
    m_alben.Erstes_Bild_setzen(m_nummer, Erstes_Bild_fuer(m_innen.width(), rollbalkenBreite(),
                                                          m_alben.album(m_nummer).Zellgroesse, wert));
    anordnen();
}

void frmAlbum::Form_Activate()
{
    if (!m_alben.vorhanden(m_nummer))
        return;
    const Album_Eintrag& album = m_alben.album(m_nummer);
    // Lays out again only if the outer window is more than 8 pixels wider than the columns: 4
    // columns of 100 allow up to 408.
    if (album.Spalten * album.Zellgroesse + 8 < aussen()->width())
        Form_Resize();
    if (album.Geaendert)
        anordnen();
    speichernFreigeben();
}

void frmAlbum::pbfThumb_Maus_gedrueckt(int index, Qt::MouseButton knopf)
{
    setFocus(Qt::MouseFocusReason);
    // Forgets the editor of an earlier press, so that the release can only find one opened by this
    // press; bild_zeigen sets it again.
    m_eigenerEditor.clear();
    if (knopf == Qt::LeftButton)
        bild_zeigen(index);
    else if (knopf == Qt::MiddleButton)
        Bild_aktualisieren(m_alben, m_nummer, index);
}

bool frmAlbum::schliessen()
{
    QString beschriftung = windowTitle();
    const bool darf = Album_darf_schliessen(m_nummer, beschriftung, m_alben, Texttabelle::programm());
    // Written back before the answer is checked, so a caption changed by the call stays even when
    // closing is refused.
    setWindowTitle(beschriftung);
    if (!darf)
        return false;
    // Already true while Album_schliessen runs, so code asking schliesst() during the call sees
    // the window as closing; the result then replaces it, and a failure resets it to false.
    m_schliesst = true;
    m_schliesst = Album_schliessen(m_nummer, m_alben, Texttabelle::programm(), Bildfenstertabelle::programm(),
                                   Bildeditoren::instanz());
    return m_schliesst;
}

void frmAlbum::closeEvent(QCloseEvent* ereignis)
{
    if (schliessen())
        ereignis->accept();
    else
        ereignis->ignore();
}
