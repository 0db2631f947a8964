// The program at rest: with key windows open, a small key and a key of
// 20,000 couplets, and nothing to do, it uses next to no processor time, and
// the large key's raw text, hidden behind its display, is not laid out. Shown,
// the raw text lays out what it shows; hidden again while its layout is
// under way, the program comes to rest again.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "textwindow/frmbook.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <sys/resource.h>

namespace {

constexpr int kPaare = 20000;

QString grosserSchluessel()
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer\r\n\r\n");
    for (int i = 1; i <= kPaare; ++i)
        text += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...%2\r\n"
                               "-\tHalsschild herzförmig ...Carabus\r\n")
                    .arg(i)
                    .arg(i < kPaare ? QString::number(i + 1) : QStringLiteral("Nebria"));
    return text;
}

// Whether Qt has laid out `block` of a box's text.
bool ausgelegt(const QTextBlock& block)
{
    return block.layout() && block.layout()->lineCount() > 0;
}

// The processor time this process used, user and system, in ms.
qint64 prozessorzeitMs()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(nutzung.ru_utime) + ms(nutzung.ru_stime);
}

// The share of one core (per cent) the program uses over a few seconds of
// its event loop with nothing to do. The event loop sleeps until something
// happens, as the program's own does.
double ruheanteil()
{
    QEventLoop schleife;
    QTimer::singleShot(4000, &schleife, &QEventLoop::quit);
    QElapsedTimer uhr;
    uhr.start();
    const qint64 vorher = prozessorzeitMs();
    schleife.exec();
    return 100.0 * double(prozessorzeitMs() - vorher) / double(std::max<qint64>(1, uhr.elapsed()));
}

class Ruhe : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        QFile f(lauf->schluessel(QStringLiteral("gross.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(cp1252::kodieren(grosserSchluessel())) > 0);
        f.close();
        ASSERT_TRUE(lauf->starten());
        Programmlauf::schluesselImOeffnenDialog(QStringLiteral("gross.txt"));
        Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
        Programmlauf::ereignisse();
        ASSERT_EQ(Textanzahl(), 2);
        gross = Programmlauf::buch(2);
        ASSERT_NE(gross, nullptr);
        ASSERT_TRUE(Programmlauf::anzeige(*gross)->isVisible());
        ASSERT_FALSE(Programmlauf::rohtext(*gross)->isVisible());
        // What the windows show is laid out first: that is work of its own.
        ASSERT_TRUE(Programmlauf::warten([] {
            for (int n = 1; n <= Textanzahl(); ++n)
                if (!ausgelegt(Programmlauf::anzeige(*Programmlauf::buch(n))->document()->lastBlock()))
                    return false;
            return true;
        }));
    }

    // The large key's raw text laid out to its end.
    bool rohtextGanzAusgelegt() const
    {
        return ausgelegt(Programmlauf::rohtext(*gross)->document()->lastBlock());
    }

    frmBook* gross = nullptr;
};

} // namespace

TEST_P(Ruhe, MitOffenenSchluesselnRuhtDasProgramm)
{
    // A generous bound, for a loaded machine too: a loop that never sleeps
    // takes the whole core.
    EXPECT_LT(ruheanteil(), 10.0) << "the idle program keeps the processor busy";
    EXPECT_FALSE(rohtextGanzAusgelegt()) << "the hidden raw text was laid out";

    // Shown, the raw text lays out what it shows, the caret's line with it.
    Programmlauf::menue(*gross, {wort("Anzeige", "View"), wort("Rohtext", "raw text")});
    QTextEdit* roh = Programmlauf::rohtext(*gross);
    ASSERT_TRUE(roh->isVisible());
    EXPECT_TRUE(Programmlauf::warten([roh] { return ausgelegt(roh->textCursor().block()); }));
    EXPECT_TRUE(roh->viewport()->rect().contains(roh->cursorRect().center()));

    // Back to the display while the raw text is still being laid out: the
    // raw text rests with the rest.
    Programmlauf::menue(*gross, {wort("Anzeige", "View"), wort("Formatiert", "Formatted")});
    ASSERT_FALSE(roh->isVisible());
    ASSERT_TRUE(Programmlauf::warten(
        [this] { return ausgelegt(Programmlauf::anzeige(*gross)->document()->lastBlock()); }));
    EXPECT_LT(ruheanteil(), 10.0) << "the idle program keeps the processor busy";
    EXPECT_FALSE(rohtextGanzAusgelegt()) << "the hidden raw text was laid out";
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Ruhe);
