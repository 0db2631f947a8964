// The files the key pages link: listed once, put where the pages' relative
// links resolve, never over the author's own.
#include "shared/seitenbeigaben.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList ziele(const QString& kurzform)
{
    QStringList liste;
    for (const Seitenbeigabe& b : Seitenbeigaben(kurzform))
        liste << b.ziel;
    return liste;
}

} // namespace

// The targets are the paths the pages name, from the base directory: a page
// in "carab/texte/" reaches "../../assets/" and "../html/".
TEST(Seitenbeigaben, DieZieleSindDieVerweiseDerSeiten)
{
    EXPECT_EQ(ziele(QStringLiteral("carab")),
              (QStringList{QStringLiteral("assets/tools.js"), QStringLiteral("assets/styles.css"),
                           QStringLiteral("assets/lupe.gif"), QStringLiteral("assets/spalte.gif"),
                           QStringLiteral("assets/google_earth_link.gif"), QStringLiteral("assets/pc_karte.htm"),
                           QStringLiteral("carab/html/start.htm"), QStringLiteral("carab/html/body_start.htm"),
                           QStringLiteral("carab/html/Fonthilfe.htm")}));
    // Each is in the program, and the images are pictures of the size the
    // pages give them room for.
    for (const Seitenbeigabe& b : Seitenbeigaben(QStringLiteral("carab")))
        EXPECT_FALSE(lesen(b.quelle).isEmpty()) << b.quelle.toStdString();
    EXPECT_EQ(QImageReader(QStringLiteral(":/seiten/lupe.gif")).size(), QSize(18, 18));
    EXPECT_EQ(QImageReader(QStringLiteral(":/seiten/google_earth_link.gif")).size(), QSize(20, 20));
    EXPECT_EQ(QImageReader(QStringLiteral(":/seiten/spalte.gif")).size(), QSize(100, 1));
}

TEST(Seitenbeigaben, FehlendeWerdenAngelegtVorhandeneBleiben)
{
    QTemporaryDir dir;
    const QString stamm = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir(stamm).mkpath(QStringLiteral("Carab/HTML")));
    QFile eigene(stamm + QStringLiteral("Carab/HTML/Start.htm"));
    ASSERT_TRUE(eigene.open(QIODevice::WriteOnly));
    eigene.write("<html>meine Startseite</html>");
    eigene.close();

    const Beigabenstand stand = Seitenbeigaben_anlegen(stamm, QStringLiteral("carab"));
    ASSERT_TRUE(stand.ok()) << stand.fehler.toStdString();
    // Folders that exist are used in their letter case; the author's start
    // page is kept whole.
    EXPECT_EQ(stand.angelegt,
              (QStringList{stamm + QStringLiteral("assets/tools.js"), stamm + QStringLiteral("assets/styles.css"),
                           stamm + QStringLiteral("assets/lupe.gif"), stamm + QStringLiteral("assets/spalte.gif"),
                           stamm + QStringLiteral("assets/google_earth_link.gif"),
                           stamm + QStringLiteral("assets/pc_karte.htm"),
                           stamm + QStringLiteral("Carab/HTML/body_start.htm"),
                           stamm + QStringLiteral("Carab/HTML/Fonthilfe.htm")}));
    EXPECT_EQ(lesen(stamm + QStringLiteral("Carab/HTML/Start.htm")), QByteArray("<html>meine Startseite</html>"));
    EXPECT_EQ(lesen(stamm + QStringLiteral("assets/tools.js")), lesen(QStringLiteral(":/seiten/tools.js")));
    EXPECT_EQ(QDir(stamm).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("Carab"), QStringLiteral("assets")}));

    // A second run finds them all.
    const Beigabenstand nochmal = Seitenbeigaben_anlegen(stamm, QStringLiteral("carab"));
    EXPECT_TRUE(nochmal.ok());
    EXPECT_TRUE(nochmal.angelegt.isEmpty());
}

TEST(Seitenbeigaben, OhneOrtOderPlatzEinFehler)
{
    QTemporaryDir dir;
    const QString stamm = dir.path() + QLatin1Char('/');
    for (const QString& kurzform : {QString(), QStringLiteral("../x"), QStringLiteral("a/b")}) {
        const Beigabenstand stand = Seitenbeigaben_anlegen(stamm, kurzform);
        EXPECT_FALSE(stand.ok()) << kurzform.toStdString();
        EXPECT_TRUE(stand.angelegt.isEmpty());
    }
    EXPECT_TRUE(QDir(stamm).isEmpty());

    // A full disk: what was written is whole, the rest is reported.
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString voll = platte.pfad() + QLatin1Char('/');
    ASSERT_TRUE(QDir(voll).mkpath(QStringLiteral("assets")));
    ASSERT_TRUE(QDir(voll).mkpath(QStringLiteral("carab/html")));
    ASSERT_TRUE(platte.fuellen(0));
    const Beigabenstand stand = Seitenbeigaben_anlegen(voll, QStringLiteral("carab"));
    EXPECT_FALSE(stand.ok());
    EXPECT_TRUE(stand.fehler.contains(QLatin1String("assets/tools.js"))) << stand.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(voll + QStringLiteral("assets/tools.js")));
}
