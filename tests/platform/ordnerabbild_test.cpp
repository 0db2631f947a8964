#include "platform/pfad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Ordnerabbild, FindsWhatImOrdnerFinds)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(QDir(wurzel.path()).mkpath(QStringLiteral("Bilder/unter")));
    for (const char* name : {"Bilder/Abb1.JPG", "Bilder/unter/x.txt", "index.htm"}) {
        QFile datei(wurzel.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    Pfad::Ordnerabbild abbild;
    for (const char* name : {"bilder/abb1.jpg", "BILDER/ABB1.JPG", "Bilder/Abb1.JPG", "bilder/UNTER/X.TXT", "INDEX.HTM",
                             "bilder/fehlt.jpg", "fehlt/x", "../x", "bilder/../index.htm", "./index.htm", ""}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_EQ(abbild.imOrdner(wurzel.path(), n), Pfad::imOrdner(wurzel.path(), n)) << name;
    }
    EXPECT_EQ(abbild.imOrdner(wurzel.path(), QStringLiteral("bilder/abb1.jpg")),
              wurzel.path() + QLatin1String("/Bilder/Abb1.JPG"));
}

TEST(Ordnerabbild, FindsFiguresAsAbbildungFindsThem)
{
    QTemporaryDir stamm;
    const QString gruppe = stamm.filePath(QStringLiteral("carab"));
    ASSERT_TRUE(QDir(stamm.path()).mkpath(QStringLiteral("carab/Bilder")));
    ASSERT_TRUE(QDir(stamm.path()).mkpath(QStringLiteral("andere/bilder")));
    for (const char* name : {"carab/Bilder/Abb1.JPG", "andere/bilder/B.gif", "geheim.jpg"}) {
        QFile datei(stamm.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    const QString basis = QDir(stamm.path()).dirName();
    Pfad::Ordnerabbild abbild;
    const QStringList eintraege = {QStringLiteral("abb1.jpg"), QStringLiteral("ABB1.JPG"), QStringLiteral("fehlt.jpg"),
                                   QStringLiteral("andere\\BILDER\\b.GIF"), QStringLiteral("../geheim.jpg"),
                                   gruppe + QLatin1String("/bilder/abb1.jpg"), stamm.filePath(QStringLiteral("geheim.jpg")),
                                   gruppe + QLatin1String("/../../x.jpg"),
                                   QLatin1String("D:\\") + basis + QLatin1String("\\carab\\bilder\\ABB1.jpg"),
                                   QStringLiteral("D:\\woanders\\abb1.jpg")};
    for (const QString& e : eintraege)
        EXPECT_EQ(abbild.abbildung(e, gruppe, stamm.path()), Pfad::abbildung(e, gruppe, stamm.path())) << e.toStdString();
    EXPECT_EQ(abbild.abbildung(QStringLiteral("ABB1.JPG"), gruppe, stamm.path()),
              gruppe + QLatin1String("/Bilder/Abb1.JPG"));
}

// A gathering that yields to the event loop may see a file arrive (a
// download, the author saving a picture) after its folder was read.
TEST(Ordnerabbild, FindsAFileMadeAfterTheFolderWasReadUnderItsExactName)
{
    QTemporaryDir wurzel;
    Pfad::Ordnerabbild abbild;
    EXPECT_FALSE(abbild.imOrdner(wurzel.path(), QStringLiteral("Neu.JPG")));
    QFile datei(wurzel.filePath(QStringLiteral("Neu.JPG")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    EXPECT_EQ(abbild.imOrdner(wurzel.path(), QStringLiteral("Neu.JPG")), wurzel.filePath(QStringLiteral("Neu.JPG")));
}
