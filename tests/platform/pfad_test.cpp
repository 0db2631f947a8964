/*
 * Tests the Pfad helpers in two groups. The PfadNamen tests work on strings alone and fix how
 * separators, endings and spellings are treated. The PfadTest fixture builds a small folder tree
 * on disk, because looking up a path has to return the spelling the files really have. Several of
 * its tests pass the base folder with a trailing slash as the place Windows drive paths are mapped
 * to, and check that nothing outside it is reached.
 */
#include "platform/pfad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file along with its missing parent folders. ASSERT_TRUE leaves only this
// helper, so after a failure the caller still runs on with the file absent.
void anlegen(const QString& pfad)
{
    // The result of mkpath is not looked at; a folder that could not be made shows up when the
    // open below fails.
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
        // The capital B matters: the drive paths in the tests write bt or BT, so they map only if
        // the base folder's name is compared without regard to case.
        basis = tmp.path() + QStringLiteral("/Bt");
        anlegen(basis + QStringLiteral("/carab/bilder/Abb3.jpg"));
        anlegen(basis + QStringLiteral("/carab/ascii/Carabus.txt"));
        // Differs from the name above in case only. On a case-sensitive file system the folder
        // then holds two files, which the exact-match test needs to tell apart.
        anlegen(basis + QStringLiteral("/carab/ascii/carabus.TXT"));
    }

    // Removes the tree when the fixture is destroyed. Each test gets its own fixture, so files one
    // test adds are not there for the next.
    QTemporaryDir tmp;
    QString basis;
};

} // namespace

TEST(PfadNamen, TrennerUndTeile)
{
    EXPECT_EQ(Pfad::nativ(QStringLiteral("bilder\\x.jpg")), QStringLiteral("bilder/x.jpg"));
    EXPECT_TRUE(Pfad::istAbsolut(QStringLiteral("D:\\bt")));
    EXPECT_TRUE(Pfad::istAbsolut(QStringLiteral("/home")));
    // A leading backslash is a separator like a slash, so this path is absolute even without a
    // drive letter.
    EXPECT_TRUE(Pfad::istAbsolut(QStringLiteral("\\bt")));
    EXPECT_FALSE(Pfad::istAbsolut(QStringLiteral("bilder\\x.jpg")));
    EXPECT_EQ(Pfad::dateiname(QStringLiteral("D:\\bt\\carab\\X.JPG")), QStringLiteral("X.JPG"));
    EXPECT_EQ(Pfad::dateiname(QStringLiteral("a/b\\c")), QStringLiteral("c"));
    EXPECT_EQ(Pfad::ordner(QStringLiteral("a/b\\c")), QStringLiteral("a/b"));
    // Both sides bring a separator to the seam, and the result keeps just one.
    EXPECT_EQ(Pfad::verbinden(QStringLiteral("/x/"), QStringLiteral("\\y\\z")),
              QStringLiteral("/x/y/z"));
}

TEST(PfadNamen, NamenDieImOrdnerBleibenMuessen)
{
    struct Fall { const char* name; bool innen; };
    // What counts is where the steps lead: a/../../x goes down one folder and up two, so it ends
    // outside. The two dots in a..b.jpg are part of a name and no step at all. An empty name is
    // refused as well.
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
    // Neither file has exactly this spelling and both fit when case is ignored. Which of them is
    // returned stays open, so the comparison below ignores case too.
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
    // With true as the last argument the final part may be missing. The folders are still
    // corrected to their spelling on disk, CARAB to carab, while neu.jpg stays as written.
    EXPECT_EQ(Pfad::aufloesen(basis + QStringLiteral("/CARAB/bilder/neu.jpg"), QString(), true),
              basis + QStringLiteral("/carab/bilder/neu.jpg"));
}

TEST_F(PfadTest, LaufwerkspfadAufStammverzeichnis)
{
    const QString stamm = basis + QLatin1Char('/');
    // The part bt is matched with the base folder Bt, and the rest, carab\bilder\ABB3.JPG, is then
    // looked up below it part by part.
    EXPECT_EQ(Pfad::aufloesen(QStringLiteral("D:\\bt\\carab\\bilder\\ABB3.JPG"), stamm),
              basis + QStringLiteral("/carab/bilder/Abb3.jpg"));
    // The base folder's name must occur in the Windows path.
    EXPECT_FALSE(Pfad::aufloesen(QStringLiteral("D:\\andere\\carab\\bilder\\ABB3.JPG"), stamm));
    // With an empty base folder there is nothing to map the drive to, so the same path gives no
    // result.
    EXPECT_FALSE(Pfad::aufloesen(QStringLiteral("D:\\bt\\carab\\bilder\\ABB3.JPG"), QString()));
}

