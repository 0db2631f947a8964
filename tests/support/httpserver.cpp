/*
 * Answers HTTP requests from a table of routes on a second thread. HttpServerIntern lives there
 * with the sockets: it collects a request up to the blank line, asks HttpServer::antwortFuer() for
 * the answer and writes it, at once or after a timer. The test's thread fills the routes and reads
 * the counters, and `m_sperre` guards both tables between the two threads.
 */
#include "support/httpserver.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Lives on the server's thread: the listening socket and its connections.
class HttpServerIntern : public QObject
{
public:
    explicit HttpServerIntern(HttpServer& server) : m_server(server) {}

    // Has to run on the server's thread, because a socket belongs to the thread that creates it.
    // Returns 0 when listening fails.
    quint16 starten()
    {
        m_tcp = new QTcpServer(this);
        connect(m_tcp, &QTcpServer::newConnection, this, &HttpServerIntern::annehmen);
        if (!m_tcp->listen(QHostAddress::LocalHost, 0))
            return 0;
        return m_tcp->serverPort();
    }

    // Closes the listening socket and every connection; timers of delayed
    // answers are children of their connection and go with it.
    void beenden()
    {
        delete m_tcp;
        m_tcp = nullptr;
    }

private:
    void annehmen()
    {
        // Several connections may be waiting by the time this slot runs, so it takes them until
        // none is left.
        while (QTcpSocket* verbindung = m_tcp->nextPendingConnection()) {
            // Parented to the server socket, so beenden() removes it.
            auto* empfangen = new QByteArray;
            // The buffer lives exactly as long as its socket, whether that goes after a disconnect
            // or through beenden().
            connect(verbindung, &QObject::destroyed, [empfangen] { delete empfangen; });
            connect(verbindung, &QTcpSocket::disconnected, verbindung, &QObject::deleteLater);
            connect(verbindung, &QTcpSocket::readyRead, verbindung, [this, verbindung, empfangen] {
                if (empfangen->contains("\r\n\r\n"))
                    return;   // one request per connection; the rest is ignored
                empfangen->append(verbindung->readAll());
                // A request may arrive in pieces, such as "GET /a HT" and then the rest. Only the
                // header is waited for, not a body.
                if (empfangen->contains("\r\n\r\n"))
                    beantworten(verbindung, *empfangen);
            });
        }
    }

    void beantworten(QTcpSocket* verbindung, const QByteArray& anfrage)
    {
        // "GET /a?x=1 HTTP/1.1" yields "/a?x=1"; the method is not looked at, and a line without a
        // space counts as "/".
        const QList<QByteArray> zeile = anfrage.left(anfrage.indexOf("\r\n")).split(' ');
        const QString pfad = zeile.size() >= 2 ? QString::fromLatin1(zeile.at(1)) : QString("/");
        HttpServer::Antwort antwort;
        if (const auto gefunden = m_server.antwortFuer(pfad)) {
            antwort = *gefunden;
        } else {
            antwort.status = 404;
            antwort.koerper = "<html><body><h1>Not Found</h1></body></html>";
        }
        if (antwort.verzoegerungMs <= 0) {
            senden(verbindung, antwort);
            return;
        }
        auto* uhr = new QTimer(verbindung);
        uhr->setSingleShot(true);
        // `antwort` is captured by value, since the local one is gone when the timer fires.
        connect(uhr, &QTimer::timeout, verbindung, [this, verbindung, antwort] {
            senden(verbindung, antwort);
        });
        uhr->start(antwort.verzoegerungMs);
    }

    static QByteArray grund(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    void senden(QTcpSocket* verbindung, const HttpServer::Antwort& antwort)
    {
        // The client may have hung up during the delay.
        if (verbindung->state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray kopf = "HTTP/1.1 " + QByteArray::number(antwort.status) + ' '
                          + grund(antwort.status) + "\r\n";
        kopf += "Content-Type: " + antwort.inhaltstyp + "\r\n";
        if (!antwort.ohneLaenge)
            kopf += "Content-Length: " + QByteArray::number(antwort.koerper.size()) + "\r\n";
        kopf += "Connection: close\r\n";
        for (const auto& [name, wert] : antwort.kopfzeilen)
            kopf += name + ": " + wert + "\r\n";
        kopf += "\r\n";
        verbindung->write(kopf + antwort.koerper);
        // Closes only after the pending bytes are written; with `ohneLaenge` this close is what
        // marks the end of the body.
        verbindung->disconnectFromHost();
    }

    HttpServer& m_server;
    QTcpServer* m_tcp = nullptr;
};

HttpServer::HttpServer()
{
    m_intern = new HttpServerIntern(*this);
    m_intern->moveToThread(&m_faden);
    m_faden.start();
    quint16 port = 0;
    // Blocks until starten() has run on the other thread, so `port` may be captured by reference
    // and is final when the constructor returns.
    QMetaObject::invokeMethod(m_intern, [&] { port = m_intern->starten(); },
                              Qt::BlockingQueuedConnection);
    m_port = port;
}

HttpServer::~HttpServer()
{
    // The sockets must go on their own thread while its event loop still runs. Only after wait()
    // may this thread delete `m_intern`.
    QMetaObject::invokeMethod(m_intern, [this] { m_intern->beenden(); },
                              Qt::BlockingQueuedConnection);
    m_faden.quit();
    m_faden.wait();
    delete m_intern;
}

QString HttpServer::adresse(const QString& pfad) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pfad);
}

void HttpServer::route(const QString& pfad, const Antwort& antwort)
{
    QMutexLocker sperre(&m_sperre);
    // Replaces an earlier answer for the same path; a delayed answer already under way keeps its
    // copy.
    m_routen.insert(pfad, antwort);
}

int HttpServer::anfragen(const QString& pfad) const
{
    QMutexLocker sperre(&m_sperre);
    return m_anfragen.value(pfad);
}

std::optional<HttpServer::Antwort> HttpServer::antwortFuer(const QString& pfad)
{
    QMutexLocker sperre(&m_sperre);
    // Counted before the lookup, so 404s count too, and "/a?x=1" does not add to "/a".
    ++m_anfragen[pfad];
    if (const auto it = m_routen.constFind(pfad); it != m_routen.constEnd())
        return *it;
    const qsizetype frage = pfad.indexOf('?');
    if (frage >= 0) {
        if (const auto it = m_routen.constFind(pfad.left(frage)); it != m_routen.constEnd())
            return *it;
    }
    return std::nullopt;
}
