/*
 * Exports a small group both ways it can go, into a local folder and onto an FTP server, and
 * checks what arrives. A fixture writes the sources and the lists that name them; Exportplan turns
 * lists and options into an ordered plan, and Lokal_exportieren or Hochladen works through it
 * while callbacks report progress, pause it or stop it. Local folders must be made with
 * Zielbaum_anlegen first. A rerun sends what has changed, judged locally by the copy's time and on
 * upload by a saved record. Further tests cover braces in key texts, target folders and picture
 * references in maps.
 */
#include "publish/exportlauf.h"

#include "platform/ftpsitzung.h"
#include "publish/exporthilfen.h"
#include "support/ftpserver.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keeps the plan's order, which is also the order of sending, so a comparison with it checks the
// sequence as well as the set.
QStringList ziele(const QList<Exportdatei>& plan)
{
    QStringList z;
    for (const Exportdatei& d : plan)
        z.append(d.ziel);
    return z;
}

// A group "carab" with a key, its pages, figures, a scan, maps and a
// locality picture, all of one old time.
class Exportlauf : public ::testing::Test
{
protected:
    // All sources get the time kAlt, so a test makes one file newer or older simply by writing it
    // again with another time.
    void SetUp() override
    {
        ASSERT_TRUE(m_stamm.isValid());
        const QString g = m_stamm.path() + QLatin1String("/carab/");
        schreiben(g + "ascii/KEY.TXT", "{Titel}\r\nCarabus {12}\r\n{Erstellt am: 1.1.2024}Ende\r\n");
        schreiben(g + "texte/key.htm", "<html>key</html>");
        schreiben(g + "tabellen/header_key.htm", "kopf");
        schreiben(g + "tabellen/body_key.htm", "rumpf");
        schreiben(g + "bilder/Abb1.JPG", QByteArray(3000, 'j'));
        schreiben(g + "scans/s.tif", QByteArray(2000, 't'));
        schreiben(g + "googl/k.kml", "<img src=\"http://srv/fundorte/p1.jpg\">");
        schreiben(g + "googl/k.txt", "x");
        schreiben(g + "googl/x.kmz", "z");
        schreiben(m_stamm.path() + "/fundorte/p1.jpg", QByteArray(500, 'p'));

        // Fills in the path alone; the other fields keep their defaults, and the plan has to find
        // the file from the path.
        const auto eintrag = [](const char* pfad) {
            Exporteintrag e;
            e.Relativpfad = QString::fromLatin1(pfad);
            return e;
        };
        m_listen.Textliste = {eintrag("ASCII\\KEY.TXT")};
        // The lists spell paths with backslashes and in capitals, while the disk has
        // "bilder/Abb1.JPG"; the plan must come up with the name on disk. Slot 0 of the picture,
        // map and locality lists is a blank entry that yields no file, whereas the text list
        // starts with a real one.
        m_listen.Bildliste = {Exporteintrag{}, eintrag("BILDER\\ABB1.JPG"), eintrag("SCANS\\S.TIF")};
        m_listen.Kartenliste = {Exporteintrag{}, eintrag("googl\\k.kml"), eintrag("googl\\k.txt"),
                                eintrag("googl\\x.kmz")};
        m_listen.Fundortliste = {Exporteintrag{}, eintrag("p1.jpg")};

        m_auftrag.quellordner = g;
        m_auftrag.kurzform = QStringLiteral("carab");
        m_auftrag.stammverzeichnis = m_stamm.path() + QLatin1Char('/');
        m_auftrag.webpfad = QStringLiteral("http://srv/");
        m_auftrag.frames = true;
        m_auftrag.art = 2;
    }

    // Makes the folders, then plans anew on every call, so changes a test made to sources, lists
    // or options since the last run take effect. EXPECT is used because gtest's ASSERT works only
    // in functions that return void.
    Laufergebnis lokal(const QString& ziel, const Laufmeldung& meldung = {}) const
    {
        EXPECT_FALSE(Zielbaum_anlegen(ziel, m_auftrag).has_value());
        return Lokal_exportieren(Exportplan(m_listen, m_auftrag, false), ziel, m_auftrag, meldung);
    }

    // Sources and target are separate temporary folders: the target starts empty, and both vanish
    // with the fixture.
    QTemporaryDir m_stamm;
    QTemporaryDir m_ziel;
    Exportlisten m_listen;
    Exportauftrag m_auftrag;
};

TEST_F(Exportlauf, LocalTreeGetsEveryFileUnderItsNameOnDiskWithItsSourceTime)
{
    // Nine files go: key text, page, two frames, two maps and three pictures. The file x.kmz stays
    // behind because it belongs to the English export.
    const Laufergebnis ergebnis = lokal(m_ziel.path());
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fertig);
    EXPECT_EQ(ergebnis.gesendet, 9);
    EXPECT_EQ(baum(m_ziel.path()),
              (QStringList{"carab/ascii/KEY.TXT", "carab/bilder/Abb1.JPG", "carab/googl/k.kml", "carab/googl/k.txt",
                           "carab/scans/s.tif", "carab/tabellen/body_key.htm", "carab/tabellen/header_key.htm",
                           "carab/texte/key.htm", "fundorte/p1.jpg"}));
    // baum() lists files only, so a folder that stays empty has to be looked for by itself.
    EXPECT_TRUE(QDir(m_ziel.filePath("carab/html")).exists());
    // The key text loses its braced spans, the rest is byte for byte.
    EXPECT_EQ(lesen(m_ziel.filePath("carab/ascii/KEY.TXT")), QByteArray("\r\nCarabus \r\nEnde\r\n"));
    EXPECT_EQ(lesen(m_ziel.filePath("carab/bilder/Abb1.JPG")), QByteArray(3000, 'j'));
    // The copy must carry the source's time rather than the time of copying, since the next run
    // compares the two to tell what is newer.
    for (const QString& datei : baum(m_ziel.path()))
        EXPECT_EQ(QFileInfo(m_ziel.filePath(datei)).lastModified().toUTC(), kAlt) << datei.toStdString();
}

