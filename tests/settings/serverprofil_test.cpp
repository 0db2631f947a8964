/*
 * Checks how FTP profiles are loaded and saved: hosts, user names and transfer values live in the
 * settings file in a section per profile, passwords in the keyring behind Passwortspeicher.
 * Loading also moves old password files from the program folder into the keyring and deletes them;
 * without a keyring the files stay and new passwords last for the run. The fixture puts a keyring
 * in memory in place of the desktop's, and the last test uses a real one in a child process.
 */
#include "settings/serverprofil.h"

#include "platform/passwortspeicher.h"
#include "settings/ini.h"
#include "settings/passwort.h"
#include "shared/einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A keyring in memory; `da` false plays a desktop without one.
class Schluesselbundattrappe : public Passwortspeicher
{
public:
    // Registers itself as the program's password store for as long as it lives; the destructor
    // takes the pointer back, so no later test reaches a destroyed object.
    Schluesselbundattrappe() { Passwortspeicher::setzen(this); }
    ~Schluesselbundattrappe() override { Passwortspeicher::setzen(nullptr); }

    bool verfuegbar() override
    {
        ++anfragen;
        return da;
    }
    // Gives nullopt both without a keyring and for a missing entry; verfuegbar() tells the two
    // apart.
    std::optional<QByteArray> lesen(const QString& profil, int server) override
    {
        ++anfragen;
        const auto it = werte.constFind(schluessel(profil, server));
        if (!da || it == werte.constEnd())
            return std::nullopt;
        return *it;
    }
    // Refuses without a keyring, the case in which Server_speichern reports
    // Passwortablage::Sitzung. An existing entry is replaced.
    bool speichern(const QString& profil, int server, const QByteArray& passwort) override
    {
        if (!da)
            return false;
        werte.insert(schluessel(profil, server), passwort);
        return true;
    }
    // Removes the entry even when da is false and returns da, so a missing entry is no failure.
    bool loeschen(const QString& profil, int server) override
    {
        werte.remove(schluessel(profil, server));
        return da;
    }

    // Profile "3" and server 0 give "3/0", the form in which the tests look into werte.
    static QString schluessel(const QString& profil, int server)
    {
        return profil + QLatin1Char('/') + QString::number(server);
    }

    bool da = true;
    // Counts the calls of verfuegbar() and lesen(), not of speichern() or loeschen(); 0 shows that
    // the keyring was not asked for anything.
    int anfragen = 0;
    QHash<QString, QByteArray> werte;
};

// Gives each test no settings file, an empty keyring in memory and a program folder of its own
// that goes with the fixture.
class Serverprofile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Einstellungen = {};
        // Sets Ini_Datei anew after the reset; the removal below and Passwortschluessel() rely on
        // it.
        Einstellungsdatei_festlegen();
        QFile::remove(Einstellungen.Ini_Datei);
    }
    void TearDown() override
    {
        QFile::remove(Einstellungen.Ini_Datei);
        Einstellungen = {};
    }

    // Writes an old password file as loading expects it, scrambled with the key in force now.
    // Changing the key between this and the loading would give another password back. An empty
    // text gives an empty file.
    void passwortdatei(const QString& name, const QByteArray& klartext) const
    {
        QFile datei(m_programm.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        const QByteArray inhalt = Passwort_verschleiern(klartext, Passwortschluessel());
        ASSERT_EQ(datei.write(inhalt), inhalt.size());
    }
    bool vorhanden(const QString& name) const { return QFile::exists(m_programm.filePath(name)); }
    QString programmordner() const { return m_programm.path(); }

    Schluesselbundattrappe m_bund;

private:
    QTemporaryDir m_programm;
};

