// The rich-text box, over both backings: every behaviour test runs once on a
// headless box and once on a box over a visible QTextEdit.
#include "platform/richbox.h"

#include "editions/edition.h"
#include "editions/uebersetzung.h"
#include "platform/farben.h"
#include "support/dokumentvergleich.h"
#include "support/vollerdatentraeger.h"
#include "support/testumgebung.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

enum class Unterbau { Kopflos, Anzeige };

std::string s(const QString& t)
{
    return t.toStdString();
}

// Counts the change notifications of a box.
struct Meldungen
{
    explicit Meldungen(RichBox* box) { QObject::connect(box, &RichBox::change, [this] { ++anzahl; }); }
    int count() const { return anzahl; }
    int anzahl = 0;
};

// "\r\n" and friends readable in failure messages.
std::string zeigen(const QString& t)
{
    QString r = t;
    r.replace(QLatin1Char('\r'), QLatin1String("<CR>")).replace(QLatin1Char('\n'), QLatin1String("<LF>"));
    return r.toStdString();
}

class RichBoxTest : public ::testing::TestWithParam<Unterbau>
{
protected:
    void SetUp() override { box = neueBox(); }

    std::unique_ptr<RichBox> neueBox()
    {
        if (GetParam() == Unterbau::Kopflos)
            return std::make_unique<RichBox>();
        auto edit = new QTextEdit;
        edit->resize(400, 300);
        edit->show();
        m_edits.emplace_back(edit);
        return std::make_unique<RichBox>(edit, nullptr);
    }

    void auswaehlen(int start, int laenge)
    {
        box->setSelStart(start);
        box->setSelLength(laenge);
    }

    // What another box reads back from this box's rich text: proves that the
    // document behind the text holds what text() says.
    QString nachRtf() { RichBox pruef; pruef.setTextRTF(box->textRTF()); return pruef.text(); }

    void TearDown() override
    {
        box.reset();   // before the edits it may stand on
        m_edits.clear();
    }

    std::unique_ptr<RichBox> box;

private:
    std::vector<std::unique_ptr<QTextEdit>> m_edits;
};

const QString kGemischt = QStringLiteral("a\r\nb\rc\nd\r\n\r\ne\t#1");

} // namespace

TEST_P(RichBoxTest, JedeAuswahlStimmtMitDemTextUeberein)
{
    box->setText(kGemischt);
    EXPECT_EQ(s(box->text()), s(kGemischt));
    ASSERT_EQ(box->length(), kGemischt.size());
    for (int p = 0; p <= kGemischt.size(); ++p) {
        for (int l = 0; p + l <= kGemischt.size(); ++l) {
            auswaehlen(p, l);
            EXPECT_EQ(box->selStart(), p);
            EXPECT_EQ(box->selLength(), l);
            EXPECT_EQ(s(box->selText()), s(kGemischt.mid(p, l))) << p << "," << l;
        }
    }
}

TEST_P(RichBoxTest, PositionenInLangenTexten)
{
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("#%1\tZeile %2 ...%3\r\n").arg(i).arg(QString(i % 7, QLatin1Char('x'))).arg(i + 1);
    box->setText(text);
    ASSERT_EQ(box->length(), text.size());
    quint32 zufall = 12345;
    for (int i = 0; i < 500; ++i) {
        zufall = zufall * 1103515245u + 12345u;
        const int p = int(zufall % quint32(text.size()));
        const int l = int((zufall >> 16) % 40);
        auswaehlen(p, l);
        ASSERT_EQ(s(box->selText()), s(text.mid(p, l))) << p << "," << l;
    }
    // A position the callers compute on text() is valid for the selection.
    const int stelle = int(text.indexOf(QStringLiteral("#399")));
    auswaehlen(stelle, 4);
    EXPECT_EQ(s(box->selText()), "#399");
}

TEST_P(RichBoxTest, ErsetzenUeberZeilenendenHinweg)
{
    const QStringList ersatz = {QString(), QStringLiteral("X"), QStringLiteral("\r"), QStringLiteral("\n"),
                                QStringLiteral("\r\n"), QStringLiteral("Y\r\nZ\n")};
    for (int p = 0; p <= kGemischt.size(); ++p) {
        for (int l = 0; l <= 3 && p + l <= kGemischt.size(); ++l) {
            for (const QString& neu : ersatz) {
                box->setText(kGemischt);
                auswaehlen(p, l);
                box->setSelText(neu);
                const QString erwartet = kGemischt.left(p) + neu + kGemischt.mid(p + l);
                const std::string fall = std::to_string(p) + "," + std::to_string(l) + " " + zeigen(neu);
                ASSERT_EQ(zeigen(box->text()), zeigen(erwartet)) << fall;
                ASSERT_EQ(box->length(), erwartet.size()) << fall;
                ASSERT_EQ(zeigen(nachRtf()), zeigen(erwartet)) << fall;
                ASSERT_EQ(box->selStart(), p + neu.size()) << fall;
                ASSERT_EQ(box->selLength(), 0) << fall;
            }
        }
    }
}

TEST_P(RichBoxTest, AuswahlRegeln)
{
    box->setText(QStringLiteral("Carabus\r\nauratus"));
    auswaehlen(3, 2);
    box->setSelStart(5);   // collapses
    EXPECT_EQ(box->selStart(), 5);
    EXPECT_EQ(box->selLength(), 0);

    auswaehlen(12, 100);   // past the end: up to the end
    EXPECT_EQ(box->selLength(), 4);
    EXPECT_EQ(s(box->selText()), "atus");
    box->setSelStart(500);
    EXPECT_EQ(box->selStart(), 16);

    auswaehlen(2, 3);
    EXPECT_THROW(box->setSelLength(-1), RichBoxFehler);
    EXPECT_THROW(box->setSelStart(-1), RichBoxFehler);
    EXPECT_EQ(box->selStart(), 2);   // unchanged
    EXPECT_EQ(box->selLength(), 3);
    try {
        box->setSelLength(-5);
    } catch (const RichBoxFehler& f) {
        EXPECT_EQ(s(f.text()), "Ungültiger Eigenschaftswert");
    }
}

