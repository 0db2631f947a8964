// The single-instance check with real processes: the helper program and both
// editions of the program start as second copies against a first copy that
// holds the instance, each in a private runtime folder; strangers (other
// programs, other users, silent or flooding peers) cannot take it over.
#include "settings/einzelinstanz.h"
#include "support/skriptdialoge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWarteMs = 20000;

// The requests a copy held in this process receives, with their files.
struct Bitten
{
    explicit Bitten(Einzelinstanz& instanz)
    {
        QObject::connect(&instanz, &Einzelinstanz::nachVorne, [this](const QString& datei) {
            ++anzahl;
            dateien << datei;
        });
    }
    int anzahl = 0;
    QStringList dateien;
};

// Runs this process's events until `bedingung` holds or the time is up.
bool bisZu(const std::function<bool()>& bedingung)
{
    QDeadlineTimer frist(kWarteMs);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// The user the tests let a process run as when they need another user.
constexpr uid_t kFremderNutzer = 65534;

class EinzelinstanzTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(laufzeit.isValid()); }

    // The socket name every copy started in this runtime folder uses.
    QString name() const { return Einzelinstanz::name(QStringLiteral("Lumora"), laufzeit.path(), {}); }

    // The socket's name inside `ordner`, whatever the check thinks of it.
    static QString nameIn(const QString& ordner)
    {
        return QDir(ordner).filePath(QStringLiteral("Lumora-") + QString::number(::getuid()));
    }

    // A process of the helper or the program. By default it runs in the
    // test's runtime folder; an empty `laufzeitordner` leaves $XDG_RUNTIME_DIR
    // unset; `temp` and `cache` point the temporary and the cache folder
    // elsewhere; `fremd` runs it as another user.
    struct Start
    {
        QString laufzeitordner;
        QString temp;
        bool fremd = false;
        QString cache = {};
    };
    Start start() const { return Start{laufzeit.path(), QString(), false}; }

    static void vorbereiten(QProcess& p, const QString& programm, const QStringList& argumente, const Start& wie)
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        if (wie.laufzeitordner.isEmpty())
            umgebung.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), wie.laufzeitordner);
        if (!wie.temp.isEmpty())
            umgebung.insert(QStringLiteral("TMPDIR"), wie.temp);
        if (!wie.cache.isEmpty())
            umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), wie.cache);
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(umgebung);
        p.setProgram(wie.fremd ? fuerAlleAusfuehrbar(programm, wie.laufzeitordner) : programm);
        p.setArguments(argumente);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        if (wie.fremd)
            p.setChildProcessModifier([] {
                if (::setgid(kFremderNutzer) != 0 || ::setuid(kFremderNutzer) != 0)
                    ::_exit(97);
            });
    }
    // The build tree may lie in a folder only its owner can enter (a clone
    // in a private temporary folder): the other user runs a copy of the
    // program in the open folder.
    static QString fuerAlleAusfuehrbar(const QString& programm, const QString& ordner)
    {
        const QString kopie = QDir(ordner).filePath(QFileInfo(programm).fileName());
        if (!QFile::exists(kopie) && QFile::copy(programm, kopie))
            QFile::setPermissions(kopie, QFile::Permissions(0x7755));
        return kopie;
    }
    void vorbereiten(QProcess& p, const QString& programm, const QStringList& argumente) const
    {
        vorbereiten(p, programm, argumente, start());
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
    int zweitenStarten(const QStringList& weitere, const Start& wie) const
    {
        QProcess zweite;
        vorbereiten(zweite, QStringLiteral(LUMORA_INSTANZHELFER), QStringList{QStringLiteral("starten")} + weitere,
                    wie);
        return endeAbwarten(zweite);
    }
    int zweitenStarten(const QStringList& weitere = {}) const { return zweitenStarten(weitere, start()); }

    // Sends one line to socket `n` through the helper's raw client, which
    // checks nothing.
    int rohSenden(const QString& n, const QString& zeile, const Start& wie) const
    {
        QProcess sender;
        vorbereiten(sender, QStringLiteral(LUMORA_INSTANZHELFER), {QStringLiteral("senden"), n, zeile}, wie);
        return endeAbwarten(sender);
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
    void halterStarten(QProcess& halter, int anfragen, const Start& wie)
    {
        vorbereiten(halter, QStringLiteral(LUMORA_INSTANZHELFER),
                    {QStringLiteral("halten"), QString::number(anfragen)}, wie);
        halter.start();
        ASSERT_TRUE(halter.waitForStarted(kWarteMs));
        ASSERT_EQ(zeileLesen(halter), QByteArray("bereit")) << halter.readAllStandardError().toStdString();
    }
    void halterStarten(QProcess& halter, int anfragen) { halterStarten(halter, anfragen, start()); }

    // A folder every user may enter and write, inside `laufzeit`.
    QString offenerOrdner() const
    {
        const QString ordner = laufzeit.filePath(QStringLiteral("offen"));
        QDir().mkpath(ordner);
        QFile::setPermissions(laufzeit.path(), QFile::Permissions(0x7755));
        QFile::setPermissions(ordner, QFile::Permissions(0x7777));
        return ordner;
    }

    static mode_t modus(const QString& pfad)
    {
        struct stat info{};
        if (::lstat(QFile::encodeName(pfad).constData(), &info) != 0)
            return 0;
        return info.st_mode;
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

TEST_F(EinzelinstanzTest, ZweiterStartGibtSeineDateiDerErstenKopie)
{
    Einzelinstanz erste(name());
    ASSERT_TRUE(erste.aktivieren());
    Bitten bitte(erste);

    // Any name a file may have, blanks and line ends included, arrives whole.
    const QString datei = QStringLiteral("/bt/carab/ascii/Käfer Teil 2\n%20.txt");
    EXPECT_EQ(zweitenStarten({datei}), 0);
    EXPECT_EQ(zweitenStarten(), 0);
    EXPECT_EQ(bitte.dateien, QStringList({datei, QString()}));
}

TEST_F(EinzelinstanzTest, OhneLaufzeitordnerLiegtDerSocketInEinemEigenenOrdner)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString uid = QString::number(::getuid());
    const QString eigener = temp.filePath(QStringLiteral("lumora-") + uid);
    for (const QString& laufzeitordner : {QString(), temp.filePath(QStringLiteral("fehlt"))}) {
        EXPECT_EQ(Einzelinstanz::name(QStringLiteral("Lumora"), laufzeitordner, {temp.path()}),
                  eigener + QStringLiteral("/Lumora-") + uid);
        EXPECT_TRUE(S_ISDIR(modus(eigener)));
        EXPECT_EQ(modus(eigener) & 0777, 0700u);
    }
}

TEST_F(EinzelinstanzTest, EigenerOrdnerNurWennErDemNutzerAlleinGehoert)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString eigener = temp.filePath(QStringLiteral("lumora-") + QString::number(::getuid()));

    // A folder of the user's own that others may enter is closed to them.
    ASSERT_TRUE(QDir().mkdir(eigener));
    ::chmod(QFile::encodeName(eigener).constData(), 0777);
    EXPECT_EQ(Einzelinstanz::privaterOrdner(temp.path()), eigener);
    EXPECT_EQ(modus(eigener) & 0777, 0700u);
    ASSERT_TRUE(QDir(eigener).removeRecursively());

    // Whatever someone else put under the name first is not used.
    QTemporaryDir anderswo;
    ASSERT_TRUE(QFile::link(anderswo.path(), eigener));
    EXPECT_TRUE(Einzelinstanz::privaterOrdner(temp.path()).isEmpty()) << "a link to a folder";
    ASSERT_TRUE(QFile::remove(eigener));
    {
        QFile datei(eigener);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(Einzelinstanz::privaterOrdner(temp.path()).isEmpty()) << "a file";
    ASSERT_TRUE(QFile::remove(eigener));
    if (::getuid() == 0) {
        ASSERT_TRUE(QDir().mkdir(eigener));
        ASSERT_EQ(::chown(QFile::encodeName(eigener).constData(), kFremderNutzer, kFremderNutzer), 0);
        EXPECT_TRUE(Einzelinstanz::privaterOrdner(temp.path()).isEmpty()) << "another user's folder";
    }
    // With no safe place there is no instance, the start goes on and says why.
    EXPECT_TRUE(Einzelinstanz::name(QStringLiteral("Lumora"), QString(), {temp.path()}).isEmpty());
    Einzelinstanz ohne{QString()};
    EXPECT_TRUE(ohne.aktivieren());
    EXPECT_FALSE(ohne.haeltInstanz());
    EXPECT_FALSE(ohne.grund().isEmpty());
}

TEST_F(EinzelinstanzTest, OhneLaufzeitordnerNimmtKeinerDenGemeinsamenNamenInBesitz)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const Start ohneLaufzeitordner{QString(), temp.path(), false};

    // Someone listens on the shared name in the temporary folder and answers
    // as a copy would.
    QLocalServer fremder;
    ASSERT_TRUE(fremder.listen(temp.filePath(QStringLiteral("Lumora-") + QString::number(::getuid()))));
    int angefragt = 0;
    QObject::connect(&fremder, &QLocalServer::newConnection, [&] {
        ++angefragt;
        QLocalSocket* s = fremder.nextPendingConnection();
        s->write("Lumora: ok\n");
        s->flush();
    });

    // The first start goes on and holds the instance in its own folder ...
    QProcess halter;
    halterStarten(halter, 1, ohneLaufzeitordner);
    EXPECT_EQ(angefragt, 0);
    // ... where the next start finds it.
    EXPECT_EQ(zweitenStarten({QStringLiteral("/bt/a.txt")}, ohneLaufzeitordner), 0);
    EXPECT_EQ(zeileLesen(halter), QByteArray("nach vorne /bt/a.txt"));
    EXPECT_TRUE(halter.state() == QProcess::NotRunning || halter.waitForFinished(kWarteMs));
    EXPECT_EQ(angefragt, 0);
}

TEST_F(EinzelinstanzTest, EinAndererNutzerUnterDemNamenBekommtNichts)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can start a process as another user";
    // Another user listens on this user's name, in a folder both can reach,
    // and answers as a copy would.
    const QString offen = offenerOrdner();
    const QString n = nameIn(offen);
    QProcess fremder;
    vorbereiten(fremder, QStringLiteral(LUMORA_INSTANZHELFER), {QStringLiteral("lauschen"), n},
                Start{offen, QString(), true});
    fremder.start();
    ASSERT_TRUE(fremder.waitForStarted(kWarteMs));
    ASSERT_EQ(zeileLesen(fremder), QByteArray("bereit")) << fremder.readAllStandardError().toStdString();

    // The start goes on and tells it nothing, not even the key.
    Einzelinstanz eigene(n);
    EXPECT_TRUE(eigene.aktivieren(QStringLiteral("/bt/geheim.txt")));
    EXPECT_FALSE(fremder.waitForReadyRead(500));
    EXPECT_TRUE(fremder.readAllStandardOutput().isEmpty());
    fremder.kill();
    fremder.waitForFinished();
}

