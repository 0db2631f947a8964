// Reading rich text into a headless box in steps must give exactly what
// reading it in one go gives, and a read that is stopped must leave nothing.
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "platform/rtf.h"
#include "support/dokumentvergleich.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

struct Fall
{
    const char* name;
    std::function<QByteArray()> daten;
};

// A document with formats of every kind the writer writes, `absaetze` times
// over, written as the program writes a formatted key.
QByteArray geschrieben(int absaetze)
{
    RichBox box;
    QString text;
    for (int i = 1; i <= absaetze; ++i)
        text += QStringLiteral("#%1\tKäfer [abb%1] mit {Klammern} und \\ Zeichen € %2\r\n")
                    .arg(i)
                    .arg(QString(QChar(0x4E2D)));
    box.setText(text);
    for (int i = 0; i < absaetze; i += 3) {
        box.setSelStart(box.find(QStringLiteral("Käfer"), i == 0 ? 0 : box.selStart() + 1));
        box.setSelLength(5);
        box.setSelColor(Farben::palette(4));
        box.setSelBold(true);
        box.setSelItalic(i % 2 == 0);
        box.setSelFontName(QStringLiteral("DejaVu Serif"));
        box.setSelFontSize(9 + i % 5);
        box.setSelAbsatz({300, 600}, 20 + i % 7, -20);
    }
    return box.textRTF();
}

const Fall kFaelle[] = {
    {"leer", [] { return QByteArray("{\\rtf1}"); }},
    {"ein_Absatz", [] { return QByteArray("{\\rtf1\\ansi Hallo \\b fett\\b0 .\\par}"); }},
    {"Schrift_und_Farbtabelle",
     [] {
         return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset2 Florasym;}}"
                           "{\\colortbl ;\\red255\\green0\\blue0;}\\pard\\li300\\fi-300\\tx600 "
                           "\\cf1\\f1 \\'83\\cf0\\f0\\tab x\\par \\i kursiv\\i0\\line y\\par}");
     }},
    {"Zeilenenden_und_Unicode",
     [] { return QByteArray("{\\rtf1 a\\'0d b\\'0a c\\u8364?\\uc0\\u20013 d{\\*\\weg e}\\par\\par}"); }},
    {"unvollstaendig", [] { return QByteArray("{\\rtf1 {\\b halb"); }},
    {"kein_RTF", [] { return QByteArray("schlicht\r\nzwei \x80 Zeilen\n"); }},
    {"klein_geschrieben", [] { return geschrieben(20); }},
    // Several hundred kilobytes: the read is asked many times on the way.
    {"gross_geschrieben", [] { return geschrieben(4000); }},
};

class RtfSchritte : public ::testing::TestWithParam<Fall>
{
};

// Step by step the box holds what setTextRTF gives, and a shown box that
// takes it over shows what setTextRTF into it shows.
TEST_P(RtfSchritte, GleichWieInEinemZug)
{
    const QByteArray daten = GetParam().daten();
    RichBox soll;
    soll.setTextRTF(daten);

    RichBox schritte;
    QList<qint64> gefragt;
    EXPECT_TRUE(schritte.setTextRTF(daten, [&](qint64 erledigt, qint64 gesamt) {
        gefragt << erledigt;
        EXPECT_LE(erledigt, gesamt);
        return true;
    }));
    // Plain text goes in as a copy of it does, each run with its format
    // spelled out: the same text and the same rich text.
    if (rtf::istRtf(daten))
        Dokumente_gleich(*soll.dokument(), *schritte.dokument());
    EXPECT_EQ(soll.text(), schritte.text());
    EXPECT_EQ(soll.textRTF(), schritte.textRTF());
    EXPECT_TRUE(std::is_sorted(gefragt.cbegin(), gefragt.cend()));
    if (daten.size() > 200 * 1024) {
        EXPECT_GE(gefragt.size(), 3);
    }

    QTextEdit direktEdit;
    RichBox direkt(&direktEdit);
    direkt.setTextRTF(daten);
    QTextEdit anzeigeEdit;
    RichBox anzeige(&anzeigeEdit);
    anzeige.setText(QStringLiteral("vorher"));
    anzeige.uebernehmen(schritte);
    EXPECT_EQ(direkt.textRTF(), anzeige.textRTF());
    EXPECT_EQ(direkt.text(), anzeige.text());
}

// Stopped at the first, a middle or the last question, the box is empty
// whatever it held before, and the result says so: rich text, rich text cut
// short, plain text.
TEST(RtfSchritte, AbgebrochenBleibtNichts)
{
    const QByteArray geschriebenGross = geschrieben(4000);
    QByteArray schlicht;
    for (int i = 0; i < 20000; ++i)
        schlicht += "#" + QByteArray::number(i) + "\tKaefer\r\n";
    for (const QByteArray& daten : {geschriebenGross, geschriebenGross.left(geschriebenGross.size() * 2 / 3), schlicht}) {
        SCOPED_TRACE(daten.left(20).toStdString());
        int fragen = 0;
        {
            RichBox zaehlen;
            zaehlen.setTextRTF(daten, [&](qint64, qint64) {
                ++fragen;
                return true;
            });
        }
        ASSERT_GE(fragen, 3);
        for (int halt : {1, (fragen + 1) / 2, fragen}) {
            SCOPED_TRACE(halt);
            RichBox box;
            box.setText(QStringLiteral("alter Inhalt\r\nzwei"));
            box.setSelStart(3);
            int gefragt = 0;
            EXPECT_FALSE(box.setTextRTF(daten, [&](qint64, qint64) { return ++gefragt < halt; }));
            EXPECT_EQ(gefragt, halt);
            EXPECT_EQ(box.text(), QString());
            EXPECT_EQ(box.length(), 0);
            EXPECT_EQ(box.dokument()->blockCount(), 1);
            EXPECT_EQ(box.selStart(), 0);
            // The box is still usable afterwards, as a fresh one.
            RichBox frisch;
            frisch.setTextRTF(daten);
            box.setTextRTF(daten);
            EXPECT_EQ(frisch.textRTF(), box.textRTF());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rtf, RtfSchritte, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The reader itself, stopped, tells so and reports the data as no shorter
// than it is.
TEST(RtfSchritte, LeserMeldetDenAbbruch)
{
    const QByteArray daten = geschrieben(3000);
    QTextDocument dokument;
    QTextCursor cursor(&dokument);
    const rtf::Ergebnis e = rtf::lesen(daten, cursor, rtf::Ziel::Dokument, [](qint64 gelesen, qint64 gesamt) {
        return gelesen < gesamt / 2;
    });
    EXPECT_TRUE(e.ok);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_TRUE(e.vollstaendig);
    EXPECT_GT(dokument.characterCount(), 1);
    EXPECT_LT(dokument.characterCount(), daten.size() / 2);
}

} // namespace
