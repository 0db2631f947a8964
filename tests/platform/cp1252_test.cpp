/*
 * Pins the conversion between Windows-1252 bytes and Unicode in both directions, for whole strings
 * and for single codes. The cases share no state and may run in any order. Together they hold one
 * rule: each of the 256 byte values has its own character and comes back from it, while a
 * character outside the table is reported, not dropped.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, AlleBytesUeberlebenHinUndZurueck)
{
    QByteArray alle;
    // The counter is an int because a one-byte type can't reach 256, and the loop would not end.
    for (int i = 0; i < 256; ++i)
        alle.append(char(i));
    bool ok = false;
    const QByteArray zurueck = cp1252::kodieren(cp1252::dekodieren(alle), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(zurueck, alle);
}

TEST(Cp1252, ZeichenDerSchluesselschrift)
{
    struct Fall { int code; char16_t unicode; };
    // 139 (0x8B) becomes U+2039, while 183 keeps its value. 0 is a valid code, which is why a
    // missing character is told by -1.
    const Fall faelle[] = {
        {139, 0x2039}, {155, 0x203A}, {183, 0x00B7}, {131, 0x0192}, {128, 0x20AC},
        {159, 0x0178}, {161, 0x00A1}, {165, 0x00A5}, {169, 0x00A9}, {228, 0x00E4},
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {'#', u'#'}, {0, 0}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(cp1252::zeichen(f.code).unicode(), f.unicode) << f.code;
        EXPECT_EQ(cp1252::code(QChar(f.unicode)), f.code) << f.code;
    }
}

TEST(Cp1252, NichtDarstellbareZeichenWerdenGemeldet)
{
    // Starts as the opposite of what is expected, so kodieren has to set it.
    bool ok = true;
    const QByteArray b = cp1252::kodieren(QStringLiteral("a\u2642b"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(b, QByteArray("a?b"));
    EXPECT_FALSE(cp1252::darstellbar(QStringLiteral("\u4e2d")));
    EXPECT_TRUE(cp1252::darstellbar(QStringLiteral("Männchen © ‹fett› ·Suche·")));
    EXPECT_EQ(cp1252::code(QChar(0x2642)), -1);
}

TEST(Cp1252, UmlauteUndCopyright)
{
    // The literal is split after \xE4 because a hex escape swallows the hex digits that follow,
    // here "fe".
    const QByteArray bytes("Copyright \xA9 K\xE4" "fer");
    EXPECT_EQ(cp1252::dekodieren(bytes), QStringLiteral("Copyright © Käfer"));
}

TEST(Cp1252, DieZweiunddreissigCodesVon0x80Bis0x9FNachDerTabelle)
{
    // The published Windows-1252 table; the five codes it leaves undefined
    // stand for the C1 control characters of the same value.
    const char16_t tabelle[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,   // 0x80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,   // 0x88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 0x90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,   // 0x98
    };
    for (int i = 0; i < 32; ++i) {
        const int code = 0x80 + i;
        const QByteArray byte(1, char(code));
        EXPECT_EQ(cp1252::zeichen(code).unicode(), tabelle[i]) << std::hex << code;
        EXPECT_EQ(cp1252::dekodieren(byte), QString(QChar(tabelle[i]))) << std::hex << code;
        EXPECT_EQ(cp1252::code(QChar(tabelle[i])), code) << std::hex << code;
        bool ok = false;
        EXPECT_EQ(cp1252::kodieren(QString(QChar(tabelle[i])), &ok), byte) << std::hex << code;
        EXPECT_TRUE(ok) << std::hex << code;
    }
    // Below and above that range the codes are the characters of the same value.
    for (int code : {0x00, 0x41, 0x7F, 0xA0, 0xA1, 0xB7, 0xE4, 0xFF})
        EXPECT_EQ(cp1252::zeichen(code).unicode(), code) << std::hex << code;
}
