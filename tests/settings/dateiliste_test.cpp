/*
 * Checks the lists of recently used entries, which share one text file with a section for each
 * list, and the menus that show them. Tests write that store by hand with listeSetzen or
 * schreiben, or through Dateiliste_eintragen, then compare what Dateiliste_lesen returns, what the
 * registered menu items show and, for the picture editor's list, which program the settings name.
 * Edition, settings and store are shared by the whole process, so the fixture resets them before
 * each of its tests. The last tests cover failed writes and two processes writing at once.
 */
#include "editions/edition.h"
#include "settings/dateiliste.h"
#include "shared/einstellungen.h"
#include "support/vollerdatentraeger.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The section names as they stand in brackets in the store; they also serve as the key under which
// a menu is registered.
const QString kTexte = QStringLiteral("Text Files");
const QString kAlben = QStringLiteral("Album Files");

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    // A marker instead of empty bytes keeps a missing store apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    // The configuration folder may not exist yet, and opening a file does not create its parent
    // folder.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The store holding just this list.
void listeSetzen(const QString& abschnitt, const QStringList& werte)
{
    QString text = u'[' + abschnitt + QStringLiteral("]\n");
    // Keys count from 1, so werte[0] becomes RecentFile1. The value is filled in last, so a
    // percent sign in a path is not taken for a place marker. An empty list leaves just the
    // section line.
    for (int i = 0; i < werte.size(); ++i)
        text += QStringLiteral("RecentFile%1=%2\n").arg(i + 1).arg(werte[i]);
    // Opening for writing truncates the file, so every list stored before is gone.
    schreiben(Dateilisten_Datei(), text.toUtf8());
}

// The five items of one window's recent-list menu.
struct Menue
{
    // The items start hidden with captions such as Text0, so a test can tell an item the list has
    // filled from an untouched one. The registered list holds plain pointers; ownership stays with
    // aktionen.
    Menue(const QString& abschnitt, const QString& name)
    {
        QList<QAction*> liste;
        for (int i = 0; i < kDateilistenlaenge; ++i) {
            aktionen.push_back(std::make_unique<QAction>(name + QString::number(i)));
            aktionen.back()->setVisible(false);
            liste.append(aktionen.back().get());
        }
        Dateiliste_anmelden(abschnitt, liste);
    }

    QStringList sichtbare() const
    {
        QStringList texte;
        for (const auto& a : aktionen)
            if (a->isVisible())
                texte.append(a->text());
        return texte;
    }

    // Destroying the Menue deletes these actions, which is how a test plays a window that closes.
    std::vector<std::unique_ptr<QAction>> aktionen;
};

class DateilisteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungen = {};
        // This deletes a file but not a folder, so a test that puts a folder here has to clear it
        // away itself.
        QFile::remove(Dateilisten_Datei());
    }
    void TearDown() override
    {
        // Puts back the process-wide state, so tests outside this fixture do not meet an English
        // edition or a leftover editor program.
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungen = {};
    }
};

} // namespace

