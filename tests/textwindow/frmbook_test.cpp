// The key window through its public methods, offscreen: showing leads in the
// couplet view and in running text, the raw/formatted switch, the closing
// questions and the closing itself, activation, font and name check.
#include "textwindow/frmbook_hilfen.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/hilfe.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"
#include "support/englische_ausgabe.h"
#include "support/hilfeattrappe.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"
#include "textwindow/frmbook.h"
#include "textwindow/uebernahme.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using Antwort = Dialoge::Antwort;

namespace {

// A key whose formatting adds nothing to its text: every result already has
// its blank before the line end and the credit line its date.
const QString kSchluessel = QStringLiteral(
    "Laufkäfer der Heide\r\n"
    "\r\n"
    "#1\tFlügel rot ...2 \r\n"
    "-\tFlügel blau ...3 \r\n"
    "#2\tKopf groß ...Carabus \r\n"
    "-\tKopf klein ...12 \r\n"
    "#3\tBeine lang ...120 \r\n"
    "-\tBeine kurz ...Cychrus \r\n"
    "#120\tHals breit ...Nebria \r\n"
    "#12\tHals schmal ...Calosoma \r\n");

// Gives the text from the first place `teil` occurs to the end. For the last couplet this is
// exactly what the couplet view should show: "#12\t" stands at index 189 of the 219 characters, so
// the tail holds nothing but that couplet.
QString ab(const QString& text, const QString& teil)
{
    // A part that does not occur gives the whole text, because mid() takes the -1 from indexOf()
    // without a length as everything.
    return text.mid(text.indexOf(teil));
}

} // namespace

// The couplet of the first lead takes the title lines above it along, so its excerpt starts at the
// beginning of the text and not at "#1".
TEST_F(Buchfenster, ErsteLeitzifferMitKopf)
{
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#1"));
    const QString anzeige = f.r_text().text();
    EXPECT_TRUE(anzeige.startsWith(QStringLiteral("Laufkäfer der Heide\r\n"))) << anzeige.toStdString();
    EXPECT_TRUE(anzeige.contains(QStringLiteral("#1\tFlügel rot")));
    EXPECT_FALSE(anzeige.contains(QLatin1String("#2")));
    // Ausschnitt_Beginn counts from 1 while indexOf() counts from 0. The excerpt covers indexes 0
    // to 64, and "#2" stands at index 65, so that index is also the length.
    EXPECT_EQ(f.eintrag().Ausschnitt_Beginn, 1);
    EXPECT_EQ(f.eintrag().Ausschnitt_Laenge, kSchluessel.indexOf(QLatin1String("#2")));
    EXPECT_TRUE(sichtbar(f, "r_text"));
    EXPECT_EQ(f.r_text().selStart(), 1);
    // The raw caret stands just after the couplet's "#".
    EXPECT_EQ(f.zieltext().selStart(), kSchluessel.indexOf(QLatin1String("#1")) + 1);
    // Lead numbers are drawn in the lead colour.
    f.r_text().setSelStart(static_cast<int>(anzeige.indexOf(QLatin1String("#1"))) + 1);
    EXPECT_EQ(f.r_text().selColor(), Farben::palette(9));
}

// A lead number must match as a whole. "#120" stands before "#12" in the key, so a search for the
// bare characters "#12" would stop at the wrong couplet.
TEST_F(Buchfenster, ZwoelfIstNichtHundertzwanzig)
{
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#12"));
    EXPECT_TRUE(f.r_text().text().startsWith(QLatin1String("#12\tHals schmal")));
    // The tab belongs to the search: "#12" alone would be found at 161, inside "#120". With the
    // tab it is found at 189, which makes 190 counted from 1.
    EXPECT_EQ(f.eintrag().Ausschnitt_Beginn, kSchluessel.indexOf(QLatin1String("#12\t")) + 1);
    // Words after the number do not disturb the search; the number alone decides which couplet
    // comes up.
    f.Ziel_zeigen(QStringLiteral("#120 Hals breit"));
    EXPECT_TRUE(f.r_text().text().startsWith(QLatin1String("#120\tHals breit")));
    EXPECT_FALSE(f.r_text().text().contains(QLatin1String("#12\t")));
}

// An unknown lead falls back to the first couplet. The test moves to "#2" first, so that the start
// of the text is not simply what was on view already.
TEST_F(Buchfenster, FehlendeLeitzifferZeigtDenAnfangOhneMeldung)
{
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#2"));
    f.Ziel_zeigen(QStringLiteral("#99"));
    EXPECT_TRUE(f.r_text().text().startsWith(QStringLiteral("Laufkäfer der Heide")));
    EXPECT_EQ(f.eintrag().Ausschnitt_Beginn, 1);
}

