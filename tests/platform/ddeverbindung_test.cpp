// The local-socket exchange between two programs: the client's steps against
// the program's own server, a peer that never answers, and the line format.
#include "platform/ddeverbindung.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

TEST(DdeZeile, FelderUeberstehenTabsUndZeilenenden)
{
    // The third field holds the characters the line format itself uses: tab, backslash and line
    // ends.
    const QStringList felder{QStringLiteral("7"), QStringLiteral("poke"), QStringLiteral("a\tb\\c\r\nd"),
                             QStringLiteral("Käfer")};
    const QByteArray zeile = Dde::zeile(felder);
    // The line feed inside the third field has to be escaped, or a reader that splits at line ends
    // would see two lines.
    EXPECT_EQ(zeile.count('\n'), 1);
    EXPECT_TRUE(zeile.endsWith('\n'));
    // felder takes a line without its ending, so the last byte is cut off first.
    EXPECT_EQ(Dde::felder(zeile.chopped(1)), felder);
    // These two bytes are not valid UTF-8; such a line gives no fields at all.
    EXPECT_TRUE(Dde::felder(QByteArray("\xff\xfe", 2)).isEmpty());
}

TEST(DdeLaufzeitordner, NurEinPrivaterOrdnerDesBenutzers)
{
    // The name is put in lower case, so programs that write it differently still meet at one
    // socket.
    EXPECT_TRUE(Dde::socketpfad(QStringLiteral("Quendrix")).endsWith(QLatin1String("/quendrix")));
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/tmp");   // everyone may enter it
    EXPECT_TRUE(Dde::socketpfad(QStringLiteral("quendrix")).isEmpty());
    // Without the variable there is no path either, and no fallback to a shared folder.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(Dde::socketpfad(QStringLiteral("quendrix")).isEmpty());
    qputenv("XDG_RUNTIME_DIR", alt);
}

namespace {

// The user the tests let a process run as when they need another user.
constexpr uid_t kFremderNutzer = 65534;

// Runs `skript` in Python as another user; its output, once it ended.
QByteArray alsFremderAusfuehren(const QString& skript, const QStringList& argumente,
                                const std::function<void(QProcess&)>& waehrenddessen = {})
{
    QProcess p;
    p.setProgram(QStringLiteral("/usr/bin/python3"));
    p.setArguments(QStringList{QStringLiteral("-c"), skript} + argumente);
    // Runs in the child between fork and exec. The group goes first, since after setuid the
    // process may no longer change it. If either call fails, the child exits with 97 and the
    // script never runs as root.
    p.setChildProcessModifier([] {
        if (::setgid(kFremderNutzer) != 0 || ::setuid(kFremderNutzer) != 0)
            ::_exit(97);
    });
    p.start();
    if (!p.waitForStarted(10000))
        return "nicht gestartet";
    // Called while the process is still running, so a test can act against it before its end is
    // awaited.
    if (waehrenddessen)
        waehrenddessen(p);
    // Events are processed during the wait because a server under test lives in this thread;
    // blocking here would keep it from handling the script's connection.
    QDeadlineTimer frist(20000);
    while (p.state() != QProcess::NotRunning && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    p.waitForFinished(100);
    return p.readAllStandardOutput() + p.readAllStandardError();
}

// Lets everybody reach the runtime folder's sockets while it lives: only the
// check of the peer then keeps strangers out.
class OffenerLaufzeitordner
{
public:
    // Reaching a socket needs search permission on the folders above it, so the parent gets the x
    // bits for all. Its old mode is kept for the destructor.
    OffenerLaufzeitordner()
        : m_ordner(QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")))
        , m_darueber(QFile::encodeName(QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath()))
    {
        ::stat(m_darueber.constData(), &m_vorher);
        ::chmod(m_darueber.constData(), m_vorher.st_mode | 0111);
        ::chmod(m_ordner.constData(), 0777);
    }
    // The folder goes back to 0700, private to its user. 07777 strips the file type from the saved
    // st_mode and leaves the permission bits.
    ~OffenerLaufzeitordner()
    {
        ::chmod(m_ordner.constData(), 0700);
        ::chmod(m_darueber.constData(), m_vorher.st_mode & 07777);
    }
    // A copy would reset the modes when it is destroyed, while the first object still counts on
    // them being open.
    OffenerLaufzeitordner(const OffenerLaufzeitordner&) = delete;
    OffenerLaufzeitordner& operator=(const OffenerLaufzeitordner&) = delete;

private:
    QByteArray m_ordner;
    QByteArray m_darueber;
    struct stat m_vorher{};
};

} // namespace

// Another user who reaches the service's socket all the same (a folder or a
// socket opened by mistake) is not served: nothing is opened, no box shown.
TEST(DdeServer, BedientNurDenEigenenNutzer)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can start a process as another user";
    DdeServer server;
    int geoeffnet = 0;
    int fehler = 0;
    DdeServer::Thema about;
    about.geoeffnet = [&] { ++geoeffnet; };
    about.fehler = [&](int) { ++fehler; };
    server.themaAnmelden(QStringLiteral("About"), about);
    ASSERT_TRUE(server.starten(QStringLiteral("Lumora")));
    // Taken before the folder is opened to all, since socketpfad gives an empty path for a folder
    // that others may enter.
    const QString pfad = Dde::socketpfad(QStringLiteral("Lumora"));

    // A closed connection counts as refusal in both its forms: an empty read and a reset or broken
    // pipe print the same b''. A server that stays silent for 3 seconds prints another text and
    // fails the test.
    const QString klient = QStringLiteral(R"(
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(3)
s.connect(sys.argv[1])
try:
    # The service may hang up before the request is even sent.
    s.sendall(b"1\tlink\tAbout\tx\tnotify\n2\trequest\tAbout\tx\n")
    print("Antwort:", s.recv(100))
except (ConnectionResetError, BrokenPipeError):
    print("Antwort:", b"")
except socket.timeout:
    print("keine Antwort")
)");
    QByteArray ausgabe;
    {
        const OffenerLaufzeitordner offen;
        // On Linux connecting also needs write permission on the socket file itself, not just
        // access to its folder.
        ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0777), 0);
        ausgabe = alsFremderAusfuehren(klient, {pfad});
    }
    // Runs what is still queued, so that a late callback would show in the counters.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ausgabe.contains("Antwort: b''")) << ausgabe.toStdString();
    EXPECT_EQ(geoeffnet, 0);
    EXPECT_EQ(fehler, 0);

    // The user's own programs are served as before.
    DdeVerbindung client(QStringLiteral("lumora"), QStringLiteral("about"));
    ASSERT_TRUE(client.verbinden(1000));
    EXPECT_TRUE(client.verknuepfen(QStringLiteral("x"), DdeVerbindung::Art::Benachrichtigung).ok);
    QCoreApplication::processEvents();
    EXPECT_EQ(geoeffnet, 1);
}

