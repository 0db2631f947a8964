// The key in front, however it came there: by its tab, a click into its
// window, the one left when another closed, a key opened or reached by a
// reference. The toolbar's "¶" and "R" toggles show its view, and its group
// is the current one, so a page built for it takes its group's settings. The
// view menu switches the view without moving "¶".
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

class Schalter : public Aufgabe
{
protected:
    frmMDI& rahmen() const { return lauf->rahmen(); }

    // "¶" and "R" as the toolbar shows them, and the view the key has.
    ::testing::AssertionResult zeigen(const frmBook& buch) const
    {
        const bool fliesstext = buch.mnuText()->isChecked();
        const bool rohtext = Programmlauf::rohtext(buch)->isVisible();
        if (rahmen().Check1()->isChecked() == fliesstext && rahmen().Check2()->isChecked() == rohtext)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the key shows " << (fliesstext ? "running text" : "couplets") << (rohtext ? ", raw" : "")
               << "; the toggles say \"¶\" " << rahmen().Check1()->isChecked() << ", \"R\" "
               << rahmen().Check2()->isChecked();
    }

    // A click into the part of the key window that shows its text.
    static void hineinklicken(const frmBook& buch)
    {
        QTextEdit* feld = Programmlauf::rohtext(buch)->isVisible() ? Programmlauf::rohtext(buch)
                                                                    : Programmlauf::anzeige(buch);
        Programmlauf::klicken(feld->viewport(), QPoint(8, 8));
    }

    void tabKlicken(int index) const
    {
        Programmlauf::klicken(rahmen().Tab1(), rahmen().Tab1()->tabRect(index).center());
    }
};

// The program started a second time with `datei`, as the desktop does when
// the user opens a key file: the running copy opens it.
void zweiterStart(const QString& datei)
{
    QProcess start;
    start.setProcessChannelMode(QProcess::ForwardedChannels);
    start.start(QStringLiteral(LUMORA_INSTANZHELFER), {QStringLiteral("starten"), datei});
    QElapsedTimer uhr;
    uhr.start();
    while (start.state() != QProcess::NotRunning && uhr.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(start.state(), QProcess::NotRunning);
    ASSERT_EQ(start.exitCode(), 0);
}

} // namespace