TEST_F(Buchfenster, ErgebnisUndNamensverweis)
{
    // Both targets stand in the second line of their couplet, the one that begins with "-". The
    // display must still begin at the couplet's own "#" line, so the search has to go back from
    // the place it found.
    frmBook& f = fenster(kSchluessel);
    // "..." and a number: the couplet that points to that lead.
    f.Ziel_zeigen(QStringLiteral("...12"));
    EXPECT_TRUE(f.r_text().text().startsWith(QLatin1String("#2\t")));
    // Written in lower case on purpose: the key has "Cychrus", so names are found whatever their
    // case.
    f.Ziel_zeigen(QStringLiteral("...cychrus"));
    EXPECT_TRUE(f.r_text().text().startsWith(QLatin1String("#3\t")));
}

// In running text the whole key is on view and a lead is selected in it; in the couplet view the
// display holds just the excerpt. The test goes from one to the other and back.
TEST_F(Buchfenster, FliesstextUndTrennungspunkte)
{
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#3"));
    // Kept to show later that moving about in running text leaves the excerpt's bounds alone. For
    // "#3", at index 112, it is 113.
    const int beginn = f.eintrag().Ausschnitt_Beginn;

    f.mnuText_Click();
    EXPECT_TRUE(f.mnuText()->isChecked());
    EXPECT_FALSE(f.mnuGraphik()->isChecked());
    EXPECT_EQ(f.r_text().text(), kSchluessel);
    // The lead that was on view is selected in the running text.
    EXPECT_EQ(f.r_text().selText(), QStringLiteral("#3"));

    // The display now equals the raw text, so positions in the two agree and the selection starts
    // at 189, the index of "#12\t" in the key.
    f.Ziel_zeigen(QStringLiteral("#12"));
    EXPECT_EQ(f.r_text().selStart(), kSchluessel.indexOf(QLatin1String("#12\t")));
    EXPECT_EQ(f.r_text().selText(), QStringLiteral("#12"));
    EXPECT_EQ(f.eintrag().Ausschnitt_Beginn, beginn);
    // Running text already on: nothing happens.
    f.mnuText_Click();
    EXPECT_EQ(f.r_text().selText(), QStringLiteral("#12"));

    // Back to the couplet of the lead at the caret.
    f.mnuGraphik_Click();
    EXPECT_TRUE(f.mnuGraphik()->isChecked());
    EXPECT_FALSE(f.mnuText()->isChecked());
    EXPECT_FALSE(f.mnuRichTextSave()->isEnabled());
    // The caret was left at "#12" by the selection above, and that decides the couplet, not "#3",
    // which was on view before running text was turned on.
    EXPECT_EQ(f.r_text().text(), ab(kSchluessel, QStringLiteral("#12\t")));
    f.mnuGraphik_Click();
    EXPECT_EQ(f.r_text().text(), ab(kSchluessel, QStringLiteral("#12\t")));
}

// With nothing in the display there is no lead at the caret to return to, so the couplet view
// starts with the first one.
TEST_F(Buchfenster, LeereAnzeigeFuehrtZurErstenLeitziffer)
{
    frmBook& f = fenster(kSchluessel);
    f.mnuText_Click();
    EXPECT_EQ(f.r_text().selStart(), 0);
    // Emptied by the program, which is an edit to carry over like any other;
    // dropped here.
    f.r_text().setText(QString());
    SkriptDialoge dialoge;
    // Emptying the display counts as an unsaved edit, so leaving running text asks first. The
    // answer No keeps the raw text as it was, and the first couplet can then be built from it.
    dialoge.meldung(QStringLiteral("in den Rohtext übertragen werden"), Dialoge::Antwort::Nein);
    f.mnuGraphik_Click();
    EXPECT_TRUE(f.r_text().text().startsWith(QStringLiteral("Laufkäfer")));
}

