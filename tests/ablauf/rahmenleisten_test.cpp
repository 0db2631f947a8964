// The frame's own bars as the user sees them: the status bar's seven panels,
// the time and the date among them kept current, and the two page buttons at
// the right end of the toolbar however wide the frame is.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "mainwindow/statuszeit.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace {

class Rahmenleisten : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(lauf->starten());
    }

    QLabel* feld(int n) const { return lauf->rahmen().findChild<QLabel*>(QStringLiteral("Status%1").arg(n)); }
};

} // namespace

TEST_P(Rahmenleisten, SiebenFelderMitUhrzeitUndDatum)
{
    // A couplet is shown and the HTML view was never opened: the bar is
    // there all the same.
    ASSERT_NE(Programmlauf::buch(1), nullptr);
    int links = -1;
    for (int n = 1; n <= 7; ++n) {
        QLabel* f = feld(n);
        ASSERT_NE(f, nullptr) << n;
        EXPECT_TRUE(f->isVisible()) << n;
        const int x = f->mapTo(&lauf->rahmen(), QPoint()).x();
        EXPECT_GT(x, links) << "panel " << n << " stands left of panel " << n - 1;
        links = x;
    }
    EXPECT_EQ(feld(5)->toolTip(), wort("Online-Zeit", "Online connection time"));
    EXPECT_EQ(feld(6)->toolTip(), wort("Uhrzeit", "Time"));
    EXPECT_EQ(feld(7)->toolTip(), wort("Datum", "Date"));

    // The panels show this moment in the reader's language (the minute may
    // turn while the test reads them).
    const QLocale sprache;
    const QDateTime vorher = QDateTime::currentDateTime();
    const QString zeit = feld(6)->text();
    const QString datum = feld(7)->text();
    const QDateTime nachher = QDateTime::currentDateTime();
    EXPECT_TRUE(zeit == sprache.toString(vorher.time(), QLocale::ShortFormat)
                || zeit == sprache.toString(nachher.time(), QLocale::ShortFormat))
        << zeit;
    EXPECT_TRUE(datum == sprache.toString(vorher.date(), QLocale::ShortFormat)
                || datum == sprache.toString(nachher.date(), QLocale::ShortFormat))
        << datum;
}

TEST_P(Rahmenleisten, UhrzeitUndDatumGehenUeberMitternachtWeiter)
{
    // A clock that stands a moment before the turn of the year and runs on
    // in real time.
    const QDateTime silvester(QDate(2026, 12, 31), QTime(23, 59, 59, 600));
    QElapsedTimer seitdem;
    seitdem.start();
    lauf->rahmen().statuszeit().uhrSetzen([silvester, seitdem] { return silvester.addMSecs(seitdem.elapsed()); });
    const QLocale sprache;
    EXPECT_EQ(feld(7)->text(), sprache.toString(silvester.date(), QLocale::ShortFormat));
    EXPECT_EQ(feld(6)->text(), sprache.toString(silvester.time(), QLocale::ShortFormat));

    const QString neujahr = sprache.toString(QDate(2027, 1, 1), QLocale::ShortFormat);
    QLabel* datum = feld(7);
    ASSERT_TRUE(Programmlauf::warten([datum, neujahr] { return datum->text() == neujahr; }))
        << datum->text();
    // The time turned with the date, not a tick later.
    QStringList mitternacht;
    for (int s = 0; s < 3; ++s)
        mitternacht << sprache.toString(QTime(0, 0, s), QLocale::ShortFormat);
    EXPECT_TRUE(mitternacht.contains(feld(6)->text())) << feld(6)->text();
}

TEST_P(Rahmenleisten, SeitenknoepfeAmRechtenEndeDerLeiste)
{
    frmMDI& rahmen = lauf->rahmen();
    auto* leiste = rahmen.findChild<QToolBar*>(QStringLiteral("Picture1"));
    auto* seite = rahmen.findChild<QPushButton*>(QStringLiteral("Command9"));
    auto* vorschau = rahmen.findChild<QPushButton*>(QStringLiteral("Vorschau"));
    ASSERT_TRUE(leiste && seite && vorschau);
    for (const int breite : {1000, 1400, 1100}) {
        rahmen.resize(breite, 700);
        Programmlauf::ereignisse();
        ASSERT_TRUE(seite->isVisible() && vorschau->isVisible()) << breite;
        const QRect s(seite->mapTo(leiste, QPoint()), seite->size());
        const QRect v(vorschau->mapTo(leiste, QPoint()), vorschau->size());
        // "HTML Seite" last at the right edge, "HTML Vorschau" just left of it.
        EXPECT_LE(leiste->width() - 1 - s.right(), 12) << breite;
        EXPECT_LT(v.right(), s.left()) << breite;
        EXPECT_LE(s.left() - v.right(), 12) << breite;
    }
}

// The toolbar's tooltips in the program's language: English where the
// English program has its own wording, the same German words in both where
// it keeps them.
TEST_P(Rahmenleisten, DieHinweiseDerLeisteInDerSpracheDesProgramms)
{
    const struct
    {
        const char* name;
        const char* deutsch;
        const char* englisch;
    } knoepfe[] = {
        {"Auto", "Verweisen mit +++ automatisch folgen", "Follow links with +++ automatically"},
        {"Anfang", "An den Textanfang", "An den Textanfang"},
        {"Suchen", "Suchfenster einschalten", "Suchfenster einschalten"},
        {"Entwurf", "Abbildungen nicht wechseln beim Navigieren", "Abbildungen nicht wechseln beim Navigieren"},
        {"cmdAlbum", "Ganzes Album ein-/ausschalten", "Whole album on/off"},
        {"cmdTwain", "Bild einlesen über Twain-Schnittstelle", "Get pictures from TWAIN interface"},
        {"cmdClip", "Bild einlesen aus Zwischenablage", "Take picture from clipboard"},
        {"Vorschau", "HTML-Seite generieren und anzeigen", "Generate and show HTML page "},
        {"Command9", "Wechseln auf HTML-Seite", "Change to HTML view"},
    };
    for (const auto& k : knoepfe) {
        auto* knopf = lauf->rahmen().findChild<QWidget*>(QLatin1String(k.name));
        ASSERT_NE(knopf, nullptr) << k.name;
        EXPECT_EQ(knopf->toolTip(), wort(k.deutsch, k.englisch)) << k.name;
    }
}

AUFGABE_IN_BEIDEN_AUSGABEN(Rahmenleisten);
