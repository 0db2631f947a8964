#include "mainwindow/frmmdi.h"
#include "settings/dateiliste.h"

#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

TEST(FrmMdiListenTest, ZuletztGeoeffneteTexteUndAlbenErscheinenImMenue)
{
    QFile::remove(Dateilisten_Datei());
    frmMDI fenster;
    ASSERT_EQ(fenster.mnuTextFiles().size(), kDateilistenlaenge);
    ASSERT_EQ(fenster.mnuRecentFile().size(), kDateilistenlaenge);
    for (QAction* a : fenster.mnuTextFiles() + fenster.mnuRecentFile())
        EXPECT_FALSE(a->isVisible());

    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/bt/carab/ascii/carabus.txt"),
                                     QStringLiteral("Text Files")));
    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/bt/carab/bilder/carabus.imk"),
                                     QStringLiteral("Album Files")));
    EXPECT_EQ(fenster.mnuTextFiles()[0]->text(), QStringLiteral("&1   /bt/carab/ascii/carabus.txt"));
    EXPECT_TRUE(fenster.mnuTextFiles()[0]->isVisible());
    EXPECT_FALSE(fenster.mnuTextFiles()[1]->isVisible());
    EXPECT_EQ(fenster.mnuRecentFile()[0]->text(), QStringLiteral("&1   /bt/carab/bilder/carabus.imk"));
    EXPECT_TRUE(fenster.mnuRecentFile()[0]->isVisible());
    QFile::remove(Dateilisten_Datei());
}