// Switching views must neither change the raw text nor lose the place: the lead at the caret of
// one view is the lead the other one opens at.
TEST_F(Buchfenster, WechselZumRohtextUndZurueckBehaeltDenText)
{
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#3"));
    // Any place inside the couplet will do. The raw text then has "#3" selected, not the character
    // at the caret.
    f.r_text().setSelStart(5);

    f.wechsel_Click();
    EXPECT_TRUE(sichtbar(f, "zieltext"));
    EXPECT_FALSE(sichtbar(f, "r_text"));
    // The tag names the view the button leads to, not the one on show: while the raw text is
    // visible it reads "Formatiert". The entry's Ansicht in the table of open texts has to follow
    // it.
    EXPECT_EQ(f.wechselTag(), QStringLiteral("Formatiert"));
    EXPECT_EQ(f.Wechsel()->text(), QStringLiteral("F&ormatiert"));
    EXPECT_EQ(f.eintrag().Ansicht, QStringLiteral("Formatiert"));
    EXPECT_FALSE(f.Edit()->isEnabled());
    EXPECT_EQ(f.zieltext().text(), kSchluessel);
    EXPECT_EQ(f.zieltext().selText(), QStringLiteral("#3"));

    // Back, at the lead of the raw caret.
    f.zieltext().setSelStart(static_cast<int>(kSchluessel.indexOf(QLatin1String("#120"))) + 3);
    f.wechsel_Click();
    EXPECT_TRUE(sichtbar(f, "r_text"));
    EXPECT_FALSE(sichtbar(f, "zieltext"));
    EXPECT_EQ(f.wechselTag(), QStringLiteral("Rohtext"));
    EXPECT_EQ(f.Wechsel()->text(), QStringLiteral("R&ohtext"));
    EXPECT_TRUE(f.Edit()->isEnabled());
    EXPECT_TRUE(f.r_text().text().startsWith(QLatin1String("#120\t")));
    EXPECT_EQ(f.zieltext().text(), kSchluessel);

    // From the raw text's start: the first couplet.
    f.wechsel_Click();
    // Position 0 lies in the title, before any lead; the switch then takes the first couplet.
    f.zieltext().setSelStart(0);
    f.wechsel_Click();
    EXPECT_TRUE(f.r_text().text().startsWith(QStringLiteral("Laufkäfer")));
}

// The choice between running text and couplets outlives a visit to the raw text. Coming back, the
// whole key is shown again with the lead of the raw caret selected.
TEST_F(Buchfenster, FliesstextBleibtBeimWechsel)
{
    frmBook& f = fenster(kSchluessel);
    f.mnuText_Click();
    f.wechsel_Click();
    f.zieltext().setSelStart(static_cast<int>(kSchluessel.indexOf(QLatin1String("#2"))) + 1);
    f.wechsel_Click();
    EXPECT_TRUE(f.mnuText()->isChecked());
    EXPECT_EQ(f.r_text().text(), kSchluessel);
    EXPECT_EQ(f.r_text().selText(), QStringLiteral("#2"));
}

// Struck-out text in the display stops the switch to the raw text: a message comes up, and both
// the visible view and the tag stay as they were.
TEST_F(Buchfenster, DurchgestrichenesHaeltDenWechselAuf)
{
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#2"));
    // In "#2\tKopf groß" the four characters from position 4 are "opf ", so a part of a word is
    // enough to hold the switch up.
    f.r_text().setSelStart(4);
    f.r_text().setSelLength(4);
    f.r_text().setSelStrikeThru(true);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("durchgestrichenen Text"));
    f.wechsel_Click();
    EXPECT_TRUE(sichtbar(f, "r_text"));
    EXPECT_EQ(f.wechselTag(), QStringLiteral("Rohtext"));
}

// A text without leads has no couplet to show. The window says so once and goes over to the raw
// text by itself.
TEST_F(Buchfenster, TextOhneLeitziffernZeigtSichRoh)
{
    frmBook& f = fenster(QStringLiteral("Nur eine Notiz\r\n"));
    {
        // The script lives in this block alone, so the second call further down runs without any
        // answer prepared for it.
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("Es ist noch keine Leitziffer #1 vorhanden"));
        f.Ziel_zeigen(QStringLiteral("#1"));
        // Must hold before the first entry of the log is read below; otherwise that access would
        // reach into an empty list.
        ASSERT_EQ(dialoge.protokoll().size(), 1);
        EXPECT_EQ(dialoge.protokoll()[0].titel, QStringLiteral("Text geladen"));
    }
    EXPECT_TRUE(sichtbar(f, "zieltext"));
    EXPECT_FALSE(sichtbar(f, "r_text"));
    EXPECT_EQ(f.wechselTag(), QStringLiteral("Formatiert"));
    EXPECT_FALSE(f.Edit()->isEnabled());
    // Already raw: no message, nothing changes.
    f.Ziel_zeigen(QStringLiteral("#1"));
    EXPECT_EQ(f.zieltext().text(), QStringLiteral("Nur eine Notiz\r\n"));
}

