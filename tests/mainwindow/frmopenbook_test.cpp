// The open-key dialog and the hand-over: key texts, backups and pages from
// the group's folder and the cache, with the recent list, the colour and the
// backup each leaves.
#include "mainwindow/frmopenbook.h"
#include "mainwindow/tabelleladen.h"
#include "mainwindow/verweise_hilfen.h"
#include "settings/dateiliste.h"
#include "settings/schluesselliste.h"
#include "shared/hauptfensterzustand.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using Antwort = Dialoge::Antwort;

namespace {

// The windows the open road needs, recorded.
struct Oeffnungsspion : Tabellenumgebung
{
    void ansichtUmschalten(const QString& ansicht) override { ansichten << ansicht; }
    bool textansicht() const override { return true; }
    void seiteZeigen(const QString& pfad) override { seiten << pfad; }
    // Keyed by the window object, so a later colour for the same window replaces the earlier one.
    void faerben(Ladeziel& fenster, const QColor& farbe) override { farben[fenster.fenster()] = farbe; }
    void fokus(Ladeziel&) override {}
    // adresse goes in as a web address and comes out as a local path. The name is taken first,
    // while the address is still there to take it from. An address not listed in server comes out
    // as an empty path; the request is recorded either way.
    void dateiHolen(QString& adresse, QString& name) override
    {
        geholt << adresse;
        const QString lokal = server.value(adresse);
        name = Pfad::dateiname(adresse);
        adresse = lokal;
    }
    QStringList ansichten;
    QStringList seiten;
    QMap<QObject*, QColor> farben;
    QStringList geholt;
    QMap<QString, QString> server;
};

// Adds a cache folder and the recording environment to the Verweise fixture, whose tree, frame and
// helpers the tests use.
class Oeffnen : public Verweise
{
protected:
    // The base sets up first, and TearDown goes the other way round: the globals set here are
    // cleared before the base takes its own part down. The cache path gets a trailing slash.
    void SetUp() override
    {
        Verweise::SetUp();
        ASSERT_TRUE(QDir().mkpath(wurzel.filePath(QStringLiteral("cache/ascii"))));
        Hauptfensterzustand.Cache_Verzeichnis = wurzel.filePath(QStringLiteral("cache")) + QLatin1Char('/');
    }
    void TearDown() override
    {
        Hauptfensterzustand.Cache_Verzeichnis.clear();
        Hauptfensterzustand.Uebergabe_Datei.clear();
        Verweise::TearDown();
        // No group of this tree stays current for the tests that follow.
        Gruppentabelle::programm().anlegen();
    }

    // The newest entry of the frame's recent list, with the menu text turned back into a path. The
    // menu must hold at least one action, since value(0) of an empty list is a null pointer.
    QString zuletzt() const { return Dateiliste_Eintrag(mdi->mnuTextFiles().value(0)->text()); }

    // A file that can't be opened gives an empty array, the same as an empty file.
    static QByteArray inhalt(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Sets the modification time back by the given seconds. Opened for reading and writing,
    // because WriteOnly alone would empty the file.
    static void alt(const QString& pfad, int sekunden)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-sekunden), QFileDevice::FileModificationTime));
    }

    // Stands for a start with a file handed over: the path goes into the global, and the dialog's
    // constructor loads it and clears the global. The dialog is never shown; its result is ready
    // once it is built. Each call uses a new dialog, so nothing carries over from the last one.
    Geladen uebergeben(const QString& datei)
    {
        Hauptfensterzustand.Uebergabe_Datei = datei;
        frmOpenBook dialog(spion2);
        EXPECT_TRUE(Hauptfensterzustand.Uebergabe_Datei.isEmpty());
        return dialog.ergebnis();
    }

    Oeffnungsspion spion2;
};

// A small RTF key: two \par after the title, then lead 1 with a real tab behind its number. \'fc
// is the RTF escape for the byte FC, "ü" in the ANSI code page.
const QString kRtf = QStringLiteral("{\\rtf1\\ansi Titel\\par\\par #1\tFl\\'fcgel ...Carabus \\par}");

} // namespace

