// Start-up against real settings files in a private configuration folder,
// with a stand-in for the frame window that records what start-up asks of it.
#include "mainwindow/start.h"
#include "mainwindow/tabelleladen.h"
#include "settings/systemroutinen.h"
#include "publish/exportlauf.h"
#include "shared/einstellungen.h"
#include "editions/edition.h"
#include "support/skriptdialoge.h"
#include "support/testumgebung.h"
#include "shared/gruppentabelle.h"
#include "startumgebung_attrappe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Starthilfen;

namespace {

// The trailing "/" belongs to the value: the tests compare it character for character with
// Hauptfensterzustand.Cache_Verzeichnis.
QString cacheOrdner()
{
    return Testumgebung::wurzel() + QStringLiteral("/cache/Lumora/cache/");
}

// Sorted by name and without plain files, so a result can be compared directly with a literal
// list, which has to be in alphabetical order too.
QStringList unterordner(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

class StartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a base
        // folder that could not be made.
        ASSERT_TRUE(basis.isValid());
        ASSERT_TRUE(QDir().mkpath(stamm()));
        // This also switches the edition back to German. Tests that need the English program have
        // to choose it themselves, after SetUp.
        zuruecksetzen();
        einstellungenLoeschen();
        // The cache folder lies outside the temporary base folder and survives a test. Without
        // this step a folder left by an earlier run would pass for one that start-up made, or
        // spoil the check that none was made.
        QDir(cacheOrdner()).removeRecursively();
    }
    void TearDown() override
    {
        einstellungenLoeschen();
        zuruecksetzen();
    }

    // The base folder as the settings file holds it, with its trailing "/".
    QString stamm() const { return basis.path() + QStringLiteral("/bt/"); }

    // A German editor profile 1 "Hans" working on group "carab".
    QStringList deutschesProfil() const
    {
        // Tests change this list by position: index 0 is the [aktiv] heading and index 1 the
        // Bearbeiter line. A line put in before or between them would make those tests replace or
        // insert in the wrong place.
        return {QStringLiteral("[aktiv]"), QStringLiteral("Bearbeiter=1"),
                QStringLiteral("Fenster_breit=1024.5"), QStringLiteral("Fenster_hoch=700"),
                QStringLiteral("[bearbeiter]"), QStringLiteral("1=Hans"),
                QStringLiteral("[Hans]"), QStringLiteral("gruppe=carab"),
                QStringLiteral("[pfad]"), QStringLiteral("dos=") + stamm(),
                QStringLiteral("local=http://intranet/bt/"), QStringLiteral("scanleser=/usr/bin/scanviewer"),
                QStringLiteral("datenbank=/opt/kalmex/kalmex"),
                QStringLiteral("[carab1]"), QStringLiteral("kurzform=carab"),
                QStringLiteral("remote=http://www.example.org/bt/"),
                QStringLiteral("[html1]"), QStringLiteral("frames=2"), QStringLiteral("gesamtbreite=900"),
                QStringLiteral("rahmenbreite=0"), QStringLiteral("mailbox=hans@example.org"),
                QStringLiteral("[schrift]"), QStringLiteral("size=12.5"), QStringLiteral("Verweis=Lang"),
                QStringLiteral("[cache]"), QStringLiteral("neuladen=1"),
                QStringLiteral("[illu]"), QStringLiteral("Format=100")};
    }

    // Each test has its own fixture object and so its own folder, which is deleted with its
    // contents when the object goes.
    QTemporaryDir basis;
};

} // namespace