// An edit in the couplet view replaces just the excerpt it came from. The raw text before and
// after that couplet must stay the same to the character.
TEST_F(Buchfenster, BearbeiteterTrennungspunktGehtInDenRohtext)
{
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#2"));
    RichBox& anzeige = f.r_text();
    // find() gives the position in the display, not in the raw text; a negative value means the
    // word is not there.
    const int k = anzeige.find(QStringLiteral("klein"), 0);
    ASSERT_GE(k, 0);
    anzeige.setSelStart(k);
    anzeige.setSelLength(5);
    anzeige.setSelText(QStringLiteral("winzig"));
    // Marks the display as holding edits that the raw text lacks. The next Ziel_zeigen carries
    // them over, clears this mark and sets Geaendert, since the text now differs from its file.
    f.eintrag().Fixieren_offen = true;

    // Moving on carries the edit over first, exactly into its couplet.
    f.Ziel_zeigen(QStringLiteral("#3"));
    // "winzig" is one character longer than "klein", so the text behind the couplet moves: "#3"
    // goes from index 112 to 113. Comparing the whole text shows that neither a character is lost
    // there nor one doubled.
    QString erwartet = kSchluessel;
    erwartet.replace(QLatin1String("Kopf klein"), QLatin1String("Kopf winzig"));
    EXPECT_EQ(f.zieltext().text(), erwartet);
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    EXPECT_EQ(f.sichernFarbe(), Farben::offeneArbeit());
    EXPECT_TRUE(f.r_text().text().startsWith(QLatin1String("#3\t")));
}

// An empty display with no edit pending must not be taken for a couplet whose text was deleted.
// Neither the switch nor Sichern(1) may write it back.
TEST_F(Buchfenster, LeereAnzeigeLoeschtDenRohtextNicht)
{
    // A file just loaded: no couplet shown yet, the display empty.
    frmBook& f = fenster(kSchluessel);
    f.wechsel_Click();
    EXPECT_EQ(f.zieltext().text(), kSchluessel);
    Sichern(1);
    EXPECT_EQ(f.zieltext().text(), kSchluessel);
}

// Closing takes the window out of the table of open texts, and 0 then stands for no current text.
// The fixture still owns the window until TearDown.
TEST_F(Buchfenster, UnveraendertSchliesstOhneFrage)
{
    frmBook& f = fenster(kSchluessel);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_EQ(Aktueller_Text(), 0);
}

// Cancel leaves the window open and the text marked as changed; No closes it and drops the
// changes. The path does not matter here, as neither answer saves.
TEST_F(Buchfenster, SchliessfrageAbbrechenUndNein)
{
    frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), QStringLiteral("/fehlt/heide.txt"));
    f.eintrag().Geaendert = true;
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Änderungen des textes speichern in heide.txt?"), Antwort::Abbrechen);
    EXPECT_FALSE(f.close());
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_EQ(dialoge.protokoll()[0].titel, QStringLiteral("Änderungen nicht gesichert"));
    EXPECT_EQ(dialoge.protokoll()[0].knoepfe, Dialoge::Knoepfe::JaNeinAbbrechen);

    dialoge.meldung(QStringLiteral("speichern in heide.txt"), Antwort::Nein);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Textanzahl(), 0);
}

// Yes closes the window only if the save went through. A cancelled Save As and a failed write both
// leave the window open and the text marked as changed.
TEST_F(Buchfenster, JaMitMisslungenerSicherungBehaeltDasFenster)
{
    const QString ohneNamen = Edition::aktuell().ohneNamen;
    struct Fall
    {
        QString name;
        QString pfad;
        QString meldung;   // "" = Save As, cancelled
    };
    // The three cases take three ways of saving: an unnamed text asks for a file name, ".rtf"
    // saves as rich text and ".txt" as plain text. The last two fail because the folder "weg" does
    // not exist.
    const QList<Fall> faelle = {
        {ohneNamen, ohneNamen, QString()},
        {QStringLiteral("heide.rtf"), m_ordner.filePath(QStringLiteral("weg/heide.rtf")),
         QStringLiteral("in Sub mnuRichTextSave")},
        {QStringLiteral("heide.txt"), m_ordner.filePath(QStringLiteral("weg/heide.txt")),
         QStringLiteral("in Sub mnuTextSave")},
    };
    for (const Fall& fall : faelle) {
        frmBook& f = fenster(kSchluessel, fall.name, fall.pfad);
        f.eintrag().Geaendert = true;
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("speichern in ") + fall.name, Antwort::Ja);
        // An empty message stands for the unnamed text: what follows the question is the file
        // dialog, closed without a choice, instead of an error message.
        if (fall.meldung.isEmpty())
            dialoge.dateiSpeichern(std::nullopt);
        else
            dialoge.meldung(fall.meldung);
        EXPECT_FALSE(f.close()) << fall.name.toStdString();
        EXPECT_EQ(Textanzahl(), 1);
        EXPECT_TRUE(f.eintrag().Geaendert);
        // The window stays open, so its entry has to be removed by hand; the next round expects to
        // find exactly one open text.
        Texttabelle::programm().leeren();
    }
    // A failed save must not leave the missing folder behind either.
    EXPECT_FALSE(QFile::exists(m_ordner.filePath(QStringLiteral("weg"))));
}

