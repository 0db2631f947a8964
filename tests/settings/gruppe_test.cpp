/*
 * Drives Gruppe_einstellen, the call that makes a group current by its short form, through the
 * fixture's scripted server, dialog and wait notice. A successful switch selects or adds an entry
 * in Gruppentabelle, fetches the group's server listing if needed, opens the settings dialog for a
 * group not yet set up, fills the global Einstellungen from the settings file and makes the
 * folders. The tests write profile sections first, switch groups, then compare the global state,
 * the folders on disk and the recorded calls. Since settings and group table are shared by the
 * whole program, the order of switches within a test matters.
 */
#include "settings/gruppe_fixture.h"

#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"

#include <QDate>

using namespace gruppentest;

namespace {

QString diesesJahr()
{
    return QString::number(QDate::currentDate().year());
}

} // namespace

// Goes from carab to lepid and back. The two sections differ in which keys they contain, so that
// the second switch shows what a missing key does: some settings keep the previous group's value,
// others take a fixed default, and the return trip must restore carab's own values.
TEST_F(GruppeTest, WechselZuEinerAnderenGruppeUndZurueck)
{
    eingerichtet(QStringLiteral("carab"),
                 {{QStringLiteral("remote"), QStringLiteral("http://www.elytrion.de/carab/")},
                  {QStringLiteral("keywd"), QStringLiteral("Laufkäfer")},
                  {QStringLiteral("keywe"), QStringLiteral("ground beetles")},
                  {QStringLiteral("webautor"), QStringLiteral("M. Muster")},
                  {QStringLiteral("beschd"), QStringLiteral("Tabellen der Laufkäfer")},
                  {QStringLiteral("besche"), QStringLiteral("keys to ground beetles")},
                  {QStringLiteral("copyr"), QStringLiteral("Copyright © ") + diesesJahr() + QStringLiteral(" M. Muster")},
                  {QStringLiteral("name"), QStringLiteral("Carabidae")},
                  {QStringLiteral("Titel"), QStringLiteral("Die Laufkäfer")}});
    // lepid names no keywords, group name or title: those keep carab's values.
    eingerichtet(QStringLiteral("lepid"),
                 {{QStringLiteral("remote"), QStringLiteral("http://www.elytrion.de/lepid/")},
                  {QStringLiteral("Home"), QStringLiteral("http://www.elytrion.de/")},
                  {QStringLiteral("besche"), QString()}});
    server.liefert({QStringLiteral("carabus.htm")});

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    // A fresh table already holds entry 0, which stands for no current group, so the first group
    // set gets number 1 and the second number 2.
    EXPECT_EQ(Aktuelle_Gruppe(), 1);
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    EXPECT_EQ(Einstellungen.Webpfad, QStringLiteral("http://www.elytrion.de/carab/"));
    // carab has no Home key, so the homepage falls back to its remote address; lepid below has
    // one, and there the two differ.
    EXPECT_EQ(Einstellungen.Homepage, Einstellungen.Webpfad);
    EXPECT_EQ(Einstellungen.Keywords_de, QStringLiteral("Laufkäfer"));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("M. Muster"));
    EXPECT_EQ(Einstellungen.Beschreibung_en, QStringLiteral("keys to ground beetles"));
    EXPECT_EQ(Einstellungen.Werktitel, QStringLiteral("Die Laufkäfer"));
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm + QStringLiteral("carab/"));
    EXPECT_EQ(unterordner(QStringLiteral("carab")).size(), 6);

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
    EXPECT_EQ(Aktuelle_Gruppe(), 2);
    EXPECT_EQ(Einstellungen.Webpfad, QStringLiteral("http://www.elytrion.de/lepid/"));
    EXPECT_EQ(Einstellungen.Homepage, QStringLiteral("http://www.elytrion.de/"));
    EXPECT_EQ(Einstellungen.Keywords_de, QStringLiteral("Laufkäfer"));
    EXPECT_EQ(Einstellungen.Keywords_en, QStringLiteral("ground beetles"));
    // Filled from the key "name", as Werktitel is from "Titel". lepid has neither, so both still
    // show what carab loaded.
    EXPECT_EQ(Einstellungen.Artengruppe, QStringLiteral("Carabidae"));
    EXPECT_EQ(Einstellungen.Werktitel, QStringLiteral("Die Laufkäfer"));
    // Missing keys with fixed defaults fall back to them; a key present but
    // empty gives an empty value.
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("Anonymus"));
    EXPECT_EQ(Einstellungen.Beschreibung_de, QStringLiteral("Bestimmungstabellen"));
    // besche is present without a value, so the result is empty and not the default
    // "identification key" that a missing key would give.
    EXPECT_EQ(Einstellungen.Beschreibung_en, QString());
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm + QStringLiteral("lepid/"));

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_EQ(Aktuelle_Gruppe(), 1);
    // Entry 0, carab and lepid make three: going back to carab finds its old entry instead of
    // adding a fourth.
    EXPECT_EQ(Gruppentabelle::programm().Anzahl(), 3);
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("M. Muster"));
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm + QStringLiteral("carab/"));
    // Each listing was read once, when its group first became current.
    EXPECT_EQ(server.aufrufe, 2);
    // Both groups have a section for the active profile, so neither switch goes through the
    // settings dialog.
    EXPECT_TRUE(dialog.aufrufe.isEmpty());
    // The base directory was neither lower-cased nor given a second folder;
    // beside the groups lie the files their pages share.
    EXPECT_EQ(eintraegeImStamm(),
              (QStringList{QStringLiteral("assets"), QStringLiteral("carab"), QStringLiteral("lepid")}));
}

