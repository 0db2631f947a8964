#include "platform/ftpsitzung.h"

#include "platform/curlbibliothek.h"
#include "platform/sicherespeichern.h"
#include "platform/uebertragung.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FtpSitzung)
};

// How often a run of ablegen() tells the calling thread of the files done.
constexpr int kErzaehltaktMs = 40;

// How long a cancelled run may still take to delete its temporary file.
constexpr int kAufraeumMs = 5000;

// The pause between tries to reach a server again after a broken connection.
constexpr int kWiederversuchMs = 250;

// What one call to the server does besides entering a folder.
struct Auftrag
{
    QByteArray adresse;
    QList<QByteArray> befehle;       // sent after the login, before the folder is entered
    QList<QByteArray> danach;        // sent once the transfer has ended well
    QByteArray anfrage;              // replaces LIST for a folder listing ("MLSD")
    QByteArray* empfang = nullptr;   // a listing comes here; none: no transfer
    QFile* quelle = nullptr;         // an upload reads here
    bool text = false;
    bool dateizeit = false;          // ask for the file's time (MDTM)
};

size_t empfangen(char* daten, size_t groesse, size_t anzahl, void* nutzer)
{
    static_cast<QByteArray*>(nutzer)->append(daten, static_cast<qsizetype>(groesse * anzahl));
    return groesse * anzahl;
}

size_t senden(char* daten, size_t groesse, size_t anzahl, void* nutzer)
{
    const qint64 n = static_cast<QFile*>(nutzer)->read(daten, static_cast<qint64>(groesse * anzahl));
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

size_t verwerfen(char*, size_t groesse, size_t anzahl, void*)
{
    return groesse * anzahl;
}

// The last error reply (4xx or 5xx) in what a server sent.
QByteArray fehlerzeile(const QByteArray& gelesen)
{
    static const QRegularExpression muster(QStringLiteral("^[45]\\d\\d[ -]"));
    QByteArray zeile;
    for (const QByteArray& z : gelesen.split('\n')) {
        const QByteArray t = z.trimmed();
        if (muster.match(QString::fromLatin1(t.left(4))).hasMatch())
            zeile = t;
    }
    return zeile;
}

// What a server still says on a connection that libcurl gives up: a server
// that refuses an upload midway answers and closes the data connection, and
// libcurl, failing to send, drops the control connection unread. Waits at
// most `ms` for the reply.
QByteArray nachlesen(int socket, int ms)
{
    QByteArray gelesen;
    QElapsedTimer uhr;
    uhr.start();
    char puffer[1024];
    while (uhr.elapsed() < ms && gelesen.size() < 8192 && fehlerzeile(gelesen).isEmpty()) {
        pollfd p{socket, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(ms - uhr.elapsed())) <= 0)
            break;
        const ssize_t n = ::recv(socket, puffer, sizeof puffer, MSG_DONTWAIT);
        if (n <= 0)
            break;
        gelesen.append(puffer, static_cast<qsizetype>(n));
    }
    return fehlerzeile(gelesen);
}

// Runs one transfer of the session's handle. The session's connection is
// kept by `mehrfach` from one call to the next. libcurl's own loop waits up to
// a second whenever it has no socket to wait on; between a passive-mode reply
// read early and the start of the data connection it has none, and a loop
// of that kind would cost a second per file now and then. This loop goes on
// at once in that case.
CURLcode durchfuehren(const Curl* c, CURLM* mehrfach, CURL* h)
{
    if (c->multi_add_handle(mehrfach, h) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode code = CURLE_FAILED_INIT;
    for (;;) {
        int laufend = 0;
        if (c->multi_perform(mehrfach, &laufend) != CURLM_OK)
            break;
        int uebrig = 0;
        bool fertig = false;
        while (CURLMsg* nachricht = c->multi_info_read(mehrfach, &uebrig)) {
            if (nachricht->msg == CURLMSG_DONE && nachricht->easy_handle == h) {
                code = nachricht->data.result;
                fertig = true;
            }
        }
        if (fertig || laufend == 0)
            break;
        fd_set lesen, schreiben, fehler;
        FD_ZERO(&lesen);
        FD_ZERO(&schreiben);
        FD_ZERO(&fehler);
        int hoechster = -1;
        long frist = -1;
        if (c->multi_fdset(mehrfach, &lesen, &schreiben, &fehler, &hoechster) != CURLM_OK
            || c->multi_timeout(mehrfach, &frist) != CURLM_OK)
            break;
        // No socket to wait on: a step of libcurl's own is due (or a socket
        // lies beyond what fd_set holds); one millisecond, then on.
        const long warten = hoechster < 0 ? 1 : frist < 0 || frist > 1000 ? 1000 : frist;
        if (c->multi_poll(mehrfach, nullptr, 0, static_cast<int>(warten), nullptr) != CURLM_OK)
            break;
    }
    c->multi_remove_handle(mehrfach, h);
    return code;
}

// One element of DER: where its content begins and how long it is.
struct Der
{
    qsizetype inhalt = 0;
    qsizetype laenge = 0;
    qsizetype ende() const { return inhalt + laenge; }
};

std::optional<Der> derLesen(const QByteArray& d, qsizetype pos, qsizetype grenze)
{
    if (pos + 2 > grenze)
        return std::nullopt;
    qsizetype i = pos + 1;
    const auto erstes = static_cast<unsigned char>(d[i++]);
    qsizetype laenge = erstes;
    if (erstes & 0x80) {
        const int bytes = erstes & 0x7f;
        if (bytes == 0 || bytes > 4 || i + bytes > grenze)
            return std::nullopt;
        laenge = 0;
        for (int k = 0; k < bytes; ++k)
            laenge = (laenge << 8) | static_cast<unsigned char>(d[i++]);
    }
    if (laenge > grenze - i)
        return std::nullopt;
    return Der{i, laenge};
}

// The SubjectPublicKeyInfo of an X.509 certificate, as DER: the seventh
// element of the signed part when it holds a version, else the sixth.
QByteArray oeffentlicherSchluessel(const QByteArray& der)
{
    const std::optional<Der> zertifikat = derLesen(der, 0, der.size());
    if (!zertifikat || der[0] != 0x30)
        return {};
    const std::optional<Der> signiert = derLesen(der, zertifikat->inhalt, zertifikat->ende());
    if (!signiert || der[zertifikat->inhalt] != 0x30)
        return {};
    qsizetype pos = signiert->inhalt;
    if (pos < signiert->ende() && static_cast<unsigned char>(der[pos]) == 0xa0) {
        const std::optional<Der> version = derLesen(der, pos, signiert->ende());
        if (!version)
            return {};
        pos = version->ende();
    }
    for (int k = 0; k < 5; ++k) {   // serial, signature, issuer, validity, subject
        const std::optional<Der> e = derLesen(der, pos, signiert->ende());
        if (!e)
            return {};
        pos = e->ende();
    }
    const std::optional<Der> schluessel = derLesen(der, pos, signiert->ende());
    if (!schluessel || der[pos] != 0x30)
        return {};
    return der.mid(pos, schluessel->ende() - pos);
}

// The certificate a server shows, fetched without a login: the handshake is
// made to fail on a key pin no certificate has, after libcurl has noted the
// certificate and before anything is sent.
struct Probe
{
    quint64 abbruchstand = 0;

    static int fortschritt(void* nutzer, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return Uebertragung::abbruchstand() != static_cast<Probe*>(nutzer)->abbruchstand ? 1 : 0;
    }
};

std::optional<QByteArray> zertifikatHolen(const Curl* c, const QByteArray& basis)
{
    CURL* h = c->easy_init();
    if (!h)
        return std::nullopt;
    Probe probe{Uebertragung::abbruchstand()};
    const QByteArray adresse = basis + '/';
    c->easy_setopt(h, CURLOPT_URL, adresse.constData());
    c->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    c->easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    c->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 0L);
    c->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 0L);
    c->easy_setopt(h, CURLOPT_CERTINFO, 1L);
    c->easy_setopt(h, CURLOPT_PINNEDPUBLICKEY, "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    c->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    c->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    c->easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Probe::fortschritt);
    c->easy_setopt(h, CURLOPT_XFERINFODATA, &probe);
    c->easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    std::optional<QByteArray> pem;
    Uebertragung::imHintergrund([&] {
        if (c->easy_perform(h) != CURLE_SSL_PINNEDPUBKEYNOTMATCH)
            return;
        curl_certinfo* info = nullptr;
        if (c->easy_getinfo(h, CURLINFO_CERTINFO, &info) != CURLE_OK || !info || info->num_of_certs < 1)
            return;
        for (const curl_slist* e = info->certinfo[0]; e; e = e->next) {
            const QByteArray angabe(e->data);
            if (angabe.startsWith("Cert:"))
                pem = angabe.mid(5);
        }
    });
    c->easy_cleanup(h);
    return pem;
}

// The sizes a server may give a local file that arrived whole: its own;
// sent as text, also with its line ends as the transfer and the server's
// system change them (libcurl puts a CR before every LF it sends as text;
// a server may store CR LF as LF, or LF as CR LF).
QList<qint64> ganzeGroessen(const QString& lokalerPfad, bool text)
{
    QFile datei(lokalerPfad);
    const qint64 groesse = datei.size();
    if (!text || !datei.open(QIODevice::ReadOnly))
        return {groesse};
    const QByteArray inhalt = datei.readAll();
    const qint64 crlf = inhalt.count("\r\n");
    const qint64 lf = inhalt.count('\n');
    return {groesse, groesse - crlf, groesse + lf - crlf, groesse + lf};
}

