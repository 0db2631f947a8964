/*
 * Drives the settings dialog and the rules behind it the way a user would: a test prepares a
 * settings file, loads a dialog with Form_Load, clicks or types, then checks the boxes, the file,
 * the folders and the global settings. The edition, Einstellungen and the group table are global
 * state, so the fixture resets them around each test. Prompts are answered by a SkriptDialoge
 * script that has to exist before the click that triggers them, and alleBeantwortet shows that no
 * planned answer was left over. Some effects, such as a profile switch or a new group, happen at
 * once, while others wait until the dialog is applied; several tests pin down that border.
 */
#include "editions/edition.h"
#include "settings/dateiliste.h"
#include "settings/einstellungsregeln.h"
#include "settings/frmini.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/listenabruf.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so the members start fresh, but the
// globals that the dialog works on survive from test to test. SetUp and TearDown therefore bring
// those back to a known state by hand.
class FrmIniTest : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    // Base directory for the group folders. It ends with a slash because the tests append folder
    // names to it directly, as in stamm + "tar_o".
    QString stamm;

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its temporary directory.
        ASSERT_TRUE(tmp.isValid());
        Edition::setzen(Edition::Sprache::Deutsch);
        // Reset first, because assigning {} also clears Ini_Datei; the next call then fills in the
        // path that the removal below needs.
        Einstellungen = {};
        Einstellungsdatei_festlegen();
        // Removed at the start as well as at the end, so that a file left behind by a run that
        // stopped early cannot feed its profiles into this test.
        QFile::remove(Einstellungen.Ini_Datei);
        stamm = tmp.path() + QStringLiteral("/Bt/");
        ASSERT_TRUE(QDir().mkpath(stamm));
        Gruppentabelle_anlegen();
    }

    void TearDown() override
    {
        // The path is part of Einstellungen, so the file has to go before the structure is reset
        // two lines further down.
        QFile::remove(Einstellungen.Ini_Datei);
        Gruppentabelle_anlegen();
        Einstellungen = {};
        Edition::setzen(Edition::Sprache::Deutsch);
    }

    static void schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert)
    {
        // ASSERT in a helper leaves only the helper. The test is marked as failed but runs on
        // after the call.
        ASSERT_TRUE(Ini_schreiben(abschnitt, schluessel, wert));
    }

    // Profile 1 "Anna" with group carab set up under the base directory.
    void eingerichtet()
    {
        schreiben(QStringLiteral("Bearbeiter"), QStringLiteral("1"), QStringLiteral("Anna"));
        schreiben(QStringLiteral("Bearbeiter"), QStringLiteral("2"), QStringLiteral("Bernd"));
        // The section name is the short form followed by the profile number. The kurzform key in
        // it marks the group as set up for that profile, so with carab1 and carab2 both present a
        // switch between the two profiles raises no question about creating the group.
        schreiben(QStringLiteral("carab1"), QStringLiteral("kurzform"), QStringLiteral("carab"));
        schreiben(QStringLiteral("carab2"), QStringLiteral("kurzform"), QStringLiteral("carab"));
        // Profile and base directory come before Gruppe_einstellen, since the group's section
        // (carab1) and its folder depend on them.
        Einstellungen.Bearbeiter = QStringLiteral("1");
        Einstellungen.Stammverzeichnis = stamm;
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    }

    // Returns the raw bytes of the settings file. It is opened without text mode, so the \r\n line
    // ends reach the comparison unchanged. A file that cannot be opened gives the same empty
    // result as an empty one.
    static QByteArray datei()
    {
        QFile f(Einstellungen.Ini_Datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // setCurrentIndex alone does not emit activated, which Qt reserves for a choice made by the
    // user. Emitting it by hand runs the dialog's handler as a real selection would. Index 0 is
    // the entry that asks for a name; profile n sits at index n here.
    static void waehlen(frmIni& d, int index)
    {
        d.clstBearbeiter->setCurrentIndex(index);
        emit d.clstBearbeiter->activated(index);
    }

    // Creates a file in the temporary directory that counts as a program because its owner may
    // execute it. The checks are EXPECT rather than ASSERT because ASSERT needs a function that
    // returns void.
    QString ausfuehrbar(const QString& name)
    {
        const QString pfad = tmp.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        EXPECT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        return pfad;
    }
};

// Reads the server listing as the export dialog would, and logs the call.
class ListenabrufAttrappe : public Listenabruf
{
public:
    // Registers itself as the current Listenabruf for as long as it lives, and the destructor
    // takes it out again. The log is held by reference and must outlive this object.
    explicit ListenabrufAttrappe(QStringList& protokoll) : m_protokoll(protokoll) { setzen(this); }
    ~ListenabrufAttrappe() override { setzen(nullptr); }
    void Hole_Liste(int typ) override
    {
        // No server is contacted. The call is logged with its type, and the listing is set to
        // failed, a state that a test can tell apart from the untouched starting state.
        m_protokoll << QStringLiteral("liste %1").arg(typ);
        Gruppentabelle::programm().aktuell().Webliste = Gruppen_Eintrag::Webliste_gescheitert();
    }

private:
    QStringList& m_protokoll;
};

} // namespace