// The file exists with other content beforehand, so the test shows that saving replaces it and
// does not just create it.
TEST_F(Buchfenster, JaSpeichertEinenTextMitNamen)
{
    const QString pfad = m_ordner.filePath(QStringLiteral("heide.txt"));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), pfad);
    f.eintrag().Geaendert = true;
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("speichern in heide.txt"), Antwort::Ja);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Textanzahl(), 0);
    QFile neu(pfad);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    // The file is written in code page 1252, with one byte for each character: the 219 characters
    // of the key give 219 bytes. In UTF-8 the umlauts and the "ß" would make it longer.
    EXPECT_EQ(neu.readAll(), cp1252::kodieren(kSchluessel));
}

// When the disk is full, neither the edits nor the earlier file may be lost: the window stays open
// and the old bytes stay on the disk.
TEST_F(Buchfenster, JaAufVolleFestplatteBehaeltFensterUndAlteDatei)
{
    VollerDatentraeger platte;
    // The full disk has to be provided by the machine; where that is not possible the test is
    // skipped with the reason and does not fail.
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString pfad = platte.pfad(QStringLiteral("heide.txt"));
    // Order matters: the old file has to be written while there is still room, and the disk filled
    // after it.
    schreiben(pfad, "alt");
    ASSERT_TRUE(platte.fuellen());
    frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), pfad);
    f.eintrag().Geaendert = true;
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("speichern in heide.txt"), Antwort::Ja)
        .meldung(QStringLiteral(" in Sub mnuTextSave"));
    EXPECT_FALSE(f.close());
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(f.eintrag().Geaendert);
    ASSERT_EQ(dialoge.protokoll().size(), 2u);
    // The message passes on the system's own error text, so the author learns why the save failed.
    EXPECT_TRUE(dialoge.protokoll()[1].text.contains(QStringLiteral("No space left on device")))
        << dialoge.protokoll()[1].text.toStdString();
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
}

// Closing with pending display edits asks twice, and in this order: first whether to carry them
// into the raw text, then whether to save the file. The first answer can be what makes the second
// question necessary.
TEST_F(Buchfenster, OffeneAenderungenZuerstInDenRohtext)
{
    frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), QStringLiteral("/fehlt/heide.txt"));
    f.Ziel_zeigen(QStringLiteral("#12"));
    const int k = f.r_text().find(QStringLiteral("schmal"), 0);
    f.r_text().setSelStart(k);
    f.r_text().setSelLength(6);
    f.r_text().setSelText(QStringLiteral("eng"));
    f.eintrag().Fixieren_offen = true;

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Sollen die Änderungen in heide.txt in den Rohtext übertragen werden"),
                    Antwort::Ja)
        .meldung(QStringLiteral("speichern in heide.txt"), Antwort::Abbrechen);
    // Cancelling the second question does not undo the first answer: "eng" is in the raw text by
    // now, and the text counts as changed.
    EXPECT_FALSE(f.close());
    EXPECT_EQ(dialoge.protokoll()[0].titel, QStringLiteral("Trennungspunkt wechseln"));
    EXPECT_TRUE(f.zieltext().text().contains(QLatin1String("#12\tHals eng")));
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_FALSE(f.eintrag().Fixieren_offen);

    // No drops the display's edits; an unchanged text then closes.
    f.eintrag().Fixieren_offen = true;
    // Cleared by hand, as Geaendert is still set from the first attempt and would bring up the
    // question about saving.
    f.eintrag().Geaendert = false;
    dialoge.meldung(QStringLiteral("in den Rohtext"), Antwort::Nein);
    EXPECT_TRUE(f.close());
}