bool namenErlaubt(const QStringList& namen)
{
    for (const QString& name : namen) {
        if (!FtpAuflistung::nameErlaubt(name))
            return false;
    }
    return true;
}

} // namespace

// The state of a session. The public calls hold it through a shared pointer
// of their own while they wait: whatever an event does during the wait, even
// destroy the FtpSitzung, the call still finds it when the wait ends.
struct FtpSitzung::Daten
{
    // One call's work on the worker thread, shared with it.
    struct Arbeit
    {
        std::mutex sperre;
        std::condition_variable erledigt;
        bool fertig = false;
    };

    const Curl* c = nullptr;
    CURL* handle = nullptr;
    CURLM* mehrfach = nullptr;   // holds the connection between calls
    QByteArray basis;        // "ftp://host:port"
    QByteArray passwort;
    QString antwort = QStringLiteral("Ok");
    QByteArray letzteZeile;  // the server's last reply line
    char fehlerpuffer[CURL_ERROR_SIZE] = {};
    bool mlsd = true;        // the server has not refused MLSD yet
    bool hoechstensTls12 = false;   // see neuAnmelden
    bool tls12Verweigert = false;

    std::shared_ptr<Arbeit> arbeit;     // the call that waits now
    std::atomic<bool> abbruch{false};   // read by the worker: end the call
    std::atomic<quint64> abbruchstand{0};   // Uebertragung's count when the call began
    CURLcode letzterCode = CURLE_OK;

    // The control connection, so that what a server said before it was
    // dropped can still be read (see nachlesen).
    curl_socket_t steuerSocket = CURL_SOCKET_BAD;
    bool tls = false;            // it is encrypted: nothing to read by hand
    bool hochladen = false;      // an upload runs
    QByteArray nachgereicht;     // the reply read so
    bool umbenennenBegonnen = false;   // the server took an RNFR in this step
    // The size the server gave a file in this step (SIZE or MLST).
    std::optional<qint64> gemeldeteGroesse;
    // Since when the upload on its way has moved no byte.
    QElapsedTimer bewegt;
    // The server took nothing of an encrypted upload's end for the stall
    // time (see auslaufenLassen): the step ends as stalled.
    bool verstummt = false;

    // A published file moved aside whose replacement may not stand yet: the
    // server paths of its name and of the temporary file. Touched on the
    // worker thread during a call, and by verbinden() while none runs.
    struct Beiseite
    {
        QByteArray ziel;
        QByteArray teil;
        // The server refused by its reply to put the old file back: this
        // session asks no more.
        bool verweigert = false;
        // The name holds the new file; only the old one beside it is left.
        bool ersetzt = false;
        // The server's reply where it refused the name both files.
        QString grund = {};
    };
    QList<Beiseite> beiseite;
    QString merkdatei;
    // Putting back what was moved aside met a server that gave no word:
    // every step of the call fails so at once.
    CURLcode gesperrt = CURLE_OK;

    int stillstandSekunden = 60;
    std::atomic<qint64> hochgeladen{0};   // bytes of the upload on its way
    // A step that deletes what a cancelled transfer left: it runs despite
    // the cancel, on its own short limit, and only trennen() ends it.
    std::atomic<bool> aufraeumend{false};
    std::atomic<bool> ende{false};        // trennen() waits for the worker

    FtpHindernis hindernis = FtpHindernis::Keins;
    FtpZertifikat zertifikat;
    bool beschaeftigt = false;
    bool abgebrochen = false;           // the session was ended under a call
    bool angehalten = false;            // abbrechen(): calls fail until fortsetzen()
    std::function<void()> beobachter;

    static size_t antwortzeile(char* daten, size_t groesse, size_t anzahl, void* nutzer)
    {
        auto* d = static_cast<Daten*>(nutzer);
        const QByteArray zeile = QByteArray(daten, static_cast<qsizetype>(groesse * anzahl)).trimmed();
        if (!zeile.isEmpty())
            d->letzteZeile = zeile;
        if (zeile.startsWith("234 "))
            d->tls = true;   // AUTH accepted
        if (zeile.startsWith("350 "))
            d->umbenennenBegonnen = true;
        if (zeile.startsWith("213 ")) {   // SIZE (or MDTM, which no step asks beside SIZE)
            bool zahl = false;
            const qint64 bytes = zeile.mid(4).trimmed().toLongLong(&zahl);
            if (zahl)
                d->gemeldeteGroesse = bytes;
        } else if (groesse * anzahl > 0 && daten[0] == ' ') {   // the entry line of an MLST reply
            if (const std::optional<qint64> bytes = FtpAuflistung::mlstGroesse(zeile))
                d->gemeldeteGroesse = bytes;
        }
        return groesse * anzahl;
    }

    bool abbruchVerlangt() const
    {
        return abbruch.load() || Uebertragung::abbruchstand() != abbruchstand.load();
    }

    // libcurl asks this while it waits, for a server's reply as well (about
    // once a second at the least), so a cancelled call ends soon.
    static int fortschritt(void* nutzer, curl_off_t, curl_off_t, curl_off_t, curl_off_t gesendet)
    {
        auto* d = static_cast<Daten*>(nutzer);
        if (d->hochladen && d->hochgeladen.exchange(static_cast<qint64>(gesendet)) != gesendet)
            d->bewegt.restart();
        if (d->aufraeumend)
            return d->ende.load() ? 1 : 0;
        return d->abbruchVerlangt() ? 1 : 0;
    }

    // The calls that end with the server's own word on them: the
    // connection is in step with the server and may serve the next call.
    static bool imTakt(CURLcode code)
    {
        switch (code) {
        case CURLE_OK:
        case CURLE_QUOTE_ERROR:
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_FTP_COULDNT_RETR_FILE:
        case CURLE_UPLOAD_FAILED:
        case CURLE_REMOTE_DISK_FULL:
            return true;
        default:
            return false;
        }
    }

    // Any other end may leave a reply of the server unread: libcurl keeps
    // a connection whose transfer was cancelled while it waited for the
    // server's word on it, and would read that word as the answer to the
    // next command. The connection is given up here; libcurl finds it
    // closed and the next call logs in anew.
    void verbindungAufgeben()
    {
        if (steuerSocket != CURL_SOCKET_BAD)
            ::shutdown(steuerSocket, SHUT_RDWR);
    }

    static curl_socket_t oeffnen(void* nutzer, curlsocktype zweck, curl_sockaddr* adresse)
    {
        auto* d = static_cast<Daten*>(nutzer);
        // Not handed on to programs the user starts.
        const curl_socket_t s = ::socket(adresse->family, adresse->socktype | SOCK_CLOEXEC, adresse->protocol);
        if (s != CURL_SOCKET_BAD && zweck == CURLSOCKTYPE_IPCXN && d->steuerSocket == CURL_SOCKET_BAD) {
            d->steuerSocket = s;
            d->tls = false;
        }
        return s;
    }

    static int schliessen(void* nutzer, curl_socket_t s)
    {
        auto* d = static_cast<Daten*>(nutzer);
        if (s == d->steuerSocket) {
            d->steuerSocket = CURL_SOCKET_BAD;
            if (d->hochladen && !d->tls && !d->abbruchVerlangt())
                d->nachgereicht = nachlesen(s, 1000);
        } else if (d->hochladen && d->tls && !d->abbruchVerlangt() && !d->auslaufenLassen(s)) {
            // The server took nothing for the stall time: the transfer ends
            // as stalled now, not after a second wait for its reply.
            d->verstummt = true;
            d->verbindungAufgeben();
        }
        return ::close(s);
    }

    // libcurl 7.88 ends an upload's encrypted data connection with its TLS
    // close and closes the socket at once, while what the server sent after
    // the handshake (TLS 1.3's session tickets) lies unread: the kernel then
    // resets the connection instead of ending it, and the server loses what
    // it had not read yet, the file's tail, yet answers 226 (on a busy
    // machine, files above about 112 KiB). So the data connection ends
    // here: our side stops sending, and what the server still sends is read
    // away until it closes its side or answers on the control connection
    // (it has read the whole file then). A server that takes nothing for the
    // stall time, or a cancel, ends the wait. False after the stall time.
    bool auslaufenLassen(curl_socket_t s)
    {
        ::shutdown(s, SHUT_WR);
        int ausstehend = std::numeric_limits<int>::max();
        char puffer[4096];
        while (!abbruchVerlangt() && !ende) {
            if (bewegt.elapsed() >= 1000LL * stillstandSekunden)
                return false;
            pollfd p[2] = {{s, POLLIN, 0}, {steuerSocket, POLLIN, 0}};
            if (::poll(p, 2, 100) < 0 && errno != EINTR)
                return true;
            if (p[1].revents != 0)
                return true;
            if (p[0].revents != 0) {
                const ssize_t n = ::recv(s, puffer, sizeof puffer, MSG_DONTWAIT);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                    return true;
                bewegt.restart();
            }
            // What the server takes of our bytes still on their way is progress too.
            int rest = 0;
            if (::ioctl(s, SIOCOUTQ, &rest) == 0 && rest < ausstehend) {
                if (ausstehend != std::numeric_limits<int>::max())
                    bewegt.restart();
                ausstehend = rest;
            }
        }
        return true;
    }

