/*
 * Runs a Python FTP server as a child process and steers it with signals. The constructor turns
 * its arguments and `Art` into a command line and environment variables and keeps both, so that a
 * restart can use them again. The server reports its port as a line on standard output; the hang
 * marker and the command log are files in `m_marken`, which haengt() and befehle() look up.
 */
#include "support/ftpserver.h"

#include <QFile>
#include <QStringList>

#include <signal.h>

// `m_ordner` is declared before `m_wurzel`, so its path exists when this initializer reads it.
FtpServer::FtpServer(const QString& nutzer, const QByteArray& passwort, const QString& zertifikat, bool ohneMlsd,
                     const QString& haengtBei, const QString& ordner, const Art& art)
    : m_wurzel(ordner.isEmpty() ? m_ordner.path() : ordner)
{
    m_argumente = QStringList{QStringLiteral(LUMORA_QUELLBAUM "/tests/support/ftpserver.py"), m_wurzel, nutzer};
    if (!zertifikat.isEmpty())
        m_argumente.append(zertifikat);
    m_passwort = passwort;
    // Options left at their defaults set no variable, so the child sees them only if the test's
    // own environment already has them.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (ohneMlsd)
        umgebung.insert(QStringLiteral("LUMORA_FTP_OHNE_MLSD"), QStringLiteral("1"));
    if (!haengtBei.isEmpty())
        umgebung.insert(QStringLiteral("LUMORA_FTP_HAENGT"), haengtBei);
    umgebung.insert(QStringLiteral("LUMORA_FTP_MARKE"), m_marken.filePath(QStringLiteral("haengt")));
    if (art.nichtUeber)
        umgebung.insert(QStringLiteral("LUMORA_FTP_NICHT_UEBER"), QStringLiteral("1"));
    if (!art.nachBeiseite.isEmpty())
        umgebung.insert(QStringLiteral("LUMORA_FTP_NACH_BEISEITE"), art.nachBeiseite);
    if (!art.zurueckVerweigert.isEmpty())
        umgebung.insert(QStringLiteral("LUMORA_FTP_ZURUECK_VERWEIGERT"), art.zurueckVerweigert);
    if (art.wegNachBeiseite)
        umgebung.insert(QStringLiteral("LUMORA_FTP_WEG_NACH_BEISEITE"), QStringLiteral("1"));
    // The variable takes seconds: 1500 ms is passed as "1.5".
    if (art.wiederNachMs > 0)
        umgebung.insert(QStringLiteral("LUMORA_FTP_WIEDER_NACH"), QString::number(art.wiederNachMs / 1000.0));
    if (!art.rechte.isEmpty())
        umgebung.insert(QStringLiteral("LUMORA_FTP_RECHTE"), art.rechte);
    if (art.bytesProSekunde > 0)
        umgebung.insert(QStringLiteral("LUMORA_FTP_DROSSEL"), QString::number(art.bytesProSekunde));
    if (art.kuerzenAuf > 0)
        umgebung.insert(QStringLiteral("LUMORA_FTP_KUERZEN"), QString::number(art.kuerzenAuf));
    if (art.kuerzenMal > 0)
        umgebung.insert(QStringLiteral("LUMORA_FTP_KUERZEN_MAL"), QString::number(art.kuerzenMal));
    if (art.nurTls13)
        umgebung.insert(QStringLiteral("LUMORA_FTP_TLS13"), QStringLiteral("1"));
    if (art.ohneGroesse)
        umgebung.insert(QStringLiteral("LUMORA_FTP_OHNE_GROESSE"), QStringLiteral("1"));
    if (art.groesser > 0)
        umgebung.insert(QStringLiteral("LUMORA_FTP_GROESSER"), QString::number(art.groesser));
    if (!art.wegBei.isEmpty())
        umgebung.insert(QStringLiteral("LUMORA_FTP_WEG_BEI"), art.wegBei);
    if (art.datenOffen)
        umgebung.insert(QStringLiteral("LUMORA_FTP_DATEN_OFFEN"), QStringLiteral("1"));
    if (!art.liste.isEmpty())
        umgebung.insert(QStringLiteral("LUMORA_FTP_LISTE"), art.liste);
    if (art.mlsdOhneGroesse)
        umgebung.insert(QStringLiteral("LUMORA_FTP_MLSD_OHNE_GROESSE"), QStringLiteral("1"));
    if (art.ohneWiederverwendung > 0)
        umgebung.insert(QStringLiteral("LUMORA_FTP_522"), QString::number(art.ohneWiederverwendung));
    umgebung.insert(QStringLiteral("LUMORA_FTP_PROTOKOLL"), m_marken.filePath(QStringLiteral("befehle")));
    // Kept without a port; starten() adds that to a copy, so it does not stick for later starts.
    m_umgebung = umgebung;
    starten(0);
}

