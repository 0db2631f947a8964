#pragma once

#include "albumwindow/albumrahmen.h"
#include "albumwindow/thumbnailmaus.h"
#include "shared/rahmenbefehle.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <array>

class Albumtabelle;
class QAction;
class QMenu;
class QScrollBar;
class Thumbnailraster;

// The window of one album: its thumbnails in a grid of square cells with a
// vertical scroll bar, and the album's menus, which the frame shows in place
// of its own while the window is active. Its number (the Tag) is the album's
// number in the album table. The work lives in the layout rules
// (albumraster.h), the closing rules (albumschluss.h) and the thumbnail
// remake (bildneuladen.h); the window applies them.
class frmAlbum : public QWidget
{
    Q_OBJECT

public:
    frmAlbum(int nummer, Albumrahmen& rahmen, QWidget* parent = nullptr);

    int nummer() const { return m_nummer; }
    // An earlier album closed: number and caption move down.
    void nummerSetzen(int nummer);
    // The window that frames this one in the frame (this one without a frame).
    QWidget* aussen();
    void aussenSetzen(QWidget* aussen) { m_aussen = aussen; }

    // Parked: the album of a key text that is not current; hidden until it
    // is current again.
    void parken(bool geparkt);
    bool geparkt() const { return m_geparkt; }
    // Shows the window unless it is parked. The album of an open key text
    // other than the current one is parked instead.
    void zeigen();

    // Sizes the window to its grid (columns by album kind and the frame's
    // width, rows by the thumbnails shown and the frame's height) and, when
    // its size changed, arranges the thumbnails once.
    void Form_Resize();
    // Places the thumbnails shown in the grid's cells from the album's first
    // shown picture on.
    void anordnen();
    // The window became the active child window.
    void Form_Activate();
    void vsbAlbum_Change(int wert);
    // A button pressed on thumbnail `index`: the left one opens the picture,
    // the middle one remakes its thumbnail.
    void pbfThumb_Maus_gedrueckt(int index, Qt::MouseButton knopf);
    // Opens picture `index` in a new image-editor window at its natural size,
    // placed beside the others.
    void bild_zeigen(int index);
    // A move over thumbnail `index` with `knoepfe` held, at `ort` in its
    // cell: with the right button alone far enough it drags the picture.
    void pbfThumb_Maus_bewegt(int index, Qt::MouseButtons knoepfe, QPointF ort);
    // A button released on thumbnail `index` (the one it was pressed on), at
    // `ort` in its cell: renames on the caption band, puts the figure
    // reference on the clipboard, or closes the editor window the press
    // opened.
    void pbfThumb_Maus_losgelassen(int index, Qt::MouseButton knopf, QPointF ort);
    // Renames picture `index`'s file after asking for the new name.
    void Bild_umbenennen(int index);
    // The picture being dragged (Zieh_Eintrag) is thumbnail `index`'s.
    void Zieh_Eintrag_schreiben(int index);
    // The dragged picture dropped onto thumbnail `index`.
    void pbfThumb_DragDrop(int index);
    const Ziehstart& ziehstart() const { return m_ziehstart; }

    // The menus "&Datei", "&Album", "&Fenster" and "&?".
    const QList<QMenu*>& menues() const { return m_menues; }
    QAction* mnuFileSave() const { return m_mnuFileSave; }
    QAction* mnuFileCloseAlbum() const { return m_mnuFileCloseAlbum; }
    QAction* mnuWindowSize(int i) const { return m_mnuWindowSize[static_cast<size_t>(i - 1)]; }
    const QList<QAction*>& mnuRecentFile() const { return m_mnuRecentFile; }
    // "&Speicher Album" is enabled exactly while the album has changes not
    // yet in a file (and album files can be written).
    void speichernFreigeben();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileRefresh_Click();
    void mnuFileCloseAlbum_Click();
    void mnuFileAddImages_Click();
    void mnuWindowSize_Click(int i);
    void mnuRecentFile_Click(int i);
    void mnuHelp_Click();

    Thumbnailraster* pbfThumb() const { return m_raster; }
    QScrollBar* vsbAlbum() const { return m_vsbAlbum; }
    // The window is closing: its album leaves the table now.
    bool schliesst() const { return m_schliesst; }
    // How often the thumbnails were arranged.
    int anordnungen() const { return m_anordnungen; }

    QSize sizeHint() const override { return m_innen; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void menuesAnlegen();
    QAction* rahmenbefehl(QMenu* menue, const QString& name, const QString& text, Rahmenbefehle::Befehl befehl);
    void groessenpunkteHaken();
    int rollbalkenBreite() const;
    int gezeigt() const;
    void innenSetzen(QSize innen);
    bool schliessen();
    void ziehen(int index);
    void eigenenEditorSchliessen();

    Albumrahmen& m_rahmen;
    Albumtabelle& m_alben;
    int m_nummer;
    QWidget* m_aussen = nullptr;
    bool m_geparkt = false;
    bool m_imLayout = false;
    bool m_schliesst = false;
    QSize m_innen;
    int m_anordnungen = 0;
    Thumbnailraster* m_raster;
    QScrollBar* m_vsbAlbum;
    QList<QMenu*> m_menues;
    QAction* m_mnuFileSave = nullptr;
    QAction* m_mnuFileSaveAs = nullptr;
    QAction* m_mnuFileCloseAlbum = nullptr;
    std::array<QAction*, 5> m_mnuWindowSize{};
    QList<QAction*> m_mnuRecentFile;
    Ziehstart m_ziehstart;
    // The editor window the last left press on a thumbnail opened.
    QPointer<QWidget> m_eigenerEditor;
};
