/*
 * Sends numbered steps as text lines over a local socket and hands each reply back to the step
 * that waits for it. On the client, schritt() writes a line and waits in a nested event loop,
 * while lesen() cuts the incoming bytes into lines, files the replies in m_antworten by id and
 * wakes the waiting loops. On the server, starten() claims the socket path, annehmen() gives each
 * connection its own buffer, and bearbeiten() answers first and runs the topic's handler later.
 * Both sides use the same escaping and line limit. A topic has to be registered before a client
 * names it, or its step is answered as failed.
 */
#include "platform/ddeverbindung.h"

#include "platform/lokalsocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringDecoder>
#include <QTimer>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DdeVerbindung)
};

// These words go over the wire: DdeServer::bearbeiten() compares the fifth field with "none" to
// decide whether a link opens the topic.
QString artWort(DdeVerbindung::Art art)
{
    switch (art) {
    case DdeVerbindung::Art::Manuell: return QStringLiteral("manual");
    case DdeVerbindung::Art::Benachrichtigung: return QStringLiteral("notify");
    case DdeVerbindung::Art::Keine: break;
    }
    return QStringLiteral("none");
}

// Afterwards the field holds no raw Tab or line end, so those that zeile() adds are the only
// separators. The backslash is doubled too; otherwise a backslash followed by a plain t would come
// back as a Tab.
QString maskieren(const QString& feld)
{
    QString aus;
    aus.reserve(feld.size());
    for (const QChar c : feld) {
        switch (c.unicode()) {
        case '\\': aus += QStringLiteral("\\\\"); break;
        case '\t': aus += QStringLiteral("\\t"); break;
        case '\r': aus += QStringLiteral("\\r"); break;
        case '\n': aus += QStringLiteral("\\n"); break;
        default: aus += c;
        }
    }
    return aus;
}

// Undoes maskieren() in one pass from left to right. Each backslash uses up the character after
// it, so two backslashes and a t give one backslash and a t, not a Tab; replacing the escapes one
// kind after another would get that wrong.
QString demaskieren(QStringView feld)
{
    QString aus;
    aus.reserve(feld.size());
    for (qsizetype i = 0; i < feld.size(); ++i) {
        const QChar c = feld.at(i);
        // A backslash at the very end has no partner and stays as it is.
        if (c != QLatin1Char('\\') || i + 1 == feld.size()) {
            aus += c;
            continue;
        }
        const QChar n = feld.at(++i);
        switch (n.unicode()) {
        case 't': aus += QLatin1Char('\t'); break;
        case 'r': aus += QLatin1Char('\r'); break;
        case 'n': aus += QLatin1Char('\n'); break;
        // Covers the doubled backslash; an unknown escape loses its backslash and keeps its
        // character.
        default: aus += n;
        }
    }
    return aus;
}

// Takes the complete lines out of `puffer`. False when a line grows past the
// limit: the peer does not speak the protocol.
bool zeilenNehmen(QByteArray& puffer, QList<QByteArray>& zeilen)
{
    qsizetype ende;
    while ((ende = puffer.indexOf('\n')) >= 0) {
        // The line feed counts: 65535 bytes plus the line feed make exactly 65536 and pass, one
        // byte more fails. Lines taken before the long one stay in `zeilen`.
        if (ende + 1 > Dde::kZeilenlaenge)
            return false;
        zeilen << puffer.left(ende);
        puffer.remove(0, ende + 1);
    }
    // What remains has no line feed yet. At 65535 bytes one can still follow within the limit, at
    // 65536 no longer.
    return puffer.size() < Dde::kZeilenlaenge;
}

} // namespace

namespace Dde {

QString socketpfad(const QString& dienst)
{
    const QString ordner = Socketordner::laufzeitordner();
    // The empty path is the refusal that verbinden() and starten() test for before they touch a
    // socket.
    if (ordner.isEmpty() || dienst.isEmpty())
        return {};
    return QDir(ordner).filePath(dienst.toLower());
}

// The length is not checked here: callers keep the whole line within kZeilenlaenge, since the
// receiver ends the connection over a longer one.
QByteArray zeile(const QStringList& felder)
{
    QStringList maskiert;
    maskiert.reserve(felder.size());
    for (const QString& f : felder)
        maskiert << maskieren(f);
    // In UTF-8 no byte of a multi-byte character equals a line feed, so the receiver can cut lines
    // from raw bytes before decoding them.
    return maskiert.join(QLatin1Char('\t')).toUtf8() + '\n';
}

QStringList felder(const QByteArray& zeile)
{
    if (zeile.size() >= kZeilenlaenge)
        return {};
    // Each line is judged by itself: a character cut off at its end counts as an error instead of
    // being held over for another call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(zeile);
    if (utf8.hasError())
        return {};
    // A raw CR here belongs to the line end of a peer that writes CR LF; a CR inside a field
    // arrives escaped.
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    QStringList aus;
    // Splitting comes before unescaping, so an escaped Tab stays inside its field.
    for (const QStringView teil : QStringView(text).split(QLatin1Char('\t')))
        aus << demaskieren(teil);
    return aus;
}

} // namespace Dde

