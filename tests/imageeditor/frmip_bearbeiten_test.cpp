// The edit menu: one step of undo, cut, copy, paste, trim and a new picture
// from the clipboard, and the clipboard viewer.
#include "editorumgebung.h"

#include "imageeditor/frmclipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage ablagebild()
{
    // The clipboard may hand the picture back in another format, and QImage counts different
    // formats as unequal; RGB32 is the format of Musterbild().
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

QImage rgb(const QImage& bild)
{
    return bild.convertToFormat(QImage::Format_RGB32);
}

// True only if each pixel is exactly black; an empty `bereich` gives true as well.
bool schwarz(const QImage& bild, const QRect& bereich)
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (bild.pixel(x, y) != qRgb(0, 0, 0))
                return false;
        }
    }
    return true;
}

} // namespace

// Undo keeps a single copy and swaps it with the picture shown, so a second undo brings the cut
// back instead of going a step further. The entry's text tells the two states apart: "Rückgängig"
// after an edit, "Bild wie vorher" once undo has been used.
TEST(frmIP_Bearbeiten, AusschneidenUndZweimalRueckgaengig)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(80, 60));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    // A freshly opened picture has no copy to go back to.
    EXPECT_FALSE(f->mnuEditUndo->isEnabled());
    f->pbfIP()->Rechteck_setzen(QRect(10, 10, 20, 15));
    f->mnuEditCut->trigger();
    EXPECT_TRUE(schwarz(f->pbfIP()->bild(), QRect(10, 10, 20, 15)));
    EXPECT_EQ(ablagebild(), muster.copy(10, 10, 20, 15));
    EXPECT_TRUE(u.geaendert(1));
    EXPECT_TRUE(f->mnuEditUndo->isEnabled());
    EXPECT_EQ(f->mnuEditUndo->text(), "Rückgängig");
    // Kept to compare with the result of the second undo.
    const QImage geschnitten = f->pbfIP()->bild();

    f->mnuEditUndo->trigger();
    EXPECT_EQ(f->pbfIP()->bild(), muster);
    EXPECT_EQ(f->mnuEditUndo->text(), "Bild wie vorher");
    f->mnuEditUndo->trigger();
    EXPECT_EQ(f->pbfIP()->bild(), geschnitten) << "the second undo cuts again";
    EXPECT_EQ(f->mnuEditUndo->text(), "Bild wie vorher");
}

TEST(frmIP_Bearbeiten, AusschneidenImAchtBitBild)
{
    Editorumgebung u;
    QImage bild(40, 30, QImage::Format_Indexed8);
    // Neither colour is black, so the cut needs a new table entry while the picture stays indexed.
    bild.setColorTable({qRgb(200, 0, 0), qRgb(0, 200, 0)});
    bild.fill(1);
    frmIP* f = u.oeffnen(bild);
    ASSERT_NE(f, nullptr);
    f->pbfIP()->Rechteck_setzen(QRect(5, 5, 10, 10));
    f->mnuEditCut->trigger();
    const QImage danach = f->pbfIP()->bild();
    EXPECT_EQ(danach.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(schwarz(danach, QRect(5, 5, 10, 10)));
    // Outside the cut, which ends at column and row 14, index 1 must still mean the same green.
    EXPECT_EQ(danach.pixel(20, 20), qRgb(0, 200, 0));
}

TEST(frmIP_Bearbeiten, KopierenMitUndOhneAuswahl)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(80, 60));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    f->pbfIP()->Rechteck_setzen(QRect(30, 20, 25, 10));
    f->mnuEditCopy->trigger();
    EXPECT_EQ(ablagebild(), muster.copy(30, 20, 25, 10));
    // A selection without width counts as none, even with a height of 10, so the whole picture is
    // copied.
    f->pbfIP()->Rechteck_setzen(QRect(30, 20, 0, 10));
    f->mnuEditCopy->trigger();
    EXPECT_EQ(ablagebild(), muster);
    // With a real selection set again, the clipboard must still get all 80 x 60 pixels; this is
    // where the two copy commands differ.
    f->pbfIP()->Rechteck_setzen(QRect(30, 20, 25, 10));
    f->mnuEditCopytoClipboard->trigger();
    EXPECT_EQ(ablagebild(), muster) << "copy to clipboard takes the whole picture";
    // Copying is no edit: it neither marks the picture as changed nor leaves a copy for undo.
    EXPECT_FALSE(u.geaendert(1));
    EXPECT_FALSE(f->mnuEditUndo->isEnabled());
}