    QByteArray ordnerAdresse(const QStringList& ordner) const
    {
        QByteArray adresse = basis + "/%2F/";
        for (const QString& teil : ordner)
            adresse += QUrl::toPercentEncoding(teil) + '/';
        return adresse;
    }

    static QByteArray ordnerPfad(const QStringList& ordner)
    {
        QByteArray pfad = "/";
        for (const QString& teil : ordner)
            pfad += teil.toUtf8() + '/';
        return pfad;
    }

    // A reply that might echo what was typed never shows the password.
    QString ohnePasswort(QString text) const
    {
        if (!passwort.isEmpty())
            text.replace(QString::fromUtf8(passwort), QStringLiteral("***"));
        return text;
    }

    void beschaeftigtSetzen(bool wert)
    {
        beschaeftigt = wert;
        if (beobachter)
            beobachter();
    }

    // A call made while another waits (from an event handled during the
    // wait) would drive the one connection from two threads.
    bool frei()
    {
        if (!beschaeftigt)
            return true;
        antwort = Text::tr("Der Server ist noch mit einer Anfrage beschäftigt");
        return false;
    }

    // Runs one call of the handle on the worker thread; the caller holds
    // the session busy. What the server said stays for antwortText().
    CURLcode schritt(const Auftrag& auftrag)
    {
        if (gesperrt != CURLE_OK)
            return gesperrt;
        CURL* const h = handle;
        curl_slist* befehle = nullptr;
        for (const QByteArray& befehl : auftrag.befehle)
            befehle = c->slist_append(befehle, befehl.constData());
        curl_slist* danach = nullptr;
        for (const QByteArray& befehl : auftrag.danach)
            danach = c->slist_append(danach, befehl.constData());
        c->easy_setopt(h, CURLOPT_URL, auftrag.adresse.constData());
        c->easy_setopt(h, CURLOPT_QUOTE, befehle);
        c->easy_setopt(h, CURLOPT_POSTQUOTE, danach);
        c->easy_setopt(h, CURLOPT_CUSTOMREQUEST, auftrag.anfrage.isEmpty() ? nullptr : auftrag.anfrage.constData());
        c->easy_setopt(h, CURLOPT_NOBODY, auftrag.empfang || auftrag.quelle ? 0L : 1L);
        c->easy_setopt(h, CURLOPT_WRITEFUNCTION, auftrag.empfang ? &empfangen : &verwerfen);
        c->easy_setopt(h, CURLOPT_WRITEDATA, auftrag.empfang);
        c->easy_setopt(h, CURLOPT_UPLOAD, auftrag.quelle ? 1L : 0L);
        c->easy_setopt(h, CURLOPT_READFUNCTION, &senden);
        c->easy_setopt(h, CURLOPT_READDATA, auftrag.quelle);
        if (auftrag.quelle)
            c->easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(auftrag.quelle->size()));
        c->easy_setopt(h, CURLOPT_TRANSFERTEXT, auftrag.text ? 1L : 0L);
        c->easy_setopt(h, CURLOPT_FILETIME, auftrag.dateizeit ? 1L : 0L);

