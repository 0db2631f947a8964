/*
 * Keeps one window per album and passes the album table's notifications on to it. The position in
 * m_fenster is the album number, so albumGemacht fills gaps and albumEntfernt closes them in step
 * with the table. The entries are guarded pointers that turn null when a window is destroyed,
 * which is why the methods go through fenster() or test the entry first. Moving and deleting act
 * on the outer window that the frame put around the album window.
 */
#include "albumwindow/albumfensterliste.h"

#include "albums/albumspeicher.h"
#include "albumwindow/albumrahmen.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"

Albumfensterliste::Albumfensterliste(Albumrahmen& rahmen)
    : m_rahmen(rahmen)
{
    Albumfenster::setzen(this);
}

Albumfensterliste::~Albumfensterliste()
{
    // Only the list that is still installed clears the service, so a successor is not removed.
    if (&Albumfenster::instanz() == this)
        Albumfenster::setzen(nullptr);
    for (const QPointer<frmAlbum>& f : std::as_const(m_fenster)) {
        if (f)
            delete f->aussen();
    }
}

frmAlbum* Albumfensterliste::fenster(int album) const
{
    // Negative numbers, numbers past the end and windows already destroyed all give null.
    return album >= 0 && album < m_fenster.size() ? m_fenster[album].data() : nullptr;
}

void Albumfensterliste::nebenTexte()
{
    const int links = m_rahmen.textfensterBreite().value_or(m_rahmen.innenGroesse().width() / 2);
    // Starts at 1, so the window of album 0 is neither moved nor laid out here.
    for (qsizetype n = 1; n < m_fenster.size(); ++n) {
        if (frmAlbum* f = m_fenster[n]) {
            f->aussen()->move(links, 0);
            f->Form_Resize();
        }
    }
}

void Albumfensterliste::nurAlbumVon(int text)
{
    const Texttabelle& texte = Texttabelle::programm();
    for (const int album : Alben_anderer_Texte(texte, text)) {
        if (frmAlbum* f = fenster(album))
            f->parken(true);
    }
    // 0 stands for no album here, both for an invalid text number and for a text without one, so
    // the window of album 0 is never brought out by this path.
    const int eigenes = texte.gueltig(text) ? texte[text].Albumnummer : 0;
    if (frmAlbum* f = eigenes >= 1 ? fenster(eigenes) : nullptr) {
        f->parken(false);
        f->aussen()->move(m_rahmen.textfensterBreite().value_or(m_rahmen.innenGroesse().width() / 2), 0);
    }
}

void Albumfensterliste::albumGemacht(int album)
{
    // Album 0 is made afresh in its row: its old window goes.
    if (frmAlbum* alt = fenster(album))
        alt->aussen()->deleteLater();
    // Nulls fill the positions up to the number: with one entry and album 3 the list grows to
    // four, and positions 1 and 2 stay without a window.
    while (m_fenster.size() <= album)
        m_fenster.append(nullptr);
    auto* f = new frmAlbum(album, m_rahmen);
    const Albumtabelle& alben = Albumtabelle::programm();
    if (alben.vorhanden(album))
        f->setWindowTitle(Albumfenster_Titel(album, alben.album(album)));
    QWidget* aussen = m_rahmen.einsetzen(f);
    // The other methods reach the outer window through aussen(), so it must be set before the
    // window enters the list.
    f->aussenSetzen(aussen);
    aussen->setAttribute(Qt::WA_DeleteOnClose);
    aussen->move(m_rahmen.textfensterBreite().value_or(m_rahmen.innenGroesse().width() / 2), 0);
    m_fenster[album] = f;
}

void Albumfensterliste::neuZeichnen(int album)
{
    if (frmAlbum* f = fenster(album))
        f->pbfThumb()->update();
}

void Albumfensterliste::bildEingetragen(int album, int)
{
    neuZeichnen(album);
}

void Albumfensterliste::bildGeaendert(int album, int)
{
    neuZeichnen(album);
}

void Albumfensterliste::bildEntfernt(int album, int)
{
    neuZeichnen(album);
}

void Albumfensterliste::albumEntfernt(int album)
{
    if (album < 0 || album >= m_fenster.size())
        return;
    // Taking the entry out moves all later ones down: when album 2 goes, the windows of albums 3
    // and 4 stand at 2 and 3. umnummeriert relies on this and looks only under the new number.
    const QPointer<frmAlbum> f = m_fenster.takeAt(album);
    // A window closing by itself goes with its own close; any other goes now.
    if (f && !f->schliesst())
        f->aussen()->deleteLater();
}

void Albumfensterliste::umnummeriert(int, int neu)
{
    // The album table tells this after it removed the album: the list has
    // moved the window down already.
    if (frmAlbum* f = fenster(neu)) {
        // The window carries its own copy of the number, which has to follow its new position in
        // the list.
        f->nummerSetzen(neu);
        f->aussen()->move(m_rahmen.textfensterBreite().value_or(m_rahmen.innenGroesse().width() / 2), 0);
    }
}

void Albumfensterliste::anordnenGewuenscht(int album)
{
    frmAlbum* f = fenster(album);
    if (!f)
        return;
    f->Form_Resize();
    f->anordnen();
    // The clipboard and scanner album shows only while it takes a picture in.
    if (album >= 1)
        f->zeigen();
}

void Albumfensterliste::zeigenGewuenscht(int album)
{
    frmAlbum* f = fenster(album);
    if (!f)
        return;
    // Unlike anordnenGewuenscht, this shows the window for album 0 as well.
    f->Form_Resize();
    f->anordnen();
    f->zeigen();
}

void Albumfensterliste::aenderungsstand(int album)
{
    if (frmAlbum* f = fenster(album))
        f->speichernFreigeben();
}

void Albumfensterliste::beschriftet(int album, const QString& beschriftung)
{
    if (frmAlbum* f = fenster(album))
        f->setWindowTitle(beschriftung);
}