TEST_P(RichBoxTest, SuchenAnDenRaendern)
{
    const QString text = QStringLiteral("Carabus auratus\r\n#1 ...Carabus\r\n#2");
    box->setText(text);
    auswaehlen(4, 1);

    EXPECT_EQ(box->find(QStringLiteral("Carabus"), 0), 0);   // text at position 0
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(box->selLength(), 7);
    EXPECT_EQ(box->find(QStringLiteral("Carabus"), 1), 23);  // at or after the start
    EXPECT_EQ(box->find(QStringLiteral("Carabus"), 23), 23);
    EXPECT_EQ(box->find(QStringLiteral("#2"), 32), 32);      // the last characters
    EXPECT_EQ(s(box->selText()), "#2");

    auswaehlen(3, 2);
    EXPECT_EQ(box->find(QStringLiteral("#"), text.size()), -1);   // start at the end
    EXPECT_EQ(box->find(QStringLiteral("#"), text.size() + 10), -1);
    EXPECT_EQ(box->find(QStringLiteral("Apion"), 0), -1);         // not found
    EXPECT_EQ(box->find(QString(), 0), -1);
    EXPECT_EQ(box->selStart(), 3);   // a failed search leaves the selection
    EXPECT_EQ(box->selLength(), 2);
    EXPECT_THROW(box->find(QStringLiteral("#"), -1), RichBoxFehler);

    // Line ends count two: a position found is a position to select.
    EXPECT_EQ(box->find(QStringLiteral("\r\n#1"), 0), 15);
    EXPECT_EQ(box->find(QStringLiteral("\n#"), 16), 16);
    EXPECT_EQ(s(box->selText()), "\n#");
}

TEST_P(RichBoxTest, SuchOptionen)
{
    box->setText(QStringLiteral("carab Carabus CARAB_x carab"));
    EXPECT_EQ(box->find(QStringLiteral("CARAB"), 0), 0);   // case ignored by default
    EXPECT_EQ(box->find(QStringLiteral("CARAB"), 0, RichBox::FindOption::MatchCase), 14);
    EXPECT_EQ(box->find(QStringLiteral("carab"), 1, RichBox::FindOption::WholeWord), 22);
    EXPECT_EQ(box->find(QStringLiteral("carab"), 0,
                        RichBox::FindOption::WholeWord | RichBox::FindOption::MatchCase), 0);

    auswaehlen(2, 1);
    EXPECT_EQ(box->find(QStringLiteral("Carabus"), 0, RichBox::FindOption::NoHighlight), 6);
    EXPECT_EQ(box->selStart(), 2);
    EXPECT_EQ(box->selLength(), 1);

    // Without a start the search begins at the selection start.
    auswaehlen(7, 0);
    EXPECT_EQ(box->find(QStringLiteral("carab")), 14);
    EXPECT_EQ(box->find(QStringLiteral("carab")), 14);
}

TEST_P(RichBoxTest, FormatAufAuswahlUndZurueckgelesen)
{
    box->setText(QStringLiteral("#12 Flügel\r\n-\t...Carabus auratus"));
    box->setSelStart(0);
    box->setSelLength(box->length());
    box->setSelColor(Farben::palette(0));
    box->setSelFontName(QStringLiteral("DejaVu Sans"));
    box->setSelFontSize(11);
    box->setSelBold(false);

    auswaehlen(0, 3);
    box->setSelColor(Farben::palette(9));
    box->setSelBold(true);
    const int ergebnis = box->find(QStringLiteral("...Carabus"), 0);
    box->setSelColor(Farben::palette(12));
    box->setSelItalic(true);
    auswaehlen(4, 6);
    box->setSelStrikeThru(true);
    box->setSelFontSize(14);

    struct Erwartet { int start; int laenge; QColor farbe; bool fett, kursiv, durch; qreal groesse; };
    const Erwartet faelle[] = {
        {0, 3, Farben::palette(9), true, false, false, 11},
        {3, 1, Farben::palette(0), false, false, false, 11},
        {4, 6, Farben::palette(0), false, false, true, 14},
        {ergebnis, 10, Farben::palette(12), false, true, false, 11},
        {ergebnis + 11, 7, Farben::palette(0), false, false, false, 11},
    };
    RichBox kopie;
    kopie.setTextRTF(box->textRTF());
    for (RichBox* b : {box.get(), &kopie}) {
        for (const Erwartet& e : faelle) {
            b->setSelStart(e.start);
            b->setSelLength(e.laenge);
            EXPECT_EQ(b->selColor(), e.farbe) << e.start;
            EXPECT_EQ(b->selBold(), e.fett) << e.start;
            EXPECT_EQ(b->selItalic(), e.kursiv) << e.start;
            EXPECT_EQ(b->selStrikeThru(), e.durch) << e.start;
            EXPECT_EQ(b->selFontSize(), e.groesse) << e.start;
            EXPECT_EQ(s(b->selFontName()), "DejaVu Sans") << e.start;
        }
    }
    EXPECT_EQ(s(kopie.text()), s(box->text()));
}

TEST_P(RichBoxTest, ErsetzteAuswahlNimmtDasFormatDesErsetzten)
{
    box->setText(QStringLiteral("vor [kopf.jpg] nach"));
    const int a = box->find(QStringLiteral("[kopf.jpg]"), 0);
    box->setSelColor(Farben::palette(4));
    box->setSelBold(true);
    auswaehlen(a + 1, 8);
    box->setSelText(QStringLiteral("Abb.1"));
    EXPECT_EQ(s(box->text()), "vor [Abb.1] nach");
    EXPECT_EQ(box->selStart(), a + 6);   // behind the new text
    EXPECT_EQ(box->selLength(), 0);
    auswaehlen(a, 7);
    EXPECT_EQ(box->selColor(), Farben::palette(4));
    EXPECT_TRUE(box->selBold());
    auswaehlen(a + 7, 1);
    EXPECT_FALSE(box->selBold());

    // An empty selection takes the format of the character before the caret.
    box->setSelStart(a + 6);
    box->setSelText(QStringLiteral("0"));
    auswaehlen(a + 6, 1);
    EXPECT_TRUE(box->selBold());
    EXPECT_EQ(s(box->text()), "vor [Abb.10] nach");
}