// ---------------------------------------------------------------- client

DdeVerbindung::DdeVerbindung(const QString& dienst, const QString& thema, QObject* parent)
    : QObject(parent)
    , m_dienst(dienst)
    , m_thema(thema)
{
}

DdeVerbindung::~DdeVerbindung()
{
    trennen();
}

bool DdeVerbindung::verbunden() const
{
    return m_socket && m_socket->verbunden();
}

bool DdeVerbindung::verbinden(int ms)
{
    if (verbunden())
        return true;
    // After a drop m_socket still points to the dead socket, because the handler below does not
    // clear it. This removes it together with any half line in m_puffer, which must not run into
    // the new connection's first line.
    trennen();
    const QString pfad = Dde::socketpfad(m_dienst);
    if (pfad.isEmpty())
        return false;

    // Replies go into the key texts: only a service of the same user speaks.
    auto* socket = new Lokalsocket(this);
    if (!socket->verbinden(pfad, ms) || !socket->gleicherNutzer()) {
        delete socket;
        return false;
    }
    m_socket = socket;
    connect(socket, &Lokalsocket::lesbar, this, &DdeVerbindung::lesen);
    // Waiting steps are woken first; they find verbunden() false and give up.
    connect(socket, &Lokalsocket::getrennt, this, [this, socket] {
        if (socket != m_socket)
            return;
        emit antwortEingetroffen();
        emit getrennt();
    });
    return true;
}

// m_socket is cleared first, so verbunden() is false for whoever looks from here on. The socket is
// disconnected before it is aborted, so ending the connection from this side does not emit
// getrennt(). It is deleted later because lesen() can call this from within the socket's own
// signal.
void DdeVerbindung::trennen()
{
    if (!m_socket)
        return;
    Lokalsocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abbrechen();
    socket->deleteLater();
    m_puffer.clear();
    // Steps still waiting see the connection gone.
    emit antwortEingetroffen();
}

DdeVerbindung::Ergebnis DdeVerbindung::verknuepfen(const QString& element, Art art)
{
    return schritt({QStringLiteral("link"), m_thema, element, artWort(art)});
}

DdeVerbindung::Ergebnis DdeVerbindung::anfragen(const QString& element)
{
    return schritt({QStringLiteral("request"), m_thema, element});
}

DdeVerbindung::Ergebnis DdeVerbindung::senden(const QString& element, const QString& text)
{
    return schritt({QStringLiteral("poke"), m_thema, element, text});
}

// An ok from DdeServer means that the command arrived for a known topic, not that it has run.
DdeVerbindung::Ergebnis DdeVerbindung::ausfuehren(const QString& befehl)
{
    return schritt({QStringLiteral("execute"), m_thema, befehl});
}

DdeVerbindung::Ergebnis DdeVerbindung::schritt(const QStringList& felder)
{
    if (!verbunden())
        return {false, Text::tr("Keine Verbindung mit dem DDE-Server")};
    const quint64 id = m_naechsteId++;
    // The first step of a connection object, with command x on topic T, sends the fields 1,
    // execute, T, x; the reply's fields are 1, ok.
    m_socket->schreiben(Dde::zeile(QStringList{QString::number(id)} + felder));

    // The step waits in a loop of its own, so the window stays responsive; a
    // step started meanwhile waits for its own reply inside this one.
    ++m_wartend;
    // Measures the whole wait, since replies to other steps wake this loop as well: with 5000 ms
    // allowed and a wake-up after 1200, the timer starts again with 3800.
    QElapsedTimer seit;
    seit.start();
    QEventLoop schleife;
    QTimer uhr;
    uhr.setSingleShot(true);
    connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
    connect(this, &DdeVerbindung::antwortEingetroffen, &schleife, &QEventLoop::quit);
    // Tested before sleeping, so a reply that came in while an inner step was waiting is found at
    // once.
    while (!m_antworten.contains(id) && verbunden()) {
        const qint64 rest = m_wartezeit - seit.elapsed();
        if (rest <= 0)
            break;
        uhr.start(int(rest));
        schleife.exec();
    }
    --m_wartend;

    // Looked up before the connection is tested, so a reply that came just before the end still
    // counts.
    if (m_antworten.contains(id))
        return m_antworten.take(id);
    if (!verbunden())
        return {false, Text::tr("Die Verbindung mit dem DDE-Server ist abgebrochen")};
    return {false, Text::tr("Der DDE-Server antwortet nicht")};
}