TEST_F(EinzelinstanzTest, AnfragenAndererNutzerWerdenNichtBeantwortet)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can start a process as another user";
    const QString offen = offenerOrdner();
    const QString n = nameIn(offen);
    Einzelinstanz erste(n);
    ASSERT_TRUE(erste.aktivieren());
    Bitten bitte(erste);
    // Even where the socket itself is open to everybody.
    ASSERT_TRUE(QFile::setPermissions(n, QFile::Permissions(0x7777)));

    EXPECT_EQ(rohSenden(n, QStringLiteral("Lumora: nach vorne"), Start{offen, QString(), true}), 1);
    EXPECT_EQ(bitte.anzahl, 0);
    // The user's own requests are answered as before.
    EXPECT_EQ(rohSenden(n, QStringLiteral("Lumora: nach vorne"), Start{offen, QString(), false}), 0);
    EXPECT_EQ(bitte.anzahl, 1);
}

TEST_F(EinzelinstanzTest, ZuLangeOderStummeVerbindungenWerdenGetrennt)
{
    Einzelinstanz erste(name());
    erste.setzeLeerlaufMs(200);
    ASSERT_TRUE(erste.aktivieren());
    Bitten bitte(erste);

    // A request that never ends is not read into memory: the copy hangs up.
    QLocalSocket flut;
    flut.connectToServer(name());
    ASSERT_TRUE(bisZu([&] { return flut.state() == QLocalSocket::ConnectedState; }));
    flut.write(QByteArray(4 * 1024 * 1024, 'x'));
    EXPECT_TRUE(bisZu([&] { return flut.state() == QLocalSocket::UnconnectedState; }));

    // A peer that says nothing does not hold the copy.
    QLocalSocket stumm;
    stumm.connectToServer(name());
    ASSERT_TRUE(bisZu([&] { return stumm.state() == QLocalSocket::ConnectedState; }));
    EXPECT_TRUE(bisZu([&] { return stumm.state() == QLocalSocket::UnconnectedState; }));

    EXPECT_EQ(bitte.anzahl, 0);
    // The copy still answers a proper start.
    EXPECT_EQ(zweitenStarten(), 0);
    EXPECT_EQ(bitte.anzahl, 1);
}