TEST_F(Serverprofile, OldPasswordFilesMoveIntoTheKeyringOnce)
{
    // Server 0 uses the plain names, hostname and 3lum.pwd; server 1 the same with a 2 at the end,
    // username2 and 3lum2.pwd.
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp3"), QStringLiteral("hostname"), QStringLiteral("ftp.example.org")));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp3"), QStringLiteral("username2"), QStringLiteral("test")));
    passwortdatei(QStringLiteral("3lum.pwd"), "mit Blank & Zeichen");
    passwortdatei(QStringLiteral("3lum2.pwd"), QByteArray());   // empty: no password
    passwortdatei(QStringLiteral("1lum.pwd"), "anderes Profil");

    const FtpProfile p = Ftp_Profile_laden(QStringLiteral("3"), programmordner());
    EXPECT_TRUE(p.schluesselbund);
    EXPECT_EQ(p.server[0].Host, QStringLiteral("ftp.example.org"));
    EXPECT_EQ(p.server[1].Nutzer, QStringLiteral("test"));
    EXPECT_EQ(p.passwort[0], QByteArray("mit Blank & Zeichen"));
    // The empty file means no password, yet it is deleted like the other one. The file of profile
    // 1 waits for that profile's own loading.
    EXPECT_FALSE(p.passwort[1]);
    EXPECT_EQ(m_bund.werte.value(QStringLiteral("3/0")), QByteArray("mit Blank & Zeichen"));
    EXPECT_FALSE(vorhanden(QStringLiteral("3lum.pwd")));
    EXPECT_FALSE(vorhanden(QStringLiteral("3lum2.pwd")));
    EXPECT_TRUE(vorhanden(QStringLiteral("1lum.pwd")));

    // Loaded again without the files: the keyring answers.
    EXPECT_EQ(Ftp_Profile_laden(QStringLiteral("3"), programmordner()).passwort[0], QByteArray("mit Blank & Zeichen"));
}

// The old password files are looked for only in the program's own folder:
// a profile value that would make their name a path finds none, and a file
// outside the folder is neither read nor removed.
TEST_F(Serverprofile, PasswortdateienNurImProgrammordner)
{
    QDir oben(programmordner());
    ASSERT_TRUE(oben.mkdir(QStringLiteral("programm")));
    // The program folder lies one level below the two files, so "../x" simply joined on would give
    // programm/../xlum.pwd, the first file written below.
    const QString programm = oben.filePath(QStringLiteral("programm"));
    passwortdatei(QStringLiteral("xlum.pwd"), "daneben");
    passwortdatei(QStringLiteral("1lum.pwd"), "auch daneben");
    for (const char* profil : {"../x", "1/../../x", "1/../..", "/x"}) {
        SCOPED_TRACE(profil);
        const FtpProfile p = Ftp_Profile_laden(QString::fromUtf8(profil), programm);
        EXPECT_FALSE(p.passwort[0]);
        EXPECT_FALSE(p.passwort[1]);
    }
    EXPECT_TRUE(m_bund.werte.isEmpty());
    EXPECT_TRUE(vorhanden(QStringLiteral("xlum.pwd")));
    EXPECT_TRUE(vorhanden(QStringLiteral("1lum.pwd")));
}

TEST_F(Serverprofile, HostsAloneLeaveTheKeyringAlone)
{
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp6"), QStringLiteral("hostname2"), QStringLiteral("test")));
    passwortdatei(QStringLiteral("6lum.pwd"), "alt");
    // With false neither the keyring nor the old file is touched until Ftp_Passwoerter_laden fills
    // the same profile; passwoerter tells which state p is in.
    FtpProfile p = Ftp_Profile_laden(QStringLiteral("6"), programmordner(), false);
    EXPECT_EQ(p.server[1].Host, QStringLiteral("test"));
    EXPECT_FALSE(p.passwoerter);
    EXPECT_EQ(m_bund.anfragen, 0);
    EXPECT_TRUE(vorhanden(QStringLiteral("6lum.pwd")));

    Ftp_Passwoerter_laden(p, QStringLiteral("6"), programmordner());
    EXPECT_TRUE(p.passwoerter);
    EXPECT_EQ(p.passwort[0], QByteArray("alt"));
    EXPECT_FALSE(vorhanden(QStringLiteral("6lum.pwd")));
}

TEST_F(Serverprofile, MissingFilesAndProfilesGiveEmptyServers)
{
    // Neither the settings file nor the folder holds anything for this profile; loading gives
    // empty values and stores nothing.
    const FtpProfile p = Ftp_Profile_laden(QStringLiteral("7"), programmordner());
    EXPECT_TRUE(p.server[0].Host.isEmpty());
    EXPECT_FALSE(p.passwort[0]);
    EXPECT_FALSE(p.passwort[1]);
    EXPECT_TRUE(m_bund.werte.isEmpty());
}

