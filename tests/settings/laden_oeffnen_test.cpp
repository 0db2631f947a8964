// Opening key texts into new windows of a real frame window: the record, the
// window, its tab and captions, copy numbers, the group of the text, and that
// a failed load leaves nothing behind.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/gruppe.h"
#include "settings/gruppe_fixture.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The frame window, counting the publication-state requests.
class ZaehlendesMDI : public frmMDI
{
public:
    // Text numbers as they were passed in, in call order. Tests compare the whole list, so a
    // request too many fails as well as a missing one.
    QList<int> exportTests;
    void export_test(int textindex) override
    {
        // Noted first, then passed on to the real frame:
        // ErsterTextZeigtSeinenVeroeffentlichungsstand reads the menu caption that the real call
        // sets.
        exportTests << textindex;
        frmMDI::export_test(textindex);
    }
};

// Whole seconds in local time. The tests compare it exactly with the time in the record and expect
// it in captions as 12.03.2013 10:15:02.
const QDateTime kDateizeit(QDate(2013, 3, 12), QTime(10, 15, 2));

// On the working-group fixture: a base directory with groups 'carab' and
// 'lepid' set up for profile 1, 'carab' current.
class LadenOeffnen : public gruppentest::GruppeTest
{
protected:
    // Held by pointer so that TearDown can destroy the frame before the tables are emptied, and
    // EnglischeAusgabe can build it anew in the other language.
    std::unique_ptr<ZaehlendesMDI> mdi;

    // The text and album tables belong to the whole process, so records left by another test would
    // shift the numbers expected here. They are emptied before the frame is built. If the group
    // cannot be set, the fatal failure skips the test body but TearDown still runs, with mdi null.
    void SetUp() override
    {
        GruppeTest::SetUp();
        eingerichtet(QStringLiteral("carab"));
        eingerichtet(QStringLiteral("lepid"));
        abschnitt(QStringLiteral("HTML1"), {{QStringLiteral("mailbox"), QStringLiteral("autor@example.org")}});
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        mdi = std::make_unique<ZaehlendesMDI>();
    }

    void TearDown() override
    {
        // The frame takes its text windows with it. Emptying the tables first would leave windows
        // open whose records are already gone.
        mdi.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        GruppeTest::TearDown();
    }

    // A file below the temporary folder, with the date the captions show.
    QString datei(const QString& relativ, const QByteArray& inhalt)
    {
        const QString pfad = tmp.path() + QLatin1Char('/') + relativ;
        // Creates the missing folders in between, so a test can name any group or foreign folder
        // without preparing it.
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        // The bytes must be on disk before the time is set: written out later, at closing, they
        // would give the file the current time again.
        f.flush();
        EXPECT_TRUE(f.setFileTime(kDateizeit, QFileDevice::FileModificationTime));
        return pfad;
    }

    // Text numbers count from 1. The cast gives null for an object of another class, which is why
    // tests check the pointer before they use it.
    static frmBook* fenster(int n) { return qobject_cast<frmBook*>(Textfenster(n)); }
    static Textfenster_Eintrag& eintrag(int n) { return Texttabelle::programm().eintrag(n); }
    // The working group of the program, not that of a text. The two can differ, as
    // EinTextEinerAnderenGruppe shows.
    QString aktuelleGruppe() const { return Aktueller_Gruppeneintrag().Kurzform; }
    // Captions from left to right, so one comparison checks number, order and wording of the tabs.
    // Text n has its tab at index n - 1.
    QStringList tabs() const
    {
        QStringList t;
        for (int i = 0; i < mdi->Tab1()->count(); ++i)
            t << mdi->Tab1()->tabText(i);
        return t;
    }

