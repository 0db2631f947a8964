// The thumbnails' moves, releases and drops: dragging a picture to another
// album, renaming it, its figure reference, closing the editor a press opened.
#include "albumwindow/frmalbum.h"

#include "albums/bildablegen.h"
#include "albums/bildumbenennen.h"
#include "albumwindow/bildaufnahme.h"
#include "albumwindow/bildneuladen.h"
#include "albumwindow/thumbnailraster.h"
#include "shared/albumtabelle.h"
#include "shared/bildfenstertabelle.h"
#include "shared/texttabelle.h"
#include "shared/zieheintrag.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

void frmAlbum::pbfThumb_Maus_bewegt(int index, Qt::MouseButtons knoepfe, QPointF ort)
{
    // The drag start is asked first, so it sees each move, even when the album is gone or the
    // index lies past its last picture; in those cases no drag begins.
    if (!m_ziehstart.bewegt(knoepfe, ort) || !m_alben.vorhanden(m_nummer) || index > m_alben.Bildanzahl(m_nummer))
        return;
    // The entry has to be written before ziehen, which takes the drag picture from it and does not
    // return until the drag is over.
    Zieh_Eintrag_schreiben(index);
    ziehen(index);
}

// The drag's mime data carries no more than the index. Source album, picture, thumbnail and cell
// size travel in the shared Zieh_Eintrag, where pbfThumb_DragDrop picks them up.
void frmAlbum::Zieh_Eintrag_schreiben(int index)
{
    Zieh_Eintrag.Bild = m_alben.bild(m_nummer, index);
    Zieh_Eintrag.Quellalbum = m_nummer;
    Zieh_Eintrag.Bildnummer = index;
    Zieh_Eintrag.Thumbnail = m_alben.thumbnail(m_nummer, index);
    Zieh_Eintrag.Zellgroesse = m_alben.album(m_nummer).Zellgroesse;
}

void frmAlbum::ziehen(int index)
{
    // The drag takes ownership of the mime data, and Qt disposes of the drag itself after exec, so
    // neither is deleted here.
    auto* daten = new QMimeData;
    daten->setData(Thumbnailraster::ziehformat(), QByteArray::number(index));
    auto* zug = new QDrag(m_raster);
    zug->setMimeData(daten);
    const QImage& bild = Zieh_Eintrag.Thumbnail;
    // A picture without a thumbnail is dragged without a pixmap. Otherwise the longer side becomes
    // 48: 96 x 64 turns into 48 x 32.
    if (!bild.isNull())
        zug->setPixmap(QPixmap::fromImage(bild.scaled(48, 48, Qt::KeepAspectRatio)));
    // exec handles events while the drag runs, so this window can be destroyed meanwhile. The
    // guarded pointer is then null and no member is touched.
    const QPointer<frmAlbum> selbst = this;
    zug->exec(Qt::CopyAction);
    // The release that ended the drag reaches no thumbnail.
    if (selbst)
        m_ziehstart.loeschen();
}

void frmAlbum::pbfThumb_DragDrop(int index)
{
    m_ziehstart.loeschen();
    const Ablage ablage = Bild_ablegen(m_alben, Texttabelle::programm(), m_nummer, index, Zieh_Eintrag);
    if (!ablage.angenommen)
        return;
    // A refused drop has already returned. An accepted one rebuilds at most the picture at
    // ablage.platz, and the window is laid out again in either case.
    if (ablage.neuMachen)
        Bild_aktualisieren(m_alben, m_nummer, ablage.platz);
    Form_Resize();
}

void frmAlbum::pbfThumb_Maus_losgelassen(int index, Qt::MouseButton knopf, QPointF ort)
{
    m_ziehstart.loeschen();
    if (!m_alben.vorhanden(m_nummer) || index < 1 || index > m_alben.Bildanzahl(m_nummer))
        return;
    const QString pfad = m_alben.bild(m_nummer, index).Pfad;
    // What a release does follows from the button, from whether its height falls on the band,
    // judged against the thumbnail's height, and from the picture's path.
    switch (Loslassen_fuer(knopf, Auf_Band(ort.y(), m_alben.thumbnail(m_nummer, index).height()), pfad)) {
    case Loslassen::Umbenennen:
        Bild_umbenennen(index);
        break;
    case Loslassen::Bildverweis:
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(Bildverweis(pfad));
        break;
    case Loslassen::EditorSchliessen:
        eigenenEditorSchliessen();
        break;
    case Loslassen::Zwischenablage:
        Ablage_einlesen(Aufnahmeort::Album);
        break;
    case Loslassen::Scanner:
        Scanner_einlesen(Aufnahmeort::Album, aussen());
        break;
    case Loslassen::Nichts:
        break;
    }
}

void frmAlbum::eigenenEditorSchliessen()
{
    // The member is emptied before the search, so the editor is forgotten even if it has already
    // been destroyed or is in no slot.
    const QPointer<QWidget> editor = std::exchange(m_eigenerEditor, nullptr);
    if (!editor)
        return;
    Bildeditorfenster& editoren = Bildeditoren::instanz();
    // The loop returns right after closing, so it never goes on with a count that the closing may
    // have changed.
    for (int k = Bildfenstertabelle::programm().Bildfensteranzahl(); k >= 1; --k) {
        if (editoren.fenster(k) == editor) {
            editoren.schliessen(k);
            return;
        }
    }
}

void frmAlbum::Bild_umbenennen(int index)
{
    Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    // The leading :: reaches the free function; without it the name would mean this method.
    const Bildumbenennung u = ::Bild_umbenennen(m_alben, Texttabelle::programm(), tabelle, m_nummer, index);
    // The new titles are already in the table; here they are copied to the windows. Numbers
    // without a window or a table entry are passed over.
    for (int k : u.editoren) {
        if (QWidget* editor = Bildeditoren::instanz().fenster(k); editor && tabelle.vorhanden(k))
            editor->setWindowTitle(tabelle.eintrag(k).Titel);
    }
}
