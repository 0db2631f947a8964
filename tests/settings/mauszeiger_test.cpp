#include "settings/mauszeiger.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(MauszeigerSetzen, SanduhrUeberAllenFensternUndZurueck)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Mauszeiger_setzen(Mauszeiger::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MauszeigerSetzen, SetztEinenZustandUndZaehltNicht)
{
    // Nested long work sets the hourglass twice; one arrow ends it.
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    Mauszeiger_setzen(Mauszeiger::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // An arrow without an hourglass before it changes nothing.
    Mauszeiger_setzen(Mauszeiger::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
