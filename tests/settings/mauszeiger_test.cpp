#include "settings/mauszeiger.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

Qt::CursorShape zeiger(const QWidget& w)
{
    return w.cursor().shape();
}

} // namespace

TEST(MauszeigerSetzen, SanduhrNurAufDenAngemeldetenFenstern)
{
    QWidget rahmen;
    QWidget textfenster;   // takes no busy pointer
    auto bildeditor = std::make_unique<QWidget>();
    Mauszeiger_anmelden(&rahmen);
    Mauszeiger_anmelden(bildeditor.get());

    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    EXPECT_EQ(zeiger(rahmen), Qt::WaitCursor);
    EXPECT_EQ(zeiger(*bildeditor), Qt::WaitCursor);
    EXPECT_EQ(zeiger(textfenster), Qt::ArrowCursor);
    // Not over the whole program.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A window that has gone is left out; one that comes while the program is
    // busy shows it at once.
    bildeditor.reset();
    QWidget dialog;
    Mauszeiger_anmelden(&dialog);
    EXPECT_EQ(zeiger(dialog), Qt::WaitCursor);

    Mauszeiger_setzen(Mauszeiger::Normal);
    EXPECT_EQ(zeiger(rahmen), Qt::ArrowCursor);
    EXPECT_EQ(zeiger(dialog), Qt::ArrowCursor);
}

TEST(MauszeigerSetzen, SetztEinenZustandUndZaehltNicht)
{
    QWidget rahmen;
    Mauszeiger_anmelden(&rahmen);
    // Nested long work sets the hourglass twice; one arrow ends it.
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    Mauszeiger_setzen(Mauszeiger::Normal);
    EXPECT_EQ(zeiger(rahmen), Qt::ArrowCursor);
    // An arrow without an hourglass before it changes nothing.
    Mauszeiger_setzen(Mauszeiger::Normal);
    EXPECT_EQ(zeiger(rahmen), Qt::ArrowCursor);
}