TEST_P(RichBoxTest, FormatAufLeererAuswahlGiltFuerDasEingefuegte)
{
    box->setText(QStringLiteral("ab"));
    auswaehlen(0, 2);
    box->setSelFontSize(10);
    box->setSelStart(1);
    box->setSelFontSize(20);
    box->setSelColor(Farben::palette(2));
    EXPECT_EQ(box->selFontSize(), 20.0);   // what text put in here would get
    box->setSelText(QStringLiteral("X"));
    auswaehlen(1, 1);
    EXPECT_EQ(box->selFontSize(), 20.0);
    EXPECT_EQ(box->selColor(), Farben::palette(2));
    auswaehlen(0, 1);
    EXPECT_EQ(box->selFontSize(), 10.0);
    auswaehlen(2, 1);
    EXPECT_EQ(box->selFontSize(), 10.0);

    // Moving the selection drops the insertion format.
    box->setSelStart(1);
    box->setSelFontSize(30);
    box->setSelStart(1);
    box->setSelText(QStringLiteral("Y"));
    auswaehlen(1, 1);
    EXPECT_EQ(box->selFontSize(), 10.0);

    // The text of an emptied box takes the format set on its empty selection.
    box->setText(QString());
    box->setSelColor(Farben::palette(0));
    box->setSelBold(false);
    box->setSelFontSize(9);
    box->setText(QStringLiteral("#1 neu"));
    auswaehlen(0, 6);
    EXPECT_FALSE(box->selBold());
    EXPECT_EQ(box->selFontSize(), 9.0);
    EXPECT_EQ(box->selColor(), Farben::palette(0));
}

TEST_P(RichBoxTest, AbsatzformatInPixeln)
{
    box->setText(QStringLiteral("#1\tKopf\r\n-\tRumpf\r\n#2\tEnde"));
    auswaehlen(0, box->length());
    box->setSelTabs({300, 640});
    box->setSelIndent(50);
    box->setSelHangingIndent(7);
    box->setSelRightIndent(4);
    RichBox kopie;
    kopie.setTextRTF(box->textRTF());
    for (RichBox* b : {box.get(), &kopie}) {
        for (int zeile : {0, 10, 19}) {
            b->setSelStart(zeile);
            EXPECT_EQ(b->selTabs(), (QList<int>{300, 640}));
            EXPECT_EQ(b->selIndent(), 50);
            EXPECT_EQ(b->selHangingIndent(), 7);
            EXPECT_EQ(b->selRightIndent(), 4);
        }
    }
    EXPECT_TRUE(box->textRTF().contains("\\pard\\tx4500\\tx9600\\li855\\ri60\\fi-105"));

    // A selection touching one paragraph changes that one only; ending at the
    // start of the next does not reach into it.
    auswaehlen(9, 9);   // "-\tRumpf" and its line end, up to "#2"
    box->setSelIndent(0);
    box->setSelStart(8);
    EXPECT_EQ(box->selIndent(), 50);
    box->setSelStart(12);
    EXPECT_EQ(box->selIndent(), 0);
    EXPECT_EQ(box->selHangingIndent(), 7);
    box->setSelStart(18);
    EXPECT_EQ(box->selIndent(), 50);
}

// The setters of several formats at once leave what the single setters one
// after the other leave, on a text whose parts had formats of their own.
TEST_P(RichBoxTest, MehrereFormateInEinemGangWieEinzeln)
{
    const auto vorbereiten = [](RichBox& b) {
        b.setText(kGemischt + QStringLiteral("\r\n#2\tKopf"));
        b.setSelStart(2);
        b.setSelLength(6);
        b.setSelBold(true);
        b.setSelColor(Qt::red);
        b.setSelFontSize(20);
        b.setSelIndent(30);
        b.setSelHangingIndent(12);
        b.setSelStart(1);
        b.setSelLength(b.length() - 3);
    };
    std::unique_ptr<RichBox> einzeln = neueBox();
    vorbereiten(*einzeln);
    einzeln->setSelTabs({300, 700});
    einzeln->setSelIndent(7);
    einzeln->setSelHangingIndent(50);
    einzeln->setSelBold(false);
    einzeln->setSelItalic(false);
    einzeln->setSelFontSize(11);
    einzeln->setSelFontName(QStringLiteral("Florasym"));
    einzeln->setSelColor(Qt::black);

    vorbereiten(*box);
    box->setSelAbsatz({300, 700}, 7, 50);
    box->setSelZeichen({false, false, 11.0, QStringLiteral("Florasym"), QColor(Qt::black)});
    Dokumente_gleich(*einzeln->dokument(), *box->dokument());
    EXPECT_EQ(box->textRTF(), einzeln->textRTF());

    // A size out of range: what comes before it is set, the rest is not, and
    // the error is the single setter's.
    vorbereiten(*einzeln);
    einzeln->setSelBold(true);
    EXPECT_THROW(einzeln->setSelFontSize(0), RichBoxFehler);
    vorbereiten(*box);
    EXPECT_THROW(box->setSelZeichen({true, std::nullopt, 0.0, QStringLiteral("Arial"), QColor(Qt::blue)}),
                 RichBoxFehler);
    Dokumente_gleich(*einzeln->dokument(), *box->dokument());
}

TEST_P(RichBoxTest, AenderungsmeldungNurWennDerTextGeschriebenWird)
{
    Meldungen meldungen(box.get());
    box->setText(QStringLiteral("#1 Kopf\r\n#2 Ende"));
    EXPECT_EQ(meldungen.count(), 1);
    auswaehlen(0, 2);
    box->setSelColor(Farben::palette(9));
    box->setSelBold(true);
    box->setSelTabs({300});
    box->find(QStringLiteral("Ende"), 0);
    EXPECT_EQ(meldungen.count(), 1);
    box->setSelText(QStringLiteral("Schluss"));
    EXPECT_EQ(meldungen.count(), 2);
    const QByteArray rtf = box->textRTF();
    box->setTextRTF(rtf);
    EXPECT_EQ(meldungen.count(), 3);
    auswaehlen(0, 2);
    box->setSelRTF(rtf);
    EXPECT_EQ(meldungen.count(), 4);
}

