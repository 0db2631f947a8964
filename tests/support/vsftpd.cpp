/*
 * Runs a real vsftpd on the loopback address for FTP tests, with anonymous login and, given a
 * certificate, forced TLS. The constructor checks the requirements through fehlt(), lays out the
 * served folder and calls starten() until a server answers. starten() writes the configuration,
 * launches the process and waits for its greeting; only then is m_port set, on which host() and
 * zugang() rest. toeten() ends the listener together with its sessions, and neuStarten() builds on
 * both.
 */
#include "support/vsftpd.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr auto kProgramm = "/usr/sbin/vsftpd";

// A port nothing listens on now.
int freierPort()
{
    // The probe closes on return, which frees the port for vsftpd. A result of 0 means that no
    // port could be had.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// The processes `wurzel` started, and those they started, by /proc.
QList<pid_t> nachkommen(pid_t wurzel)
{
    // Maps each parent to its children, since /proc names only the parent of a process.
    QMultiHash<pid_t, pid_t> kinder;
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const pid_t pid = eintrag.toInt(&zahl);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(eintrag));
        // Entries that are no process are skipped, and so is a process that ended after the folder
        // was listed.
        if (!zahl || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const QByteArray zeile = stat.readAll();
        // From "12 (a b) S 7 ..." the part after the last bracket is "S 7 ...", so field 1 is the
        // parent, 7.
        const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
        if (felder.size() > 1)
            kinder.insert(static_cast<pid_t>(felder[1].toInt()), pid);
    }
    QList<pid_t> gefunden;
    QList<pid_t> offen{wurzel};
    // Goes down generation by generation; wurzel itself is not in the result.
    while (!offen.isEmpty()) {
        const QList<pid_t> direkt = kinder.values(offen.takeFirst());
        gefunden += direkt;
        offen += direkt;
    }
    return gefunden;
}

} // namespace

Vsftpd::Vsftpd(const QString& zertifikat, int bytesProSekunde) : m_zertifikat(zertifikat), m_bytesProSekunde(bytesProSekunde)
{
    // With a reason set here no server is started. Past this point the user "ftp" is known to
    // exist, which the use of its ids below relies on.
    m_grund = fehlt();
    if (!m_grund.isEmpty())
        return;
    // The served folder may not be written by the login; the folder in it is
    // the "ftp" user's.
    const passwd* ftp = ::getpwnam("ftp");
    const QString wurzel = m_ordner.filePath(QStringLiteral("wurzel"));
    const QFile::Permissions lesbar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The local wurzel hides the method of that name, so the inner folder is reached through
    // this->. It is made after the outer one and then handed to "ftp", which needs root.
    if (!QDir().mkpath(wurzel) || !QFile::setPermissions(wurzel, lesbar) || !QDir().mkpath(this->wurzel())
        || ::chown(QFile::encodeName(this->wurzel()).constData(), ftp->pw_uid, ftp->pw_gid) != 0) {
        m_grund = QStringLiteral("cannot make the served folder in ") + m_ordner.path();
        return;
    }
    // Another test may take the port between the look and vsftpd's bind.
    for (int versuch = 0; versuch < 5 && !laeuft(); ++versuch)
        starten(freierPort());
}

Vsftpd::~Vsftpd()
{
    // The processes must end while m_ordner still exists, and the members are destroyed only after
    // this body.
    toeten();
}

QString Vsftpd::fehlt()
{
    if (!QFile::exists(QString::fromLatin1(kProgramm)))
        return QStringLiteral("vsftpd is not installed (scripts/setup installs it)");
    if (!::getpwnam("ftp"))
        return QStringLiteral("there is no user \"ftp\" for vsftpd's anonymous login (its package makes one)");
    if (::geteuid() != 0)
        return QStringLiteral("vsftpd runs its sessions as the user \"ftp\" inside the served folder: that needs root");
    return {};
}

QString Vsftpd::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

FtpZugang Vsftpd::zugang() const
{
    FtpZugang z{host(), QStringLiteral("anonymous"), QByteArray(), true, QString()};
    // Matches the configuration, which forces TLS for login and data as soon as there is a
    // certificate. The key of that same certificate is entered as the trusted one; if the file
    // cannot be read, it stays unset.
    z.tls = m_zertifikat.isEmpty() ? FtpVerschluesselung::Aus : FtpVerschluesselung::Pflicht;
    QFile pem(m_zertifikat);
    if (!m_zertifikat.isEmpty() && pem.open(QIODevice::ReadOnly)) {
        if (const std::optional<FtpZertifikat> zertifikat = FtpSitzung::zertifikatAusPem(pem.readAll()))
            z.vertrauterSchluessel = zertifikat->schluessel;
    }
    return z;
}

