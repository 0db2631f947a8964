#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>

#include <optional>

class HttpServerIntern;

// A small HTTP server for tests: it listens on 127.0.0.1 on a free port,
// answers the routes the test sets and counts the requests per path. It runs
// on a thread of its own, so it answers while the code under test waits (in a
// local event loop or not). The test owns it; the destructor stops it.
//
// Every answer closes its connection. A path without a route answers 404
// with a small HTML page.
class HttpServer
{
public:
    struct Antwort
    {
        int status = 200;
        QByteArray koerper;
        QByteArray inhaltstyp = "text/html";
        int verzoegerungMs = 0;                          // wait this long before answering
        bool ohneLaenge = false;                         // no Content-Length: the body ends with the connection
        QList<QPair<QByteArray, QByteArray>> kopfzeilen; // further header lines, e.g. Location
    };

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    bool laeuft() const { return m_port != 0; }
    quint16 port() const { return m_port; }

    // "http://127.0.0.1:<port>" followed by `pfad` (which starts with "/").
    QString adresse(const QString& pfad) const;

    // The answer to GET `pfad`; a path with a query matches its own route
    // first, then the route of the path without the query.
    void route(const QString& pfad, const Antwort& antwort);

    // Requests seen for `pfad` (as requested, query included).
    int anfragen(const QString& pfad) const;

private:
    friend class HttpServerIntern;
    std::optional<Antwort> antwortFuer(const QString& pfad);

    mutable QMutex m_sperre;
    QHash<QString, Antwort> m_routen;
    QHash<QString, int> m_anfragen;
    QThread m_faden;
    HttpServerIntern* m_intern = nullptr;
    quint16 m_port = 0;
};
