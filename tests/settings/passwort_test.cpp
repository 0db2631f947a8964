/*
 * Checks the password scrambling, which XORs each byte with a running value: it starts at the sum
 * of the key's bytes mod 256 and grows by one per byte, so the same call scrambles and restores.
 * The first tests pass the key in; the fixture's tests read it from the settings file, whose path
 * lives in the global Einstellungen, so each starts with that reset and no file on disk.
 */
#include "settings/passwort.h"
#include "platform/inidatei.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"
#include "shared/passwortschluessel.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(PasswortVerschleiern, Testvektor)
{
    // Key "abcd": start value (97 + 98 + 99 + 100) mod 256 = 138.
    EXPECT_EQ(Passwort_verschleiern("geheim", "abcd"), QByteArray::fromHex("EDEEE4E8E7E2"));
    EXPECT_EQ(Passwort_verschleiern(QByteArray::fromHex("EDEEE4E8E7E2"), "abcd"), QByteArray("geheim"));
    // 0x8A is 138, the start value itself, so the XOR gives a zero byte; the result still has
    // length 1.
    EXPECT_EQ(Passwort_verschleiern("\x8A", "abcd"), QByteArray(1, '\0'));
}

TEST(PasswortVerschleiern, ZweimalGibtDenTextZurueck)
{
    const QByteArray texte[] = {QByteArray(), "a", "geheim", "Pa\xDF w\xF6rt\x80!", QByteArray(40, '\xFF')};
    // Four 0xFF bytes sum to 1020, start value 252, so longer texts pass the wrap to 0 at their
    // fifth byte. The empty key starts at 0.
    const QByteArray schluessel[] = {"abcd", "", "\xFF\xFF\xFF\xFF", Passwortschluessel_Vorgabe};
    for (const QByteArray& k : schluessel)
        for (const QByteArray& t : texte) {
            const QByteArray verschleiert = Passwort_verschleiern(t, k);
            EXPECT_EQ(verschleiert.size(), t.size());
            EXPECT_EQ(Passwort_verschleiern(verschleiert, k), t) << t.toHex().toStdString();
        }
}

TEST(PasswortVerschleiern, LangePasswoerterLaufenUeber256Weiter)
{
    // With start value 138 the running value reaches 256 at byte 118 and
    // wraps to 0 there instead of failing.
    const QByteArray text(600, 'x');
    const QByteArray verschleiert = Passwort_verschleiern(text, "abcd");
    ASSERT_EQ(verschleiert.size(), text.size());
    EXPECT_EQ(verschleiert[117], static_cast<char>('x' ^ 255));
    EXPECT_EQ(verschleiert[118], 'x');
    EXPECT_EQ(verschleiert[119], static_cast<char>('x' ^ 1));
    EXPECT_EQ(verschleiert[118 + 256], 'x');
    EXPECT_EQ(Passwort_verschleiern(verschleiert, "abcd"), text);
}

TEST(PasswortVerschleiern, VorgabeschluesselHatVierZeichen)
{
    EXPECT_EQ(QByteArray(Passwortschluessel_Vorgabe).size(), 4);
}

namespace {

class PasswortschluesselEinstellung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Einstellungen = {};
        // The reset above clears Ini_Datei too, so the path is set after it and before the
        // removal.
        Einstellungsdatei_festlegen();
        QFile::remove(Einstellungen.Ini_Datei);
    }
    void TearDown() override
    {
        QFile::remove(Einstellungen.Ini_Datei);
        Einstellungen = {};
    }
};

} // namespace

TEST_F(PasswortschluesselEinstellung, OhneEinstellungGiltDieVorgabe)
{
    EXPECT_EQ(Passwortschluessel(), QByteArray(Passwortschluessel_Vorgabe));
    EXPECT_EQ(Passwort_verschleiern("geheim", Passwortschluessel()), QByteArray::fromHex("EDEEE4E8E7E2"));
}

TEST_F(PasswortschluesselEinstellung, EingestellterSchluesselWirdBenutzt)
{
    // Written as the other edition or a person would write it; a Windows-1252
    // character of the key counts with its byte (0xE4).
    ASSERT_TRUE(IniDatei(Einstellungen.Ini_Datei)
                    .schreiben(QStringLiteral("Passwortdateien"), QStringLiteral("Schluessel"),
                               QStringLiteral("K\u00e4fer")));
    // The literal is split because \xE4 would take the f and e after it as hex digits. The key
    // sums to 620, start value 620 - 512 = 108 (0x6C), so the first byte below is 0x67 ^ 0x6C =
    // 0x0B.
    EXPECT_EQ(Passwortschluessel(), QByteArray("K\xE4" "fer"));
    EXPECT_EQ(Passwort_verschleiern("geheim", Passwortschluessel()), QByteArray::fromHex("0B08060A191C"));
    EXPECT_EQ(Passwort_verschleiern(QByteArray::fromHex("0B08060A191C"), Passwortschluessel()),
              QByteArray("geheim"));

    // Set but empty: an empty key, not the default.
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("passwortdateien"), QStringLiteral("schluessel"), QString()));
    EXPECT_EQ(Passwortschluessel(), QByteArray());
    // Start value 0: the first byte stays 0x67, the second is 0x65 ^ 1 = 0x64.
    EXPECT_EQ(Passwort_verschleiern("geheim", Passwortschluessel()), QByteArray::fromHex("67646A666D68"));
}