TEST_F(Serverprofile, WithoutKeyringPasswordsLastForTheRunAndFilesStay)
{
    m_bund.da = false;
    passwortdatei(QStringLiteral("4lum.pwd"), "alt");
    // The old file is the only lasting copy of the password here, so it must not be deleted unless
    // the keyring has taken it.
    FtpProfile p = Ftp_Profile_laden(QStringLiteral("4"), programmordner());
    EXPECT_FALSE(p.schluesselbund);
    EXPECT_EQ(p.passwort[0], QByteArray("alt"));
    EXPECT_TRUE(vorhanden(QStringLiteral("4lum.pwd")));

    EXPECT_EQ(Server_speichern(QStringLiteral("4"), 1, {QStringLiteral("h2"), QString(), QStringLiteral("u")}, "neu"),
              Passwortablage::Sitzung);
    // Loaded afresh, so the new password comes from what the process remembers and not from p.
    p = Ftp_Profile_laden(QStringLiteral("4"), programmordner());
    EXPECT_EQ(p.passwort[1], QByteArray("neu"));
    EXPECT_TRUE(m_bund.werte.isEmpty());
}

TEST_F(Serverprofile, SavingTheTestServerWritesOnlyItsKeys)
{
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp5"), QStringLiteral("hostname"), QStringLiteral("haupt")));
    // The fields are host, base folder and user name in this order. Server 1 writes to the names
    // ending in 2 and leaves server 0's hostname as it was.
    EXPECT_EQ(Server_speichern(QStringLiteral("5"), 1,
                               {QStringLiteral("test:2121"), QStringLiteral("basis"), QStringLiteral("ich")}, "pw"),
              Passwortablage::Schluesselbund);
    EXPECT_EQ(Ini_lesen(QStringLiteral("ftp5"), QStringLiteral("hostname"), QString()), QStringLiteral("haupt"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("ftp5"), QStringLiteral("hostname2"), QString()), QStringLiteral("test:2121"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("ftp5"), QStringLiteral("basisverzeichnis2"), QString()), QStringLiteral("basis"));
    EXPECT_EQ(m_bund.werte.value(QStringLiteral("5/1")), QByteArray("pw"));
    EXPECT_FALSE(m_bund.werte.contains(QStringLiteral("5/0")));
    // Nothing of the password reaches the settings file.
    QFile ini(Einstellungen.Ini_Datei);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("pw\r"));

    // An empty password removes the stored one.
    Server_speichern(QStringLiteral("5"), 1, {QStringLiteral("test"), QString(), QString()}, QByteArray());
    EXPECT_FALSE(m_bund.werte.contains(QStringLiteral("5/1")));
}

TEST_F(Serverprofile, TransferSettingsAndCaptions)
{
    // Nothing is set yet, so these are the defaults.
    Ftp_Uebertragungswerte w = Ftp_Uebertragung_lesen(QStringLiteral("2"));
    EXPECT_TRUE(w.binaer);
    EXPECT_TRUE(w.passiv);
    EXPECT_EQ(w.pauseMs, 100);
    // Typ is compared as a whole word in any case, so "bin" is not binary. Modus counts by its
    // leading number: "x1" has none and is not passive, "2 Stück" gives 2 and is.
    const struct
    {
        const char* typ;
        const char* modus;
        bool binaer;
        bool passiv;
    } faelle[] = {{"BiNaRy", "0", true, false}, {"ascii", "x1", false, false}, {"bin", "2 Stück", false, true}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp2"), QStringLiteral("Typ"), QString::fromLatin1(f.typ)));
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp2"), QStringLiteral("Modus"), QString::fromUtf8(f.modus)));
        w = Ftp_Uebertragung_lesen(QStringLiteral("2"));
        EXPECT_EQ(w.binaer, f.binaer) << f.typ;
        EXPECT_EQ(w.passiv, f.passiv) << f.modus;
    }
    Ftp_Uebertragung_schreiben(QStringLiteral("2"), {false, true, 250});
    EXPECT_EQ(Ini_lesen(QStringLiteral("ftp2"), QStringLiteral("Typ"), QString()), QStringLiteral("ASCII"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("ftp2"), QStringLiteral("Modus"), QString()), QStringLiteral("1"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("ftp2"), QStringLiteral("pause"), QString()), QStringLiteral("250"));


    // A key window's upload entries: their own words and the host, built
    // afresh (a host with ":" does not grow the caption); without a host the
    // entry keeps its own caption and cannot be chosen.
    const struct
    {
        int server;
        const char* host;
        const char* text;
        bool aktiv;
    } eintraege[] = {{0, "ftp.example.org:2121", "&1 HTML exportieren : ftp.example.org:2121", true},
                     {1, " test ", "&2 HTML exportieren : test", true},
                     {0, "", "&1 HTML exportieren FTP1", false},
                     {1, "  ", "&2 HTML exportieren FTP2", false}};
    // Server 0 gives "&1", server 1 "&2". Blanks round the host are cut first, so " test " shows
    // as test and two blanks count as no host.
    for (const auto& e : eintraege) {
        const Ftp_Menueeintrag m = Ftp_Menueeintrag_fuer(e.server, QString::fromLatin1(e.host));
        EXPECT_EQ(m.text, QString::fromLatin1(e.text)) << e.host;
        EXPECT_EQ(m.aktiv, e.aktiv) << e.host;
    }
}