    // Nothing was made: no record, window, tab or album.
    void nichtsGemacht()
    {
        EXPECT_EQ(Textanzahl(), 0);
        EXPECT_EQ(Aktueller_Text(), 0);
        EXPECT_TRUE(mdi->mdiBereich()->subWindowList().isEmpty());
        EXPECT_EQ(mdi->Tab1()->count(), 0);
        // isHidden() asks about the bar itself; isVisible() would also be false merely because the
        // frame is not on screen.
        EXPECT_TRUE(mdi->Tab1()->isHidden());
        // Album 0 is the clipboard album, which a successful load makes first. A failed one must
        // be noticed before that step.
        EXPECT_FALSE(Albumtabelle::programm().vorhanden(0));
    }
};

} // namespace

TEST_F(LadenOeffnen, NeuerLeererText)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));

    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Aktueller_Text(), 1);
    const Textfenster_Eintrag& e = eintrag(1);
    // A new text has no file and no page yet, so all four fields carry the same placeholder rather
    // than being empty.
    for (const QString& wert : {e.Dateiname, e.Pfad, e.HTML_Name, e.HTML_Pfad})
        EXPECT_EQ(wert, QStringLiteral("Ohne Namen"));
    // Without a path to read the group from, the text joins the current group, which SetUp set to
    // 'carab'.
    EXPECT_EQ(e.Gruppenordner, stamm + QStringLiteral("carab/"));
    EXPECT_EQ(e.Gruppe, QStringLiteral("carab"));
    // The record as Eintrag_fuer makes it still says unchanged; the load itself marks a new text
    // as unsaved. Because of it, closing the window asks about saving.
    EXPECT_TRUE(e.Geaendert);
    EXPECT_FALSE(e.Fixieren_offen);
    EXPECT_EQ(e.Kopie_Nr, 0);
    EXPECT_EQ(e.Albumnummer, 0);
    EXPECT_EQ(e.Ansicht, QStringLiteral("Rohtext"));
    // There is no file date to take, so the time is that of the load. A minute of tolerance covers
    // a slow run.
    EXPECT_LE(qAbs(e.Aenderungszeit.secsTo(QDateTime::currentDateTime())), 60);

    frmBook* f = fenster(1);
    ASSERT_NE(f, nullptr);
    // The window carries its text number as a string with a blank in front. It has to follow the
    // table when an earlier window closes.
    EXPECT_EQ(f->property("Tag").toString(), QStringLiteral(" 1"));
    // The colour goes with the unsaved state; after loading a file the same call returns an
    // invalid colour.
    EXPECT_EQ(f->sichernFarbe(), Farben::offeneArbeit());
    EXPECT_EQ(f->zieltext().text(), QStringLiteral("#1 \t"));
    // Lead "#1" is shown (for now the raw text unformatted).
    EXPECT_EQ(f->r_text().text(), QStringLiteral("#1 \t"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Bestimmungstabelle  1: Ohne Namen"));
    EXPECT_EQ(mdi->mdiBereich()->activeSubWindow()->widget(), f);
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("1: Ohne Namen")});
    EXPECT_FALSE(mdi->Tab1()->isHidden());
    EXPECT_EQ(mdi->Tab1()->currentIndex(), 0);
    // Although it is the only open text, a new one has no page whose state could be asked for.
    EXPECT_TRUE(mdi->exportTests.isEmpty());
    // The clipboard album came first, with its two placeholders.
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(0), 2);
    // The clipboard album exists as number 0 but is not counted, so the count stays 0 while album
    // 0 has pictures.
    EXPECT_EQ(Albumanzahl(), 0);
}