// With no settings file the run still has a window size, 800 by 600, and sets it before the first
// dialog. Cancelling gives Beendet, with no cache folder made and no signs loaded.
TEST_F(StartTest, OhneEinstellungenFragtDerErsteStartUndAbbrechenBeendet)
{
    SkriptDialoge skript;
    skript.meldung(QStringLiteral("zum 1. Mal"), Dialoge::Antwort::Abbrechen);
    StartAttrappe fenster;

    EXPECT_EQ(Programm_starten(fenster, QString()), Startergebnis::Beendet);

    ASSERT_EQ(skript.protokoll().size(), 1);
    const auto& frage = skript.protokoll().front();
    EXPECT_EQ(frage.titel, QStringLiteral("Programmstart ohne Konfigurationsdatei"));
    EXPECT_EQ(frage.knoepfe, Dialoge::Knoepfe::JaNeinAbbrechen);
    EXPECT_EQ(frage.text.split(u'\n').size(), 4);
    // Profile 0 opens the settings dialog, and again for the missing group;
    // Cancel shows the introduction and ends before the window is shown.
    EXPECT_EQ(fenster.protokoll.join(u','),
              "groesse,einstellungen,ftp,einstellungen,hilfe einleitung.html");
    // Just the empty entry 0: no group was taken over from anywhere.
    EXPECT_EQ(Gruppentabelle::programm().Anzahl(), 1);
    EXPECT_EQ(fenster.breite, 800);
    EXPECT_EQ(fenster.hoehe, 600);
    EXPECT_FALSE(Hauptfensterzustand.Hauptfenster_geladen);
    EXPECT_FALSE(QFileInfo::exists(cacheOrdner()));
    EXPECT_TRUE(Symboltabelle().isEmpty());
}

TEST_F(StartTest, ErsterStartJaZeigtDieHilfeUndDannDenDialogNeinNurDenDialog)
{
    struct Fall
    {
        Dialoge::Antwort antwort;
        QStringList vorDemZeigen;
    };
    const Fall faelle[] = {
        {Dialoge::Antwort::Ja, {"hilfe einstellungen.html", "einstellungen", "zeigen"}},
        {Dialoge::Antwort::Nein, {"einstellungen", "zeigen"}},
    };
    // Both answers run in one test, so the fixture's reset has to be repeated here. Otherwise the
    // base folder entered in the first round would still be set in the second.
    for (const Fall& f : faelle) {
        zuruecksetzen();
        SkriptDialoge skript;
        skript.meldung(QStringLiteral("DOS-Pfad"), f.antwort);
        StartAttrappe fenster;
        int dialoge = 0;
        // The user sets up profile 1 with a base folder in the third dialog
        // (the first-start one).
        fenster.dialog = [&] {
            // The counter goes up before the comparison, so dialogs 1 and 2 return with nothing
            // entered and the third supplies the base folder. If it were given earlier, the
            // first-start question expected by the script might have no cause to appear.
            if (++dialoge == 3)
                Einstellungen.Stammverzeichnis = stamm();
        };

        EXPECT_EQ(Programm_starten(fenster, QString()), Startergebnis::Fertig);
        // The last dialog is the one that follows the question; the earlier ones are passed over
        // by searching from the end.
        const qsizetype danach = fenster.protokoll.lastIndexOf(QStringLiteral("einstellungen"));
        ASSERT_GE(danach, 0);
        // With Ja the help page comes one entry before the dialog, so the slice starts one earlier
        // and holds three entries. With Nein it starts at the dialog itself and holds two.
        const qsizetype ab = f.antwort == Dialoge::Antwort::Ja ? danach - 1 : danach;
        EXPECT_EQ(fenster.protokoll.mid(ab, f.vorDemZeigen.size()).join(u','), f.vorDemZeigen.join(u','));
        EXPECT_TRUE(Hauptfensterzustand.Hauptfenster_geladen);
        EXPECT_EQ(fenster.protokoll.last(), QStringLiteral("fokus"));
        EXPECT_TRUE(skript.alleBeantwortet());
    }
}

