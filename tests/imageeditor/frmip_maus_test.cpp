// The mouse on an editor window's picture: the rubber band and its echo,
// Ctrl with a click, and the right button closing the window.
#include "editorumgebung.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Delivers the event directly and synchronously, so its effect can be checked on the next line.
// `knopf` is the button that changed and `gehalten` the buttons down afterwards: a move has no
// `knopf`, a release nothing in `gehalten`.
void maus(frmIP* f, QEvent::Type art, Qt::MouseButton knopf, Qt::MouseButtons gehalten, QPoint punkt,
          Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QWidget* ziel = f->pbfIP()->viewport();
    QMouseEvent e(art, QPointF(punkt), ziel->mapToGlobal(QPointF(punkt)), knopf, gehalten, tasten);
    QApplication::sendEvent(ziel, &e);
}

// The move to the midpoint makes the band change once while it is being drawn, as with a real
// mouse.
void ziehen(frmIP* f, QPoint von, QPoint nach)
{
    maus(f, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, von);
    maus(f, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (von + nach) / 2);
    maus(f, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, nach);
    maus(f, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, nach);
}

// No move lies between press and release, so this cannot turn into a rubber band.
void strgKlick(frmIP* f, Qt::MouseButton knopf, QPoint punkt)
{
    maus(f, QEvent::MouseButtonPress, knopf, knopf, punkt, Qt::ControlModifier);
    maus(f, QEvent::MouseButtonRelease, knopf, Qt::NoButton, punkt, Qt::ControlModifier);
}

// A window whose picture control is `steuerung` large, active.
frmIP* fenster(Editorumgebung& u, QSize bild, QSize steuerung, int k = 1)
{
    frmIP* f = u.oeffnen(Musterbild(bild), k);
    if (f) {
        // The subwindow's size includes its frame, so the frame is added to leave exactly
        // `steuerung` for the picture.
        f->resize(steuerung + f->rahmengroesse());
        // Only the active window draws a band, so without this step the drags in these tests could
        // come to nothing.
        u.bereich.setActiveSubWindow(f);
    }
    return f;
}

} // namespace

TEST(frmIP_Maus, RahmenWaehltAusInJederRichtungUndAmRand)
{
    struct Fall { const char* was; QPoint von; QPoint nach; QRect auswahl; };
    // The selection is cut to the 200 x 100 picture: from (150, 50) to (400, 300) only 50 x 50
    // points remain. Drawn from outside inwards, the same part results. A band without height
    // falls back to the whole picture.
    for (const Fall& fall : {Fall{"down and right", {10, 20}, {60, 70}, {10, 20, 50, 50}},
                             Fall{"up and left", {60, 70}, {10, 20}, {10, 20, 50, 50}},
                             Fall{"past the right and bottom edges", {150, 50}, {400, 300}, {150, 50, 50, 50}},
                             Fall{"from outside the picture", {260, 150}, {150, 50}, {150, 50, 50, 50}},
                             Fall{"without height", {20, 30}, {90, 30}, {0, 0, 200, 100}}}) {
        SCOPED_TRACE(fall.was);
        Editorumgebung u;
        Speicherattrappe speichern;
        // The control is larger than the picture, so the point (260, 150) lies beside the picture
        // but still on the control.
        frmIP* f = fenster(u, QSize(200, 100), QSize(300, 200));
        ASSERT_NE(f, nullptr);
        ziehen(f, fall.von, fall.nach);
        EXPECT_EQ(f->pbfIP()->Rechteck(), fall.auswahl);
        // This holds for the flat band as well, although its selection is the whole picture; a
        // click without movement is what disables the item.
        EXPECT_TRUE(f->mnuFileSaveSelection->isEnabled());
        ASSERT_TRUE(f->pbfIP()->rahmen().has_value()) << "the band stays shown";
        // The band keeps the mouse points as they were and is not cut to the picture. QRect counts
        // both corners, so from 10 to 60 it is 51 wide where the selection has 50.
        EXPECT_EQ(*f->pbfIP()->rahmen(), QRect(fall.von, fall.nach).normalized());
    }
}

TEST(frmIP_Maus, KlickOhneBewegungWaehltDasGanzeBild)
{
    Editorumgebung u;
    Speicherattrappe speichern;
    frmIP* f = fenster(u, QSize(200, 100), QSize(200, 100));
    ASSERT_NE(f, nullptr);
    // Leaves a band and a partial selection behind, so that the click has something to reset.
    ziehen(f, {10, 10}, {50, 50});
    maus(f, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {30, 30});
    EXPECT_FALSE(f->pbfIP()->rahmen().has_value()) << "a press removes the old band";
    maus(f, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {30, 30});
    EXPECT_EQ(f->pbfIP()->Rechteck(), QRect(0, 0, 200, 100));
    EXPECT_FALSE(f->mnuFileSaveSelection->isEnabled());
}

TEST(frmIP_Maus, BewegungImInaktivenFensterZeichntNichts)
{
    Editorumgebung u;
    Speicherattrappe speichern;
    frmIP* erstes = fenster(u, QSize(200, 100), QSize(200, 100), 1);
    frmIP* zweites = fenster(u, QSize(200, 100), QSize(200, 100), 2);
    ASSERT_TRUE(erstes && zweites);
    // The second window was opened last and is active, so the press is accepted; activation
    // changes before the move.
    maus(zweites, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 10});
    u.bereich.setActiveSubWindow(erstes);
    maus(zweites, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {80, 60});
    EXPECT_FALSE(zweites->pbfIP()->rahmen().has_value());
    maus(zweites, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {80, 60});
    // Without a band the release counts as a plain click, so the whole picture is selected, not
    // the part from (10, 10) to (80, 60).
    EXPECT_EQ(zweites->pbfIP()->Rechteck(), QRect(0, 0, 200, 100));
    EXPECT_FALSE(zweites->mnuFileSaveSelection->isEnabled());
}

