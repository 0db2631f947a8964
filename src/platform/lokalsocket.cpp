/*
 * Runs Unix-domain stream connections directly on system calls, and vets the folders their socket
 * files may lie in. Incoming bytes go through a notifier into one buffer, which the owner empties;
 * outgoing bytes queue in another, sent at once as far as possible and the rest when the socket
 * becomes writable. The listener wraps accepted descriptors in connection objects and hands out
 * those whose peer runs as the same user. In both classes a descriptor of -1 means closed, and a
 * connection's notifiers exist exactly while its descriptor is open.
 */
#include "platform/lokalsocket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// The address of `pfad`; false when the path is too long for one.
bool adresse(const QString& pfad, sockaddr_un& ziel)
{
    const QByteArray name = QFile::encodeName(pfad);
    ziel = sockaddr_un{};
    ziel.sun_family = AF_UNIX;
    // The name needs room for its closing zero, which the zeroed structure supplies: with Linux's
    // 108-byte field, 107 encoded bytes pass and 108 are refused.
    if (name.isEmpty() || name.size() >= qsizetype(sizeof ziel.sun_path))
        return false;
    std::memcpy(ziel.sun_path, name.constData(), size_t(name.size()));
    return true;
}

int neuerSocket()
{
    // Reading and accepting loop until the call would block, so the socket must be non-blocking.
    // Close-on-exec keeps started programs from inheriting it.
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Waits for `ereignis` on `fd`; false on timeout or error.
bool warten(int fd, short ereignis, const QDeadlineTimer& frist)
{
    pollfd p{fd, ereignis, 0};
    for (;;) {
        // Computed anew each round, so a signal does not lengthen the wait. An expired deadline
        // gives 0, which still polls once.
        const int rest = int(std::clamp<qint64>(frist.remainingTime(), 0, 1 << 30));
        const int n = ::poll(&p, 1, frist.isForever() ? -1 : rest);
        // An error or hang-up also ends the wait here; the recv or send that follows finds out
        // which it was.
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

// ---------------------------------------------------------------- socket

Lokalsocket::Lokalsocket(QObject* parent)
    : QObject(parent)
{
}

Lokalsocket::~Lokalsocket()
{
    // The notifiers go before the socket they watch.
    delete m_lesen;
    delete m_schreiben;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Lokalsocket::verbinden(const QString& pfad, int ms)
{
    abbrechen();
    sockaddr_un ziel;
    if (!adresse(pfad, ziel))
        return false;
    const int fd = neuerSocket();
    if (fd < 0)
        return false;
    // A local connect completes at once, or fails at once, unless the
    // listener's queue is full: then it is tried again until the time is up.
    const QDeadlineTimer frist(ms);
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel) != 0) {
        // Other errors are final: a missing file or a socket file without a listener fails at the
        // first try. The deadline is looked at only after a failure, so `ms` = 0 still makes one
        // attempt.
        if ((errno != EAGAIN && errno != EINTR) || frist.hasExpired()) {
            ::close(fd);
            return false;
        }
        QThread::msleep(5);
    }
    uebernehmen(fd);
    return true;
}

void Lokalsocket::uebernehmen(int fd)
{
    // From here this object owns `fd` and closes it. Both verbinden() and the server's annehmen()
    // come through here.
    m_fd = fd;
    m_gegenstelleFort = false;
    m_lesen = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_lesen, &QSocketNotifier::activated, this, &Lokalsocket::einlesen);
    m_schreiben = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    // An idle socket is nearly always writable, so this notifier would fire without pause; it is
    // on only while bytes wait.
    m_schreiben->setEnabled(false);
    connect(m_schreiben, &QSocketNotifier::activated, this, [this] { ausgebenSoweitMoeglich(); });
}

std::optional<uid_t> Lokalsocket::gegenstelle() const
{
    ucred kennung{};
    socklen_t laenge = sizeof kennung;
    if (m_fd < 0 || ::getsockopt(m_fd, SOL_SOCKET, SO_PEERCRED, &kennung, &laenge) != 0)
        return std::nullopt;
    return kennung.uid;
}

bool Lokalsocket::gleicherNutzer() const
{
    // An unknown peer gives an empty optional, which equals no user id, so it counts as a
    // stranger.
    return gegenstelle() == ::getuid();
}

void Lokalsocket::schreiben(const QByteArray& daten)
{
    if (m_fd < 0)
        return;
    m_ausgang += daten;
    // Errors show later, from the event loop, as they would for a write
    // that had to wait: the caller goes on with its own steps first.
    if (!ausgebenSoweitMoeglich())
        QTimer::singleShot(0, this, [this] { beenden(); });
}

// Sends what the socket takes now; false when the connection is broken.
bool Lokalsocket::ausgebenSoweitMoeglich()
{
    while (m_fd >= 0 && !m_ausgang.isEmpty()) {
        // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE, which ends the
        // program by default; this way it is an ordinary error.
        const ssize_t n = ::send(m_fd, m_ausgang.constData(), size_t(m_ausgang.size()), MSG_NOSIGNAL);
        if (n > 0) {
            // The socket may take only part: of 100 bytes queued and 60 sent, 40 stay at the front
            // for the next round.
            m_ausgang.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            m_schreiben->setEnabled(true);
            return true;
        }
        return false;
    }
    if (m_schreiben)
        m_schreiben->setEnabled(false);
    // Completes a trennen() that found bytes still queued.
    if (m_fd >= 0 && m_trennenNachSenden)
        beenden();
    return true;
}

void Lokalsocket::einlesen()
{
    bool ende = false;
    const qsizetype vorher = m_eingang.size();
    while (m_fd >= 0) {
        qint64 platz = 64 * 1024;
        // With a limit of 100000 and 90000 bytes held, at most 10000 are read; the next round
        // finds no room and stops without calling recv.
        if (m_lesegrenze > 0)
            platz = std::min(platz, m_lesegrenze - m_eingang.size());
        if (platz <= 0)
            break;
        char puffer[64 * 1024];
        const ssize_t n = ::recv(m_fd, puffer, size_t(platz), 0);
        if (n > 0) {
            m_eingang.append(puffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes means the peer closed its end. errno is consulted only for a negative result,
        // as it is not set otherwise.
        ende = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    // A full buffer is not read further until the owner takes from it.
    if (m_lesen)
        m_lesen->setEnabled(m_lesegrenze <= 0 || m_eingang.size() < m_lesegrenze);
    if (ende)
        m_gegenstelleFort = true;
    // A slot on lesbar() may delete this object, so no member is touched afterwards unless the
    // pointer still holds. The signal comes before beenden() so that the last bytes are announced
    // before getrennt().
    QPointer<Lokalsocket> selbst(this);
    if (m_eingang.size() > vorher)
        emit lesbar();
    if (selbst && ende)
        beenden();
}

QByteArray Lokalsocket::zeileLesen(qint64 hoechstens)
{
    const qsizetype ende = m_eingang.indexOf('\n');
    // From "ab\ncd" a limit of 10 takes "ab\n" and a limit of 2 takes "ab". Without a line end the
    // unfinished line is returned, so ask zeileDa() first when only whole lines will do.
    const qsizetype laenge = std::min<qint64>(ende < 0 ? m_eingang.size() : ende + 1, hoechstens);
    const QByteArray zeile = m_eingang.left(laenge);
    m_eingang.remove(0, laenge);
    // Room has been made, so reading resumes if einlesen() had paused it.
    if (m_lesen && m_fd >= 0)
        m_lesen->setEnabled(true);
    return zeile;
}

QByteArray Lokalsocket::allesLesen()
{
    if (m_lesen && m_fd >= 0)
        m_lesen->setEnabled(true);
    return std::exchange(m_eingang, QByteArray());
}

void Lokalsocket::setzeLesegrenze(qint64 bytes)
{
    m_lesegrenze = bytes;
}

bool Lokalsocket::warteAufDaten(int ms)
{
    const QDeadlineTimer frist(ms);
    const qsizetype vorher = m_eingang.size();
    while (m_fd >= 0 && m_eingang.size() == vorher) {
        if (!warten(m_fd, POLLIN, frist))
            return false;
        einlesen();
    }
    return m_eingang.size() > vorher;
}

bool Lokalsocket::warteBisGeschrieben(int ms)
{
    const QDeadlineTimer frist(ms);
    while (m_fd >= 0 && !m_ausgang.isEmpty()) {
        if (!warten(m_fd, POLLOUT, frist))
            return false;
        if (!ausgebenSoweitMoeglich()) {
            beenden();
            return false;
        }
    }
    return m_fd >= 0;
}

void Lokalsocket::abbrechen()
{
    // beenden() leaves this buffer alone, so unsent bytes must be dropped here or they would go
    // out on a later connection.
    m_ausgang.clear();
    beenden();
}

void Lokalsocket::trennen()
{
    if (m_ausgang.isEmpty()) {
        beenden();
        return;
    }
    m_trennenNachSenden = true;
}

void Lokalsocket::beenden()
{
    if (m_fd < 0)
        return;
    // This may run inside a notifier's own signal: they go later, but watch
    // nothing from now on.
    for (QSocketNotifier* melder : {std::exchange(m_lesen, nullptr), std::exchange(m_schreiben, nullptr)}) {
        // Both notifiers exist whenever the descriptor is open, so neither is null. They must stop
        // before the close, since the system may give the same number to another file.
        melder->setEnabled(false);
        melder->deleteLater();
    }
    ::close(m_fd);
    // The state is reset before the signal, so a slot sees a closed connection and may connect
    // again. Received bytes stay readable.
    m_fd = -1;
    m_trennenNachSenden = false;
    emit getrennt();
}

// ---------------------------------------------------------------- server

Lokalserver::Lokalserver(QObject* parent)
    : QObject(parent)
{
}

Lokalserver::~Lokalserver()
{
    if (m_fd < 0)
        return;
    delete m_melder;
    ::close(m_fd);
    QFile::remove(m_pfad);
}

Lokalserver::Ergebnis Lokalserver::lauschen(const QString& pfad)
{
    if (m_fd >= 0)
        return Ergebnis::Fehler;
    sockaddr_un ziel;
    if (!adresse(pfad, ziel))
        return Ergebnis::Fehler;
    const int fd = neuerSocket();
    if (fd < 0)
        return Ergebnis::Fehler;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel) != 0) {
        // Kept before close() can change errno. A leftover file also gives EADDRINUSE, so Belegt
        // does not prove that anyone is listening.
        const bool belegt = errno == EADDRINUSE;
        ::close(fd);
        return belegt ? Ergebnis::Belegt : Ergebnis::Fehler;
    }
    // The user alone may connect.
    if (::chmod(ziel.sun_path, S_IRUSR | S_IWUSR | S_IXUSR) != 0 || ::listen(fd, 50) != 0) {
        ::close(fd);
        ::unlink(ziel.sun_path);
        return Ergebnis::Fehler;
    }
    // Set only on success: the destructor then removes only a socket file this server made, not
    // one that made lauschen() report Belegt.
    m_fd = fd;
    m_pfad = pfad;
    m_melder = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, &Lokalserver::annehmen);
    return Ergebnis::Ok;
}

void Lokalserver::annehmen()
{
    bool neu = false;
    for (;;) {
        // On Linux an accepted socket does not inherit these flags from the listener, so they are
        // requested again.
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        auto* socket = new Lokalsocket(this);
        socket->uebernehmen(fd);
        m_wartend.append(socket);
        neu = true;
    }
    // Three connections accepted in one pass give one signal, so the receiver should call
    // naechsteVerbindung() until it returns null.
    if (neu)
        emit neueVerbindung();
}

Lokalsocket* Lokalserver::naechsteVerbindung()
{
    while (!m_wartend.isEmpty()) {
        Lokalsocket* socket = m_wartend.takeFirst();
        // A connection that has already closed has no peer to ask and is discarded like a
        // stranger's.
        if (socket->gleicherNutzer())
            return socket;
        socket->abbrechen();
        socket->deleteLater();
    }
    return nullptr;
}

bool Lokalserver::entfernen(const QString& pfad)
{
    return !QFile::exists(pfad) || QFile::remove(pfad);
}

// ---------------------------------------------------------------- folders

namespace Socketordner {

bool privat(const QString& ordner)
{
    struct stat info{};
    return !ordner.isEmpty() && ::lstat(QFile::encodeName(ordner).constData(), &info) == 0
           && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString laufzeitordner()
{
    const QString angegeben = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // privat() refuses links, so they are resolved first. A folder that does not exist resolves to
    // "", which privat() refuses too.
    const QString ordner = angegeben.isEmpty() ? QString() : QFileInfo(angegeben).canonicalFilePath();
    return privat(ordner) ? ordner : QString();
}

QString eigenerOrdner(const QString& basis, const QString& name)
{
    if (basis.isEmpty() || name.isEmpty())
        return QString();
    const QString ordner = QDir(basis).filePath(name);
    const QByteArray pfad = QFile::encodeName(ordner);
    if (::mkdir(pfad.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return QString();
    // Someone else may have made the name first, as a folder or as a link to
    // one: only a real folder of this user's own will do.
    struct stat info{};
    if (::lstat(pfad.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return QString();
    // Only reached once the folder is known to be real and the user's own, because chmod would
    // follow a link. A folder with mode 0755 becomes 0700.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(pfad.constData(), S_IRWXU) != 0)
        return QString();
    return privat(ordner) ? ordner : QString();
}

} // namespace Socketordner
