#pragma once

#include "imageeditor/bildrechnung.h"
#include "imageeditor/bildspeicherung.h"
#include "shared/rahmenbefehle.h"

#include <QImage>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>

#include <optional>

class Bildansicht;
class Bildeditor;
class QAction;
class QMenu;
class QMenuBar;
struct Druckmasse;

// True from the opening of an image-editor window until the close of any of
// them; meanwhile the busy pointer reaches the newest editor window.
bool Bildeditor_offen();
// The layout (Form_Resize) works only while this is set: a routine that sets
// a window's width and height one after the other clears it until the last
// change.
extern bool Anpassen_erlaubt;
// The folder the save dialogs propose; the first editor window sets it.
extern QString Bildordner;

// An image-editor window: one picture in its picture control, with five zoom
// steps, fitting the window to the picture, a rubber-band selection, the
// edit menu with one step of undo, picture notes and the closing question.
// A child window of the frame; its number (Tag) is the index of its record
// in Bildfenstertabelle and of its place among the editor's windows.
class frmIP : public QMdiSubWindow
{
    Q_OBJECT

public:
    frmIP(Bildeditor& editor, int nummer);
    ~frmIP() override;

    int Tag() const { return m_tag; }
    void tagSetzen(int nummer) { m_tag = nummer; }
    Bildansicht* pbfIP() const { return m_pbfIP; }

    // ---- window and view
    void Form_Load();
    // The layout: the picture control fills the inner area, the window stays
    // on the screen and is shown.
    void Form_Resize();
    void mnuViewFitToPicture_Click();
    void mnuView25_Click();
    void mnuView50_Click();
    void mnuViewActual_Click();
    void mnuView200_Click();
    void mnuView400_Click();
    // Checks the zoom entry that matches the control's zoom.
    void SetView();
    // A picture was loaded into the control from its file: shown at its natural
    // size, the hidden window takes the size that holds it, without a layout.
    void bildGeladen();
    // The window's frame: its outer size less the picture control's.
    QSize rahmengroesse() const;

    // ---- mouse (frmip_maus.cpp)
    void pbfIP_Maus_gedrueckt(int Button, int Shift, QPoint punkt);
    void pbfIP_Maus_bewegt(int Button, int Shift, QPoint punkt);
    void pbfIP_Maus_losgelassen(int Button, int Shift, QPoint punkt);

    // ---- edit menu (frmip_bearbeiten.cpp)
    void Rueckgaengig_merken();
    void mnuEditUndo_Click();
    void mnuEditTrim_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuEditCopytoClipboard_Click();
    void mnuEditShowClipboard_Click();
    void mnuEditClearClipboard_Click();
    void mnuEditNewfromClipboard_Click();

    // ---- saving (frmip_speichern.cpp)
    // "&Speichern": to the picture's own file; a scanner or clipboard
    // picture runs Save As.
    Bildspeicherung::Ergebnis mnuFileSaveImage_Click();
    // "Speichern Bild &als...": the window then stands for the saved file.
    Bildspeicherung::Ergebnis mnuFileSaveImageAs_Click();
    // "Speichern Aus&wahl als...": the window keeps its picture and file.
    Bildspeicherung::Ergebnis mnuFileSaveSelection_Click();

    // ---- outside editor (frmip_editor.cpp)
    // "Bild-&Editor wählen": any executable file.
    void mnuEditor_Click();
    // Entry `index` of the list becomes the outside editor and the first.
    void mnuBildeditor_Click(int index);
    // Starts the outside editor with the picture's file.
    void pbfIP_Doppelklick();

    // ---- printing and help
    // Prints the picture at its screen size under a footer naming the file,
    // on the printer the printer dialog gives.
    void mnuFilePrint_Click();
    void mnuHelpHilfe_Click();
    // A new album "Ohne Namen" filled through the add-pictures dialog, then
    // shown; the open-album dialog.
    void mnuFileNewAlbum_Click();
    void mnuFileOpenAlbum_Click();

    // ---- notes (frmip_notiz.cpp)
    void Notiz_eintragen();

