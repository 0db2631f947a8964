#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Lokalserver;
class Lokalsocket;

// Dynamic data exchange between two programs of the same user, over a local
// socket in the session's runtime folder. A program that serves a service
// listens on the socket named after the service (in lower case, since service
// names match without regard to case); a client connects to it and talks
// about one topic.
//
// The conversation is a line protocol in UTF-8. Each line is fields separated
// by Tabs; a backslash, Tab, CR or LF inside a field is written "\\", "\t",
// "\r", "\n".
//   client:  <id> link <topic> <item> <manual|notify|none>
//            <id> request <topic> <item>
//            <id> poke <topic> <item> <text>
//            <id> execute <topic> <command>
//   server:  <id> ok [<text>]          the step succeeded (a request's text)
//            <id> fehler <text>         the step failed
//            0 notify <topic> <item>    an item with a notify link changed
// Ids are positive and count up per connection; every step waits for the
// reply with its own id.
namespace Dde {

// The socket of a service in the session's runtime folder ($XDG_RUNTIME_DIR),
// when that is a folder of this user that nobody else may enter
// (Socketordner::laufzeitordner()); "" otherwise, and then no link is made or
// served.
QString socketpfad(const QString& dienst);

// One line of fields, and back. A line that is too long or not UTF-8 gives
// no fields.
QByteArray zeile(const QStringList& felder);
QStringList felder(const QByteArray& zeile);

// No line of the protocol is longer than this (bytes, line end included).
constexpr int kZeilenlaenge = 64 * 1024;

} // namespace Dde

// The client side: one connection to a service and topic.
class DdeVerbindung : public QObject
{
    Q_OBJECT

public:
    enum class Art { Keine, Manuell, Benachrichtigung };

    // The result of one step: ok, and a request's text; or the failure's text.
    struct Ergebnis
    {
        bool ok = false;
        QString text;
    };

    DdeVerbindung(const QString& dienst, const QString& thema, QObject* parent = nullptr);
    ~DdeVerbindung() override;

    // Connects when not connected, waiting at most `ms` while the service's
    // queue is full. True when connected.
    bool verbinden(int ms);
    bool verbunden() const;
    void trennen();

    // The steps. Each waits for its reply, at most wartezeit() milliseconds,
    // with the event loop running; no reply in time counts as a failure.
    Ergebnis verknuepfen(const QString& element, Art art);
    Ergebnis anfragen(const QString& element);
    Ergebnis senden(const QString& element, const QString& text);
    Ergebnis ausfuehren(const QString& befehl);

    int wartezeit() const { return m_wartezeit; }
    void setzeWartezeit(int ms) { m_wartezeit = ms; }

    // True while a step waits for its reply.
    bool wartet() const { return m_wartend > 0; }

signals:
    // The service signalled a change of an item with a notify link.
    void geaendert(const QString& element);
    // The connection ended.
    void getrennt();
    // A reply arrived (the waiting steps look whether it is theirs).
    void antwortEingetroffen();

private:
    Ergebnis schritt(const QStringList& felder);
    void lesen();

    QString m_dienst;
    QString m_thema;
    Lokalsocket* m_socket = nullptr;
    QByteArray m_puffer;
    quint64 m_naechsteId = 1;
    QHash<quint64, Ergebnis> m_antworten;
    int m_wartezeit = 5000;
    int m_wartend = 0;
};

// The server side: the program's own service with its topics. A client that
// links an item of a topic opens that topic. Only programs of the same user
// are served; a connection from anyone else is closed unanswered.
class DdeServer : public QObject
{
    Q_OBJECT

public:
    struct Thema
    {
        // A client opened the topic (run after the reply went out).
        std::function<void()> geoeffnet;
        // An execute command on the topic; accepted whatever it does.
        std::function<void(const QString&)> ausfuehren;
        // A step on the topic failed, with its error number.
        std::function<void(int)> fehler;
    };

    // Error numbers the server reports.
    static constexpr int kUnbekannterSchritt = 1;   // not a step of the protocol
    static constexpr int kKeinElement = 2;          // the topic serves no items

    explicit DdeServer(QObject* parent = nullptr);
    ~DdeServer() override;

    void themaAnmelden(const QString& thema, Thema behandlung);

    // Listens as `dienst`. A socket left behind by a program that ended is
    // taken over; one that another running program answers on is not.
    bool starten(const QString& dienst);
    bool laeuft() const;

private:
    void annehmen();
    void bearbeiten(Lokalsocket* socket, const QStringList& felder);

    Lokalserver* m_server = nullptr;
    QHash<QString, Thema> m_themen;   // by lower-case name
};
