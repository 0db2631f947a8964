// What the author types into a key window is open work until it is carried
// over and saved: real key presses in both boxes mark the text, the buttons
// show it, and closing or moving on asks instead of dropping it.
#include "textwindow/frmbook_hilfen.h"

#include "platform/farben.h"
#include "support/skriptdialoge.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using Antwort = Dialoge::Antwort;

namespace {

const QString kSchluessel = QStringLiteral(
    "Laufkäfer der Heide\r\n"
    "\r\n"
    "#1\tFlügel rot ...2 \r\n"
    "-\tFlügel blau ...3 \r\n"
    "#2\tKopf groß ...Carabus \r\n"
    "-\tKopf klein ...Nebria \r\n"
    "#3\tBeine lang ...Cychrus \r\n"
    "-\tBeine kurz ...Amara \r\n");

class Eingaben : public Buchfenster
{
protected:
    // A shown window with its couplet `leitziffer` on view.
    frmBook& offen(const QString& leitziffer)
    {
        frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), QStringLiteral("/fehlt/heide.txt"));
        f.show();
        f.Ziel_zeigen(leitziffer);
        return f;
    }

    static QTextEdit* box(frmBook& f, const char* name)
    {
        return f.findChild<QTextEdit*>(QString::fromLatin1(name));
    }

    // Types `text` into the display right after `nach`.
    static void anzeigeTippen(frmBook& f, const QString& nach, const QString& text)
    {
        const int stelle = f.r_text().find(nach, 0);
        ASSERT_GE(stelle, 0);
        f.r_text().setSelStart(stelle + static_cast<int>(nach.size()));
        QTest::keyClicks(box(f, "r_text"), text);
    }

    static QColor knopffarbe(QPushButton* knopf) { return knopf->palette().color(QPalette::Button); }
};

} // namespace

TEST_F(Eingaben, ProgrammSchreibtOhneMarke)
{
    // Loading, showing leads and switching views write into both boxes;
    // none of it is the author's.
    frmBook& f = offen(QStringLiteral("#2"));
    f.mnuText_Click();
    f.wechsel_Click();
    f.wechsel_Click();
    f.mnuGraphik_Click();
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    EXPECT_FALSE(f.eintrag().Geaendert);
    EXPECT_TRUE(f.close());
}

TEST_F(Eingaben, TippenInDieAnzeigeIstOffen)
{
    frmBook& f = offen(QStringLiteral("#2"));
    anzeigeTippen(f, QStringLiteral("Kopf klein"), QStringLiteral("er"));
    EXPECT_TRUE(f.eintrag().Fixieren_offen);
    EXPECT_FALSE(f.eintrag().Geaendert);
    EXPECT_EQ(f.editFarbe(), Farben::offeneArbeit());
    EXPECT_EQ(knopffarbe(f.Edit()), Farben::offeneArbeit());

    // Closing asks to carry it over, then to save what that changed.
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Sollen die Änderungen in heide.txt in den Rohtext übertragen werden"),
                    Antwort::Ja)
        .meldung(QStringLiteral("Änderungen des textes speichern in heide.txt?"), Antwort::Abbrechen);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("-\tKopf kleiner ...Nebria \r\n")));
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_EQ(f.sichernFarbe(), Farben::offeneArbeit());
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    EXPECT_FALSE(f.editFarbe().isValid());
    EXPECT_EQ(Textanzahl(), 1);
}

TEST_F(Eingaben, TippenInDenRohtextIstUngesichert)
{
    frmBook& f = offen(QStringLiteral("#2"));
    f.wechsel_Click();
    QTest::keyClicks(box(f, "zieltext"), QStringLiteral("neu"));
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("neu")));
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    EXPECT_EQ(knopffarbe(f.Sichern()), Farben::offeneArbeit());

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Änderungen des textes speichern in heide.txt?"), Antwort::Abbrechen)
        .meldung(QStringLiteral("speichern in heide.txt"), Antwort::Nein);
    EXPECT_FALSE(f.close());
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_EQ(dialoge.protokoll().size(), 2);
}

TEST_F(Eingaben, JedeTasteImRohtextZaehlt)
{
    // The program has always counted every key in the raw text, the arrows
    // and Shift included.
    for (const Qt::Key taste : {Qt::Key_Right, Qt::Key_Shift}) {
        frmBook& f = offen(QStringLiteral("#1"));
        f.wechsel_Click();
        QTest::keyClick(box(f, "zieltext"), taste);
        EXPECT_EQ(f.zieltext().text(), kSchluessel);
        EXPECT_TRUE(f.eintrag().Geaendert) << taste;
        Texttabelle::programm().leeren();
    }
}