// The input mixes lone LF and CR LF, starts with an empty line and holds one Windows-1252 byte
// (0xFC, "ü"). In the raw text each line ends in CR LF and the empty first line is kept.
TEST_F(LadenOeffnen, KlartextMitZeilenvorschueben)
{
    const QString pfad = datei(QStringLiteral("Bt/carab/ascii/carabus.txt"),
                               QByteArray("\nCarabus\n#1\tOberseite gr\xfcn ...2\r\n-\tschwarz ...3\n"));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.txt")));

    ASSERT_EQ(Textanzahl(), 1);
    const Textfenster_Eintrag& e = eintrag(1);
    EXPECT_EQ(e.Dateiname, QStringLiteral("carabus.txt"));
    EXPECT_EQ(e.Pfad, pfad);
    EXPECT_EQ(e.HTML_Name, QStringLiteral("carabus.htm"));
    // The page path comes from the text's own path: the folder "ascii" gives way to "texte" and
    // the ending becomes .htm.
    EXPECT_EQ(e.HTML_Pfad, stamm + QStringLiteral("carab/texte/carabus.htm"));
    EXPECT_EQ(e.Gruppenordner, stamm + QStringLiteral("carab/"));
    EXPECT_EQ(e.Gruppe, QStringLiteral("carab"));
    EXPECT_EQ(e.Aenderungszeit, kDateizeit);
    // A text from a file starts counting at 1; 0 is kept for new texts.
    EXPECT_EQ(e.Kopie_Nr, 1);
    EXPECT_FALSE(e.Geaendert);

    frmBook* f = fenster(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->zieltext().text(),
              QStringLiteral("\r\nCarabus\r\n#1\tOberseite grün ...2\r\n-\tschwarz ...3\r\n"));
    // Nothing is shown or formatted: the caller shows lead "#1".
    EXPECT_TRUE(f->r_text().text().isEmpty());
    // An invalid colour means that no colour marks the text as unsaved.
    EXPECT_FALSE(f->sichernFarbe().isValid());
    // Running text is off unless the frame's check box was ticked before the load, as in
    // FliesstextVorgewaehlt.
    EXPECT_FALSE(f->mnuText()->isChecked());
    EXPECT_EQ(f->windowTitle(),
              QStringLiteral("Bestimmungstabelle  1: Carabus.txt( 1) - 12.03.2013 10:15:02"));
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("1: Carabus")});
    // The first and only open text asks for its publication state, and does so exactly once, under
    // its text number.
    EXPECT_EQ(mdi->exportTests, QList<int>{1});
}

// A .tmp file is read like plain text but treated as a backup: the window title loses number, copy
// and date, the tab keeps the number, and no publication state is asked for.
TEST_F(LadenOeffnen, Sicherungsdatei)
{
    const QString pfad = datei(QStringLiteral("Bt/carab/ascii/carabus.tmp"), QByteArray("#1\tx ...2\n"));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.tmp")));

    frmBook* f = fenster(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->zieltext().text(), QStringLiteral("#1\tx ...2\r\n"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Sicherungsdatei: Carabus"));
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("1 Backup: Carabus")});
    EXPECT_TRUE(mdi->exportTests.isEmpty());
}