// The build names a key's pages by its file name up to the first dot: a
// key "KEY.NEU.TXT" has the pages "key.htm", and those go with it.
TEST_F(Exportlauf, AKeyWithAFurtherDotGoesWithThePagesItsBuildWrites)
{
    ASSERT_TRUE(QFile::rename(m_auftrag.quellordner + "ascii/KEY.TXT", m_auftrag.quellordner + "ascii/KEY.NEU.TXT"));
    // The text list has no blank slot in front, so first() is the key itself. Its path has to
    // follow the rename, or the plan would look for a file that is gone.
    m_listen.Textliste.first().Relativpfad = QStringLiteral("ASCII\\KEY.NEU.TXT");
    const Laufergebnis ergebnis = lokal(m_ziel.path());
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fertig);
    const QStringList liste = baum(m_ziel.path());
    for (const char* seite : {"carab/texte/key.htm", "carab/tabellen/header_key.htm", "carab/tabellen/body_key.htm"})
        EXPECT_TRUE(liste.contains(QLatin1String(seite))) << seite << " missing from " << liste.join(' ').toStdString();
    EXPECT_TRUE(liste.contains(QLatin1String("carab/ascii/KEY.NEU.TXT")));
}

TEST_F(Exportlauf, OnlyNewerSourcesAreCopiedAgain)
{
    // SetUp leaves nurJuengere at its default, and the 0 of the second run shows that it is on.
    ASSERT_EQ(lokal(m_ziel.path()).gesendet, 9);
    // Equal times: nothing goes.
    EXPECT_EQ(lokal(m_ziel.path()).gesendet, 0);

    // A touched figure goes alone.
    schreiben(m_stamm.filePath("carab/bilder/Abb1.JPG"), "neu", kAlt.addSecs(60));
    // The figure is now 60 seconds newer than its copy; the other eight pairs still have equal
    // times and are skipped.
    Laufergebnis ergebnis = lokal(m_ziel.path());
    EXPECT_EQ(ergebnis.gesendet, 1);
    EXPECT_EQ(lesen(m_ziel.filePath("carab/bilder/Abb1.JPG")), QByteArray("neu"));

    // A copy newer than its source stays; without "Nur jüngere" or while
    // online everything goes.
    schreiben(m_ziel.filePath("carab/scans/s.tif"), "eigen", kAlt.addSecs(3600));
    // The copy of s.tif is an hour ahead of its source, so the source is not newer and the changed
    // copy survives.
    EXPECT_EQ(lokal(m_ziel.path()).gesendet, 0);
    m_auftrag.online = true;
    EXPECT_EQ(lokal(m_ziel.path()).gesendet, 9);
    // With online set the times are not asked, so even the newer copy is replaced by the source's
    // 2000 bytes.
    EXPECT_EQ(lesen(m_ziel.filePath("carab/scans/s.tif")), QByteArray(2000, 't'));
    m_auftrag.online = false;
    // After the run before, all copies have their sources' times again. The nine files of the next
    // run can therefore only come from this switch.
    m_auftrag.nurJuengere = false;
    EXPECT_EQ(lokal(m_ziel.path()).gesendet, 9);
}

TEST_F(Exportlauf, PlanFollowsTheOptions)
{
    // Each row sets all five options, so nothing carries over from the row before. The field
    // hochladen is not part of the order: it goes to Exportplan as its last argument.
    struct Fall
    {
        const char* name;
        bool frames, nurText, englisch, hochladen;
        int art;
        QStringList erwartet;
    };
    // Figures and scans come first, the locality picture after them, and the three stand behind
    // pages, maps and frames wherever a row has them. With nurText they drop out together.
    const QStringList bilder{"carab/bilder/Abb1.JPG", "carab/scans/s.tif", "fundorte/p1.jpg"};
    // With art 0 the pages go without the key text, with 1 the key text without the pages. On
    // upload even art 2 leaves the key text out. Frames need pages: the row with art 1 has frames
    // switched on and still gets none. On the server nurText also drops the header frame but keeps
    // the body.
    const Fall faelle[] = {
        {"frames off, html only", false, false, false, false, 0,
         QStringList{"carab/texte/key.htm", "carab/googl/k.kml", "carab/googl/k.txt"} + bilder},
        {"text only without pictures", true, true, false, false, 1,
         {"carab/ascii/KEY.TXT", "carab/googl/k.kml", "carab/googl/k.txt"}},
        {"English: frames always, kmz not txt", false, false, true, false, 0,
         QStringList{"carab/texte/key.htm", "carab/tabellen/header_key.htm", "carab/tabellen/body_key.htm",
                     "carab/googl/k.kml", "carab/googl/x.kmz"}
             + bilder},
        {"server: pages, maps, frames, pictures; no key text", true, false, false, true, 2,
         QStringList{"carab/texte/key.htm", "carab/googl/k.kml", "carab/googl/k.txt", "carab/tabellen/header_key.htm",
                     "carab/tabellen/body_key.htm"}
             + bilder},
        {"server, no heads: body frames only", true, true, false, true, 2,
         {"carab/texte/key.htm", "carab/googl/k.kml", "carab/googl/k.txt", "carab/tabellen/body_key.htm"}},
    };
    for (const Fall& f : faelle) {
        m_auftrag.frames = f.frames;
        m_auftrag.nurText = f.nurText;
        m_auftrag.englisch = f.englisch;
        m_auftrag.art = f.art;
        // The lists are compared in order, so a file planned in another place fails the row just
        // as a missing one does.
        EXPECT_EQ(ziele(Exportplan(m_listen, m_auftrag, f.hochladen)), f.erwartet) << f.name;
    }
}