// Each server keeps its own encryption and trusted certificate; saving the
// server's fields leaves the trusted certificate alone.
TEST_F(Serverprofile, EncryptionAndTrustedCertificatePerServer)
{
    Serverprofil test{QStringLiteral("test"), QString(), QStringLiteral("ich")};
    test.Verschluesselung = FtpVerschluesselung::Pflicht;
    Server_speichern(QStringLiteral("6"), 1, test, "pw");
    EXPECT_EQ(Ini_lesen(QStringLiteral("ftp6"), QStringLiteral("tls2"), QString()), QStringLiteral("pflicht"));
    // Stored before server 0's fields are saved: haupt carries an empty Zertifikat, which would
    // wipe this one if Server_speichern wrote that field.
    ASSERT_TRUE(Server_Zertifikat_speichern(QStringLiteral("6"), 0, "sha256//abc="));
    Serverprofil haupt{QStringLiteral("haupt"), QString(), QStringLiteral("ich")};
    haupt.Verschluesselung = FtpVerschluesselung::Aus;
    Server_speichern(QStringLiteral("6"), 0, haupt, "pw");

    FtpProfile p = Ftp_Profile_laden(QStringLiteral("6"), programmordner(), false);
    EXPECT_EQ(p.server[0].Verschluesselung, FtpVerschluesselung::Aus);
    EXPECT_EQ(p.server[0].Zertifikat, QByteArray("sha256//abc="));
    EXPECT_EQ(p.server[1].Verschluesselung, FtpVerschluesselung::Pflicht);
    EXPECT_TRUE(p.server[1].Zertifikat.isEmpty());

    // A value the program does not know is the default, "when offered".
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp6"), QStringLiteral("tls2"), QStringLiteral("immer")));
    p = Ftp_Profile_laden(QStringLiteral("6"), programmordner(), false);
    EXPECT_EQ(p.server[1].Verschluesselung, FtpVerschluesselung::WennAngeboten);
}

// Every upload waits the same pause: the leading number of milliseconds when
// it fits sixteen bits, "150ms" as 150.
TEST_F(Serverprofile, ThePauseIsItsLeadingNumberWhenItFitsSixteenBits)
{
    // 32767 is the largest signed 16-bit value; 32768 is not cut down to it but gives 0, as do a
    // negative number, a text without a leading number and one far too long. Leading blanks are
    // skipped. An entry that is there but empty gives 0, while a missing one gives the default of
    // 100.
    const QList<QPair<QString, int>> faelle = {
        {"100", 100}, {"150ms", 150}, {" 250 ms", 250}, {"32767", 32767}, {"32768", 0},
        {"-5", 0},    {"", 0},        {"kurz", 0},      {"99999999999999999999", 0},
    };
    for (const auto& [text, ms] : faelle) {
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp2"), QStringLiteral("pause"), text));
        EXPECT_EQ(Ftp_Uebertragung_lesen(QStringLiteral("2")).pauseMs, ms) << text.toStdString();
    }
}

