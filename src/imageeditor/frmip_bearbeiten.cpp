// The edit menu of an editor window: one step of undo, cut, copy, paste,
// trim, a new picture from the clipboard and the clipboard viewer.
#include "imageeditor/bildansicht.h"
#include "imageeditor/bildbearbeitung.h"
#include "imageeditor/frmclipboard.h"
#include "imageeditor/frmip.h"
#include "platform/dialoge.h"
#include "settings/mauszeiger.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

namespace {

// Runs the edit commands on the control's picture and the system clipboard. Cut and the pasting
// commands first keep an undo copy, then replace the picture, then mark the window's record as
// changed, which later brings up the closing question. Paste, trim and new-from-clipboard share
// ablageUebernehmen, which gets its picture from ablagebild. The text of the show entry doubles as
// the record of whether the viewer is open.
QClipboard& ablage()
{
    return *QGuiApplication::clipboard();
}

// The busy pointer for the length of one command.
struct Beschaeftigt
{
    Beschaeftigt() { Mauszeiger_setzen(Mauszeiger::Sanduhr); }
    // Runs on every way out of a command, early returns included. It sets the normal pointer
    // outright and does not restore the former one, so a nested object would end the busy pointer
    // too early.
    ~Beschaeftigt() { Mauszeiger_setzen(Mauszeiger::Normal); }
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;
};

} // namespace

void frmIP::bearbeitenmenueAnlegen(QMenu* menue)
{
    mnuEditUndo = eintrag(menue, "mnuEditUndo", tr("&Rückgängig"), &frmIP::mnuEditUndo_Click);
    mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Stays off until Rueckgaengig_merken has stored a first copy.
    mnuEditUndo->setEnabled(false);
    menue->addSeparator();
    mnuEditTrim = eintrag(menue, "mnuEditTrim", tr("&Beschneiden"), &frmIP::mnuEditTrim_Click);
    menue->addSeparator();
    mnuEditCut = eintrag(menue, "mnuEditCut", tr("&Ausschneiden"), &frmIP::mnuEditCut_Click);
    mnuEditCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy = eintrag(menue, "mnuEditCopy", tr("&Kopieren"), &frmIP::mnuEditCopy_Click);
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = eintrag(menue, "mnuEditPaste", tr("&Einfügen"), &frmIP::mnuEditPaste_Click);
    mnuEditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // Never available: the layout switches it off and nothing switches it on.
    mnuEditDelete = eintrag(menue, "mnuEditDelete", tr("&Löschen"), nullptr);
    mnuEditDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    menue->addSeparator();
    mnuEditCopytoClipboard = eintrag(menue, "mnuEditCopytoClipboard", tr("k&opiere in Zwischenablage"),
                                     &frmIP::mnuEditCopytoClipboard_Click);
    mnuEditShowClipboard = eintrag(menue, "mnuEditShowClipboard", tr("&Zeige Zwischenablage"),
                                   &frmIP::mnuEditShowClipboard_Click);
    mnuEditClearClipboard = eintrag(menue, "mnuEditClearClipboard", tr("Lösche Z&wischenablage"),
                                    &frmIP::mnuEditClearClipboard_Click);
    mnuEditNewfromClipboard = eintrag(menue, "mnuEditNewfromClipboard", tr("&Neu aus Zwischenablage"),
                                      &frmIP::mnuEditNewfromClipboard_Click);
}

// Has to run before the picture is changed, and replaces any earlier copy. The text is set back
// because an undo may have renamed the entry. QImage shares its pixels until one side is written
// to, so keeping the copy is cheap.
void frmIP::Rueckgaengig_merken()
{
    m_pbfUndo = m_pbfIP->bild();
    mnuEditUndo->setEnabled(true);
    mnuEditUndo->setText(tr("Rückgängig"));
}

// Swaps the shown picture with the kept one, so a second click takes the undo back: with A kept
// and B shown, the first click shows A and keeps B, the next shows B again. pbfRedo is a value,
// not a reference, because bildErsetzen replaces the picture before it is stored.
void frmIP::mnuEditUndo_Click()
{
    if (!m_pbfUndo)
        return;
    Beschaeftigt zeiger;
    const QImage pbfRedo = m_pbfIP->bild();
    m_pbfIP->bildErsetzen(*m_pbfUndo);
    m_pbfUndo = pbfRedo;
    mnuEditUndo->setText(tr("Bild wie vorher"));
}