TEST_F(Exportlauf, TheTreeGetsAFramesFolderOnlyWithFramesAndReportsAFolderItCannotMake)
{
    m_auftrag.frames = false;
    // An empty result means that every folder was made; otherwise it holds the path of the one
    // that failed.
    EXPECT_FALSE(Zielbaum_anlegen(m_ziel.path(), m_auftrag).has_value());
    for (const char* ordner : {"fundorte", "carab/ascii", "carab/texte", "carab/bilder", "carab/scans", "carab/html",
                               "carab/googl"})
        EXPECT_TRUE(QDir(m_ziel.filePath(ordner)).exists()) << ordner;
    EXPECT_FALSE(QDir(m_ziel.filePath("carab/tabellen")).exists());

    m_auftrag.frames = true;
    // A plain file in the place of a folder keeps the folder from being made, whatever rights the
    // test runs with. The folders left by the first call are no obstacle, so the second call
    // reports just this one, with its full path.
    schreiben(m_ziel.filePath("carab/tabellen"), "eine Datei");
    EXPECT_EQ(Zielbaum_anlegen(m_ziel.path(), m_auftrag), std::optional<QString>(m_ziel.filePath("carab/tabellen")));
}

TEST(Klammern, SpansAreRemoved)
{
    // A span goes with its braces and nothing around it: "Name {3} x" keeps both blanks and
    // becomes "Name  x". An open brace without an end takes the rest of the text, while a closing
    // brace without a beginning is ordinary text and stays.
    const std::pair<QByteArray, QByteArray> faelle[] = {
        {"{Titel}\r\nName {3} x", "\r\nName  x"},
        {"a{1}{2}b", "ab"},          // back to back
        {"a{offen bis zum Ende", "a"},
        {"ohne", "ohne"},
        {"x}y{z}", "x}y"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(Klammern_entfernen(ein), aus) << ein.constData();
}

TEST(Zielordner, TheGroupFolderIsCutByItsComponent)
{
    // Everything from the group's folder on is cut, here "abcde/texte/", and the slash before it
    // stays, so the result can take relative paths directly.
    EXPECT_EQ(Zielordner_berichtigen("/D/Export/abcde/texte/", "abcde"), std::optional<QString>("/D/Export/"));
    // "abcdefg" merely begins with the group's name. A plain search for the text would cut there
    // and return "/D/".
    EXPECT_EQ(Zielordner_berichtigen("/D/abcdefg/abcde/", "abcde"), std::optional<QString>("/D/abcdefg/"));
    EXPECT_EQ(Zielordner_berichtigen("/D/ABCDE/", "abcde"), std::optional<QString>("/D/"));
    // Without a folder of exactly that name there is nothing to correct, which the empty result
    // tells apart from a corrected path.
    EXPECT_FALSE(Zielordner_berichtigen("/D/abcdefg/", "abcde").has_value());
    EXPECT_FALSE(Zielordner_berichtigen("/D/xabcde/", "abcde").has_value());
}

// The base directory is found under every name a target may give it; a
// target that holds it counts as well, one beside it does not.
TEST(Zielordner, TheBaseDirectoryIsFoundUnderEveryName)
{
    QTemporaryDir ordner;
    const QString o = ordner.path();
    const QString stamm = o + QLatin1String("/bt");
    // "bt2" begins like the base directory "bt" and lies beside it, so a comparison of path
    // beginnings that ignores folder borders would wrongly take it for a part of "bt".
    for (const char* pfad : {"bt/carab/ascii", "export", "bt2"})
        ASSERT_TRUE(QDir(o).mkpath(QString::fromLatin1(pfad)));
    ASSERT_TRUE(QFile::link(stamm, o + QLatin1String("/zumstamm")));
    ASSERT_TRUE(QFile::link(stamm + QLatin1String("/carab"), o + QLatin1String("/export/zurgruppe")));
    // This link leads from "export" back up to the folder above. Thus "export/hinauf" holds the
    // base directory, while "export/hinauf/export" is again the harmless folder beside it.
    ASSERT_TRUE(QFile::link(o, o + QLatin1String("/export/hinauf")));

    struct Fall
    {
        QString ziel;
        bool drin;
    };
    // Some targets do not exist yet, such as "bt/neu/noch/tiefer", so the answer has to come from
    // the part that does exist, with links resolved, plus the remaining names. Backslashes count
    // as separators here: read as ordinary characters, they would make the row with "carab" the
    // name of a single entry beside "bt".
    const QList<Fall> faelle = {
        {stamm, true},
        {stamm + QLatin1String("//"), true},
        {stamm + QLatin1String("/carab/ascii"), true},
        {stamm + QLatin1String("/neu/noch/tiefer/"), true},
        {stamm + QLatin1String("/carab/../carab"), true},
        {stamm + QLatin1String("\\carab\\"), true},
        {o + QLatin1String("/zumstamm"), true},
        {o + QLatin1String("/zumstamm/carab/ascii"), true},
        {o + QLatin1String("/export/zurgruppe/neu"), true},
        {o + QLatin1String("/export/neu/../../bt"), true},
        // It holds the base directory.
        {o, true},
        {o + QLatin1String("/export/hinauf/"), true},
        {QStringLiteral("/"), true},
        // Beside it.
        {o + QLatin1String("/export"), false},
        {o + QLatin1String("/export/neu/tiefer"), false},
        {o + QLatin1String("/bt2"), false},
        {o + QLatin1String("/btneu"), false},
        {stamm + QLatin1String("/../export"), false},
        {o + QLatin1String("/export/hinauf/export"), false},
        {QString(), false},
    };
    for (const Fall& fall : faelle) {
        // The base directory is given with a closing slash here and without one below, so both
        // spellings are covered.
        EXPECT_EQ(Ziel_im_Stammverzeichnis(fall.ziel, stamm + QLatin1Char('/')), fall.drin) << fall.ziel.toStdString();
        // The base directory named through a link is the same folder.
        EXPECT_EQ(Ziel_im_Stammverzeichnis(fall.ziel, o + QLatin1String("/zumstamm")), fall.drin)
            << fall.ziel.toStdString();
    }
    // An unset base directory contains nothing, so it must not block a target.
    EXPECT_FALSE(Ziel_im_Stammverzeichnis(o + QLatin1String("/export"), QString()));
}

TEST_F(Exportlauf, CancelBetweenFilesLeavesNoTemporaryFile)
{
    int dateien = 0;
    Laufmeldung meldung;
    // The callback just notes the file's number and abbrechen looks at it, so the request to stop
    // appears while the second file is being dealt with. That file is still finished.
    meldung.fortschritt = [&](int datei, int, qint64, qint64, const QString&) { dateien = datei; };
    meldung.abbrechen = [&] { return dateien == 2; };
    const Laufergebnis ergebnis = lokal(m_ziel.path(), meldung);
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Abgebrochen);
    EXPECT_EQ(ergebnis.gesendet, 2);
    // The first two files of the plan are there in full. baum() lists hidden files too, so a
    // temporary file with a leading dot would show up here.
    EXPECT_EQ(baum(m_ziel.path()), (QStringList{"carab/ascii/KEY.TXT", "carab/texte/key.htm"}));
}

// A run of many files keeps the program answering: events run on the way,
// so a Cancel pressed while it copies (a timer here) ends it between two
// files, and what went is whole under its final name with nothing else left.
TEST_F(Exportlauf, ALongRunSeesACancelPressedWhileItCopies)
{
    // All entries share one source of 3000 bytes but have targets of their own. That makes a run
    // of 20000 files, up to 60 MB, from a single picture.
    QList<Exportdatei> plan;
    for (int i = 0; i < 20000; ++i) {
        Exportdatei d;
        d.quelle = m_stamm.path() + QLatin1String("/carab/bilder/Abb1.JPG");
        d.ziel = QStringLiteral("carab/bilder/a%1.jpg").arg(i);
        d.groesse = 3000;
        plan.append(d);
    }
    // This test hands its own plan to Lokal_exportieren and so has to make the folders itself,
    // which lokal() does for the others.
    ASSERT_FALSE(Zielbaum_anlegen(m_ziel.path(), m_auftrag).has_value());
    bool abbrechen = false;
    Laufmeldung meldung;
    meldung.abbrechen = [&] { return abbrechen; };
    // The timer can fire only when events are processed, and nothing does that here except the run
    // itself. A run that never let events through would copy all 20000 files and end as Fertig.
    QTimer::singleShot(0, [&] { abbrechen = true; });
    const Laufergebnis ergebnis = Lokal_exportieren(plan, m_ziel.path(), m_auftrag, meldung);
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Abgebrochen);
    EXPECT_LT(ergebnis.gesendet, plan.size());
    const QStringList da = QDir(m_ziel.path() + QLatin1String("/carab/bilder"))
                               .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // Hidden files are counted as well, so a leftover temporary file would make this one more than
    // the number sent.
    EXPECT_EQ(da.size(), ergebnis.gesendet);
    for (const QString& name : da) {
        ASSERT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
        ASSERT_EQ(QFileInfo(m_ziel.path() + QLatin1String("/carab/bilder/") + name).size(), 3000) << name.toStdString();
    }
}

