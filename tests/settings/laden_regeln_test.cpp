// The rules a load is made of, each on its own: what a name opens, the group
// folder and short form, the page name and path, the record of a new text,
// copy numbers, captions and the stand-ins for a text that could not be
// fetched. The whole load is in laden_oeffnen_test.cpp; the figure numbering
// in laden_abbildungen_test.cpp.
#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"
#include "support/englische_ausgabe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Creates missing folders first. A failed ASSERT leaves only this helper, not the test that called
// it. The file is closed on return, so the content is complete for the reader.
void schreiben(const QString& pfad, const QByteArray& daten)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

} // namespace

// The last ending decides, whatever its letter case: "carabus.txt.bak" is not a text. "txt"
// without a point has no ending, and an empty name means a new text.
TEST(LadenRegeln, WasEinNameOeffnet)
{
    const struct
    {
        const char* name;
        Ladeart art;
    } faelle[] = {
        {"", Ladeart::Neu},
        {"carabus.txt", Ladeart::Text},
        {"CARABUS.TXT", Ladeart::Text},
        {"carabus.Tmp", Ladeart::Text},
        {"carabus.rtf", Ladeart::Rtf},
        {"Carabus.RTF", Ladeart::Rtf},
        {"carabus.htm", Ladeart::Sonstige},
        {"txt", Ladeart::Sonstige},
        {"carabus.txt.bak", Ladeart::Sonstige},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ladeart_fuer(QString::fromUtf8(f.name)), f.art) << f.name;
}

// Two steps: the folder is the path without its file name and the folder around it, and the short
// form is the last five characters before the closing separator, in lower case. The second step
// goes by position alone, so "lepido" gives "epido" and "/bt/ab/" gives "bt/ab". Whether that is a
// real group is for Ist_Gruppenordner to say.
TEST(LadenRegeln, GruppenordnerUndGruppeAusDemPfad)
{
    const struct
    {
        const char* pfad;
        const char* ordner;
        const char* gruppe;
    } faelle[] = {
        {"/home/u/bt/carab/ascii/carabus.txt", "/home/u/bt/carab/", "carab"},
        {"D:\\bt\\carab\\ascii\\carabus.txt", "D:\\bt\\carab\\", "carab"},
        {"/home/u/bt/Lepid/ascii/x.txt", "/home/u/bt/Lepid/", "lepid"},
        // Both separators count, as in a Windows name stored after a base
        // directory.
        {"/home/u/bt/carab\\ASCII\\NAME.TXT", "/home/u/bt/carab\\", "carab"},
        {"/home/u/bt/lepido/ascii/x.txt", "/home/u/bt/lepido/", "epido"},
        {"/bt/ab/ascii/x.txt", "/bt/ab/", "bt/ab"},
        {"/a/x.txt", "/", ""},
        {"/x.txt", "", ""},
        {"x.txt", "", ""},
        {"", "", ""},
    };
    for (const auto& f : faelle) {
        const QString ordner = Gruppenordner_fuer(QString::fromUtf8(f.pfad));
        EXPECT_EQ(ordner, QString::fromUtf8(f.ordner)) << f.pfad;
        // Works on the folder just computed, not on the expected one, so both steps are tested as
        // the load chains them.
        EXPECT_EQ(Gruppe_fuer(ordner), QString::fromUtf8(f.gruppe)) << f.pfad;
    }
}