TEST_F(Eingaben, EinfuegenMarktBeideBoxen)
{
    QApplication::clipboard()->setText(QStringLiteral("Eingefügt"));
    frmBook& f = offen(QStringLiteral("#3"));
    QTest::keyClick(box(f, "r_text"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Eingefügt")));
    EXPECT_TRUE(f.eintrag().Fixieren_offen);

    // Carried over on the way to the raw text, where a paste is an edit too.
    f.wechsel_Click();
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("Eingefügt")));
    f.eintrag().Geaendert = false;
    QTest::keyClick(box(f, "zieltext"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.zieltext().text().count(QStringLiteral("Eingefügt")), 2);
    EXPECT_TRUE(f.eintrag().Geaendert);
}

TEST_F(Eingaben, NaechsteLeitzifferNimmtDieEingabeMit)
{
    frmBook& f = offen(QStringLiteral("#2"));
    anzeigeTippen(f, QStringLiteral("Kopf groß"), QStringLiteral(" und breit"));
    f.Ziel_zeigen(QStringLiteral("#3"));
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("#2\tKopf groß und breit ...Carabus \r\n")));
    EXPECT_TRUE(f.r_text().text().startsWith(QStringLiteral("#3\t")));
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
}

TEST_F(Eingaben, DurchgestrichenesHaeltDieLeitziffer)
{
    // Struck-through text cannot go into the raw text; the couplet and the
    // typing stay on view instead of being replaced by the next couplet.
    frmBook& f = offen(QStringLiteral("#2"));
    anzeigeTippen(f, QStringLiteral("Kopf klein"), QStringLiteral("er"));
    f.r_text().setSelStart(4);
    f.r_text().setSelLength(4);
    f.r_text().setSelStrikeThru(true);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("durchgestrichenen Text"));
    f.Ziel_zeigen(QStringLiteral("#3"));
    EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Kopf kleiner")));
    EXPECT_TRUE(f.eintrag().Fixieren_offen);
    EXPECT_EQ(f.zieltext().text(), kSchluessel);
}

TEST_F(Eingaben, WechselDerDarstellungFragtNach)
{
    // The running-text command asks before it rebuilds the display.
    frmBook& f = offen(QStringLiteral("#2"));
    anzeigeTippen(f, QStringLiteral("Kopf klein"), QStringLiteral("er"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("in den Rohtext übertragen werden"), Antwort::Ja);
    f.mnuText_Click();
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("Kopf kleiner")));
    EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Kopf kleiner")));
}

TEST_F(Eingaben, NeuFormatierenLaesstDieEingabeOffen)
{
    frmBook& f = offen(QStringLiteral("#2"));
    anzeigeTippen(f, QStringLiteral("Kopf klein"), QStringLiteral("er"));
    f.mnuFormat_Click();
    EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Kopf kleiner")));
    EXPECT_TRUE(f.eintrag().Fixieren_offen);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("in den Rohtext übertragen werden"), Antwort::Nein);
    EXPECT_TRUE(f.close());
}

TEST_F(Eingaben, UnbearbeiteteAnzeigeLaesstDenRohtextUnberuehrt)
{
    // The formatter adds a blank to the header line and shows the figure by
    // its number; going to the raw text and back changes not one character.
    const QString roh = QStringLiteral(
        "Laufkäfer der Heide\r\n"
        "#1\tFlügel rot [abb3.jpg] ...2\r\n"
        "-\tFlügel blau ...Carabus\r\n"
        "#2\tKopf groß ...Nebria\r\n");
    for (const bool fliesstext : {false, true}) {
        frmBook& f = fenster(roh, QStringLiteral("heide.txt"), QStringLiteral("/fehlt/heide.txt"));
        f.show();
        f.Ziel_zeigen(QStringLiteral("#1"));
        if (fliesstext)
            f.mnuText_Click();
        ASSERT_NE(f.r_text().text(), roh.left(f.r_text().length())) << "the display differs from the raw text";
        f.wechsel_Click();
        f.wechsel_Click();
        f.wechsel_Click();
        EXPECT_EQ(f.zieltext().text(), roh) << fliesstext;
        EXPECT_FALSE(f.eintrag().Geaendert);
        EXPECT_TRUE(f.close());
    }
}