namespace {

// Makes `ordner` belong to another user.
bool fremdMachen(const QString& ordner)
{
    return ::chown(QFile::encodeName(ordner).constData(), kFremderNutzer, kFremderNutzer) == 0;
}

} // namespace

// A runtime folder that others may enter, or that is not the user's, could
// hold anybody's socket or lock under the user's name: it is not taken, and
// the socket goes into the user's own folder instead.
TEST_F(EinzelinstanzTest, FremderOderOffenerLaufzeitordnerWirdNichtGenommen)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString eigener = Einzelinstanz::privaterOrdner(temp.path());
    ASSERT_FALSE(eigener.isEmpty());
    QTemporaryDir privat;
    ASSERT_TRUE(privat.isValid());

    struct Fall
    {
        const char* was;
        mode_t modus;
        bool fremd;
    };
    const Fall faelle[] = {
        {"open to all", 0777, false},
        {"others may enter", 0711, false},
        {"group may write", 0770, false},
        {"another user's", 0700, true},
    };
    for (const Fall& f : faelle) {
        const QString ordner = laufzeit.filePath(QString::fromLatin1(f.was));
        ASSERT_TRUE(QDir().mkpath(ordner));
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), f.modus), 0);
        if (f.fremd && (::getuid() != 0 || !fremdMachen(ordner)))
            continue;
        EXPECT_EQ(Einzelinstanz::name(QStringLiteral("Lumora"), ordner, {temp.path()}), nameIn(eigener)) << f.was;
    }
    // A link is no folder of the user's own, even to one.
    const QString verweis = laufzeit.filePath(QStringLiteral("verweis"));
    ASSERT_TRUE(QFile::link(privat.path(), verweis));
    EXPECT_EQ(Einzelinstanz::name(QStringLiteral("Lumora"), verweis, {temp.path()}), nameIn(eigener));
    // The user's own private folder is taken as it is.
    EXPECT_EQ(Einzelinstanz::name(QStringLiteral("Lumora"), privat.path(), {temp.path()}), nameIn(privat.path()));
}