TEST_F(FrmIniTest, ErsterStartFragtBisEinProfilBenanntIst)
{
    SkriptDialoge dialoge;
    // Form_Load keeps asking until it has a usable name. Cancel (nullopt) and the word "neu"
    // simply lead to the next prompt, "An=na" is refused with a message because of the equals
    // sign, and "Anna" ends the loop.
    dialoge.eingabe(QStringLiteral("Namen des Bearbeiters"), std::nullopt)
        .eingabe(QStringLiteral("Namen des Bearbeiters"), QStringLiteral("neu"))
        .eingabe(QStringLiteral("Namen des Bearbeiters"), QStringLiteral("An=na"))
        .meldung(QStringLiteral("weder „]“ noch „=“"))
        .eingabe(QStringLiteral("Namen des Bearbeiters"), QStringLiteral("Anna"));
    frmIni d;
    d.Form_Load();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Einstellungen.Bearbeiter, QStringLiteral("1"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("bearbeiter"), QStringLiteral("1"), QString()), QStringLiteral("Anna"));
    // Two entries: the one at index 0 that asks for a name, and the new profile, which is selected
    // at index 1.
    EXPECT_EQ(d.clstBearbeiter->count(), 2);
    EXPECT_EQ(d.clstBearbeiter->currentIndex(), 1);
    EXPECT_EQ(d.tbGesamt->text(), QStringLiteral("803"));
    EXPECT_EQ(d.tbBildspalte->text(), QStringLiteral("452"));
    // Here the box shows 316, while the tests that load with a profile and group already active
    // see 290 for the same total of 803 and image column of 452.
    EXPECT_EQ(d.tbTextspalte->text(), QStringLiteral("316"));
}

// A profile name that is no plain file name is refused where it is typed,
// until one is.
TEST_F(FrmIniTest, ProfilnameOhnePfad)
{
    SkriptDialoge dialoge;
    // Each of the seven names costs one prompt and one refusal, so the script holds fourteen steps
    // before the good name. Besides separators and the two directory names, the list has "NUL", a
    // reserved device name on Windows, and "x:y" with its colon; both are refused whatever
    // platform the test runs on.
    for (const char* name : {"../x", "a/b", "a\\b", "..", ".", "NUL", "x:y"}) {
        dialoge.eingabe(QStringLiteral("Namen des Bearbeiters"), QString::fromUtf8(name))
            .meldung(QStringLiteral("als Dateiname taugen"));
    }
    // A dot inside the name is allowed; only the names that consist of dots alone are refused
    // above.
    dialoge.eingabe(QStringLiteral("Namen des Bearbeiters"), QStringLiteral("Anna.B"));
    frmIni d;
    d.Form_Load();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Einstellungen.Bearbeiter, QStringLiteral("1"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("bearbeiter"), QStringLiteral("1"), QString()), QStringLiteral("Anna.B"));
    EXPECT_EQ(d.clstBearbeiter->count(), 2);
}