        letzteZeile.clear();
        nachgereicht.clear();
        umbenennenBegonnen = false;
        gemeldeteGroesse.reset();
        fehlerpuffer[0] = 0;
        hochladen = auftrag.quelle != nullptr;
        verstummt = false;
        bewegt.restart();
        curl_socket_t aktiv = CURL_SOCKET_BAD;
        if (c->easy_getinfo(h, CURLINFO_ACTIVESOCKET, &aktiv) == CURLE_OK && aktiv != CURL_SOCKET_BAD)
            steuerSocket = aktiv;
        CURLcode code = durchfuehren(c, mehrfach, h);
        if (verstummt && code != CURLE_OK && code != CURLE_ABORTED_BY_CALLBACK)
            code = CURLE_OPERATION_TIMEDOUT;
        hochladen = false;
        if (!imTakt(code))
            verbindungAufgeben();
        c->easy_setopt(h, CURLOPT_QUOTE, nullptr);
        c->easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
        c->slist_free_all(befehle);
        c->slist_free_all(danach);
        return code;
    }

    // A call may begin: no other waits, the session is open and not held.
    bool bereit()
    {
        if (!frei())
            return false;
        if (!handle || angehalten) {
            antwort = abgebrochen || angehalten ? Text::tr("Abgebrochen") : Text::tr("Keine Verbindung");
            letzterCode = CURLE_ABORTED_BY_CALLBACK;
            return false;
        }
        return true;
    }

    // Runs `werk` on the worker thread while the caller waits, the session
    // busy. The session may be ended during the wait; its handle is gone then.
    void imFaden(const std::function<void()>& werk)
    {
        abbruch = false;
        abbruchstand = Uebertragung::abbruchstand();
        arbeit = std::make_shared<Arbeit>();
        beschaeftigtSetzen(true);
        // Only the worker touches the handle until `fertig`: trennen() waits
        // for it before the handle goes.
        Uebertragung::imHintergrund([this, a = arbeit, &werk] {
            if (!beiseite.isEmpty())
                allesZuruecklegen();
            werk();
            gesperrt = CURLE_OK;
            const std::lock_guard<std::mutex> halten(a->sperre);
            a->fertig = true;
            a->erledigt.notify_all();
        });
        arbeit.reset();
    }

    bool ausfuehren(const Auftrag& auftrag)
    {
        if (!bereit())
            return false;
        CURLcode code = CURLE_ABORTED_BY_CALLBACK;
        imFaden([&] { code = schritt(auftrag); });
        letzterCode = code;
        antwort = antwortText(code);
        beschaeftigtSetzen(false);
        return code == CURLE_OK && handle;
    }

    // Sends a local file as `name` into `ordner`, on the worker thread;
    // `danach` follows the transfer on the same connection. A file that
    // cannot be read is told in `fehler`.
    CURLcode dateiSchritt(const QStringList& ordner, const QString& lokalerPfad, const QString& name, bool text,
                          const QList<QByteArray>& danach, QString* fehler)
    {
        QFile datei(lokalerPfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            *fehler = Text::tr("Datei %1 kann nicht gelesen werden").arg(lokalerPfad);
            return CURLE_READ_ERROR;
        }
        Auftrag auftrag;
        auftrag.adresse = ordnerAdresse(ordner) + QUrl::toPercentEncoding(name);
        auftrag.quelle = &datei;
        auftrag.text = text;
        auftrag.danach = danach;
        return schritt(auftrag);
    }

    // The size the folder's listing gives the file `name`, on the worker
    // thread, for a server that gives none by SIZE or MLST: MLSD, then LIST
    // where the server knows no MLSD or its line gives no size. `gelistet`:
    // a listing came back, so that no size means it holds no line for the
    // file that can be read.
    CURLcode gelisteteGroesse(const QStringList& ordner, const QString& name, std::optional<qint64>* groesse,
                              bool* gelistet)
    {
        QByteArray daten;
        Auftrag liste;
        liste.adresse = ordnerAdresse(ordner);
        liste.empfang = &daten;
        if (mlsd) {
            liste.anfrage = "MLSD";
            const CURLcode code = schritt(liste);
            if (code != CURLE_OK && !imTakt(code))
                return code;
            mlsd = *gelistet = code == CURLE_OK;
            *groesse = FtpAuflistung::dateigroesse(FtpAuflistung::mlsdAntwort(daten), name);
            if (*groesse)
                return CURLE_OK;
            daten.clear();
            liste.anfrage.clear();
        }
        const CURLcode code = schritt(liste);
        if (code != CURLE_OK)
            return imTakt(code) ? CURLE_OK : code;
        *gelistet = true;
        *groesse = FtpAuflistung::dateigroesse(FtpAuflistung::listenantwort(daten, QDateTime::currentDateTimeUtc()),
                                               name);
        return CURLE_OK;
    }

    // The size the server gives the file `name` just sent, on the worker
    // thread, on the same connection: SIZE (asked with the transfer), else
    // MLST, else the folder's listing (see gelisteteGroesse).
    CURLcode angekommeneGroesse(const QStringList& ordner, const QString& name, std::optional<qint64>* groesse,
                                bool* gelistet)
    {
        *groesse = gemeldeteGroesse;
        if (*groesse)
            return CURLE_OK;
        Auftrag frage;
        frage.adresse = ordnerAdresse(ordner);
        frage.befehle = {"*MLST " + ordnerPfad(ordner) + name.toUtf8()};
        const CURLcode code = schritt(frage);
        if (code != CURLE_OK)
            return code;
        *groesse = gemeldeteGroesse;
        return *groesse ? CURLE_OK : gelisteteGroesse(ordner, name, groesse, gelistet);
    }

    // Whether the transfer that ended with `code` goes once more, on a fresh
    // login: the server refused its data connection for want of the login's
    // TLS session ("522 SSL connection failed: session reuse required"),
    // stored nothing and, as vsftpd does, ended the login. vsftpd refuses
    // after its "150", once the data connection's handshake is done: the
    // data of a larger file then meets the closed connection before libcurl
    // reads the reply, so on an encrypted session a transfer the server took
    // and that broke counts as refused too, the first time. That login and
    // those after it go with TLS 1.2 at the most: a TLS 1.2 session serves
    // every data connection, a TLS 1.3 one a single one, and an upload's
    // data connection never reads the next the server offers. A server that
    // speaks no TLS 1.2 is logged in as before. Twice; `abgewiesen` counts
    // the refusals.
    bool neuAnmelden(CURLcode code, int& abgewiesen)
    {
        const bool ohneTls12 = code == CURLE_SSL_CONNECT_ERROR && hoechstensTls12;
        const bool abgewiesenUngelesen = tls && !hoechstensTls12 && !tls12Verweigert && verbindungVerloren(code)
                                         && letzteZeile.startsWith("150 ");
        if (!ohneTls12 && !abgewiesenUngelesen && (code == CURLE_OK || !letzteZeile.startsWith("522 ")))
            return false;
        // The connection leaves libcurl's cache, which would offer it again.
        verbindungAufgeben();
        c->multi_cleanup(mehrfach);
        mehrfach = c->multi_init();
        if (!ohneTls12 && ++abgewiesen > 2)
            return false;
        tls12Verweigert = tls12Verweigert || ohneTls12;
        hoechstensTls12 = !tls12Verweigert;
        c->easy_setopt(handle, CURLOPT_SSLVERSION,
                       static_cast<long>(hoechstensTls12 ? CURL_SSLVERSION_MAX_TLSv1_2 : CURL_SSLVERSION_MAX_DEFAULT));
        return true;
    }

    // Sends a local file as `name` into `ordner`, on the worker thread, and
    // asks the server what arrived (see angekommeneGroesse): a server may
    // answer 226 to a file that lost its tail (see auslaufenLassen). A file
    // whose size on the server is not the local one's is sent once more;
    // not again, the call fails with `fehler` saying whether it arrived
    // short or stands with another size. `oeffentlich`: the name the file
    // is to be published under, empty when `name` is that name. A listing
    // without a readable line for the file fails it: its size could not be
    // checked; a server that gives no size and no listing is taken at its
    // word. A data connection refused for want of the login's TLS session
    // goes again (see neuAnmelden).
    CURLcode ganzSenden(const QStringList& ordner, const QString& lokalerPfad, const QString& name, bool text,
                        const QString& oeffentlich, QString* fehler)
    {
        const QByteArray pfad = ordnerPfad(ordner) + name.toUtf8();
        const QString genannt = oeffentlich.isEmpty() ? name : oeffentlich;
        int abgewiesen = 0;
        for (int versuch = 0;;) {
            CURLcode code = dateiSchritt(ordner, lokalerPfad, name, text, {"*SIZE " + pfad}, fehler);
            if (neuAnmelden(code, abgewiesen))
                continue;
            if (abgewiesen > 2) {
                *fehler = Text::tr("Der Server verlangt auf jeder Datenverbindung die TLS-Sitzung der Anmeldung und "
                                   "wies die Datei %1 deshalb ab. Sein Betreiber kann das abstellen (bei vsftpd mit "
                                   "require_ssl_reuse=NO).")
                              .arg(genannt);
                return CURLE_UPLOAD_FAILED;
            }
            std::optional<qint64> angekommen;
            bool gelistet = false;
            if (code == CURLE_OK)
                code = angekommeneGroesse(ordner, name, &angekommen, &gelistet);
            if (code != CURLE_OK)
                return code;
            const QList<qint64> ganz = ganzeGroessen(lokalerPfad, text);
            if (!angekommen && gelistet) {
                *fehler = (oeffentlich.isEmpty()
                               ? Text::tr("Die Größe der Datei %1 auf dem Server ließ sich nicht prüfen: das "
                                          "Verzeichnis des Servers nennt ihre Größe nicht. Sie steht "
                                          "ungeprüft auf dem Server.")
                               : Text::tr("Die Größe der Datei %1 auf dem Server ließ sich nicht prüfen: das "
                                          "Verzeichnis des Servers nennt ihre Größe nicht. Sie wurde nicht "
                                          "veröffentlicht."))
                              .arg(genannt);
                return CURLE_UPLOAD_FAILED;
            }
            if (!angekommen || ganz.contains(*angekommen))
                return CURLE_OK;
            if (versuch++ > 0) {
                *fehler = groessenFehler(genannt, !oeffentlich.isEmpty(), *angekommen, ganz);
                return CURLE_UPLOAD_FAILED;
            }
        }
    }

    // Why a file whose size on the server is not one of `ganz` (the local
    // file's first) failed: less than each arrived short; more, or a size
    // between them, is another size (a server that counts or converts line
    // ends its own way), not a short file. `verworfen`: it was not
    // published; otherwise it stands so under its name.
    static QString groessenFehler(const QString& name, bool verworfen, qint64 angekommen, const QList<qint64>& ganz)
    {
        const bool kurz = angekommen < *std::min_element(ganz.cbegin(), ganz.cend());
        const QString meldung =
            kurz ? verworfen ? Text::tr("Die Datei %1 kam unvollständig an (%2 von %3 Bytes) und wurde nicht "
                                        "veröffentlicht.")
                             : Text::tr("Die Datei %1 kam unvollständig an (%2 von %3 Bytes) und steht verkürzt auf "
                                        "dem Server.")
            : verworfen ? Text::tr("Die Datei %1 hat auf dem Server eine andere Größe als hier (%2 statt %3 Bytes) "
                                   "und wurde nicht veröffentlicht.")
                        : Text::tr("Die Datei %1 hat auf dem Server eine andere Größe als hier (%2 statt %3 Bytes).");
        return meldung.arg(name).arg(angekommen).arg(ganz.first());
    }

    // The folder and those above it, made where missing, on the worker
    // thread. `bereit` holds those known to exist.
    bool ordnerAnlegen(const QStringList& ordner, QSet<QString>& bereit, QString* grund)
    {
        QStringList weg;
        for (const QString& teil : ordner) {
            const QStringList innen = weg + QStringList{teil};
            const QString schluessel = innen.join(QLatin1Char('/'));
            Auftrag hinein;
            hinein.adresse = ordnerAdresse(innen);
            // A folder that exists already is no failure: the creation may
            // fail, the change into it decides.
            const CURLcode drin = bereit.contains(schluessel) ? CURLE_OK : schritt(hinein);
            if (drin != CURLE_OK) {
                Auftrag machen;
                machen.adresse = ordnerAdresse({});
                machen.befehle = {"*MKD " + ordnerPfad(weg) + teil.toUtf8()};
                // A server that stopped answering is not asked twice more.
                CURLcode code = abbruchVerlangt() ? CURLE_ABORTED_BY_CALLBACK
                                : drin == CURLE_OPERATION_TIMEDOUT ? drin
                                                                   : schritt(machen);
                if (code == CURLE_OK)
                    code = schritt(hinein);
                if (code != CURLE_OK) {
                    letzterCode = code;
                    *grund = antwortText(code);
                    return false;
                }
            }
            bereit.insert(schluessel);
            weg = innen;
        }
        return true;
    }

    // Commands on the session's connection, on the worker thread.
    CURLcode befehlsschritt(const QList<QByteArray>& befehle)
    {
        Auftrag auftrag;
        auftrag.adresse = ordnerAdresse({});
        auftrag.befehle = befehle;
        return schritt(auftrag);
    }

    // Whether the server holds a file under `pfad`, by its reply to MDTM
    // (a folder is no file); no value when it gave none.
    std::optional<bool> vorhanden(const QByteArray& pfad)
    {
        const CURLcode code = befehlsschritt({"MDTM " + pfad});
        if (!imTakt(code)) {
            letzterCode = code;
            return std::nullopt;
        }
        return code == CURLE_OK;
    }

    // The files moved aside, where a later program run finds them.
    void merken() const
    {
        if (merkdatei.isEmpty())
            return;
        if (beiseite.isEmpty()) {
            QFile::remove(merkdatei);
            return;
        }
        QByteArray inhalt;
        for (const Beiseite& b : beiseite)
            inhalt += b.ziel + '\n' + b.teil + '\n';
        QDir().mkpath(QFileInfo(merkdatei).path());
        // Unwritten, the record in memory still serves this session.
        static_cast<void>(dateiSchreiben(merkdatei, inhalt));
    }

    static QList<Beiseite> gemerkt(const QString& merkdatei)
    {
        QList<Beiseite> liste;
        QFile datei(merkdatei);
        if (merkdatei.isEmpty() || !datei.open(QIODevice::ReadOnly))
            return liste;
        const QList<QByteArray> zeilen = datei.readAll().split('\n');
        for (qsizetype i = 0; i + 1 < zeilen.size(); i += 2) {
            if (!zeilen[i].isEmpty() && !zeilen[i + 1].isEmpty())
                liste.append(Beiseite{zeilen[i], zeilen[i + 1]});
        }
        return liste;
    }

    // What putting back one file moved aside did.
    struct Rueckkehr
    {
        bool neu = false;    // the name took the new file, whole
        bool leer = false;   // the server refused both files the name by its reply
        CURLcode ohneWort = CURLE_OK;   // the server gave no word on a step: the record stays
    };

    // What a stall, a broken connection or a killed program left between
    // moving the published file `b` aside and renaming its replacement in,
    // set right, on the worker thread: a name that lost its file gets the
    // old one back, or, where the server refuses that by its reply, the new
    // one, which arrived whole before the old one went aside; an old file
    // beside a name that holds one is stale and goes, and so does the
    // temporary file. A name the server will give neither file stays empty
    // (`grund` of the record tells why).
    Rueckkehr zuruecklegen(Beiseite& b)
    {
        Rueckkehr r;
        const QByteArray alt = b.ziel + ".alt";
        const std::optional<bool> zielDa = vorhanden(b.ziel);
        const std::optional<bool> altDa = zielDa ? vorhanden(alt) : std::nullopt;
        if (!altDa) {
            r.ohneWort = letzterCode;
            return r;
        }
        CURLcode code = CURLE_OK;
        if (*zielDa && *altDa) {
            code = befehlsschritt({"DELE " + alt});
        } else if (!*zielDa) {
            code = *altDa ? befehlsschritt({"RNFR " + alt, "RNTO " + b.ziel}) : CURLE_QUOTE_ERROR;
            if (code == CURLE_QUOTE_ERROR) {
                code = befehlsschritt({"RNFR " + b.teil, "RNTO " + b.ziel});
                r.neu = code == CURLE_OK;
                if (r.neu)
                    code = *altDa ? befehlsschritt({"*DELE " + alt}) : CURLE_OK;
                else if (code == CURLE_QUOTE_ERROR && !*altDa)
                    code = CURLE_OK;   // neither file is there to take the name
            }
        }
        r.leer = !*zielDa && code == CURLE_QUOTE_ERROR;
        if (r.leer)
            b.grund = antwortText(code);
        if (imTakt(code))
            code = befehlsschritt({"*DELE " + b.teil});
        if (!imTakt(code))
            r.ohneWort = code;
        return r;
    }

    // Every file moved aside set right (see zuruecklegen) before anything
    // else goes, on the worker thread; the names that took their new file.
    // What the server gives no word on stays for the next connection, and
    // the call's own steps then fail at once as this one did. A name that
    // stays empty keeps its record, which this session asks no more, until
    // the name holds a whole file.
    QList<QByteArray> allesZuruecklegen()
    {
        QList<QByteArray> neu;
        for (qsizetype i = 0; i < beiseite.size();) {
            if (beiseite[i].verweigert) {
                ++i;
                continue;
            }
            const Rueckkehr r = zuruecklegen(beiseite[i]);
            if (r.neu)
                neu.append(beiseite[i].ziel);
            if (r.ohneWort != CURLE_OK) {
                gesperrt = r.ohneWort;
                break;
            }
            if (r.leer) {
                beiseite[i].verweigert = true;
                ++i;
                continue;
            }
            beiseite.removeAt(i);
            merken();
        }
        return neu;
    }

    // Why the name `ziel` stays empty: the server refused by its reply both
    // the new file and the old one the name (see beideVerweigert). Empty
    // where it did not.
    QString leerGeblieben(const QByteArray& ziel) const
    {
        for (const Beiseite& b : beiseite) {
            if (b.ziel == ziel && b.verweigert && !b.grund.isEmpty())
                return beideVerweigert(b.grund);
        }
        return {};
    }

    static QString beideVerweigert(const QString& antwort)
    {
        return Text::tr("Der Server ließ weder die neue noch die alte Fassung auf den Namen umbenennen (%1)").arg(antwort);
    }

    // Whether the temporary file `teil` is the whole new file of a name
    // that may still lack its file.
    bool wartetAufZurueck(const QByteArray& teil) const
    {
        return std::any_of(beiseite.cbegin(), beiseite.cend(),
                           [&teil](const Beiseite& b) { return b.teil == teil && !b.verweigert && !b.ersetzt; });
    }

    // Whether a file moved aside may still lack its name and a connection
    // may yet put it back.
    bool zurueckzulegen() const
    {
        return std::any_of(beiseite.cbegin(), beiseite.cend(),
                           [](const Beiseite& b) { return !b.verweigert && !b.ersetzt; });
    }

    // The server paths of the names that may lack their file now.
    QStringList fehlend() const
    {
        QStringList pfade;
        for (const Beiseite& b : beiseite) {
            if (!b.ersetzt)
                pfade.append(QString::fromUtf8(b.ziel));
        }
        return pfade;
    }

    // `ziel` holds a whole file now: what an earlier step kept of its old
    // one goes (not the record of its own step, which still has the old
    // file beside it to delete).
    void ganzErsetzt(const QByteArray& ziel)
    {
        const auto vorher = beiseite.size();
        beiseite.removeIf([&ziel](const Beiseite& b) { return b.ziel == ziel && !b.ersetzt; });
        if (beiseite.size() != vorher)
            merken();
    }

    // The reply of a step that failed with the server's word is what the
    // file's failure tells, whatever is asked afterwards.
    void antwortMerken(CURLcode code, FtpAblagestand& stand) const
    {
        if (code == CURLE_QUOTE_ERROR)
            stand.antwort = antwortText(code);
    }

    long antwortcode() const
    {
        long status = 0;
        c->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // The server renames, but would not rename the new file `teil` onto
    // `ziel`, on the worker thread: the file there steps aside as
    // "ziel.alt", the new one takes the name and the old one goes. Until the
    // new one stands, the aside is recorded (see zuruecklegen). A refusal
    // of the aside is a refusal of renames only when the server says so
    // for good (5xx) and still holds the old file under its name, with
    // nothing beside it.
    CURLcode ueberBeiseite(const QByteArray& ziel, const QByteArray& teil, FtpAblagestand& stand)
    {
        const QByteArray alt = ziel + ".alt";
        const std::optional<bool> zielDa = vorhanden(ziel);
        if (!zielDa)
            return letzterCode;
        if (!*zielDa)
            return CURLE_QUOTE_ERROR;   // no file holds the name: the rename failed for a reason of its own
        // The name holds a file: an old one beside it is a leftover.
        CURLcode code = befehlsschritt({"*DELE " + alt});
        if (code != CURLE_OK)
            return code;
        beiseite.append(Beiseite{ziel, teil});
        merken();
        code = befehlsschritt({"RNFR " + ziel, "RNTO " + alt});
        if (code == CURLE_QUOTE_ERROR) {
            antwortMerken(code, stand);
            const bool endgueltig = antwortcode() >= 500;
            const std::optional<bool> nochDa = vorhanden(ziel);
            const std::optional<bool> altDa = nochDa && *nochDa ? vorhanden(alt) : std::optional<bool>(false);
            if (!nochDa || !altDa)
                return letzterCode;
            if (*nochDa) {
                beiseite.removeLast();
                merken();
                stand.umbenennenVerweigert = endgueltig && !*altDa;
                return CURLE_QUOTE_ERROR;
            }
            // The old file went aside whatever the reply said: on.
        } else if (code != CURLE_OK) {
            return code;
        }
        code = befehlsschritt({"RNFR " + teil, "RNTO " + ziel});
        if (code == CURLE_QUOTE_ERROR) {
            antwortMerken(code, stand);
            code = befehlsschritt({"RNFR " + alt, "RNTO " + ziel});
            if (!imTakt(code))
                return code;
            if (code != CURLE_OK) {
                // Refused: the name stays empty, and the record stays.
                beiseite.last().verweigert = true;
                stand.antwort = beideVerweigert(antwortText(code));
                return CURLE_QUOTE_ERROR;
            }
            code = CURLE_QUOTE_ERROR;
        } else if (code == CURLE_OK) {
            // The new file stands; the old one is stale now. Should the
            // server not say so, the next connection deletes it.
            if (!imTakt(befehlsschritt({"DELE " + alt}))) {
                beiseite.last().ersetzt = true;
                return CURLE_OK;
            }
        } else {
            return code;
        }
        beiseite.removeLast();
        merken();
        return code;
    }

    // One file of ablegen(), on the worker thread. Its name holds the old
    // file whole until the new one stands whole under it: nothing that is
    // published is deleted before its replacement has taken its place.
    FtpAblagestand dateiAblegen(const FtpAblage& a, QSet<QString>& bereit)
    {
        FtpAblagestand stand;
        if (!namenErlaubt(a.ordner + QStringList{a.teilname, a.name, a.name + QLatin1String(".alt")})) {
            stand.antwort = Text::tr("Unzulässiger Name");
            return stand;
        }
        // What a broken connection of this run left goes first.
        if (!beiseite.isEmpty())
            allesZuruecklegen();
        if (a.ordnerAnlegen && !ordnerAnlegen(a.ordner, bereit, &stand.antwort)) {
            stand.ordnerFehlt = true;
            stand.stillstand = letzterCode == CURLE_OPERATION_TIMEDOUT;
            return stand;
        }
        const QByteArray pfad = ordnerPfad(a.ordner);
        const QByteArray ziel = pfad + a.name.toUtf8();
        if (a.direkt) {
            // Straight under the name, as the author agreed: a transfer that
            // breaks off leaves the file short, and the run says so.
            const CURLcode code = ganzSenden(a.ordner, a.lokalerPfad, a.name, a.text, QString(), &stand.antwort);
            letzterCode = code;
            stand.ok = code == CURLE_OK;
            stand.stillstand = code == CURLE_OPERATION_TIMEDOUT;
            if (stand.antwort.isEmpty())
                stand.antwort = antwortText(code);
            return stand;
        }
        const QByteArray teil = pfad + a.teilname.toUtf8();
        // Only a file that arrived whole is renamed, in its own folder (no
        // change of folder between the files). Once the name holds the new
        // file, an old one an earlier run left beside it is stale.
        CURLcode code = ganzSenden(a.ordner, a.lokalerPfad, a.teilname, a.text, a.name, &stand.antwort);
        if (code == CURLE_READ_ERROR && !stand.antwort.isEmpty())
            return stand;
        if (code == CURLE_OK) {
            Auftrag umbenennen;
            umbenennen.adresse = ordnerAdresse(a.ordner);
            umbenennen.befehle = {"RNFR " + teil, "RNTO " + ziel, "*DELE " + ziel + ".alt"};
            code = schritt(umbenennen);
        }
        // Only a failed rename leaves the file whole under the temporary
        // name. A server that refuses the RNFR refuses renames; one that
        // took it may refuse to rename over an existing file.
        if (code == CURLE_QUOTE_ERROR && !abbruchVerlangt()) {
            antwortMerken(code, stand);
            if (umbenennenBegonnen)
                code = ueberBeiseite(ziel, teil, stand);
            else
                stand.umbenennenVerweigert = true;
        }
        letzterCode = code;
        stand.ok = code == CURLE_OK;
        stand.stillstand = code == CURLE_OPERATION_TIMEDOUT;
        // A refused rename and a short file are told in their own words.
        if (stand.antwort.isEmpty() || (code != CURLE_QUOTE_ERROR && code != CURLE_UPLOAD_FAILED))
            stand.antwort = antwortText(code);
        // A file whose old one lies aside arrived whole: it stays for the
        // connection that sets the name right (see zuruecklegen).
        if (stand.ok || stand.stillstand || wartetAufZurueck(teil))
            return stand;
        // What arrived stays under no name the site uses: it goes while the
        // server answers. After a cancel on a connection of its own, on a
        // short limit; trennen() asks nothing more (a part may stay, under
        // its temporary name only).
        if (!abbruchVerlangt()) {
            befehlsschritt({"*DELE " + teil});
        } else if (!ende) {
            aufraeumend = true;
            c->easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(kAufraeumMs));
            befehlsschritt({"*DELE " + teil});
            c->easy_setopt(handle, CURLOPT_TIMEOUT_MS, 0L);
            aufraeumend = false;
        }
        return stand;
    }

    // A step that ended without the server's word on it, and not by a
    // cancel, a stall or an unreadable local file: the connection broke.
    static bool verbindungVerloren(CURLcode code)
    {
        return !imTakt(code) && code != CURLE_OPERATION_TIMEDOUT && code != CURLE_ABORTED_BY_CALLBACK
               && code != CURLE_READ_ERROR;
    }

    // After a broken connection, on the worker thread: whether the server
    // can be reached again (the new connection first puts back what the
    // broken one left; `neu` gets the names that took their new file). A
    // server that does not take the connection is tried again after a short
    // pause, until the stall time has passed since the first try: a server
    // restarting listens again soon.
    bool wiederErreichbar(QList<QByteArray>& neu)
    {
        QElapsedTimer uhr;
        uhr.start();
        for (;;) {
            if (!beiseite.isEmpty())
                neu += allesZuruecklegen();
            const CURLcode code = befehlsschritt({});
            gesperrt = CURLE_OK;
            if (code == CURLE_OK)
                return true;
            if (!verbindungVerloren(code))
                return false;
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < kWiederversuchMs && !abbruchVerlangt() && !ende)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (abbruchVerlangt() || ende || uhr.elapsed() >= 1000LL * stillstandSekunden)
                return false;
        }
    }

    // What a failed call tells: libcurl's own words for a broken connection
    // ("56 response reading failed") tell the user nothing; a reply of the
    // server, or a text of our own, stays.
    static QString klartext(CURLcode code, const QString& antwort)
    {
        if (verbindungVerloren(code) && antwort.startsWith(QString::number(code) + QLatin1Char(' ')))
            return Text::tr("Die Verbindung zum Server ist abgebrochen");
        return antwort;
    }

    // A file of a run that failed, not by a cancel, on the worker thread.
    // A broken connection is made anew, what the transfer left under the
    // temporary name goes, and the run goes on where it can. A stall ends
    // the run, but a file it left aside is not left so: a new connection, on
    // the same time limits, puts it back first (the file, or its old form,
    // then stands; the stall is told). Should the new connection give the
    // file its name (see zuruecklegen), the file stands. A name that stays
    // empty because the server refused both files tells so.
    void nachFehlschlag(const FtpAblage& a, FtpAblagestand& stand)
    {
        QList<QByteArray> neu;
        if (verbindungVerloren(letzterCode)) {
            stand.antwort = klartext(letzterCode, stand.antwort);
            const bool erreicht = wiederErreichbar(neu);
            // A cancel while the server is tried again ends the run as cancelled.
            stand.serverWeg = !erreicht && !abbruchVerlangt();
            if (erreicht && !a.direkt && !neu.contains(zielpfad(a)))
                befehlsschritt({"*DELE " + ordnerPfad(a.ordner) + a.teilname.toUtf8()});
        } else if (stand.stillstand && zurueckzulegen()) {
            neu = allesZuruecklegen();
        }
        if (neu.contains(zielpfad(a))) {
            stand.ok = true;
            stand.antwort = stand.stillstand ? Text::tr("%1. Die neue Fassung steht dennoch ganz unter ihrem Namen: "
                                                        "eine neue Verbindung hat sie an ihren Platz gebracht.")
                                                   .arg(stand.antwort)
                                             : QStringLiteral("Ok");
        }
        if (const QString leer = leerGeblieben(zielpfad(a)); !leer.isEmpty())
            stand.antwort = stand.stillstand ? stand.antwort + QStringLiteral(". ") + leer : leer;
    }

    static QByteArray zielpfad(const FtpAblage& a) { return ordnerPfad(a.ordner) + a.name.toUtf8(); }

    // Every other file would meet the same refusal, the same silence or the
    // same closed door, each after a wait of its own; and a run does not
    // go on taking names from their files.
    static bool laufEnde(const FtpAblage& a, const FtpAblagestand& stand)
    {
        return stand.umbenennenVerweigert || stand.stillstand || stand.serverWeg
               || stand.fehlend.contains(QString::fromUtf8(zielpfad(a)));
    }

    // The pause after a file, on the worker thread; it ends early when the
    // run is to stop.
    void pausieren(int ms, const std::atomic<bool>& weiter) const
    {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < ms && weiter.load() && !abbruchVerlangt())
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(20, ms - uhr.elapsed())));
    }

    qsizetype ablegen(const QList<FtpAblage>& dateien,
                      const std::function<bool(qsizetype, const FtpAblagestand&)>& nachDatei,
                      const std::function<void(qsizetype, qint64)>& unterwegs);

    // What a call that ended with `code` tells the caller.
    QString antwortText(CURLcode code) const
    {
        if (!handle || code == CURLE_ABORTED_BY_CALLBACK)
            return Text::tr("Abgebrochen");
        if (code == CURLE_OK)
            return QStringLiteral("Ok");
        if (code == CURLE_OPERATION_TIMEDOUT)
            return Text::tr("Keine Antwort vom Server seit %1 Sekunden: Übertragung abgebrochen").arg(stillstandSekunden);
        if (!nachgereicht.isEmpty())
            return ohnePasswort(QString::fromUtf8(nachgereicht));
        long status = 0;
        c->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400 && !letzteZeile.isEmpty())
            return ohnePasswort(QString::fromUtf8(letzteZeile));
        return ohnePasswort(QString::number(code) + QLatin1Char(' ')
                            + (fehlerpuffer[0] ? QString::fromLocal8Bit(fehlerpuffer)
                                               : QString::fromUtf8(c->easy_strerror(code))));
    }

    bool befehl(const QList<QByteArray>& befehle)
    {
        Auftrag auftrag;
        auftrag.adresse = ordnerAdresse({});
        auftrag.befehle = befehle;
        return ausfuehren(auftrag);
    }

    bool verbinden(const FtpZugang& zugang);
    void trennen();
    bool pfadSetzen(const QStringList& ordner);
};