// Another user holds the lock and listens under this user's name in an open
// runtime folder. Starts are neither held up by the lock nor turned away:
// the first copy holds the instance in its own folder, where the next finds it.
TEST_F(EinzelinstanzTest, FremdeSperreImOffenenLaufzeitordnerHaeltDenStartNichtAuf)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can start a process as another user";
    const QString offen = offenerOrdner();
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());

    QProcess fremder;
    fremder.setProgram(QStringLiteral("/usr/bin/python3"));
    fremder.setArguments({QStringLiteral("-c"), QStringLiteral(R"(
import fcntl, os, socket, sys, time
sperre = open(sys.argv[1] + ".lock", "w")
fcntl.flock(sperre, fcntl.LOCK_EX)
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
os.chmod(sys.argv[1], 0o777)
s.listen(5)
print("bereit", flush=True)
s.settimeout(60)
while True:
    c, _ = s.accept()
    print(c.recv(1000), flush=True)
    c.sendall(b"Lumora: ok\n")
    c.close()
)"),
                          nameIn(offen)});
    fremder.setChildProcessModifier([] {
        if (::setgid(kFremderNutzer) != 0 || ::setuid(kFremderNutzer) != 0)
            ::_exit(97);
    });
    fremder.start();
    ASSERT_TRUE(fremder.waitForStarted(kWarteMs));
    ASSERT_EQ(zeileLesen(fremder), QByteArray("bereit")) << fremder.readAllStandardError().toStdString();

    const Start dort{offen, temp.path(), false};
    QElapsedTimer uhr;
    uhr.start();
    QProcess halter;
    halterStarten(halter, 1, dort);
    EXPECT_TRUE(QFileInfo::exists(nameIn(Einzelinstanz::privaterOrdner(temp.path()))));
    EXPECT_EQ(zweitenStarten({QStringLiteral("/bt/a.txt")}, dort), 0);
    EXPECT_EQ(zeileLesen(halter), QByteArray("nach vorne /bt/a.txt"));
    EXPECT_LT(uhr.elapsed(), 8000) << "the starts waited for the stranger's lock";
    EXPECT_TRUE(halter.state() == QProcess::NotRunning || halter.waitForFinished(kWarteMs));

    // The stranger heard nothing, not even the key.
    EXPECT_FALSE(fremder.waitForReadyRead(200));
    EXPECT_TRUE(fremder.readAllStandardOutput().isEmpty());
    fremder.kill();
    fremder.waitForFinished();
}

