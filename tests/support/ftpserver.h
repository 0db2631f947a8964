#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real FTP server for one test (pyftpdlib under the system's python3),
// serving a temporary folder on 127.0.0.1 with one user. With a certificate
// the server asks for AUTH TLS before it takes a login and encrypts every
// data connection. A full disk answers an upload with "552" and the reason. The test owns it; the
// destructor stops it.
// What sets a test server apart from the willing, fast one.
struct FtpServerArt
{
    QString rechte;            // pyftpdlib's permission letters ("elradmwMT": no rename); empty: all
    int bytesProSekunde = 0;   // the pace it reads an upload at; 0: as fast as it can
    bool nichtUeber = false;   // renames, but not onto a name that holds a file
    // Once, right after it moved a file aside (renamed it to "name.alt"):
    // "still" never replies, "trennen" drops the connection; haengt() tells.
    QString nachBeiseite = {};
    // Refuses by its reply to rename a file back from "name.alt" ("alt"), or
    // every rename but the move aside ("alles").
    QString zurueckVerweigert = {};
    bool wegNachBeiseite = false;   // ends for good right after it moved a file aside
    // With wegNachBeiseite: drops every connection instead, and listens
    // again on the same port this long after (a server restarted).
    int wiederNachMs = 0;
    // Keeps only this many bytes of a stored file that is longer, and
    // answers 226 all the same (0: whole files); only the first
    // `kuerzenMal` such files (0: every one).
    qint64 kuerzenAuf = 0;
    int kuerzenMal = 0;
    bool nurTls13 = false;     // with a certificate: TLS 1.3 and nothing older
    bool ohneGroesse = false;  // knows neither SIZE nor MLST
    // Tells every file this many bytes larger than it stores it (SIZE, MLST
    // and the listings).
    qint64 groesser = 0;
    // With a certificate: never ends an upload's data connection and never
    // answers the transfer.
    bool datenOffen = false;
    // Ends at once, without a reply, when it gets this command ("STOR").
    QString wegBei = {};
    // LIST answers in another form: "dos" (as IIS), "ohnegruppe" (the Unix
    // form without the group column), "eplf" (a form no entry of which the
    // program reads); empty: the Unix form with owner and group.
    QString liste = {};
    bool mlsdOhneGroesse = false;   // MLSD gives no "size" fact
    // With a certificate: refuses this many uploads as vsftpd does when the
    // data connection did not resume the login's TLS session ("522"), and
    // ends the login each time.
    int ohneWiederverwendung = 0;
};

class FtpServer
{
public:
    using Art = FtpServerArt;

    // `ohneMlsd`: a server that lists folders only with LIST. `haengtBei`: a
    // server that never answers a change into a folder of that name, or,
    // with ":login", the password. `ordner`: the folder to serve (a full
    // disk, say) instead of a temporary one of its own.
    FtpServer(const QString& nutzer, const QByteArray& passwort, const QString& zertifikat = QString(),
              bool ohneMlsd = false, const QString& haengtBei = QString(), const QString& ordner = QString(),
              const Art& art = Art{});
    ~FtpServer();

    // Stops the server's process (SIGSTOP) and lets it go on (SIGCONT): a
    // server that stopped answering mid-transfer.
    void anhalten();
    void weiterlaufen();

    // Kills the server's process (SIGKILL), every connection with it; and
    // starts it again on the same port, as it was started (true once it
    // listens).
    void toeten();
    bool neuStarten();

    // The commands the server got, one a line ("STOR /a/b.htm.tmp"), in order.
    QStringList befehle() const;

    bool laeuft() const { return m_port != 0; }
    // "127.0.0.1:port", as the host field holds it.
    QString host() const;
    // The folder the server shows as its root.
    QString wurzel() const { return m_wurzel; }

    // True once a client waits for the answer the server does not give (or,
    // with nachBeiseite, once the server moved a file aside and went).
    bool haengt() const;

    // A throw-away certificate for "127.0.0.1" and "localhost": the file
    // holding key and certificate for the server, and the certificate alone
    // for the client. False when openssl failed.
    static bool zertifikatErzeugen(const QString& ordner, QString* serverdatei, QString* zertifikat);

private:
    bool starten(int port);

    QTemporaryDir m_ordner;
    QString m_wurzel;
    QTemporaryDir m_marken;
    QProcess m_prozess;
    QStringList m_argumente;
    QProcessEnvironment m_umgebung;
    QByteArray m_passwort;
    int m_port = 0;
};
