// Closing a key text, on the table of open texts alone: the later texts move
// down and are named again, the last one remembers its group.
#include "textwindow/textschluss.h"

#include "settings/ini.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

class Textschliessen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Einstellungsdatei_festlegen();
        tabelle.leeren();
        for (const char* name : {"carabus.txt", "nebria.txt", "amara.txt"}) {
            Textfenster_Eintrag e;
            e.Dateiname = QString::fromLatin1(name);
            e.Albumnummer = 4;
            tabelle.hinzufuegen(&fenster[tabelle.Textanzahl()], e);
        }
    }
    void TearDown() override { tabelle.leeren(); }

    Texttabelle tabelle;
    Albumtabelle alben;
    QObject fenster[3];
};

} // namespace

TEST_F(Textschliessen, SpaetereRueckenNachUndWerdenNeuBeschriftet)
{
    tabelle.Aktueller_Text_setzen(1);
    const Textschluss s = Text_schliessen(tabelle, alben, 2, QString());
    EXPECT_TRUE(s.entfernt);
    EXPECT_FALSE(s.letzter);
    ASSERT_EQ(tabelle.Textanzahl(), 2);
    EXPECT_EQ(tabelle.Textfenster(1), &fenster[0]);
    EXPECT_EQ(tabelle.Textfenster(2), &fenster[2]);
    EXPECT_EQ(tabelle[2].Dateiname, QStringLiteral("amara.txt"));
    EXPECT_EQ(tabelle.indexVon(&fenster[2]), 2);
    EXPECT_EQ(tabelle.Aktueller_Text(), 2);
    // No album carries these names any more.
    EXPECT_EQ(tabelle[1].Albumnummer, 0);
    EXPECT_EQ(tabelle[2].Albumnummer, 0);
}

TEST_F(Textschliessen, NichtImTischNichts)
{
    const Textschluss s = Text_schliessen(tabelle, alben, 4, QString());
    EXPECT_FALSE(s.entfernt);
    EXPECT_EQ(tabelle.Textanzahl(), 3);
}

TEST_F(Textschliessen, DerLetzteMerktSichDieGruppe)
{
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("bearbeiter"), QStringLiteral("2"), QStringLiteral("anna")));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("anna"), QStringLiteral("gruppe"), QStringLiteral("-")));
    Text_schliessen(tabelle, alben, 3, QStringLiteral("2"));
    Text_schliessen(tabelle, alben, 1, QStringLiteral("2"));
    // Texts were left: nothing to remember yet.
    EXPECT_EQ(Ini_lesen(QStringLiteral("anna"), QStringLiteral("gruppe"), QString()), QStringLiteral("-"));
    tabelle[1].Gruppe = QStringLiteral("carab");
    const Textschluss s = Text_schliessen(tabelle, alben, 1, QStringLiteral("2"));
    EXPECT_TRUE(s.letzter);
    EXPECT_TRUE(s.gruppeGemerkt);
    EXPECT_EQ(tabelle.Textanzahl(), 0);
    EXPECT_EQ(tabelle.Aktueller_Text(), 0);
    EXPECT_EQ(Ini_lesen(QStringLiteral("anna"), QStringLiteral("gruppe"), QString()), QStringLiteral("carab"));
}

// A closing text releases its own album, but not one another open text
// still shows, nor one that is gone.
TEST_F(Textschliessen, AlbumZumFreigeben)
{
    for (int i = 0; i < 3; ++i)
        alben.albumAnlegen(false);
    struct Fall
    {
        int alben[3];   // album numbers of the three texts
        int text;
        int erwartet;
    };
    const Fall faelle[] = {
        {{1, 2, 3}, 2, 2},   // its own album
        {{1, 2, 2}, 2, 0},   // shown by another text as well
        {{0, 2, 3}, 1, 0},   // no album
        {{1, 7, 3}, 2, 0},   // an album no longer open
        {{1, 2, 3}, 4, 0},   // no such text
    };
    for (const Fall& f : faelle) {
        for (int t = 1; t <= 3; ++t)
            tabelle[t].Albumnummer = f.alben[t - 1];
        EXPECT_EQ(Album_zum_Freigeben(tabelle, alben, f.text), f.erwartet) << f.alben[0] << f.alben[1] << f.alben[2];
    }
}
