// Local sockets of our own: a server and its clients in this process, over
// real socket files in a temporary folder.
#include "platform/lokalsocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Runs this process's events until `bedingung` holds or five seconds passed.
bool bisZu(const std::function<bool()>& bedingung)
{
    QDeadlineTimer frist(5000);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

class LokalsocketTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }

    // The connection the server took for the last client.
    Lokalsocket* angenommen(Lokalserver& server)
    {
        Lokalsocket* socket = nullptr;
        bisZu([&] { return (socket = server.naechsteVerbindung()) != nullptr; });
        return socket;
    }

    QTemporaryDir ordner;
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
    EXPECT_EQ(client.gegenstelle(), ::getuid());
    EXPECT_EQ(gegenueber->gegenstelle(), ::getuid());

    client.schreiben("eins\nzw");
    client.schreiben("ei\n");
    ASSERT_TRUE(client.warteBisGeschrieben(1000));
    ASSERT_TRUE(bisZu([&] { return gegenueber->vorhanden() == 10; }));
    EXPECT_EQ(gegenueber->zeileLesen(100), "eins\n");
    EXPECT_EQ(gegenueber->zeileLesen(100), "zwei\n");
    EXPECT_FALSE(gegenueber->zeileDa());

    // The answer is sent before the connection ends.
    gegenueber->schreiben("ok\n");
    gegenueber->trennen();
    ASSERT_TRUE(client.warteAufDaten(1000));
    EXPECT_EQ(client.allesLesen(), "ok\n");
    EXPECT_FALSE(client.warteAufDaten(1000));
    EXPECT_FALSE(client.verbunden());
}

TEST_F(LokalsocketTest, NiemandLauschtUndEinVerlassenerSocketWirdEntfernt)
{
    Lokalsocket client;
    EXPECT_FALSE(client.verbinden(pfad(), 200));

    // A socket file whose program ended without removing it.
    const int alt = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad());
    std::copy(name.begin(), name.end(), adresse.sun_path);
    ASSERT_EQ(::bind(alt, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(alt);
    EXPECT_FALSE(client.verbinden(pfad(), 200));

    {
        Lokalserver server;
        EXPECT_EQ(server.lauschen(pfad()), Lokalserver::Ergebnis::Belegt);
        ASSERT_TRUE(Lokalserver::entfernen(pfad()));
        ASSERT_EQ(server.lauschen(pfad()), Lokalserver::Ergebnis::Ok);
        EXPECT_TRUE(client.verbinden(pfad(), 200));
    }
    // The server removes its socket file when it goes.
    EXPECT_FALSE(QFileInfo::exists(pfad()));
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
    gegenueber->setzeLesegrenze(10);

    client.schreiben(QByteArray(25, 'x'));
    ASSERT_TRUE(client.warteBisGeschrieben(1000));
    ASSERT_TRUE(bisZu([&] { return gegenueber->vorhanden() == 10; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(gegenueber->vorhanden(), 10);

    QByteArray alles = gegenueber->allesLesen();
    ASSERT_TRUE(bisZu([&] {
        alles += gegenueber->allesLesen();
        return alles.size() == 25;
    }));
}

TEST_F(LokalsocketTest, DasEndeDerGegenstelleMeldetGetrenntNachDenLetztenDaten)
{
    Lokalserver server;
    ASSERT_EQ(server.lauschen(pfad()), Lokalserver::Ergebnis::Ok);
    auto* client = new Lokalsocket;
    ASSERT_TRUE(client->verbinden(pfad(), 1000));
    Lokalsocket* gegenueber = angenommen(server);
    ASSERT_NE(gegenueber, nullptr);
    QStringList ereignisse;
    QObject::connect(gegenueber, &Lokalsocket::lesbar, [&] { ereignisse << QStringLiteral("lesbar"); });
    QObject::connect(gegenueber, &Lokalsocket::getrennt, [&] { ereignisse << QStringLiteral("getrennt"); });

    client->schreiben("letzte\n");
    ASSERT_TRUE(client->warteBisGeschrieben(1000));
    delete client;
    ASSERT_TRUE(bisZu([&] { return !gegenueber->verbunden(); }));
    EXPECT_EQ(ereignisse, QStringList({QStringLiteral("lesbar"), QStringLiteral("getrennt")}));
    EXPECT_EQ(gegenueber->zeileLesen(100), "letzte\n");

    // Writing into a closed connection neither crashes nor blocks.
    gegenueber->schreiben("niemand\n");
    EXPECT_FALSE(gegenueber->warteBisGeschrieben(100));
}