// The profile's pause follows each file that went (the one-step upload's
// choice: pictures only), never a file that was skipped, and a cancel
// during it ends the run without waiting it out.
TEST_F(Exportlauf, ThePauseFollowsWhatWentAndACancelCutsItShort)
{
    QStringList gepausteNach;
    QString letzte;
    QElapsedTimer uhr;
    Laufmeldung meldung;
    meldung.pauseMs = 300;
    // The callback decides for each file whether a pause follows. It passes on the choice of
    // Pause_nach and notes the files chosen, which leaves out key text, page, maps and frames.
    meldung.pauseNach = [&](const Exportdatei& d) {
        if (Pause_nach(d))
            gepausteNach << d.ziel;
        return Pause_nach(d);
    };
    uhr.start();
    EXPECT_EQ(lokal(m_ziel.path(), meldung).gesendet, 9);
    // Asked after each file that went; the pause is waited before the next
    // file, so twice here: the last file has none after it.
    EXPECT_EQ(gepausteNach, (QStringList{"carab/bilder/Abb1.JPG", "carab/scans/s.tif", "fundorte/p1.jpg"}));
    // Only a lower bound of 600 ms is checked, because copying adds a time that depends on the
    // machine.
    EXPECT_GE(uhr.elapsed(), 2 * 300);

    // Nothing to copy: no pause at all. A pause of a minute, where the run
    // takes a moment, tells the two apart on any machine.
    meldung.pauseMs = 60000;
    // Without this callback the pause follows every file that goes, pictures or not, so a single
    // copied file with another behind it would already cost the minute.
    meldung.pauseNach = {};
    uhr.restart();
    EXPECT_EQ(lokal(m_ziel.path(), meldung).gesendet, 0);
    // Half the pause is the limit: far more than skipping nine files takes, yet well below one
    // pause of 60 seconds.
    EXPECT_LT(uhr.elapsed(), 30000);

    // A cancel while the pause runs ends the run there.
    QTemporaryDir neu;
    // A fresh target is needed, since the first one is up to date and a run into it would neither
    // copy nor pause.
    bool abbrechen = false;
    meldung.pauseMs = 20000;
    meldung.abbrechen = [&] { return abbrechen; };
    // The key text goes first and the pause of 20 seconds begins. After 200 ms the timer sets the
    // flag, which works only if the pause lets events run and keeps asking abbrechen.
    QTimer::singleShot(200, [&] { abbrechen = true; });
    uhr.restart();
    const Laufergebnis ergebnis = lokal(neu.path(), meldung);
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Abgebrochen);
    EXPECT_EQ(ergebnis.gesendet, 1);
    // The limit lies between the 0.2 seconds until the cancel and the 20 seconds of the full
    // pause, so a pause waited out would fail here.
    EXPECT_LT(uhr.elapsed(), 10000);
}