// Covers values taken from the file, values converted on the way, and defaults for keys the
// profile leaves out, such as Abstand or Kurztext. A change to deutschesProfil() therefore has to
// be matched here.
TEST_F(StartTest, DeutschesProfilLiestAlleWerteUndLegtExportUndCacheAn)
{
    einstellungenSchreiben(deutschesProfil());
    StartAttrappe fenster;
    fenster.schirmhoehe = 1050;

    ASSERT_EQ(Programm_starten(fenster, QString()), Startergebnis::Fertig);

    // No dialog: profile, group and base folder are set up.
    EXPECT_EQ(fenster.protokoll.join(u','), "groesse,ftp,zeigen,textansicht,about,fokus");
    // The profile's group is the working group, entry 1 beside the empty entry 0.
    ASSERT_EQ(Gruppentabelle::programm().Anzahl(), 2);
    EXPECT_EQ(Aktuelle_Gruppe(), 1);
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    EXPECT_EQ(fenster.breite, 1024);   // 1024.5: the half goes to the even neighbour
    EXPECT_EQ(fenster.hoehe, 700);
    EXPECT_EQ(Einstellungen.Bearbeiter, QStringLiteral("1"));
    EXPECT_EQ(Einstellungen.Stammverzeichnis, stamm());
    EXPECT_EQ(Einstellungen.LAN_Pfad, QStringLiteral("http://intranet/bt/"));
    // The profile's local= is an http address, which gives picture 8; the other kinds of base are
    // tried in IntranetknopfNachArtDerBasis.
    EXPECT_EQ(fenster.bild, 8);
    EXPECT_EQ(Einstellungen.Webpfad, QStringLiteral("http://www.example.org/bt/"));
    // Put together from the base folder, which already ends in "/", the short form and a closing
    // "/", giving ".../bt/carab/".
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm() + QStringLiteral("carab/"));
    EXPECT_EQ(Einstellungen.Scanleser, QStringLiteral("/usr/bin/scanviewer"));
    EXPECT_EQ(Einstellungen.Datenbankprogramm, QStringLiteral("/opt/kalmex/kalmex"));
    EXPECT_TRUE(Einstellungen.Frames_ein);
    EXPECT_EQ(Einstellungen.Schriftart, QStringLiteral("Florasym"));
    // size=12.5 lies halfway and goes to the even 12, by the same rule that makes 1024 of 1024.5.
    EXPECT_EQ(Einstellungen.Schriftgroesse, 12);
    EXPECT_EQ(Einstellungen.Kurztext, QStringLiteral("hier"));
    EXPECT_FALSE(Einstellungen.Verweis_lang) << "\"Lang\" is not \"lang\"";
    EXPECT_EQ(Einstellungen.Neuladen_Modus, 1);
    EXPECT_EQ(Einstellungen.Privat_Modus, 0);
    EXPECT_EQ(Einstellungen.Gesamtbreite, 900);
    EXPECT_EQ(Einstellungen.Textspalte, 288);
    EXPECT_EQ(Einstellungen.Bildspalte, 452);
    // Comes from rahmenbreite=0 in the file. The default is 1, so this also shows that a zero is
    // taken as a value and not as a missing entry.
    EXPECT_EQ(Einstellungen.Rahmenbreite, 0);
    EXPECT_EQ(Einstellungen.Abstand, 4);
    EXPECT_EQ(Einstellungen.Mailbox, QStringLiteral("hans@example.org"));
    EXPECT_EQ(Albumvorgaben.Zellgroesse, 100);
    EXPECT_EQ(Albumvorgaben.Spalten_Vorgabe, 3);
    EXPECT_EQ(Albumvorgaben.Zeilen_Vorgabe, 10);
    EXPECT_EQ(Albumvorgaben.Bildanzahl_max, 1);
    EXPECT_TRUE(Hauptfensterzustand.Hauptfenster_geladen);
    EXPECT_EQ(Hauptfensterzustand.DDE_Status, QStringLiteral("nicht initialisiert"));

    // The export target defaults to the program's own export folder (the
    // group's folder would be the keys themselves); its key texts go to ascii.
    EXPECT_EQ(QDir::cleanPath(fenster.exportOrdner), QDir::cleanPath(Exportordner_Vorgabe() + QStringLiteral("ascii")));
    EXPECT_TRUE(QFileInfo(fenster.exportOrdner).isDir());
    // With frames the cache has its "tabellen" folder too.
    EXPECT_EQ(Hauptfensterzustand.Cache_Verzeichnis, cacheOrdner());
    EXPECT_EQ(unterordner(cacheOrdner()),
              QStringList({"ascii", "bilder", "scans", "tabellen", "texte"}));

    ASSERT_EQ(Symboltabelle().size(), 7);
}

