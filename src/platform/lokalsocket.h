#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <sys/types.h>

class QSocketNotifier;

// A connection over a Unix-domain stream socket, with the few operations the
// single-instance check and the companion link need. Qt's local sockets
// would do the same, but they live in Qt's network library, which with its
// own dependencies would be loaded at every start-up for the check alone.
class Lokalsocket : public QObject
{
    Q_OBJECT

public:
    explicit Lokalsocket(QObject* parent = nullptr);
    ~Lokalsocket() override;

    // Connects to the socket at `pfad`; a full queue on the other side is
    // waited for at most `ms`. False when nobody listens there.
    bool verbinden(const QString& pfad, int ms);
    bool verbunden() const { return m_fd >= 0; }

    // The user the process at the other end runs as; none when unknown.
    std::optional<uid_t> gegenstelle() const;
    // True when the process at the other end runs as this process's user.
    bool gleicherNutzer() const;

    // Queues `daten`; what the socket does not take at once is sent from the
    // event loop (or by warteBisGeschrieben()).
    void schreiben(const QByteArray& daten);
    qint64 zuSchreiben() const { return m_ausgang.size(); }

    qint64 vorhanden() const { return m_eingang.size(); }
    // True once the other side has closed its end: what it sent before is
    // still here to read, but nobody waits for an answer any more.
    bool gegenstelleFort() const { return m_gegenstelleFort; }
    bool zeileDa() const { return m_eingang.contains('\n'); }
    // The next line with its line end, or as much as `hoechstens` allows.
    QByteArray zeileLesen(qint64 hoechstens);
    QByteArray allesLesen();
    // At most this many bytes are held unread; the socket is not read further
    // until some are taken. 0: no limit.
    void setzeLesegrenze(qint64 bytes);

    // For callers without an event loop: waits for bytes to arrive or for
    // everything queued to be sent. False on timeout or a closed connection.
    bool warteAufDaten(int ms);
    bool warteBisGeschrieben(int ms);

    // Ends the connection at once; unsent bytes are dropped.
    void abbrechen();
    // Ends the connection once everything queued has been sent.
    void trennen();

signals:
    void lesbar();
    // The connection ended, from either side.
    void getrennt();

private:
    friend class Lokalserver;
    void uebernehmen(int fd);
    void einlesen();
    bool ausgebenSoweitMoeglich();
    void beenden();

    int m_fd = -1;
    QSocketNotifier* m_lesen = nullptr;
    QSocketNotifier* m_schreiben = nullptr;
    QByteArray m_eingang;
    QByteArray m_ausgang;
    qint64 m_lesegrenze = 0;
    bool m_trennenNachSenden = false;
    bool m_gegenstelleFort = false;
};

// The listening side: a socket file only its user may connect to.
class Lokalserver : public QObject
{
    Q_OBJECT

public:
    enum class Ergebnis { Ok, Belegt, Fehler };

    explicit Lokalserver(QObject* parent = nullptr);
    // Stops listening and removes the socket file.
    ~Lokalserver() override;

    // Listens at `pfad`. Belegt when a socket file is there already.
    Ergebnis lauschen(const QString& pfad);
    bool lauscht() const { return m_fd >= 0; }

    // A connection that arrived from a process of this user, owned by this
    // server until the caller gives it another parent; null when none waits.
    // What listens here serves its user alone: a connection of another user
    // is closed unread.
    Lokalsocket* naechsteVerbindung();

    // Removes a socket file left at `pfad`; true when none is there now.
    static bool entfernen(const QString& pfad);

signals:
    void neueVerbindung();

private:
    void annehmen();

    int m_fd = -1;
    QString m_pfad;
    QSocketNotifier* m_melder = nullptr;
    QList<Lokalsocket*> m_wartend;
};

// Where a socket of this user may lie: a folder nobody else can enter, so
// nobody else can take a socket's name, hold its lock or connect to it.
namespace Socketordner {

// True when `ordner` is a real folder (not a link) of this process's user
// that nobody else may enter or list.
bool privat(const QString& ordner);

// The session's runtime folder ($XDG_RUNTIME_DIR, links resolved) when it is
// private; "" otherwise.
QString laufzeitordner();

// The folder `name` below `basis`, made for the user alone when it is
// missing. One that is there must be a real folder of the user's own; access
// others had to it is taken away. "" when no such folder can be had, for
// example when someone else made one of that name first.
QString eigenerOrdner(const QString& basis, const QString& name);

} // namespace Socketordner