QByteArray Vsftpd::protokoll() const
{
    QFile datei(m_ordner.filePath(QStringLiteral("vsftpd.log")));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

bool Vsftpd::starten(int port)
{
    // Stays 0 until the greeting has come, so a failed start leaves no port behind.
    m_port = 0;
    const QString leer = m_ordner.filePath(QStringLiteral("leer"));
    QDir().mkpath(leer);
    // background=NO keeps the listener the very process that m_prozess started; its exit can then
    // be noticed below, and toeten() finds the sessions under its pid.
    QByteArray einstellungen = "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nbackground=NO\n"
                               "seccomp_sandbox=NO\n"
                               "anonymous_enable=YES\nno_anon_password=YES\nlocal_enable=NO\n"
                               "write_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
                               "anon_other_write_enable=YES\nanon_umask=022\n"
                               "xferlog_enable=YES\nxferlog_std_format=NO\nlog_ftp_protocol=YES\n";
    einstellungen += "listen_port=" + QByteArray::number(port) + '\n';
    einstellungen += "anon_root=" + QFile::encodeName(m_ordner.filePath(QStringLiteral("wurzel"))) + '\n';
    einstellungen += "secure_chroot_dir=" + QFile::encodeName(leer) + '\n';
    einstellungen += "vsftpd_log_file=" + QFile::encodeName(m_ordner.filePath(QStringLiteral("vsftpd.log"))) + '\n';
    // Without a positive rate the line is left out and the transfer is not slowed.
    if (m_bytesProSekunde > 0)
        einstellungen += "anon_max_rate=" + QByteArray::number(m_bytesProSekunde) + '\n';
    if (!m_zertifikat.isEmpty()) {
        const QByteArray pem = QFile::encodeName(m_zertifikat);
        // Certificate and private key are both read from the one PEM file, so it must contain
        // both.
        einstellungen += "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
                         "require_ssl_reuse=YES\nrsa_cert_file="
                         + pem + "\nrsa_private_key_file=" + pem + '\n';
    }
    const QString datei = m_ordner.filePath(QStringLiteral("vsftpd.conf"));
    QFile konfiguration(datei);
    if (!konfiguration.open(QIODevice::WriteOnly) || konfiguration.write(einstellungen) != einstellungen.size()) {
        m_grund = QStringLiteral("cannot write ") + datei;
        return false;
    }
    // Closing writes out what QFile still buffers; vsftpd must find the whole configuration when
    // it starts.
    konfiguration.close();

    // Puts error output into the same stream, so the readAll() in the failure message below
    // catches it.
    m_prozess.setProcessChannelMode(QProcess::MergedChannels);
    m_prozess.start(QString::fromLatin1(kProgramm), {datei});
    if (!m_prozess.waitForStarted(10000)) {
        m_grund = m_prozess.errorString();
        return false;
    }
    // Ready once it greets a connection; gone when it could not listen.
    const QDeadlineTimer frist(20000);
    while (!frist.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        if (probe.waitForConnected(1000)) {
            // The greeting may arrive in pieces, so this waits for a full line and gives up after
            // five seconds without data.
            while (!probe.canReadLine() && probe.waitForReadyRead(5000)) {
            }
            // 220 is FTP's reply for a service that is ready. A connection alone would not show
            // that vsftpd is the one answering.
            if (probe.readLine().startsWith("220")) {
                m_port = port;
                return true;
            }
        }
        // Serves as the pause between two attempts too, and ends the wait early when vsftpd has
        // exited, for instance because the port was taken.
        if (m_prozess.waitForFinished(20))
            break;
    }
    m_grund = QStringLiteral("vsftpd did not start: ") + QString::fromLocal8Bit(m_prozess.readAll());
    // Clears away a process that runs but never greeted, so that m_prozess can be started again
    // for the next attempt.
    toeten();
    return false;
}

void Vsftpd::toeten()
{
    // Each session is a process group of its own: they are found as the
    // listener's offspring, before it goes.
    const auto pid = static_cast<pid_t>(m_prozess.processId());
    if (m_prozess.state() != QProcess::NotRunning && pid > 0) {
        // The whole list is built before the first kill, while the parent links still lead from
        // the listener to its sessions.
        for (const pid_t p : QList<pid_t>{pid} + nachkommen(pid))
            ::kill(p, SIGKILL);
    }
    // Collects the ended process, without which m_prozess could not be started again.
    m_prozess.waitForFinished(10000);
}

bool Vsftpd::neuStarten()
{
    // Keeping the port lets a client reconnect to the address it already has. Unlike the
    // constructor this tries only once, and the served files stay in place.
    const int port = m_port;
    toeten();
    return starten(port);
}
