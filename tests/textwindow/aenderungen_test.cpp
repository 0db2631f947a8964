// What the author types into a key window is open work until it is carried
// over and saved: real key presses in both boxes mark the text, the buttons
// show it, and closing or moving on asks instead of dropping it.
#include "textwindow/frmbook_hilfen.h"

#include "platform/cp1252.h"
#include "platform/farben.h"
#include "shared/symboltabelle.h"
#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"
#include "textwindow/uebernahme.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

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

TEST_F(Eingaben, NurInhaltsaenderungImRohtextZaehlt)
{
    // Moving about the raw text changes nothing to save; a typed letter does.
    struct Fall
    {
        Qt::Key taste;
        bool geaendert;
    };
    for (const Fall& fall : {Fall{Qt::Key_Right, false}, Fall{Qt::Key_Shift, false}, Fall{Qt::Key_X, true}}) {
        frmBook& f = offen(QStringLiteral("#1"));
        f.wechsel_Click();
        QTest::keyClick(box(f, "zieltext"), fall.taste);
        EXPECT_EQ(f.zieltext().text() != kSchluessel, fall.geaendert) << fall.taste;
        EXPECT_EQ(f.eintrag().Geaendert, fall.geaendert) << fall.taste;
        Texttabelle::programm().leeren();
    }
}

TEST_F(Eingaben, EinfuegenMarktBeideBoxen)
{
    QApplication::clipboard()->setText(QStringLiteral("Eingefügt"));
    frmBook& f = offen(QStringLiteral("#3"));
    // Ctrl+V in the display is the menu's paste: it goes where the last
    // click left the caret.
    QTextEdit* anzeige = box(f, "r_text");
    QTextCursor stelle(anzeige->document());
    stelle.setPosition(f.r_text().find(QStringLiteral("lang"), 0, RichBox::FindOption::NoHighlight) + 2);
    QTest::mouseClick(anzeige->viewport(), Qt::LeftButton, {}, anzeige->cursorRect(stelle).center());
    QTest::keyClick(anzeige, Qt::Key_V, Qt::ControlModifier);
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

TEST_F(Eingaben, ZeichenUndSchreibweiseInBeidenAnsichten)
{
    // The buttons work on the box the view shows and mark its work open;
    // in the raw text that is unsaved work, so closing asks for it.
    Symboltabelle_fuellen();
    const QString weibchen(cp1252::zeichen(161));
    for (const bool rohtext : {false, true}) {
        frmBook& f = offen(QStringLiteral("#2"));
        if (rohtext)
            f.wechsel_Click();
        RichBox& ziel = rohtext ? f.zieltext() : f.r_text();
        const int stelle = ziel.find(QStringLiteral("groß"), 0, RichBox::FindOption::NoHighlight);
        ASSERT_GE(stelle, 0);
        ziel.setSelStart(stelle);
        ziel.setSelLength(4);
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Command9")), Qt::LeftButton);
        EXPECT_TRUE(ziel.text().contains(QStringLiteral("Kopf GROSS"))) << rohtext;
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Command7")), Qt::LeftButton);
        EXPECT_TRUE(ziel.text().contains(QStringLiteral("Kopf GROSS") + weibchen)) << rohtext;
        EXPECT_EQ(ziel.selStart(), stelle + 6);
        EXPECT_EQ(f.eintrag().Fixieren_offen, !rohtext);
        EXPECT_EQ(f.eintrag().Geaendert, rohtext);
        EXPECT_EQ(rohtext ? knopffarbe(f.Sichern()) : f.editFarbe(), Farben::offeneArbeit());
        Texttabelle::programm().leeren();
    }
}

TEST_F(Eingaben, FixierenRechtsNimmtZurueck)
{
    frmBook& f = offen(QStringLiteral("#2"));
    const QString vorher = f.r_text().text();
    anzeigeTippen(f, QStringLiteral("Kopf klein"), QStringLiteral("er"));
    ASSERT_EQ(f.editFarbe(), Farben::offeneArbeit());

    // No keeps the edit; Yes restores the display from the last formatting
    // run, and the restore is pending work itself.
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Änderungen rückgängig machen"), Antwort::Nein)
        .meldung(QStringLiteral("Änderungen rückgängig machen"), Antwort::Ja);
    QTest::mouseClick(f.Edit(), Qt::RightButton);
    EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Kopf kleiner")));
    QTest::mouseClick(f.Edit(), Qt::RightButton);
    EXPECT_EQ(f.r_text().text(), vorher);
    EXPECT_TRUE(f.eintrag().Fixieren_offen);
    EXPECT_EQ(f.editFarbe(), Farben::offeneArbeit());
    ASSERT_EQ(dialoge.protokoll().size(), 2);
    EXPECT_EQ(dialoge.protokoll()[0].titel, QStringLiteral("Korrektur"));
    EXPECT_EQ(f.zieltext().text(), kSchluessel);

    // The left button carries the display over: nothing pending, the raw
    // text unsaved.
    anzeigeTippen(f, QStringLiteral("Kopf klein"), QStringLiteral("st"));
    QTest::mouseClick(f.Edit(), Qt::LeftButton);
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("Kopf kleinst")));
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    EXPECT_FALSE(f.editFarbe().isValid());
    EXPECT_EQ(knopffarbe(f.Sichern()), Farben::offeneArbeit());
    f.eintrag().Geaendert = false;
}

