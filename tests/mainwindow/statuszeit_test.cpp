// The status bar's clock: the texts of a moment, when they next change, and
// that the clock tells each change once, over midnight too.
#include "mainwindow/statuszeit.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(StatuszeitTest, BisZumNaechstenWechsel)
{
    struct Fall
    {
        QTime jetzt;
        bool sekunden;
        int ms;
    };
    // The wait is what is left of the minute, or of the second when seconds are shown: 60000 -
    // 56789 = 3211 ms and 1000 - 789 = 211 ms. Exactly on a change the whole period is due, 60000
    // or 1000, not 0.
    const Fall faelle[] = {
        {QTime(12, 34, 56, 789), false, 3211},
        {QTime(12, 34, 0, 0), false, 60000},
        {QTime(23, 59, 59, 999), false, 1},
        {QTime(12, 34, 56, 789), true, 211},
        {QTime(12, 34, 56, 0), true, 1000},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Statuszeit::Bis_zum_Wechsel(f.jetzt, f.sekunden), f.ms) << f.jetzt.toString("HH:mm:ss.zzz").toStdString();
}

TEST(StatuszeitTest, TexteInDerSpracheDesLesers)
{
    // Day, month and hour have one digit, so the German texts must pad them with zeros while the
    // American date leaves them bare.
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 30));
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Statuszeit::Zeit_Text(moment, deutsch), QStringLiteral("09:05"));
    EXPECT_EQ(Statuszeit::Datum_Text(moment, deutsch), QStringLiteral("07.03.26"));
    const QLocale englisch(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(Statuszeit::Datum_Text(moment, englisch), QStringLiteral("3/7/26"));
}

TEST(StatuszeitTest, UeberMitternachtEinmalGemeldet)
{
    Statuszeit uhr(nullptr, QLocale(QLocale::German, QLocale::Germany));
    // 150 ms before the new year, so a single change turns time, day, month and year together.
    const QDateTime vorher(QDate(2026, 12, 31), QTime(23, 59, 59, 850));
    QElapsedTimer seitdem;
    seitdem.start();
    // The clock runs on from that moment at real speed, without waiting for a real midnight.
    uhr.uhrSetzen([&] { return vorher.addMSecs(seitdem.elapsed()); });
    QSignalSpy gestellt(&uhr, &Statuszeit::gestellt);
    uhr.starten();
    ASSERT_EQ(gestellt.size(), 1);
    EXPECT_EQ(gestellt[0], (QVariantList{QStringLiteral("23:59"), QStringLiteral("31.12.26")}));

    // Returns as soon as the signal comes; 2000 ms is only the limit.
    ASSERT_TRUE(gestellt.wait(2000));
    EXPECT_EQ(gestellt[1], (QVariantList{QStringLiteral("00:00"), QStringLiteral("01.01.27")}));
    EXPECT_EQ(uhr.zeit(), QStringLiteral("00:00"));
    EXPECT_EQ(uhr.datum(), QStringLiteral("01.01.27"));
    // Nothing more to tell until the next minute.
    EXPECT_FALSE(gestellt.wait(300));
}

TEST(StatuszeitTest, EineGestellteUhrGiltSofort)
{
    Statuszeit uhr(nullptr, QLocale(QLocale::German, QLocale::Germany));
    uhr.starten();
    // Attached after starten(), so the real time told at the start isn't counted.
    QSignalSpy gestellt(&uhr, &Statuszeit::gestellt);
    uhr.uhrSetzen([] { return QDateTime(QDate(2001, 2, 3), QTime(4, 5)); });
    // No event loop has run since, so uhrSetzen() itself must have sent the signal.
    ASSERT_EQ(gestellt.size(), 1);
    EXPECT_EQ(gestellt[0], (QVariantList{QStringLiteral("04:05"), QStringLiteral("03.02.01")}));
}