FtpSitzung::FtpSitzung() : m_d(std::make_shared<Daten>()) {}

FtpSitzung::~FtpSitzung()
{
    m_d->beobachter = nullptr;
    m_d->trennen();
}

bool FtpSitzung::Daten::verbinden(const FtpZugang& zugang)
{
    if (!frei())
        return false;
    trennen();
    abgebrochen = false;
    angehalten = false;
    ende = false;
    hindernis = FtpHindernis::Keins;
    zertifikat = {};
    c = curlLaden();
    handle = c ? c->easy_init() : nullptr;
    mehrfach = c ? c->multi_init() : nullptr;
    if (!handle || !mehrfach) {
        trennen();
        antwort = Text::tr("Übertragung nicht möglich: %1").arg(zugang.host);
        return false;
    }
    QUrl adresse;
    adresse.setScheme(QStringLiteral("ftp"));
    const qsizetype doppelpunkt = zugang.host.lastIndexOf(QLatin1Char(':'));
    bool mitPort = false;
    const int port = doppelpunkt > 0 ? zugang.host.mid(doppelpunkt + 1).toInt(&mitPort) : 0;
    adresse.setHost(mitPort ? zugang.host.left(doppelpunkt) : zugang.host);
    if (mitPort)
        adresse.setPort(port);
    if (!adresse.isValid() || adresse.host().isEmpty()) {
        antwort = Text::tr("Ungültiger Host-Name: %1").arg(zugang.host);
        trennen();
        return false;
    }
    const QByteArray vorher = std::exchange(basis, adresse.toEncoded());
    passwort = zugang.passwort;
    // What a session before this one moved aside is put back first; a
    // session without a record keeps its own for the same server only, and
    // asks again what the server refused.
    if (!zugang.merkdatei.isEmpty() || basis != vorher)
        beiseite = gemerkt(zugang.merkdatei);
    for (Beiseite& b : beiseite)
        b.verweigert = false;
    merkdatei = zugang.merkdatei;
    mlsd = true;
    hoechstensTls12 = tls12Verweigert = false;

    CURL* h = handle;
    c->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    c->easy_setopt(h, CURLOPT_USERNAME, zugang.nutzer.toUtf8().constData());
    c->easy_setopt(h, CURLOPT_PASSWORD, zugang.passwort.constData());
    // "When offered" asks for TLS first: a server without it ends the login
    // before the password goes, unless the user agreed to the clear.
    const long verschluesseln = zugang.tls == FtpVerschluesselung::Aus ? CURLUSESSL_NONE
                                : zugang.tls == FtpVerschluesselung::WennAngeboten && zugang.klartextErlaubt
                                    ? CURLUSESSL_TRY
                                    : CURLUSESSL_ALL;
    c->easy_setopt(h, CURLOPT_USE_SSL, verschluesseln);
    if (zugang.vertrauterSchluessel.isEmpty()) {
        c->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        c->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    } else {
        // The user trusted this certificate's key for the profile: that key
        // and no other is let through, whoever signed it and whatever name
        // it carries.
        c->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 0L);
        c->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 0L);
        c->easy_setopt(h, CURLOPT_PINNEDPUBLICKEY, zugang.vertrauterSchluessel.constData());
    }
    if (!zugang.zertifikate.isEmpty())
        c->easy_setopt(h, CURLOPT_CAINFO, QFile::encodeName(zugang.zertifikate).constData());
    c->easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &Daten::oeffnen);
    c->easy_setopt(h, CURLOPT_OPENSOCKETDATA, this);
    c->easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &Daten::schliessen);
    c->easy_setopt(h, CURLOPT_CLOSESOCKETDATA, this);
    c->easy_setopt(h, CURLOPT_FTPPORT, zugang.passiv ? nullptr : "-");
    c->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // As lftp's net:timeout: no byte and no reply for that long, and the
    // call ends; a login waits no longer either.
    stillstandSekunden = std::max(1, zugang.stillstandSekunden);
    c->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 1000L * std::min(30, stillstandSekunden));
    c->easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    c->easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stillstandSekunden));
    c->easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(stillstandSekunden));
    c->easy_setopt(h, CURLOPT_HEADERFUNCTION, &Daten::antwortzeile);
    c->easy_setopt(h, CURLOPT_HEADERDATA, this);
    c->easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Daten::fortschritt);
    c->easy_setopt(h, CURLOPT_XFERINFODATA, this);
    c->easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    c->easy_setopt(h, CURLOPT_ERRORBUFFER, fehlerpuffer);
    c->easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));

    if (!pfadSetzen({})) {
        QString grund = antwort;
        const CURLcode code = letzterCode;
        trennen();
        if (code == CURLE_USE_SSL_FAILED) {
            grund = Text::tr("Der Server %1 bietet keine Verschlüsselung an").arg(zugang.host);
            if (zugang.tls == FtpVerschluesselung::WennAngeboten)
                hindernis = FtpHindernis::OhneTls;
        } else if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
            const std::optional<QByteArray> pem = zertifikatHolen(c, basis);
            if (const std::optional<FtpZertifikat> z = pem ? zertifikatAusPem(*pem) : std::nullopt) {
                hindernis = FtpHindernis::Zertifikat;
                zertifikat = *z;
                zertifikat.geaendert = !zugang.vertrauterSchluessel.isEmpty();
                grund = zertifikat.geaendert
                            ? Text::tr("Der Server %1 zeigt ein anderes Zertifikat als das vertraute").arg(zugang.host)
                            : Text::tr("Das Zertifikat des Servers %1 kann nicht geprüft werden").arg(zugang.host);
            }
        }
        antwort = grund;
        return false;
    }
    return true;
}