// Tells apart two calls that both leave the same group current: naming it again returns at once,
// while an empty short form forces a new read.
TEST_F(GruppeTest, DieAktuelleGruppeNochmalTutNichtsOhneKurzformWirdNeuGelesen)
{
    eingerichtet(QStringLiteral("carab"), {{QStringLiteral("webautor"), QStringLiteral("A")}});
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    ASSERT_EQ(Einstellungen.Webautor, QStringLiteral("A"));

    // The file now says B while the loaded settings still say A, so the value seen later shows
    // whether the file was read again.
    eingerichtet(QStringLiteral("carab"), {{QStringLiteral("webautor"), QStringLiteral("B")}});
    // The removed folder is a second probe: it comes back only if the call gets as far as making
    // the folders.
    ASSERT_TRUE(QDir(stamm + QStringLiteral("carab/scans")).removeRecursively());
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("A"));
    EXPECT_FALSE(QDir(stamm + QStringLiteral("carab/scans")).exists());

    // The empty short form reads the current group again and makes its
    // missing folders, without reading the listing again.
    ASSERT_TRUE(Gruppe_einstellen(QString()));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("B"));
    EXPECT_TRUE(QDir(stamm + QStringLiteral("carab/scans")).exists());
    EXPECT_EQ(server.aufrufe, 1);
    EXPECT_EQ(Gruppentabelle::programm().Anzahl(), 2);
}

// With number 0 there is nothing to read again, so the call succeeds without touching settings,
// server or disk. The marker in Webautor would be lost if a profile were loaded, since even a
// missing key replaces it with "Anonymus".
TEST_F(GruppeTest, OhneAktuelleGruppeTutDieLeereKurzformNichts)
{
    Einstellungen.Webautor = QStringLiteral("unverändert");
    ASSERT_TRUE(Gruppe_einstellen(QString()));
    EXPECT_EQ(Aktuelle_Gruppe(), 0);
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("unverändert"));
    EXPECT_EQ(server.aufrufe, 0);
    EXPECT_TRUE(eintraegeImStamm().isEmpty());
}