TEST(frmIP_Bearbeiten, BeschneidenDesGanzenBildesBehaeltDenInhalt)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(80, 60));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    // No selection was set, so the trim takes the whole picture. The pixels stay the same, yet it
    // counts as an edit: the mark, the undo copy and the clipboard are all set.
    f->mnuEditTrim->trigger();
    EXPECT_EQ(rgb(f->pbfIP()->bild()), muster);
    EXPECT_EQ(ablagebild(), muster);
    EXPECT_TRUE(u.geaendert(1));
    EXPECT_TRUE(f->mnuEditUndo->isEnabled());

    f->pbfIP()->Rechteck_setzen(QRect(10, 5, 30, 20));
    f->mnuEditTrim->trigger();
    EXPECT_EQ(rgb(f->pbfIP()->bild()), muster.copy(10, 5, 30, 20));
    // The selection is moved to the new picture's own coordinates: from (10, 5) to (0, 0), with
    // its size kept.
    EXPECT_EQ(f->pbfIP()->Rechteck(), QRect(0, 0, 30, 20));
    EXPECT_EQ(f->pbfIP()->size(), QSize(30, 20)) << "the window is fitted to the trimmed picture";
    f->mnuEditUndo->trigger();
    // Goes back over the second trim only. The result equals `muster` because the first trim had
    // changed no pixel.
    EXPECT_EQ(rgb(f->pbfIP()->bild()), muster);
}

TEST(frmIP_Bearbeiten, EinfuegenFuelltDasAktuelleFenster)
{
    Editorumgebung u;
    const QImage erstesBild = Musterbild(QSize(80, 60));
    frmIP* erstes = u.oeffnen(erstesBild, 1);
    frmIP* zweites = u.oeffnen(Musterbild(QSize(30, 30)), 2);
    ASSERT_TRUE(erstes && zweites);
    // Mirrored, since a plain Musterbild() of 50 x 40 has the same pixels as the top left corner
    // of the 80 x 60 one, and a mere crop could pass for a paste.
    const QImage neu = Musterbild(QSize(50, 40)).mirrored();
    QGuiApplication::clipboard()->setImage(neu);
    // The second window was opened last, but the picture must go to the window whose menu was
    // used.
    erstes->mnuEditPaste->trigger();
    EXPECT_EQ(rgb(erstes->pbfIP()->bild()), neu);
    EXPECT_EQ(erstes->pbfIP()->Rechteck(), QRect(0, 0, 50, 40));
    EXPECT_TRUE(u.geaendert(1));
    EXPECT_FALSE(u.geaendert(2));
    // The second picture keeps its width of 30, so the paste did not reach it.
    EXPECT_EQ(zweites->pbfIP()->Bildbreite(), 30);
    erstes->mnuEditUndo->trigger();
    EXPECT_EQ(erstes->pbfIP()->bild(), erstesBild);
}