// Window numbers are places in the table, counted from 1. When one closes, those behind it move up
// and get new titles, while those before it are left alone.
TEST_F(Buchfenster, SchliessenNummeriertDieUebrigenFenster)
{
    const QString pfad = m_ordner.filePath(QStringLiteral("amara.txt"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    frmBook& eins = fenster(kSchluessel, QStringLiteral("carabus.txt"), QStringLiteral("/fehlt/carabus.txt"));
    frmBook& zwei = fenster(kSchluessel, QStringLiteral("nebria.txt"), QStringLiteral("/fehlt/nebria.txt"));
    frmBook& drei = fenster(kSchluessel, QStringLiteral("amara.txt"), pfad);
    // The third window's entry. Its copy number is the "( 1)" in the title expected below.
    Texttabelle::programm()[3].Kopie_Nr = 1;
    // A title of the test's own, so that any new titling of the first window would show.
    eins.setWindowTitle(QStringLiteral("eins"));

    EXPECT_TRUE(zwei.close());
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(Textfenster(2), &drei);
    EXPECT_EQ(Fensternummer(&drei), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname, QStringLiteral("amara.txt"));
    // The number has moved from 3 to 2 and is set to two places, hence the two blanks before it.
    // The title shows the file name with a capital, while the table keeps "amara.txt".
    EXPECT_TRUE(drei.windowTitle().startsWith(QLatin1String("Bestimmungstabelle  2: Amara.txt( 1) - ")));
    EXPECT_EQ(eins.windowTitle(), QStringLiteral("eins"));
}

// Closing the last window stores its group in the settings. Bearbeiter holds a number, the entry
// under that number in "bearbeiter" holds a name, and the section of that name receives the group.
TEST_F(Buchfenster, LetztesFensterMerktSichDieGruppe)
{
    Einstellungen.Bearbeiter = QStringLiteral("1");
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("bearbeiter"), QStringLiteral("1"), QStringLiteral("anna")));
    frmBook& f = fenster(kSchluessel);
    f.eintrag().Gruppe = QStringLiteral("carab");
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Ini_lesen(QStringLiteral("anna"), QStringLiteral("gruppe"), QString()), QStringLiteral("carab"));
}

// Activating a window makes its text the current one and brings the frame's page button in line
// with that text's HTML page.
TEST_F(Buchfenster, AktivierungBringtDenSeitenknopfInEinklang)
{
    RahmenAttrappe rahmen;
    const QString text = m_ordner.filePath(QStringLiteral("heide.txt"));
    const QString seite = m_ordner.filePath(QStringLiteral("heide.htm"));
    frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), text);
    frmBook& anderes = fenster(kSchluessel);
    f.eintrag().HTML_Pfad = seite;
    ASSERT_EQ(Aktueller_Text(), 2);
    // Some colour the window does not set itself, so that the reset to an invalid one can be seen.
    // The page file does not exist at this point.
    rahmen.farbe = QColor(1, 2, 3);

    f.Form_Activate();
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_FALSE(rahmen.farbe.isValid());

    schreiben(seite, "<html></html>");
    // The page on disk is exactly as old as the noted change: the button turns green.
    f.eintrag().Aenderungszeit = QFileInfo(seite).lastModified();
    f.Form_Activate();
    EXPECT_EQ(rahmen.farbe, QColor(0, 255, 0));
    // The noted change is now five seconds later than the page, which turns the button yellow. The
    // frame's album setting goes into the text's entry on the same activation.
    f.eintrag().Aenderungszeit = QFileInfo(seite).lastModified().addSecs(5);
    rahmen.album = 1;
    f.Form_Activate();
    EXPECT_EQ(rahmen.farbe, QColor(255, 255, 0));
    EXPECT_EQ(f.eintrag().Ganzes_Album, 1);

    // A window outside the table does nothing.
    frmBook fremd;
    fremd.Form_Activate();
    EXPECT_EQ(Aktueller_Text(), 1);
    anderes.Form_Activate();
    EXPECT_EQ(Aktueller_Text(), 2);
}

