#pragma once

#include "platform/ftpsitzung.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real vsftpd (the distribution's /usr/sbin/vsftpd) for one test, on
// 127.0.0.1 and a free port, with its own configuration in a temporary
// folder, run as the distribution runs it: started as root, each session
// in a process of its own that drops to the system's "ftp" user inside the
// served folder (chroot). The anonymous login may store, rename and delete
// in the folder "ablage" of it (the served folder itself it may not write,
// as vsftpd demands). With a certificate it wants TLS on the login and on
// every data connection, at vsftpd's own setting require_ssl_reuse=YES (the
// data connection must resume the login's TLS session). The test owns it;
// the destructor stops it.
class Vsftpd
{
public:
    // `zertifikat`: the file holding key and certificate (see
    // FtpServer::zertifikatErzeugen); empty: plain FTP. `bytesProSekunde`:
    // the pace of each transfer (0: as fast as it can).
    explicit Vsftpd(const QString& zertifikat = QString(), int bytesProSekunde = 0);
    ~Vsftpd();
    Vsftpd(const Vsftpd&) = delete;
    Vsftpd& operator=(const Vsftpd&) = delete;

    // Why vsftpd cannot run here (empty when it can): not installed
    // (scripts/setup installs it), no "ftp" user (the package makes it),
    // or not run as root.
    static QString fehlt();

    bool laeuft() const { return m_port != 0; }
    // "127.0.0.1:port", as the host field holds it.
    QString host() const;
    // The anonymous login; with a certificate TLS is required and the
    // certificate trusted by its key, as a profile trusts one.
    FtpZugang zugang() const;
    // The folder the login writes to, as the server names it and on disk.
    static QStringList ordner() { return {QStringLiteral("ablage")}; }
    QString wurzel() const { return m_ordner.filePath(QStringLiteral("wurzel/ablage")); }
    // What vsftpd logged: every command and reply, and each transfer.
    QByteArray protokoll() const;
    // Why it does not run, for the test's message.
    QString grund() const { return m_grund; }

    // Kills vsftpd with the session processes it forked (SIGKILL to each),
    // every connection with them; and starts it again on the same port
    // (true once it takes a login).
    void toeten();
    bool neuStarten();

private:
    bool starten(int port);

    QTemporaryDir m_ordner;
    QProcess m_prozess;
    QString m_zertifikat;
    int m_bytesProSekunde = 0;
    int m_port = 0;
    QString m_grund;
};
