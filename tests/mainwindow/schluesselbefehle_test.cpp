// A key window's commands on its whole key and its file, in a real frame:
// the name list, renumbering, the pointer removal, the reference search from
// the display, new key, backup, rename and delete.
#include "mainwindow/verweise_hilfen.h"
#include "support/englische_ausgabe.h"

#include <QAction>
#include <QListWidget>
#include <QTabBar>
#include <QTest>

using Antwort = Dialoge::Antwort;

namespace {

// The fixture builds on `Verweise`, which supplies the frame `mdi`, the folder `stamm` and the
// helpers that write a key file and open it in a window. Commands mostly run by triggering the
// window's own menu action, so the link from action to handler is tested too; a few tests call a
// `..._Click` handler directly. Tests that leave a text marked clear `Geaendert` or
// `Fixieren_offen` at the end, so that no open change is pending when the window goes.
class Schluesselbefehle : public Verweise
{
protected:
    // Finds an action among the window's children by its object name. An unknown name gives null,
    // and the callers use the result at once, so the names here must match those the window sets.
    static QAction* punkt(frmBook* f, const char* name)
    {
        return f->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Reads a key file back as text. The bytes are decoded from cp1252 and the line ends stay
    // "\r\n", so the result can be compared directly with the strings the tests wrote. A file that
    // cannot be opened gives a null string, which compares equal to an empty one; compare only
    // with text that is not empty.
    static QString gelesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? cp1252::dekodieren(f.readAll()) : QString();
    }
    // Clicks the entry `name` of the window's name list, as the author does.
    static void namenKlicken(frmBook* f, const QString& name)
    {
        // The list must be shown first: the click below needs a visible item with a position. A
        // failed ASSERT here leaves only this helper, and the calling test goes on.
        punkt(f, "mnuTaxliste")->trigger();
        QListWidget* liste = f->Taxliste();
        ASSERT_TRUE(liste->isVisible());
        // Exactly one hit is demanded, also for a name that the key refers to several times.
        const QList<QListWidgetItem*> treffer = liste->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << name.toStdString();
        // Item views take mouse events on their viewport, and `visualItemRect` gives its rectangle
        // in viewport coordinates, so the click has to go there and not to the list itself.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer[0]).center());
        EXPECT_FALSE(liste->isVisible());
    }
    // The display's selection of `text`.
    static void auswaehlen(frmBook* f, const QString& text)
    {
        // Takes the first occurrence only. The offset in `text()` serves directly as the selection
        // start, so both must count line ends in the same way.
        const int p = static_cast<int>(f->r_text().text().indexOf(text));
        ASSERT_GE(p, 0) << text.toStdString();
        f->r_text().setSelStart(p);
        f->r_text().setSelLength(static_cast<int>(text.size()));
    }
};

// Five references in three leads: two are numbers ("...2", "...1234"), two name Carabus under
// different leads, and one names Nebria. "Calosoma" stands without dots and so is no reference.
const QString kNamen = QStringLiteral(
    "Kopf\r\n"
    "\r\n"
    "#1\tFlügel rot ...2 \r\n"
    "-\tFlügel blau ...Carabus \r\n"
    "#2\tKopf groß ...Nebria \r\n"
    "-\tKopf klein ...1234 \r\n"
    "#1234 \tHals schmal ...Carabus \r\n"
    "-\tHals breit Calosoma \r\n");

} // namespace