TEST_F(GruppeTest, DieServerlisteWirdUnterDemWartehinweisGelesen)
{
    eingerichtet(QStringLiteral("carab"));
    server.liefert({QStringLiteral("index.htm"), QStringLiteral("carabus.htm")});
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));

    EXPECT_EQ(server.typen, QList<int>{1});
    // This is the notice's log as it stood during the fetch. It holds the showing but not yet the
    // hiding, so the notice was up while the server was being read; the full log below adds the
    // hiding.
    EXPECT_EQ(server.wartenBeimAbruf, QStringList{QStringLiteral("zeigen: Mit Server verbinden")});
    EXPECT_EQ(warten.protokoll, (QStringList{QStringLiteral("zeigen: Mit Server verbinden"),
                                             QStringLiteral("verbergen: bitte warten!")}));
    // The listing read stays with its group.
    EXPECT_EQ(Gruppentabelle::programm()[1].Webliste.anzahl(), 2);
    EXPECT_EQ(Gruppentabelle::programm()[0].Webliste.zustand(), Webverzeichnis::Zustand::Anfang);
}

// A failed listing does not stop the switch, which still returns true, but it counts as an
// attempt. Three switches therefore make two requests, one for each group, and carab keeps its
// failed mark on return.
TEST_F(GruppeTest, EineGescheiterteServerlisteWirdNichtNochmalGelesen)
{
    eingerichtet(QStringLiteral("carab"));
    eingerichtet(QStringLiteral("lepid"));
    server.scheitert();
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_TRUE(Aktueller_Gruppeneintrag().Webliste_fehlgeschlagen());
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_EQ(server.aufrufe, 2);
    EXPECT_TRUE(Aktueller_Gruppeneintrag().Webliste_fehlgeschlagen());
}

// The English edition differs from the rule tested above: a failed listing is requested again
// whenever its group becomes current, until one succeeds.
TEST_F(GruppeTest, DasEnglischeProgrammFragtEineGescheiterteServerlisteBeiJedemWechselNeu)
{
    EnglischeAusgabe englisch;
    eingerichtet(QStringLiteral("carab"));
    eingerichtet(QStringLiteral("lepid"));
    server.scheitert();
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
    EXPECT_EQ(server.aufrufe, 2);
    server.liefert({QStringLiteral("index.htm"), QStringLiteral("carabus.htm")});
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_EQ(server.aufrufe, 3);
    EXPECT_EQ(Aktueller_Gruppeneintrag().Webliste.anzahl(), 2);
    // Listed once, it is not read again; the other failed one is.
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    // The calls add up as carab failed, lepid failed, carab listed, lepid listed, which is four;
    // the last switch to carab finds its listing present and adds none.
    EXPECT_EQ(server.aufrufe, 4);
}

// Having no reader is not the same as a failed read: the listing stays in its initial state, so a
// later switch tries again even in the edition that does not repeat failures.
TEST_F(GruppeTest, OhneFtpServerBleibtDieListeLeerUndWirdBeimNaechstenMalVersucht)
{
    eingerichtet(QStringLiteral("carab"));
    eingerichtet(QStringLiteral("lepid"));
    // The program's own reader while no export dialog is installed: a profile
    // without FTP host reads nothing.
    Listenabruf::setzen(nullptr);
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_EQ(Aktueller_Gruppeneintrag().Webliste.zustand(), Webverzeichnis::Zustand::Anfang);
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));

    // With the scripted server back in place, returning to carab makes the first counted request;
    // the two switches before never reached it.
    Listenabruf::setzen(&server);
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_EQ(server.aufrufe, 1);
}

// A group is set up per profile: the section name is the short form followed by the profile
// number. lepid has a section for profile 1 only, so under profile 2 it counts as new and the
// dialog opens, and the values come from lepid2.
TEST_F(GruppeTest, EineNeueGruppeGehtZuerstInDieEinstellungen)
{
    Einstellungen.Bearbeiter = QStringLiteral("2");
    // Start-up knows the profile; the file's [aktiv] entry is not consulted.
    abschnitt(QStringLiteral("aktiv"), {{QStringLiteral("Bearbeiter"), QStringLiteral("1")}});
    eingerichtet(QStringLiteral("lepid"), {{QStringLiteral("webautor"), QStringLiteral("Profil 1")}});
    QStringList wartenBeimDialog;
    // Copies the log at the moment the dialog opens. Two entries, showing and hiding, mean that
    // the wait notice was already gone by then.
    dialog.beimZeigen = [&](const QString&) { wartenBeimDialog = warten.protokoll; };

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
    EXPECT_EQ(dialog.aufrufe, QStringList{QStringLiteral("lepid")});
    // The listing was read before the dialog opened.
    EXPECT_EQ(wartenBeimDialog.size(), 2);
    EXPECT_EQ(Aktuelle_Gruppe(), 1);
    // The scripted dialog enters nothing, so the defaults apply; "Profil 1" here would mean that
    // the wrong profile's section was read.
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("Anonymus"));
    EXPECT_EQ(Einstellungen.Beschreibung_de, QStringLiteral("Bestimmungstabellen"));
    EXPECT_EQ(Einstellungen.Beschreibung_en, QStringLiteral("identification key"));
    const QString rechte = QStringLiteral("Copyright © ") + diesesJahr();
    EXPECT_EQ(Einstellungen.Rechtehinweis, rechte);
    // Read with an empty default, so a match shows that the notice was also stored in the file and
    // not just held in memory.
    EXPECT_EQ(Ini_lesen(QStringLiteral("lepid2"), QStringLiteral("copyr"), QString()), rechte);
    EXPECT_EQ(unterordner(QStringLiteral("lepid")).size(), 6);
}