TEST_F(DateilisteTest, DieListenLiegenImKonfigurationsordner)
{
    EXPECT_EQ(Dateilisten_Datei(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Lumora/Lumora.conf"));
}

TEST_F(DateilisteTest, EintragenRueckt)
{
    // Entries ahead of the new one's old place move down by one and those behind it stay: putting
    // c into a, b, c, d, e gives c, a, b, d, e. An entry not yet listed moves the whole list, and
    // a list of five loses its last.
    const struct
    {
        QStringList vorher;
        const char* eintrag;
        QStringList nachher;
    } faelle[] = {
        {{}, "a", {"a"}},
        {{"a"}, "a", {"a"}},
        {{"a", "b", "c"}, "a", {"a", "b", "c"}},                 // already first: nothing moves
        {{"a", "b", "c"}, "c", {"c", "a", "b"}},                 // third of three: list of three
        {{"a", "b", "c"}, "n", {"n", "a", "b", "c"}},
        {{"a", "b", "c", "d", "e"}, "n", {"n", "a", "b", "c", "d"}},   // the fifth drops out
        {{"a", "b", "c", "d", "e"}, "c", {"c", "a", "b", "d", "e"}},
        {{"a", "b", "c", "d", "e"}, "e", {"e", "a", "b", "c", "d"}},
        {{"a", "b"}, "A", {"A", "a", "b"}},                      // letter case counts
    };
    for (const auto& f : faelle) {
        // Each case starts from a freshly written store, so no case sees the result of the one
        // before.
        listeSetzen(kTexte, f.vorher);
        EXPECT_TRUE(Dateiliste_eintragen(QString::fromUtf8(f.eintrag), kTexte));
        EXPECT_EQ(Dateiliste_lesen(kTexte), f.nachher)
            << qPrintable(f.vorher.join(u',')) << " + " << f.eintrag;
    }
}

TEST_F(DateilisteTest, BeschriftungUndEintrag)
{
    const QString pfad = QStringLiteral("/home/u/bt/carab/ascii/carabus.txt");
    // The index counts from 0 and the shown number from 1, so index 1 gives "&2", the ampersand
    // making 2 the shortcut key. Dateiliste_Eintrag has to undo exactly this prefix, since the
    // path is recovered from the caption.
    EXPECT_EQ(Dateiliste_Beschriftung(1, pfad), QStringLiteral("&2   ") + pfad);
    EXPECT_EQ(Dateiliste_Eintrag(Dateiliste_Beschriftung(1, pfad)), pfad);
    // A blank inside the entry must survive; just the blanks of the prefix are cut.
    EXPECT_EQ(Dateiliste_Eintrag(Dateiliste_Beschriftung(4, QStringLiteral("http://x/a b.txt"))),
              QStringLiteral("http://x/a b.txt"));
}

TEST_F(DateilisteTest, ZeigenFuelltDieMenueJedesOffenenFensters)
{
    Menue haupt(kTexte, QStringLiteral("Text"));
    auto text1 = std::make_unique<Menue>(kTexte, QStringLiteral("Text"));
    Menue album(kAlben, QStringLiteral("Album"));

    listeSetzen(kTexte, {"/a/eins.txt", "/a/zwei.txt", "/a/drei.txt"});
    Dateiliste_zeigen(kTexte);
    const QStringList drei = {"&1   /a/eins.txt", "&2   /a/zwei.txt", "&3   /a/drei.txt"};
    // Both windows registered under the same section get the same captions, while the album menu,
    // registered under another, stays hidden.
    EXPECT_EQ(haupt.sichtbare(), drei);
    EXPECT_EQ(text1->sichtbare(), drei);
    EXPECT_TRUE(album.sichtbare().isEmpty());

    // A window that closed is left out; a window opened later is filled too.
    text1.reset();
    Menue text2(kTexte, QStringLiteral("Text"));
    // No call of Dateiliste_zeigen follows: putting in an entry refreshes the menus by itself.
    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/a/vier.txt"), kTexte));
    const QStringList vier = {"&1   /a/vier.txt", "&2   /a/eins.txt", "&3   /a/zwei.txt",
                              "&4   /a/drei.txt"};
    EXPECT_EQ(haupt.sichtbare(), vier);
    EXPECT_EQ(text2.sichtbare(), vier);

    // Items beyond a shorter list keep their caption and visibility.
    listeSetzen(kTexte, {"/b/eins.txt"});
    Dateiliste_zeigen(kTexte);
    EXPECT_EQ(haupt.sichtbare(), (QStringList{"&1   /b/eins.txt", "&2   /a/eins.txt",
                                              "&3   /a/zwei.txt", "&4   /a/drei.txt"}));
}

TEST_F(DateilisteTest, OhneErstenEintragAendertSichNichts)
{
    Menue haupt(kAlben, QStringLiteral("Album"));
    // An empty RecentFile1 counts as no list to show, even though RecentFile2 holds a path; the
    // second item therefore keeps its caption Album1.
    listeSetzen(kAlben, {"", "/a/alt.imk"});
    Dateiliste_zeigen(kAlben);
    EXPECT_TRUE(haupt.sichtbare().isEmpty());
    EXPECT_EQ(haupt.aktionen[1]->text(), QStringLiteral("Album1"));

    // Set beforehand so that either mistake would show: taking over the empty first entry or
    // skipping to krita.
    Einstellungen.Bildeditor_Programm = QStringLiteral("/usr/bin/gimp");
    listeSetzen(QStringLiteral("Bildeditor"), {"", "/usr/bin/krita"});
    Dateiliste_zeigen(QStringLiteral("Bildeditor"));
    EXPECT_EQ(Einstellungen.Bildeditor_Programm, QStringLiteral("/usr/bin/gimp"));
}

TEST_F(DateilisteTest, DieBildeditorListeSetztDasBildeditorProgramm)
{
    Menue editor(QStringLiteral("Bildeditor"), QStringLiteral("Programm"));
    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/usr/bin/krita"), QStringLiteral("Bildeditor")));
    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/usr/bin/gimp"), QStringLiteral("Bildeditor")));
    // The program follows the first entry of the list, so the later call wins and krita moves to
    // second place.
    EXPECT_EQ(Einstellungen.Bildeditor_Programm, QStringLiteral("/usr/bin/gimp"));
    EXPECT_EQ(editor.sichtbare(), (QStringList{"&1   /usr/bin/gimp", "&2   /usr/bin/krita"}));

    // The database list fills no menu and sets nothing.
    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/opt/kalmex"), QStringLiteral("Datenbank")));
    EXPECT_EQ(Dateiliste_lesen(QStringLiteral("Datenbank")), QStringList{"/opt/kalmex"});
    EXPECT_EQ(Einstellungen.Bildeditor_Programm, QStringLiteral("/usr/bin/gimp"));
}

TEST_F(DateilisteTest, DieEnglischeAusgabeHatIhreEigeneBildeditorListe)
{
    Edition::setzen(Edition::Sprache::Englisch);
    // In the English edition this name belongs to no editor setting, so showing the list leaves
    // the program empty as SetUp left it.
    listeSetzen(QStringLiteral("Bildeditor"), {"/usr/bin/gimp"});
    Dateiliste_zeigen(QStringLiteral("Bildeditor"));
    EXPECT_TRUE(Einstellungen.Bildeditor_Programm.isEmpty());

    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/usr/bin/krita"),
                                     Edition::aktuell().listeBildeditor));
    EXPECT_EQ(Einstellungen.Bildeditor_Programm, QStringLiteral("/usr/bin/krita"));
    // The edition's own list is stored as "Picture editor", and the German list beside it keeps
    // its entry.
    EXPECT_EQ(Dateiliste_lesen(QStringLiteral("Picture editor")), QStringList{"/usr/bin/krita"});
    EXPECT_EQ(Dateiliste_lesen(QStringLiteral("Bildeditor")), QStringList{"/usr/bin/gimp"});
}