TEST_F(Schluesselbefehle, NamenslisteFuehrtZuDenLeitzahlen)
{
    const int n = oeffnen(datei(QStringLiteral("carab/ascii/namen.txt"), kNamen));
    frmBook* f = fenster(n);
    // Built by the load, sorted, "<Abbrechen>" first.
    ASSERT_TRUE(punkt(f, "mnuTaxliste")->isEnabled());
    // The five references shrink to two names: the numbers drop out and Carabus is listed once.
    // With "<Abbrechen>" that makes three entries.
    QStringList eintraege;
    for (int i = 0; i < f->Taxliste()->count(); ++i)
        eintraege << f->Taxliste()->item(i)->text();
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("<Abbrechen>"), QStringLiteral("Carabus"),
                                      QStringLiteral("Nebria")}));

    // "...Carabus" twice: first, second, and again the first lead; the
    // four-digit lead is shown whole.
    const auto zeigt = [f](const char* lead) {
        // Exactly one "#" in the display means that the chosen lead is shown alone, not merely
        // scrolled to within the whole key.
        return f->r_text().text().contains(QString::fromUtf8(lead))
               && f->r_text().text().count(u'#') == 1;
    };
    namenKlicken(f, QStringLiteral("Carabus"));
    EXPECT_TRUE(zeigt("#1\tFlügel rot"));
    namenKlicken(f, QStringLiteral("Carabus"));
    // The second Carabus stands under lead 1234, so the same click on the same entry has to move
    // on from lead 1.
    EXPECT_TRUE(zeigt("#1234 \tHals schmal"));
    namenKlicken(f, QStringLiteral("Carabus"));
    EXPECT_TRUE(zeigt("#1\tFlügel rot"));
    // Another name starts at its own first reference, whatever place the search for Carabus had
    // reached.
    namenKlicken(f, QStringLiteral("Nebria"));
    EXPECT_TRUE(zeigt("#2\tKopf groß"));

    // A name gone from the text since the list was built.
    f->zieltext().setText(QStringLiteral("#1\tx ...Carabus\r\n"));
    {
        // Only the raw text was replaced, so the list still offers Nebria and the entry can be
        // clicked; the search then has to report the miss.
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("...Nebria nicht gefunden"));
        namenKlicken(f, QStringLiteral("Nebria"));
    }
    // The rebuild on request reads the raw text as it is now.
    punkt(f, "mnuListe")->trigger();
    // "<Abbrechen>" and Carabus remain.
    EXPECT_EQ(f->Taxliste()->count(), 2);
}

TEST_F(Schluesselbefehle, NeuNumerierenMitStartnummer)
{
    // The key covers each kind of target: "...7" and ">>>5" point to existing leads, "...9" to
    // none, and "...Carabus" is a name.
    const int n = oeffnen(datei(QStringLiteral("carab/ascii/zahlen.txt"),
                                QStringLiteral("Kopf\r\n#5 Kopf rot ...7\r\n- Kopf schwarz ...9\r\n"
                                               "#7 Beine lang >>>5\r\n- Beine kurz ...Carabus\r\n")));
    frmBook* f = fenster(n);
    {
        SkriptDialoge dialoge;
        // An answer that is no number ends the command without a message; none is scripted here.
        dialoge.eingabe(QStringLiteral("Startnummer eingeben"), QStringLiteral("abc"));
        punkt(f, "mnuNummern")->trigger();
        EXPECT_FALSE(Texttabelle::programm()[n].Geaendert);
        // 40000 is a number but lies above 32767, the upper end of a signed 16-bit value, so this
        // time a message is due.
        dialoge.eingabe(QStringLiteral("Startnummer eingeben"), QStringLiteral("40000"))
            .meldung(QStringLiteral("-32768 und 32767"));
        punkt(f, "mnuNummern")->trigger();
        EXPECT_FALSE(Texttabelle::programm()[n].Geaendert);
        dialoge.eingabe(QStringLiteral("Startnummer eingeben"), QStringLiteral("10"));
        punkt(f, "mnuNummern")->trigger();
    }
    // Starting from 10, lead 5 becomes 10 and lead 7 becomes 11. The references follow: "...7"
    // turns into "...11" and ">>>5" into ">>>10". The missing target 9 is kept visible as
    // "Ohne_Ziel(9)", and the name is left as it is.
    EXPECT_EQ(f->zieltext().text(), QStringLiteral("Kopf\r\n#10 Kopf rot ...11\r\n- Kopf schwarz ...Ohne_Ziel(9)\r\n"
                                                   "#11 Beine lang >>>10\r\n- Beine kurz ...Carabus\r\n"));
    EXPECT_TRUE(Texttabelle::programm()[n].Geaendert);
    EXPECT_TRUE(f->r_text().text().contains(QStringLiteral("#10 Kopf rot")));

    // Two leads of one number: named, nothing changes.
    f->zieltext().setText(QStringLiteral("#4 a\r\n#4 b ...4\r\n"));
    SkriptDialoge dialoge;
    dialoge.eingabe(QStringLiteral("Startnummer"), QStringLiteral("1"))
        .meldung(QStringLiteral("Die Leitzahl #4 kommt mehrfach vor!"));
    punkt(f, "mnuNummern")->trigger();
    // The text is still the old one, even though the start number had been accepted: the duplicate
    // has to be found before anything is written back.
    EXPECT_EQ(f->zieltext().text(), QStringLiteral("#4 a\r\n#4 b ...4\r\n"));
}