// The settings must be read after the dialog closes, because the section silph1 comes into being
// only while it is shown.
TEST_F(GruppeTest, WasDerDialogEintraegtWirdDanachGelesen)
{
    dialog.beimZeigen = [&](const QString& kurzform) {
        abschnitt(kurzform + QStringLiteral("1"), {{QStringLiteral("kurzform"), kurzform},
                                                   {QStringLiteral("webautor"), QStringLiteral("Neu")}});
    };
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("silph")));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("Neu"));

    // Once set up, the group does not go to the dialog again.
    ASSERT_TRUE(Gruppe_einstellen(QString()));
    EXPECT_EQ(dialog.aufrufe.size(), 1);
}

// The dialog may itself call Gruppe_einstellen, so the inner call for carab runs while the outer
// one for silph is still under way. The outer call must then leave carab current and not finish
// loading silph.
TEST_F(GruppeTest, WaehltDerDialogEineAndereGruppeBleibtDieseAktuell)
{
    eingerichtet(QStringLiteral("carab"), {{QStringLiteral("webautor"), QStringLiteral("Carab")}});
    dialog.beimZeigen = [](const QString&) { Gruppe_einstellen(QStringLiteral("carab")); };

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("silph")));
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("Carab"));
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm + QStringLiteral("carab/"));
    // No silph folder exists, so folders are made only after the dialog has settled which group is
    // current.
    EXPECT_EQ(eintraegeImStamm(), (QStringList{QStringLiteral("assets"), QStringLiteral("carab")}));
}

// A refused short form must be turned away before anything changes, since it becomes part of a
// folder path and of a section name. The checks after the loop cover the table, the settings, the
// disk and the server.
TEST_F(GruppeTest, UngueltigeKurzformenWerdenAbgelehnt)
{
    eingerichtet(QStringLiteral("carab"), {{QStringLiteral("webautor"), QStringLiteral("Carab")}});
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    const QStringList vorher = eintraegeImStamm();

    // The first two fail by length, four and seven characters. The rest have the right length of
    // five but contain a separator, dot, blank, line break, bracket or a Greek letter.
    const QStringList abgelehnt{QStringLiteral("cara"),     QStringLiteral("carabus"),
                                QStringLiteral("../.."),    QStringLiteral("a/b/c"),
                                QStringLiteral("..\\ab"),   QStringLiteral("car b"),
                                QStringLiteral("car.b"),    QStringLiteral("/tmp1"),
                                QStringLiteral("carαb"),    QStringLiteral("car\nb"),
                                QStringLiteral("car]b")};
    for (const QString& kurzform : abgelehnt) {
        // A new script for each round ties exactly one message to each short form, and it has to
        // be entered before the call that triggers it.
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("„%1“ ist keine gültige Kurzform einer Gruppe.").arg(kurzform));
        EXPECT_FALSE(Gruppe_einstellen(kurzform)) << qPrintable(kurzform);
        EXPECT_TRUE(dialoge.alleBeantwortet()) << qPrintable(kurzform);
    }
    EXPECT_EQ(Gruppentabelle::programm().Anzahl(), 2);
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("Carab"));
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm + QStringLiteral("carab/"));
    EXPECT_EQ(eintraegeImStamm(), vorher);
    // Looks one level above the base directory, where a form such as "../.." could have left
    // folders.
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    == QStringList{QStringLiteral("Bt")});
    EXPECT_EQ(server.aufrufe, 1);

    // Umlauts, capitals and digits are allowed, as long as the length is five.
    for (const QString& gut : {QStringLiteral("käfer"), QStringLiteral("Apion"), QStringLiteral("ab123")})
        EXPECT_TRUE(Kurzform_gueltig(gut)) << qPrintable(gut);
}

