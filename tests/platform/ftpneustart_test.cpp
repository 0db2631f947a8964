// A server killed while it takes a file, and back once the session has found
// it gone: the run reaches it again, takes away what the cut transfer left
// under the temporary name, and goes on with the next file; the published
// name keeps its old file. Against the project's test server and against
// vsftpd, over plain FTP and FTPS; the server's files are compared byte for
// byte.
#include "platform/ftpsitzung.h"

#include "support/ftpserver.h"
#include "support/vsftpd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

namespace {

QString datei(const QTemporaryDir& ordner, const QString& name, qsizetype groesse)
{
    QByteArray bytes(groesse, '\0');
    for (qsizetype i = 0; i < groesse; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 251) % 256);
    QFile f(ordner.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return f.fileName();
}

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// How the files of the folder `pfad` differ from `erwartet`, byte for byte:
// "+ name" for a file too many, "- name" for one missing, "~ name" for other
// bytes.
QStringList abweichungen(const QString& pfad, const std::map<QString, QByteArray>& erwartet)
{
    QStringList zeilen;
    const QDir ordner(pfad);
    const QStringList namen = ordner.entryList(QDir::Files);
    for (const QString& name : namen) {
        if (!erwartet.count(name))
            zeilen << QStringLiteral("+ ") + name;
        else if (inhalt(ordner.filePath(name)) != erwartet.at(name))
            zeilen << QStringLiteral("~ ") + name;
    }
    for (const auto& [name, bytes] : erwartet) {
        if (!namen.contains(name))
            zeilen << QStringLiteral("- ") + name;
    }
    return zeilen;
}

// Kills the server once the first bytes of `teil` have arrived, and starts
// it anew on its port once the session has found it gone: until then the
// port takes each connection and drops it at once, two of them (the step
// that cleans up after the cut transfer, and the first try to reach the
// server again). Driven by what the server holds and the connections that
// come, never by a time.
template <class Server>
class Absturz
{
public:
    Absturz(Server& server, const QString& teil) : m_server(server), m_teil(teil)
    {
        QObject::connect(&m_blick, &QTimer::timeout, [this] { blicken(); });
        QObject::connect(&m_tuer, &QTcpServer::newConnection, [this] { abweisen(); });
        m_blick.start(5);
    }

    bool getoetet() const { return m_getoetet; }
    bool wieder() const { return m_wieder; }

private:
    void blicken()
    {
        if (m_getoetet || QFileInfo(m_teil).size() <= 0)
            return;
        m_getoetet = true;
        m_blick.stop();
        const auto port = static_cast<quint16>(m_server.host().section(QLatin1Char(':'), 1).toUInt());
        m_server.toeten();
        EXPECT_TRUE(m_tuer.listen(QHostAddress::LocalHost, port)) << m_tuer.errorString().toStdString();
    }

    void abweisen()
    {
        while (QTcpSocket* verbindung = m_tuer.nextPendingConnection()) {
            verbindung->abort();
            verbindung->deleteLater();
            ++m_abgewiesen;
        }
        if (m_abgewiesen >= 2 && !m_wieder) {
            m_tuer.close();
            m_wieder = m_server.neuStarten();
        }
    }

    Server& m_server;
    QString m_teil;
    QTimer m_blick;
    QTcpServer m_tuer;
    int m_abgewiesen = 0;
    bool m_getoetet = false;
    bool m_wieder = false;
};

// Three files into the server's folder `ordner`, the second large and
// published before in an older form; the server is killed while it takes
// the second.
template <class Server>
void getoetetWaehrendDerUebertragung(Server& server, FtpZugang zugang, const QStringList& ordner)
{
    ASSERT_TRUE(server.laeuft());
    const QDir wurzel(server.wurzel());
    QFile alt(wurzel.filePath(QStringLiteral("gross.bin")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
    alt.close();
    QTemporaryDir lokal;
    const QString a = datei(lokal, QStringLiteral("a"), 5000);
    const QString gross = datei(lokal, QStringLiteral("gross"), 600000);
    const QString b = datei(lokal, QStringLiteral("b"), 8000);
    // Time enough for the server to come back.
    zugang.stillstandSekunden = 60;
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang)) << s.Antwort().toStdString();

    Absturz<Server> absturz(server, wurzel.filePath(QStringLiteral("gross.bin.tmp")));
    QList<FtpAblagestand> staende;
    s.ablegen({FtpAblage{ordner, a, QStringLiteral("a.bin.tmp"), QStringLiteral("a.bin")},
               FtpAblage{ordner, gross, QStringLiteral("gross.bin.tmp"), QStringLiteral("gross.bin")},
               FtpAblage{ordner, b, QStringLiteral("b.bin.tmp"), QStringLiteral("b.bin")}},
              [&staende](qsizetype, const FtpAblagestand& stand) {
                  staende.append(stand);
                  return true;
              });
    ASSERT_TRUE(absturz.getoetet()) << "the large file never began to arrive";
    EXPECT_TRUE(absturz.wieder()) << "the server did not start again";
    ASSERT_EQ(staende.size(), 3);
    EXPECT_TRUE(staende[0].ok) << staende[0].antwort.toStdString();
    EXPECT_FALSE(staende[1].ok);
    EXPECT_FALSE(staende[1].serverWeg || staende[1].stillstand || staende[1].umbenennenVerweigert);
    EXPECT_EQ(staende[1].antwort, QStringLiteral("Die Verbindung zum Server ist abgebrochen"));
    EXPECT_TRUE(staende[2].ok) << staende[2].antwort.toStdString();
    const std::map<QString, QByteArray> erwartet{{QStringLiteral("a.bin"), inhalt(a)},
                                                 {QStringLiteral("b.bin"), inhalt(b)},
                                                 {QStringLiteral("gross.bin"), QByteArray("alt")}};
    EXPECT_EQ(abweichungen(server.wurzel(), erwartet), QStringList());
}

} // namespace

// The project's test server, reading 48 KB a second.
TEST(FtpNeustart, TheTestServerKilledDuringATransferLeavesNoTemporaryFile)
{
    FtpServer server(QStringLiteral("autor"), "pw", QString(), false, QString(), QString(),
                     FtpServerArt{QString(), 48 * 1024});
    getoetetWaehrendDerUebertragung(server, FtpZugang{server.host(), QStringLiteral("autor"), "pw", true, QString()},
                                    {});
}

// vsftpd, 64 KB a second, anonymous; plain and FTPS with its certificate
// trusted by its key, as the program's profile trusts one.
TEST(FtpNeustart, VsftpdKilledDuringATransferLeavesNoTemporaryFile)
{
    if (!Vsftpd::fehlt().isEmpty())
        GTEST_SKIP() << Vsftpd::fehlt().toStdString();
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "FTPS" : "FTP");
        QTemporaryDir zertifikate;
        QString serverdatei, zertifikat;
        ASSERT_TRUE(!tls || FtpServer::zertifikatErzeugen(zertifikate.path(), &serverdatei, &zertifikat));
        Vsftpd server(serverdatei, 64 * 1024);
        ASSERT_TRUE(server.laeuft()) << server.grund().toStdString();
        getoetetWaehrendDerUebertragung(server, server.zugang(), Vsftpd::ordner());
    }
}
