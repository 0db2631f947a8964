#include "settings/einzelinstanz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>

#include <unistd.h>

namespace {

// The one request and its answer; a peer that answers anything else is not a
// copy of this program.
constexpr char kBitte[] = "Lumora: nach vorne\n";
constexpr char kAntwort[] = "Lumora: ok\n";

// A running copy may be busy for a moment before its event loop answers.
constexpr int kVerbindenMs = 2000;
constexpr int kAntwortMs = 5000;
constexpr int kSperreMs = 10000;

QPointer<Einzelinstanz> g_programm;

} // namespace

Einzelinstanz::Einzelinstanz(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{
}

Einzelinstanz::~Einzelinstanz() = default;

QString Einzelinstanz::name(const QString& titel, const QString& laufzeitordner)
{
    const QString einfach = titel + QLatin1Char('-') + QString::number(::getuid());
    if (laufzeitordner.isEmpty() || !QFileInfo(laufzeitordner).isDir())
        return einfach;
    return QDir(laufzeitordner).filePath(einfach);
}

QString Einzelinstanz::name(const QString& titel)
{
    return name(titel, qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

bool Einzelinstanz::aktivieren()
{
    if (m_server)
        return true;

    // Two copies started together must not both take the name or remove each
    // other's socket: the check runs under a lock beside the socket.
    const QString sperrpfad = QDir::isAbsolutePath(m_name)
                                  ? m_name + QStringLiteral(".lock")
                                  : QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock"));
    QLockFile sperre(sperrpfad);
    sperre.tryLock(kSperreMs);   // without the lock the check still works, only less strictly

    switch (anfragen()) {
    case Antwort::Kopie:
        return false;
    case Antwort::Fremder:
        return true;
    case Antwort::Keiner:
        break;
    }
    lauschen();
    return true;
}

Einzelinstanz::Antwort Einzelinstanz::anfragen() const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kVerbindenMs))
        return Antwort::Keiner;
    socket.write(kBitte);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kVerbindenMs))
            return Antwort::Fremder;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAntwortMs))
            return Antwort::Fremder;
    }
    return socket.readLine() == kAntwort ? Antwort::Kopie : Antwort::Fremder;
}

bool Einzelinstanz::lauschen()
{
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        // Nobody answered, so a socket left there belongs to a copy that ended
        // without removing it.
        if (server->serverError() != QAbstractSocket::AddressInUseError
            || !QLocalServer::removeServer(m_name) || !server->listen(m_name)) {
            delete server;
            return false;
        }
    }
    connect(server, &QLocalServer::newConnection, this, &Einzelinstanz::verbindungAnnehmen);
    m_server = server;
    return true;
}

void Einzelinstanz::verbindungAnnehmen()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kBitte) {
                emit nachVorne();
                socket->write(kAntwort);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool Vorinstanz_aktivieren(const QString& titel)
{
    if (titel.isEmpty())
        return true;
    if (g_programm)
        return true;
    auto* instanz = new Einzelinstanz(Einzelinstanz::name(titel), QCoreApplication::instance());
    if (!instanz->aktivieren()) {
        delete instanz;
        return false;
    }
    g_programm = instanz;
    return true;
}

Einzelinstanz* Einzelinstanz_des_Programms()
{
    return g_programm;
}