// The base directory must be absolute. An empty text, a relative path and a drive path, which is
// not absolute on a Unix-like system, are each refused with a message that quotes the value.
TEST_F(GruppeTest, OhneAbsolutesStammverzeichnisWirdKeineGruppeEingestellt)
{
    const QString vorher = QDir::currentPath();
    // Relative paths resolve against the working directory, so moving it into the temporary folder
    // makes a wrongly created folder show up in the listing below.
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    for (const QString& stammverzeichnis :
         {QString(), QStringLiteral("bt/"), QStringLiteral("D:\\bt\\")}) {
        Einstellungen.Stammverzeichnis = stammverzeichnis;
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("Die Gruppe „carab“ kann nicht eingestellt werden, weil kein "
                                       "gültiges Stammverzeichnis angegeben ist („%1“).")
                            .arg(stammverzeichnis));
        EXPECT_FALSE(Gruppe_einstellen(QStringLiteral("carab")));
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    // The working directory belongs to the whole process and has to be put back before the
    // temporary folder goes away and other tests run.
    ASSERT_TRUE(QDir::setCurrent(vorher));
    EXPECT_EQ(Aktuelle_Gruppe(), 0);
    EXPECT_EQ(Gruppentabelle::programm().Anzahl(), 1);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Bt")});
    EXPECT_TRUE(Einstellungen.Gruppenverzeichnis.isEmpty());
}

// Only the group's part of the directory changes on a switch, while the base it lies on, local or
// intranet, is kept along with its separators.
TEST_F(GruppeTest, DasGruppenverzeichnisBleibtAufSeinerBasis)
{
    eingerichtet(QStringLiteral("carab"));
    eingerichtet(QStringLiteral("lepid"));
    // One switch from carab to lepid: the intranet base, the directory in force before it and the
    // one expected after it.
    struct Fall
    {
        QString lan;
        QString vorher;
        QString nachher;
    };
    const QList<Fall> faelle{
        // On the intranet base.
        {QStringLiteral("N:\\bt\\"), QStringLiteral("N:\\bt\\carab\\"), QStringLiteral("N:\\bt\\lepid\\")},
        {QStringLiteral("http://intranet/bt/"), QStringLiteral("http://intranet/bt/carab/"),
         QStringLiteral("http://intranet/bt/lepid/")},
        // The local base wins over the intranet base.
        {QStringLiteral("N:\\bt\\"), stamm + QStringLiteral("carab/"), stamm + QStringLiteral("lepid/")},
        {QStringLiteral("N:\\bt\\"), QString(), stamm + QStringLiteral("lepid/")},
        // A server address that the HTML view put there is left alone, also
        // when no intranet base is set.
        {QStringLiteral("N:\\bt\\"), QStringLiteral("http://www.elytrion.de/carab/"),
         QStringLiteral("http://www.elytrion.de/carab/")},
        {QString(), QStringLiteral("http://www.elytrion.de/carab/"),
         QStringLiteral("http://www.elytrion.de/carab/")},
    };
    for (const Fall& f : faelle) {
        // Each round has to start from carab, because setting lepid while it is already current
        // would do nothing.
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
        Einstellungen.LAN_Pfad = f.lan;
        // Set after the switch to carab, which may have changed the directory or kept a server
        // address from the round before.
        Einstellungen.Gruppenverzeichnis = f.vorher;
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
        EXPECT_EQ(Einstellungen.Gruppenverzeichnis, f.nachher) << qPrintable(f.vorher);
    }
}