TEST_P(RichBoxTest, TextBleibtBeimFormatierenErhalten)
{
    box->setText(QStringLiteral("#%1 ...2\r\n#2 ...3\r\n").arg(1));
    const QString vorher = box->text();
    for (int i = 0; i < 3; ++i) {
        box->find(QStringLiteral("..."), i * 9);
        box->setSelColor(Farben::palette(12));
        box->setSelBold(true);
    }
    // Formatting reads the kept text and does not rebuild it.
    EXPECT_TRUE(box->text().isSharedWith(vorher));
    box->setSelText(QStringLiteral("x"));
    EXPECT_FALSE(box->text().isSharedWith(vorher));
}

TEST_P(RichBoxTest, RtfDerAuswahlInEineAndereAuswahl)
{
    // The formatter's block mode: the work buffer's rich text replaces a part
    // of the display.
    RichBox puffer;
    puffer.setText(QStringLiteral("#2\tNeu ...Carabus\r\n"));
    puffer.find(QStringLiteral("#2"), 0);
    puffer.setSelColor(Farben::palette(9));
    puffer.setSelBold(true);
    puffer.setSelStart(0);
    puffer.setSelLength(puffer.length());

    box->setText(QStringLiteral("#1\tKopf\r\n#2\tAlt\r\n#3\tEnde"));
    const int anfang = box->find(QStringLiteral("#2"), 0);
    const int ende = box->find(QStringLiteral("#3"), anfang);
    auswaehlen(anfang, ende - anfang);
    box->setSelRTF(puffer.selRTF());
    EXPECT_EQ(zeigen(box->text()), zeigen(QStringLiteral("#1\tKopf\r\n#2\tNeu ...Carabus\r\n#3\tEnde")));
    EXPECT_EQ(box->selStart(), anfang + puffer.length());
    EXPECT_EQ(zeigen(nachRtf()), zeigen(box->text()));
    auswaehlen(anfang, 2);
    EXPECT_EQ(box->selColor(), Farben::palette(9));
    EXPECT_TRUE(box->selBold());
    auswaehlen(anfang + 2, 3);
    EXPECT_FALSE(box->selBold());

    // Into the middle of a line end and with an empty selection.
    box->setText(QStringLiteral("a\r\nb"));
    auswaehlen(2, 0);
    box->setSelRTF("{\\rtf1 X\\par}");
    EXPECT_EQ(zeigen(box->text()), zeigen(QStringLiteral("a\rX\nb")));
    EXPECT_EQ(zeigen(nachRtf()), zeigen(QStringLiteral("a\rX\nb")));
    EXPECT_EQ(box->selStart(), 3);

    auswaehlen(0, 1);
    EXPECT_TRUE(box->selRTF().endsWith(" a\\par\r\n}\r\n")) << box->selRTF().constData();
}

TEST_P(RichBoxTest, KeinRtfWirdAlsTextGenommen)
{
    box->setTextRTF("Kein \xe4 RTF\r\nzweite");
    EXPECT_EQ(s(box->text()), s(QStringLiteral("Kein ä RTF\r\nzweite")));
    auswaehlen(5, 1);
    box->setSelRTF("\xb7");
    EXPECT_EQ(s(box->text()), s(QStringLiteral("Kein · RTF\r\nzweite")));
}

TEST_P(RichBoxTest, WindowsRtfDateiLaden)
{
    QString fehler;
    ASSERT_TRUE(box->loadFile(Testumgebung::fixtures() + QStringLiteral("/rtf/windows_schluessel.rtf"),
                              RichBox::Format::Rtf, &fehler))
        << s(fehler);
    EXPECT_EQ(s(box->text()), s(QStringLiteral("Carabus \u0192 Schlüssel\r\n"
                                                "#1\tHalsschild herzförmig ...2\r\n"
                                                "-\tHalsschild quer [Abb.1] alt\r\n"
                                                "#2\tFlügel kurz")));
    EXPECT_EQ(box->selStart(), 0);
    box->find(QStringLiteral("#1"), 0);
    EXPECT_EQ(box->selColor(), Farben::palette(9));
    EXPECT_TRUE(box->selBold());
    box->find(QStringLiteral("[Abb.1]"), 0);
    EXPECT_EQ(box->selColor(), Farben::palette(4));
    EXPECT_TRUE(box->selBold());
    box->find(QStringLiteral("alt"), 0, RichBox::FindOption::MatchCase);
    EXPECT_TRUE(box->selStrikeThru());
    EXPECT_TRUE(box->textRTF().contains("\\strike"));
    box->find(QStringLiteral("\u0192"), 0);
    EXPECT_EQ(s(box->selFontName()), "Florasym");
    box->setSelStart(0);
    EXPECT_EQ(box->selTabs(), (QList<int>{300, 600}));
    EXPECT_EQ(box->selIndent(), 50);
    EXPECT_EQ(box->selHangingIndent(), 7);
}

TEST_P(RichBoxTest, TextdateienLadenUndSpeichern)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("carabus.txt"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\n#1\tKopf\nzwei\r\ndrei\rvier \x8b" "fett\x9b \xb7" "Such\xb7 \x83\n");
    }
    Meldungen meldungen(box.get());
    ASSERT_TRUE(box->loadFile(pfad, RichBox::Format::Text));
    EXPECT_EQ(meldungen.count(), 1);
    const QString erwartet = QStringLiteral("\r\n#1\tKopf\r\nzwei\r\ndrei\rvier \u2039fett\u203a \u00b7Such\u00b7 \u0192\r\n");
    EXPECT_EQ(zeigen(box->text()), zeigen(erwartet));

    const QString ziel = ordner.filePath(QStringLiteral("kopie.txt"));
    ASSERT_TRUE(box->saveFile(ziel, RichBox::Format::Text));
    QFile gespeichert(ziel);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    EXPECT_EQ(gespeichert.readAll(),
              QByteArray("\r\n#1\tKopf\r\nzwei\r\ndrei\rvier \x8b" "fett\x9b \xb7" "Such\xb7 \x83\r\n"));
    gespeichert.close();

    // A character Windows-1252 cannot hold refuses the save; the old file stays.
    box->setSelStart(0);
    box->setSelText(QStringLiteral("\u2642"));
    QString fehler;
    EXPECT_FALSE(box->saveFile(ziel, RichBox::Format::Text, &fehler));
    EXPECT_NE(fehler.indexOf(QStringLiteral("U+2642")), -1) << s(fehler);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gespeichert.readAll().startsWith("\r\n#1\tKopf"));
    gespeichert.close();

    // As RTF it is kept, and read back the same.
    const QString rtfPfad = ordner.filePath(QStringLiteral("carabus.rtf"));
    ASSERT_TRUE(box->saveFile(rtfPfad, RichBox::Format::Rtf));
    auto zweite = neueBox();
    ASSERT_TRUE(zweite->loadFile(rtfPfad));
    EXPECT_EQ(zeigen(zweite->text()), zeigen(box->text()));
}