TEST_F(Oeffnen, SchluesseltexteDerGruppeOhneFenster)
{
    datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    datei(QStringLiteral("carab/ascii/MOOR.TXT"), kHeide);
    datei(QStringLiteral("carab/ascii/wald.rtf"), kRtf);
    datei(QStringLiteral("carab/ascii/heide.tmp"), kHeide);
    datei(QStringLiteral("carab/ascii/heide.htm"), QStringLiteral("<html/>"));
    const Schluesselliste liste = Schluesseltexte_der_Gruppe();
    // Three of the five files count as key texts: .txt in either case and .rtf, but neither the
    // backup nor the page. The order ignores case; by code value "MOOR.TXT" would stand before
    // "heide.txt".
    EXPECT_EQ(liste.dateien(), (QStringList{QStringLiteral("heide.txt"), QStringLiteral("MOOR.TXT"),
                                            QStringLiteral("wald.rtf")}));
    EXPECT_EQ(liste.ListCount(), 3);
    // A root folder that does not exist gives an empty list, not an error.
    Einstellungen.Stammverzeichnis = wurzel.filePath(QStringLiteral("fehlt/"));
    EXPECT_EQ(Schluesseltexte_der_Gruppe().ListCount(), 0);
}

TEST_F(Oeffnen, DateiartenDurchDenDialog)
{
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    const QString moor = datei(QStringLiteral("carab/ascii/MOOR.TXT"), kHeide);
    datei(QStringLiteral("carab/ascii/wald.rtf"), kRtf);
    const QString sicherung = datei(QStringLiteral("carab/ascii/alt.Tmp"), kHeide);
    datei(QStringLiteral("carab/ascii/seite.htm"), QStringLiteral("<html/>"));
    const QString html = datei(QStringLiteral("carab/ascii/seite.html"), QStringLiteral("<html/>"));

    frmOpenBook dialog(spion2);
    // Here the dialog starts in its local mode, with the web tab locked, the first file's name
    // already in the field and the open button ready.
    EXPECT_TRUE(dialog.Option1()->isChecked());
    EXPECT_FALSE(dialog.SSTab1()->isTabEnabled(1));
    ASSERT_EQ(dialog.cboFileMask()->count(), 3);
    EXPECT_EQ(dialog.filLoadList().dateien(), (QStringList{QStringLiteral("heide.txt"), QStringLiteral("MOOR.TXT"),
                                                          QStringLiteral("wald.rtf")}));
    EXPECT_EQ(dialog.txtLoadList()->text(), QStringLiteral("heide.txt"));
    EXPECT_TRUE(dialog.cmdOpenBook()->isEnabled());

    // A plain key: a window, the recent list, white, a fresh backup.
    dialog.cmdOpenBook_Click();
    EXPECT_EQ(dialog.ergebnis(), Geladen::Text);
    EXPECT_TRUE(dialog.fertig());
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(zuletzt(), heide);
    EXPECT_EQ(spion2.farben.value(Textfenster(1)), QColor(Qt::white));
    // The backup is a byte for byte copy of the key, beside it and under the same stem.
    EXPECT_EQ(inhalt(stamm + QStringLiteral("carab/ascii/heide.tmp")), inhalt(heide));
    EXPECT_EQ(spion2.ansichten.last(), QStringLiteral("text"));

    // Upper case is a key too; its backup goes beside it.
    dialog.txtLoadList()->setText(QStringLiteral("MOOR.TXT"));
    // The same dialog is used again although it already reports fertig(): each click takes
    // whatever name stands in the field, and each key opened adds one window.
    dialog.cmdOpenBook_Click();
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(zuletzt(), moor);
    EXPECT_TRUE(QFileInfo::exists(stamm + QStringLiteral("carab/ascii/MOOR.tmp")));

    dialog.txtLoadList()->setText(QStringLiteral("wald.rtf"));
    dialog.cmdOpenBook_Click();
    ASSERT_EQ(Textanzahl(), 3);
    EXPECT_TRUE(QFileInfo::exists(stamm + QStringLiteral("carab/ascii/wald.tmp")));

    // A backup in mixed case: light red, no recent entry, no backup of its own.
    dialog.txtLoadList()->setText(QStringLiteral("alt.Tmp"));
    dialog.cmdOpenBook_Click();
    ASSERT_EQ(Textanzahl(), 4);
    // Still the RTF key from the step before, as the backup does not enter the recent list.
    EXPECT_EQ(zuletzt(), stamm + QStringLiteral("carab/ascii/wald.rtf"));
    EXPECT_EQ(spion2.farben.value(Textfenster(4)), Sicherungsfarbe());
    // The head is put only into the text in the window; the backup file on disk keeps its bytes,
    // as the comparison with the encoded kHeide shows.
    EXPECT_TRUE(aktuell()->rohtext().text().startsWith(QStringLiteral("Backup ")));
    EXPECT_EQ(inhalt(sicherung), cp1252::kodieren(kHeide));

    // Pages, ".htm" and ".html": the HTML view, the recent list, the dialog kept.
    dialog.txtLoadList()->setText(QStringLiteral("seite.html"));
    dialog.cmdOpenBook_Click();
    EXPECT_EQ(dialog.ergebnis(), Geladen::Seite);
    // A key ends the dialog and a page does not: fertig() is false again after the true left by
    // the keys before it.
    EXPECT_FALSE(dialog.fertig());
    EXPECT_EQ(spion2.seiten, QStringList{html});
    EXPECT_EQ(spion2.ansichten.last(), QStringLiteral("HTML"));
    EXPECT_EQ(zuletzt(), html);
    // The page goes to seiteZeigen and takes no text window, so the count stays at four.
    EXPECT_EQ(Textanzahl(), 4);

    // Another kind of name is passed over.
    dialog.txtLoadList()->setText(QStringLiteral("bild.jpg"));
    dialog.cmdOpenBook_Click();
    // The result is set anew by each click: Nichts here, not the Seite of the page before.
    EXPECT_EQ(dialog.ergebnis(), Geladen::Nichts);
    EXPECT_EQ(Textanzahl(), 4);
}