TEST_F(Exportlauf, FullDiskAsksAndRetriesOrEnds)
{
    // Both answers to the question are played through, each on a small disk of its own, so the
    // second round finds nothing left by the first.
    for (const bool nochmal : {true, false}) {
        VollerDatentraeger platte(64);
        if (!platte.bereit())
            GTEST_SKIP() << platte.grund().toStdString();
        // The folders have to be made before the disk is filled; afterwards there might be no room
        // for them.
        ASSERT_FALSE(Zielbaum_anlegen(platte.pfad(), m_auftrag).has_value());
        // An old copy that the failed write must leave whole.
        schreiben(platte.pfad("carab/bilder/Abb1.JPG"), "alt", kAlt.addSecs(-60));
        // The space is taken up by the file ".fuellung". Deleting it in the callback below is what
        // lets the second attempt succeed.
        ASSERT_TRUE(platte.fuellen(0));
        int gefragt = 0;
        Laufmeldung meldung;
        meldung.datentraegerVoll = [&] {
            ++gefragt;
            if (nochmal)
                QFile::remove(platte.pfad(".fuellung"));
            return nochmal;
        };
        const Laufergebnis ergebnis =
            Lokal_exportieren(Exportplan(m_listen, m_auftrag, false), platte.pfad(), m_auftrag, meldung);
        // One question per shortage: after a yes the space is free and the remaining files go
        // without asking, after a no the run ends at once.
        EXPECT_EQ(gefragt, 1);
        if (nochmal) {
            EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fertig);
            EXPECT_EQ(lesen(platte.pfad("carab/bilder/Abb1.JPG")), QByteArray(3000, 'j'));
        } else {
            // Declining counts as the user's cancel and not as an error.
            EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Abgebrochen);
            EXPECT_EQ(lesen(platte.pfad("carab/bilder/Abb1.JPG")), QByteArray("alt"));
            // Not even the key text, the first file of the plan, may have left a part behind. The
            // filler is hidden but baum() lists it, so it is taken out before comparing.
            QStringList rest = baum(platte.pfad());
            rest.removeAll(QStringLiteral(".fuellung"));
            EXPECT_EQ(rest, QStringList{"carab/bilder/Abb1.JPG"});
        }
    }
}

// Adds a running FTP server and a logged-in session to the source tree. Each test gets its own, so
// nothing sent by one test is seen by another.
class Hochladen_auf_Server : public Exportlauf
{
protected:
    void SetUp() override
    {
        // The override hides the base version, which has to be called explicitly, or there would
        // be no sources and empty lists.
        Exportlauf::SetUp();
        ASSERT_TRUE(m_server.laeuft());
        ASSERT_TRUE(m_sitzung.verbinden(FtpZugang{m_server.host(), "autor", "pw", true, QString()}));
    }

    // Uploads the plan below the folder "basis" on the server. With a record only files that
    // differ from it go, and what went is entered; with nullptr every file goes and nothing is
    // recorded.
    Laufergebnis senden(Uploadprotokoll* protokoll)
    {
        return Hochladen(m_sitzung, {"basis"}, Exportplan(m_listen, m_auftrag, true), m_auftrag, protokoll, false,
                         m_arbeit.path(), {});
    }

    // Looks straight into the server's folder on the local disk, so checks and preparations do not
    // depend on the FTP code under test.
    QString aufServer(const QString& relativ) const { return m_server.wurzel() + "/basis/" + relativ; }

    // The order matters: members are destroyed in reverse, so the session ends while its server
    // still exists.
    FtpServer m_server{QStringLiteral("autor"), "pw"};
    FtpSitzung m_sitzung;
    QTemporaryDir m_arbeit;
};

TEST_F(Hochladen_auf_Server, TreeArrivesByteIdenticalAndOnlyChangedFilesGoAgain)
{
    // Host, base folder and user name together tell which record is meant, so a later object with
    // the same three reads the same file.
    Uploadprotokoll protokoll(m_server.host(), "basis", "autor");
    Laufergebnis ergebnis = senden(&protokoll);
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fertig) << ergebnis.fehler.join('\n').toStdString();
    EXPECT_EQ(ergebnis.seiten, QStringList{"key.htm"});
    // Eight files, one fewer than locally, because the key text does not go to the server.
    const QStringList erwartet{"carab/bilder/Abb1.JPG", "carab/googl/k.kml", "carab/googl/k.txt",
                               "carab/scans/s.tif", "carab/tabellen/body_key.htm", "carab/tabellen/header_key.htm",
                               "carab/texte/key.htm", "fundorte/p1.jpg"};
    EXPECT_EQ(baum(m_server.wurzel() + "/basis"), erwartet);
    for (const QString& datei : erwartet) {
        // The source folder already ends in "carab/", so those six characters are cut:
        // "carab/bilder/Abb1.JPG" becomes "bilder/Abb1.JPG". The locality picture lies outside the
        // group and is looked up from the base directory.
        const QString quelle = datei.startsWith("fundorte") ? m_stamm.filePath(datei)
                                                            : m_auftrag.quellordner + datei.mid(6);
        // The server holds each file under the name it has here.
        EXPECT_EQ(lesen(aufServer(datei)), lesen(quelle)) << datei.toStdString();
    }
    // Entries live in memory until they are saved; without this step the next object would start
    // empty and all eight files would go again.
    ASSERT_TRUE(protokoll.speichern());

    // A rerun, with the record read back, sends nothing.
    Uploadprotokoll wieder(m_server.host(), "basis", "autor");
    EXPECT_EQ(senden(&wieder).gesendet, 0);

    // A touched figure goes alone.
    schreiben(m_stamm.filePath("carab/bilder/Abb1.JPG"), "neu", kAlt.addSecs(60));
    // The same record object is used on, so it must also know in memory what was sent before.
    ergebnis = senden(&wieder);
    EXPECT_EQ(ergebnis.gesendet, 1);
    EXPECT_EQ(lesen(aufServer("carab/bilder/Abb1.JPG")), QByteArray("neu"));
    ASSERT_TRUE(wieder.speichern());

    // The test server gets everything and the record stays as it was.
    const QByteArray vorher = lesen(wieder.datei());
    // All eight files are in the record by now, and they go nevertheless, because without a record
    // there is nothing to compare with.
    EXPECT_EQ(senden(nullptr).gesendet, 8);
    EXPECT_EQ(lesen(wieder.datei()), vorher);
    // Another server has a record of its own.
    EXPECT_NE(Uploadprotokoll(m_server.host(), "andere", "autor").datei(), wieder.datei());
}

