// Local sockets of our own: a server and its clients in this process, over
// real socket files in a temporary folder.
#include "platform/lokalsocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Runs this process's events until `bedingung` holds or a minute passed.
bool bisZu(const std::function<bool()>& bedingung)
{
    // The condition is tested before the deadline, so one that already holds returns true without
    // running any events.
    QDeadlineTimer frist(60000);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        // Server and clients share this thread, so a plain sleep would hold up the very socket
        // events being waited for.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

class LokalsocketTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works with paths in a
    // folder that was never made.
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }

    // The connection the server took for the last client.
    Lokalsocket* angenommen(Lokalserver& server)
    {
        Lokalsocket* socket = nullptr;
        // The result of the wait can be ignored: after a timeout the pointer is still null, and
        // the callers check it with ASSERT_NE before using it.
        bisZu([&] { return (socket = server.naechsteVerbindung()) != nullptr; });
        return socket;
    }

    QTemporaryDir ordner;
    // The one-letter name keeps the path short, because a Unix socket address has room for only
    // about a hundred bytes.
    QString pfad() const { return ordner.filePath(QStringLiteral("s")); }
};

} // namespace

TEST_F(LokalsocketTest, ZeilenHinUndZurueckMitDemNutzerDerGegenstelle)
{
    Lokalserver server;
    ASSERT_EQ(server.lauschen(pfad()), Lokalserver::Ergebnis::Ok);
    // Only the user may connect.
    EXPECT_EQ(QFileInfo(pfad()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup
                                                | QFile::WriteGroup),
              QFile::Permissions());

    Lokalsocket client;
    ASSERT_TRUE(client.verbinden(pfad(), 1000));
    Lokalsocket* gegenueber = angenommen(server);
    ASSERT_NE(gegenueber, nullptr);
    // Both ends belong to this process, so each must report this process's own user id for the
    // other.
    EXPECT_EQ(client.gegenstelle(), ::getuid());
    EXPECT_EQ(gegenueber->gegenstelle(), ::getuid());

    // The second line is split over two writes to show that lines are put together from the byte
    // stream, not from single writes.
    client.schreiben("eins\nzw");
    client.schreiben("ei\n");
    ASSERT_TRUE(client.warteBisGeschrieben(1000));
    // Seven bytes from the first write and three from the second; waiting for all ten makes both
    // lines complete before they are read.
    ASSERT_TRUE(bisZu([&] { return gegenueber->vorhanden() == 10; }));
    EXPECT_EQ(gegenueber->zeileLesen(100), "eins\n");
    EXPECT_EQ(gegenueber->zeileLesen(100), "zwei\n");
    EXPECT_FALSE(gegenueber->zeileDa());

    // The answer is sent before the connection ends.
    gegenueber->schreiben("ok\n");
    gegenueber->trennen();
    ASSERT_TRUE(client.warteAufDaten(1000));
    EXPECT_EQ(client.allesLesen(), "ok\n");
    // With the answer read and the other end closed, nothing more can come, so the wait reports
    // false and the client then counts as disconnected.
    EXPECT_FALSE(client.warteAufDaten(1000));
    EXPECT_FALSE(client.verbunden());
}

