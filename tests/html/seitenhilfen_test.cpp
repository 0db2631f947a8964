// The leading number of a text, as results and references read it.
#include "html/seitenhilfen.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

TEST(FuehrendeZahl, ZahlenAmAnfang)
{
    struct Fall
    {
        const char* text;
        double zahl;
    };
    for (const Fall& f : {Fall{"12a", 12}, Fall{" 1 2\n", 12}, Fall{"1.5.3", 1.5}, Fall{"-3", -3},
                          Fall{"2E3x", 2000}, Fall{"&H1F", 31}, Fall{"&O17", 15}, Fall{"Carabus", 0},
                          Fall{"00", 0}, Fall{"", 0}})
        EXPECT_EQ(Seitenhilfen::Fuehrende_Zahl(QString::fromLatin1(f.text)), f.zahl) << f.text;
}

// A number too large for a double is no error: it reads as infinity.
TEST(FuehrendeZahl, ZuGrosseZahl)
{
    EXPECT_TRUE(std::isinf(Seitenhilfen::Fuehrende_Zahl(u"1e999 Käfer")));
    EXPECT_LT(Seitenhilfen::Fuehrende_Zahl(QString(400, u'9').prepend(u'-')), 0);
    EXPECT_EQ(Seitenhilfen::Fuehrende_Zahl(u"1e-999"), 0);
}

// A page of megabytes tells its progress whether it comes in one piece or in
// many small ones, and a cancel leaves no bytes.
TEST(Seitenbytes, GrosseSeiteMeldetFortschrittUndLaesstSichAbbrechen)
{
    const QString zeile = QStringLiteral("<TR><TD>Halsschild quer \u2642</TD></TR>\r\n");
    const QString ganz = zeile.repeated(20000);
    QList<Seitenhilfen::Seitenstueck> klein;
    for (qsizetype p = 0; p < ganz.size(); p += zeile.size())
        klein.append({QStringView(ganz).mid(p, zeile.size())});
    const QList<QList<Seitenhilfen::Seitenstueck>> faelle = {{{ganz}}, klein};
    for (const auto& stuecke : faelle) {
        QList<qint64> staende;
        qint64 ganzeZahl = 0;
        const auto bytes = Seitenhilfen::Seitenbytes(stuecke, [&](qint64 erledigt, qint64 gesamt) {
            staende.append(erledigt);
            ganzeZahl = gesamt;
            return true;
        });
        ASSERT_TRUE(bytes) << stuecke.size();
        EXPECT_EQ(*bytes, Seitenhilfen::Seitenbytes(ganz)) << stuecke.size();
        // The pass reports, in order.
        ASSERT_GE(staende.size(), 4) << stuecke.size();
        EXPECT_TRUE(std::is_sorted(staende.cbegin(), staende.cend())) << stuecke.size();
        EXPECT_LT(staende.first(), ganzeZahl / 2) << stuecke.size();
        EXPECT_GT(staende.last(), ganzeZahl / 2) << stuecke.size();
        EXPECT_LE(staende.last(), ganzeZahl) << stuecke.size();
        for (const qint64 bei : {qint64(1), ganzeZahl / 2 + 1}) {
            EXPECT_FALSE(Seitenhilfen::Seitenbytes(stuecke, [bei](qint64 erledigt, qint64) { return erledigt < bei; }))
                << stuecke.size() << ' ' << bei;
        }
    }
}