// Nor does the link take replies from a service of another user that sits
// under the companion's name.
TEST(DdeVerbindung, SprichtNurMitEinemDienstDesEigenenNutzers)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can start a process as another user";
    const QString pfad = Dde::socketpfad(QStringLiteral("quendrix"));
    // The reply carries number 1, that of a link's first request, so only the check of the user
    // can turn it down. "bereit" is flushed because Python buffers output to a pipe, and the test
    // waits for it.
    const QString dienst = QStringLiteral(R"(
import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
os.chmod(sys.argv[1], 0o777)
s.listen(5)
s.settimeout(5)
print("bereit", flush=True)
try:
    while True:
        c, _ = s.accept()
        c.recv(1000)
        c.sendall(b"1\tok\tCarabus\n")
        c.close()
except socket.timeout:
    pass
)");
    // Starts as true, so the test fails when the callback returns early without having tried to
    // connect.
    bool verbunden = true;
    bool angefragt = false;
    DdeVerbindung client(QStringLiteral("quendrix"), QStringLiteral("namen"));
    client.setzeWartezeit(1000);
    // The stranger puts its socket there while the folder is open; the
    // folder is the user's own again when the link looks for the companion.
    auto offen = std::make_optional<OffenerLaufzeitordner>();
    const QByteArray ausgabe = alsFremderAusfuehren(dienst, {pfad}, [&](QProcess& p) {
        const bool bereit = p.waitForReadyRead(10000);
        // Comes before the early return, so the folder is closed again in either case.
        offen.reset();
        if (!bereit)
            return;
        verbunden = client.verbinden(1000);
        angefragt = client.anfragen(QStringLiteral("genus")).ok;
    });
    // The script leaves its socket file behind, and a later bind to the same path would fail.
    QFile::remove(pfad);
    EXPECT_TRUE(ausgabe.startsWith("bereit")) << ausgabe.toStdString();
    EXPECT_FALSE(verbunden);
    EXPECT_FALSE(angefragt);
}