TEST_F(PfadTest, ImOrdnerLehntAusbruchAb)
{
    const QString gruppe = basis + QStringLiteral("/carab");
    EXPECT_EQ(Pfad::imOrdner(gruppe, QStringLiteral("Bilder\\abb3.JPG")),
              gruppe + QStringLiteral("/bilder/Abb3.jpg"));
    // This path would lead back to an existing file in the group, yet the step upwards alone is
    // enough to refuse it. An absolute path to that same file is refused too.
    EXPECT_FALSE(Pfad::imOrdner(gruppe, QStringLiteral("../carab/bilder/Abb3.jpg")));
    EXPECT_FALSE(Pfad::imOrdner(gruppe, basis + QStringLiteral("/carab/bilder/Abb3.jpg")));
    EXPECT_EQ(Pfad::imOrdner(gruppe, QStringLiteral("bilder/neu.gif"), true),
              gruppe + QStringLiteral("/bilder/neu.gif"));
}

TEST_F(PfadTest, LaufwerkspfadeBleibenUnterDemStammverzeichnis)
{
    // Outside the base lies a file the paths try to reach.
    anlegen(tmp.path() + QStringLiteral("/geheim/x.txt"));
    const QString stamm = basis + QLatin1Char('/');
    struct Fall { const char* pfad; const char* erwartet; };   // erwartet below the base; null: refused
    // The dots have to be worked out before bt is searched for. Cutting the first path at bt and
    // appending the rest would give Bt/../geheim/x.txt, which exists; worked out first it is
    // D:\geheim\x.txt, with no bt left in it. Climbing above the drive's root, as in D:\..\bt, is
    // refused even though bt follows.
    const Fall faelle[] = {
        {"D:\\bt\\..\\geheim\\x.txt", nullptr},
        {"D:\\bt\\carab\\..\\..\\geheim\\x.txt", nullptr},
        {"D:\\bt\\..\\..\\..\\x.txt", nullptr},
        {"D:\\..\\bt\\carab\\bilder\\abb3.jpg", nullptr},
        {"D:/bt/./carab/../../geheim/x.txt", nullptr},
        {"D:\\x\\bt\\..\\..\\bt\\..\\geheim\\x.txt", nullptr},
        // Climbs that end below the base are harmless.
        {"D:\\bt\\carab\\ascii\\..\\bilder\\ABB3.JPG", "/carab/bilder/Abb3.jpg"},
        {"D:\\andere\\..\\bt\\.\\carab\\bilder\\abb3.jpg", "/carab/bilder/Abb3.jpg"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        // The mapping is checked apart from the lookup on disk, since an empty lookup alone could
        // also mean that the file is merely missing.
        const auto abgebildet = Pfad::laufwerkAbbilden(QString::fromUtf8(f.pfad), stamm);
        const auto gefunden = Pfad::aufloesen(QString::fromUtf8(f.pfad), stamm);
        if (!f.erwartet) {
            // The message is evaluated only when the expectation fails, which is when the optional
            // holds a value to dereference.
            EXPECT_FALSE(abgebildet) << abgebildet->toStdString();
            EXPECT_FALSE(gefunden) << gefunden->toStdString();
            continue;
        }
        ASSERT_TRUE(abgebildet);
        EXPECT_FALSE(abgebildet->contains(QStringLiteral("..")));
        EXPECT_EQ(gefunden, basis + QString::fromUtf8(f.erwartet));
    }
}

TEST_F(PfadTest, AbbildungenBleibenInGruppeUndStammverzeichnis)
{
    // Figure-list entries as key texts and the figure pass leave them.
    anlegen(basis + QStringLiteral("/staph/bilder/X.GIF"));
    anlegen(tmp.path() + QStringLiteral("/geheim/x.txt"));
    const QString stamm = basis + QLatin1Char('/');
    const QString gruppe = basis + QStringLiteral("/carab/");
    struct Fall { QString eintrag; QString erwartet; };   // empty: refused
    // A bare name is found in the group's bilder folder, while STAPH\BILDER\X.GIF starts at the
    // base folder. The refused rows with geheim name a file that does exist, so it is their place
    // that rules them out: bilder/../../../geheim/x.txt, taken from carab, passes Bt and ends
    // beside it.
    const Fall faelle[] = {
        {"ABB3.JPG", basis + "/carab/bilder/Abb3.jpg"},
        {"STAPH\\BILDER\\X.GIF", basis + "/staph/bilder/X.GIF"},
        {"D:\\BT\\CARAB\\BILDER\\ABB3.JPG", basis + "/carab/bilder/Abb3.jpg"},
        {basis.toUpper() + "/CARAB/BILDER/ABB3.JPG", basis + "/carab/bilder/Abb3.jpg"},
        {basis + "/staph/bilder/x.gif", basis + "/staph/bilder/X.GIF"},
        {"../../etc/passwd", ""},
        {"..\\..\\geheim\\x.txt", ""},
        {"/etc/shadow", ""},
        {"\\etc\\shadow", ""},
        {"C:\\etc\\shadow", ""},
        {"D:\\bt\\..\\geheim\\x.txt", ""},
        {basis + "/../geheim/x.txt", ""},
        {basis + "/carab/../../geheim/x.txt", ""},
        {tmp.path() + "/geheim/x.txt", ""},
        {"staph/bilder/../../../geheim/x.txt", ""},
        {"bilder/../../../geheim/x.txt", ""},
        {"FEHLT.JPG", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag.toStdString());
        const auto gefunden = Pfad::abbildung(f.eintrag, gruppe, stamm);
        if (f.erwartet.isEmpty())
            EXPECT_FALSE(gefunden) << gefunden->toStdString();
        else
            EXPECT_EQ(gefunden, f.erwartet);
    }
    // A figure about to be written keeps its name, inside the group.
    EXPECT_EQ(Pfad::abbildung("neu.gif", gruppe, stamm, true), basis + "/carab/bilder/neu.gif");
    // Permission for a missing file does not relax the check on the folder.
    EXPECT_FALSE(Pfad::abbildung("../neu.gif", gruppe, stamm, true));
}

TEST(PfadNamen, AbgeleiteteNamenBehaltenDieSchreibweiseDerQuelle)
{
    struct Fall { const char* quelle; const char* endung; const char* ergebnis; };
    // The new ending copies the letter case of the old one, whatever case the caller passes: TIF
    // gives JPG, Tif gives Jpg. Without an old ending the name decides, so SCAN becomes SCAN.JPG.
    // Only what follows the last dot of the file name is replaced, so 2026.1.tif keeps its 2026.1
    // and the folder B.c is left alone.
    const Fall faelle[] = {
        {"bilder/carabus_kette.tif", "jpg", "bilder/carabus_kette.jpg"},
        {"bilder/CARABUS_KETTE.TIF", "jpg", "bilder/CARABUS_KETTE.JPG"},
        {"Carabus_Kette.Tif", "JPG", "Carabus_Kette.Jpg"},
        {"MixedStem.tif", "JPG", "MixedStem.jpg"},
        {"/a/B.c/multi3.tif", "tif", "/a/B.c/multi3.tif"},
        {"D:\\bt\\X.PCX", "gif", "D:\\bt\\X.GIF"},
        {"SCAN", "jpg", "SCAN.JPG"},
        {"scan", "JPG", "scan.jpg"},
        {"2026.1.tif", "jpg", "2026.1.jpg"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Pfad::abgeleitet(QString::fromUtf8(f.quelle), QString::fromLatin1(f.endung)),
                  QString::fromUtf8(f.ergebnis))
            << f.quelle;
}

TEST(PfadNamen, EinGefundenerNameNimmtDieBuchstabenDerDateiAn)
{
    struct Fall { const char* geschrieben; const char* gefunden; const char* ergebnis; };
    // The parts are matched from the end, ignoring case, and those that agree take the letters of
    // the found path; the written separators stay. For Kaefer.JPG the name agrees but fotos and
    // bilder do not, so just the name changes. If the names themselves differ, as x.jpg and y.jpg
    // do, the written path comes back untouched.
    const Fall faelle[] = {
        {"/bt/carab/bilder/CARABUS_AURATUS.JPG", "/bt/carab/bilder/carabus_auratus.jpg",
         "/bt/carab/bilder/carabus_auratus.jpg"},
        {"/bt/CARAB/BILDER/X.JPG", "/bt/carab/Bilder/x.jpg", "/bt/carab/Bilder/x.jpg"},
        // A drive path keeps its drive and the folders it was mapped through.
        {"D:\\bt\\carab\\bilder\\MULTI3.TIF", "/home/u/bt/carab/bilder/multi3.tif",
         "D:\\bt\\carab\\bilder\\multi3.tif"},
        {"bilder\\A600X800.JPG", "/bt/carab/bilder/A600X800.JPG", "bilder\\A600X800.JPG"},
        // Found under another path (beside the album): only the name agrees.
        {"/alt/fotos/Kaefer.JPG", "/neu/bilder/kaefer.jpg", "/alt/fotos/kaefer.jpg"},
        {"carab/bilder/x.jpg", "/anderswo/y.jpg", "carab/bilder/x.jpg"},
        {"", "/bt/x.jpg", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Pfad::wieGefunden(QString::fromUtf8(f.geschrieben), QString::fromUtf8(f.gefunden)),
                  QString::fromUtf8(f.ergebnis))
            << f.geschrieben;
}
