#include "editions/edition.h"
#include "editions/uebersetzung.h"
#include "mainwindow/frmmdi.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(FrmMdiTest, DeutscheAusgabeZeigtDeutscheMenues)
{
    Edition::setzen(Edition::Sprache::Deutsch);
    ASSERT_TRUE(Uebersetzung_installieren(*QCoreApplication::instance()));
    frmMDI fenster;
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Lumora"));
    EXPECT_EQ(fenster.dateiMenue()->title(), QStringLiteral("&Datei"));
}

TEST(FrmMdiTest, EnglischeAusgabeZeigtEnglischeMenues)
{
    Edition::setzen(Edition::Sprache::Englisch);
    ASSERT_TRUE(Uebersetzung_installieren(*QCoreApplication::instance()));
    {
        frmMDI fenster;
        EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Lumora"));
        EXPECT_EQ(fenster.dateiMenue()->title(), QStringLiteral("&File"));
        EXPECT_EQ(fenster.dateiMenue()->actions().value(0)->text(), QStringLiteral("&Quit"));
    }
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
    Edition::setzen(Edition::Sprache::Deutsch);
}