TEST_F(Hochladen_auf_Server, ARecordOfAnEarlierVersionKeepsServingWhileNamesGoAsOnDisk)
{
    // An earlier version sent every name in lower case and recorded it so.
    Uploadprotokoll alt(m_server.host(), "basis", "autor");
    // Size and time match the sources exactly, so a file can go again only because of its name. Of
    // the eight targets, Abb1.JPG alone changes when put into lower case.
    for (const Exportdatei& d : Exportplan(m_listen, m_auftrag, true)) {
        const QFileInfo quelle(d.quelle);
        alt.eintragen(d.ziel.toLower(), quelle.size(), quelle.lastModified());
    }
    ASSERT_TRUE(alt.speichern());

    Uploadprotokoll gelesen(m_server.host(), "basis", "autor");
    const Laufergebnis ergebnis = senden(&gelesen);
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fertig) << ergebnis.fehler.join('\n').toStdString();
    // What kept its name is on the server already; the figure whose name
    // has capitals goes under that name, and the page still counts as sent.
    EXPECT_EQ(ergebnis.gesendet, 1);
    // Nothing was really uploaded before, so the folder holds just the file of this run. The other
    // seven were skipped on the word of the record, not after a look at the server.
    EXPECT_EQ(baum(m_server.wurzel() + "/basis"), QStringList{"carab/bilder/Abb1.JPG"});
    EXPECT_EQ(ergebnis.seiten, QStringList{"key.htm"});
}

TEST_F(Hochladen_auf_Server, AFolderThatCannotBeMadeIsReportedAndTheRestGoes)
{
    ASSERT_TRUE(QDir().mkpath(aufServer("carab")));
    // With a file named "bilder" in the way, the server cannot make a folder of that name, and the
    // figure has no place to go.
    schreiben(aufServer("carab/bilder"), "eine Datei, kein Ordner");
    const Laufergebnis ergebnis = senden(nullptr);
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fehler);
    // One file needs the folder, and its failure is reported once; pages, maps, scan and the rest
    // are unaffected.
    ASSERT_EQ(ergebnis.fehler.size(), 1);
    EXPECT_TRUE(ergebnis.fehler.first().contains("carab/bilder")) << ergebnis.fehler.first().toStdString();
    EXPECT_EQ(lesen(aufServer("carab/texte/key.htm")), QByteArray("<html>key</html>"));
    // No part of a file stays behind.
    for (const QString& datei : baum(m_server.wurzel()))
        EXPECT_FALSE(datei.endsWith(".tmp")) << datei.toStdString();
}

TEST_F(Hochladen_auf_Server, AFileThatCannotBeRenamedIntoPlaceIsAnErrorAndNotRecorded)
{
    // A folder on the server holds the page's name: the page arrives but
    // cannot take its name.
    ASSERT_TRUE(QDir().mkpath(aufServer("carab/texte/key.htm/innen")));
    Uploadprotokoll protokoll(m_server.host(), "basis", "autor");
    Laufergebnis ergebnis = senden(&protokoll);
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fehler);
    ASSERT_EQ(ergebnis.fehler.size(), 1);
    // The message begins with the target's path and goes on with the server's reply, so the user
    // learns both the file and the reason.
    EXPECT_TRUE(ergebnis.fehler.first().startsWith("carab/texte/key.htm: 550")) << ergebnis.fehler.first().toStdString();
    EXPECT_EQ(ergebnis.gesendet, 7);
    // The group's only page failed, so it must not be reported as one that is now online.
    EXPECT_TRUE(ergebnis.seiten.isEmpty());
    EXPECT_TRUE(QDir(aufServer("carab/texte/key.htm/innen")).exists());
    for (const QString& datei : baum(m_server.wurzel()))
        EXPECT_FALSE(datei.endsWith(".tmp")) << datei.toStdString();
    // The record is saved although the run had an error. It keeps the seven files that arrived,
    // and the missing entry for the page makes the next run send it.
    ASSERT_TRUE(protokoll.speichern());

    // The next run tries the page again, and only the page.
    ASSERT_TRUE(QDir(aufServer("carab/texte/key.htm")).removeRecursively());
    Uploadprotokoll wieder(m_server.host(), "basis", "autor");
    ergebnis = senden(&wieder);
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fertig) << ergebnis.fehler.join('\n').toStdString();
    EXPECT_EQ(ergebnis.gesendet, 1);
    EXPECT_EQ(ergebnis.seiten, QStringList{"key.htm"});
    EXPECT_EQ(lesen(aufServer("carab/texte/key.htm")), QByteArray("<html>key</html>"));
}