TEST_F(StartTest, EnglischesProgrammLiestOperatorUndLaesstDieZeichenWeg)
{
    // Has to come before Programm_starten, because the edition decides which keys are read and
    // which folders are made. TearDown sets German again.
    Edition::setzen(Edition::Sprache::Englisch);
    QStringList zeilen = deutschesProfil();
    // The English program keeps its own profile key; the German one says 0.
    zeilen.replace(1, QStringLiteral("Bearbeiter=0"));
    // Index 2 is still inside [aktiv], directly below the replaced Bearbeiter line. Appended at
    // the end, the key would fall into another section.
    zeilen.insert(2, QStringLiteral("Operator=1"));
    // Needs its own heading, since the list ends inside [illu].
    zeilen << QStringLiteral("[export]") << QStringLiteral("Privat=2");
    einstellungenSchreiben(zeilen);
    StartAttrappe fenster;

    ASSERT_EQ(Programm_starten(fenster, QString()), Startergebnis::Fertig);

    EXPECT_FALSE(fenster.protokoll.contains(QStringLiteral("einstellungen")));
    EXPECT_EQ(Einstellungen.Bearbeiter, QStringLiteral("1"));
    // "frames", "rahmenbreite" and "abstand" are not read.
    EXPECT_FALSE(Einstellungen.Frames_ein);
    // The file says 0, so the 1 can only be the default.
    EXPECT_EQ(Einstellungen.Rahmenbreite, 1);
    EXPECT_EQ(Einstellungen.Gesamtbreite, 900);
    // The long-link default is "long"; "Lang" is neither.
    EXPECT_FALSE(Einstellungen.Verweis_lang);
    EXPECT_EQ(Einstellungen.Privat_Modus, 2);
    EXPECT_EQ(QDir::cleanPath(fenster.exportOrdner), QDir::cleanPath(Exportordner_Vorgabe() + QStringLiteral("texte")));
    // There is no "ascii" here, because the English key texts go to "texte", as the export folder
    // above shows. "tabellen" is made although Frames_ein is false.
    EXPECT_EQ(unterordner(cacheOrdner()), QStringList({"bilder", "scans", "tabellen", "texte"}));
    EXPECT_TRUE(Symboltabelle().isEmpty());
}

// One file is read under both editions: "long" means the long link only in the English program,
// and the German one does not accept it.
TEST_F(StartTest, EnglischerVerweisLongIstLang)
{
    Edition::setzen(Edition::Sprache::Englisch);
    einstellungenSchreiben({QStringLiteral("[schrift]"), QStringLiteral("Verweis=long")});
    // Programm_starten is not used here, so the settings file has to be fixed by hand before
    // anything is read from it.
    Einstellungsdatei_festlegen();
    Anzeigewerte_lesen();
    EXPECT_TRUE(Einstellungen.Verweis_lang);
    Edition::setzen(Edition::Sprache::Deutsch);
    Anzeigewerte_lesen();
    EXPECT_FALSE(Einstellungen.Verweis_lang);
}

TEST_F(StartTest, OhneFuenfstelligeKurzformZeigtDenEinstellungsdialog)
{
    QStringList zeilen = deutschesProfil();
    // indexOf needs the exact line. If the entry in deutschesProfil() changes, it returns -1 and
    // replace gets an invalid index.
    zeilen.replace(zeilen.indexOf(QStringLiteral("kurzform=carab")), QStringLiteral("kurzform=car"));
    einstellungenSchreiben(zeilen);
    SkriptDialoge skript;
    skript.meldung(QStringLiteral("„car“ ist keine gültige Kurzform"));
    StartAttrappe fenster;

    ASSERT_EQ(Programm_starten(fenster, QString()), Startergebnis::Fertig);
    // The dialog comes after the ftp step and before the window is shown, and the run still goes
    // on to the end.
    EXPECT_EQ(fenster.protokoll.join(u','), "groesse,ftp,einstellungen,zeigen,textansicht,about,fokus");
    // The rejected short form is not kept, and without a valid group the web path stays empty
    // although [carab1] has a remote= line.
    EXPECT_TRUE(Aktueller_Gruppeneintrag().Kurzform.isEmpty());
    EXPECT_TRUE(Einstellungen.Webpfad.isEmpty());
}

