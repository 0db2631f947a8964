/*
 * Checks reading and writing of the settings file through the global path in
 * Einstellungen.Ini_Datei, and the parsing of numbers from setting texts. Each file test starts
 * with fresh settings and no file, then writes and reads through Ini_schreiben and Ini_lesen.
 * Write failures are remembered apart from the return value, so that a later report can name the
 * reason.
 */
#include "platform/inidatei.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"
#include "support/skriptdialoge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// XDG_CONFIG_HOME must point to a throwaway folder when these tests run, because the settings file
// found there is deleted before each one.
class IniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Einstellungen = {};
        // Has to come between its neighbours: the reset clears the path, and the removal needs it.
        Einstellungsdatei_festlegen();
        QFile::remove(Einstellungen.Ini_Datei);
    }
    void TearDown() override { Einstellungen = {}; }
};

} // namespace

TEST_F(IniTest, DieEinstellungsdateiLiegtImKonfigurationsordner)
{
    const QString erwartet = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Lumora/Lumora.ini");
    EXPECT_EQ(Einstellungsdatei_Pfad(), erwartet);
    EXPECT_EQ(Einstellungen.Ini_Datei, erwartet);
}

// Section and key names match regardless of case, and a key stored empty reads as empty, not as
// the default "x".
TEST_F(IniTest, GeschriebenesWirdSofortGelesen)
{
    EXPECT_EQ(Ini_lesen(QStringLiteral("illu"), QStringLiteral("Format"), QStringLiteral("151")),
              QStringLiteral("151"));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("HTML1"), QStringLiteral("textspalte"), QStringLiteral("300")));
    EXPECT_EQ(Ini_lesen(QStringLiteral("html1"), QStringLiteral("textspalte"), QStringLiteral("288")),
              QStringLiteral("300"));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("html1"), QStringLiteral("mailbox"), QString()));
    EXPECT_EQ(Ini_lesen(QStringLiteral("HTML1"), QStringLiteral("mailbox"), QStringLiteral("x")), QString());

    // What the other edition writes is seen by the next read: nothing is cached.
    ASSERT_TRUE(IniDatei(Einstellungen.Ini_Datei)
                    .schreiben(QStringLiteral("html1"), QStringLiteral("Textspalte"), QStringLiteral("310")));
    EXPECT_EQ(Ini_lesen(QStringLiteral("html1"), QStringLiteral("textspalte"), QStringLiteral("288")),
              QStringLiteral("310"));
}

TEST_F(IniTest, EinFehlgeschlagenesSchreibenWirdGemeldet)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // An ordinary file where a folder is needed makes the write fail even for root, whom missing
    // permissions would not stop.
    QFile sperre(tmp.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    Einstellungen.Ini_Datei = tmp.filePath(QStringLiteral("datei/Lumora.ini"));

    EXPECT_FALSE(Ini_schreiben(QStringLiteral("aktiv"), QStringLiteral("dde"), QStringLiteral("1")));
    const QString grund = Ini_Schreibfehler();
    EXPECT_TRUE(grund.contains(tmp.filePath(QStringLiteral("datei")))) << qPrintable(grund);
    // A later write that succeeds does not hide the failure from a report
    // made after a run of writes.
    Einstellungsdatei_festlegen();
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("aktiv"), QStringLiteral("dde"), QStringLiteral("1")));
    EXPECT_EQ(Ini_Schreibfehler(), grund);

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.\n") + grund);
    Ini_Schreibfehler_melden();
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// Without a path there is no fallback to the usual file.
TEST_F(IniTest, OhneFestgelegteDateiKommtDieVorgabeUndSchreibenScheitert)
{
    Einstellungen.Ini_Datei.clear();
    EXPECT_EQ(Ini_lesen(QStringLiteral("schrift"), QStringLiteral("size"), QStringLiteral("11")),
              QStringLiteral("11"));
    EXPECT_FALSE(Ini_schreiben(QStringLiteral("schrift"), QStringLiteral("size"), QStringLiteral("12")));
    EXPECT_FALSE(QFile::exists(Einstellungsdatei_Pfad()));
}

// Takes the longest number at the start, after blanks, or 0 if there is none. "2e" gives 2 because
// the exponent lacks digits, "1,5" stops at the comma, and "0x1F" stops at the x.
TEST(Zahlwert, FuehrenderZahlwert)
{
    const struct
    {
        const char* text;
        double wert;
    } faelle[] = {
        {"151", 151},   {" 1", 1},      {"\t 803px", 803}, {"", 0},        {"lang", 0},
        {"-3.5", -3.5}, {"+7", 7},      {".5", 0.5},       {"5.", 5},      {"1e3", 1000},
        {"2e", 2},      {"800.4", 800.4}, {"-", 0},        {"1,5", 1},     {"0x1F", 0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(Zahlwert(QString::fromUtf8(f.text)), f.wert) << f.text;
}
