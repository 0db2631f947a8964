// Where a window goes so that it lies within a screen's free area: the
// screen it belongs to, the least move, and a frame too large cut down.
#include "shared/bildschirm.h"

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