// "01" has the numeric value 1 and still does not start it, so the text itself counts, not the
// number it stands for.
TEST_F(StartTest, DdeStartetNurBeiGenauEins)
{
    // The first entry names std::pair so that the type of the whole list can be deduced from it;
    // the bare braces after it could not supply one.
    for (const auto& [wert, startet] : {std::pair{"1", true}, {"01", false}, {"0", false}, {"", false}}) {
        zuruecksetzen();
        QStringList zeilen = deutschesProfil();
        // Index 1 puts the line directly under [aktiv].
        zeilen.insert(1, QStringLiteral("dde=") + QLatin1String(wert));
        einstellungenSchreiben(zeilen);
        StartAttrappe fenster;
        ASSERT_EQ(Programm_starten(fenster, QString()), Startergebnis::Fertig);
        EXPECT_EQ(fenster.protokoll.contains(QStringLiteral("dde")), startet) << wert;
    }
}

TEST_F(StartTest, BefehlszeileUebergibtDieDateiDemOeffnenDialog)
{
    einstellungenSchreiben(deutschesProfil());
    StartAttrappe fenster;
    ASSERT_EQ(Programm_starten(fenster, QStringLiteral("carabus.txt")), Startergebnis::Fertig);
    EXPECT_EQ(fenster.uebergeben, QDir::current().absoluteFilePath(QStringLiteral("carabus.txt")));
    EXPECT_TRUE(fenster.protokoll.contains(QStringLiteral("oeffnen")));
    // Opening the file takes the place of the text view; a run does one or the other.
    EXPECT_FALSE(fenster.protokoll.contains(QStringLiteral("textansicht")));
}