void DdeVerbindung::lesen()
{
    if (!m_socket)
        return;
    m_puffer += m_socket->allesLesen();
    QList<QByteArray> zeilen;
    if (!zeilenNehmen(m_puffer, zeilen)) {
        trennen();
        return;
    }
    bool antwort = false;
    for (const QByteArray& z : zeilen) {
        const QStringList f = Dde::felder(z);
        // Id 0 is never given to a step, so these lines answer nobody and go straight out as a
        // signal.
        if (f.size() >= 4 && f.at(0) == QLatin1String("0") && f.at(1) == QLatin1String("notify")) {
            emit geaendert(f.at(3));
            continue;
        }
        bool zahl = false;
        // value() gives an empty string for a missing field, so a line that felder() refused fails
        // the number test and is skipped.
        const quint64 id = f.value(0).toULongLong(&zahl);
        // Only a step that still waits takes its reply; a late one is dropped.
        if (!zahl || id == 0 || id >= m_naechsteId || f.size() < 2)
            continue;
        if (f.at(1) == QLatin1String("ok"))
            m_antworten.insert(id, {true, f.value(2)});
        else
            m_antworten.insert(id, {false, f.value(2)});
        antwort = true;
    }
    if (antwort)
        emit antwortEingetroffen();
}

// ---------------------------------------------------------------- server

DdeServer::DdeServer(QObject* parent)
    : QObject(parent)
{
}

DdeServer::~DdeServer() = default;

// Registering a name again, in whatever case, replaces its earlier handlers.
void DdeServer::themaAnmelden(const QString& thema, Thema behandlung)
{
    m_themen.insert(thema.toLower(), std::move(behandlung));
}

bool DdeServer::laeuft() const
{
    return m_server && m_server->lauscht();
}

bool DdeServer::starten(const QString& dienst)
{
    if (laeuft())
        return true;
    const QString pfad = Dde::socketpfad(dienst);
    if (pfad.isEmpty())
        return false;
    // A socket another running program answers on stays its own; one nobody
    // answers on was left by a program that ended.
    Lokalsocket probe;
    if (probe.verbinden(pfad, 500))
        return false;
    Lokalserver::entfernen(pfad);
    auto* server = new Lokalserver(this);
    if (server->lauschen(pfad) != Lokalserver::Ergebnis::Ok) {
        delete server;
        return false;
    }
    connect(server, &Lokalserver::neueVerbindung, this, &DdeServer::annehmen);
    // Set only once listening has succeeded, so a failed start can be tried again.
    m_server = server;
    return true;
}

void DdeServer::annehmen()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (Lokalsocket* socket = m_server->naechsteVerbindung()) {
        connect(socket, &Lokalsocket::getrennt, socket, &QObject::deleteLater);
        // A line may arrive in pieces; the buffer keeps the rest between signals and lives as long
        // as the connection's handler.
        auto puffer = std::make_shared<QByteArray>();
        connect(socket, &Lokalsocket::lesbar, this, [this, socket, puffer] {
            *puffer += socket->allesLesen();
            QList<QByteArray> zeilen;
            const bool ok = zeilenNehmen(*puffer, zeilen);
            for (const QByteArray& z : zeilen)
                bearbeiten(socket, Dde::felder(z));
            if (!ok)
                socket->abbrechen();
        });
    }
}

// Missing fields read as empty strings, so a short line ends in one of the failure replies instead
// of reading past the list.
void DdeServer::bearbeiten(Lokalsocket* socket, const QStringList& f)
{
    const QString id = f.value(0);
    auto antworten = [&](bool ok, const QString& text = QString()) {
        QStringList zeile{id, ok ? QStringLiteral("ok") : QStringLiteral("fehler")};
        if (!text.isEmpty())
            zeile << text;
        socket->schreiben(Dde::zeile(zeile));
    };
    const QString schritt = f.value(1);
    const auto thema = m_themen.constFind(f.value(2).toLower());
    if (thema == m_themen.constEnd()) {
        antworten(false, QStringLiteral("Unbekanntes Thema"));
        return;
    }
    // Handlers run after the reply went out: a handler that shows a message
    // box must not keep the client waiting.
    auto danach = [this](std::function<void()> tun) {
        // Handlers are passed as copies, so they do not depend on the entry in m_themen when they
        // run. With `this` as context, they are dropped if the server is gone by then.
        QTimer::singleShot(0, this, std::move(tun));
    };
    if (schritt == QLatin1String("link") && f.size() >= 5) {
        antworten(true);
        if (thema->geoeffnet && f.at(4) != QLatin1String("none"))
            danach(thema->geoeffnet);
    } else if (schritt == QLatin1String("execute") && f.size() >= 4) {
        antworten(true);
        if (thema->ausfuehren)
            danach([tun = thema->ausfuehren, befehl = f.at(3)] { tun(befehl); });
    } else {
        // Only the number tells the cases apart: a request gives 2, while a link without its kind
        // field, being too short for the branch above, gives 1.
        const int nummer = (schritt == QLatin1String("request") || schritt == QLatin1String("poke"))
                               ? kKeinElement
                               : kUnbekannterSchritt;
        antworten(false, QStringLiteral("Dieses Thema hat keine Elemente"));
        if (thema->fehler)
            danach([tun = thema->fehler, nummer] { tun(nummer); });
    }
}