// Figure names are numbered by first appearance, ignoring case. [carabus1.jpg] and [Carabus1.JPG]
// are one figure and both become [Abb.1], [kopf.jpg] becomes [Abb.2]. [Abb.7] is a reference
// already and stays, without entering the list.
TEST_F(LadenOeffnen, RichTextMitAbbildungen)
{
    const QString pfad = datei(QStringLiteral("Bt/carab/ascii/carabus.rtf"),
                               QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 "
                                          "#1\\tab F\\'fchler [carabus1.jpg] lang ...2\\par "
                                          "-\\tab kurz [Carabus1.JPG] ...3\\par "
                                          "#2\\tab Kopf [kopf.jpg] und [Abb.7]\\par}"));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.rtf")));

    frmBook* f = fenster(1);
    ASSERT_NE(f, nullptr);
    // The list holds the names in capitals. Its order gives the numbers: position 0 is [Abb.1],
    // position 1 is [Abb.2].
    EXPECT_EQ(f->abba(), (QStringList{QStringLiteral("CARABUS1.JPG"), QStringLiteral("KOPF.JPG")}));
    EXPECT_EQ(f->r_text().text(), QStringLiteral("#1\tFühler [Abb.1] lang ...2\r\n-\tkurz [Abb.1] ...3\r\n"
                                                 "#2\tKopf [Abb.2] und [Abb.7]"));
    // The raw text is the display as stored, before the numbering.
    EXPECT_EQ(f->zieltext().text(), QStringLiteral("#1\tFühler [carabus1.jpg] lang ...2\r\n-\tkurz "
                                                   "[Carabus1.JPG] ...3\r\n#2\tKopf [kopf.jpg] und [Abb.7]"));
    // Selects exactly the seven characters of "[Abb.2]", so bold and colour are asked of the
    // reference alone and not of the text around it.
    f->r_text().setSelStart(f->r_text().text().indexOf(QStringLiteral("[Abb.2]")));
    f->r_text().setSelLength(7);
    EXPECT_TRUE(f->r_text().selBold());
    EXPECT_EQ(f->r_text().selColor(), Farben::palette(4));

    // Running text, formatted view, the caret after the first character.
    EXPECT_TRUE(f->mnuText()->isChecked());
    EXPECT_FALSE(f->mnuGraphik()->isChecked());
    // Tag and record name the view that is not on screen: the formatted text is visible while both
    // say "Rohtext". The button's own caption differs by its access key.
    EXPECT_EQ(f->wechselTag(), QStringLiteral("Rohtext"));
    EXPECT_EQ(f->Wechsel()->text(), QStringLiteral("R&ohtext"));
    // isVisibleTo(f) asks whether the box would show if its window did, so the result does not
    // depend on the frame being on screen.
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("r_text"))->isVisibleTo(f));
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("zieltext"))->isVisibleTo(f));
    EXPECT_EQ(eintrag(1).Ansicht, QStringLiteral("Rohtext"));
    // The figures went into the key's own album; their files are missing,
    // so they stand there as white pictures under their paths.
    const int album = eintrag(1).Albumnummer;
    // 0 is the clipboard album, so a key with figures of its own needs a number from 1 up.
    ASSERT_GE(album, 1);
    ASSERT_EQ(Albumtabelle::programm().Bildanzahl(album), 2);
    // Pictures count from 1 and follow the figure numbers, so picture 2 belongs to [Abb.2].
    EXPECT_TRUE(Albumtabelle::programm().bild(album, 2).Pfad.endsWith(QLatin1String("/bilder/KOPF.JPG")));
    EXPECT_EQ(f->windowTitle(),
              QStringLiteral("Bestimmungstabelle  1: Carabus.rtf( 1) - 12.03.2013 10:15:02"));
}

TEST_F(LadenOeffnen, EinFehlschlagHinterlaesstNichts)
{
    datei(QStringLiteral("Bt/carab/ascii/falsch.rtf"), QByteArray("#1\tkein RTF\r\n"));
    // Two missing files, a folder in place of a file, and an existing file without an RTF
    // beginning. The last one is found and read, so it fails later than the others and must still
    // leave nothing.
    const struct
    {
        const char* datei;
        const char* meldung;
    } faelle[] = {
        {"Bt/carab/ascii/fehlt.txt", "wurde nicht gefunden"},
        {"Bt/carab/ascii/fehlt.rtf", "wurde nicht gefunden"},
        {"Bt/carab/ascii", "wurde nicht gefunden"},
        {"Bt/carab/ascii/falsch.rtf", "ist keine RTF-Datei"},
    };
    for (const auto& f : faelle) {
        const QString pfad = tmp.path() + QLatin1Char('/') + QString::fromUtf8(f.datei);
        // A fresh script for each case. The expected message is set before the load, because the
        // load reports it while it runs.
        SkriptDialoge dialoge;
        dialoge.meldung(QString::fromUtf8(f.meldung));
        EXPECT_FALSE(Bestimmungstabelle_oeffnen(pfad, QFileInfo(pfad).fileName()))
            << f.datei;
        nichtsGemacht();
        // The group must not change either, since a load can switch it when the text belongs to
        // another one.
        EXPECT_EQ(aktuelleGruppe(), QStringLiteral("carab"));
    }
}