TEST_F(Oeffnen, MaskenNachPositionUndEnterImNamensfeld)
{
    datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    datei(QStringLiteral("carab/ascii/wald.rtf"), kRtf);
    datei(QStringLiteral("carab/ascii/seite.htm"), QStringLiteral("<html/>"));
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("carab/ascii/alt")));
    datei(QStringLiteral("carab/ascii/alt/moor.txt"), kHeide);

    const QString arbeitsordner = QDir::currentPath();
    frmOpenBook dialog(spion2);
    dialog.cboFileMask()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the user, so
    // the test emits it by hand.
    emit dialog.cboFileMask()->activated(2);
    EXPECT_EQ(dialog.filLoadList().dateien(), QStringList{QStringLiteral("wald.rtf")});

    // Enter moves the list: to a mask, to a folder; it opens nothing.
    dialog.txtLoadList()->setText(QStringLiteral("*.htm"));
    // Return in the name field is taken as a change of the list when the name is a mask or a
    // folder. "*.htm" leaves one file, and "alt" moves the list into the subfolder.
    QTest::keyClick(dialog.txtLoadList(), Qt::Key_Return);
    EXPECT_EQ(dialog.filLoadList().dateien(), QStringList{QStringLiteral("seite.htm")});
    dialog.txtLoadList()->setText(QStringLiteral("alt"));
    QTest::keyClick(dialog.txtLoadList(), Qt::Key_Return);
    EXPECT_TRUE(dialog.filLoadList().Path().endsWith(QLatin1String("/alt")));
    EXPECT_EQ(Textanzahl(), 0);

    // The cache lists its key-text folder in the HTML mode.
    datei(QStringLiteral("../cache/ascii/geholt.htm"), QStringLiteral("<html/>"));
    // Option2 switches to the cache: the masks go from three to five, and the list leaves "alt"
    // for the cache's ascii folder, where the page was only put after the dialog was built.
    dialog.Option2()->click();
    EXPECT_EQ(dialog.cboFileMask()->count(), 5);
    EXPECT_EQ(dialog.filLoadList().dateien(), QStringList{QStringLiteral("geholt.htm")});
    // The dialog never moves the program's current folder.
    EXPECT_EQ(QDir::currentPath(), arbeitsordner);
}

