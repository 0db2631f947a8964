#include "platform/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, AlleBytesUeberlebenHinUndZurueck)
{
    QByteArray alle;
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
    const QByteArray bytes("Copyright \xA9 K\xE4" "fer");
    EXPECT_EQ(cp1252::dekodieren(bytes), QStringLiteral("Copyright © Käfer"));
}