// Paste is not switched here; with no picture in the clipboard it ends in ablagebild's message.
void frmIP::ablageeintraegeFreigeben(bool frei)
{
    mnuEditShowClipboard->setEnabled(frei);
    mnuEditClearClipboard->setEnabled(frei);
}

void frmIP::mnuEditCopy_Click()
{
    Beschaeftigt zeiger;
    const QImage& bild = m_pbfIP->bild();
    ablage().setImage(bild.copy(Auswahl_im_Bild(bild, m_pbfIP->Rechteck())));
    ablageeintraegeFreigeben(true);
}

void frmIP::mnuEditCopytoClipboard_Click()
{
    Beschaeftigt zeiger;
    ablage().setImage(m_pbfIP->bild());
    ablageeintraegeFreigeben(true);
}

void frmIP::mnuEditCut_Click()
{
    Beschaeftigt zeiger;
    QImage bild = m_pbfIP->bild();
    const QRect bereich = Auswahl_im_Bild(bild, m_pbfIP->Rechteck());
    ablage().setImage(bild.copy(bereich));
    ablageeintraegeFreigeben(true);
    Rueckgaengig_merken();
    // The clipboard already has its piece and the undo copy was taken from the control, so
    // blackening this separate copy harms neither. The picture keeps its size.
    Schwarz_fuellen(bild, bereich);
    m_pbfIP->bildErsetzen(bild);
    geaendertSetzen();
}

std::optional<QImage> frmIP::ablagebild()
{
    const QMimeData* daten = ablage().mimeData();
    // A clipboard that announces a picture but yields a null one counts as holding none.
    const QImage bild = daten && daten->hasImage() ? ablage().image() : QImage();
    if (!bild.isNull())
        return bild;
    QApplication::beep();
    Dialoge::instanz().meldung(tr("Zwischenablage enthält kein Bild"));
    return std::nullopt;
}

bool frmIP::ablageUebernehmen()
{
    // The clipboard is looked at first, so a failed paste keeps the undo copy.
    const std::optional<QImage> bild = ablagebild();
    if (!bild)
        return false;
    Rueckgaengig_merken();
    m_pbfIP->bildSetzen(*bild);
    geaendertSetzen();
    return true;
}

void frmIP::mnuEditPaste_Click()
{
    Beschaeftigt zeiger;
    // The result can be dropped, as ablagebild has already told the user about a failure.
    ablageUebernehmen();
}

void frmIP::mnuEditNewfromClipboard_Click()
{
    Beschaeftigt zeiger;
    // Unlike a plain paste, the window is fitted to the new picture, but only if one came in.
    if (ablageUebernehmen())
        mnuViewFitToPicture_Click();
}

// Trimming goes through the clipboard and so overwrites its content. A selection of 200 x 100
// becomes the whole picture, and one undo step brings the untrimmed one back.
void frmIP::mnuEditTrim_Click()
{
    mnuEditCopy_Click();
    mnuEditNewfromClipboard_Click();
}

void frmIP::mnuEditShowClipboard_Click()
{
    if (!ablagebild())
        return;
    // The comparison needs exactly the string bearbeitenmenueAnlegen gave the entry; a text
    // changed in one place only would break the switching.
    if (mnuEditShowClipboard->text() == tr("&Zeige Zwischenablage")) {
        frmClipboard::zeigen(ablage().image());
        mnuEditShowClipboard->setText(tr("&Verdecke Zwischenablage"));
    } else {
        frmClipboard::schliessen();
        mnuEditShowClipboard->setText(tr("&Zeige Zwischenablage"));
    }
}

void frmIP::mnuEditClearClipboard_Click()
{
    Beschaeftigt zeiger;
    // Empties the clipboard for other programs too.
    ablage().clear();
    if (mnuEditShowClipboard->text() == tr("&Verdecke Zwischenablage")) {
        frmClipboard::leeren();
        ablageeintraegeFreigeben(false);
    }
}
