#include "settings/passwort.h"
#include "shared/passwortschluessel.h"

#include <gtest/gtest.h>

TEST(PasswortVerschleiern, Testvektor)
{
    // Key "abcd": start value (97 + 98 + 99 + 100) mod 256 = 138.
    EXPECT_EQ(Passwort_verschleiern("geheim", "abcd"), QByteArray::fromHex("EDEEE4E8E7E2"));
    EXPECT_EQ(Passwort_verschleiern(QByteArray::fromHex("EDEEE4E8E7E2"), "abcd"), QByteArray("geheim"));
    EXPECT_EQ(Passwort_verschleiern("\x8A", "abcd"), QByteArray(1, '\0'));
}

TEST(PasswortVerschleiern, ZweimalGibtDenTextZurueck)
{
    const QByteArray texte[] = {QByteArray(), "a", "geheim", "Pa\xDF w\xF6rt\x80!", QByteArray(40, '\xFF')};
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