// An RTF key cut short opens neither as it is nor as a shorter key: the load
// reports it in the program's error form and leaves the file as it lies.
TEST_F(LadenOeffnen, AbgeschnittenesRtfWirdNichtGeoeffnet)
{
    const QByteArray ganz = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 "
                            "#1\\tab F\\'fchler lang ...2\\par "
                            "-\\tab kurz ...3\\par "
                            "#2\\tab {\\b Kopf} gro\\'df ...Carabus\\par}";
    // Cut at the end, inside a later couplet, inside a bold group, inside
    // the font table.
    for (const qsizetype laenge : {ganz.size() - 1, ganz.indexOf("-\\tab"), ganz.indexOf("Kopf}"),
                                   ganz.indexOf("Arial")}) {
        // Every cut keeps the beginning "{\rtf1", so none is reported as a file that is not RTF.
        // What gives them away is the groups left open: one, one, two and three, in the order of
        // the cuts.
        const QByteArray gekuerzt = ganz.left(laenge);
        const QString pfad = datei(QStringLiteral("Bt/carab/ascii/carabus.rtf"), gekuerzt);
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("ist unvollständig"));
        EXPECT_FALSE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.rtf"))) << laenge;
        // Exactly one message, so the failure is not reported a second time further up. The check
        // is fatal because front() needs an entry.
        ASSERT_EQ(dialoge.protokoll().size(), 1);
        const QString meldung = dialoge.protokoll().front().text;
        EXPECT_TRUE(meldung.contains(pfad)) << meldung.toStdString();
        // The error form closes with the name of the routine on a line of its own.
        EXPECT_TRUE(meldung.endsWith(QStringLiteral("\nRoutine Bestimmungstabelle_oeffnen")))
            << meldung.toStdString();
        nichtsGemacht();
        // Read back byte for byte: the load must neither repair nor shorten the file.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), gekuerzt);
    }

    // The whole file opens.
    const QString pfad = datei(QStringLiteral("Bt/carab/ascii/carabus.rtf"), ganz);
    // Same path as the refused cuts, so the refusal depended on the content alone and an earlier
    // failure does not stand in the way.
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.rtf")));
    // \'df is read as "ß", the braces of the bold group leave no trace, and the last \par adds no
    // line end to the displayed text.
    EXPECT_TRUE(fenster(1)->r_text().text().endsWith(QStringLiteral("Kopf groß ...Carabus")))
        << fenster(1)->r_text().text().toStdString();
}

TEST_F(LadenOeffnen, FehlschlagNebenOffenenTexten)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("fehlt.txt"));
    // The missing file lies in the folder of another group on purpose: a load that switched groups
    // before finding the failure would show 'lepid' as current below.
    EXPECT_FALSE(Bestimmungstabelle_oeffnen(stamm + QStringLiteral("lepid/ascii/fehlt.txt"),
                                            QStringLiteral("fehlt.txt")));
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(mdi->mdiBereich()->subWindowList().size(), 1);
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("1: Ohne Namen")});
    EXPECT_EQ(aktuelleGruppe(), QStringLiteral("carab"));
}

TEST_F(LadenOeffnen, EinTextEinerAnderenGruppe)
{
    // The group is changed only for a group folder under the base directory. 'lepid' under "Bt"
    // takes over; the same name under "anders" gives the text no group and leaves 'carab' current,
    // as does the six-letter "lepido".
    const struct
    {
        const char* datei;
        const char* gruppe;      // of the text
        const char* aktuell;     // the working group afterwards
    } faelle[] = {
        {"Bt/lepid/ascii/x.txt", "lepid", "lepid"},
        {"Bt/carab/ascii/y.txt", "carab", "carab"},
        {"anders/lepid/ascii/x.txt", "", "carab"},
        {"Bt/lepido/ascii/x.txt", "", "carab"},
        // The folder test runs only when the short forms differ.
        {"anders/carab/ascii/x.txt", "carab", "carab"},
    };
    for (const auto& fall : faelle) {
        // The first case leaves 'lepid' current, so each case starts again from 'carab'.
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
        const QString pfad = datei(QString::fromUtf8(fall.datei), QByteArray("#1\tx\r\n"));
        // The name is "x.txt" even for the file y.txt: the group is read from the path, not from
        // the name.
        ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("x.txt"))) << fall.datei;
        // Texts stay open from case to case, so the one just loaded is the last in the table.
        EXPECT_EQ(eintrag(Textanzahl()).Gruppe, QString::fromUtf8(fall.gruppe)) << fall.datei;
        EXPECT_EQ(aktuelleGruppe(), QString::fromUtf8(fall.aktuell)) << fall.datei;
    }
    // The group made current got its folders under the base directory.
    EXPECT_TRUE(QFileInfo(stamm + QStringLiteral("lepid/bilder")).isDir());
}

