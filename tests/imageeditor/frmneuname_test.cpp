/*
 * Runs the rename dialog through its one blocking call and checks the choice and the two names it
 * returns. Each test passes a function that works the open dialog with key presses and mouse
 * clicks; a timer starts it once the dialog is showing.
 */
#include "imageeditor/frmneuname.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows the dialog with the old name "Carabus.jpg" and the proposal ".jpg",
// lets `bedienen` work it with real input, and gives what it returned.
frmNeuName::Ergebnis bedient(std::function<void(frmNeuName&)> bedienen)
{
    // Queued before the call below, which blocks until the dialog is closed; the timer fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [bedienen] {
        auto* dialog = qobject_cast<frmNeuName*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no rename dialog";
            return;
        }
        bedienen(*dialog);
    });
    return frmNeuName::fragen(nullptr, QStringLiteral("Bildname ändern"), false, QStringLiteral("Carabus.jpg"),
                              QStringLiteral(".jpg"));
}

} // namespace

TEST(frmNeuName, EnterGibtAltenUndNeuenNamen)
{
    const frmNeuName::Ergebnis e = bedient([](frmNeuName& d) {
        // Typing at the front keeps the proposed ".jpg" behind the new name.
        d.neuname->setCursorPosition(0);
        QTest::keyClicks(d.neuname, "Laufkaefer");
        QTest::keyClick(d.neuname, Qt::Key_Return);
    });
    EXPECT_EQ(e.wahl, frmNeuName::Wahl::DateiUndAlbum);
    EXPECT_EQ(e.altname, "Carabus.jpg");
    EXPECT_EQ(e.neuname, "Laufkaefer.jpg");
}

TEST(frmNeuName, EscapeLaesstBeideBeimAltenNamen)
{
    const frmNeuName::Ergebnis e = bedient([](frmNeuName& d) {
        QTest::keyClicks(d.neuname, "xyz");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(e.wahl, frmNeuName::Wahl::Abbrechen);
    EXPECT_EQ(e.altname, "Carabus.jpg");
    // The typed text is dropped: a cancelled dialog returns the old name twice.
    EXPECT_EQ(e.neuname, "Carabus.jpg");
}

TEST(frmNeuName, NurImAlbumLegtDenNeuenNamenInBeide)
{
    const frmNeuName::Ergebnis e = bedient([](frmNeuName& d) {
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(e.wahl, frmNeuName::Wahl::NurAlbum);
    // The untouched proposal replaces the old name too, so "Carabus.jpg" appears in neither.
    EXPECT_EQ(e.altname, ".jpg");
    EXPECT_EQ(e.neuname, ".jpg");
}

TEST(frmNeuName, DoppelklickAufDenAltenNamenUebernimmtIhn)
{
    const frmNeuName::Ergebnis e = bedient([](frmNeuName& d) {
        QTest::mouseDClick(d.altname, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        EXPECT_EQ(d.neuname->cursorPosition(), 0);
        // The double-click put "Carabus.jpg" into the field with the cursor in front. From the
        // end, three backspaces leave "Carabus." for the new extension.
        QTest::keyClick(d.neuname, Qt::Key_End);
        QTest::keyClick(d.neuname, Qt::Key_Backspace);
        QTest::keyClick(d.neuname, Qt::Key_Backspace);
        QTest::keyClick(d.neuname, Qt::Key_Backspace);
        QTest::keyClicks(d.neuname, "png");
        // This is the keypad's Enter, while the first test presses Return; both must confirm.
        QTest::keyClick(d.neuname, Qt::Key_Enter);
    });
    EXPECT_EQ(e.wahl, frmNeuName::Wahl::DateiUndAlbum);
    EXPECT_EQ(e.altname, "Carabus.jpg");
    EXPECT_EQ(e.neuname, "Carabus.png");
}