TEST_F(FrmIniTest, ProfilwahlUeberDenNamenInAndererSchreibweise)
{
    eingerichtet();
    // Only profile 2 gets a width of its own, so a total of 900 after the switch proves that its
    // values were loaded, while profile 1 shows the default of 803.
    schreiben(QStringLiteral("html2"), QStringLiteral("gesamtbreite"), QStringLiteral("900"));
    frmIni d;
    d.Form_Load();
    ASSERT_EQ(d.clstBearbeiter->currentIndex(), 1);
    EXPECT_EQ(d.tbTextspalte->text(), QStringLiteral("290"));

    {
        SkriptDialoge dialoge;
        // The name is compared without regard to case: "bERND" finds the existing "Bernd" and
        // selects profile 2 instead of creating a third one.
        dialoge.eingabe(QStringLiteral("Namen des Bearbeiters"), QStringLiteral("bERND"));
        waehlen(d, 0);
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    EXPECT_EQ(Einstellungen.Bearbeiter, QStringLiteral("2"));
    EXPECT_EQ(d.clstBearbeiter->currentIndex(), 2);
    EXPECT_EQ(Einstellungen.Gesamtbreite, 900);
    EXPECT_EQ(d.tbGesamt->text(), QStringLiteral("900"));

    {   // the active one changes nothing
        SkriptDialoge dialoge;
        dialoge.eingabe(QStringLiteral("Namen des Bearbeiters"), QStringLiteral("Bernd"));
        waehlen(d, 0);
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    EXPECT_EQ(d.clstBearbeiter->currentIndex(), 2);
    // Still three entries, the one that asks and two profiles, so naming an existing profile has
    // added nothing to the list.
    EXPECT_EQ(d.clstBearbeiter->count(), 3);

    {   // Cancel returns to the profile before
        SkriptDialoge dialoge;
        dialoge.eingabe(QStringLiteral("Namen des Bearbeiters"), std::nullopt);
        waehlen(d, 0);
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    EXPECT_EQ(Einstellungen.Bearbeiter, QStringLiteral("2"));
    EXPECT_EQ(d.clstBearbeiter->currentIndex(), 2);
}

TEST_F(FrmIniTest, NeueGruppeMitOrdnerUndMarker)
{
    eingerichtet();
    frmIni d;
    d.Form_Load();
    SkriptDialoge dialoge;
    // The first three answers are refused and asked again without a message: "../.." and "ab]cd"
    // do have five characters but hold a path and a bracket that would end a section name, and
    // "tarv" has only four. " tar_o " passes because the blanks around it are trimmed before
    // counting.
    dialoge.eingabe(QStringLiteral("Abkürzung aus 5 Buchstaben"), QStringLiteral("../.."))
        .eingabe(QStringLiteral("Abkürzung aus 5 Buchstaben"), QStringLiteral("ab]cd"))
        .eingabe(QStringLiteral("Abkürzung aus 5 Buchstaben"), QStringLiteral("tarv"))
        .eingabe(QStringLiteral("Abkürzung aus 5 Buchstaben"), QStringLiteral(" tar_o "))
        .meldung(QStringLiteral("Soll eine neue Artengruppe"), Dialoge::Antwort::Ja);
    d.Kurzform_Neu->click();
    EXPECT_TRUE(dialoge.alleBeantwortet());

    QFile marker(stamm + QStringLiteral("tar_o/_inhalt.txt"));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    // The marker is stored as Latin-1, where \xfc is the single byte for ü. The escape ends there
    // because the following r is no hex digit.
    EXPECT_EQ(marker.readAll(), QByteArray("Das ist das Basisverzeichnis f\xfcr KALMEX und LUMORA"));
    // The new group is entered in the file at once, under the short form plus the active profile
    // number, without the dialog being applied.
    EXPECT_EQ(Ini_lesen(QStringLiteral("tar_o1"), QStringLiteral("kurzform"), QString()), QStringLiteral("tar_o"));
    EXPECT_EQ(Gruppentabelle::programm().aktuell().Kurzform, QStringLiteral("tar_o"));
    EXPECT_EQ(d.tbKuerzel->text(), QStringLiteral("tar_o"));
    EXPECT_TRUE(QFileInfo(stamm + QStringLiteral("tar_o/bilder")).isDir());
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + QStringLiteral("/_inhalt.txt")));
}

TEST_F(FrmIniTest, VorhandenerMarkerBleibtUnberuehrt)
{
    eingerichtet();
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("lepid")));
    const QByteArray alt("Das ist das Basisverzeichnis des Begleiters, mit mehr Text dahinter");
    {
        // The marker stands in capitals and its text differs from the one a new group gets. It has
        // to be recognised in spite of its case, and its content must survive.
        QFile f(stamm + QStringLiteral("lepid/_INHALT.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    frmIni d;
    d.Form_Load();
    SkriptDialoge dialoge;
    dialoge.eingabe(QStringLiteral("Abkürzung"), QStringLiteral("lepid"))
        .meldung(QStringLiteral("Soll eine neue Artengruppe"), Dialoge::Antwort::Ja);
    d.Kurzform_Neu->click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    QFile f(stamm + QStringLiteral("lepid/_INHALT.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alt);
    // Shows that no second marker in lower case was put beside the first. This check presumes a
    // file system that tells upper and lower case apart.
    EXPECT_FALSE(QFileInfo::exists(stamm + QStringLiteral("lepid/_inhalt.txt")));
    EXPECT_EQ(Gruppentabelle::programm().aktuell().Kurzform, QStringLiteral("lepid"));
}

TEST_F(FrmIniTest, EingerichteteGruppeFragtNichtsUndNeinStelltZurueck)
{
    eingerichtet();
    // This one key is what makes "lepid" an existing group for profile 1, although it has no
    // folder yet.
    schreiben(QStringLiteral("lepid1"), QStringLiteral("kurzform"), QStringLiteral("lepid"));
    frmIni d;
    d.Form_Load();
    {
        SkriptDialoge dialoge;
        // No question is scripted after the short form: a group that is already set up becomes
        // current directly, and no marker is written for it.
        dialoge.eingabe(QStringLiteral("Abkürzung"), QStringLiteral("lepid"));
        d.Kurzform_Neu->click();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    EXPECT_EQ(Gruppentabelle::programm().aktuell().Kurzform, QStringLiteral("lepid"));
    EXPECT_FALSE(QFileInfo::exists(stamm + QStringLiteral("lepid/_inhalt.txt")));
    {
        SkriptDialoge dialoge;
        // Answering No undoes the choice: the box returns to "lepid", the group that was current
        // before the prompt, and no folder is created for "dipte".
        dialoge.eingabe(QStringLiteral("Abkürzung"), QStringLiteral("dipte"))
            .meldung(QStringLiteral("Soll eine neue Artengruppe"), Dialoge::Antwort::Nein);
        d.Kurzform_Neu->click();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    EXPECT_EQ(d.tbKuerzel->text(), QStringLiteral("lepid"));
    EXPECT_FALSE(QFileInfo::exists(stamm + QStringLiteral("dipte")));
}

// A new group on a full disk: its marker cannot be written, the system's
// reason is shown, no short marker is left and the group stays as it was.
TEST_F(FrmIniTest, NeueGruppeAufVollerPlatteMeldetDenGrund)
{
    // Declared ahead of the dialog, so it is destroyed after it. Where such a disk cannot be
    // provided, the test is skipped and gives the reason.
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    // Moved to the small disk before eingerichtet() runs, because that helper copies stamm into
    // the settings.
    stamm = platte.pfad() + QStringLiteral("/Bt/");
    ASSERT_TRUE(QDir().mkpath(stamm));
    eingerichtet();
    frmIni d;
    d.Form_Load();
    // Filled only now: the base folder and the group carab need room on the disk while they are
    // being set up.
    ASSERT_TRUE(platte.fuellen());
    SkriptDialoge dialoge;
    dialoge.eingabe(QStringLiteral("Abkürzung"), QStringLiteral("dipte"))
        .meldung(QStringLiteral("Soll eine neue Artengruppe"), Dialoge::Antwort::Ja)
        .meldung(QStringLiteral("No space left on device"));
    d.Kurzform_Neu->click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // Hidden files are listed as well, so that a leftover of the failed write would be noticed.
    // entryList is also empty for a folder that does not exist, so the check holds whether or not
    // the folder was made.
    EXPECT_EQ(QDir(stamm + QStringLiteral("dipte")).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(Gruppentabelle::programm().aktuell().Kurzform, QStringLiteral("carab"));
    EXPECT_EQ(d.tbKuerzel->text(), QStringLiteral("carab"));
}

TEST_F(FrmIniTest, LangerOrdnernameWirdAufFuenfGekuerzt)
{
    eingerichtet();
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("coleoptera")));
    frmIni d;
    d.Form_Load();
    SkriptDialoge dialoge;
    // The picked folder name is cut to its first five letters, "coleoptera" to "coleo". The group
    // then gets a folder of that short name, and the long folder is not renamed.
    dialoge.ordner(stamm + QStringLiteral("coleoptera"))
        .meldung(QStringLiteral("Soll eine neue Artengruppe"), Dialoge::Antwort::Ja);
    d.Gruppe_suchen->click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(d.tbKuerzel->text(), QStringLiteral("coleo"));
    EXPECT_TRUE(QFileInfo(stamm + QStringLiteral("coleo")).isDir());
}

TEST_F(FrmIniTest, SpaltenregelDeutsch)
{
    eingerichtet();
    frmIni d;
    d.Form_Load();
    // With a total of 803 and a frame of 1, the image and text columns share 742: 452 leaves 290,
    // and 500 leaves 242. The frame counts twice, so setting it to 0 frees 2 more and gives 244.
    EXPECT_EQ(d.tbTextspalte->text(), QStringLiteral("290"));
    d.tbBildspalte->setText(QStringLiteral("500"));
    EXPECT_EQ(d.tbTextspalte->text(), QStringLiteral("242"));
    d.tbRahmen->setText(QStringLiteral("0"));
    EXPECT_EQ(d.tbTextspalte->text(), QStringLiteral("244"));
    // A new total does not redistribute the columns. Both drop to 0 and the text column is locked,
    // so the user has to enter an image width first.
    d.tbGesamt->setText(QStringLiteral("1000"));
    EXPECT_EQ(d.tbBildspalte->text(), QStringLiteral("0"));
    EXPECT_EQ(d.tbTextspalte->text(), QStringLiteral("0"));
    EXPECT_FALSE(d.tbTextspalte->isEnabled());
}

TEST_F(FrmIniTest, SpaltenregelEnglischInBeideRichtungen)
{
    // The edition is set before the dialog is built and loaded, since the column rule and the
    // visible boxes depend on it.
    Edition::setzen(Edition::Sprache::Englisch);
    eingerichtet();
    frmIni d;
    d.Form_Load();
    // The English rule shares 740 between the columns: 452 and 288, then 500 and 240. It works
    // both ways, so typing 300 as the text width sets the image width to 440. The frame box is
    // hidden in this edition.
    EXPECT_EQ(d.tbTextspalte->text(), QStringLiteral("288"));
    EXPECT_TRUE(d.tbRahmen->isHidden());
    d.tbBildspalte->setText(QStringLiteral("500"));
    EXPECT_EQ(d.tbTextspalte->text(), QStringLiteral("240"));
    d.tbTextspalte->setText(QStringLiteral("300"));
    EXPECT_EQ(d.tbBildspalte->text(), QStringLiteral("440"));
}

TEST_F(FrmIniTest, NegativeBreiteLehnenUebernehmenUndOkAb)
{
    eingerichtet();
    frmIni d;
    d.Form_Load();
    d.show();
    // 742 - 900 gives -158. The box shows the negative number as it is, and it is refused only
    // when the settings are applied.
    d.tbBildspalte->setText(QStringLiteral("900"));
    ASSERT_TRUE(d.tbTextspalte->text().startsWith(u'-'));
    // Taken after loading, so the comparison at the end covers just the two refused attempts.
    const QByteArray vorher = datei();
    SkriptDialoge dialoge;
    // Scripted twice because both buttons, Ende and ok, run the same check and each reports the
    // error.
    dialoge.meldung(QStringLiteral("Spaltenbreite kann nicht negativ sein"))
        .meldung(QStringLiteral("Spaltenbreite kann nicht negativ sein"));
    d.Ende->click();
    // The refusal also brings the page at index 1 to the front.
    EXPECT_EQ(d.sstab1->currentIndex(), 1);
    d.ok->click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(datei(), vorher);
}

// These rules are plain functions from text to text, so no fixture, dialog or settings file is
// involved.
TEST(Einstellungsregeln, Adressen)
{
    // Input and expected result. An entry without a scheme becomes an http address, and http
    // addresses are put in lower case, path included; local paths and file addresses keep their
    // case. A trailing separator of the kind in use is added, unless one is there already or the
    // entry ends in a .htm page.
    const struct { const char* eingabe; const char* ergebnis; } faelle[] = {
        {"D:\\Keys", "D:\\Keys\\"},
        {"server/Schluessel", "http://server/schluessel/"},
        {"WWW.Example.org/keys/index.HTM", "http://www.example.org/keys/index.htm"},
        {"HTTP://www.example.org", "http://www.example.org/"},
        {"/srv/Schluessel", "/srv/Schluessel/"},
        {"/srv/Schluessel/", "/srv/Schluessel/"},
        {"/media/cdrom/Start.htm", "/media/cdrom/Start.htm"},
        {"file:///srv/keys", "file:///srv/keys/"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Adresse_aus_Eingabe(QString::fromUtf8(fall.eingabe)), QString::fromUtf8(fall.ergebnis))
            << fall.eingabe;
    // Blank input gives no value at all, which callers can tell apart from a result.
    EXPECT_FALSE(Adresse_aus_Eingabe(QStringLiteral("   ")));

    EXPECT_EQ(Webpfad_Regel(QStringLiteral("http://a.org/b")), QStringLiteral("http://a.org/b/"));
    // An empty path stays empty; it must not turn into a lone slash, which would name the root
    // directory.
    EXPECT_EQ(Webpfad_Regel(QString()), QString());
    // The separator added follows the one in the path, a backslash for "N:\bt" and a slash for
    // "/srv/bt".
    EXPECT_EQ(LAN_Pfad_Regel(QStringLiteral("N:\\bt")), QStringLiteral("N:\\bt\\"));
    EXPECT_EQ(LAN_Pfad_Regel(QStringLiteral("/srv/bt")), QStringLiteral("/srv/bt/"));

    // Surrounding blanks go, but the case stays. A relative entry still yields a path, only with
    // vollstaendig false, so the caller can warn without losing what was typed.
    const auto stamm = Stammpfad_aus_Eingabe(QStringLiteral(" /home/Ich/Taxa "));
    ASSERT_TRUE(stamm);
    EXPECT_EQ(stamm->pfad, QStringLiteral("/home/Ich/Taxa/"));
    EXPECT_TRUE(stamm->vollstaendig);
    const auto relativ = Stammpfad_aus_Eingabe(QStringLiteral("taxa"));
    ASSERT_TRUE(relativ);
    EXPECT_EQ(relativ->pfad, QStringLiteral("taxa/"));
    EXPECT_FALSE(relativ->vollstaendig);
    EXPECT_FALSE(Stammpfad_aus_Eingabe(QString()));
}

TEST_F(FrmIniTest, StammpfadUnvollstaendigWirdGewarnt)
{
    eingerichtet();
    frmIni d;
    d.Form_Load();
    SkriptDialoge dialoge;
    // One script for two clicks: the first answers with a relative path and gets the warning, the
    // second cancels.
    dialoge.eingabe(QStringLiteral("Stammverzeichnis"), QStringLiteral("taxa"))
        .meldung(QStringLiteral("Die Pfadangabe ist nicht vollständig!"))
        .eingabe(QStringLiteral("Stammverzeichnis"), std::nullopt);
    d.DOS->click();
    // The warning does not discard the entry. It stands in the box, while Einstellungen keeps the
    // old directory because nothing has been applied yet.
    EXPECT_EQ(d.DOSadresse->text(), QStringLiteral("taxa/"));
    d.DOS->click();
    EXPECT_EQ(d.DOSadresse->text(), QStringLiteral("taxa/"));
    EXPECT_EQ(Einstellungen.Stammverzeichnis, stamm);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(FrmIniTest, UebernehmenSchreibtJedenSchluessel)
{
    eingerichtet();
    // Deletes the file but not the settings in memory, where carab is still the current group.
    // With only the profile name written back, everything else found in the file later comes from
    // applying.
    QFile::remove(Einstellungen.Ini_Datei);
    schreiben(QStringLiteral("Bearbeiter"), QStringLiteral("1"), QStringLiteral("Anna"));
    frmIni d;
    d.Form_Load();
    d.WEBadresse->setText(QStringLiteral("http://example.org/keys"));
    d.LANadresse->setText(QStringLiteral("/srv/bt"));
    d.SCANadresse->setText(QStringLiteral("/usr/bin/tiffview"));
    d.Option1[2]->setChecked(true);
    d.option2[1]->setChecked(true);
    SkriptDialoge dialoge;
    d.Ende->click();
    EXPECT_TRUE(dialoge.alleBeantwortet());

    const QString jahr = QString::number(QDate::currentDate().year());
    // The whole file is compared, so the order of sections and keys counts too. The web and LAN
    // addresses were typed without a trailing slash and appear here with one.
    const QString erwartet = QStringLiteral(
        "[Bearbeiter]\r\n1=Anna\r\n"
        "\r\n[schrift]\r\nFont=Florasym\r\nSize=11\r\nKurztext=\r\nVerweis=kurz\r\n"
        "\r\n[cache]\r\nneuladen=2\r\n"
        "\r\n[export]\r\nPrivat=1\r\n"
        "\r\n[Anna]\r\ngruppe=carab\r\n"
        "\r\n[aktiv]\r\nBearbeiter=1\r\n"
        "\r\n[carab1]\r\nkurzform=carab\r\nname=\r\nHome=\r\nkeywd=\r\nkeywe=\r\nwebautor=Anonymus\r\n"
        "beschd=Bestimmungstabellen\r\nbesche=identification key\r\ncopyr=Copyright © %1\r\n"
        "Titel=\r\nremote=http://example.org/keys/\r\n"
        "\r\n[HTML1]\r\ngesamtbreite=803\r\ntextspalte=290\r\nbildspalte=452\r\nrahmenbreite=1\r\n"
        "abstand=4\r\nmailbox=\r\n"
        "\r\n[pfad]\r\nlocal=/srv/bt/\r\ndos=%2\r\nscanleser=/usr/bin/tiffview\r\nscanleserAWD=\r\n"
        "scanleserXIF=\r\ndatenbank=\r\n").arg(jahr, stamm);
    EXPECT_EQ(QString::fromLatin1(datei()), erwartet);
    EXPECT_EQ(Einstellungen.Webpfad, QStringLiteral("http://example.org/keys/"));
    // The computed column reaches the global settings as a number: 803 - 452 - 61 = 290.
    EXPECT_EQ(Einstellungen.Textspalte, 290);
}

TEST_F(FrmIniTest, NichtSchreibbareDateiHaeltDenDialogOffen)
{
    eingerichtet();
    frmIni d;
    d.Form_Load();
    d.show();
    QFile sperre(tmp.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    // The path runs through a regular file as if it were a directory, so opening it fails even for
    // a user whom file permissions would not stop.
    Einstellungen.Ini_Datei = tmp.filePath(QStringLiteral("datei/Lumora.ini"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."));
    d.ok->click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // OK closes the dialog only after a successful save; here it stays open with the entries
    // intact.
    EXPECT_TRUE(d.isVisible());
}

TEST_F(FrmIniTest, ProfilwechselLaedtFtpUndDieServerlisteNurMitBenutzernamen)
{
    eingerichtet();
    // Only profile 2 has an FTP user name, and that key decides whether the server listing is
    // read.
    schreiben(QStringLiteral("ftp2"), QStringLiteral("username"), QStringLiteral("bernd"));
    QStringList protokoll;
    ListenabrufAttrappe abruf(protokoll);
    frmIni d({{}, [&protokoll] { protokoll << QStringLiteral("ftp"); }});
    d.Form_Load();
    // Loading the dialog may already have logged something; the checks below are about the switch
    // alone.
    protokoll.clear();

    waehlen(d, 2);
    ASSERT_GE(protokoll.size(), 2);
    // The FTP data has to be loaded before the listing is fetched. Only the last two entries are
    // compared, so earlier calls during the switch do not matter.
    EXPECT_EQ(protokoll.mid(protokoll.size() - 2), QStringList({"ftp", "liste 1"}));
    EXPECT_TRUE(Gruppentabelle::programm().aktuell().Webliste_fehlgeschlagen());

    // Profile 1 has no FTP user: its listing is emptied instead of read.
    protokoll.clear();
    waehlen(d, 1);
    EXPECT_EQ(protokoll.value(protokoll.size() - 1), QStringLiteral("ftp"));
    // The listing stood at failed after the step before, so finding the starting state here proves
    // that it was actively reset.
    EXPECT_EQ(Gruppentabelle::programm().aktuell().Webliste.zustand(), Webverzeichnis::Zustand::Anfang);
}

TEST_F(FrmIniTest, ProgrammeNurAusfuehrbareUndKeinLeererListeneintrag)
{
    eingerichtet();
    // The program lists live in a file of their own, which the fixture does not clear, so this
    // test removes it before and after.
    QFile::remove(Dateilisten_Datei());
    const QString betrachter = ausfuehrbar(QStringLiteral("betrachter"));
    const QString text = tmp.filePath(QStringLiteral("notiz.txt"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString bildliste = Edition::aktuell().listeBildeditor;
    const QString datenliste = Edition::aktuell().listeDatenbank;
    frmIni d;
    d.Form_Load();
    SkriptDialoge dialoge;
    // The answers are used up in click order: two for Scan with a refusal after the first, then
    // cancel and a choice for BILD, and a cancel for dBank.
    dialoge.dateiOeffnen(text)
        .meldung(QStringLiteral("kein ausführbares Programm"))
        .dateiOeffnen(betrachter)
        .dateiOeffnen(std::nullopt)
        .dateiOeffnen(betrachter)
        .dateiOeffnen(std::nullopt);

    // A file that is no program is refused; a program is taken at once.
    QTest::mouseClick(d.Scan, Qt::LeftButton);
    EXPECT_EQ(d.SCANadresse->text(), QString());
    EXPECT_EQ(Einstellungen.Scanleser, QString());
    QTest::mouseClick(d.Scan, Qt::LeftButton);
    EXPECT_EQ(d.SCANadresse->text(), betrachter);
    // The chosen program is in the global settings right away, without applying the dialog.
    EXPECT_EQ(Einstellungen.Scanleser, betrachter);

    // The image editor's dialog cancelled with an empty box lists nothing.
    d.EDITadresse->clear();
    QTest::mouseClick(d.BILD, Qt::LeftButton);
    EXPECT_TRUE(Dateiliste_lesen(bildliste).isEmpty());
    QTest::mouseClick(d.BILD, Qt::LeftButton);
    EXPECT_EQ(Dateiliste_lesen(bildliste), QStringList{betrachter});

    // A database dialog cancelled with a filled box lists the box's text.
    d.DATENadresse->setText(QStringLiteral("/opt/kalmex/kalmex"));
    QTest::mouseClick(d.dBank, Qt::LeftButton);
    EXPECT_EQ(Dateiliste_lesen(datenliste), QStringList{QStringLiteral("/opt/kalmex/kalmex")});
    EXPECT_TRUE(dialoge.alleBeantwortet());
    QFile::remove(Dateilisten_Datei());
}

TEST_F(FrmIniTest, InternetadresseLandetAuchInDerHomepage)
{
    eingerichtet();
    frmIni d;
    d.Form_Load();
    SkriptDialoge dialoge;
    // The address goes through the same rule as in the table above: scheme added, lower case,
    // closing slash. The homepage text receives the finished form, not what was typed.
    dialoge.eingabe(QStringLiteral("gültige URL"), QStringLiteral("WWW.Example.org/Keys"))
        .eingabe(QStringLiteral("gültige URL"), QStringLiteral("  "));
    QTest::mouseClick(d.WEB, Qt::LeftButton);
    EXPECT_EQ(d.WEBadresse->text(), QStringLiteral("http://www.example.org/keys/"));
    EXPECT_EQ(d.HomeP->toPlainText(), QStringLiteral("http://www.example.org/keys/"));
    // A blank answer changes nothing.
    QTest::mouseClick(d.WEB, Qt::LeftButton);
    EXPECT_EQ(d.WEBadresse->text(), QStringLiteral("http://www.example.org/keys/"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(FrmIniTest, AbbrechenLaesstProfilwechselUndNeueGruppeStehenOhneZuSchreiben)
{
    eingerichtet();
    frmIni d;
    d.Form_Load();
    d.show();
    // From here on profile 2 is active, which is why the new group is looked up under tar_o2
    // below.
    waehlen(d, 2);
    SkriptDialoge dialoge;
    dialoge.eingabe(QStringLiteral("Abkürzung"), QStringLiteral("tar_o"))
        .meldung(QStringLiteral("Soll eine neue Artengruppe"), Dialoge::Antwort::Ja);
    QTest::mouseClick(d.Kurzform_Neu, Qt::LeftButton);
    // Typed but never applied, in contrast to the two steps before it, which take effect at once.
    d.Titel->setText(QStringLiteral("Käfer Europas"));
    QTest::mouseClick(d.Abbruch, Qt::LeftButton);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);

    EXPECT_EQ(Einstellungen.Bearbeiter, QStringLiteral("2"));
    EXPECT_EQ(Gruppentabelle::programm().aktuell().Kurzform, QStringLiteral("tar_o"));
    EXPECT_TRUE(QFileInfo(stamm + QStringLiteral("tar_o")).isDir());
    EXPECT_EQ(Ini_lesen(QStringLiteral("tar_o2"), QStringLiteral("kurzform"), QString()), QStringLiteral("tar_o"));
    // Nothing was applied.
    EXPECT_EQ(Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("Bearbeiter"), QString()), QString());
    EXPECT_EQ(Ini_lesen(QStringLiteral("tar_o2"), QStringLiteral("Titel"), QString()), QString());
    EXPECT_TRUE(Einstellungen.Werktitel.isEmpty());
}

TEST_F(FrmIniTest, DerDienstZeigtDenDialogModalMitDerRotenKurzform)
{
    eingerichtet();
    int ddeStarts = 0;
    FrmIniDienst dienst({[&ddeStarts] { ++ddeStarts; }, {}});
    // While it exists, the service is what Einstellungsdialog::instanz() returns. The cast gives
    // both pointers the same type for the comparison.
    ASSERT_EQ(&Einstellungsdialog::instanz(), static_cast<Einstellungsdialog*>(&dienst));
    SkriptDialoge dialoge;
    // Yes belongs to "dipte", the group the dialog is opened for; No belongs to "lepid", asked for
    // while it is showing.
    dialoge.meldung(QStringLiteral("Soll eine neue Artengruppe"), Dialoge::Antwort::Ja)
        .meldung(QStringLiteral("Soll eine neue Artengruppe"), Dialoge::Antwort::Nein);

    QString kuerzel, stil, nachZweitem;
    bool modal = false;
    // Looked at once it is up: making the group current lets events run
    // before the dialog shows.
    QTimer nachsehen;
    // The call that opens the dialog returns only once it is closed, so everything that needs the
    // open dialog happens in this timer callback, run by the dialog's own event loop. Until the
    // dialog is visible the callback just returns and is tried again 10 ms later.
    QObject::connect(&nachsehen, &QTimer::timeout, [&] {
        frmIni* d = dienst.offen();
        if (!d || !d->isVisible())
            return;
        // Stopped before anything else, because the second Kurzform_einrichten can let events run
        // and this callback would then be entered again.
        nachsehen.stop();
        modal = d->isModal() && d->isVisible();
        kuerzel = d->tbKuerzel->text();
        stil = d->tbKuerzel->styleSheet();
        // Asked again while it shows: the open dialog takes the short form,
        // no second one opens.
        Einstellungsdialog::instanz().Kurzform_einrichten(QStringLiteral("lepid"));
        nachZweitem = d->tbKuerzel->text();
        QTest::mouseClick(d->ok, Qt::LeftButton);
    });
    nachsehen.start(10);
    // Should the dialog not close, the test ends rather than hangs.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [&dienst] {
        if (dienst.offen())
            dienst.offen()->reject();
    });
    notbremse.start(10000);

    // Blocks until the callback above has clicked OK or the emergency timer rejects the dialog.
    Einstellungsdialog::instanz().Kurzform_einrichten(QStringLiteral("dipte"));
    // A single-shot timer is inactive once it has fired, so an active one proves that OK closed
    // the dialog and not the emergency exit.
    EXPECT_TRUE(notbremse.isActive());
    EXPECT_EQ(dienst.offen(), nullptr);
    EXPECT_TRUE(modal);
    EXPECT_EQ(kuerzel, QStringLiteral("dipte"));
    EXPECT_TRUE(stil.contains(QLatin1String("red")));
    // "lepid" was declined: the box went back to the group set up before.
    EXPECT_EQ(nachZweitem, QStringLiteral("dipte"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // OK applied: the companion link is opened again and the group stored.
    EXPECT_EQ(ddeStarts, 1);
    EXPECT_EQ(Ini_lesen(QStringLiteral("Anna"), QStringLiteral("gruppe"), QString()), QStringLiteral("dipte"));
}

// "Mouseover" is shown and works in the German program, is never stored, and
// is off whenever the dialog opens: a tick counts from "Übernehmen" until the
// dialog opens again, and cancelling a fresh tick leaves it off.
TEST_F(FrmIniTest, MouseoverGiltBisZumNaechstenOeffnenUndWirdNieGespeichert)
{
    eingerichtet();
    SkriptDialoge dialoge;
    {
        // The block destroys the first dialog, so the check after it shows that the tick is kept
        // outside the dialog object.
        frmIni d;
        d.Form_Load();
        EXPECT_TRUE(d.Mouseover->isEnabled());
        EXPECT_FALSE(d.Mouseover->isChecked());
        QTest::mouseClick(d.Mouseover, Qt::LeftButton);
        EXPECT_FALSE(Einstellungsdialog::mouseover()) << "a tick counts from Übernehmen on";
        d.Ende->click();
        EXPECT_TRUE(Einstellungsdialog::mouseover());
    }
    EXPECT_TRUE(Einstellungsdialog::mouseover()) << "it outlasts the dialog";
    EXPECT_FALSE(QString::fromLatin1(datei()).contains(QStringLiteral("mouseover"), Qt::CaseInsensitive));

    frmIni d;
    d.Form_Load();
    EXPECT_FALSE(d.Mouseover->isChecked());
    // Loading the dialog has already switched the setting off, before anything is clicked.
    EXPECT_FALSE(Einstellungsdialog::mouseover());
    QTest::mouseClick(d.Mouseover, Qt::LeftButton);
    d.Abbruch->click();
    EXPECT_FALSE(Einstellungsdialog::mouseover());
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// No profile is active (the other program's file, before this program has a
// profile of its own): naming a profile of the file brings its own values,
// and applying keeps them.
TEST_F(FrmIniTest, OhneAktivesProfilBringtDasGenannteProfilSeineWerteMit)
{
    eingerichtet();
    // The path a value takes from the file: profile 1 is "Anna", her section names the group
    // carab, and carab1 and HTML1 hold the values for group and layout. The widths 900 and 2
    // differ from the defaults 803 and 1, so defaults cannot pass for loaded values.
    schreiben(QStringLiteral("Anna"), QStringLiteral("gruppe"), QStringLiteral("carab"));
    schreiben(QStringLiteral("carab1"), QStringLiteral("Titel"), QStringLiteral("Käfer Europas"));
    schreiben(QStringLiteral("carab1"), QStringLiteral("name"), QStringLiteral("Laufkäfer"));
    schreiben(QStringLiteral("HTML1"), QStringLiteral("gesamtbreite"), QStringLiteral("900"));
    schreiben(QStringLiteral("HTML1"), QStringLiteral("rahmenbreite"), QStringLiteral("2"));
    // What start-up knows before the dialog: the settings all profiles share.
    Gruppentabelle_anlegen();
    // Clears the profile and group that eingerichtet() had made active, so what the dialog shows
    // later must have been read from the file.
    Einstellungen = {};
    Einstellungen.Ini_Datei = Einstellungsdatei_Pfad();
    Einstellungen.Stammverzeichnis = stamm;

    SkriptDialoge dialoge;
    // With no active profile Form_Load asks for a name, and "anna" matches the stored "Anna"
    // without regard to case.
    dialoge.eingabe(QStringLiteral("Namen des Bearbeiters"), QStringLiteral("anna"));
    frmIni d;
    d.Form_Load();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Einstellungen.Bearbeiter, QStringLiteral("1"));
    EXPECT_EQ(d.clstBearbeiter->currentIndex(), 1);
    EXPECT_EQ(d.tbKuerzel->text(), QStringLiteral("carab"));
    EXPECT_EQ(d.Titel->text(), QStringLiteral("Käfer Europas"));
    EXPECT_EQ(d.tbOrdnung->text(), QStringLiteral("Laufkäfer"));
    EXPECT_EQ(d.tbGesamt->text(), QStringLiteral("900"));
    EXPECT_EQ(d.tbRahmen->text(), QStringLiteral("2"));
    EXPECT_EQ(d.DOSadresse->text(), stamm);

    // Called directly because its result tells whether the settings were applied. Applying writes
    // what the boxes hold, so values that had not been loaded would now overwrite the stored ones.
    ASSERT_TRUE(d.Ende_Click());
    EXPECT_EQ(Ini_lesen(QStringLiteral("Anna"), QStringLiteral("gruppe"), QString()), QStringLiteral("carab"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("carab1"), QStringLiteral("Titel"), QString()), QStringLiteral("Käfer Europas"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("carab1"), QStringLiteral("name"), QString()), QStringLiteral("Laufkäfer"));
    // Written as HTML1 and read as html1: section names are looked up without regard to case.
    EXPECT_EQ(Ini_lesen(QStringLiteral("html1"), QStringLiteral("rahmenbreite"), QString()), QStringLiteral("2"));
}

// Without a group the dialog has no group values to write: the profile's
// stored group stays, and no section named after the profile number alone
// appears.
TEST_F(FrmIniTest, OhneKurzformBleibtDieGespeicherteGruppe)
{
    schreiben(QStringLiteral("Bearbeiter"), QStringLiteral("1"), QStringLiteral("Anna"));
    schreiben(QStringLiteral("Anna"), QStringLiteral("gruppe"), QStringLiteral("eigen"));
    Einstellungen.Bearbeiter = QStringLiteral("1");
    // No dialog here: the values it would collect are filled in by hand and applied directly.
    // Kurzform is left empty on purpose.
    Dialogwerte w;
    w.DOSadresse = stamm;
    ASSERT_TRUE(Einstellungen_uebernehmen(w));
    EXPECT_EQ(Ini_lesen(QStringLiteral("Anna"), QStringLiteral("gruppe"), QString()), QStringLiteral("eigen"));
    // Group sections are named by short form plus profile number, such as carab1. An empty short
    // form would leave just "1".
    EXPECT_FALSE(QString::fromLatin1(datei()).contains(QStringLiteral("[1]"))) << datei().toStdString();
    EXPECT_EQ(Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("Bearbeiter"), QString()), QStringLiteral("1"));
}

// The two programs name the long link choice in their own words; an
// unchanged choice keeps the word that stands.
TEST_F(FrmIniTest, VerweiswahlBehaeltDasWortDesAnderenProgramms)
{
    // One round: the edition that applies, the word in the file beforehand, the choice applied and
    // the word expected afterwards. The stored word is first read in the terms of that edition;
    // only if the choice differs from that reading, or no word is stored, is the edition's own
    // word written.
    struct Fall
    {
        Edition::Sprache ausgabe;
        const char* gespeichert;   // nullptr: no value
        bool kurz;                 // the choice applied
        const char* erwartet;
    };
    const Fall faelle[] = {
        {Edition::Sprache::Englisch, "lang", true, "lang"},    // the German long, read as short and left
        {Edition::Sprache::Deutsch, "long", true, "long"},
        {Edition::Sprache::Englisch, "lang", false, "long"},   // changed to long: its own word
        {Edition::Sprache::Deutsch, "kurz", false, "lang"},
        {Edition::Sprache::Deutsch, "lang", true, "kurz"},
        {Edition::Sprache::Deutsch, nullptr, true, "kurz"},
        {Edition::Sprache::Englisch, nullptr, false, "long"},
    };
    for (const Fall& f : faelle) {
        Edition::setzen(f.ausgabe);
        // Each round starts with a new file, otherwise the word left by the round before would
        // count as the stored one.
        QFile::remove(Einstellungen.Ini_Datei);
        schreiben(QStringLiteral("Bearbeiter"), QStringLiteral("1"), QStringLiteral("Anna"));
        if (f.gespeichert)
            schreiben(QStringLiteral("schrift"), QStringLiteral("Verweis"), QString::fromLatin1(f.gespeichert));
        Einstellungen.Bearbeiter = QStringLiteral("1");
        Dialogwerte w;
        w.DOSadresse = stamm;
        w.Kurzform = QStringLiteral("carab");
        w.Verweis_kurz = f.kurz;
        ASSERT_TRUE(Einstellungen_uebernehmen(w));
        EXPECT_EQ(Ini_lesen(QStringLiteral("schrift"), QStringLiteral("Verweis"), QString()),
                  QString::fromLatin1(f.erwartet))
            << (f.gespeichert ? f.gespeichert : "(none)") << (f.kurz ? " short" : " long");
    }
}