// The copy number counts texts of the same path, not all open texts: the new text has 0, cychrus
// and the first carabus 1 each, the second carabus 2.
TEST_F(LadenOeffnen, KopienummernEinesZweimalGeoeffnetenTextes)
{
    const QString carabus = datei(QStringLiteral("Bt/carab/ascii/carabus.txt"), QByteArray("#1\tx\r\n"));
    const QString cychrus = datei(QStringLiteral("Bt/carab/ascii/cychrus.txt"), QByteArray("#1\ty\r\n"));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(cychrus, QStringLiteral("cychrus.txt")));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(carabus, QStringLiteral("carabus.txt")));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(carabus, QStringLiteral("carabus.txt")));

    ASSERT_EQ(Textanzahl(), 4);
    EXPECT_EQ(eintrag(1).Kopie_Nr, 0);
    EXPECT_EQ(eintrag(2).Kopie_Nr, 1);
    EXPECT_EQ(eintrag(3).Kopie_Nr, 1);
    EXPECT_EQ(eintrag(4).Kopie_Nr, 2);
    EXPECT_EQ(fenster(3)->windowTitle(),
              QStringLiteral("Bestimmungstabelle  3: Carabus.txt( 1) - 12.03.2013 10:15:02"));
    EXPECT_EQ(fenster(4)->windowTitle(),
              QStringLiteral("Bestimmungstabelle  4: Carabus.txt( 2) - 12.03.2013 10:15:02"));
    // Tabs do not show the copy number, so the two copies differ there only by their text number.
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("1: Ohne Namen"), QStringLiteral("2: Cychrus"),
                                   QStringLiteral("3: Carabus"), QStringLiteral("4: Carabus")}));
    // The newest text is in front everywhere: tab index 3 counts from 0, text number 4 from 1.
    EXPECT_EQ(mdi->Tab1()->currentIndex(), 3);
    EXPECT_EQ(Aktueller_Text(), 4);
    EXPECT_EQ(mdi->mdiBereich()->activeSubWindow()->widget(), fenster(4));
    // Only the first text, when it alone is open, asks for its publication state.
    EXPECT_TRUE(mdi->exportTests.isEmpty());
    // The clipboard album is made once per load while no album is counted.
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(0), 2);
}

TEST_F(LadenOeffnen, TextDerNichtGeholtWerdenKonnte)
{
    // A name without a path counts as success, not as failure: the window opens with a notice in
    // place of the text. For .txt the notice goes to the raw text, for .rtf to the display.
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QStringLiteral("carabus.txt")));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QStringLiteral("cychrus.rtf")));

    const QString roh = fenster(1)->zieltext().text();
    EXPECT_TRUE(roh.startsWith(QStringLiteral("\r\n\tDie Datei\r\n\r\n\tCarabus.txt\r\n\r\n\t ist noch nicht vorhanden.")));
    EXPECT_TRUE(roh.endsWith(QStringLiteral("autor@example.org")));
    EXPECT_EQ(fenster(2)->r_text().text(), QStringLiteral("\r\n Datei Cychrus.rtf nicht gefunden"));
    // With no path there is no folder to read a group from. Unlike a new text, it does not fall
    // back on the current group.
    EXPECT_EQ(eintrag(1).Gruppe, QString());
    EXPECT_EQ(eintrag(1).HTML_Pfad, QString());
    EXPECT_EQ(eintrag(2).Kopie_Nr, 2);   // both have the empty path
    // The caption goes on with a time that no file supplied, so only its fixed beginning is
    // compared.
    EXPECT_TRUE(fenster(1)->windowTitle().startsWith(QStringLiteral("Bestimmungstabelle  1: Carabus.txt( 1) - ")));
}