TEST_F(Schluesselbefehle, ZeigerLoeschenInBeidenProgrammen)
{
    // Covers the braces that must stay, in the two lines above the first lead, beside those that
    // must go: "{12}", "{7*}" and the empty "{}". The blanks around a removed pointer are kept,
    // which is why two stand between "Carabus" and "nemoralis" afterwards.
    const QString text = QStringLiteral("Titel {Kopf}\r\nVon A {Erstellt am: 1.1.2020}\r\n"
                                        "#1 Carabus {12} nemoralis {7*} x {} y {34\r\n");
    // The braces of every pointer go, an emptied one's too; an unclosed one stays.
    const QString ohne = QStringLiteral("Titel {Kopf}\r\nVon A {Erstellt am: 1.1.2020}\r\n"
                                        "#1 Carabus  nemoralis  x  y {34\r\n");
    for (const bool englisch : {false, true}) {
        // Declared outside the `if` so that the English edition lasts for the whole pass, from
        // opening the key to closing it.
        std::unique_ptr<EnglischeAusgabe> ausgabe;
        if (englisch)
            ausgabe = std::make_unique<EnglischeAusgabe>();
        const int n = oeffnen(datei(englisch ? QStringLiteral("carab/ascii/pointers.txt")
                                             : QStringLiteral("carab/ascii/zeiger.txt"),
                                    text));
        frmBook* f = fenster(n);
        SkriptDialoge dialoge;
        const QString frage = englisch ? QStringLiteral("Should the links to database really be deleted")
                                       : QStringLiteral("Sollen die Datenbankzeiger wirklich gelöscht werden");
        // Answering No must leave both the raw text and the change mark untouched; the same window
        // is then asked again and answered Yes.
        dialoge.meldung(frage, Antwort::Nein);
        punkt(f, "mnuZeiger")->trigger();
        EXPECT_EQ(f->zieltext().text(), text) << englisch;
        EXPECT_FALSE(Texttabelle::programm()[n].Geaendert) << englisch;
        dialoge.meldung(frage, Antwort::Ja);
        punkt(f, "mnuZeiger")->trigger();
        EXPECT_EQ(f->zieltext().text(), ohne) << englisch;
        EXPECT_TRUE(Texttabelle::programm()[n].Geaendert) << englisch;
        // Both marks are cleared before `close()`, so the window closes without a pending change
        // and the next pass starts clean of it.
        Texttabelle::programm()[n].Geaendert = false;
        Texttabelle::programm()[n].Fixieren_offen = false;
        f->close();
    }
}

TEST_F(Schluesselbefehle, VerweisSuchenUeberZwoelfDateien)
{
    // Eleven files name "...Carabus", "ba.txt" among them; "a.txt" names it
    // too and must not count as open because "ba.txt" is.
    const int suchend = oeffnen(datei(QStringLiteral("carab/ascii/start.txt"), kCarabus));
    const int ba = oeffnen(datei(QStringLiteral("carab/ascii/ba.txt"), QStringLiteral("#1 x ...Carabus\r\n")));
    datei(QStringLiteral("carab/ascii/a.txt"), QStringLiteral("#1 y\r\n#2 z ...carabus nemoralis\r\n"));
    for (int i = 0; i < 9; ++i)
        datei(QStringLiteral("carab/ascii/k%1.TXT").arg(i), QStringLiteral("#1 w ...CARABUS\r\n"));
    // Two files that must not be opened: one refers to another name only, the other has the
    // reference but is an ".rtf" file.
    datei(QStringLiteral("carab/ascii/ohne.txt"), QStringLiteral("#1 ...Nebria\r\n"));
    datei(QStringLiteral("carab/ascii/z.rtf"), QStringLiteral("...Carabus"));
    ASSERT_EQ(Textanzahl(), 2);

    frmBook* f = fenster(suchend);
    f->r_text().setText(QStringLiteral("#1 Groß Carabus  \r\n"));
    // Shown, not edited: nothing waits to be carried into the raw text.
    Texttabelle::programm()[suchend].Fixieren_offen = false;
    // The selection has no dots and two trailing blanks, yet the question below names
    // "<...Carabus>": the search trims the blanks and puts the dots in front itself.
    auswaehlen(f, QStringLiteral("Carabus  "));
    SkriptDialoge dialoge;
    // The tenth text brings the question; No ends without the last message.
    dialoge.meldung(QStringLiteral("Soll weiter nach <...Carabus> gesucht werden?"), Antwort::Nein);
    punkt(f, "popSuchen")->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // Two texts were open; "a.txt" becomes the third and "k0.TXT" to "k6.TXT" the fourth to tenth.
    // The tenth brings the question, and No stops the search there.
    ASSERT_EQ(Textanzahl(), 10);
    EXPECT_EQ(Pfad::dateiname(Texttabelle::programm()[3].Pfad), QStringLiteral("a.txt"));
    // The new window shows the lead that holds the reference, not the start of the file. The hit
    // is "...carabus nemoralis", so case does not matter and more text may follow the name.
    EXPECT_TRUE(fenster(3)->r_text().text().startsWith(QStringLiteral("#2 z")));
    EXPECT_EQ(Pfad::dateiname(Texttabelle::programm()[4].Pfad), QStringLiteral("k0.TXT"));
    EXPECT_EQ(Aktueller_Text(), 10);
    // A text that was open already is moved to its reference as well.
    EXPECT_TRUE(fenster(ba)->r_text().text().startsWith(QStringLiteral("#1 x")));

    // Again: the open ones are visited, the rest read; now to the end.
    dialoge.meldung(QStringLiteral("Kein weiterer Verweis gefunden"));
    auswaehlen(f, QStringLiteral("Carabus"));
    punkt(f, "popSuchen")->trigger();
    // Only "k7.TXT" and "k8.TXT" were left to open, which brings ten to twelve.
    EXPECT_EQ(Textanzahl(), 12);
}