TEST_F(Oeffnen, UebergabeAuchAlsBlosserName)
{
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    EXPECT_EQ(uebergeben(heide), Geladen::Text);
    EXPECT_EQ(zuletzt(), heide);
    EXPECT_TRUE(QFileInfo::exists(stamm + QStringLiteral("carab/ascii/heide.tmp")));

    // A bare name is both path and name: here it is a file of the current folder.
    const QString vorher = QDir::currentPath();
    // The bare name is found through the process's current folder, so that is moved for this one
    // call and put back at once; other tests work with it too.
    QDir::setCurrent(stamm + QStringLiteral("carab/ascii"));
    EXPECT_EQ(uebergeben(QStringLiteral("heide.txt")), Geladen::Text);
    QDir::setCurrent(vorher);
    // Two windows for one file: handing over a key that is already open opens it again.
    EXPECT_EQ(Textanzahl(), 2);
    // The kind follows from the extension: this test writes neither the page nor the picture, yet
    // one gives Seite and the other Nichts.
    EXPECT_EQ(uebergeben(stamm + QStringLiteral("carab/ascii/seite.htm")), Geladen::Seite);
    EXPECT_EQ(uebergeben(stamm + QStringLiteral("carab/ascii/bild.jpg")), Geladen::Nichts);
}

TEST_F(Oeffnen, NeuereAbweichendeSicherungNurNachFrage)
{
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    const QString sicherung = datei(QStringLiteral("carab/ascii/heide.tmp"), QStringLiteral("mit HTML-Änderung"));
    // The backup was written just now, so setting the text back two minutes makes the backup the
    // newer one. The question needs both: a newer backup and other contents.
    alt(heide, 120);
    SkriptDialoge dialoge;
    // The script holds part of the expected message and the answer to give; alleBeantwortet() then
    // tells whether the question really came.
    dialoge.meldung(QStringLiteral("neuer als der Text"), Antwort::Nein);
    uebergeben(heide);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // After "Nein" the backup keeps its own contents, but the text opens all the same.
    EXPECT_EQ(inhalt(sicherung), cp1252::kodieren(QStringLiteral("mit HTML-Änderung")));
    ASSERT_EQ(Textanzahl(), 1);

    dialoge.meldung(QStringLiteral("neuer als der Text"), Antwort::Ja);
    uebergeben(heide);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // After "Ja" the backup is written over with the text's bytes, which sets up the last case:
    // equal contents.
    EXPECT_EQ(inhalt(sicherung), inhalt(heide));

    // Now the same as the text: no question.
    uebergeben(heide);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // One window for each of the three hand-overs, whatever the answer was.
    EXPECT_EQ(Textanzahl(), 3);
}

TEST_F(Oeffnen, SicherungDieNichtGeschriebenWerdenKannWirdGemeldet)
{
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    // A folder of the backup's name can't be opened as a file for writing, which makes the backup
    // fail on any platform.
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("carab/ascii/heide.tmp")));   // a folder in the way
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("konnte nicht geschrieben werden"), Antwort::Ok);
    // The failure is only reported: the key still counts as loaded and gets its window.
    EXPECT_EQ(uebergeben(heide), Geladen::Text);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Textanzahl(), 1);
}