TEST_F(DateilisteTest, EinSpeicherDerNichtGeschriebenWerdenKannWirdGemeldet)
{
    // A folder where the store should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(Dateilisten_Datei()));
    EXPECT_FALSE(Dateiliste_eintragen(QStringLiteral("/a/eins.txt"), kTexte));
    // SetUp cannot remove a folder, so one left here would block the store of the tests that
    // follow.
    QDir(Dateilisten_Datei()).removeRecursively();
}

TEST_F(DateilisteTest, DerSpeicherIstKlarerTextUndBehaeltWasErNichtKennt)
{
    // The sections differ in line ends, and Ansicht is a key the lists do not use.
    schreiben(Dateilisten_Datei(), "[Album Files]\n"
                                   "RecentFile1=/a/carabus.imk\n"
                                   "\n"
                                   "[Text Files]\r\n"
                                   "RecentFile1=/a/eins.txt\r\n"
                                   "Ansicht=breit\r\n");
    // Any character a path may hold, "=" and blanks at the ends included.
    const QString besonders = QStringLiteral(" /home/jörg/Ключи/a=b; c.txt ");
    ASSERT_TRUE(Dateiliste_eintragen(besonders, kTexte));
    EXPECT_EQ(Dateiliste_lesen(kTexte), (QStringList{besonders, "/a/eins.txt"}));
    EXPECT_EQ(Dateiliste_lesen(kAlben), QStringList{"/a/carabus.imk"});
    // The new path takes over the line of RecentFile1, Ansicht keeps its place, and RecentFile2,
    // which had no line yet, is added at the section's end. The CRs are gone from the rewritten
    // text.
    EXPECT_EQ(inhalt(Dateilisten_Datei()), QStringLiteral("[Album Files]\n"
                                                          "RecentFile1=/a/carabus.imk\n"
                                                          "\n"
                                                          "[Text Files]\n"
                                                          "RecentFile1=%1\n"
                                                          "Ansicht=breit\n"
                                                          "RecentFile2=/a/eins.txt\n")
                                               .arg(besonders)
                                               .toUtf8());
}

