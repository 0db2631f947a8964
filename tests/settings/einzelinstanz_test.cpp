// The single-instance check with real processes: the helper program and both
// editions of the program start as second copies against a first copy that
// holds the instance, each in a private runtime folder.
#include "settings/einzelinstanz.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr int kWarteMs = 20000;

// Counts the requests a copy held in this process receives.
struct Bitten
{
    explicit Bitten(Einzelinstanz& instanz)
    {
        QObject::connect(&instanz, &Einzelinstanz::nachVorne, [this] { ++anzahl; });
    }
    int anzahl = 0;
};

class EinzelinstanzTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(laufzeit.isValid()); }

    // The socket name every copy started in this runtime folder uses.
    QString name() const { return Einzelinstanz::name(QStringLiteral("Lumora"), laufzeit.path()); }

    void vorbereiten(QProcess& p, const QString& programm, const QStringList& argumente) const
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(umgebung);
        p.setProgram(programm);
        p.setArguments(argumente);
        p.setProcessChannelMode(QProcess::SeparateChannels);
    }

    // Starts the helper and waits for it to end while this process's event
    // loop keeps running (a copy held here must be able to answer).
    static int endeAbwarten(QProcess& p)
    {
        QEventLoop schleife;
        QTimer frist;
        frist.setSingleShot(true);
        QObject::connect(&frist, &QTimer::timeout, &schleife, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::finished, &schleife, &QEventLoop::quit);
        p.start();
        if (!p.waitForStarted(kWarteMs))
            return -100;
        if (p.state() != QProcess::NotRunning) {
            frist.start(kWarteMs);
            schleife.exec();
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
            return -101;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -102;
    }

    // Starts the helper as a second copy and gives its exit code: 0 when it
    // asked a running copy to come to the front, 1 when its start went on.
    int zweitenStarten() const
    {
        QProcess zweite;
        vorbereiten(zweite, QStringLiteral(LUMORA_INSTANZHELFER), {QStringLiteral("starten")});
        return endeAbwarten(zweite);
    }

    static QByteArray zeileLesen(QProcess& p)
    {
        while (!p.canReadLine()) {
            if (!p.waitForReadyRead(kWarteMs))
                return QByteArray();
        }
        return p.readLine().trimmed();
    }

    // A helper that holds the instance until it received `anfragen` requests.
    void halterStarten(QProcess& halter, int anfragen)
    {
        vorbereiten(halter, QStringLiteral(LUMORA_INSTANZHELFER),
                    {QStringLiteral("halten"), QString::number(anfragen)});
        halter.start();
        ASSERT_TRUE(halter.waitForStarted(kWarteMs));
        ASSERT_EQ(zeileLesen(halter), QByteArray("bereit"));
    }

    QTemporaryDir laufzeit;
};

} // namespace

TEST_F(EinzelinstanzTest, ZweiterStartBittetDenErstenNachVorneUndEndet)
{
    Einzelinstanz erste(name());
    ASSERT_TRUE(erste.aktivieren());
    ASSERT_TRUE(erste.haeltInstanz());
    Bitten bitte(erste);

    EXPECT_EQ(zweitenStarten(), 0);
    EXPECT_EQ(bitte.anzahl, 1);
    EXPECT_TRUE(erste.haeltInstanz());
}

TEST_F(EinzelinstanzTest, BeideAusgabenEndenBeimZweitenStartUndHolenDieErsteNachVorne)
{
    QProcess halter;
    halterStarten(halter, 2);

    for (const char* programm : {LUMORA_PROGRAMM_DE, LUMORA_PROGRAMM_EN}) {
        QProcess ausgabe;
        vorbereiten(ausgabe, QString::fromUtf8(programm), {});
        ausgabe.start();
        ASSERT_TRUE(ausgabe.waitForStarted(kWarteMs)) << programm;
        const bool geendet = ausgabe.waitForFinished(kWarteMs);
        if (!geendet)
            ausgabe.kill();
        EXPECT_TRUE(geendet) << programm << " did not end";
        EXPECT_EQ(ausgabe.exitStatus(), QProcess::NormalExit) << programm;
        EXPECT_EQ(ausgabe.exitCode(), 0) << programm;
        EXPECT_EQ(zeileLesen(halter), QByteArray("nach vorne")) << programm;
    }
    ASSERT_TRUE(halter.waitForFinished(kWarteMs));
    EXPECT_EQ(halter.exitCode(), 0);
}

TEST_F(EinzelinstanzTest, FremderDienstUnterDemNamenHaeltDenStartNichtAuf)
{
    // Another program listens on the name and answers something else.
    QLocalServer fremder;
    ASSERT_TRUE(fremder.listen(name()));
    QObject::connect(&fremder, &QLocalServer::newConnection, [&] {
        QLocalSocket* s = fremder.nextPendingConnection();
        QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
            s->readAll();
            s->write("HTTP/1.0 400\n");
            s->flush();
        });
    });

    EXPECT_EQ(zweitenStarten(), 1);
    // The other program keeps its name.
    EXPECT_TRUE(fremder.isListening());
    EXPECT_TRUE(QFileInfo::exists(name()));
}

TEST_F(EinzelinstanzTest, SocketEinerAbgestuerztenKopieHaeltDenStartNichtAuf)
{
    QProcess halter;
    halterStarten(halter, 1);
    halter.kill();
    ASSERT_TRUE(halter.waitForFinished(kWarteMs));
    ASSERT_TRUE(QFileInfo::exists(name())) << "a killed copy leaves its socket behind";

    Einzelinstanz neue(name());
    EXPECT_TRUE(neue.aktivieren());
    ASSERT_TRUE(neue.haeltInstanz());

    // ... and answers the next start in its place.
    Bitten bitte(neue);
    EXPECT_EQ(zweitenStarten(), 0);
    EXPECT_EQ(bitte.anzahl, 1);
}

TEST_F(EinzelinstanzTest, ErsterStartHaeltDenNamenDesNutzers)
{
    const QString n = name();
    EXPECT_TRUE(n.startsWith(laufzeit.path() + QStringLiteral("/Lumora-")));
    EXPECT_EQ(QFileInfo(n).fileName(), QStringLiteral("Lumora-") + QString::number(::getuid()));
    // Without a runtime folder the bare name is used.
    EXPECT_EQ(Einzelinstanz::name(QStringLiteral("Lumora"), QString()),
              QStringLiteral("Lumora-") + QString::number(::getuid()));

    Einzelinstanz erste(n);
    EXPECT_TRUE(erste.aktivieren());
    EXPECT_TRUE(QFileInfo::exists(n));
    // Nobody else may connect to the socket.
    EXPECT_EQ(QFileInfo(n).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
}

TEST(Vorinstanz, LeererTitelFindetNichtsUndLaesstDenStartWeiterlaufen)
{
    EXPECT_TRUE(Vorinstanz_aktivieren(QString()));
    EXPECT_EQ(Einzelinstanz_des_Programms(), nullptr);
}