TEST(Sicherungskopf, ErsetztStattDoppeltAuchBeiAnderemDatumsformat)
{
    // Day and month differ, so the two locales write the date in different forms: the German one
    // puts the day first, the American one the month.
    const QDateTime zeit(QDate(2026, 3, 4), QTime(0, 0, 0));
    for (const QLocale& sprache : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const QString kopf = Sicherungskopf(zeit, sprache);
        const QString einmal = Mit_Sicherungskopf(QStringLiteral("Titel"), kopf);
        EXPECT_EQ(einmal, kopf + QStringLiteral("   Titel"));
        // 400 days after 4 March 2026 is 8 April 2027: day, month and year all change. The old
        // head can therefore be found only by its form, not by comparing it with the new one.
        const QString neuerKopf = Sicherungskopf(zeit.addDays(400), sprache);
        // The old head goes together with the three blanks behind it, then the new head and three
        // blanks are set in front. Saving again and again thus leaves one head, not a growing row
        // of them.
        EXPECT_EQ(Mit_Sicherungskopf(einmal, neuerKopf), neuerKopf + QStringLiteral("   Titel"));
    }
    // The date follows the locale's short form, "3/4/26", while the time is written in 24 hours
    // with two digits each, even for the American locale.
    EXPECT_EQ(Sicherungskopf(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("Backup 3/4/26 09:05:07"));
    // Old heads of other forms: a twelve-hour time, no time at midnight.
    EXPECT_EQ(Mit_Sicherungskopf(QStringLiteral("Backup 3/4/2026 1:02:03 PM   Titel"), QStringLiteral("K")),
              QStringLiteral("K   Titel"));
    // The date alone is enough to be taken as a head; the time may be missing.
    EXPECT_EQ(Mit_Sicherungskopf(QStringLiteral("Backup 04.03.2026   Titel"), QStringLiteral("K")),
              QStringLiteral("K   Titel"));
    // A text that only begins with the word keeps all of it.
    EXPECT_EQ(Mit_Sicherungskopf(QStringLiteral("Backupliste"), QStringLiteral("K")), QStringLiteral("K   Backupliste"));
}

TEST_F(Oeffnen, WebreiterHoltDenSchluesseltextDerSeite)
{
    // With the online mode on, the dialog opens on its web tab with Option2 chosen, unlike the
    // local start above.
    Ansichtszustand.Online_Modus = true;
    QList<Dateieintrag> seiten;
    // Only "heide.htm" of these four reaches the list: the upper-case page, the name that climbs
    // out of the folder and the picture are left out.
    for (const char* name : {"heide.htm", "MOOR.HTM", "../boese.htm", "bild.jpg"}) {
        Dateieintrag e;
        e.Name = QLatin1String(name);
        seiten << e;
    }
    Aktueller_Gruppeneintrag().Webliste = Webverzeichnis::gelistet(seiten);
    // The local file that plays the download: dateiHolen hands out this path for the address
    // entered in server below.
    const QString lokal = datei(QStringLiteral("../cache/ascii/heide.txt"), kHeide);
    Einstellungen.Gruppenverzeichnis = QStringLiteral("https://example.org/bt/carab/");
    spion2.server[QStringLiteral("https://example.org/bt/carab/ascii/heide.txt")] = lokal;

    frmOpenBook dialog(spion2);
    EXPECT_EQ(dialog.SSTab1()->currentIndex(), 1);
    EXPECT_TRUE(dialog.Option2()->isChecked());
    ASSERT_EQ(dialog.WebLoadList()->count(), 1);
    EXPECT_EQ(dialog.WebLoadList()->item(0)->text(), QStringLiteral("heide.htm"));
    dialog.txtLoadList()->setText(QStringLiteral("heide.htm"));
    dialog.cmdOpenBook_Click();
    // The page's name is chosen but the key text is fetched: the address is the group's web
    // folder, "ascii/" and the stem with ".txt", so "heide.htm" asks for heide.txt, and asks once.
    EXPECT_EQ(spion2.geholt, QStringList{QStringLiteral("https://example.org/bt/carab/ascii/heide.txt")});
    EXPECT_EQ(dialog.ergebnis(), Geladen::Text);
    EXPECT_EQ(Textanzahl(), 1);
}

TEST(Hilfeseiten, JederHilfenameDesProgrammsHatSeineSeite)
{
    // The frame's menu, the windows' help menus and the first start.
    for (const char* seite : {"index.html", "webseiten.html", "textseiten.html", "suchen.html", "album.html",
                              "album_neu.html", "bilder.html", "einstellungen.html", "einleitung.html"}) {
        // The ":/" path reads from the resources built into the program, so a page left out of
        // them fails here, and the message names it.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/hilfe/") + QLatin1String(seite))) << seite;
    }
}

TEST_F(Oeffnen, ZuletztGeoeffneteDesTextfenstersDurchDenDialog)
{
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    const QString moor = datei(QStringLiteral("carab/ascii/moor.txt"), kCarabus);
    const QString fehlt = stamm + QStringLiteral("carab/ascii/fehlt.txt");
    const QString adresse = QStringLiteral("http://example.org/bt/carab/texte/wald.htm");
    mdi->uebergeben(heide);
    ASSERT_EQ(Textanzahl(), 1);
    frmBook* buch = fenster(1);
    // Each new entry goes to the front, so entering them in this order gives the menu moor,
    // adresse, fehlt.
    for (const QString& eintrag : {fehlt, adresse, moor})
        ASSERT_TRUE(Dateiliste_eintragen(eintrag, QStringLiteral("Text Files")));
    // A reference to the window's own actions: their texts change as the recent list does, so
    // later checks read the current state.
    const QList<QAction*>& liste = buch->mnuTextFiles();
    ASSERT_EQ(Dateiliste_Eintrag(liste[0]->text()), moor);
    ASSERT_EQ(Dateiliste_Eintrag(liste[1]->text()), adresse);
    ASSERT_EQ(Dateiliste_Eintrag(liste[2]->text()), fehlt);

    // A key: the dialog's load opens it, with its backup and the recent list.
    ASSERT_TRUE(liste[0]->isEnabled());
    liste[0]->trigger();
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Pfad, moor);
    EXPECT_EQ(inhalt(stamm + QStringLiteral("carab/ascii/moor.tmp")), inhalt(moor));
    EXPECT_EQ(Dateiliste_Eintrag(liste[0]->text()), moor);

    // A web address shows itself in the HTML view, not the current key's page.
    const qsizetype navigationen = spion->navigationen.size();
    liste[1]->trigger();
    EXPECT_EQ(spion->navigationen.mid(navigationen), QStringList{adresse});
    EXPECT_TRUE(spion->vorne);

    // A key that is gone says so and opens nothing.
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Datei '") + fehlt + QStringLiteral("' nicht verfügbar"));
    liste[2]->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Textanzahl(), 2);
}

TEST_F(Oeffnen, TextOeffnenDesTextfenstersZeigtDenDialog)
{
    const QString heide = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    datei(QStringLiteral("carab/ascii/moor.txt"), kCarabus);
    mdi->uebergeben(heide);
    ASSERT_EQ(Textanzahl(), 1);
    QAction* oeffnen = fenster(1)->findChild<QAction*>(QStringLiteral("mnuTextOpen"));
    ASSERT_TRUE(oeffnen->isEnabled());
    // The dialog shows modally: the user picks the second key and loads it.
    bool gezeigt = false;
    // Queued before the trigger, which blocks while the dialog is open; the dialog's own event
    // loop then runs it. If no dialog came up, gezeigt would stay false.
    QTimer::singleShot(0, [&gezeigt] {
        auto* dialog = qobject_cast<frmOpenBook*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        gezeigt = true;
        dialog->txtLoadList()->setText(QStringLiteral("moor.txt"));
        // Loading the key ends the modal dialog, which lets trigger() below return.
        QTest::mouseClick(dialog->cmdOpenBook(), Qt::LeftButton);
    });
    oeffnen->trigger();
    EXPECT_TRUE(gezeigt);
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname, QStringLiteral("moor.txt"));
}
