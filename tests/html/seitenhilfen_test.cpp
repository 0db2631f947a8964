// The leading number of a text, as results and references read it.
#include "html/seitenhilfen.h"

#include <cmath>

#include <gtest/gtest.h>

TEST(FuehrendeZahl, ZahlenAmAnfang)
{
    struct Fall
    {
        const char* text;
        double zahl;
    };
    for (const Fall& f : {Fall{"12a", 12}, Fall{" 1 2\n", 12}, Fall{"1.5.3", 1.5}, Fall{"-3", -3},
                          Fall{"2E3x", 2000}, Fall{"&H1F", 31}, Fall{"&O17", 15}, Fall{"Carabus", 0},
                          Fall{"00", 0}, Fall{"", 0}})
        EXPECT_EQ(Seitenhilfen::Fuehrende_Zahl(QString::fromLatin1(f.text)), f.zahl) << f.text;
}

// A number too large for a double is no error: it reads as infinity.
TEST(FuehrendeZahl, ZuGrosseZahl)
{
    EXPECT_TRUE(std::isinf(Seitenhilfen::Fuehrende_Zahl(u"1e999 Käfer")));
    EXPECT_LT(Seitenhilfen::Fuehrende_Zahl(QString(400, u'9').prepend(u'-')), 0);
    EXPECT_EQ(Seitenhilfen::Fuehrende_Zahl(u"1e-999"), 0);
}