TEST_P(Schalter, ZeigenDieAnsichtDesSchluesselsVorn)
{
    ASSERT_TRUE(lauf->starten());
    frmBook* carabus = Programmlauf::buch(1);
    ASSERT_NE(carabus, nullptr);
    EXPECT_TRUE(zeigen(*carabus));
    const QString anzeige = wort("Anzeige", "View");

    // The menu switches Carabus to running text; "¶" stays as it was.
    Programmlauf::menue(*carabus, {anzeige, wort("Fließtext", "Whole text")});
    ASSERT_TRUE(carabus->mnuText()->isChecked());
    EXPECT_FALSE(rahmen().Check1()->isChecked());

    // Cychrus, reached by its reference, shows its couplets; "R" shows its
    // raw text.
    Programmlauf::klickeInText(*carabus, QStringLiteral(">>>Cychrus"), 4);
    ASSERT_EQ(Textanzahl(), 2);
    frmBook* cychrus = Programmlauf::buch(2);
    ASSERT_EQ(Aktueller_Text(), 2);
    EXPECT_TRUE(zeigen(*cychrus));
    Programmlauf::klicken(rahmen().Check2());
    ASSERT_TRUE(Programmlauf::rohtext(*cychrus)->isVisible());
    EXPECT_TRUE(zeigen(*cychrus));

    // A click into a window brings its key to the front with its view on the
    // toggles, as its tab does.
    hineinklicken(*carabus);
    ASSERT_EQ(Aktueller_Text(), 1);
    EXPECT_TRUE(zeigen(*carabus));
    hineinklicken(*cychrus);
    ASSERT_EQ(Aktueller_Text(), 2);
    EXPECT_TRUE(zeigen(*cychrus));
    tabKlicken(0);
    ASSERT_EQ(Aktueller_Text(), 1);
    EXPECT_TRUE(zeigen(*carabus));

    // Back to couplets by the menu: "¶" stays down. Its first click only
    // comes up to the view; the next one switches it.
    Programmlauf::menue(*carabus, {anzeige, wort("nach Trennungspunkten", "Separate key numbers")});
    ASSERT_FALSE(carabus->mnuText()->isChecked());
    EXPECT_TRUE(rahmen().Check1()->isChecked());
    Programmlauf::klicken(rahmen().Check1());
    EXPECT_FALSE(carabus->mnuText()->isChecked());
    EXPECT_TRUE(zeigen(*carabus));
    Programmlauf::klicken(rahmen().Check1());
    EXPECT_TRUE(carabus->mnuText()->isChecked());
    EXPECT_TRUE(zeigen(*carabus));

    // Cychrus in front, then closed: Carabus is left in front, its view on
    // the toggles.
    tabKlicken(1);
    ASSERT_TRUE(zeigen(*cychrus));
    Programmlauf::klicken(rahmen().Tab1(), rahmen().Tab1()->tabRect(1).center(), Qt::RightButton);
    ASSERT_TRUE(Programmlauf::warten([] { return Textanzahl() == 1; }));
    Programmlauf::ereignisse();
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_TRUE(zeigen(*carabus));

    // A new key made while Carabus shows its raw text: "¶" down opens it as
    // running text, and "R" comes up with its formatted view.
    Programmlauf::klicken(rahmen().Check2());
    ASSERT_TRUE(Programmlauf::rohtext(*carabus)->isVisible());
    Programmlauf::menue(*carabus, {wort("Datei", "File"), wort("Text neu", "New text")});
    ASSERT_EQ(Textanzahl(), 2);
    frmBook* neu = Programmlauf::buch(2);
    EXPECT_TRUE(neu->mnuText()->isChecked());
    EXPECT_TRUE(zeigen(*neu));
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

// A key of a second group comes in by a second start of the program; a
// click into the Carabus window makes Carabus's group current again, so its
// page names its own group's web author.
TEST_P(Schalter, FensterklickMachtSeineGruppeAktuell)
{
    lauf->einstellen(QStringLiteral("nebri1"), QStringLiteral("kurzform"), QStringLiteral("nebri"));
    lauf->einstellen(QStringLiteral("nebri1"), QStringLiteral("webautor"), QStringLiteral("Nebria-Autor"));
    const QString ordner = lauf->stamm() + QStringLiteral("nebri/") + (englisch() ? "texte" : "ascii");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString nebria = ordner + QStringLiteral("/nebria.txt");
    {
        QFile f(nebria);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp1252::kodieren(QStringLiteral("http://www.example.org/bt/nebri/\r\nGattung Nebria\r\n\r\n"
                                                "Von Lumora-Beispiel {Erstellt am: 14.12.2026}\r\n"
                                                "#1\tHalsschild herzförmig ...hellwigi Panz.\r\n"
                                                "-\tHalsschild quer ...castanea Bon.\r\n|||\r\n")));
    }
    ASSERT_TRUE(lauf->starten());
    frmBook* carabus = Programmlauf::buch(1);
    ASSERT_NE(carabus, nullptr);
    zweiterStart(nebria);
    ASSERT_TRUE(Programmlauf::warten([] { return Textanzahl() == 2; }, 20000));
    Programmlauf::ereignisse();
    frmBook* fremd = Programmlauf::buch(2);
    ASSERT_EQ(Aktueller_Text(), 2);

    hineinklicken(*carabus);
    ASSERT_EQ(Aktueller_Text(), 1);
    Programmlauf::menue(*carabus, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    const QString autorzeile = QStringLiteral("<meta name=\"DC.Creator\" content=\"%1\">");
    const QString carabusseite = Als_Text(lauf->baum().at(QStringLiteral("carab/texte/carabus.htm")));
    EXPECT_TRUE(carabusseite.contains(autorzeile.arg(QStringLiteral("Lumora-Beispiel")))) << carabusseite.left(600);

    // And a click into the other key's window makes its group current.
    hineinklicken(*fremd);
    ASSERT_EQ(Aktueller_Text(), 2);
    Programmlauf::menue(*fremd, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    const QString nebriaseite = Als_Text(lauf->baum().at(QStringLiteral("nebri/texte/nebria.htm")));
    EXPECT_TRUE(nebriaseite.contains(autorzeile.arg(QStringLiteral("Nebria-Autor")))) << nebriaseite.left(600);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Schalter);