TEST_F(LadenOeffnen, FliesstextVorgewaehlt)
{
    const QString pfad = datei(QStringLiteral("Bt/carab/ascii/carabus.txt"), QByteArray("#1\tx ...2\r\n"));
    // Must be ticked before the load, which reads the choice while it sets up the window.
    mdi->Check1()->setChecked(true);
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.txt")));
    frmBook* f = fenster(1);
    EXPECT_TRUE(f->mnuText()->isChecked());
    EXPECT_FALSE(f->mnuGraphik()->isChecked());
    // Formatted as running text: the result gets its blank before the line end.
    EXPECT_EQ(f->r_text().text(), QStringLiteral("#1\tx ...2 \r\n"));
}

TEST_F(LadenOeffnen, EinGeschlossenesFensterVerlaesstDieTabelle)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    // Becomes null if the window is destroyed, so the comparison below shows that closing the
    // first window left the second alive.
    QPointer<frmBook> zweites = fenster(2);
    // A new text is unsaved: closing it asks first.
    SkriptDialoge dialoge;
    // Answered with No, so the window closes without saving and no file name is asked for.
    dialoge.meldung(QStringLiteral("speichern in Ohne Namen"), Dialoge::Antwort::Nein);
    // The list is in order of creation, so the first entry is text 1.
    mdi->mdiBereich()->subWindowList().first()->close();

    ASSERT_EQ(Textanzahl(), 1);
    // The remaining text moves up from 2 to 1. Table, window property and tab bar have to agree on
    // that, or later calls by number would reach the wrong window.
    EXPECT_EQ(fenster(1), zweites.data());
    EXPECT_EQ(zweites->property("Tag").toString(), QStringLiteral(" 1"));
    EXPECT_EQ(mdi->Tab1()->count(), 1);

    // A text opened now counts from there.
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    // Numbers are not kept free: with one text left, the next one is 2 and not 3.
    EXPECT_EQ(fenster(2)->windowTitle(), QStringLiteral("Bestimmungstabelle  2: Ohne Namen"));
}

TEST_F(LadenOeffnen, EineVolleTabelleNimmtKeinenTextMehr)
{
    QObject platzhalter;
    Texttabelle& tabelle = Texttabelle::programm();
    // Records are added straight to the table, without windows or tabs. Anything the refused load
    // made would therefore show up in the counts below.
    while (tabelle.Textanzahl() < Texttabelle::hoechstens)
        tabelle.hinzufuegen(&platzhalter);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("32767"));
    EXPECT_FALSE(Bestimmungstabelle_oeffnen(QString(), QString()));
    EXPECT_EQ(Textanzahl(), Texttabelle::hoechstens);
    EXPECT_TRUE(mdi->mdiBereich()->subWindowList().isEmpty());
    EXPECT_EQ(mdi->Tab1()->count(), 0);
    // The limit is checked before the clipboard album is made, so the refusal leaves no album
    // either.
    EXPECT_FALSE(Albumtabelle::programm().vorhanden(0));
}