TEST_F(StartTest, WelcheBefehlszeileEineDateiNennt)
{
    // Blanks in the name and an ending in capitals must not keep an existing file from being
    // accepted.
    const QString vorhanden = basis.filePath(QStringLiteral("Carabus Teil 2.TXT"));
    QFile f(vorhanden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString seite = basis.filePath(QStringLiteral("carabus.htm"));
    // The page really exists, so its rejection in the table is due to its ending and not to a
    // missing file.
    QFile(vorhanden).copy(seite);
    const QDir hier = QDir::current();

    // An empty second field means that the command line names no file.
    const struct
    {
        QString zeile;
        QString datei;
    } faelle[] = {
        {QString(), QString()},
        // A bare name names the file in the current folder, taken as it stands
        // (no trimming, no quotes removed) and made a full path at once.
        {QStringLiteral("carabus.txt"), hier.filePath(QStringLiteral("carabus.txt"))},
        {QStringLiteral("\"carabus.txt\" "), hier.filePath(QStringLiteral("\"carabus.txt\" "))},
        {QStringLiteral("carabus.htm"), hier.filePath(QStringLiteral("carabus.htm"))},
        // An absolute path as a file manager hands it over: only an existing key text.
        {vorhanden, vorhanden},
        {basis.filePath(QStringLiteral("fehlt.txt")), QString()},
        {seite, QString()},
        {basis.path(), QString()},
        // Anything else with a separator stays ignored.
        {QStringLiteral("ascii/carabus.txt"), QString()},
        {QStringLiteral("C:\\bt\\carab\\ascii\\carabus.txt"), QString()},
        {QStringLiteral("--geometry=800x600"), hier.filePath(QStringLiteral("--geometry=800x600"))},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Befehlszeile_Datei(f.zeile), f.datei) << f.zeile.toStdString();
}

TEST_F(StartTest, CacheFehlerWirdGemeldetUndBeendetDenStartOhneDasFensterZuSchliessen)
{
    einstellungenSchreiben(deutschesProfil());
    // The cache folder cannot be made: a file stands where its parent belongs.
    const QString lumora = Testumgebung::wurzel() + QStringLiteral("/cache/Lumora");
    // Earlier tests may have left a real folder here, and a file cannot be opened for writing
    // under the name of a folder.
    QDir(lumora).removeRecursively();
    QFile sperre(lumora);
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();

    SkriptDialoge skript;
    skript.meldung(lumora);
    StartAttrappe fenster;
    // The result is kept so that the blocking file can be removed before anything is checked. Left
    // in place, it would stop later tests from getting a cache folder.
    const Startergebnis ergebnis = Programm_starten(fenster, QStringLiteral("carabus.txt"));
    QFile::remove(lumora);

    // Abgebrochen is a different result from the Beendet of a cancelled first start, where the
    // window was never shown.
    EXPECT_EQ(ergebnis, Startergebnis::Abgebrochen);
    EXPECT_TRUE(skript.alleBeantwortet());
    // The window was shown; the command line, the link and the about dialog were not done.
    EXPECT_TRUE(fenster.protokoll.contains(QStringLiteral("zeigen")));
    for (const char* schritt : {"oeffnen", "textansicht", "about", "fokus"})
        EXPECT_FALSE(fenster.protokoll.contains(QLatin1String(schritt))) << schritt;
    // A complete run leaves "nicht initialisiert" here, so the empty text shows that this step was
    // not reached.
    EXPECT_TRUE(Hauptfensterzustand.DDE_Status.isEmpty());
    // The signs depend on nothing else and are there all the same.
    EXPECT_EQ(Symboltabelle().size(), 7);
}

// Halves go to the even neighbour: 1024.5 gives 1024, but 1025.5 gives 1026. Text after the number
// is ignored, and text without a leading number counts as 0. The range is checked after rounding:
// 32767.6 becomes 32768, one above the limit, and yields no value, while -32768 is still allowed.
TEST(Zahl16, FuehrenderZahlwertGerundetAufDieGeradeNachbarzahl)
{
    const struct
    {
        const char* text;
        std::optional<int> zahl;
    } faelle[] = {
        {"800", 800},   {"1024.5", 1024}, {"1025.5", 1026}, {"-2.5", -2}, {"12px", 12},
        {"", 0},        {"abc", 0},       {" 7", 7},        {"32767", 32767},
        {"32767.6", std::nullopt},        {"-32768", -32768}, {"40000", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zahl16(QString::fromLatin1(f.text)), f.zahl) << f.text;
}

// 99999 exceeds 32767, so Zahl16 has no value for it and the default passed as the third argument
// is used. It is neither cut off at the limit nor turned into 0.
TEST_F(StartTest, ZuGrosseZahlNimmtDieVorgabe)
{
    einstellungenSchreiben({QStringLiteral("[aktiv]"), QStringLiteral("Fenster_breit=99999")});
    Einstellungsdatei_festlegen();
    EXPECT_EQ(Ini_Zahl(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QStringLiteral("800")), 800);
}

TEST_F(StartTest, IntranetknopfNachArtDerBasis)
{
    EXPECT_EQ(Intranetbild(QStringLiteral("http://intranet/bt/")), 8);
    // "http" is recognised in any case and also when it is not at the start of the text.
    EXPECT_EQ(Intranetbild(QStringLiteral("xHTTP://intranet")), 8);
    EXPECT_EQ(Intranetbild(QString()), 0);
    EXPECT_EQ(Intranetbild(QStringLiteral("bt/lokal")), 0);
    // The type of drive holding the temporary folder depends on the machine, so the expected
    // picture is worked out at run time: 23 for removable, 22 for CD-ROM, 9 for the rest.
    const int art = Laufwerkstyp(basis.path());
    const int erwartet = art == Laufwerk::Wechselbar ? 23 : art == Laufwerk::CDROM ? 22 : 9;
    EXPECT_EQ(Intranetbild(basis.path() + QStringLiteral("/")), erwartet);
}

TEST_F(StartTest, ExportzielAusDenEinstellungenOhneLaufwerkWirdUebergangen)
{
    Einstellungsdatei_festlegen();
    const QString ziel = basis.filePath(QStringLiteral("export/"));
    einstellungenSchreiben({QStringLiteral("[export]"), QStringLiteral("ziel=") + ziel});
    // The edition's text folder is appended to the target, which already ends in "/". The returned
    // path has no "/" at its end.
    EXPECT_EQ(Exportordner_anlegen(), basis.filePath(QStringLiteral("export/ascii")));
    EXPECT_TRUE(QFileInfo(basis.filePath(QStringLiteral("export/ascii"))).isDir());

    // A relative target has no drive, an empty one is skipped.
    for (const QString& z : {QStringLiteral("export"), QString()}) {
        // The file is rewritten between calls and each call answers for the new content, so the
        // target is not remembered from the call before.
        einstellungenSchreiben({QStringLiteral("[export]"), QStringLiteral("ziel=") + z});
        EXPECT_TRUE(Exportordner_anlegen().isEmpty()) << z.toStdString();
    }

    // None set, or one in the base directory (the group folder, the old
    // default): the program's own export folder.
    const QString stammVorher = Einstellungen.Stammverzeichnis;
    // Set only from here on: with this base folder the target "export/" used above would lie
    // inside it as well and be replaced by the program's own folder.
    Einstellungen.Stammverzeichnis = basis.path() + QLatin1Char('/');
    const QString eigener = Exportordner_Vorgabe() + Edition::aktuell().textordner;
    // One target is a folder below the base, the other the base itself, written without the
    // closing "/" that Stammverzeichnis has.
    for (const QString& z : {basis.filePath(QStringLiteral("carab/")), basis.path()}) {
        einstellungenSchreiben({QStringLiteral("[export]"), QStringLiteral("ziel=") + z});
        EXPECT_EQ(QDir::cleanPath(Exportordner_anlegen()), QDir::cleanPath(eigener)) << z.toStdString();
    }
    // Writes a file with no lines. A missing ziel= leads to the program's own folder, whereas the
    // empty ziel= tried above gives no folder at all.
    einstellungenSchreiben({});
    EXPECT_EQ(QDir::cleanPath(Exportordner_anlegen()), QDir::cleanPath(eigener));
    Einstellungen.Stammverzeichnis = stammVorher;
}

TEST(Uebergabe, NameUndArtDerDatei)
{
    EXPECT_EQ(Uebergabe_Name(QStringLiteral("carabus.txt")), QStringLiteral("carabus.txt"));
    EXPECT_EQ(Uebergabe_Name(QStringLiteral("/bt/carab/ascii/carabus.txt")), QStringLiteral("carabus.txt"));
    // Both kinds of separator count, even mixed in one path: the name begins after the last of
    // either.
    EXPECT_EQ(Uebergabe_Name(QStringLiteral("D:\\bt/x\\carabus.txt")), QStringLiteral("carabus.txt"));

    // The name's ending decides, not a piece of it anywhere.
    for (const char* ja : {"a.txt", "A.TXT", "b.Rtf", "c.tmp", ".txt"})
        EXPECT_TRUE(Ist_Bestimmungstext(QLatin1String(ja))) << ja;
    // "t .r" and "p .t" are pieces of endings written one after another, as in ".txt .rtf" and
    // ".tmp .txt". They would pass if the ending were merely searched for in such a joined list.
    // "atxt" and "txt" fail for want of the dot.
    for (const char* nein : {"a.htm", "a.html", "a.txt.bak", "", "a.doc", "txt", "a.xt", "t .r", "p .t", "atxt"})
        EXPECT_FALSE(Ist_Bestimmungstext(QLatin1String(nein))) << nein;
}
