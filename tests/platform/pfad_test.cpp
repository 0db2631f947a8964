#include "platform/pfad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void anlegen(const QString& pfad)
{
    QDir().mkpath(Pfad::ordner(pfad));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class PfadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        basis = tmp.path() + QStringLiteral("/Bt");
        anlegen(basis + QStringLiteral("/carab/bilder/Abb3.jpg"));
        anlegen(basis + QStringLiteral("/carab/ascii/Carabus.txt"));
        anlegen(basis + QStringLiteral("/carab/ascii/carabus.TXT"));
    }

    QTemporaryDir tmp;
    QString basis;
};

} // namespace

TEST(PfadNamen, TrennerUndTeile)
{
    EXPECT_EQ(Pfad::nativ(QStringLiteral("bilder\\x.jpg")), QStringLiteral("bilder/x.jpg"));
    EXPECT_TRUE(Pfad::istAbsolut(QStringLiteral("D:\\bt")));
    EXPECT_TRUE(Pfad::istAbsolut(QStringLiteral("/home")));
    EXPECT_TRUE(Pfad::istAbsolut(QStringLiteral("\\bt")));
    EXPECT_FALSE(Pfad::istAbsolut(QStringLiteral("bilder\\x.jpg")));
    EXPECT_EQ(Pfad::dateiname(QStringLiteral("D:\\bt\\carab\\X.JPG")), QStringLiteral("X.JPG"));
    EXPECT_EQ(Pfad::dateiname(QStringLiteral("a/b\\c")), QStringLiteral("c"));
    EXPECT_EQ(Pfad::ordner(QStringLiteral("a/b\\c")), QStringLiteral("a/b"));
    EXPECT_EQ(Pfad::verbinden(QStringLiteral("/x/"), QStringLiteral("\\y\\z")),
              QStringLiteral("/x/y/z"));
}

TEST(PfadNamen, NamenDieImOrdnerBleibenMuessen)
{
    struct Fall { const char* name; bool innen; };
    const Fall faelle[] = {{"x.jpg", true},         {"bilder/x.jpg", true},
                           {"bilder\\x.jpg", true}, {"../x.jpg", false},
                           {"a/../../x", false},    {"..\\x", false},
                           {"/etc/passwd", false},  {"C:\\x", false},
                           {"", false},             {"a..b.jpg", true}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Pfad::bleibtInnerhalb(QString::fromLatin1(f.name)), f.innen) << f.name;
}

TEST_F(PfadTest, GenauerTrefferVorGrossKlein)
{
    const QString ascii = basis + QStringLiteral("/carab/ascii");
    EXPECT_EQ(Pfad::eintrag(ascii, QStringLiteral("carabus.TXT")),
              ascii + QStringLiteral("/carabus.TXT"));
    EXPECT_EQ(Pfad::eintrag(ascii, QStringLiteral("Carabus.txt")),
              ascii + QStringLiteral("/Carabus.txt"));
    const auto andere = Pfad::eintrag(ascii, QStringLiteral("CARABUS.txt"));
    ASSERT_TRUE(andere);
    EXPECT_EQ(andere->compare(ascii + QStringLiteral("/carabus.txt"), Qt::CaseInsensitive), 0);
    EXPECT_FALSE(Pfad::eintrag(ascii, QStringLiteral("Cychrus.txt")));
}

TEST_F(PfadTest, AufloesenIgnoriertGrossKleinJeTeil)
{
    EXPECT_EQ(Pfad::aufloesen(basis + QStringLiteral("/CARAB/Bilder/ABB3.JPG")),
              basis + QStringLiteral("/carab/bilder/Abb3.jpg"));
    EXPECT_FALSE(Pfad::aufloesen(basis + QStringLiteral("/carab/bilder/fehlt.jpg")));
    EXPECT_EQ(Pfad::aufloesen(basis + QStringLiteral("/CARAB/bilder/neu.jpg"), QString(), true),
              basis + QStringLiteral("/carab/bilder/neu.jpg"));
}

TEST_F(PfadTest, LaufwerkspfadAufStammverzeichnis)
{
    const QString stamm = basis + QLatin1Char('/');
    EXPECT_EQ(Pfad::aufloesen(QStringLiteral("D:\\bt\\carab\\bilder\\ABB3.JPG"), stamm),
              basis + QStringLiteral("/carab/bilder/Abb3.jpg"));
    // The base folder's name must occur in the Windows path.
    EXPECT_FALSE(Pfad::aufloesen(QStringLiteral("D:\\andere\\carab\\bilder\\ABB3.JPG"), stamm));
    EXPECT_FALSE(Pfad::aufloesen(QStringLiteral("D:\\bt\\carab\\bilder\\ABB3.JPG"), QString()));
}

TEST_F(PfadTest, ImOrdnerLehntAusbruchAb)
{
    const QString gruppe = basis + QStringLiteral("/carab");
    EXPECT_EQ(Pfad::imOrdner(gruppe, QStringLiteral("Bilder\\abb3.JPG")),
              gruppe + QStringLiteral("/bilder/Abb3.jpg"));
    EXPECT_FALSE(Pfad::imOrdner(gruppe, QStringLiteral("../carab/bilder/Abb3.jpg")));
    EXPECT_FALSE(Pfad::imOrdner(gruppe, basis + QStringLiteral("/carab/bilder/Abb3.jpg")));
    EXPECT_EQ(Pfad::imOrdner(gruppe, QStringLiteral("bilder/neu.gif"), true),
              gruppe + QStringLiteral("/bilder/neu.gif"));
}