// The font belongs to the program's settings, not to one window. A change goes into the settings,
// the settings file and the text on display.
TEST_F(Buchfenster, SchriftgroesseUndSchriftart)
{
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#2"));
    Einstellungen.Schriftgroesse = 11;
    f.mnuGroesser_Click();
    EXPECT_EQ(Einstellungen.Schriftgroesse, 12);
    EXPECT_EQ(Ini_lesen(QStringLiteral("schrift"), QStringLiteral("size"), QString()), QStringLiteral("12"));
    f.r_text().setSelStart(5);
    EXPECT_EQ(f.r_text().selFontSize(), 12);

    // The size stops at 72 upwards and at 6 downwards; a further click at either end changes
    // nothing.
    Einstellungen.Schriftgroesse = 72;
    f.mnuGroesser_Click();
    EXPECT_EQ(Einstellungen.Schriftgroesse, 72);
    Einstellungen.Schriftgroesse = 6;
    f.mnuKleiner_Click();
    EXPECT_EQ(Einstellungen.Schriftgroesse, 6);

    SkriptDialoge dialoge;
    // Cancel, and the same font again, change nothing.
    dialoge.schrift(std::nullopt);
    f.mnuSchriftart_Click();
    QFont gleich(Einstellungen.Schriftart);
    // Name and size are both those in force, the size being 6 since the lower limit was tried
    // above.
    gleich.setPointSize(6);
    dialoge.schrift(gleich);
    // A marker in place of the size: had the click written the same font again, it would be gone.
    // It is stored under "Size" and read as "size", so the case of a key does not matter.
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("schrift"), QStringLiteral("Size"), QStringLiteral("unberuehrt")));
    f.mnuSchriftart_Click();
    EXPECT_EQ(Ini_lesen(QStringLiteral("schrift"), QStringLiteral("size"), QString()), QStringLiteral("unberuehrt"));

    QFont andere(QStringLiteral("DejaVu Serif"));
    // A broken size is rounded, not cut: 13.6 becomes 14, where cutting would give 13.
    andere.setPointSizeF(13.6);
    dialoge.schrift(andere);
    f.mnuSchriftart_Click();
    EXPECT_EQ(Einstellungen.Schriftart, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(Einstellungen.Schriftgroesse, 14);
    EXPECT_EQ(Ini_lesen(QStringLiteral("schrift"), QStringLiteral("font"), QString()), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("schrift"), QStringLiteral("size"), QString()), QStringLiteral("14"));
    f.r_text().setSelStart(5);
    EXPECT_EQ(f.r_text().selFontName(), QStringLiteral("DejaVu Serif"));
}

TEST_F(Buchfenster, NamenspruefungEinUndAus)
{
    RahmenAttrappe rahmen;
    frmBook& f = fenster(kSchluessel);
    f.DDE_Click();
    EXPECT_TRUE(f.DDE()->isChecked());
    EXPECT_TRUE(f.eintrag().Namen_geprueft);
    EXPECT_EQ(rahmen.ddeStarts, 1);
    // Turning the check off clears the tick and the mark on the text but opens no link, so the
    // count of starts stays at 1.
    f.DDE_Click();
    EXPECT_FALSE(f.DDE()->isChecked());
    EXPECT_FALSE(f.eintrag().Namen_geprueft);
    EXPECT_EQ(rahmen.ddeStarts, 1);
}

// A companion that does not come up: the item stays unticked, names are
// not taken as checked.
TEST_F(Buchfenster, NamenspruefungOhneVerbindungBleibtAus)
{
    RahmenAttrappe rahmen;
    // Has to be set before the click: ddeStarten() copies it into ddeOffen, which ddeVerbunden()
    // then reports. The attempt is still counted once.
    rahmen.ddeKommtHoch = false;
    frmBook& f = fenster(kSchluessel);
    f.DDE_Click();
    EXPECT_FALSE(f.DDE()->isChecked());
    EXPECT_FALSE(f.eintrag().Namen_geprueft);
    EXPECT_EQ(rahmen.ddeStarts, 1);
}

TEST_F(Buchfenster, NamenslisteAusDemRohtext)
{
    frmBook& f = fenster(kSchluessel);
    f.Namensliste_neu();
    QStringList eintraege;
    for (int i = 0; i < f.Taxliste()->count(); ++i)
        eintraege << f.Taxliste()->item(i)->text();
    // Results that are numbers lead to other couplets and do not count as names. The names come
    // sorted, not in the order of the key, where Carabus is first and Calosoma last; the entry for
    // cancelling stands before them.
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("<Abbrechen>"), QStringLiteral("Calosoma"),
                                      QStringLiteral("Carabus"), QStringLiteral("Cychrus"),
                                      QStringLiteral("Nebria")}));
    // Filling the list does not bring it up.
    EXPECT_FALSE(f.Taxliste()->isVisibleTo(&f));
}

