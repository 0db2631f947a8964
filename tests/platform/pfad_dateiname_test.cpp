/*
 * Runs Pfad::gueltigerDateiname over one table of names and expected verdicts, printing the name
 * when a verdict differs. The table has no platform switch, so the Windows limits on characters
 * and device names are expected on each system.
 */
#include "platform/pfad.h"

#include <gtest/gtest.h>

TEST(PfadDateiname, GueltigAufJedemSystem)
{
    struct Fall
    {
        QString name;
        bool gueltig;
    };
    // A device name counts up to the first dot and in any case: Prn.x.txt is refused, while
    // CONX.txt, COM0.txt and LPT10.txt pass. The length limit lies between 255 and 256 characters.
    const Fall faelle[] = {
        {QStringLiteral("Carabus.txt"), true},
        {QStringLiteral("Cara.bus.txt"), true},
        {QStringLiteral(".verborgen.txt"), true},
        {QStringLiteral("CONX.txt"), true},
        {QStringLiteral("COM0.txt"), true},
        {QStringLiteral("LPT10.txt"), true},
        {QStringLiteral("Käfer.txt"), true},
        {QString(255, QLatin1Char('a')), true},
        {QString(), false},
        {QString(256, QLatin1Char('a')), false},
        {QStringLiteral("a\tb.txt"), false},
        {QStringLiteral("a\x1f" "b.txt"), false},
        {QStringLiteral("Cara*.txt"), false},
        {QStringLiteral("a?.txt"), false},
        {QStringLiteral("a|b.txt"), false},
        {QStringLiteral("a:b.txt"), false},
        {QStringLiteral("a<b.txt"), false},
        {QStringLiteral("a>b.txt"), false},
        {QStringLiteral("a\"b.txt"), false},
        {QStringLiteral("a\\b.txt"), false},
        {QStringLiteral("a/b.txt"), false},
        {QStringLiteral("con"), false},
        {QStringLiteral("CON.txt"), false},
        {QStringLiteral("Prn.x.txt"), false},
        {QStringLiteral("aux.txt"), false},
        {QStringLiteral("NUL.txt"), false},
        {QStringLiteral("com1.txt"), false},
        {QStringLiteral("LPT9.txt"), false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Pfad::gueltigerDateiname(f.name), f.gueltig) << f.name.toStdString();
}