// The desktop keyring for real: the test runs itself once more inside a
// private session bus with an unlocked gnome-keyring, with a fresh home.
TEST(Schluesselbund, StoresAndFindsAPasswordInARealKeyring)
{
    // Set for the child started below: there the real checks run and return before the part that
    // starts a child, so the test does not start itself without end.
    if (qEnvironmentVariableIsSet("LUMORA_SCHLUESSELBUND_INNEN")) {
        Passwortspeicher& bund = Passwortspeicher::instanz();
        ASSERT_TRUE(bund.verfuegbar());
        EXPECT_FALSE(bund.lesen(QStringLiteral("3"), 0));
        ASSERT_TRUE(bund.speichern(QStringLiteral("3"), 0, "a b & c"));
        ASSERT_TRUE(bund.speichern(QStringLiteral("3"), 1, "test"));
        EXPECT_EQ(bund.lesen(QStringLiteral("3"), 0), QByteArray("a b & c"));
        EXPECT_EQ(bund.lesen(QStringLiteral("3"), 1), QByteArray("test"));
        EXPECT_TRUE(bund.loeschen(QStringLiteral("3"), 0));
        EXPECT_FALSE(bund.lesen(QStringLiteral("3"), 0));

        // A profile's passwords through the real keyring: saved there, an old
        // password file moved there, and both found at the next loading.
        Einstellungen = {};
        // There is no fixture here, so the test sets up Einstellungen itself; Passwortschluessel()
        // reads the settings file.
        Einstellungsdatei_festlegen();
        QTemporaryDir programm;
        QFile datei(programm.filePath(QStringLiteral("4lum2.pwd")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(Passwort_verschleiern("alt", Passwortschluessel()));
        // Closed before loading, so the bytes are in the file when Ftp_Profile_laden reads it.
        datei.close();
        EXPECT_EQ(Server_speichern(QStringLiteral("4"), 0, {QStringLiteral("host"), QString(), QStringLiteral("ich")},
                                   "neu & mehr"),
                  Passwortablage::Schluesselbund);
        const FtpProfile p = Ftp_Profile_laden(QStringLiteral("4"), programm.path());
        EXPECT_TRUE(p.schluesselbund);
        EXPECT_EQ(p.passwort[0], QByteArray("neu & mehr"));
        EXPECT_EQ(p.passwort[1], QByteArray("alt"));
        EXPECT_FALSE(datei.exists());
        EXPECT_EQ(bund.lesen(QStringLiteral("4"), 1), QByteArray("alt"));
        return;
    }
    // Any result but 0 skips the test, also when sh itself cannot be started.
    if (QProcess::execute(QStringLiteral("sh"), {"-c", "command -v dbus-run-session && command -v gnome-keyring-daemon"})
        != 0)
        GTEST_SKIP() << "gnome-keyring or dbus is not installed (scripts/setup installs them)";
    QTemporaryDir heim;
    QProcess lauf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // A new home and data folder keep the child away from the user's own keyring files.
    umgebung.insert(QStringLiteral("HOME"), heim.path());
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim.filePath(QStringLiteral("daten")));
    umgebung.insert(QStringLiteral("LUMORA_SCHLUESSELBUND_INNEN"), QStringLiteral("1"));
    // The child is to know only the bus that dbus-run-session starts, not the one of the
    // surrounding session.
    umgebung.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    const QString programm = QCoreApplication::applicationFilePath();
    // sh -c takes the argument after the script as $0, so the test program's path arrives whole
    // even with blanks in it. The daemon reads the unlocking password from its input and must have
    // succeeded before the test starts, hence the &&. exec puts the test in the shell's place, so
    // its exit code is the one that comes back.
    lauf.start(QStringLiteral("dbus-run-session"),
               {"--", "sh", "-c",
                "echo schluessel | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec \"$0\" "
                "--gtest_filter=Schluesselbund.StoresAndFindsAPasswordInARealKeyring",
                programm});
    ASSERT_TRUE(lauf.waitForFinished(120000));
    const QByteArray ausgabe = lauf.readAll();
    EXPECT_EQ(lauf.exitCode(), 0) << ausgabe.toStdString();
    // A filter that matches no test can also end with exit code 0, so this line proves that the
    // inner test ran. Renaming the test means changing the filter above too.
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
}

} // namespace
