#include "shared/zeitstempel.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(Zeitstempel, ZiffernDerZeit)
{
    const QDateTime zeit(QDate(2014, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(Zeitstempel(zeit, 1), QStringLiteral("20140305090703"));
    EXPECT_EQ(Zeitstempel(zeit, 0), QStringLiteral("20140305090700"));
    EXPECT_EQ(Zeitstempel(zeit, -1), QStringLiteral("20140305090700"));
    EXPECT_EQ(Zeitstempel(QDateTime(QDate(999, 12, 31), QTime(23, 59, 59)), 1),
              QStringLiteral("9991231235959"));
    EXPECT_EQ(Zeitstempel(QDateTime(), 1), QString());
}

TEST(Zeitstempel, SpaeterGibtGroesserenText)
{
    const QDateTime a(QDate(2013, 12, 31), QTime(23, 59));
    const QDateTime b(QDate(2014, 1, 1), QTime(0, 0));
    EXPECT_LT(Zeitstempel(a, 0), Zeitstempel(b, 0));
}

TEST(Zeitstempel, ZeitenVorEinemJahrBehaltenIhrJahr)
{
    // A time just over a year old keeps its own year: the stamp never runs
    // ahead of the time it stands for.
    const QDateTime jetzt = QDateTime::currentDateTime();
    for (const QDateTime& zeit : {jetzt.addDays(-365).addSecs(-30 * 60), jetzt.addDays(-364),
                                  jetzt.addDays(-366)})
        EXPECT_TRUE(Zeitstempel(zeit, 0).startsWith(QString::number(zeit.date().year())));
    // So the stamp of a page a year and half an hour old stays below the
    // stamp of a server copy of a month ago.
    EXPECT_LT(Zeitstempel(jetzt.addDays(-365).addSecs(-30 * 60), 0), Zeitstempel(jetzt.addDays(-30), 0));
}