TEST_F(Schluesselbefehle, TabelleSuchenOeffnetDenGenanntenSchluessel)
{
    const QString carabus = datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    const int n = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    frmBook* f = fenster(n);
    f->r_text().setText(QStringLiteral("#1 Flügel ...Carabus \r\n"));
    // This time the dots and the trailing blank are part of the selection; they must not keep the
    // key from being found.
    auswaehlen(f, QStringLiteral("...Carabus "));
    punkt(f, "popTabsuchen")->trigger();
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Pfad, carabus);
}

TEST_F(Schluesselbefehle, TextNeuMitKopf)
{
    const int n = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    punkt(fenster(n), "mnuTextNeu")->trigger();
    ASSERT_EQ(Textanzahl(), 2);
    frmBook* neu = fenster(2);
    // The compared beginning stops just before the date, so the test does not depend on the day it
    // runs.
    EXPECT_TRUE(neu->r_text().text().startsWith(
        QStringLiteral("Position Taxon Autor\r\n \r\n\r\nVon Hans Muster {Erstellt am: ")));
    // A new key does not count as changed, but its heading stands in the display and still waits
    // to be carried into the raw text. The two marks are independent of each other.
    EXPECT_FALSE(Texttabelle::programm()[2].Geaendert);
    EXPECT_TRUE(Texttabelle::programm()[2].Fixieren_offen);
    Texttabelle::programm()[2].Fixieren_offen = false;
}

TEST_F(Schluesselbefehle, SicherungsdateiOeffnen)
{
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    const int n = oeffnen(heide);
    frmBook* f = fenster(n);
    // Without a backup on disk the item stays disabled. The state is worked out at each
    // activation, so the test activates the window again after writing the file.
    f->Form_Activate();
    EXPECT_FALSE(punkt(f, "mnuBackup")->isEnabled());
    // The activation enables the menu for a backup.
    datei(QStringLiteral("carab/ascii/heide.tmp"), kHeide);
    f->Form_Activate();
    ASSERT_TRUE(punkt(f, "mnuBackup")->isEnabled());
    punkt(f, "mnuBackup")->trigger();
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Pfad::dateiname(Texttabelle::programm()[2].Pfad), QStringLiteral("heide.tmp"));

    // The backup goes after the item was enabled, so the handler cannot rely on the menu state and
    // has to check the file itself.
    QFile::remove(stamm + QStringLiteral("carab/ascii/heide.tmp"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("heide.tmp' nicht verfügbar"));
    f->mnuBackup_Click();
    EXPECT_EQ(Textanzahl(), 2);
}