TEST_F(LadenOeffnen, EnglischeAusgabe)
{
    EnglischeAusgabe englisch;
    // Built again after the switch, so that the frame itself comes up in the English edition and
    // not as SetUp made it.
    mdi = std::make_unique<ZaehlendesMDI>();
    // Here the key lies in "texte" and not in "ascii". The group is still found, since it is read
    // from the folder above, whatever the lower one is called.
    const QString pfad = datei(QStringLiteral("Bt/carab/texte/carabus.rtf"),
                               QByteArray("{\\rtf1\\ansi #1\\tab Head [head.jpg] ...2\\par}"));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.rtf")));

    EXPECT_EQ(fenster(1)->windowTitle(), QStringLiteral("Identification key  1: No name"));
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("1: No name"), QStringLiteral("2: Carabus")}));
    EXPECT_EQ(eintrag(1).Pfad, QStringLiteral("No name"));
    // The English edition leaves page name and path empty at loading, where the German one already
    // derives them.
    EXPECT_TRUE(eintrag(2).HTML_Name.isEmpty());
    EXPECT_TRUE(eintrag(2).HTML_Pfad.isEmpty());
    EXPECT_EQ(eintrag(2).Gruppe, QStringLiteral("carab"));
    frmBook* f = fenster(2);
    EXPECT_EQ(f->r_text().text(), QStringLiteral("#1\tHead [fig.1] ...2"));
    // Tag and button caption differ in letter case as well as in the access key, so neither can be
    // derived from the other.
    EXPECT_EQ(f->wechselTag(), QStringLiteral("Raw text"));
    EXPECT_EQ(f->Wechsel()->text(), QStringLiteral("raw &text"));
    EXPECT_EQ(f->Sichern()->text(), QStringLiteral("&Save"));
    EXPECT_EQ(eintrag(2).Ansicht, QStringLiteral("Raw text"));
    EXPECT_EQ(Albumtabelle::programm().bild(0, 1).Pfad, QStringLiteral("Clipboard"));

    // Destroys the frame while the English edition is still set; by the time TearDown runs, the
    // switch has ended and its reset() finds nothing to do.
    mdi.reset();
}

TEST_F(LadenOeffnen, ErsterTextZeigtSeinenVeroeffentlichungsstand)
{
    const QString pfad = datei(QStringLiteral("Bt/carab/ascii/carabus.txt"), QByteArray("#1\tx ...2\r\n"));
    // The local page was written after the listed one (the file's date is 2013).
    datei(QStringLiteral("Bt/carab/texte/carabus.htm"), QByteArray("<html>"));
    const QDateTime frueher(QDate(2012, 1, 1), QTime(0, 0), Qt::UTC);
    // A server listing and the menu caption that must follow from it.
    struct Fall { Webverzeichnis liste; QString beschriftung; };
    // No listing at all, a listing without the page, and a listing with it. The page counts as
    // public by its name being listed, even though the local one is newer.
    const Fall faelle[] = {
        {Webverzeichnis::gescheitert(), QStringLiteral("Kein Zugriff auf Serververzeichnis")},
        {Webverzeichnis::gelistet({{QStringLiteral("nebria.htm"), 1, frueher, false}}),
         QStringLiteral("Noch nicht veröffentlicht!")},
        {Webverzeichnis::gelistet({{QStringLiteral("carabus.htm"), 1, frueher, false}}),
         QStringLiteral("Öffentlich im Internet")},
    };
    // Opening the only text asks for its state; a tab click asks again.
    Aktueller_Gruppeneintrag().Webliste = faelle[0].liste;
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.txt")));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschriftung.toStdString());
        Aktueller_Gruppeneintrag().Webliste = f.liste;
        // In the first round the caption must come from the load itself, so nothing is asked
        // again. The loop variable has to be a reference for this comparison of addresses to work.
        if (&f != &faelle[0])
            mdi->export_test(1);
        EXPECT_EQ(fenster(1)->mnuExport2()->text(), f.beschriftung);
        EXPECT_TRUE(fenster(1)->mnuExport2()->isVisible());
    }
}

TEST_F(LadenOeffnen, TextAusDerAnsichtBehaeltOderNimmtDenGruppenordner)
{
    const QString pfad = datei(QStringLiteral("Bt/carab/ascii/carabus.txt"), QByteArray("#1\tx ...2\r\n"));
    // A text of another group's server tree looks its references up there.
    mdi->Text_aus_Ansicht(pfad, QStringLiteral("carabus.txt"), QStringLiteral("http://www.host.de/bt/andere/"));
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(eintrag(1).Gruppenordner, QStringLiteral("http://www.host.de/bt/andere/"));
    // Replacing the folder is not an edit, so closing this text has nothing to save.
    EXPECT_FALSE(eintrag(1).Geaendert);
    // Without one, the loader's stays.
    mdi->Text_aus_Ansicht(pfad, QStringLiteral("carabus.txt"), QString());
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(eintrag(2).Gruppenordner, stamm + QStringLiteral("carab/"));
}