// Without a runtime folder, when someone else took the private folder's name
// in the temporary folder, the user's cache folder holds the socket, and the
// check still finds the running copy.
TEST_F(EinzelinstanzTest, FremderAusweichordnerSchaltetDiePruefungNichtAb)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    QTemporaryDir temp;
    QTemporaryDir cache;
    ASSERT_TRUE(temp.isValid() && cache.isValid());
    const QString besetzt = temp.filePath(QStringLiteral("lumora-") + QString::number(::getuid()));
    ASSERT_TRUE(QDir().mkdir(besetzt));
    ASSERT_TRUE(fremdMachen(besetzt));

    Start ohneLaufzeitordner{QString(), temp.path(), false, cache.path()};
    QProcess halter;
    halterStarten(halter, 1, ohneLaufzeitordner);
    EXPECT_EQ(zweitenStarten({QStringLiteral("/bt/b.txt")}, ohneLaufzeitordner), 0);
    EXPECT_EQ(zeileLesen(halter), QByteArray("nach vorne /bt/b.txt"));
    EXPECT_TRUE(halter.state() == QProcess::NotRunning || halter.waitForFinished(kWarteMs));
    EXPECT_TRUE(QDir(besetzt).isEmpty());
}

// With no folder of the user's own anywhere, the start goes on and says that
// the check cannot run.
TEST_F(EinzelinstanzTest, OhneSicherenOrtSagtDerStartDassDiePruefungNichtLaeuft)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    QTemporaryDir temp;
    QTemporaryDir cache;
    ASSERT_TRUE(temp.isValid() && cache.isValid());
    for (const QTemporaryDir* basis : {&temp, &cache}) {
        const QString besetzt = basis->filePath(QStringLiteral("lumora-") + QString::number(::getuid()));
        ASSERT_TRUE(QDir().mkdir(besetzt));
        ASSERT_TRUE(fremdMachen(besetzt));
    }
    QProcess zweite;
    vorbereiten(zweite, QStringLiteral(LUMORA_INSTANZHELFER), {QStringLiteral("starten")},
                Start{QString(), temp.path(), false, cache.path()});
    EXPECT_EQ(endeAbwarten(zweite), 1);
    const QString gesagt = QString::fromUtf8(zweite.readAllStandardError());
    EXPECT_TRUE(gesagt.contains(QStringLiteral("Meldung: Es lässt sich nicht prüfen, ob Lumora schon läuft")))
        << gesagt.toStdString();
    EXPECT_TRUE(gesagt.contains(QStringLiteral("keinen Ordner"))) << gesagt.toStdString();
}