// A run stopped midway, in each way a run can stop while its files go:
// it ends after the file at hand, what stands on the server is whole and
// under its name, and the record holds just those files.
TEST_F(Hochladen_auf_Server, ARunStoppedMidwayLeavesOnlyWholeFilesAndRecordsJustThose)
{
    if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    // Noise pictures made by ImageMagick, some larger ones among them.
    QTemporaryDir bilder;
    QList<Exportdatei> plan;
    for (int i = 0; i < 30; ++i) {
        // Numbers 3, 9, 15, 21 and 27 become large PNG files. Number 9 is the tenth file, so the
        // one next in line when the run stops is a large one.
        const bool gross = i % 6 == 3;
        const QString name = QStringLiteral("Abb%1.%2").arg(i).arg(gross ? "png" : "jpg");
        QProcess convert;
        // The number serves as seed, so each picture has content of its own, and a mix-up of files
        // would be noticed when contents are compared.
        convert.start("convert", {"-seed", QString::number(i), "-size", gross ? "400x400" : "60x40", "xc:",
                                  "+noise", "Random", bilder.filePath(name)});
        ASSERT_TRUE(convert.waitForFinished(60000) && convert.exitCode() == 0);
        Exportdatei d;
        d.quelle = bilder.filePath(name);
        d.ziel = "carab/bilder/" + name;
        d.groesse = QFileInfo(d.quelle).size();
        d.eintrag = name;
        plan.append(d);
    }
    // The user acts while the ninth file's pause runs: however far behind
    // the progress is, the run is still at that file then.
    constexpr int kVorDemHalt = 9;
    const QString letzte = plan[kVorDemHalt - 1].ziel;

    enum class Halt { Abbrechen, SitzungAbgebrochen, Getrennt, SitzungWeg };
    for (const Halt halt : {Halt::Abbrechen, Halt::SitzungAbgebrochen, Halt::Getrennt, Halt::SitzungWeg}) {
        SCOPED_TRACE(static_cast<int>(halt));
        // Each way to stop gets a base folder of its own, "lauf0" to "lauf3", and with it a record
        // of its own, so files of an earlier round cannot be mistaken for those of this one.
        const QString basis = QStringLiteral("lauf%1").arg(static_cast<int>(halt));
        // Held by a pointer so that one of the cases can destroy the session in the middle of the
        // run.
        auto sitzung = std::make_unique<FtpSitzung>();
        ASSERT_TRUE(sitzung->verbinden(FtpZugang{m_server.host(), "autor", "pw", true, QString()}));
        // The call below needs the session by reference, while the callbacks go by the owning
        // pointer, which turns null on reset. Once that has happened this plain pointer must not
        // be used, so the run has to ask abbrechen before it touches the session again.
        FtpSitzung* const laufsitzung = sitzung.get();
        bool abbrechen = false;
        Laufmeldung meldung;
        meldung.pauseMs = 20000;
        // Only the ninth file is followed by the pause, so the others go without delay and the
        // stop falls into a known place.
        meldung.pauseNach = [&](const Exportdatei& d) { return d.ziel == letzte; };
        // As the export dialog asks: its Cancel, "Trennen", the dialog gone.
        meldung.abbrechen = [&] { return abbrechen || !sitzung || !sitzung->verbunden(); };
        meldung.fortschritt = [&](int datei, int, qint64, qint64, const QString&) {
            // Number 10 is reported while the run still waits after the ninth file; earlier
            // reports must not trigger anything.
            if (datei != kVorDemHalt + 1)
                return;
            // The last two cases leave the flag alone. There the run notices the stop only because
            // abbrechen also asks whether the session still exists and is connected.
            switch (halt) {
            case Halt::Abbrechen: abbrechen = true; break;
            case Halt::SitzungAbgebrochen: abbrechen = true; sitzung->abbrechen(); break;
            case Halt::Getrennt: sitzung->trennen(); break;
            case Halt::SitzungWeg: sitzung.reset(); break;
            }
        };
        Uploadprotokoll protokoll(m_server.host(), basis, "autor");
        QElapsedTimer uhr;
        uhr.start();
        const Laufergebnis ergebnis =
            Hochladen(*laufsitzung, {basis}, plan, m_auftrag, &protokoll, false, m_arbeit.path(), meldung);
        // The pause ended with the run, not waited out.
        EXPECT_LT(uhr.elapsed(), 15000);
        EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Abgebrochen);
        EXPECT_EQ(ergebnis.gesendet, kVorDemHalt);
        // A lost or closed session counts as the user's stop here, so it must not add a failed
        // file to the report.
        EXPECT_TRUE(ergebnis.fehler.isEmpty()) << ergebnis.fehler.join('\n').toStdString();

        QStringList erwartet;
        for (qsizetype i = 0; i < kVorDemHalt; ++i)
            erwartet.append(plan[i].ziel);
        // baum() returns its names sorted, so the expected ones are brought into the same order.
        erwartet.sort();
        const QStringList aufServer = baum(m_server.wurzel() + "/" + basis);
        EXPECT_EQ(aufServer, erwartet);
        // "carab/bilder/" has 13 characters; what follows is the picture's name in the local
        // folder.
        for (const QString& datei : aufServer)
            EXPECT_EQ(lesen(m_server.wurzel() + "/" + basis + "/" + datei), lesen(bilder.filePath(datei.mid(13))))
                << datei.toStdString();

        ASSERT_TRUE(protokoll.speichern());
        QStringList verzeichnet;
        // The record has one line per file, with the target path before the first tab. The newline
        // at the end leaves an empty piece after splitting, which is no entry.
        for (const QByteArray& zeile : lesen(protokoll.datei()).split('\n')) {
            if (!zeile.isEmpty())
                verzeichnet.append(QString::fromUtf8(zeile.split('\t').first()));
        }
        verzeichnet.sort();
        EXPECT_EQ(verzeichnet, erwartet);
    }
}

// Tests the preparation of a map by itself, without a server: two locality pictures, one with
// capitals in its name, and a list that collects the pictures the maps refer to.
class Karten : public ::testing::Test
{
protected:
    void SetUp() override
    {
        schreiben(m_stamm.filePath("fundorte/ort1.jpg"), "1");
        schreiben(m_stamm.filePath("fundorte/Ort2.JPG"), "2");
    }

    QString stamm() const { return m_stamm.path() + QLatin1Char('/'); }

    QTemporaryDir m_stamm;
    QTemporaryDir m_arbeit;
    // Starts with the blank slot 0, as the export's own lists do, so the first picture found lands
    // at index 1.
    QList<Exporteintrag> m_liste{Exporteintrag{}};
};