// Form_Load takes its captions and the state of its menus from the settings, so these have to be
// in place before the call.
TEST_F(Buchfenster, LadenSetztMenuesUndBeschriftungen)
{
    Einstellungen.Bearbeiter = QStringLiteral("3");
    Einstellungen.Datenbankprogramm.clear();
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp3"), QStringLiteral("hostname"), QStringLiteral("ftp.example.org")));
    frmBook f;
    f.Form_Load();
    // The upload entries name their server; one without a host keeps its
    // own caption and cannot be chosen.
    EXPECT_EQ(f.mnuExport_1()->text(), QStringLiteral("&1 HTML exportieren : ftp.example.org"));
    EXPECT_EQ(f.mnuExport_2()->text(), QStringLiteral("&2 HTML exportieren FTP2"));
    EXPECT_FALSE(f.mnuExport_2()->isEnabled());
    EXPECT_FALSE(f.DDE()->isEnabled());
    EXPECT_TRUE(sichtbar(f, "r_text"));
    Einstellungen.Datenbankprogramm = QStringLiteral("/opt/kalmex");
    // The setting is read on loading, so the changed program path takes effect with this second
    // call.
    f.Form_Load();
    EXPECT_TRUE(f.DDE()->isEnabled());
    // The fixture's clean-up does not reset this setting, and without this line it would carry
    // over into the tests that follow.
    Einstellungen.Datenbankprogramm.clear();
}

// Covers the state of a new window before anything is loaded, once for each language: captions,
// positions and even the set of buttons differ.
TEST_F(Buchfenster, EntwurfBeiderProgramme)
{
    {
        // The German window ends with this block, before the language changes; the English one is
        // created after the change, as the constructor already sets captions and positions by
        // language.
        frmBook f;
        EXPECT_EQ(f.wechselTag(), QStringLiteral("Rohtext"));
        EXPECT_TRUE(f.mnuGraphik()->isChecked());
        EXPECT_FALSE(f.mnuText()->isChecked());
        EXPECT_FALSE(f.mnuBackup()->isEnabled());
        EXPECT_TRUE(sichtbar(f, "r_text"));
        EXPECT_FALSE(sichtbar(f, "zieltext"));
        EXPECT_FALSE(sichtbar(f, "Taxliste"));
        EXPECT_FALSE(sichtbar(f, "P_Text"));
        EXPECT_EQ(f.P_Text()->text(), QStringLiteral("Text1"));
        EXPECT_EQ(f.Formtext().anzeige(), nullptr);
        EXPECT_NE(f.findChild<QPushButton*>(QStringLiteral("Command11")), nullptr);
        EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("Command6"))->text(), QString(QChar(0x0192)));
        EXPECT_EQ(f.Sichern()->text(), QStringLiteral("S&peichern"));
        // 296 pixels in the German window, against 272 in the English one.
        EXPECT_EQ(f.Sichern()->x(), 4440 / 15);
    }
    EnglischeAusgabe englisch;
    frmBook f;
    EXPECT_EQ(f.wechselTag(), QStringLiteral("Raw text"));
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("Command11")), nullptr);
    EXPECT_EQ(f.Sichern()->text(), QStringLiteral("&Save"));
    EXPECT_EQ(f.Sichern()->x(), 4080 / 15);
    EXPECT_EQ(f.mnuText()->text(), QStringLiteral("&Whole text"));
}

// The tag that steers the switch is itself a word of the language. Both directions are tried, as
// the way back has to recognise the English tag just as the German one.
TEST_F(Buchfenster, EnglischerWechsel)
{
    EnglischeAusgabe englisch;
    frmBook& f = fenster(kSchluessel);
    f.Ziel_zeigen(QStringLiteral("#2"));
    f.wechsel_Click();
    EXPECT_EQ(f.wechselTag(), QStringLiteral("formatted"));
    EXPECT_EQ(f.Wechsel()->text(), QStringLiteral("F&ormatted"));
    f.wechsel_Click();
    EXPECT_EQ(f.wechselTag(), QStringLiteral("Raw text"));
    EXPECT_TRUE(f.r_text().text().startsWith(QLatin1String("#2\t")));
}

TEST_F(Buchfenster, HilfeZeigtDieSeiteDerTabellenfenster)
{
    Hilfeattrappe hilfe;
    frmBook f;
    f.mnuHelp_Click();
    // Comparing the whole list shows that exactly one page was opened, and once.
    EXPECT_EQ(hilfe.seiten, QStringList{QStringLiteral("textseiten.html")});
}
