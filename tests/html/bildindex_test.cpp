// The album's pictures looked up by figure, as a page build links every
// reference: the same figure in any of its written forms, the last of
// several pictures, and a picture that moved while the page was built.
#include "html/abbildungslinks.h"
#include "html/bildindex.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class BildindexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(ordner.filePath("carab/bilder")));
        ASSERT_TRUE(QDir().mkpath(ordner.filePath("diver/bilder")));
        stamm = ordner.path() + u'/';
        gruppe = ordner.filePath("carab") + u'/';
    }

    QString bilder(const QString& name) const { return ordner.filePath("carab/bilder/" + name); }

    QTemporaryDir ordner;
    QString stamm;
    QString gruppe;
};

} // namespace

TEST_F(BildindexTest, FindetDasLetzteBildJederAbbildung)
{
    const QList<Albumbild> album = {
        {"A.JPG", bilder("A.JPG"), 1, 1},
        {"B.JPG", bilder("b.jpg"), 2, 2},
        {"A.JPG", bilder("a.jpg"), 3, 3},
        {"Y.JPG", ordner.filePath("andere/bilder/Y.JPG"), 4, 4},
    };
    const Bildindex index(album, gruppe, stamm);
    const struct
    {
        QString eintrag;
        int bild;
    } faelle[] = {
        {"A.JPG", 3},                                   // the last of two pictures
        {"a.jpg", 3},                                   // any case
        {bilder("A.JPG"), 3},                           // the full path of the group's figure
        {"B.JPG", 2},
        {"ANDERE\\BILDER\\Y.JPG", 4},                   // below the base directory, Windows separators
        {"Y.JPG", 0},                                   // another group's figure is not the group's own
        {"C.JPG", 0},
        {"", 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(index.bild(f.eintrag), f.bild) << f.eintrag.toStdString();
}

TEST_F(BildindexTest, FolgtEinemVerschobenenBild)
{
    const QList<Albumbild> album = {{"A.JPG", bilder("A.JPG"), 1, 1}, {"A.JPG", bilder("A.JPG"), 2, 2}};
    Bildindex index(album, gruppe, stamm);
    index.pfadSetzen(2, ordner.filePath("diver/bilder/A.JPG"));
    EXPECT_EQ(index.bild("A.JPG"), 1);
    EXPECT_EQ(index.bild("DIVER\\BILDER\\A.JPG"), 2);
    index.pfadSetzen(1, ordner.filePath("diver/bilder/A.JPG"));
    EXPECT_EQ(index.bild("A.JPG"), 0);
    EXPECT_EQ(index.bild("DIVER\\BILDER\\A.JPG"), 2);
}

// A figure outside the base directory is copied into the shared folder while
// the page is built; a later reference by the copy's name in the same page
// still finds its picture: it is marked and the link has its size.
TEST_F(BildindexTest, KopierteAbbildungBehaeltIhrBild)
{
    QTemporaryDir aussen;
    QImage klein(3, 2, QImage::Format_RGB32);
    klein.fill(Qt::darkRed);
    ASSERT_TRUE(klein.save(aussen.filePath("Fremd.jpg"), "JPG"));
    const QString fremd = aussen.filePath("Fremd.jpg");

    Seitenaenderungen aenderungen;
    Abbildungsstand s;
    s.gruppenordner = gruppe;
    s.kurzform = QStringLiteral("carab");
    s.stammverzeichnis = stamm;
    s.aenderungen = &aenderungen;
    s.privatModus = 2;
    s.hatAlbum = true;
    s.bilder = {{"A.JPG", bilder("A.JPG"), 10, 10}, {"Fremd.jpg", fremd.toUpper(), 30, 20}};
    s.liste = {"A.JPG"};
    QString text = "[" + fremd + "] und [diver\\bilder\\fremd.jpg]";
    Abbildungen_verlinken(text, s);

    EXPECT_EQ(s.liste, QStringList({"A.JPG", "diver\\bilder\\Fremd.jpg"}));
    EXPECT_EQ(text.count("launch('../../diver/bilder/Fremd.jpg', 'Abb2',30,20)"), 2) << text.toStdString();
    EXPECT_EQ(s.marken, QStringList({QString(), "1"}));
    EXPECT_EQ(aenderungen.umbenannteBilder, QList<int>({2}));
}

// Link files are looked for only where the group's figure folder, listed
// once, holds one of that name in any case; names in other folders are
// always looked for.
TEST_F(BildindexTest, LinkdateinamenDerGruppe)
{
    QFile f(bilder("Abb3.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const Linkdateinamen namen(gruppe);
    EXPECT_TRUE(namen.vielleicht("ABB3.txt"));
    EXPECT_TRUE(namen.vielleicht("abb3.txt"));
    EXPECT_FALSE(namen.vielleicht("ABB4.txt"));
    EXPECT_TRUE(namen.vielleicht("DIVER\\BILDER\\ABB4.txt"));
    EXPECT_TRUE(namen.vielleicht(ordner.filePath("x/ABB4.txt")));

    const Linkdateinamen ohneOrdner(ordner.filePath("fehlt") + u'/');
    EXPECT_FALSE(ohneOrdner.vielleicht("ABB3.txt"));
}