TEST_F(Schluesselbefehle, UmbenennenMitAllenKopien)
{
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    const QString seite = datei(QStringLiteral("carab/texte/heide.htm"), QStringLiteral("<html/>"));
    datei(QStringLiteral("carab/ascii/heide.tmp"), kHeide);
    // The same file is opened twice, giving two table entries; a rename started in one window must
    // reach both.
    const int eins = oeffnen(heide);
    const int zwei = oeffnen(heide);
    frmBook* f = fenster(eins);
    {
        SkriptDialoge dialoge;
        // The question shows the old name in capitals and without its ending. From the answer
        // "Moor.TXT" come the file "moor.txt", the title "Moor.txt" and the tab text "Moor".
        dialoge.eingabe(QStringLiteral("Datei 'HEIDE' umbenennen in:"), QStringLiteral("Moor.TXT"));
        punkt(f, "mnuRename")->trigger();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    const QString moor = stamm + QStringLiteral("carab/ascii/moor.txt");
    EXPECT_EQ(gelesen(moor), kHeide);
    EXPECT_FALSE(QFileInfo::exists(heide));
    EXPECT_TRUE(QFileInfo::exists(stamm + QStringLiteral("carab/ascii/moor.tmp")));
    EXPECT_FALSE(QFileInfo::exists(seite));
    EXPECT_TRUE(QFileInfo::exists(stamm + QStringLiteral("carab/texte/moor.htm")));
    for (const int j : {eins, zwei}) {
        const Textfenster_Eintrag& e = Texttabelle::programm()[j];
        EXPECT_EQ(e.Dateiname, QStringLiteral("moor.txt"));
        EXPECT_EQ(e.Pfad, moor);
        EXPECT_EQ(e.HTML_Name, QStringLiteral("moor.htm"));   // the page as its build names it
        EXPECT_EQ(e.HTML_Pfad, stamm + QStringLiteral("carab/texte/moor.htm"));
        EXPECT_TRUE(fenster(j)->windowTitle().contains(QStringLiteral("Moor.txt"))) << j;
        // The table counts from 1 and the tabs from 0, hence `j - 1`.
        EXPECT_TRUE(mdi->Tab1()->tabText(j - 1).contains(QStringLiteral("Moor"))) << j;
    }
    EXPECT_TRUE(Texttabelle::programm()[eins].Geaendert);

    // The same name ends at once; an existing file: No keeps both, Yes
    // renames over it.
    const QString wald = datei(QStringLiteral("carab/ascii/wald.txt"), kCarabus);
    SkriptDialoge dialoge;
    // The file is "moor.txt" by now, so "MOOR" is the same name in other case and without its
    // ending; neither a question nor a message follows.
    dialoge.eingabe(QStringLiteral("umbenennen in:"), QStringLiteral("MOOR"));
    f->mnuRename_Click();
    dialoge.eingabe(QStringLiteral("umbenennen in:"), QStringLiteral("wald"))
        .meldung(QStringLiteral("bereits vorhanden"), Antwort::Nein);
    f->mnuRename_Click();
    EXPECT_EQ(gelesen(wald), kCarabus);
    EXPECT_TRUE(QFileInfo::exists(moor));
    // No page for the new name this time: reported, the key file goes on.
    QFile::remove(stamm + QStringLiteral("carab/texte/moor.htm"));
    dialoge.eingabe(QStringLiteral("umbenennen in:"), QStringLiteral("wald"))
        .meldung(QStringLiteral("bereits vorhanden"), Antwort::Ja)
        .meldung(QStringLiteral("moor.htm konnte nicht gefunden werden"));
    f->mnuRename_Click();
    // The text of "wald.txt" has been replaced by that of the renamed key.
    EXPECT_EQ(gelesen(wald), kHeide);
    EXPECT_FALSE(QFileInfo::exists(moor));
    EXPECT_EQ(Texttabelle::programm()[zwei].Pfad, wald);
    // An answer that is no file name changes nothing.
    dialoge.eingabe(QStringLiteral("umbenennen in:"), QStringLiteral("a/b"))
        .meldung(QStringLiteral("kein gültiger Dateiname"));
    f->mnuRename_Click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    for (const int j : {eins, zwei}) {
        Texttabelle::programm()[j].Geaendert = false;
        Texttabelle::programm()[j].Fixieren_offen = false;
    }
}

// A key stored as rich text, renamed in either program, is still a
// formatted key: its new name ends in ".rtf", and opened again it shows the
// key, not its rich-text code.
TEST_F(Schluesselbefehle, UmbenanntBleibtEinFormatierterSchluesselRtf)
{
    // The box serves only to produce real rich text for the file; the check below makes sure that
    // it did, as the rest of the test would prove nothing with plain text.
    RichBox box;
    box.setText(kHeide);
    const QByteArray rtf = box.textRTF();
    ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
    for (const bool englisch : {false, true}) {
        std::unique_ptr<EnglischeAusgabe> ausgabe;
        if (englisch)
            ausgabe = std::make_unique<EnglischeAusgabe>();
        const QString alt = stamm + (englisch ? QStringLiteral("carab/ascii/heath.rtf")
                                              : QStringLiteral("carab/ascii/heide.rtf"));
        {
            // The inner block ends the life of the `QFile`, which closes it and writes its buffer
            // out before the key is opened.
            QFile f(alt);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(rtf);
        }
        const int n = oeffnen(alt);
        frmBook* f = fenster(n);
        {
            SkriptDialoge dialoge;
            dialoge.eingabe(englisch ? QStringLiteral("rename to:") : QStringLiteral("umbenennen in:"),
                            englisch ? QStringLiteral("Fen") : QStringLiteral("Moor"));
            // The German program renames the key's page too; it has none.
            if (!englisch)
                dialoge.meldung(QStringLiteral("heide.htm konnte nicht gefunden werden"));
            punkt(f, "mnuRename")->trigger();
            EXPECT_TRUE(dialoge.alleBeantwortet()) << englisch;
        }
        // The German program puts the new name in lower case ("Moor" gives "moor.rtf"); the
        // English one keeps it as typed ("Fen.rtf").
        const QString neu = stamm + (englisch ? QStringLiteral("carab/ascii/Fen.rtf")
                                              : QStringLiteral("carab/ascii/moor.rtf"));
        EXPECT_FALSE(QFileInfo::exists(alt)) << englisch;
        EXPECT_EQ(QDir(stamm + QStringLiteral("carab/ascii")).entryList({QStringLiteral("*.txt")}, QDir::Files),
                  QStringList())
            << englisch;
        // This local file hides the fixture's helper of the same name. The bytes are compared
        // undecoded, since the rename has to move the file without rewriting it.
        QFile gelesen(neu);
        ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly)) << englisch;
        EXPECT_EQ(gelesen.readAll(), rtf) << englisch;
        EXPECT_EQ(Texttabelle::programm()[n].Pfad, neu) << englisch;
        Texttabelle::programm()[n].Geaendert = false;
        Texttabelle::programm()[n].Fixieren_offen = false;
        f->close();
        // Lets events left over from closing run before the renamed file is opened again.
        QCoreApplication::processEvents();

        const int wieder = oeffnen(neu);
        frmBook* w = fenster(wieder);
        EXPECT_FALSE(w->r_text().text().contains(QLatin1String("rtf1"))) << englisch;
        EXPECT_TRUE(w->r_text().text().contains(QStringLiteral("Laufkäfer der Heide"))) << englisch;
        Texttabelle::programm()[wieder].Geaendert = false;
        Texttabelle::programm()[wieder].Fixieren_offen = false;
        w->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(Schluesselbefehle, LoeschenFragtUndLaesstDenTextGeaendert)
{
    // Set before the key is opened; the delete below is then expected to take the "body_" and
    // "header_" pages along with the key's own page.
    Einstellungen.Frames_ein = true;
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    const QString seite = datei(QStringLiteral("carab/texte/heide.htm"), QStringLiteral("<html/>"));
    const QString body = datei(QStringLiteral("carab/tabellen/body_heide.htm"), QStringLiteral("<html/>"));
    const QString header = datei(QStringLiteral("carab/tabellen/header_heide.htm"), QStringLiteral("<html/>"));
    datei(QStringLiteral("carab/ascii/heide.tmp"), kHeide);
    const int n = oeffnen(heide);
    frmBook* f = fenster(n);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("gelöscht werden?"), Antwort::Nein);
    punkt(f, "mnuKill")->trigger();
    EXPECT_TRUE(QFileInfo::exists(heide));
    EXPECT_FALSE(Texttabelle::programm()[n].Geaendert);

    dialoge.meldung(QStringLiteral("gelöscht werden?"), Antwort::Ja);
    punkt(f, "mnuKill")->trigger();
    // Five files go on one confirmation: the key, its backup, its page and the two pages in
    // "tabellen".
    for (const QString& pfad : {heide, stamm + QStringLiteral("carab/ascii/heide.tmp"), seite, body, header})
        EXPECT_FALSE(QFileInfo::exists(pfad)) << pfad.toStdString();
    // After the delete the text exists only in the window, so it has to count as changed although
    // nobody edited it; the raw text is still complete.
    EXPECT_TRUE(Texttabelle::programm()[n].Geaendert);
    EXPECT_EQ(f->zieltext().text(), kHeide);
    Texttabelle::programm()[n].Geaendert = false;
}