// With `port` 0 whatever port the server reports is accepted; otherwise it counts as started only
// on exactly that port.
bool FtpServer::starten(int port)
{
    QProcessEnvironment umgebung = m_umgebung;
    if (port != 0)
        umgebung.insert(QStringLiteral("LUMORA_FTP_PORT_WIEDER"), QString::number(port));
    // Another python3 may come first on PATH; pyftpdlib belongs to the system's.
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.setProcessEnvironment(umgebung);
    m_prozess.start(QStringLiteral("/usr/bin/python3"), m_argumente);
    if (!m_prozess.waitForStarted(10000))
        return false;
    // The password goes over standard input, not among the arguments; closing the channel then
    // gives the server its end of input.
    m_prozess.write(m_passwort + '\n');
    m_prozess.closeWriteChannel();
    // Waits for a whole line, and gives up when the process ends or 10 seconds pass without new
    // output. An empty or non-numeric line then turns into port 0, which laeuft() reports as not
    // running.
    while (!m_prozess.canReadLine() && m_prozess.waitForReadyRead(10000)) {
    }
    m_port = m_prozess.readLine().trimmed().toInt();
    return m_port != 0 && (port == 0 || m_port == port);
}

void FtpServer::toeten()
{
    // processId() is 0 when no process runs, and kill() with 0 would signal the test's own process
    // group.
    if (m_prozess.processId() > 0)
        ::kill(static_cast<pid_t>(m_prozess.processId()), SIGKILL);
    // QProcess refuses a new start while the old process still counts as running, so neuStarten()
    // depends on this wait.
    m_prozess.waitForFinished(10000);
}

bool FtpServer::neuStarten()
{
    // After a failed first start this may be 0, and the restart then takes any port.
    const int port = m_port;
    toeten();
    return starten(port);
}

FtpServer::~FtpServer()
{
    // A process halted by SIGSTOP does not act on SIGTERM until it continues, so without this the
    // wait below would use up its 5 seconds.
    weiterlaufen();
    m_prozess.terminate();
    if (!m_prozess.waitForFinished(5000)) {
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
}

bool FtpServer::haengt() const
{
    return QFile::exists(m_marken.filePath(QStringLiteral("haengt")));
}

QString FtpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

bool FtpServer::zertifikatErzeugen(const QString& ordner, QString* serverdatei, QString* zertifikat)
{
    const QString schluessel = ordner + QLatin1String("/schluessel.pem");
    *zertifikat = ordner + QLatin1String("/zertifikat.pem");
    *serverdatei = ordner + QLatin1String("/server.pem");
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so it can be loaded without a prompt. `ordner`
    // must already exist, since openssl writes both files into it.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", schluessel, "-out",
                   *zertifikat});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        return false;
    // Key first, then certificate, in one file. The two output paths are set even when the
    // function returns false.
    QFile server(*serverdatei);
    QFile a(schluessel), b(*zertifikat);
    if (!server.open(QIODevice::WriteOnly) || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    return server.write(a.readAll() + b.readAll()) > 0;
}

void FtpServer::anhalten()
{
    if (m_prozess.processId() > 0)
        ::kill(static_cast<pid_t>(m_prozess.processId()), SIGSTOP);
}

void FtpServer::weiterlaufen()
{
    if (m_prozess.processId() > 0)
        ::kill(static_cast<pid_t>(m_prozess.processId()), SIGCONT);
}

QStringList FtpServer::befehle() const
{
    // Read afresh on each call; without a log file the list is empty.
    QFile datei(m_marken.filePath(QStringLiteral("befehle")));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