// A folder counts as a group when it lies under the base at any depth, ends in a separator, has a
// five-letter name and exists. The base is compared with its exact letter case, the rest is not.
TEST(LadenRegeln, GruppenordnerUnterDemStammverzeichnis)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.path();
    // The rule looks at the disk, so the rejected folders are created too: "lepido", "le.pi" and
    // the ones outside the base fail for their name or place, not for being missing.
    for (const char* ordner : {"/Bt/lepid/ascii", "/Bt/lepido/ascii", "/Bt/le.pi/ascii",
                               "/anders/lepid/ascii", "/Bt/archiv/carab/ascii", "/BT/staph/ascii"})
        ASSERT_TRUE(QDir().mkpath(wurzel + QString::fromUtf8(ordner)));
    // The base as the user chose it, with capitals; "BT" beside it is another folder.
    const QString stamm = wurzel + QStringLiteral("/Bt/");

    const struct
    {
        QString ordner;
        bool gruppe;
    } faelle[] = {
        {wurzel + QStringLiteral("/Bt/lepid/"), true},
        // The path layer finds the folders whatever case a stored name gives them.
        {wurzel + QStringLiteral("/Bt/LEPID/"), true},
        {QStringLiteral("D:\\Bt\\lepid\\"), true},
        {wurzel + QStringLiteral("/Bt/archiv/carab/"), true},
        {wurzel + QStringLiteral("/anders/lepid/"), false},
        {wurzel + QStringLiteral("/BT/staph/"), false},   // the base is never lower- or upper-cased
        {wurzel + QStringLiteral("/Bt/lepido/"), false},  // six letters
        {wurzel + QStringLiteral("/Bt/le.pi/"), false},   // no short form
        {wurzel + QStringLiteral("/Bt/lepid"), false},    // no closing separator
        {wurzel + QStringLiteral("/Bt/fehlt/"), false},   // no such folder
        {QString(), false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ist_Gruppenordner(f.ordner, stamm), f.gruppe) << qPrintable(f.ordner);
    // Without a base directory nothing is a group folder, not even one that exists and is well
    // named.
    EXPECT_FALSE(Ist_Gruppenordner(wurzel + QStringLiteral("/Bt/lepid/"), QString()));
}

// The page name is the file name in lower case up to its first point, plus ".htm". In the path the
// last folder "ascii", in any letter case, becomes "texte"; if there is none, "texte" is put below
// the group folder. So "/home/u/cache/keys/carabus.tmp" leads to
// "/home/u/cache/texte/carabus.htm".
TEST(LadenRegeln, SeitennameUndSeitenpfad)
{
    // The rows with backslashes or hardly any folders mark the edges: the page is joined with "/"
    // even after backslashes, a file in the root gives a relative path because its group folder is
    // empty, and an empty path stays empty.
    const struct
    {
        const char* pfad;
        const char* name;
        const char* seite;
        const char* seitenpfad;
    } faelle[] = {
        {"/home/u/bt/carab/ascii/carabus.txt", "carabus.txt", "carabus.htm",
         "/home/u/bt/carab/texte/carabus.htm"},
        {"/home/u/bt/carab/ASCII/Carabus.TXT", "Carabus.TXT", "carabus.htm",
         "/home/u/bt/carab/texte/carabus.htm"},
        // The page the build writes: the name up to its first ".".
        {"/home/u/bt/carab/ascii/carabus.alt.txt", "carabus.alt.txt", "carabus.htm",
         "/home/u/bt/carab/texte/carabus.htm"},
        // "ascii" inside another folder name is not the folder of key texts,
        // and the one nearest to the file is the text's.
        {"/home/asciiart/bt/carab/ascii/x.rtf", "x.rtf", "x.htm", "/home/asciiart/bt/carab/texte/x.htm"},
        {"/data/ascii/bt/carab/ascii/x.txt", "x.txt", "x.htm", "/data/ascii/bt/carab/texte/x.htm"},
        {"D:\\bt\\carab\\ascii\\carabus.txt", "carabus.txt", "carabus.htm", "D:\\bt\\carab\\texte/carabus.htm"},
        // Without a folder of key texts the page goes to the group folder's pages.
        {"/home/u/cache/keys/carabus.tmp", "carabus.tmp", "carabus.htm",
         "/home/u/cache/texte/carabus.htm"},
        {"/carabus.txt", "carabus.txt", "carabus.htm", "texte/carabus.htm"},
        {"", "carabus.txt", "carabus.htm", ""},
        {"/a/b/ab", "ab", "ab.htm", "/a/texte/ab.htm"},
    };
    for (const auto& f : faelle) {
        const QString seite = HTML_Name_fuer(QString::fromUtf8(f.name));
        EXPECT_EQ(seite, QString::fromUtf8(f.seite)) << f.pfad;
        // Takes the page name computed above, as the path function does not derive it itself.
        EXPECT_EQ(HTML_Pfad_fuer(QString::fromUtf8(f.pfad), seite), QString::fromUtf8(f.seitenpfad)) << f.pfad;
    }
}