TEST_F(Eingaben, DurchgestrichenesSperrtFixieren)
{
    frmBook& f = offen(QStringLiteral("#2"));
    const int stelle = f.r_text().find(QStringLiteral("klein"), 0, RichBox::FindOption::NoHighlight);
    f.r_text().setSelStart(stelle);
    f.r_text().setSelLength(5);
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    EXPECT_TRUE(f.eintrag().Fixieren_offen);

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("durchgestrichenen Text"));
    QTest::mouseClick(f.Edit(), Qt::LeftButton);
    EXPECT_EQ(f.zieltext().text(), kSchluessel);
    EXPECT_TRUE(f.eintrag().Fixieren_offen);
    EXPECT_EQ(knopffarbe(f.Sichern()), Farben::offeneArbeit());

    // Cleared again, the edit goes over.
    f.r_text().setSelStart(stelle);
    f.r_text().setSelLength(5);
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Command8")), Qt::LeftButton);
    QTest::mouseClick(f.Edit(), Qt::LeftButton);
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    EXPECT_EQ(dialoge.protokoll().size(), 1);
    f.eintrag().Geaendert = false;
}

TEST_F(Eingaben, MenueEinfuegenNachMausklick)
{
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    frmBook& f = offen(QStringLiteral("#2"));
    QTextEdit* anzeige = box(f, "r_text");
    QAction* einfuegen = f.findChild<QAction*>(QStringLiteral("mnuPaste"));
    // A click into plain text (not on the coloured lead number).
    QTextCursor stelle(anzeige->document());
    stelle.setPosition(f.r_text().find(QStringLiteral("Kopf"), 0, RichBox::FindOption::NoHighlight) + 2);
    QTest::mouseClick(anzeige->viewport(), Qt::LeftButton, {}, anzeige->cursorRect(stelle).center());
    const int marke = f.r_text().selStart();
    ASSERT_EQ(f.eintrag().Schreibmarke, marke);
    einfuegen->trigger();
    EXPECT_EQ(f.r_text().ausschnitt(marke, 2), QStringLiteral("XY"));
    EXPECT_TRUE(f.eintrag().Fixieren_offen);

    // After arrow keys the first paste only remembers the caret.
    QTest::keyClick(anzeige, Qt::Key_Right);
    const QString vorher = f.r_text().text();
    einfuegen->trigger();
    EXPECT_EQ(f.r_text().text(), vorher);
    einfuegen->trigger();
    EXPECT_EQ(f.r_text().text().count(QStringLiteral("XY")), 2);

    // With the raw text shown, the menu's copy leaves the clipboard alone.
    f.wechsel_Click();
    f.zieltext().setSelStart(0);
    f.zieltext().setSelLength(4);
    f.findChild<QAction*>(QStringLiteral("mnuCopy"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("XY"));
    f.eintrag().Geaendert = false;
}

TEST_F(Eingaben, PopupNurAufEinerAuswahl)
{
    frmBook& f = offen(QStringLiteral("#2"));
    QTextEdit* anzeige = box(f, "r_text");
    f.r_text().setSelStart(3);
    QTest::mouseClick(anzeige->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.zustand().Maustaste, 100);
    EXPECT_FALSE(f.mnuPopup()->isVisible());

    const int stelle = f.r_text().find(QStringLiteral("klein"), 0, RichBox::FindOption::NoHighlight);
    f.r_text().setSelStart(stelle);
    f.r_text().setSelLength(5);
    QTest::mousePress(anzeige->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(f.mnuPopup()->isVisible());
    QStringList eintraege;
    for (QAction* a : f.mnuPopup()->actions()) {
        if (!a->isSeparator())
            eintraege << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(aus)"));
    }
    EXPECT_EQ(eintraege.join(u'|'), QStringLiteral("Abbrechen|Abbildung|Fett Ein/Aus|Google|Ausschneiden|"
                                                   "Kopieren|Verweis suchen|Tabelle suchen"));
    f.mnuPopup()->hide();
    QTest::mouseRelease(anzeige->viewport(), Qt::RightButton, {}, QPoint(5, 5));

    // "Kopieren" leaves the display as it is, the caret at the start.
    f.r_text().setSelStart(stelle);
    f.r_text().setSelLength(5);
    f.findChild<QAction*>(QStringLiteral("popCopy"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("klein"));
    EXPECT_EQ(f.r_text().selStart(), stelle);
    EXPECT_EQ(f.r_text().selLength(), 0);
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
}

TEST_F(Eingaben, MarkenJeAnsicht)
{
    // In the couplet view a mark goes into the raw text at once; in the
    // running text it waits for "Fixieren".
    const QString auf(cp1252::zeichen(139));
    const QString zu(cp1252::zeichen(155));
    const QString suche(cp1252::zeichen(183));
    for (const bool fliesstext : {false, true}) {
        frmBook& f = offen(QStringLiteral("#2"));
        if (fliesstext)
            f.mnuText_Click();
        const int stelle = f.r_text().find(QStringLiteral("klein"), 0, RichBox::FindOption::NoHighlight);
        f.r_text().setSelStart(stelle);
        f.r_text().setSelLength(5);
        f.popFett_Click();
        const int nebria = f.r_text().find(QStringLiteral("Nebria"), 0, RichBox::FindOption::NoHighlight);
        f.r_text().setSelStart(nebria);
        f.r_text().setSelLength(6);
        f.popGoogle_Click();
        EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Kopf ") + auf + QStringLiteral("klein") + zu))
            << fliesstext;
        EXPECT_EQ(f.eintrag().Fixieren_offen, fliesstext);
        const bool imRohtext = f.zieltext().text().contains(QStringLiteral("Kopf ") + auf + QStringLiteral("klein")
                                                            + zu + QStringLiteral(" ...") + suche
                                                            + QStringLiteral("Nebria") + suche);
        EXPECT_EQ(imRohtext, !fliesstext);
        EXPECT_EQ(f.eintrag().Geaendert, !fliesstext);
        f.eintrag().Geaendert = false;
        f.eintrag().Fixieren_offen = false;
        Texttabelle::programm().leeren();
    }
}

TEST_F(Eingaben, EnglischOhneFettGoogleUndArbeiter)
{
    EnglischeAusgabe englisch;
    frmBook& f = offen(QStringLiteral("#2"));
    EXPECT_EQ(f.findChild<QAction*>(QStringLiteral("popFett")), nullptr);
    EXPECT_EQ(f.findChild<QAction*>(QStringLiteral("popGoogle")), nullptr);
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("Command11")), nullptr);
    QStringList eintraege;
    for (QAction* a : f.mnuPopup()->actions()) {
        if (!a->isSeparator())
            eintraege << a->text();
    }
    EXPECT_EQ(eintraege.join(u'|'), QStringLiteral("Cancel|Figure|Cut|Copy|Find link|Find table"));

    // The hermaphrodite sign goes in with a blank on each side.
    const int stelle = f.r_text().find(QStringLiteral("klein"), 0, RichBox::FindOption::NoHighlight);
    f.r_text().setSelStart(stelle);
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(f.r_text().ausschnitt(stelle, 8), QStringLiteral(" ") + cp1252::zeichen(162) + QStringLiteral(" klein"));
    f.eintrag().Fixieren_offen = false;
    Texttabelle::programm().leeren();
}

TEST_F(Eingaben, PopupAusschneidenInSpeicherform)
{
    // A figure cut from the display goes to the clipboard by its stored
    // name: pasted into another key, "[Abb.1]" would name that key's figure.
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    frmBook& f = offen(QStringLiteral("#2"));
    f.abba() = QStringList{QStringLiteral("KAEFER.JPG")};
    f.r_text().setSelStart(0);
    f.r_text().setSelText(QStringLiteral("[Abb.1] "));
    f.r_text().setSelStart(0);
    f.r_text().setSelLength(7);
    f.findChild<QAction*>(QStringLiteral("popClip"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("[KAEFER.JPG]"));
    EXPECT_FALSE(f.r_text().text().contains(QStringLiteral("[Abb.1]")));
    EXPECT_TRUE(f.eintrag().Fixieren_offen);
    f.eintrag().Fixieren_offen = false;
}

TEST_F(Eingaben, JedesSchreibenInDieAnzeigeIstOffen)
{
    // Whoever writes into the display, another part of the program as much
    // as the author, leaves the edit pending. No event runs inside the
    // change; the display takes the focus once it is over.
    frmBook& f = offen(QStringLiteral("#2"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.eintrag().Fixieren_offen);
    f.Sichern()->setFocus();
    bool gelaufen = false;
    QTimer::singleShot(0, &f, [&] { gelaufen = true; });
    f.r_text().setSelStart(0);
    f.r_text().setSelText(QStringLiteral("Neu "));
    EXPECT_TRUE(f.eintrag().Fixieren_offen);
    EXPECT_EQ(f.editFarbe(), Farben::offeneArbeit());
    EXPECT_FALSE(gelaufen);
    EXPECT_EQ(f.focusWidget(), f.Sichern());
    QCoreApplication::processEvents();
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(f.focusWidget(), box(f, "r_text"));

    // Carried over like typing, and nothing is left pending.
    QTest::mouseClick(f.Edit(), Qt::LeftButton);
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("\r\nNeu #2\tKopf groß")));
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    f.eintrag().Geaendert = false;
}

TEST_F(Eingaben, MausUndAblegenAendernBeideBoxen)
{
    // A middle-button paste and a drop change the raw text as typing does
    // (unsaved), and the display (pending). Where the platform has no
    // selection clipboard the middle button pastes nothing; the box's own
    // paste takes the same way into the text then.
    QClipboard* ablage = QApplication::clipboard();
    const bool auswahlAblage = ablage->supportsSelection();
    struct Fall
    {
        const char* box;
        bool ablegen;
    };
    for (const Fall& fall : {Fall{"zieltext", false}, Fall{"zieltext", true}, Fall{"r_text", false},
                             Fall{"r_text", true}}) {
        const bool rohtext = QByteArray(fall.box) == "zieltext";
        frmBook& f = offen(QStringLiteral("#2"));
        if (rohtext)
            f.wechsel_Click();
        QTextEdit* feld = box(f, fall.box);
        RichBox& inhalt = rohtext ? f.zieltext() : f.r_text();
        QTextCursor stelle(feld->document());
        stelle.setPosition(static_cast<int>(feld->toPlainText().indexOf(QStringLiteral("Kopf"))));
        const QPoint punkt = feld->cursorRect(stelle).center();
        if (fall.ablegen) {
            QMimeData daten;
            daten.setText(QStringLiteral("Fallgelassen"));
            QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(feld->viewport(), &hinein);
            QDropEvent fallen(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(feld->viewport(), &fallen);
            EXPECT_TRUE(inhalt.text().contains(QStringLiteral("Fallgelassen"))) << fall.box;
        } else if (auswahlAblage) {
            ablage->setText(QStringLiteral("Mittelklick"), QClipboard::Selection);
            QTest::mouseClick(feld->viewport(), Qt::MiddleButton, {}, punkt);
            EXPECT_TRUE(inhalt.text().contains(QStringLiteral("Mittelklick"))) << fall.box;
        } else {
            ablage->setText(QStringLiteral("Mittelklick"));
            feld->paste();
            EXPECT_TRUE(inhalt.text().contains(QStringLiteral("Mittelklick"))) << fall.box;
        }
        EXPECT_EQ(f.eintrag().Geaendert, rohtext) << fall.box << fall.ablegen;
        EXPECT_EQ(f.eintrag().Fixieren_offen, !rohtext) << fall.box << fall.ablegen;
        f.eintrag().Geaendert = false;
        f.eintrag().Fixieren_offen = false;
        Texttabelle::programm().leeren();
    }
}

TEST_F(Eingaben, TestEditNeinLaesstDieAnzeigeOhneMarke)
{
    frmBook& f = offen(QStringLiteral("#2"));
    anzeigeTippen(f, QStringLiteral("Kopf klein"), QStringLiteral("er"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Sollen die Änderungen in heide.txt in den Rohtext übertragen werden"),
                    Antwort::Nein);
    test_edit(Texttabelle::programm().indexVon(&f));
    ASSERT_EQ(dialoge.protokoll().size(), 1);
    EXPECT_EQ(dialoge.protokoll()[0].titel, QStringLiteral("Trennungspunkt wechseln"));
    EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Kopf kleiner")));
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    EXPECT_FALSE(f.editFarbe().isValid());
    EXPECT_EQ(f.zieltext().text(), kSchluessel);
    EXPECT_FALSE(f.eintrag().Geaendert);
    // Nothing pending: no second question.
    test_edit(Texttabelle::programm().indexVon(&f));
    EXPECT_EQ(dialoge.protokoll().size(), 1);
}

TEST_F(Eingaben, EnglischeZeichenknoepfe)
{
    // Male and female alone, the hermaphrodite and the three plant signs
    // with a blank on each side; the English tooltips.
    EnglischeAusgabe englisch;
    struct Fall
    {
        const char* knopf;
        int code;
        bool abgesetzt;
        const char* tipp;
    };
    const Fall faelle[] = {
        {"Command6", 131, false, "Insert male gender icon"},
        {"Command7", 161, false, "Insert female gender icon"},
        {"Command1", 162, true, "Insert bisexual icon"},
        {"Command2", 163, true, "Icon for 'yearlong plant'"},
        {"Command4", 164, true, "Icon for 'biennial plant'"},
        {"Command3", 165, true, "Icon for 'perennial plant'"},
    };
    for (const Fall& fall : faelle) {
        frmBook& f = offen(QStringLiteral("#2"));
        auto* knopf = f.findChild<QPushButton*>(QString::fromLatin1(fall.knopf));
        ASSERT_NE(knopf, nullptr) << fall.knopf;
        EXPECT_EQ(knopf->toolTip(), QString::fromLatin1(fall.tipp));
        const int stelle = f.r_text().find(QStringLiteral("klein"), 0, RichBox::FindOption::NoHighlight);
        f.r_text().setSelStart(stelle);
        QTest::mouseClick(knopf, Qt::LeftButton);
        const QString zeichen(cp1252::zeichen(fall.code));
        const QString erwartet = fall.abgesetzt ? QStringLiteral(" ") + zeichen + QStringLiteral(" ") : zeichen;
        EXPECT_EQ(f.r_text().ausschnitt(stelle, static_cast<int>(erwartet.size()) + 5),
                  erwartet + QStringLiteral("klein"))
            << fall.knopf;
        EXPECT_EQ(f.r_text().selStart(), stelle + erwartet.size()) << fall.knopf;
        EXPECT_TRUE(f.eintrag().Fixieren_offen) << fall.knopf;
        f.eintrag().Fixieren_offen = false;
        Texttabelle::programm().leeren();
    }
}
