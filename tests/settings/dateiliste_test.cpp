#include "editions/edition.h"
#include "settings/dateiliste.h"
#include "shared/einstellungen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString kTexte = QStringLiteral("Text Files");
const QString kAlben = QStringLiteral("Album Files");

void listeSetzen(const QString& abschnitt, const QStringList& werte)
{
    QSettings speicher(Dateilisten_Datei(), QSettings::IniFormat);
    speicher.remove(abschnitt);
    speicher.beginGroup(abschnitt);
    for (int i = 0; i < werte.size(); ++i)
        speicher.setValue(QStringLiteral("RecentFile") + QString::number(i + 1), werte[i]);
}

// The five items of one window's recent-list menu.
struct Menue
{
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

    std::vector<std::unique_ptr<QAction>> aktionen;
};

class DateilisteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungen = {};
        QFile::remove(Dateilisten_Datei());
    }
    void TearDown() override
    {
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
        listeSetzen(kTexte, f.vorher);
        EXPECT_TRUE(Dateiliste_eintragen(QString::fromUtf8(f.eintrag), kTexte));
        EXPECT_EQ(Dateiliste_lesen(kTexte), f.nachher)
            << qPrintable(f.vorher.join(u',')) << " + " << f.eintrag;
    }
}

TEST_F(DateilisteTest, BeschriftungUndEintrag)
{
    const QString pfad = QStringLiteral("/home/u/bt/carab/ascii/carabus.txt");
    EXPECT_EQ(Dateiliste_Beschriftung(1, pfad), QStringLiteral("&2   ") + pfad);
    EXPECT_EQ(Dateiliste_Eintrag(Dateiliste_Beschriftung(1, pfad)), pfad);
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
    EXPECT_EQ(haupt.sichtbare(), drei);
    EXPECT_EQ(text1->sichtbare(), drei);
    EXPECT_TRUE(album.sichtbare().isEmpty());

    // A window that closed is left out; a window opened later is filled too.
    text1.reset();
    Menue text2(kTexte, QStringLiteral("Text"));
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
    listeSetzen(kAlben, {"", "/a/alt.imk"});
    Dateiliste_zeigen(kAlben);
    EXPECT_TRUE(haupt.sichtbare().isEmpty());
    EXPECT_EQ(haupt.aktionen[1]->text(), QStringLiteral("Album1"));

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
    listeSetzen(QStringLiteral("Bildeditor"), {"/usr/bin/gimp"});
    Dateiliste_zeigen(QStringLiteral("Bildeditor"));
    EXPECT_TRUE(Einstellungen.Bildeditor_Programm.isEmpty());

    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/usr/bin/krita"),
                                     Edition::aktuell().listeBildeditor));
    EXPECT_EQ(Einstellungen.Bildeditor_Programm, QStringLiteral("/usr/bin/krita"));
    QSettings speicher(Dateilisten_Datei(), QSettings::IniFormat);
    EXPECT_EQ(speicher.value(QStringLiteral("Picture editor/RecentFile1")).toString(),
              QStringLiteral("/usr/bin/krita"));
}

TEST_F(DateilisteTest, EinSpeicherDerNichtGeschriebenWerdenKannWirdGemeldet)
{
    // A folder where the store should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(Dateilisten_Datei()));
    EXPECT_FALSE(Dateiliste_eintragen(QStringLiteral("/a/eins.txt"), kTexte));
    QDir(Dateilisten_Datei()).removeRecursively();
}