TEST_F(LokalsocketTest, NiemandLauschtUndEinVerlassenerSocketWirdEntfernt)
{
    Lokalsocket client;
    EXPECT_FALSE(client.verbinden(pfad(), 200));

    // A socket file whose program ended without removing it.
    const int alt = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, so the path copied in below without its terminator is still followed by a null
    // byte.
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad());
    std::copy(name.begin(), name.end(), adresse.sun_path);
    // Binding creates the socket file, and closing the descriptor does not remove it. As nobody
    // listens on it, a connection attempt is refused.
    ASSERT_EQ(::bind(alt, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(alt);
    EXPECT_FALSE(client.verbinden(pfad(), 200));

    {
        Lokalserver server;
        // A leftover file is reported as Belegt and left in place; the caller has to remove it
        // before the same server object can listen.
        EXPECT_EQ(server.lauschen(pfad()), Lokalserver::Ergebnis::Belegt);
        ASSERT_TRUE(Lokalserver::entfernen(pfad()));
        ASSERT_EQ(server.lauschen(pfad()), Lokalserver::Ergebnis::Ok);
        EXPECT_TRUE(client.verbinden(pfad(), 200));
    }
    // The server removes its socket file when it goes.
    EXPECT_FALSE(QFileInfo::exists(pfad()));
    // Removing a socket file that is already gone counts as success.
    EXPECT_TRUE(Lokalserver::entfernen(pfad()));
}

TEST_F(LokalsocketTest, DieLesegrenzeHaeltNichtMehrUndDerRestKommtNach)
{
    Lokalserver server;
    ASSERT_EQ(server.lauschen(pfad()), Lokalserver::Ergebnis::Ok);
    Lokalsocket client;
    ASSERT_TRUE(client.verbinden(pfad(), 1000));
    Lokalsocket* gegenueber = angenommen(server);
    ASSERT_NE(gegenueber, nullptr);
    // Set before the client sends anything, so the limit applies from the first byte.
    gegenueber->setzeLesegrenze(10);

    client.schreiben(QByteArray(25, 'x'));
    ASSERT_TRUE(client.warteBisGeschrieben(1000));
    ASSERT_TRUE(bisZu([&] { return gegenueber->vorhanden() == 10; }));
    // Another round of events gives the remaining 15 bytes a chance to push the count past the
    // limit.
    QCoreApplication::processEvents();
    EXPECT_EQ(gegenueber->vorhanden(), 10);

    QByteArray alles = gegenueber->allesLesen();
    // Each read makes room for more, for example 10 + 10 + 5 bytes. The condition itself collects
    // them, so it must run repeatedly until all 25 are there.
    ASSERT_TRUE(bisZu([&] {
        alles += gegenueber->allesLesen();
        return alles.size() == 25;
    }));
}

TEST_F(LokalsocketTest, DasEndeDerGegenstelleMeldetGetrenntNachDenLetztenDaten)
{
    Lokalserver server;
    ASSERT_EQ(server.lauschen(pfad()), Lokalserver::Ergebnis::Ok);
    // On the heap, so that the client can be destroyed in mid-test while the server's end lives
    // on.
    auto* client = new Lokalsocket;
    ASSERT_TRUE(client->verbinden(pfad(), 1000));
    Lokalsocket* gegenueber = angenommen(server);
    ASSERT_NE(gegenueber, nullptr);
    QStringList ereignisse;
    // Connected before the client writes, so that the list records both signals in their order.
    QObject::connect(gegenueber, &Lokalsocket::lesbar, [&] { ereignisse << QStringLiteral("lesbar"); });
    QObject::connect(gegenueber, &Lokalsocket::getrennt, [&] { ereignisse << QStringLiteral("getrennt"); });

    client->schreiben("letzte\n");
    ASSERT_TRUE(client->warteBisGeschrieben(1000));
    delete client;
    ASSERT_TRUE(bisZu([&] { return !gegenueber->verbunden(); }));
    EXPECT_EQ(ereignisse, QStringList({QStringLiteral("lesbar"), QStringLiteral("getrennt")}));
    // Data received before the end stays readable after the disconnect.
    EXPECT_EQ(gegenueber->zeileLesen(100), "letzte\n");

    // Writing into a closed connection neither crashes nor blocks.
    gegenueber->schreiben("niemand\n");
    EXPECT_FALSE(gegenueber->warteBisGeschrieben(100));
}

// The folders a socket may lie in: the user's own, closed to everyone else.
TEST_F(LokalsocketTest, NurEinOrdnerDesNutzersAllein)
{
    struct Fall
    {
        const char* name;
        mode_t modus;
        bool privat;
    };
    // Any right for group or others rules a folder out, even the lone execute bit for others in
    // 0701.
    const Fall faelle[] = {
        {"eigen", 0700, true}, {"lesbar", 0750, false}, {"offen", 0777, false}, {"betretbar", 0701, false}};
    for (const Fall& f : faelle) {
        const QString o = ordner.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(QDir().mkdir(o));
        // The mode is set separately because the umask would trim the rights given at creation.
        ASSERT_EQ(::chmod(QFile::encodeName(o).constData(), f.modus), 0);
        EXPECT_EQ(Socketordner::privat(o), f.privat) << f.name;
    }
    const QString eigen = ordner.filePath(QStringLiteral("eigen"));
    const QString verweis = ordner.filePath(QStringLiteral("verweis"));
    ASSERT_TRUE(QFile::link(eigen, verweis));
    // The link leads to a private folder, yet is refused because the link itself is judged, not
    // its target.
    EXPECT_FALSE(Socketordner::privat(verweis));
    EXPECT_FALSE(Socketordner::privat(ordner.filePath(QStringLiteral("fehlt"))));
    EXPECT_FALSE(Socketordner::privat(QString()));

    // The session's runtime folder may be named through a link: the folder
    // it leads to is checked and used.
    const QByteArray vorher = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(verweis));
    // Compared in canonical form, since the temporary folder's own path may contain links too.
    EXPECT_EQ(Socketordner::laufzeitordner(), QFileInfo(eigen).canonicalFilePath());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ordner.filePath(QStringLiteral("offen"))));
    EXPECT_EQ(Socketordner::laufzeitordner(), QString());
    qputenv("XDG_RUNTIME_DIR", vorher);

    // A private folder of one's own is made, or taken and closed when it was open.
    const QString neu = Socketordner::eigenerOrdner(ordner.path(), QStringLiteral("neu"));
    EXPECT_EQ(neu, ordner.filePath(QStringLiteral("neu")));
    EXPECT_TRUE(Socketordner::privat(neu));
    EXPECT_EQ(Socketordner::eigenerOrdner(ordner.path(), QStringLiteral("offen")), ordner.filePath(QStringLiteral("offen")));
    EXPECT_TRUE(Socketordner::privat(ordner.filePath(QStringLiteral("offen"))));
    // Unlike the runtime folder, a folder to be made or taken over may not be a link.
    EXPECT_EQ(Socketordner::eigenerOrdner(ordner.path(), QStringLiteral("verweis")), QString());
    // Only root can give a folder to another user, so this part is left out for everyone else.
    if (::getuid() == 0) {
        const QString fremd = ordner.filePath(QStringLiteral("fremd"));
        ASSERT_TRUE(QDir().mkdir(fremd));
        ASSERT_EQ(::chown(QFile::encodeName(fremd).constData(), 65534, 65534), 0);
        // With mode 0700 the rights are in order, which leaves the foreign owner as the only
        // ground for refusal.
        ASSERT_EQ(::chmod(QFile::encodeName(fremd).constData(), 0700), 0);
        EXPECT_FALSE(Socketordner::privat(fremd));
        EXPECT_EQ(Socketordner::eigenerOrdner(ordner.path(), QStringLiteral("fremd")), QString());
    }
}
