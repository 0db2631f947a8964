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