TEST(frmIP_Bearbeiten, NurTextInDerAblageAendertNichts)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(80, 60));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    f->pbfIP()->Rechteck_setzen(QRect(0, 0, 10, 10));
    // The cut provides an undo copy that the failing commands below could overwrite. Its changed
    // mark is taken back by hand further down, so that a mark found at the end could only come
    // from them.
    f->mnuEditCut->trigger();
    const QImage geschnitten = f->pbfIP()->bild();
    QGuiApplication::clipboard()->setText(QStringLiteral("nur Text"));
    Bildfenstertabelle::programm().eintrag(1).Geaendert = false;
    // One answer for each of the three commands below. They are queued beforehand because each
    // message is answered while its command runs.
    u.dialoge.meldung(QStringLiteral("Zwischenablage enthält kein Bild"))
        .meldung(QStringLiteral("Zwischenablage enthält kein Bild"))
        .meldung(QStringLiteral("Zwischenablage enthält kein Bild"));
    f->mnuEditPaste->trigger();
    f->mnuEditNewfromClipboard->trigger();
    f->mnuEditShowClipboard->trigger();
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
    EXPECT_EQ(f->pbfIP()->bild(), geschnitten);
    EXPECT_FALSE(u.geaendert(1));
    // The viewer did not open, so the entry still offers to show it.
    EXPECT_EQ(f->mnuEditShowClipboard->text(), "&Zeige Zwischenablage");
    // The failed paste kept the undo copy of the cut.
    EXPECT_EQ(f->mnuEditUndo->text(), "Rückgängig");
    f->mnuEditUndo->trigger();
    EXPECT_EQ(f->pbfIP()->bild(), muster);
}

TEST(frmIP_Bearbeiten, AblageZeigenVerdeckenUndLeeren)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(40, 30));
    frmIP* f = u.oeffnen(muster);
    ASSERT_NE(f, nullptr);
    f->mnuEditCopytoClipboard->trigger();
    f->mnuEditShowClipboard->trigger();
    ASSERT_NE(frmClipboard::offen(), nullptr);
    // The viewer's picture may be in another format than the pattern, hence the conversion.
    EXPECT_EQ(rgb(frmClipboard::offen()->bild()), muster);
    EXPECT_EQ(f->mnuEditShowClipboard->text(), "&Verdecke Zwischenablage");

    f->mnuEditClearClipboard->trigger();
    ASSERT_NE(frmClipboard::offen(), nullptr) << "the viewer stays, empty";
    EXPECT_TRUE(frmClipboard::offen()->bild().isNull());
    // With the clipboard empty there is nothing to show or clear, so both entries are off although
    // the viewer is still open.
    EXPECT_FALSE(f->mnuEditShowClipboard->isEnabled());
    EXPECT_FALSE(f->mnuEditClearClipboard->isEnabled());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    // A new picture in the clipboard turns the entry on again. This has to come before the next
    // trigger, since a disabled QAction ignores trigger().
    f->mnuEditCopy->trigger();
    EXPECT_TRUE(f->mnuEditShowClipboard->isEnabled());
    // The viewer is open, so the same entry now closes it.
    f->mnuEditShowClipboard->trigger();
    // The viewer's deletion is only posted; until it is delivered, offen() need not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmClipboard::offen(), nullptr);
    EXPECT_EQ(f->mnuEditShowClipboard->text(), "&Zeige Zwischenablage");
}

TEST(frmIP_Bearbeiten, TastenkuerzelWirkenImFensterMitDemFokus)
{
    Editorumgebung u;
    const QImage muster = Musterbild(QSize(40, 30));
    frmIP* erstes = u.oeffnen(muster, 1);
    frmIP* zweites = u.oeffnen(muster, 2);
    ASSERT_TRUE(erstes && zweites);
    u.bereich.activateWindow();
    // Activation comes from the window system some time after the request, and Qt passes shortcuts
    // by active window and focus, so keys sent earlier could go astray.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&u.bereich));
    u.bereich.setActiveSubWindow(zweites);
    zweites->pbfIP()->setFocus();
    zweites->pbfIP()->Rechteck_setzen(QRect(0, 0, 10, 10));
    // Both windows carry the same shortcuts inside one area. The key goes to the picture control
    // with the focus, and only its window may act on it.
    QTest::keyClick(zweites->pbfIP(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(schwarz(zweites->pbfIP()->bild(), QRect(0, 0, 10, 10)));
    EXPECT_EQ(erstes->pbfIP()->bild(), muster) << "only the window with the focus";
    QTest::keyClick(zweites->pbfIP(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(zweites->pbfIP()->bild(), muster);
}