// Stores an older program or a hand left: an entry put into one list leaves
// every other list reading as it did, and the list itself reads its entries
// before in order, without gaps, empty entries or doubles.
TEST_F(DateilisteTest, EinEintragInEinenFremdenSpeicherLaesstDieAnderenListenWieSieWaren)
{
    struct Fall
    {
        const char* name;
        QByteArray speicher;
        QStringList texte;   // the text list after "/neu.txt" is put in
        QStringList alben;   // the album list, before and after
    };
    // In the first case the entry under the nameless section belongs to neither list. In the last,
    // /neu.txt moves from number 3 to the front, and /a.txt and /e.txt close up behind it as
    // numbers 2 and 3.
    const QList<Fall> faelle = {
        {"a section of no name after the albums", "[Album Files]\n[]\nRecentFile1=/leer.imk\n[Text Files]\n",
         {"/neu.txt"}, {}},
        {"a line ending in two CRs", "[Text Files]\r\nRecentFile1=/a.txt\r\r\n[Album Files]\r\nRecentFile1=/b.imk\r\r\n",
         {"/neu.txt", "/a.txt"}, {"/b.imk"}},
        {"a gap and an empty entry", "[Text Files]\nRecentFile1=/a.txt\nRecentFile2=\nRecentFile4=/d.txt\n",
         {"/neu.txt", "/a.txt", "/d.txt"}, {}},
        {"the entry already listed below a gap", "[Text Files]\nRecentFile1=/a.txt\nRecentFile3=/neu.txt\n"
                                               "RecentFile5=/e.txt\n",
         {"/neu.txt", "/a.txt", "/e.txt"}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben(Dateilisten_Datei(), f.speicher);
        // Fixes how the album list reads before the entry, so the same check afterwards shows a
        // change caused by the entry.
        ASSERT_EQ(Dateiliste_lesen(kAlben), f.alben);
        ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/neu.txt"), kTexte));
        EXPECT_EQ(Dateiliste_lesen(kTexte), f.texte);
        EXPECT_EQ(Dateiliste_lesen(kAlben), f.alben);
    }
}

TEST_F(DateilisteTest, EinEintragMitZeilenumbruchWirdAbgewiesen)
{
    listeSetzen(kTexte, {"/a/eins.txt"});
    const QByteArray vorher = inhalt(Dateilisten_Datei());
    QString fehler;
    // Written as it is, this entry would break into two lines, the second posing as a RecentFile1
    // of its own. It is refused with a reason, and the store stays the same byte for byte.
    EXPECT_FALSE(Dateiliste_eintragen(QStringLiteral("/a/zwei\nRecentFile1=/x"), kTexte, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(inhalt(Dateilisten_Datei()), vorher);
}

// On a full disk the lists stay as they were and the cause is named, whether
// the disk is too full for the lock or only for the new store.
TEST_F(DateilisteTest, VolleFestplatteLaesstDieListenGanz)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QByteArray konfig = qgetenv("XDG_CONFIG_HOME");
    // The store's path follows this variable, so from here on the store and its lock lie on the
    // small disk. The list is written before the disk is filled.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(platte.pfad()));
    const QStringList alt = {"/a/1.txt", "/a/2.txt", "/a/3.txt", "/a/4.txt", "/a/5.txt"};
    listeSetzen(kTexte, alt);
    const QByteArray vorher = inhalt(Dateilisten_Datei());
    Menue haupt(kTexte, QStringLiteral("Text"));

    // With 0 bytes free even the lock finds no room; with 4096 the attempt gets as far as the new
    // store.
    for (const qint64 frei : {qint64(0), qint64(4096)}) {
        ASSERT_TRUE(platte.fuellen(frei));
        QString fehler;
        EXPECT_FALSE(Dateiliste_eintragen(QStringLiteral("/a/neu.txt"), kTexte, &fehler)) << frei;
        EXPECT_TRUE(fehler.contains(Dateilisten_Datei())) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral("No space left on device"))) << fehler.toStdString();
        EXPECT_EQ(inhalt(Dateilisten_Datei()), vorher) << frei;
        EXPECT_EQ(Dateiliste_lesen(kTexte), alt) << frei;
        // The menu must show the old first entry, not the one that failed. If no item is visible,
        // value(0) gives an empty string and the check fails without reading past the end.
        EXPECT_EQ(Dateiliste_Eintrag(haupt.sichtbare().value(0)), alt[0]) << frei;
        EXPECT_FALSE(QFile::exists(Dateilisten_Datei() + QStringLiteral(".lock"))) << frei;
    }
    // The variable holds for the whole process; later tests need their own configuration folder
    // back.
    qputenv("XDG_CONFIG_HOME", konfig);
}