void FtpSitzung::Daten::trennen()
{
    // A call waits for its worker: it is cancelled, and the connection is
    // let go only once the worker has let go of it. The call then fails as
    // cancelled.
    if (arbeit) {
        abbruch = true;
        abgebrochen = true;
        ende = true;
        std::unique_lock<std::mutex> warten(arbeit->sperre);
        arbeit->erledigt.wait(warten, [a = arbeit.get()] { return a->fertig; });
    }
    CURL* h = std::exchange(handle, nullptr);
    CURLM* m = std::exchange(mehrfach, nullptr);
    passwort.fill(0);
    passwort.clear();
    const auto aufraeumen = [c = c, h, m] {
        if (h)
            c->easy_cleanup(h);
        if (m)
            c->multi_cleanup(m);
    };
    if (!h || abgebrochen) {
        // A cancelled transfer has closed its connection: nothing waits for the server.
        aufraeumen();
        return;
    }
    // Logging off waits for the server's reply.
    const bool schonBeschaeftigt = beschaeftigt;
    if (!schonBeschaeftigt)
        beschaeftigtSetzen(true);
    Uebertragung::imHintergrund(aufraeumen);
    if (!schonBeschaeftigt)
        beschaeftigtSetzen(false);
}

bool FtpSitzung::Daten::pfadSetzen(const QStringList& ordner)
{
    if (!namenErlaubt(ordner)) {
        antwort = Text::tr("Unzulässiger Name");
        return false;
    }
    Auftrag auftrag;
    auftrag.adresse = ordnerAdresse(ordner);
    return ausfuehren(auftrag);
}

