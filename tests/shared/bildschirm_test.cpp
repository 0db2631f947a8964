// Where a window goes so that it lies within a screen's free area: the
// screen it belongs to, the least move, and a frame too large cut down; and
// a window placed again once the window manager reports its frame.
#include "shared/bildschirm.h"

#include "support/spaeterrahmen.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Found by the test's reports beside QRect itself.
static void PrintTo(const QRect& r, std::ostream* aus)
{
    *aus << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

TEST(Bildschirm, RahmenKommtInDenFreienBereichSeinesSchirms)
{
    const QRect schirm(0, 0, 1600, 1000);
    // A panel along the top edge.
    const QRect leiste(0, 24, 1600, 976);
    // A second screen to the right with a panel along its bottom, and one
    // to the left, lower, at negative coordinates.
    const QRect rechts(1600, 0, 1280, 984);
    const QRect links(-1280, 200, 1280, 800);
    struct Fall
    {
        const char* was;
        QList<QRect> bereiche;
        QRect rahmen;
        QSize kleinster;
        QRect platz;
    };
    const Fall faelle[] = {
        {"inside: stays", {schirm}, QRect(100, 100, 978, 617), {}, QRect(100, 100, 978, 617)},
        {"touching the bottom right corner: stays", {schirm}, QRect(622, 383, 978, 617), {}, QRect(622, 383, 978, 617)},
        {"past the bottom edge: up", {schirm}, QRect(300, 500, 978, 617), {}, QRect(300, 383, 978, 617)},
        {"past the right edge: left", {schirm}, QRect(1000, 100, 978, 617), {}, QRect(622, 100, 978, 617)},
        {"above and left of the area, under the panel", {leiste}, QRect(-89, -8, 978, 617), {},
         QRect(0, 24, 978, 617)},
        {"larger than the area: cut to it", {leiste}, QRect(10, 10, 1800, 1200), QSize(400, 300),
         QRect(0, 24, 1600, 976)},
        {"higher only: cut in height, kept in width", {schirm}, QRect(200, 100, 800, 1400), QSize(400, 300),
         QRect(200, 0, 800, 1000)},
        {"its smallest size larger than the area: at the top left", {schirm}, QRect(50, 50, 1800, 1200),
         QSize(1700, 1100), QRect(0, 0, 1700, 1100)},
        {"on the second screen, past its panel: up there", {schirm, rechts}, QRect(1800, 800, 978, 617), {},
         QRect(1800, 367, 978, 617)},
        {"across two screens, its middle on the second: onto it", {schirm, rechts}, QRect(1400, 100, 978, 617), {},
         QRect(1600, 100, 978, 617)},
        {"its middle on no screen: to the one it overlaps most", {schirm, rechts}, QRect(1200, 900, 978, 617), {},
         QRect(1600, 367, 978, 617)},
        {"its middle on no screen, one screen: onto it", {schirm}, QRect(1200, 900, 978, 617), {},
         QRect(622, 383, 978, 617)},
        {"on no screen at all (a screen gone): onto the primary one", {schirm, rechts}, QRect(5000, 5000, 400, 300),
         {}, QRect(1200, 700, 400, 300)},
        {"on a screen at negative coordinates", {schirm, links}, QRect(-1500, 100, 600, 400), {},
         QRect(-1280, 200, 600, 400)},
        {"no screen known: left as it is", {}, QRect(5000, 5000, 400, 300), {}, QRect(5000, 5000, 400, 300)},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Platz_im_Bildschirm(f.rahmen, f.bereiche, f.kleinster), f.platz) << f.was;
}

namespace {

// What happens to a window kept from a larger screen, told as the window
// manager and the user act.
enum class Schritt {
    RahmenVorDemZeigen,     // the frame known before the window shows
    Zeigen,                 // shown, and drawn by the window system
    Rahmen,                 // the window manager frames it and reports it
    NochmalGemeldet,        // a report of a frame it already had
    AndererRahmen,          // a report of another frame
    VomBenutzerVerschoben,  // the user moves it partly off the screen
};

} // namespace

TEST(Bildschirm, DerRahmenZaehltSobaldDerFenstermanagerIhnMeldet)
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    ASSERT_NE(schirm, nullptr);
    const QRect frei = schirm->availableGeometry();
    const QMargins rand(4, 24, 4, 4);
    const QMargins breiter(6, 30, 6, 6);
    // The frame fills the free area; the window inside it.
    const QRect gerahmt = frei.marginsRemoved(rand);
    const QPoint benutzer = frei.topLeft() + QPoint(frei.width() / 2, frei.height() / 3);
    struct Fall
    {
        const char* was;
        QList<Schritt> schritte;
        QRect innen;   // where the window's inside ends up
    };
    const Fall faelle[] = {
        {"framed after the first draw: placed again", {Schritt::Zeigen, Schritt::Rahmen}, gerahmt},
        {"framed before: placed when shown, a second report changes nothing",
         {Schritt::RahmenVorDemZeigen, Schritt::Zeigen, Schritt::NochmalGemeldet}, gerahmt},
        {"no frame ever: the whole area", {Schritt::Zeigen}, frei},
        {"moved by the user once framed: stays, whatever is reported then",
         {Schritt::Zeigen, Schritt::Rahmen, Schritt::VomBenutzerVerschoben, Schritt::AndererRahmen},
         QRect(benutzer, gerahmt.size())},
    };
    for (const Fall& f : faelle) {
        SpaeterRahmen fenstermanager;
        const Bildschirmregel regel(*qApp);
        QWidget fenster;
        fenster.resize(frei.size() + QSize(100, 200));
        fenster.move(frei.topLeft());
        for (const Schritt s : f.schritte) {
            switch (s) {
            case Schritt::RahmenVorDemZeigen:
                fenstermanager.rahmen(fenster, rand);
                break;
            case Schritt::Zeigen:
                fenster.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster)) << f.was;
                break;
            case Schritt::Rahmen:
            case Schritt::NochmalGemeldet:
                fenstermanager.rahmen(fenster, rand);
                break;
            case Schritt::AndererRahmen:
                fenstermanager.rahmen(fenster, breiter);
                break;
            case Schritt::VomBenutzerVerschoben:
                // Its inside to that point, as Qt moves a window by its frame.
                fenster.move(benutzer - (fenster.geometry().topLeft() - fenster.pos()));
                break;
            }
            QCoreApplication::sendPostedEvents();
        }
        EXPECT_EQ(fenster.geometry(), f.innen) << f.was;
    }
}