TEST(LadenRegeln, EintragEinesNeuenTextesUndEinerDatei)
{
    const QDateTime zeit(QDate(2013, 3, 12), QTime(10, 15, 2));
    // Path and name empty: the folder is put together from base directory and current group, here
    // "/home/u/bt/" and "carab".
    const Textfenster_Eintrag neu = Eintrag_fuer(QString(), QString(), zeit, QStringLiteral("/home/u/bt/"),
                                                 QStringLiteral("carab"));
    EXPECT_EQ(neu.Dateiname, QStringLiteral("Ohne Namen"));
    EXPECT_EQ(neu.Pfad, QStringLiteral("Ohne Namen"));
    EXPECT_EQ(neu.HTML_Name, QStringLiteral("Ohne Namen"));
    EXPECT_EQ(neu.HTML_Pfad, QStringLiteral("Ohne Namen"));
    EXPECT_EQ(neu.Gruppenordner, QStringLiteral("/home/u/bt/carab/"));
    EXPECT_EQ(neu.Gruppe, QStringLiteral("carab"));
    EXPECT_EQ(neu.Aenderungszeit, zeit);
    EXPECT_EQ(neu.Kopie_Nr, 0);
    // Making the record does not mark it as unsaved. The whole load does that for a new text, see
    // NeuerLeererText.
    EXPECT_FALSE(neu.Geaendert);

    const Textfenster_Eintrag datei =
        Eintrag_fuer(QStringLiteral("/home/u/bt/lepid/ascii/x.txt"), QStringLiteral("x.txt"), zeit,
                     QStringLiteral("/home/u/bt/"), QStringLiteral("carab"));
    EXPECT_EQ(datei.Dateiname, QStringLiteral("x.txt"));
    EXPECT_EQ(datei.Pfad, QStringLiteral("/home/u/bt/lepid/ascii/x.txt"));
    EXPECT_EQ(datei.HTML_Name, QStringLiteral("x.htm"));
    EXPECT_EQ(datei.HTML_Pfad, QStringLiteral("/home/u/bt/lepid/texte/x.htm"));
    EXPECT_EQ(datei.Gruppenordner, QStringLiteral("/home/u/bt/lepid/"));
    EXPECT_EQ(datei.Gruppe, QStringLiteral("lepid"));

    // The English program names the page only when it makes it.
    EnglischeAusgabe englisch;
    const Textfenster_Eintrag english =
        Eintrag_fuer(QStringLiteral("/home/u/bt/lepid/texte/x.txt"), QStringLiteral("x.txt"), zeit,
                     QStringLiteral("/home/u/bt/"), QStringLiteral("carab"));
    EXPECT_TRUE(english.HTML_Name.isEmpty());
    EXPECT_TRUE(english.HTML_Pfad.isEmpty());
    EXPECT_EQ(english.Gruppe, QStringLiteral("lepid"));
    // Even with no base directory and no group the new text gets its placeholder name, now in
    // English.
    EXPECT_EQ(Eintrag_fuer(QString(), QString(), zeit, QString(), QString()).Dateiname,
              QStringLiteral("No name"));
}

TEST(LadenRegeln, KopienummerIstEinsMehrAlsDieHoechsteGleichenPfades)
{
    // A table of its own, so the numbers do not depend on what the program's table holds.
    Texttabelle tabelle;
    std::vector<std::unique_ptr<QObject>> fenster;
    // Adds a record and returns its number, which Kopie_Nr_fuer needs to know whose copy number is
    // wanted. Each record gets a plain QObject in place of a window.
    auto oeffnen = [&](const QString& pfad, int kopie) {
        fenster.push_back(std::make_unique<QObject>());
        Textfenster_Eintrag e;
        e.Pfad = pfad;
        e.Kopie_Nr = kopie;
        return tabelle.hinzufuegen(fenster.back().get(), e);
    };
    const QString carabus = QStringLiteral("/bt/carab/ascii/carabus.txt");
    oeffnen(QStringLiteral("Ohne Namen"), 0);
    oeffnen(carabus, 3);
    oeffnen(QStringLiteral("/bt/carab/ascii/Carabus.txt"), 7);   // another path: case counts
    oeffnen(carabus, 1);

    // The open copies have 3 and 1, so the next is 4: one more than the highest, not one more than
    // their count, which would give 3 again. The new record is already in the table, with 0, when
    // the number is asked for.
    EXPECT_EQ(Kopie_Nr_fuer(tabelle, oeffnen(carabus, 0), carabus), 4);
    // Only the text itself has this path, with copy number 0, and 0 + 1 gives the first copy its
    // 1.
    EXPECT_EQ(Kopie_Nr_fuer(tabelle, oeffnen(QStringLiteral("/bt/x.txt"), 0), QStringLiteral("/bt/x.txt")), 1);
    // A new text's record says "Ohne Namen", its path argument is empty.
    EXPECT_EQ(Kopie_Nr_fuer(tabelle, oeffnen(QStringLiteral("Ohne Namen"), 0), QString()), 0);
}