TEST_F(Karten, LocalReferencesOfBothFormsAreRewrittenIntoACopy)
{
    // The same base directory written with backslashes, since a map may name a picture with either
    // separator.
    const QString rueck = QString(stamm()).replace('/', '\\');
    // Three references to two pictures: ort1.jpg in the wrong case with backslashes, Ort2.JPG in
    // lower case with slashes, and ort1.jpg once more in server form.
    const QByteArray karte = "<a src=\"" + rueck.toUtf8() + "fundorte\\ORT1.jpg\"> <b src=\"" + stamm().toUtf8()
                             + "fundorte/ort2.jpg\"> <c src=\"http://srv/fundorte/ort1.jpg\">";
    const QString pfad = m_stamm.filePath("k.kml");
    schreiben(pfad, karte);
    const Kartenvorbereitung v = Fundortdatei_vorbereiten(pfad, stamm(), "http://srv/", m_arbeit.path(), m_liste);
    EXPECT_EQ(v.pfad, m_arbeit.filePath("k.kml"));
    // Every name as the picture goes to the server: as it stands on disk.
    EXPECT_EQ(lesen(v.pfad), QByteArray("<a src=\"http://srv/fundorte/ort1.jpg\"> <b src=\"http://srv/fundorte/"
                                        "Ort2.JPG\"> <c src=\"http://srv/fundorte/ort1.jpg\">"));
    // The author's map stays, and no copy is made beside the pictures.
    EXPECT_EQ(lesen(pfad), karte);
    EXPECT_FALSE(QFile::exists(m_stamm.filePath("fundorte/temp.kml")));
    // The blank slot and two pictures: ort1.jpg is named twice in the map and listed once, in the
    // order of first mention.
    ASSERT_EQ(m_liste.size(), 3);
    EXPECT_EQ(m_liste[1].Relativpfad, "ort1.jpg");
    EXPECT_EQ(m_liste[2].Relativpfad, "Ort2.JPG");
    // The entry carries the size found on disk; the fixture wrote a single byte.
    EXPECT_EQ(m_liste[2].Dateilaenge, 1);

    // Its companion with the same picture in single quotes adds nothing new.
    const QString begleiter = m_stamm.filePath("k.txt");
    schreiben(begleiter, "src='" + stamm().toUtf8() + "fundorte/ort1.jpg'");
    EXPECT_EQ(lesen(Fundortdatei_vorbereiten(begleiter, stamm(), "http://srv/", m_arbeit.path(), m_liste).pfad),
              QByteArray("src='http://srv/fundorte/ort1.jpg'"));
    EXPECT_EQ(m_liste.size(), 3);
}

TEST_F(Karten, AServerReferenceInOtherLettersNamesThePictureAsOnDisk)
{
    // The picture on disk is "Ort2.JPG": the server gets it under that name.
    const QString genau = m_stamm.filePath("g.kml");
    schreiben(genau, "src=\"http://srv/fundorte/Ort2.JPG\"");
    // The reference already fits, so there is nothing to rewrite, and the path of the original
    // comes back instead of a copy. The picture is listed all the same.
    EXPECT_EQ(Fundortdatei_vorbereiten(genau, stamm(), "http://srv/", m_arbeit.path(), m_liste).pfad, genau);

    const QString anders = m_stamm.filePath("a.kml");
    schreiben(anders, "src=\"http://srv/fundorte/ort2.jpg\" src=\"http://srv/fundorte/ORT1.JPG\"");
    const Kartenvorbereitung v = Fundortdatei_vorbereiten(anders, stamm(), "http://srv/", m_arbeit.path(), m_liste);
    EXPECT_EQ(v.pfad, m_arbeit.filePath("a.kml"));
    EXPECT_EQ(lesen(v.pfad), QByteArray("src=\"http://srv/fundorte/Ort2.JPG\" src=\"http://srv/fundorte/ort1.jpg\""));
    // The list goes on across maps: slot 1 comes from the first map, and the second one adds only
    // ort1.jpg.
    ASSERT_EQ(m_liste.size(), 3);
    EXPECT_EQ(m_liste[1].Relativpfad, "Ort2.JPG");
    EXPECT_EQ(m_liste[2].Relativpfad, "ort1.jpg");
}

TEST_F(Karten, ServerMapsGoAsTheyAreAndAMissingPictureStopsTheMap)
{
    const QString server = m_stamm.filePath("s.kml");
    schreiben(server, "src=\"http://srv/fundorte/ort1.jpg\" src=\"http://srv/fundorte/fehlt.jpg\"");
    // A reference in server form works without the local file, as the picture may already be
    // online. The map therefore goes unchanged, although one picture is not found here.
    EXPECT_EQ(Fundortdatei_vorbereiten(server, stamm(), "http://srv/", m_arbeit.path(), m_liste).pfad, server);
    EXPECT_EQ(m_liste.size(), 2);   // the missing picture is not listed

    const QString lokal = m_stamm.filePath("l.kml");
    const QByteArray inhalt = "src=\"" + stamm().toUtf8() + "fundorte/fehlt.jpg\"";
    schreiben(lokal, inhalt);
    const Kartenvorbereitung v = Fundortdatei_vorbereiten(lokal, stamm(), "http://srv/", m_arbeit.path(), m_liste);
    // An empty path means that the map must not be sent: a local path without its picture cannot
    // be turned into a working server reference. The reason names the picture, so that the user
    // can look for it.
    EXPECT_TRUE(v.pfad.isEmpty());
    EXPECT_EQ(v.grund, "fehlt.jpg");
    EXPECT_EQ(lesen(lokal), inhalt);
    // The check comes before any writing that lasts, so no half-converted copy remains in the work
    // folder.
    EXPECT_TRUE(QDir(m_arbeit.path()).isEmpty());
}

TEST_F(Hochladen_auf_Server, AMapWithLocalPathsGoesInServerFormAndOneWithAMissingPictureNot)
{
    const QString g = m_auftrag.quellordner;
    const QByteArray karte = "src=\"" + m_auftrag.stammverzeichnis.toUtf8() + "fundorte/p1.jpg\"";
    schreiben(g + "googl/k.kml", karte);
    // The picture weg.jpg does not exist, so this companion has to stay behind while the map
    // beside it still goes.
    schreiben(g + "googl/k.txt", "src='" + m_auftrag.stammverzeichnis.toUtf8() + "fundorte/weg.jpg'");
    const Laufergebnis ergebnis = senden(nullptr);
    EXPECT_EQ(lesen(aufServer("carab/googl/k.kml")), QByteArray("src=\"http://srv/fundorte/p1.jpg\""));
    // Only the copy in the work folder is rewritten; the author's file keeps its local paths.
    EXPECT_EQ(lesen(g + "googl/k.kml"), karte);
    EXPECT_FALSE(QFile::exists(aufServer("carab/googl/k.txt")));
    ASSERT_EQ(ergebnis.fehler.size(), 1);
    EXPECT_TRUE(ergebnis.fehler.first().contains("weg.jpg"));
}

} // namespace