// Run as a child process by the test below: puts its own entries into its own
// list, one by one, and checks after each that none of its earlier ones is lost.
TEST(DateilisteKindprozess, Eintragen)
{
    // The order reads like "de|80": the name, then the number of entries. This is a plain test
    // without the fixture, whose SetUp would delete the store while the other child is writing to
    // it.
    const QString auftrag = qEnvironmentVariable("LUMORA_LISTEN_KIND");
    if (auftrag.isEmpty())
        GTEST_SKIP() << "only run as a child of DateilisteTest.ZweiProgrammeTragenOhneVerlustEin";
    const QString name = auftrag.section(u'|', 0, 0);
    const int anzahl = auftrag.section(u'|', 1, 1).toInt();
    const QString abschnitt = QStringLiteral("Liste ") + name;
    for (int i = 0; i < anzahl; ++i) {
        ASSERT_TRUE(Dateiliste_eintragen(name + QString::number(i), abschnitt));
        QStringList erwartet;
        // Builds the expected list from the newest entry back, at most kDateilistenlaenge long:
        // after i = 1 it is de1, de0; after i = 7 it is de7 down to de3.
        for (int k = i; k >= 0 && k > i - kDateilistenlaenge; --k)
            erwartet.append(name + QString::number(k));
        ASSERT_EQ(Dateiliste_lesen(abschnitt), erwartet) << i;
    }
}

// Both editions put entries into the one store at the same time: neither
// loses what the other wrote.
TEST_F(DateilisteTest, ZweiProgrammeTragenOhneVerlustEin)
{
    constexpr int kAnzahl = 80;
    std::vector<std::unique_ptr<QProcess>> kinder;
    for (const char* name : {"de", "en"}) {
        auto p = std::make_unique<QProcess>();
        // Copying the environment hands both children the same configuration folder and so the
        // same store.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LUMORA_LISTEN_KIND"),
                        QString::fromLatin1(name) + u'|' + QString::number(kAnzahl));
        p->setProcessEnvironment(umgebung);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=DateilisteKindprozess.Eintragen")});
        // Both children are started before either is waited for, so that their writes can overlap.
        kinder.push_back(std::move(p));
    }
    for (const auto& p : kinder) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        // The merged channels let this print the child's own failure text.
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().constData();
    }
    for (const char* name : {"de", "en"}) {
        const QString n = QString::fromLatin1(name);
        // A skipped child would also exit with 0, so the newest entry has to prove the work was
        // done: counting from 0, the last of 80 is de79 or en79.
        EXPECT_EQ(Dateiliste_lesen(QStringLiteral("Liste ") + n).value(0), n + QString::number(kAnzahl - 1));
    }
}