// File names are shown with a capital first letter and the rest in lower case, so "CYCHRUS.RTF"
// becomes "Cychrus.rtf". The placeholder "Ohne Namen" is left as it is. Tabs drop the ending, and
// a backup is recognised by .tmp in any letter case.
TEST(LadenRegeln, Ueberschriften)
{
    const QDateTime zeit(QDate(2013, 3, 12), QTime(10, 15, 2));
    // Sets just the three fields the captions are made of: name, copy number and time.
    auto eintrag = [&](const char* name, int kopie) {
        Textfenster_Eintrag e;
        e.Dateiname = QString::fromUtf8(name);
        e.Kopie_Nr = kopie;
        e.Aenderungszeit = zeit;
        return e;
    };
    const struct
    {
        int n;
        Textfenster_Eintrag e;
        const char* fenster;
        const char* tab;
    } faelle[] = {
        {2, eintrag("Ohne Namen", 0), "Bestimmungstabelle  2: Ohne Namen", "2: Ohne Namen"},
        {2, eintrag("carabus.tmp", 0), "Sicherungsdatei: Carabus", "2 Backup: Carabus"},
        {12, eintrag("CARABUS.TMP", 0), "Sicherungsdatei: Carabus", "12 Backup: Carabus"},
        {2, eintrag("carabus.txt", 1), "Bestimmungstabelle  2: Carabus.txt( 1) - 12.03.2013 10:15:02",
         "2: Carabus"},
        {4, eintrag("CYCHRUS.RTF", 2), "Bestimmungstabelle  4: Cychrus.rtf( 2) - 12.03.2013 10:15:02",
         "4: Cychrus"},
        {1, eintrag("liesmich", 1), "Bestimmungstabelle  1: Liesmich( 1) - 12.03.2013 10:15:02",
         "1: Liesmich"},
    };
    for (const auto& f : faelle) {
        const Ueberschriften u = Ueberschriften_fuer(f.n, f.e);
        EXPECT_EQ(u.fenster, QString::fromUtf8(f.fenster));
        EXPECT_EQ(u.tab, QString::fromUtf8(f.tab));
    }

    EnglischeAusgabe englisch;
    EXPECT_EQ(Ueberschriften_fuer(2, eintrag("No name", 0)).fenster,
              QStringLiteral("Identification key  2: No name"));
    // The English date has slashes but keeps the day in front: 12 March is 12/03/2013.
    EXPECT_EQ(Ueberschriften_fuer(3, eintrag("carabus.txt", 1)).fenster,
              QStringLiteral("Identification key  3: Carabus.txt( 1) - 12/03/2013 10:15:02"));
    // Copy number 1 here and 0 in the German rows: it does not show in a backup's tab.
    EXPECT_EQ(Ueberschriften_fuer(3, eintrag("carabus.tmp", 1)).tab, QStringLiteral("3 Backup: Carabus"));
}

