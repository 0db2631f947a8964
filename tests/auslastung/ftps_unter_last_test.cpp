// Uploads while every core of the machine is kept busy by the test itself:
// the tests of this program run alone (see tests/CMakeLists.txt).
#include "platform/ftpsitzung.h"

#include "support/ftpserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <thread>
#include <vector>

namespace {

// One busy loop on each core until the object goes.
class Vollast
{
public:
    Vollast()
    {
        const unsigned kerne = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < kerne; ++i)
            m_faeden.emplace_back([this] {
                volatile quint64 zaehler = 0;
                while (!m_ende.load(std::memory_order_relaxed))
                    zaehler = zaehler + 1;
            });
    }
    ~Vollast()
    {
        m_ende = true;
        for (std::thread& f : m_faeden)
            f.join();
    }
    Vollast(const Vollast&) = delete;
    Vollast& operator=(const Vollast&) = delete;

private:
    std::atomic<bool> m_ende{false};
    std::vector<std::thread> m_faeden;
};

QByteArray zufallsbytes(qsizetype groesse)
{
    QByteArray bytes(groesse, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), groesse / 4);
    return bytes;
}

} // namespace

// A server that speaks TLS 1.3 only and resumes the control connection's
// session on each data connection (as pyftpdlib does); files beyond
// 112 KiB, five on each connection, 24 connections, every core busy. Every
// file told as sent stands on the server byte for byte, and every file is
// sent.
TEST(FtpsUnterLast, EveryFileToldAsSentStandsWholeOnTheServer)
{
    QTemporaryDir zertifikate;
    QString serverdatei, zertifikat;
    ASSERT_TRUE(FtpServer::zertifikatErzeugen(zertifikate.path(), &serverdatei, &zertifikat));
    FtpServerArt art;
    art.nurTls13 = true;
    FtpServer server(QStringLiteral("autor"), "pw", serverdatei, false, QString(), QString(), art);
    ASSERT_TRUE(server.laeuft());
    QTemporaryDir lokal;
    QStringList dateien;
    for (const qsizetype groesse : {5000, 141000, 8000, 297000, 1000000}) {
        const QString pfad = lokal.filePath(QStringLiteral("d%1.bin").arg(groesse));
        QFile datei(pfad);
        const QByteArray bytes = zufallsbytes(groesse);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size());
        dateien << pfad;
    }

    constexpr int kVerbindungen = 24;
    int gesendet = 0, nichtGesendet = 0, kurzAlsGesendet = 0;
    {
        const Vollast last;
        for (int v = 0; v < kVerbindungen; ++v) {
            FtpSitzung s;
            FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, zertifikat};
            z.tls = FtpVerschluesselung::Pflicht;
            ASSERT_TRUE(s.verbinden(z)) << s.Antwort().toStdString();
            const QStringList ordner{QStringLiteral("v%1").arg(v)};
            QList<FtpAblage> ablagen;
            for (const QString& pfad : dateien) {
                const QString name = QFileInfo(pfad).fileName();
                ablagen.append(FtpAblage{ordner, pfad, name + QStringLiteral(".tmp"), name});
            }
            s.ablegen(ablagen, [&](qsizetype i, const FtpAblagestand& stand) {
                if (!stand.ok) {
                    ++nichtGesendet;
                    ADD_FAILURE() << "connection " << v << ", " << ablagen[i].name.toStdString() << ": "
                                  << stand.antwort.toStdString();
                    return true;
                }
                ++gesendet;
                QFile aufDemServer(QDir(server.wurzel()).filePath(ordner.first() + QLatin1Char('/') + ablagen[i].name));
                QFile hier(ablagen[i].lokalerPfad);
                if (!aufDemServer.open(QIODevice::ReadOnly) || !hier.open(QIODevice::ReadOnly)
                    || aufDemServer.readAll() != hier.readAll())
                    ++kurzAlsGesendet;
                return true;
            });
        }
    }
    std::cout << "sent " << gesendet << ", not sent " << nichtGesendet << ", told as sent but not whole "
              << kurzAlsGesendet << " of " << kVerbindungen * dateien.size() << " files\n";
    EXPECT_EQ(kurzAlsGesendet, 0);
    EXPECT_EQ(gesendet, kVerbindungen * dateien.size());
}
