// The number a figure reference names, as every reader of references takes it.
#include "shared/abbildungsnummer.h"

#include <gtest/gtest.h>

TEST(Abbildungsnummer, FuehrendeZiffernNachBlanks)
{
    struct Fall
    {
        const char* text;
        int nummer;
    };
    const Fall faelle[] = {
        {"12]", 12},
        {" 12]", 12},
        {"x]", 0},
        {"", 0},
        {"3a]", 3},
        // Nine digits at most: the tenth is not read.
        {"1234567891]", 123456789},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Abbildungsnummer(QString::fromLatin1(f.text)), f.nummer) << f.text;
}