// A copy busy with a step longer than the old five seconds' patience, without
// events: a later start waits for it, says that it waits, and ends once the
// copy took its key; the copy takes the key once.
TEST_F(EinzelinstanzTest, ZweiterStartWartetAufEineBeschaeftigteKopie)
{
    QProcess beschaeftigt;
    vorbereiten(beschaeftigt, QStringLiteral(LUMORA_INSTANZHELFER),
                {QStringLiteral("halten"), QStringLiteral("1"), QStringLiteral("6000")});
    beschaeftigt.start();
    ASSERT_TRUE(beschaeftigt.waitForStarted(kWarteMs));
    ASSERT_EQ(zeileLesen(beschaeftigt), QByteArray("bereit"));

    QElapsedTimer uhr;
    uhr.start();
    QProcess zweite;
    vorbereiten(zweite, QStringLiteral(LUMORA_INSTANZHELFER), {QStringLiteral("starten"), QStringLiteral("/bt/a.txt")});
    EXPECT_EQ(endeAbwarten(zweite), 0) << "the start went on beside the busy copy";
    EXPECT_GE(uhr.elapsed(), 4000) << "the start did not wait for the busy copy";
    const QString gesagt = QString::fromUtf8(zweite.readAllStandardError());
    EXPECT_TRUE(gesagt.contains(QStringLiteral("Warten: Lumora läuft schon und ist gerade beschäftigt.")))
        << gesagt.toStdString();
    EXPECT_FALSE(gesagt.contains(QStringLiteral("Meldung:"))) << gesagt.toStdString();

    EXPECT_EQ(zeileLesen(beschaeftigt), QByteArray("nach vorne /bt/a.txt"));
    ASSERT_TRUE(beschaeftigt.state() == QProcess::NotRunning || beschaeftigt.waitForFinished(kWarteMs));
    EXPECT_EQ(beschaeftigt.exitCode(), 0);
    EXPECT_TRUE(beschaeftigt.readAllStandardOutput().isEmpty()) << "the copy took the key more than once";
}