TEST_P(RichBoxTest, DateifehlerLassenDieBoxUnveraendert)
{
    QTemporaryDir ordner;
    box->setText(QStringLiteral("bleibt"));
    QString fehler;
    EXPECT_FALSE(box->loadFile(ordner.filePath(QStringLiteral("fehlt.rtf")), RichBox::Format::Rtf, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    const QString text = ordner.filePath(QStringLiteral("text.rtf"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nur Text");
    f.close();
    fehler.clear();
    EXPECT_FALSE(box->loadFile(text, RichBox::Format::Rtf, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(s(box->text()), "bleibt");
    fehler.clear();
    EXPECT_FALSE(box->saveFile(ordner.filePath(QStringLiteral("kein/ordner/x.txt")), RichBox::Format::Text, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST_P(RichBoxTest, SpeichernAufVolleFestplatteLaesstDieAlteDatei)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QByteArray alt = "#1\tKopf\r\nalt\r\n";
    const QString ziel = platte.pfad(QStringLiteral("carabus.txt"));
    {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    ASSERT_TRUE(platte.fuellen());
    box->setText(QStringLiteral("#1\tKopf\r\nneu und l\u00e4nger\r\n"));
    for (const RichBox::Format format : {RichBox::Format::Text, RichBox::Format::Rtf}) {
        QString fehler;
        EXPECT_FALSE(box->saveFile(ziel, format, &fehler));
        EXPECT_TRUE(fehler.contains(QStringLiteral("No space left on device"))) << s(fehler);
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), alt);
    }
}

namespace {

// The search as the box documents it, on a plain string.
int schlichtSuchen(const QString& text, const QString& such, int ab, RichBox::FindOptions optionen)
{
    if (such.isEmpty() || ab >= text.size())
        return -1;
    const Qt::CaseSensitivity gross = optionen.testFlag(RichBox::FindOption::MatchCase)
                                          ? Qt::CaseSensitive
                                          : Qt::CaseInsensitive;
    const auto wort = [&](qsizetype i) {
        return i >= 0 && i < text.size() && (text.at(i).isLetterOrNumber() || text.at(i) == QLatin1Char('_'));
    };
    for (qsizetype p = text.indexOf(such, ab, gross); p >= 0; p = text.indexOf(such, p + 1, gross)) {
        if (!optionen.testFlag(RichBox::FindOption::WholeWord) || (!wort(p - 1) && !wort(p + such.size())))
            return int(p);
    }
    return -1;
}

} // namespace

// A random run of replacements, searches and reads, mostly sweeping forward
// as the formatter's passes do, sometimes jumping back, held against a plain
// string: replacements before and behind the last one, searches that start
// before it and match across it, line ends split by a replacement, the whole
// text asked for between replacements and kept by the caller.
TEST_P(RichBoxTest, ZufaelligeFolgeWieEinSchlichterText)
{
    std::mt19937 zufall(4711);
    const auto zahl = [&](qsizetype n) { return int(zufall() % quint32(n)); };
    QString gegeben;   // shared with the box from setText on
    for (int i = 0; i < 40; ++i)
        gegeben += QStringLiteral("#%1\tZeile ...Carabus x_y\r\n").arg(i);
    gegeben += QStringLiteral("a\rb\nc");
    const QString gegebenDamals(gegeben.constData(), gegeben.size());
    QString modell(gegeben.constData(), gegeben.size());
    box->setText(gegeben);

    const QStringList stuecke = {QString(), QStringLiteral(" "), QStringLiteral("X"), QStringLiteral("\r"),
                                 QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("yz\r\nw"),
                                 QStringLiteral("..."), QStringLiteral("\r\r\n\n"), QStringLiteral("\u00dcnd")};
    const QStringList suchtexte = {QStringLiteral("..."), QStringLiteral("\r\n"), QStringLiteral("\n#"),
                                   QStringLiteral("x_y\r"), QStringLiteral("carabus"), QStringLiteral("#1"),
                                   QStringLiteral("X"), QStringLiteral(" "), QStringLiteral("\u00fcnd")};
    const QList<RichBox::FindOptions> optionen = {
        {}, RichBox::FindOption::MatchCase, RichBox::FindOption::WholeWord,
        RichBox::FindOption::NoHighlight | RichBox::FindOption::MatchCase};
    QList<QPair<QString, QString>> ausgegeben;   // a text() the caller kept, and the text then
    int stelle = 0;                              // behind the last replacement

    for (int schritt = 0; schritt < 1500; ++schritt) {
        const int n = int(modell.size());
        const std::string fall = "Schritt " + std::to_string(schritt);
        const int art = zahl(10);
        if (art < 5) {
            const int p = zahl(4) == 0 ? zahl(n + 1) : std::min(n, stelle + zahl(40));
            const int l = std::min(n - p, zahl(4) == 0 ? zahl(30) : zahl(3));
            // Now and then more than the spare room behind the text holds.
            const QString neu = zahl(60) == 0 ? QString(1500 + zahl(1000), QLatin1Char('g'))
                                              : stuecke[zahl(stuecke.size())];
            auswaehlen(p, l);
            if (zahl(8) == 0) {
                RichBox quelle;
                quelle.setText(neu);
                quelle.setSelStart(0);
                quelle.setSelLength(quelle.length());
                box->setSelRTF(quelle.selRTF());
            } else {
                box->setSelText(neu);
            }
            modell.replace(p, l, neu);
            stelle = p + int(neu.size());
            ASSERT_EQ(box->selStart(), stelle) << fall;
            ASSERT_EQ(box->length(), modell.size()) << fall;
        } else if (art < 8) {
            QString such;
            int ab;
            if (zahl(2) == 0) {
                // Across the place of the last replacement.
                const int m = 1 + zahl(6);
                const int von = std::clamp(stelle - zahl(m + 1), 0, n);
                such = modell.mid(von, m);
                ab = std::max(0, von - zahl(30));
            } else {
                such = suchtexte[zahl(suchtexte.size())];
                ab = zahl(n + 5);
            }
            const RichBox::FindOptions o = optionen[zahl(optionen.size())];
            const int erwartet = schlichtSuchen(modell, such, ab, o);
            ASSERT_EQ(box->find(such, ab, o), erwartet) << fall << " " << zeigen(such) << " ab " << ab;
            if (erwartet >= 0 && !o.testFlag(RichBox::FindOption::NoHighlight)) {
                ASSERT_EQ(zeigen(box->selText()), zeigen(modell.mid(erwartet, such.size()))) << fall;
            }
        } else if (art < 9) {
            const int p = zahl(n + 1);
            const int l = zahl(25);
            auswaehlen(p, l);
            ASSERT_EQ(zeigen(box->selText()), zeigen(modell.mid(p, l))) << fall << " " << p << "," << l;
        } else {
            const QString text = box->text();
            ASSERT_EQ(zeigen(text), zeigen(modell)) << fall;
            if (zahl(3) == 0)
                ausgegeben.append({text, modell});
        }
    }
    EXPECT_EQ(zeigen(box->text()), zeigen(modell));
    EXPECT_EQ(zeigen(nachRtf()), zeigen(modell));
    // What the caller gave and what text() handed out are the caller's:
    // later replacements leave them.
    EXPECT_EQ(zeigen(gegeben), zeigen(gegebenDamals));
    for (const auto& [text, damals] : ausgegeben)
        EXPECT_EQ(zeigen(text), zeigen(damals));
}

// A case-blind search reads a surrogate pair as one character, also when the
// last replacement fell between its halves: the box finds what a search of
// text() finds. (Deseret capitals: their case folding changes the low half.)
TEST_P(RichBoxTest, SuchenUeberEinErsetzenImZeichenpaar)
{
    const QString text = QString::fromUcs4(U"ab\U00010400c \U00010428");
    const QStringList suchtexte = {QString::fromUcs4(U"\U00010428"), QString::fromUcs4(U"\U00010400c"),
                                   text.mid(3, 2)};   // the low half and "c"
    // In and out again between the halves of the first pair, or just behind it.
    for (int stelle : {3, 4}) {
        box->setText(text);
        auswaehlen(stelle, 0);
        box->setSelText(QStringLiteral("Z"));
        auswaehlen(stelle, 1);
        box->setSelText(QString());
        for (const QString& such : suchtexte) {
            for (int ab : {0, 2, 3, 4})
                EXPECT_EQ(box->find(such, ab), text.indexOf(such, ab, Qt::CaseInsensitive))
                    << stelle << " " << zeigen(such) << " ab " << ab;
        }
        EXPECT_EQ(box->find(QString::fromUcs4(U"\U00010428"), 0), 2);
        EXPECT_EQ(zeigen(box->text()), zeigen(text));
    }
}

// A pass that keeps the text it asked for while it replaces: its copy stays,
// and the box goes on from the replaced text.
TEST_P(RichBoxTest, GehaltenerTextBleibtBeimErsetzen)
{
    box->setText(QStringLiteral("...a\r\n...b\r\n...c"));
    const QString vorher = box->text();
    int p = 0;
    while ((p = box->find(QStringLiteral("..."), p, RichBox::FindOption::MatchCase)) >= 0) {
        const QString jetzt = box->text();   // held across the replacement
        auswaehlen(p + 4, 0);
        box->setSelText(QStringLiteral(" "));
        EXPECT_EQ(jetzt.size() + 1, box->length());
        p += 5;
    }
    EXPECT_EQ(zeigen(vorher), zeigen(QStringLiteral("...a\r\n...b\r\n...c")));
    EXPECT_EQ(zeigen(box->text()), zeigen(QStringLiteral("...a \r\n...b \r\n...c ")));
    EXPECT_EQ(zeigen(nachRtf()), zeigen(box->text()));
}

// Reads that do not build the text: after each replacement of a sweep the
// gap stands somewhere inside, and every character and piece reads as the
// text holds it, on both sides of the gap and across it.
TEST_P(RichBoxTest, ZeichenUndAusschnittUeberDieLueckeHinweg)
{
    std::mt19937 zufall(815);
    const auto zahl = [&](qsizetype n) { return int(zufall() % quint32(n)); };
    QString modell;
    for (int i = 0; i < 30; ++i)
        modell += QStringLiteral("#%1\tZeile ...Carabus\r\n").arg(i);
    box->setText(modell);
    const QStringList stuecke = {QString(), QStringLiteral(" "), QStringLiteral("XY"),
                                 QStringLiteral("\r\n"), QStringLiteral("\u00dcnd \r")};
    int stelle = 0;
    for (int schritt = 0; schritt < 300; ++schritt) {
        const std::string fall = "Schritt " + std::to_string(schritt);
        const int n = int(modell.size());
        const int p = std::min(n, stelle + zahl(30));
        const int l = std::min(n - p, zahl(4));
        const QString neu = stuecke[zahl(stuecke.size())];
        auswaehlen(p, l);
        box->setSelText(neu);
        modell.replace(p, l, neu);
        stelle = p + int(neu.size());
        for (int i : {stelle - 2, stelle - 1, stelle, stelle + 1, zahl(n + 1)})
            ASSERT_EQ(box->zeichen(i), i >= 0 && i < modell.size() ? modell.at(i) : QChar()) << fall << " " << i;
        const int von = std::max(0, stelle - zahl(8));
        const int laenge = zahl(16);
        ASSERT_EQ(zeigen(box->ausschnitt(von, laenge)), zeigen(modell.mid(von, laenge))) << fall;
    }
    const QString text = box->text();
    ASSERT_EQ(zeigen(text), zeigen(modell));
    for (int i = 0; i < text.size(); ++i)
        ASSERT_EQ(box->zeichen(i), text.at(i)) << i;
}

// Outside the text and with overlong or negative arguments the reads give
// what text().at() guarded and text().mid() give.
TEST_P(RichBoxTest, ZeichenUndAusschnittAmRand)
{
    box->setText(QStringLiteral("ab\r\ncd"));
    auswaehlen(2, 0);
    box->setSelText(QStringLiteral("X"));   // the gap now stands inside
    const QString text = QStringLiteral("abX\r\ncd");
    EXPECT_EQ(box->zeichen(-1), QChar());
    EXPECT_EQ(box->zeichen(0), QLatin1Char('a'));
    EXPECT_EQ(box->zeichen(3), QLatin1Char('\r'));
    EXPECT_EQ(box->zeichen(6), QLatin1Char('d'));
    EXPECT_EQ(box->zeichen(7), QChar());
    const QList<QPair<int, int>> faelle = {{0, 7},  {0, 100}, {2, 3},  {5, -1}, {7, 1},   {8, 1},
                                           {-2, 4}, {-2, 1},  {-2, 2}, {-1, -1}, {-3, 50}, {3, 0}};
    for (const auto& [von, laenge] : faelle)
        EXPECT_EQ(zeigen(box->ausschnitt(von, laenge)), zeigen(text.mid(von, laenge))) << von << "," << laenge;
    EXPECT_EQ(zeigen(box->text()), zeigen(text));
}

INSTANTIATE_TEST_SUITE_P(Unterbauten, RichBoxTest,
                         ::testing::Values(Unterbau::Kopflos, Unterbau::Anzeige),
                         [](const ::testing::TestParamInfo<Unterbau>& info) {
                             return info.param == Unterbau::Kopflos ? "Kopflos" : "Anzeige";
                         });

// ---------------------------------------------------------------- the visible box only

TEST(RichBoxAnzeige, AuswahlUndEingabeDesBenutzers)
{
    QTextEdit edit;
    edit.show();
    RichBox box(&edit, nullptr);
    box.setText(QStringLiteral("#1 Kopf\r\n#2 Ende"));

    // The user's selection is the box's selection.
    QTextCursor c = edit.textCursor();
    c.setPosition(8);   // "#2" in the document (one separator for the line end)
    c.setPosition(10, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
    EXPECT_EQ(box.selStart(), 9);
    EXPECT_EQ(box.selLength(), 2);
    EXPECT_EQ(s(box.selText()), "#2");

    // The box's selection shows in the edit.
    box.setSelStart(3);
    box.setSelLength(4);
    EXPECT_EQ(s(edit.textCursor().selectedText()), "Kopf");

    // Typing is a change of the text.
    Meldungen meldungen(&box);
    box.setSelStart(7);
    edit.insertPlainText(QStringLiteral("zeile\n"));
    EXPECT_EQ(meldungen.count(), 1);
    EXPECT_EQ(zeigen(box.text()), zeigen(QStringLiteral("#1 Kopfzeile\r\n\r\n#2 Ende")));
    EXPECT_EQ(box.selStart(), 14);

    // Formats set on an empty selection are what the user types with.
    box.setSelFontSize(25);
    edit.insertPlainText(QStringLiteral("Q"));
    box.setSelStart(14);
    box.setSelLength(1);
    EXPECT_EQ(s(box.selText()), "Q");
    EXPECT_EQ(box.selFontSize(), 25.0);
}

TEST(RichBoxAnzeige, BoxGehtMitDerAnzeige)
{
    auto edit = std::make_unique<QTextEdit>();
    QPointer<RichBox> box = new RichBox(edit.get());
    edit.reset();
    EXPECT_TRUE(box.isNull());
}

TEST(RichBoxAusgabe, EnglischeMeldungen)
{
    Edition::setzen(Edition::Sprache::Englisch);
    ASSERT_TRUE(Uebersetzung_installieren(*QCoreApplication::instance()));
    QTemporaryDir ordner;
    RichBox box;
    QString fehler;
    EXPECT_FALSE(box.loadFile(ordner.filePath(QStringLiteral("fehlt.txt")), RichBox::Format::Text, &fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("The file "))) << s(fehler);
    EXPECT_TRUE(fehler.contains(QStringLiteral("cannot be read.\n"))) << s(fehler);
    box.setText(QStringLiteral("\u4e2d"));
    EXPECT_FALSE(box.saveFile(ordner.filePath(QStringLiteral("x.txt")), RichBox::Format::Text, &fehler));
    EXPECT_EQ(s(fehler), s(QStringLiteral("The character \u4e2d (U+4e2d) cannot be saved in a text file.")));
    try {
        box.setSelStart(-1);
        ADD_FAILURE();
    } catch (const RichBoxFehler& f) {
        EXPECT_EQ(s(f.text()), "Invalid property value");
    }
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
    Edition::setzen(Edition::Sprache::Deutsch);
}

// A batch: reads see every change at once, but the document reports one
// change at the end (a display lays out once), the edit's caret is put once,
// and change() comes once, after the last change.
TEST(RichBoxStapel, EineAenderungAmEnde)
{
    QTextEdit edit;
    RichBox box(&edit);
    box.setText(QStringLiteral("[a] und [b]\r\nzwei"));
    int meldungen = 0;
    int dokumentAenderungen = 0;
    QObject::connect(&box, &RichBox::change, [&] { ++meldungen; });
    QObject::connect(box.dokument(), &QTextDocument::contentsChange,
                     [&](int, int, int) { ++dokumentAenderungen; });
    {
        RichBox::Stapel stapel(box);
        RichBox::Stapel innen(box);   // batches nest
        for (int a = box.find(QStringLiteral("["), 0); a >= 0; a = box.find(QStringLiteral("["), a + 1)) {
            box.setSelStart(a + 1);
            box.setSelLength(1);
            box.setSelBold(true);
            box.setSelText(QStringLiteral("Abb.1"));
        }
        EXPECT_EQ(box.text(), QStringLiteral("[Abb.1] und [Abb.1]\r\nzwei"));
        box.setSelStart(4);
        box.setSelLength(2);
        EXPECT_EQ(box.selText(), QStringLiteral(".1"));
        EXPECT_EQ(meldungen, 0);
        EXPECT_EQ(dokumentAenderungen, 0);
    }
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(dokumentAenderungen, 1);
    EXPECT_EQ(edit.textCursor().selectionStart(), 4);
    EXPECT_EQ(edit.textCursor().selectionEnd(), 6);
    box.setSelStart(13);
    box.setSelLength(5);
    EXPECT_TRUE(box.selBold());
    // The user's typing after the batch is seen again.
    edit.textCursor().insertText(QStringLiteral("x"));
    EXPECT_EQ(meldungen, 2);
}

// Two headless boxes exchange their content whole: text, formats, font and
// selection; each box then works on what it took over, and the text it reads
// follows the document it now holds, after edits made before the exchange.
TEST(RichBoxTausch, InhaltUndAuswahlWechselnDenKasten)
{
    RichBox a;
    RichBox b;
    a.setFont(QFont(QStringLiteral("Serif"), 14));
    a.setText(QStringLiteral("#1 eins\r\n#2 zwei"));
    a.setSelStart(3);
    a.setSelLength(4);
    a.setSelBold(true);
    a.setSelText(QStringLiteral("EINS"));   // the kept text is patched, not rebuilt
    a.setSelStart(0);
    a.setSelLength(2);
    b.setText(QStringLiteral("anders"));
    const QByteArray rtfA = a.textRTF();
    const QByteArray rtfB = b.textRTF();
    const QFont schriftA = a.font();
    const QFont schriftB = b.font();

    a.tauschen(b);
    EXPECT_EQ(b.text(), QStringLiteral("#1 EINS\r\n#2 zwei"));
    EXPECT_EQ(b.textRTF(), rtfA);
    EXPECT_EQ(b.font(), schriftA);
    EXPECT_EQ(b.selStart(), 0);
    EXPECT_EQ(b.selText(), QStringLiteral("#1"));
    EXPECT_EQ(a.text(), QStringLiteral("anders"));
    EXPECT_EQ(a.textRTF(), rtfB);
    EXPECT_EQ(a.font(), schriftB);

    // Edits after the exchange reach the document the box holds now, and
    // change() comes from the box that made them.
    int meldungenA = 0;
    int meldungenB = 0;
    QObject::connect(&a, &RichBox::change, [&] { ++meldungenA; });
    QObject::connect(&b, &RichBox::change, [&] { ++meldungenB; });
    EXPECT_EQ(b.find(QStringLiteral("zwei"), 0), 12);
    b.setSelText(QStringLiteral("ZWEI"));
    EXPECT_EQ(b.text(), QStringLiteral("#1 EINS\r\n#2 ZWEI"));
    EXPECT_EQ(b.selStart(), 16);
    b.setSelStart(3);
    b.setSelLength(1);
    EXPECT_TRUE(b.selBold());
    EXPECT_EQ(meldungenB, 1);
    EXPECT_EQ(meldungenA, 0);
    EXPECT_EQ(a.text(), QStringLiteral("anders"));

    // Back again: each box has its own content once more.
    b.tauschen(a);
    EXPECT_EQ(a.text(), QStringLiteral("#1 EINS\r\n#2 ZWEI"));
    EXPECT_EQ(b.textRTF(), rtfB);
}

// A shown box takes a headless box's finished document whole: the edit shows
// it, the box keeps its font and undo, the user's typing afterwards reaches
// the taken document alone, and the headless box holds the old content.
TEST(RichBoxTausch, AnzeigeUebernimmtDokumentDesPuffers)
{
    auto edit = std::make_unique<QTextEdit>();
    RichBox& anzeige = *new RichBox(edit.get());   // goes with the edit
    anzeige.setFont(QFont(QStringLiteral("Serif"), 14));
    anzeige.setText(QStringLiteral("alt\r\nanzeige"));
    RichBox puffer;
    puffer.setFont(QFont(QStringLiteral("Monospace"), 9));
    puffer.setText(QStringLiteral("#1 eins\r\n#2 zwei"));
    puffer.setSelStart(3);
    puffer.setSelLength(4);
    puffer.setSelZeichen({true, std::nullopt, 12.0, std::nullopt, QColor(0x00, 0x80, 0x00)});
    const QFont schriftAnzeige = anzeige.font();
    const QFont schriftPuffer = puffer.font();
    QPointer<QTextDocument> genommen = puffer.dokument();
    int meldungen = 0;
    QObject::connect(&anzeige, &RichBox::change, [&] { ++meldungen; });

    anzeige.uebernehmen(puffer);
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(edit->document(), genommen.data());
    EXPECT_EQ(anzeige.dokument(), genommen.data());
    EXPECT_EQ(anzeige.text(), QStringLiteral("#1 eins\r\n#2 zwei"));
    anzeige.setSelStart(3);
    anzeige.setSelLength(4);
    EXPECT_TRUE(anzeige.selBold());
    EXPECT_EQ(anzeige.selFontSize(), 12.0);
    EXPECT_EQ(anzeige.selColor(), QColor(0x00, 0x80, 0x00));
    anzeige.setSelStart(0);
    EXPECT_EQ(anzeige.font(), schriftAnzeige);
    EXPECT_TRUE(anzeige.dokument()->isUndoRedoEnabled());
    EXPECT_FALSE(anzeige.dokument()->isUndoAvailable());
    EXPECT_EQ(anzeige.selStart(), 0);
    EXPECT_EQ(puffer.text(), QStringLiteral("alt\r\nanzeige"));
    EXPECT_EQ(puffer.font(), schriftPuffer);
    EXPECT_FALSE(puffer.dokument()->isUndoRedoEnabled());

    // The user types into what the edit shows now; the box sees it, the
    // buffer does not.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(2);
    edit->setTextCursor(cursor);
    edit->textCursor().insertText(QStringLiteral("x"));
    EXPECT_EQ(meldungen, 2);
    EXPECT_EQ(anzeige.text(), QStringLiteral("#1x eins\r\n#2 zwei"));
    EXPECT_EQ(anzeige.selStart(), 3);
    EXPECT_TRUE(edit->document()->isUndoAvailable());
    EXPECT_EQ(puffer.text(), QStringLiteral("alt\r\nanzeige"));
    puffer.setText(QStringLiteral("neu"));
    EXPECT_EQ(meldungen, 2);
    EXPECT_EQ(anzeige.text(), QStringLiteral("#1x eins\r\n#2 zwei"));

    // The taken document goes with the edit, as its first one would have;
    // the buffer's stays.
    edit.reset();
    EXPECT_TRUE(genommen.isNull());
    EXPECT_EQ(puffer.text(), QStringLiteral("neu"));
}