TEST(LadenRegeln, ErsatzFuerEinenTextDerNichtGeholtWerdenKonnte)
{
    EXPECT_EQ(Ersatz_Rohtext(QStringLiteral("CARABUS.TXT"), QStringLiteral("autor@example.org")),
              QStringLiteral("\n\tDie Datei\n\n\tCarabus.txt\n\n\t ist noch nicht vorhanden. Wenn Sie "
                             "selbst eine Bestimmungstabelle zur Verfügung stellen wollen, setzen Sie "
                             "sich bitte mit mir in Verbindung:\n\n             autor@example.org"));
    EXPECT_EQ(Ersatz_Anzeige(QStringLiteral("cychrus.rtf")), QStringLiteral("\n Datei Cychrus.rtf nicht gefunden"));

    EnglischeAusgabe englisch;
    EXPECT_TRUE(Ersatz_Rohtext(QStringLiteral("x.txt"), QString()).startsWith(QStringLiteral("\n\tThe file\n\n\tX.txt")));
    EXPECT_EQ(Ersatz_Anzeige(QStringLiteral("x.rtf")), QStringLiteral("\n File X.rtf not found"));
}

TEST(LadenRegeln, InhaltLesen)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.path() + QStringLiteral("/bt/carab/ascii/");
    // Lines ending in LF alone, the first line empty, one CR LF pair kept, a
    // lone CR left as it is; bytes of Windows-1252.
    schreiben(ordner + QStringLiteral("lf.txt"), QByteArray("\n#1\tK\xe4" "fer \x8b" "fett\x9b ...2\nx\r\ny\rz\n"));
    schreiben(ordner + QStringLiteral("keins.rtf"), QByteArray("Nur Text\r\n"));
    schreiben(ordner + QStringLiteral("echt.rtf"), QByteArray("{\\rtf1\\ansi [a.jpg]\\par}"));
    schreiben(ordner + QStringLiteral("seite.htm"), QByteArray("<html>"));
    // A folder with the name of a text file: it exists, but a load must treat it like a missing
    // file.
    QDir().mkpath(ordner + QStringLiteral("ordner.txt"));

    // One object for all calls, so the checks for empty fields further down also show that nothing
    // remains from an earlier load.
    Ladeinhalt inhalt;
    QString fehler;
    ASSERT_TRUE(Ladeinhalt_lesen(ordner + QStringLiteral("lf.txt"), QStringLiteral("lf.txt"), QString(),
                                 QString(), inhalt, fehler));
    EXPECT_EQ(inhalt.art, Ladeart::Text);
    // Lone LF becomes CR LF, the existing pair is not doubled, and the lone CR between "y" and "z"
    // stays. The bytes 0xE4, 0x8B and 0x9B come out as "ä", "‹" and "›".
    EXPECT_EQ(inhalt.rohtext, QStringLiteral("\r\n#1\tKäfer ‹fett› ...2\r\nx\r\ny\rz\r\n"));
    EXPECT_EQ(inhalt.zeit, QFileInfo(ordner + QStringLiteral("lf.txt")).lastModified());

    // A stored name in other letter case is found by the path layer.
    ASSERT_TRUE(Ladeinhalt_lesen(ordner + QStringLiteral("ECHT.RTF"), QStringLiteral("ECHT.RTF"), QString(),
                                 QString(), inhalt, fehler));
    EXPECT_EQ(inhalt.art, Ladeart::Rtf);
    // RTF is handed on as the bytes of the file, without decoding or changing line ends.
    EXPECT_TRUE(inhalt.rtf.startsWith("{\\rtf1"));

    ASSERT_TRUE(Ladeinhalt_lesen(ordner + QStringLiteral("seite.htm"), QStringLiteral("seite.htm"), QString(),
                                 QString(), inhalt, fehler));
    // A file of another kind is no failure, but nothing is read from it: the raw text is empty
    // although the first call had filled it.
    EXPECT_EQ(inhalt.art, Ladeart::Sonstige);
    EXPECT_TRUE(inhalt.rohtext.isEmpty());

    const struct
    {
        QString name;
        const char* meldung;
    } fehlschlaege[] = {
        {QStringLiteral("fehlt.txt"), "wurde nicht gefunden"},
        {QStringLiteral("ordner.txt"), "wurde nicht gefunden"},
        {QStringLiteral("keins.rtf"), "ist keine RTF-Datei"},
    };
    for (const auto& f : fehlschlaege) {
        // Cleared so that the message found below belongs to this case and not to the one before.
        fehler.clear();
        EXPECT_FALSE(Ladeinhalt_lesen(ordner + f.name, f.name, QString(), QString(), inhalt, fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << qPrintable(fehler);
        // The message names the full path, so the user can see where the file was looked for.
        EXPECT_TRUE(fehler.contains(ordner + f.name)) << qPrintable(fehler);
    }

    // Without a path: the stand-ins, with CR LF line ends.
    ASSERT_TRUE(Ladeinhalt_lesen(QString(), QStringLiteral("carabus.txt"), QString(),
                                 QStringLiteral("autor@example.org"), inhalt, fehler));
    EXPECT_TRUE(inhalt.rohtext.startsWith(QStringLiteral("\r\n\tDie Datei\r\n\r\n\tCarabus.txt\r\n")));
    EXPECT_TRUE(inhalt.rohtext.endsWith(QStringLiteral("\r\n\r\n             autor@example.org")));
    ASSERT_TRUE(Ladeinhalt_lesen(QString(), QStringLiteral("carabus.rtf"), QString(), QString(), inhalt, fehler));
    EXPECT_EQ(inhalt.anzeige, QStringLiteral("\r\n Datei Carabus.rtf nicht gefunden"));
    EXPECT_TRUE(inhalt.rtf.isEmpty());
}

// A large plain key comes in piece by piece: the text is the same as read in
// one go, also where a CR LF pair or a lone LF falls on a piece's border;
// the reader hears the bytes come in, and stopping it leaves nothing read.
TEST(LadenRegeln, GrosserRohtextStueckweise)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.path() + QStringLiteral("/gross.txt");
    // 262144 bytes. The line ends below are placed on multiples of it, so it has to match the
    // reader's piece size for the borders to be hit.
    constexpr qsizetype kStueck = 256 * 1024;
    QByteArray daten;
    while (daten.size() < 3 * kStueck)
        daten += "#1\tK\xe4" "fer ...Carabus\n-\tz\r\n";
    // CR is the last byte of the first piece and LF the first of the second. Converted piece by
    // piece without looking back, the LF would get another CR.
    daten[kStueck - 1] = '\r';
    daten[kStueck] = '\n';
    // Here the LF opens the third piece after an "x", so it stands alone and does need its CR.
    // Without the "x" the pattern might have put a CR there.
    daten[2 * kStueck - 1] = 'x';
    daten[2 * kStueck] = '\n';
    schreiben(pfad, daten);
    // The same decoding and line-end conversion applied to the whole text at once; the result in
    // pieces must equal it character by character.
    const QString erwartet = RichBox::lfZuCrLf(cp1252::dekodieren(daten));

    Ladeinhalt inhalt;
    QString fehler;
    QList<qint64> gehoert;
    ASSERT_TRUE(Ladeinhalt_lesen(pfad, QStringLiteral("gross.txt"), QString(), QString(), inhalt, fehler,
                                 [&](qint64 bisher, qint64 gesamt) {
                                     EXPECT_EQ(gesamt, daten.size());
                                     gehoert << bisher;
                                     return true;
                                 }));
    EXPECT_EQ(inhalt.rohtext, erwartet);
    // The data fills at least three pieces, so at least three reports are due. They never go
    // backwards, and the last one gives the full size.
    ASSERT_GE(gehoert.size(), 3);
    EXPECT_TRUE(std::is_sorted(gehoert.begin(), gehoert.end()));
    EXPECT_EQ(gehoert.last(), daten.size());

    int gefragt = 0;
    fehler.clear();
    // Says yes at the first report (1 < 2) and no at the second (2 < 2 is false). The count of 2
    // then shows that the reader did not ask again.
    EXPECT_FALSE(Ladeinhalt_lesen(pfad, QStringLiteral("gross.txt"), QString(), QString(), inhalt, fehler,
                                  [&](qint64, qint64) { return ++gefragt < 2; }));
    EXPECT_EQ(gefragt, 2);
    // A stop returns false like a failure but without a message, which lets a caller tell the two
    // apart.
    EXPECT_TRUE(fehler.isEmpty()) << qPrintable(fehler);
    // The object still held the full text of the first load, so a stopped load must clear it
    // rather than leave old or half-read text.
    EXPECT_TRUE(inhalt.rohtext.isEmpty());
}