TEST(DdeServer, BedientSeineThemenUndMeldetFehlerMitNummer)
{
    DdeServer server;
    int geoeffnet = 0;
    QStringList befehle;
    QList<int> fehler;
    DdeServer::Thema about;
    about.geoeffnet = [&] { ++geoeffnet; };
    about.ausfuehren = [&](const QString& b) { befehle << b; };
    about.fehler = [&](int n) { fehler << n; };
    server.themaAnmelden(QStringLiteral("About"), about);
    ASSERT_TRUE(server.starten(QStringLiteral("Lumora")));

    DdeVerbindung client(QStringLiteral("lumora"), QStringLiteral("about"));
    ASSERT_TRUE(client.verbinden(1000));
    EXPECT_TRUE(client.verknuepfen(QStringLiteral("x"), DdeVerbindung::Art::Benachrichtigung).ok);
    EXPECT_TRUE(client.ausfuehren(QStringLiteral("irgendwas")).ok);
    // The topic has no handler for requests, so the client gets an error text and the server's
    // topic is told kKeinElement.
    const auto anfrage = client.anfragen(QStringLiteral("x"));
    EXPECT_FALSE(anfrage.ok);
    EXPECT_FALSE(anfrage.text.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(befehle, QStringList{QStringLiteral("irgendwas")});
    EXPECT_EQ(fehler, QList<int>{DdeServer::kKeinElement});

    DdeVerbindung fremd(QStringLiteral("lumora"), QStringLiteral("Unbekannt"));
    // Connecting succeeds even for an unknown topic; only the link step is refused.
    ASSERT_TRUE(fremd.verbinden(1000));
    EXPECT_FALSE(fremd.verknuepfen(QStringLiteral("x"), DdeVerbindung::Art::Manuell).ok);

    // A second server cannot take the name while the first answers on it.
    DdeServer zweiter;
    EXPECT_FALSE(zweiter.starten(QStringLiteral("lumora")));
}

TEST(DdeVerbindung, OhneServerScheitertJederSchrittSofort)
{
    DdeVerbindung client(QStringLiteral("niemand"), QStringLiteral("namen"));
    EXPECT_FALSE(client.verbinden(200));
    const auto r = client.anfragen(QStringLiteral("genus"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.text.isEmpty());
}

TEST(DdeVerbindung, EinStummerPartnerScheitertNachDerWartezeit)
{
    QLocalServer stumm;
    // Listening is enough for verbinden to succeed; nothing here reads or answers the request.
    ASSERT_TRUE(stumm.listen(Dde::socketpfad(QStringLiteral("stumm"))));
    DdeVerbindung client(QStringLiteral("stumm"), QStringLiteral("namen"));
    client.setzeWartezeit(150);
    ASSERT_TRUE(client.verbinden(1000));
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(client.anfragen(QStringLiteral("Meldung")).ok);
    // The lower bound shows that the step really waited and did not fail at once; 10 ms of the 150
    // are left for timer inaccuracy.
    EXPECT_GE(uhr.elapsed(), 140);
    EXPECT_FALSE(client.wartet());

    // A reply that comes after the step gave up belongs to nobody.
    QLocalSocket* partner = stumm.nextPendingConnection();
    ASSERT_NE(partner, nullptr);
    // "Meldung" was request 1 and "genus" will be request 2. Both replies are written beforehand,
    // as nobody could answer while anfragen blocks; the link has to skip number 1 and take
    // "recht".
    partner->write(Dde::zeile({QStringLiteral("1"), QStringLiteral("ok"), QStringLiteral("spät")}));
    partner->write(Dde::zeile({QStringLiteral("2"), QStringLiteral("ok"), QStringLiteral("recht")}));
    partner->flush();
    const auto zweite = client.anfragen(QStringLiteral("genus"));
    EXPECT_TRUE(zweite.ok);
    EXPECT_EQ(zweite.text, QStringLiteral("recht"));
}

TEST(DdeVerbindung, EineUeberlangeZeileTrenntDieVerbindung)
{
    QLocalServer server;
    ASSERT_TRUE(server.listen(Dde::socketpfad(QStringLiteral("lang"))));
    DdeVerbindung client(QStringLiteral("lang"), QStringLiteral("namen"));
    client.setzeWartezeit(2000);
    ASSERT_TRUE(client.verbinden(1000));
    ASSERT_TRUE(server.waitForNewConnection(1000));
    QLocalSocket* partner = server.nextPendingConnection();
    // Ten bytes over the limit and no line end, so the link can't wait for the line to be
    // complete.
    partner->write(QByteArray(Dde::kZeilenlaenge + 10, 'x'));
    partner->flush();
    EXPECT_FALSE(client.anfragen(QStringLiteral("genus")).ok);
    // Tells this failure from a mere timeout, after which the link stays usable, as the silent
    // partner's test shows.
    EXPECT_FALSE(client.verbunden());
}