// Every call below holds the session's state for as long as it runs (see Daten).

bool FtpSitzung::verbinden(const FtpZugang& zugang)
{
    const std::shared_ptr<Daten> d = m_d;
    return d->verbinden(zugang);
}

void FtpSitzung::trennen()
{
    const std::shared_ptr<Daten> d = m_d;
    d->trennen();
}

FtpHindernis FtpSitzung::hindernis() const
{
    return m_d->hindernis;
}

FtpZertifikat FtpSitzung::zertifikat() const
{
    return m_d->zertifikat;
}

std::optional<FtpZertifikat> FtpSitzung::zertifikatAusPem(const QByteArray& pem)
{
    const qsizetype anfang = pem.indexOf("-----BEGIN CERTIFICATE-----");
    const qsizetype ende = pem.indexOf("-----END CERTIFICATE-----", anfang + 1);
    if (anfang < 0 || ende < 0)
        return std::nullopt;
    const qsizetype inhalt = anfang + qsizetype(sizeof("-----BEGIN CERTIFICATE-----") - 1);
    const QByteArray der = QByteArray::fromBase64(pem.mid(inhalt, ende - inhalt).simplified().replace(' ', ""));
    const QByteArray schluessel = oeffentlicherSchluessel(der);
    if (schluessel.isEmpty())
        return std::nullopt;
    FtpZertifikat z;
    z.fingerabdruck = QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper());
    z.schluessel = "sha256//" + QCryptographicHash::hash(schluessel, QCryptographicHash::Sha256).toBase64();
    return z;
}

bool FtpSitzung::verbunden() const
{
    return m_d->handle != nullptr;
}

bool FtpSitzung::beschaeftigt() const
{
    return m_d->beschaeftigt;
}

bool FtpSitzung::abgebrochen() const
{
    return m_d->abgebrochen;
}

void FtpSitzung::abbrechen()
{
    m_d->angehalten = true;
    m_d->abbruch = true;
}

void FtpSitzung::fortsetzen()
{
    m_d->angehalten = false;
}

void FtpSitzung::beobachten(std::function<void()> beobachter)
{
    m_d->beobachter = std::move(beobachter);
}

QString FtpSitzung::Antwort() const
{
    return m_d->antwort;
}

bool FtpSitzung::Pfad_setzen(const QStringList& ordner)
{
    const std::shared_ptr<Daten> d = m_d;
    return d->pfadSetzen(ordner);
}

