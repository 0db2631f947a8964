// Uploads to vsftpd, the distribution's daemon, at its own settings: over
// plain FTP, and over FTPS, where it wants every data connection to resume
// the login's TLS session (require_ssl_reuse=YES) and refuses one that does
// not ("522 SSL connection failed: session reuse required"). A TLS 1.3
// session serves a single data connection, and an upload's data connection
// never reads the next one the server offers: now and then a file meets the
// refusal. Such a file goes again on a fresh login, with TLS 1.2 from then
// on. The server's files are compared byte for byte.
#include "platform/ftpsitzung.h"

#include "support/ftpserver.h"
#include "support/vsftpd.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

namespace {

QByteArray bytes(qsizetype groesse, int art)
{
    QByteArray b(groesse, '\0');
    for (qsizetype i = 0; i < groesse; ++i)
        b[i] = static_cast<char>((i * (art + 3) + i / 509) % 256);
    return b;
}

} // namespace

// Three runs, each on a session of its own as exports go, of sixteen files
// from 1 KB to 226 KB: every file stands whole under its name, and nothing
// is left beside it.
TEST(Vsftpd, EveryFileStandsWholeAtTheDaemonsOwnSettings)
{
    if (!Vsftpd::fehlt().isEmpty())
        GTEST_SKIP() << Vsftpd::fehlt().toStdString();
    QTemporaryDir lokal;
    QList<FtpAblage> ablagen;
    QMap<QString, QByteArray> erwartet;
    for (int i = 0; i < 16; ++i) {
        const QString name = QStringLiteral("bild%1.jpg").arg(i);
        const QByteArray inhalt = bytes(1000 * (i * i + 1), i);
        QFile f(lokal.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size());
        ablagen.append(FtpAblage{Vsftpd::ordner(), f.fileName(), name + QStringLiteral(".tmp"), name});
        erwartet[name] = inhalt;
    }
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "FTPS" : "FTP");
        QTemporaryDir zertifikate;
        QString serverdatei, zertifikat;
        ASSERT_TRUE(!tls || FtpServer::zertifikatErzeugen(zertifikate.path(), &serverdatei, &zertifikat));
        Vsftpd server(serverdatei);
        ASSERT_TRUE(server.laeuft()) << server.grund().toStdString();
        for (int lauf = 0; lauf < 3; ++lauf) {
            SCOPED_TRACE(lauf);
            FtpSitzung s;
            ASSERT_TRUE(s.verbinden(server.zugang())) << s.Antwort().toStdString();
            QStringList fehler;
            EXPECT_EQ(s.ablegen(ablagen,
                                [&](qsizetype i, const FtpAblagestand& stand) {
                                    if (!stand.ok)
                                        fehler << ablagen[i].name + QStringLiteral(": ") + stand.antwort;
                                    return true;
                                }),
                      ablagen.size());
            EXPECT_EQ(fehler.join(QLatin1Char('\n')).toStdString(), "");
            const QDir wurzel(server.wurzel());
            EXPECT_EQ(wurzel.entryList(QDir::Files), erwartet.keys());
            for (const QString& name : wurzel.entryList(QDir::Files)) {
                QFile f(wurzel.filePath(name));
                EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == erwartet.value(name)) << name.toStdString();
            }
        }
        std::cout << (tls ? "FTPS" : "FTP") << ": vsftpd refused "
                  << server.protokoll().count("\"522 SSL connection failed") << " data connections\n";
    }
}