    // The entries tests and the frame look at.
    QAction* mnuViewFitToPicture = nullptr;
    QAction* mnuView25 = nullptr;
    QAction* mnuView50 = nullptr;
    QAction* mnuViewActual = nullptr;
    QAction* mnuView200 = nullptr;
    QAction* mnuView400 = nullptr;
    QAction* mnuFileSaveImage = nullptr;
    QAction* mnuFileSaveImageAs = nullptr;
    QAction* mnuFileSaveSelection = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuEditor = nullptr;
    QAction* mnuFileNewAlbum = nullptr;
    QAction* mnuFileOpenAlbum = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuHelpHilfe = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QAction* mnuHelpProductInfo = nullptr;
    QList<QAction*> mnuBildeditor;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditTrim = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditDelete = nullptr;
    QAction* mnuEditCopytoClipboard = nullptr;
    QAction* mnuEditShowClipboard = nullptr;
    QAction* mnuEditClearClipboard = nullptr;
    QAction* mnuEditNewfromClipboard = nullptr;
    QAction* mnuNotiz = nullptr;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void menuesAnlegen();
    void bearbeitenmenueAnlegen(QMenu* menue);
    void editormenueAnlegen(QMenu* menue);
    void albummenueAnlegen(QMenu* menue);
    void druckmenueAnlegen(QMenu* menue);
    QAction* rahmenbefehl(QMenu* menue, const char* name, const QString& text, Rahmenbefehle::Befehl befehl);
    void hilfemenueAnlegen();
    // Only what every paint device has: Qt's print support is not linked.
    Druckmasse druckmasse(const QPaintDevice& drucker) const;
    void editorEintragen(const QString& programm);
    QAction* eintrag(QMenu* menue, const char* name, const QString& text, void (frmIP::*slot)());
    void zoomWaehlen(QAction* eintrag, Zoom zoom);
    void Zoom_Haken_loeschen();
    void pbfIP_Bild_gesetzt();
    void dateimenueFreigeben();
    // The close question; false when the window stays open.
    bool Form_QueryUnload();
    void Form_Unload();
    void geaendertSetzen();
    // Puts the clipboard's picture in, after an undo copy; false when it holds none.
    bool ablageUebernehmen();
    // The clipboard's picture, after a beep and a message when it holds none.
    std::optional<QImage> ablagebild();
    void ablageeintraegeFreigeben(bool frei);
    // The window's outer width for a picture control `steuerbreite` wide,
    // with the layout held off; then its outer height, which runs the layout.
    void breiteSetzen(int steuerbreite);
    void hoeheSetzen(int fensterhoehe);

    // What a save command hands on: the picture or selection, the target,
    // its name without folder, and whether the name came from the dialog.
    struct Speicherauftrag
    {
        QImage bild;
        QString ziel;
        QString titel;
        bool ausschnitt = false;
        bool ausDialog = false;
    };
    // Prepares by the target's extension (the JPEG quality asked), then saves.
    Bildspeicherung::Ergebnis optionen(const Speicherauftrag& auftrag);
    Bildspeicherung::Ergebnis Bild_speichern(const Speicherauftrag& auftrag, const QImage& bild, int stufe);
    // Writes the file; nothing when it was written, else how the save ended
    // (after its message, or the Save As it asked for).
    std::optional<Bildspeicherung::Ergebnis> datei_schreiben(const Speicherauftrag& auftrag, const QImage& bild,
                                                             int stufe);
    bool inAlbumAufnehmen(const Speicherauftrag& auftrag, const QImage& bild);
    bool istPlatzhalterbild() const;
    // The file of the window's picture: its album record's path (a Windows
    // path from an old album, a name in the case a key text wrote it) as it
    // lies on disk; no value when it names no file.
    std::optional<QString> bilddatei() const;

    QPointer<Bildeditor> m_editor;
    int m_tag = 0;
    bool m_entladen = false;
    Bildansicht* m_pbfIP = nullptr;
    QMenuBar* m_menues = nullptr;
    QMenu* m_mnuDatei = nullptr;
    bool m_speichernAlsFrei = false;
    bool m_auswahlFrei = true;

    // Undo: the picture as it was before the last change.
    std::optional<QImage> m_pbfUndo;

    // Mouse state: the band from the press point to the current point and
    // its echo on the first editor window, in control pixels.
    QPoint m_rahmenAnfang;
    QPoint m_rahmenEnde;
    bool m_rahmenSichtbar = false;
    QPoint m_zielAnfang;
};