std::optional<QList<FtpEintrag>> FtpSitzung::lesen(const QStringList& ordner)
{
    const std::shared_ptr<Daten> d = m_d;
    if (!d->pfadSetzen(ordner))
        return std::nullopt;
    QByteArray daten;
    Auftrag auftrag;
    auftrag.adresse = d->ordnerAdresse(ordner);
    auftrag.empfang = &daten;
    if (d->mlsd) {
        auftrag.anfrage = "MLSD";
        if (d->ausfuehren(auftrag))
            return FtpAuflistung::mlsdAntwort(daten);
        if (!d->handle)
            return std::nullopt;
        d->mlsd = false;
        daten.clear();
        auftrag.anfrage.clear();
    }
    if (!d->ausfuehren(auftrag))
        return std::nullopt;
    QList<FtpEintrag> eintraege = FtpAuflistung::listenantwort(daten, QDateTime::currentDateTimeUtc());
    for (FtpEintrag& e : eintraege) {
        if (e.Verzeichnis)
            continue;
        // LIST gives minutes at best, and a guessed year; MDTM knows.
        Auftrag zeit;
        zeit.adresse = d->ordnerAdresse(ordner) + QUrl::toPercentEncoding(e.Name);
        zeit.dateizeit = true;
        curl_off_t sekunden = -1;
        if (d->ausfuehren(zeit) && d->c->easy_getinfo(d->handle, CURLINFO_FILETIME_T, &sekunden) == CURLE_OK
            && sekunden >= 0)
            e.Aenderungszeit = QDateTime::fromSecsSinceEpoch(sekunden, Qt::UTC);
        if (!d->handle)
            return std::nullopt;
    }
    d->antwort = QStringLiteral("Ok");
    return eintraege;
}

bool FtpSitzung::Datei_loeschen(const QStringList& ordner, const QString& name)
{
    const std::shared_ptr<Daten> d = m_d;
    if (!namenErlaubt(ordner + QStringList{name})) {
        d->antwort = Text::tr("Unzulässiger Name");
        return false;
    }
    return d->befehl({"DELE " + Daten::ordnerPfad(ordner) + name.toUtf8()});
}

bool FtpSitzung::Verzeichnis_loeschen(const QStringList& ordner, const QString& name)
{
    const std::shared_ptr<Daten> d = m_d;
    if (!namenErlaubt(ordner + QStringList{name})) {
        d->antwort = Text::tr("Unzulässiger Name");
        return false;
    }
    return d->befehl({"RMD " + Daten::ordnerPfad(ordner) + name.toUtf8()});
}

bool FtpSitzung::umbenennen(const QStringList& ordner, const QString& alt, const QString& neu)
{
    const std::shared_ptr<Daten> d = m_d;
    if (!namenErlaubt(ordner + QStringList{alt, neu})) {
        d->antwort = Text::tr("Unzulässiger Name");
        return false;
    }
    const QByteArray pfad = Daten::ordnerPfad(ordner);
    return d->befehl({"RNFR " + pfad + alt.toUtf8(), "RNTO " + pfad + neu.toUtf8()});
}

bool FtpSitzung::Verzeichnis_erstellen(const QStringList& ordner, const QString& name)
{
    const std::shared_ptr<Daten> d = m_d;
    if (!namenErlaubt(ordner + QStringList{name})) {
        d->antwort = Text::tr("Unzulässiger Name");
        return false;
    }
    // A folder that exists already is no failure: the creation may fail, the
    // change into it decides.
    const QByteArray pfad = Daten::ordnerPfad(ordner) + name.toUtf8();
    if (!d->befehl({"*MKD " + pfad}))
        return false;
    return d->pfadSetzen(ordner + QStringList{name});
}

bool FtpSitzung::hochladen(const QStringList& ordner, const QString& lokalerPfad, const QString& name,
                           bool text)
{
    const std::shared_ptr<Daten> d = m_d;
    if (!namenErlaubt(ordner + QStringList{name})) {
        d->antwort = Text::tr("Unzulässiger Name");
        return false;
    }
    if (!d->bereit())
        return false;
    QString fehler;
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    d->imFaden([&] { code = d->ganzSenden(ordner, lokalerPfad, name, text, QString(), &fehler); });
    d->letzterCode = code;
    d->antwort = fehler.isEmpty() ? Daten::klartext(code, d->antwortText(code)) : fehler;
    d->beschaeftigtSetzen(false);
    return code == CURLE_OK && d->handle;
}

bool FtpSitzung::ablegen(const QStringList& ordner, const QString& lokalerPfad, const QString& teilname,
                         const QString& name, bool text)
{
    FtpAblage datei{ordner, lokalerPfad, teilname, name, text};
    datei.ordnerAnlegen = false;
    bool ok = false;
    ablegen({datei}, [&ok](qsizetype, const FtpAblagestand& stand) {
        ok = stand.ok;
        return true;
    });
    return ok;
}

qsizetype FtpSitzung::ablegen(const QList<FtpAblage>& dateien,
                              const std::function<bool(qsizetype, const FtpAblagestand&)>& nachDatei,
                              const std::function<void(qsizetype, qint64)>& unterwegs)
{
    const std::shared_ptr<Daten> d = m_d;
    return d->ablegen(dateien, nachDatei, unterwegs);
}

qsizetype FtpSitzung::Daten::ablegen(const QList<FtpAblage>& dateien,
                                     const std::function<bool(qsizetype, const FtpAblagestand&)>& nachDatei,
                                     const std::function<void(qsizetype, qint64)>& unterwegs)
{
    if (!bereit()) {
        // Each file fails for the reason, as a call of its own would.
        const FtpAblagestand grund{false, false, antwort};
        for (qsizetype i = 0; i < dateien.size(); ++i) {
            if (!nachDatei(i, grund))
                return i + 1;
        }
        return dateien.size();
    }
    if (dateien.isEmpty())
        return 0;
    // What the worker has done, for the calling thread to tell in order.
    struct Stand
    {
        std::mutex sperre;
        QList<FtpAblagestand> erledigt;
        std::atomic<bool> weiter{true};   // the caller has not asked to stop
        std::atomic<qsizetype> unterwegs{0};   // the file the worker is at
    };
    Stand stand;
    qsizetype erzaehlt = 0;
    bool erzaehlend = false;
    // Tells every file done and not told yet. `nachDatei` may let events
    // run; a call from among them leaves the telling to the one that runs.
    const auto erzaehlen = [&] {
        if (erzaehlend)
            return;
        erzaehlend = true;
        // Read before the files done are told: a file told later is not
        // on its way any more.
        const qsizetype datei = stand.unterwegs.load();
        const qint64 bytes = hochgeladen.load();
        for (;;) {
            FtpAblagestand naechster;
            {
                const std::lock_guard<std::mutex> halten(stand.sperre);
                if (erzaehlt >= stand.erledigt.size())
                    break;
                naechster = stand.erledigt[erzaehlt];
            }
            if (!nachDatei(erzaehlt, naechster))
                stand.weiter = false;
            ++erzaehlt;
        }
        if (unterwegs && datei < dateien.size() && datei >= erzaehlt && stand.weiter)
            unterwegs(datei, bytes);
        erzaehlend = false;
    };
    // The calling thread looks at a steady beat rather than being woken for
    // each file: on a busy machine a wake-up per file costs more than the
    // file's step on a near server.
    QTimer takt;
    takt.setInterval(kErzaehltaktMs);
    QObject::connect(&takt, &QTimer::timeout, erzaehlen);
    if (QCoreApplication::instance())
        takt.start();
    imFaden([&] {
        QSet<QString> bereitsDa;
        for (qsizetype i = 0; i < dateien.size(); ++i) {
            if (i > 0 && dateien[i - 1].pauseMs > 0)
                pausieren(dateien[i - 1].pauseMs, stand.weiter);
            if (abbruchVerlangt() || !stand.weiter)
                break;
            hochgeladen = 0;
            stand.unterwegs = i;
            FtpAblagestand ergebnis = dateiAblegen(dateien[i], bereitsDa);
            if (ergebnis.ok)
                ganzErsetzt(zielpfad(dateien[i]));
            else if (!abbruchVerlangt())
                nachFehlschlag(dateien[i], ergebnis);
            ergebnis.fehlend = fehlend();
            const bool schluss = laufEnde(dateien[i], ergebnis);
            {
                const std::lock_guard<std::mutex> halten(stand.sperre);
                stand.erledigt.append(std::move(ergebnis));
            }
            if (schluss)
                break;
        }
    });
    takt.stop();
    erzaehlen();
    const bool alle = erzaehlt == dateien.size();
    // A run the server ended (a refused rename, silence, gone, a file left
    // aside) tells why.
    const bool serverEnde =
        !stand.erledigt.isEmpty() && laufEnde(dateien[stand.erledigt.size() - 1], stand.erledigt.last());
    antwort = !handle || (!alle && !serverEnde) ? Text::tr("Abgebrochen") : stand.erledigt.last().antwort;
    beschaeftigtSetzen(false);
    return erzaehlt;
}

std::optional<QByteArray> FtpSitzung::holen(const QStringList& ordner, const QString& name, bool text)
{
    const std::shared_ptr<Daten> d = m_d;
    if (!namenErlaubt(ordner + QStringList{name})) {
        d->antwort = Text::tr("Unzulässiger Name");
        return std::nullopt;
    }
    QByteArray daten;
    Auftrag auftrag;
    auftrag.adresse = d->ordnerAdresse(ordner) + QUrl::toPercentEncoding(name);
    auftrag.empfang = &daten;
    auftrag.text = text;
    if (!d->ausfuehren(auftrag))
        return std::nullopt;
    return daten;
}