// Both programs, each started with a key while the copy is busy, wait for it
// and end; neither runs beside it, and the copy takes each key once.
TEST_F(EinzelinstanzTest, BeideAusgabenWartenAufEineBeschaeftigteKopie)
{
    QTemporaryDir schluessel;
    ASSERT_TRUE(schluessel.isValid());
    const QString datei = schluessel.filePath(QStringLiteral("carabus.txt"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#1 Augen gross ... 2\r\n");
    }
    QProcess halter;
    vorbereiten(halter, QStringLiteral(LUMORA_INSTANZHELFER),
                {QStringLiteral("halten"), QStringLiteral("2"), QStringLiteral("6000")});
    halter.start();
    ASSERT_TRUE(halter.waitForStarted(kWarteMs));
    ASSERT_EQ(zeileLesen(halter), QByteArray("bereit"));

    for (const char* programm : {LUMORA_PROGRAMM_DE, LUMORA_PROGRAMM_EN}) {
        // The copy is busy again after each request it took.
        QElapsedTimer uhr;
        uhr.start();
        QProcess ausgabe;
        vorbereiten(ausgabe, QString::fromUtf8(programm), {datei});
        EXPECT_EQ(endeAbwarten(ausgabe), 0) << programm << " did not end beside the busy copy";
        EXPECT_GE(uhr.elapsed(), 4000) << programm << " did not wait for the busy copy";
        EXPECT_EQ(zeileLesen(halter), QByteArray("nach vorne ") + datei.toUtf8()) << programm;
    }
    ASSERT_TRUE(halter.state() == QProcess::NotRunning || halter.waitForFinished(kWarteMs));
    EXPECT_EQ(halter.exitCode(), 0);
    EXPECT_TRUE(halter.readAllStandardOutput().isEmpty()) << "a key was taken more than once";
}

// The user gives up waiting: the start ends, and the busy copy, once free,
// does not carry out the withdrawn request; it answers the next start.
TEST_F(EinzelinstanzTest, AbgebrochenesWartenZiehtDieBitteZurueck)
{
    QProcess halter;
    vorbereiten(halter, QStringLiteral(LUMORA_INSTANZHELFER),
                {QStringLiteral("halten"), QStringLiteral("1"), QStringLiteral("4000")});
    halter.start();
    ASSERT_TRUE(halter.waitForStarted(kWarteMs));
    ASSERT_EQ(zeileLesen(halter), QByteArray("bereit"));

    SkriptDialoge dialoge;
    QTimer abbrechen;
    abbrechen.setInterval(50);
    QObject::connect(&abbrechen, &QTimer::timeout, [&] {
        if (dialoge.warteanzeigeOffen()) {
            abbrechen.stop();
            dialoge.warteanzeigeAbbrechen();
        }
    });
    abbrechen.start();
    Einzelinstanz zweite(name());
    EXPECT_FALSE(zweite.aktivieren(QStringLiteral("/bt/zurueckgezogen.txt")));
    EXPECT_FALSE(zweite.haeltInstanz());
    EXPECT_FALSE(zweite.grund().isEmpty());
    ASSERT_EQ(dialoge.warteanzeigen().size(), 1);
    EXPECT_TRUE(dialoge.warteanzeigen().first().contains(QStringLiteral("beschäftigt")));
    EXPECT_FALSE(dialoge.warteanzeigeOffen());

    EXPECT_EQ(zweitenStarten({QStringLiteral("/bt/naechster.txt")}), 0);
    EXPECT_EQ(zeileLesen(halter), QByteArray("nach vorne /bt/naechster.txt"));
    EXPECT_TRUE(halter.state() == QProcess::NotRunning || halter.waitForFinished(kWarteMs));
}

// A copy that ends while a start waits for it leaves the name to that start.
TEST_F(EinzelinstanzTest, KopieDieWaehrendDesWartensEndetUeberlaesstDenNamen)
{
    QProcess halter;
    vorbereiten(halter, QStringLiteral(LUMORA_INSTANZHELFER),
                {QStringLiteral("halten"), QStringLiteral("1"), QStringLiteral("20000")});
    halter.start();
    ASSERT_TRUE(halter.waitForStarted(kWarteMs));
    ASSERT_EQ(zeileLesen(halter), QByteArray("bereit"));
    QTimer::singleShot(1500, [&] { halter.kill(); });

    SkriptDialoge dialoge;
    Einzelinstanz neue(name());
    EXPECT_TRUE(neue.aktivieren(QStringLiteral("/bt/a.txt")));
    EXPECT_TRUE(neue.haeltInstanz()) << neue.grund().toStdString();
    EXPECT_TRUE(neue.grund().isEmpty()) << neue.grund().toStdString();
    halter.waitForFinished();
}