TEST(frmIP_Maus, RahmenImZweitenFensterErscheintImErsten)
{
    Editorumgebung u;
    frmIP* erstes = fenster(u, QSize(200, 100), QSize(200, 100), 1);
    frmIP* zweites = fenster(u, QSize(200, 100), QSize(200, 100), 2);
    ASSERT_TRUE(erstes && zweites);
    ziehen(zweites, {10, 20}, {60, 70});
    ASSERT_TRUE(erstes->pbfIP()->echo().has_value());
    // The echo takes the corners of the band itself, both counted, and not the 50 x 50 selection.
    EXPECT_EQ(*erstes->pbfIP()->echo(), QRect(QPoint(10, 20), QPoint(60, 70)));
    maus(zweites, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    EXPECT_FALSE(erstes->pbfIP()->echo().has_value()) << "a new band removes the echo";

    // The echo goes one way only: from another window to the first, which therefore has to be
    // active for its own drag.
    u.bereich.setActiveSubWindow(erstes);
    ziehen(erstes, {10, 20}, {60, 70});
    EXPECT_FALSE(erstes->pbfIP()->echo().has_value()) << "the first window's own band has no echo";
}

TEST(frmIP_Maus, StrgKlickAnDerGrenzeBehaeltZoomUndZentriert)
{
    Editorumgebung u;
    frmIP* f = fenster(u, QSize(300, 200), QSize(160, 120));
    ASSERT_NE(f, nullptr);
    f->mnuView400->trigger();
    // Sets the view by hand after the zoom, so the numbers below do not depend on the size the
    // menu left behind.
    f->resize(QSize(400, 320) + f->rahmengroesse());
    // At zoom 4 the window point (360, 280) is picture point (90, 70).
    strgKlick(f, Qt::LeftButton, {360, 280});
    EXPECT_EQ(f->pbfIP()->zoom(), (Zoom{4, 1}));
    EXPECT_TRUE(f->mnuView400->isChecked());
    EXPECT_EQ(f->pbfIP()->size(), QSize(400, 320)) << "a picture larger than the screen is not fitted";
    // Picture point (90, 70) comes to the middle of the 400 x 320 view.
    EXPECT_EQ(f->pbfIP()->rollpunkt(), QPoint(90 - 50, 70 - 40));

    // The lower limit: a right click with Ctrl would zoom out, but 1:4 stays. The picture is then
    // 75 x 50 and leaves nothing to scroll.
    f->mnuView25->trigger();
    strgKlick(f, Qt::RightButton, {20, 20});
    EXPECT_EQ(f->pbfIP()->zoom(), (Zoom{1, 4}));
    EXPECT_TRUE(f->mnuView25->isChecked());
    EXPECT_EQ(f->pbfIP()->rollpunkt(), QPoint(0, 0));
    EXPECT_TRUE(f->isVisible()) << "a Ctrl release does not close";
}

TEST(frmIP_Maus, StrgKlickVergroessertUndPasstAn)
{
    Editorumgebung u;
    frmIP* f = fenster(u, QSize(160, 120), QSize(160, 120));
    ASSERT_NE(f, nullptr);
    // The control grows with the picture from 160 x 120 to 320 x 240. Everything is visible, so
    // the scroll position stays at zero although the click was off centre.
    strgKlick(f, Qt::LeftButton, {100, 100});
    EXPECT_EQ(f->pbfIP()->zoom(), (Zoom{2, 1}));
    EXPECT_TRUE(f->mnuView200->isChecked());
    EXPECT_FALSE(f->mnuViewActual->isChecked());
    EXPECT_EQ(f->pbfIP()->size(), QSize(320, 240));
    EXPECT_EQ(f->pbfIP()->rollpunkt(), QPoint(0, 0));
}

TEST(frmIP_Maus, RechteTasteSchliesstNachNotizBeimAblagebild)
{
    Editorumgebung u;
    frmIP* bild = fenster(u, QSize(60, 40), QSize(60, 40));
    ASSERT_NE(bild, nullptr);
    maus(bild, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {5, 5});
    maus(bild, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {5, 5});
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0) << "an unchanged picture closes unasked";

    // QPointer turns null if closing deletes the window, which lets the check after the cancelled
    // close fail cleanly instead of using a dead pointer.
    QPointer<frmIP> ablage = u.ausAblage(Musterbild(QSize(60, 40)));
    ASSERT_TRUE(ablage);
    EXPECT_EQ(ablage->pbfIP()->size(), QSize(60, 40)) << "a clipboard picture fits its window";
    // Both answers are arranged before the click, because the note dialog and the question open
    // while the release is still being handled.
    Notiz_beantworten(QStringLiteral("Fundort"), frmID::Wahl::Anfuegen);
    u.dialoge.meldung(QStringLiteral("Ohne Namen"), Dialoge::Antwort::Abbrechen);
    maus(ablage, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {5, 5});
    maus(ablage, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {5, 5});
    ASSERT_TRUE(ablage) << "cancelled: it stays";
    // The picture's 40 rows and a note band of 15.
    EXPECT_EQ(ablage->pbfIP()->Bildhoehe(), 55) << "the note came first";
    EXPECT_TRUE(u.geaendert(1));
}
