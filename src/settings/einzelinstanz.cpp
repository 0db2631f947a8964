#include "settings/einzelinstanz.h"

#include "platform/dialoge.h"
#include "platform/lokalsocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// The one request and its answer; a peer that answers anything else is not a
// copy of this program. The request may carry the start's key file after a
// blank, percent-encoded so it holds neither blank nor line end.
constexpr char kBitte[] = "Lumora: nach vorne";
constexpr char kAntwort[] = "Lumora: ok\n";

constexpr int kVerbindenMs = 2000;
constexpr int kSperreMs = 10000;
// A running copy answers from its event loop, which a long step of its own
// may hold up for any time. After this long without an answer the start
// says that the copy is busy and waits on, until it answers or the user
// gives up.
constexpr int kStillMs = 1000;
constexpr int kSchrittMs = 50;
// A copy that hangs up without an answer is ending (or dropped a request it
// found too late): the check is made again, this often.
constexpr int kVersuche = 3;
constexpr int kPauseMs = 100;

QPointer<Einzelinstanz> g_programm;

// The lock the check runs under: a kernel lock on a file beside the socket.
// The kernel lets go of it when the process ends, however it ends, so it is
// never left stale; and taking it writes nothing, where a lock file of its
// own would be synced to disk on every start. Not had within kSperreMs, the
// check goes on without it.
class Pruefsperre
{
public:
    explicit Pruefsperre(const QString& pfad)
        : m_datei(::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        QElapsedTimer uhr;
        uhr.start();
        while (m_datei >= 0 && ::flock(m_datei, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || uhr.elapsed() > kSperreMs) {
                ::close(std::exchange(m_datei, -1));
                return;
            }
            QThread::msleep(10);
        }
    }
    ~Pruefsperre()
    {
        if (m_datei >= 0)
            ::close(m_datei);
    }
    Pruefsperre(const Pruefsperre&) = delete;
    Pruefsperre& operator=(const Pruefsperre&) = delete;

private:
    int m_datei;
};

QString nutzerkennung()
{
    return QString::number(::getuid());
}

QByteArray bitte(const QString& uebergabe)
{
    QByteArray zeile(kBitte);
    if (!uebergabe.isEmpty())
        zeile += ' ' + uebergabe.toUtf8().toPercentEncoding();
    return zeile + '\n';
}

// The handed-over file of a request line, or no value when the line is not a
// request of this program.
std::optional<QString> uebergabeAus(QByteArray zeile)
{
    if (!zeile.endsWith('\n'))
        return std::nullopt;
    zeile.chop(1);
    if (zeile == kBitte)
        return QString();
    const QByteArray vorn = QByteArray(kBitte) + ' ';
    if (!zeile.startsWith(vorn))
        return std::nullopt;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(zeile.mid(vorn.size())));
}

} // namespace

Einzelinstanz::Einzelinstanz(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{
}

Einzelinstanz::~Einzelinstanz() = default;

QString Einzelinstanz::privaterOrdner(const QString& basis)
{
    if (!basis.isEmpty())
        QDir().mkpath(basis);
    return Socketordner::eigenerOrdner(basis, QStringLiteral("lumora-") + nutzerkennung());
}

QString Einzelinstanz::name(const QString& titel, const QString& laufzeitordner, const QStringList& ausweichorte)
{
    QString ordner = Socketordner::privat(laufzeitordner) ? laufzeitordner : QString();
    for (qsizetype i = 0; ordner.isEmpty() && i < ausweichorte.size(); ++i)
        ordner = privaterOrdner(ausweichorte[i]);
    if (ordner.isEmpty())
        return QString();
    return QDir(ordner).filePath(titel + QLatin1Char('-') + nutzerkennung());
}

QString Einzelinstanz::name(const QString& titel)
{
    // Without a runtime folder of its own the session may still have a safe
    // temporary folder; failing that, the user's own cache folder is one.
    return name(titel, Socketordner::laufzeitordner(),
                {QDir::tempPath(), QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)});
}

bool Einzelinstanz::aktivieren(const QString& uebergabe)
{
    if (m_server)
        return true;
    if (m_name.isEmpty()) {
        m_grund = tr("Es gibt keinen Ordner, den nur Sie betreten dürfen.");
        return true;
    }

    // Two copies started together must not both take the name or remove each
    // other's socket: the check runs under a lock beside the socket.
    const Pruefsperre sperre(m_name + QStringLiteral(".lock"));

    for (int versuch = 1;; ++versuch) {
        switch (anfragen(uebergabe)) {
        case Antwort::Kopie:
            return false;
        case Antwort::Abgebrochen:
            m_grund = tr("Der Start wurde abgebrochen, während das laufende Programm beschäftigt war.");
            return false;
        case Antwort::Fremder:
            m_grund = tr("Unter %1 antwortet ein anderes Programm.").arg(m_name);
            return true;
        case Antwort::Getrennt:
            if (versuch < kVersuche) {
                QThread::msleep(kPauseMs);
                continue;
            }
            m_grund = tr("Das Programm unter %1 beendet jede Verbindung ohne Antwort.").arg(m_name);
            return true;
        case Antwort::Keiner:
            break;
        }
        break;
    }
    m_grund = lauschen() ? QString() : tr("%1 kann nicht angelegt werden.").arg(m_name);
    return true;
}

Einzelinstanz::Antwort Einzelinstanz::anfragen(const QString& uebergabe) const
{
    Lokalsocket socket;
    if (!socket.verbinden(m_name, kVerbindenMs))
        return Antwort::Keiner;
    // The key file is for the user's own copy alone.
    if (!socket.gleicherNutzer())
        return Antwort::Fremder;
    socket.schreiben(bitte(uebergabe));
    if (!socket.warteBisGeschrieben(kVerbindenMs))
        return socket.verbunden() ? Antwort::Fremder : Antwort::Getrennt;
    return antwortAbwarten(socket);
}

Einzelinstanz::Antwort Einzelinstanz::antwortAbwarten(Lokalsocket& socket)
{
    // Only a copy of the user's own can listen in the user's private folder,
    // so silence means a busy copy, never a stranger: the start waits, and
    // says so once the wait is noticeable. Going on would open a second
    // program on the same files, and the busy copy would still take the key.
    const QDeadlineTimer still(kStillMs);
    std::unique_ptr<Warteanzeige> anzeige;
    bool abgebrochen = false;
    while (!socket.zeileDa()) {
        if (socket.vorhanden() > kHoechstlaenge)
            return Antwort::Fremder;
        if (!socket.verbunden())
            return socket.vorhanden() > 0 ? Antwort::Fremder : Antwort::Getrennt;
        if (abgebrochen)
            return Antwort::Abgebrochen;
        if (!anzeige && still.hasExpired() && QCoreApplication::instance())
            anzeige = Dialoge::instanz().warten(
                tr("Lumora läuft schon und ist gerade beschäftigt.\n"
                   "Dieser Start wartet, bis es antwortet."),
                [&abgebrochen] { abgebrochen = true; });
        socket.warteAufDaten(anzeige ? kSchrittMs : int(std::max<qint64>(still.remainingTime(), kSchrittMs)));
        if (anzeige)
            QCoreApplication::processEvents();
    }
    return socket.zeileLesen(kHoechstlaenge) == kAntwort ? Antwort::Kopie : Antwort::Fremder;
}

bool Einzelinstanz::lauschen()
{
    auto* server = new Lokalserver(this);
    Lokalserver::Ergebnis ergebnis = server->lauschen(m_name);
    // Nobody answered, so a socket left there belongs to a copy that ended
    // without removing it.
    if (ergebnis == Lokalserver::Ergebnis::Belegt && Lokalserver::entfernen(m_name))
        ergebnis = server->lauschen(m_name);
    if (ergebnis != Lokalserver::Ergebnis::Ok) {
        delete server;
        return false;
    }
    connect(server, &Lokalserver::neueVerbindung, this, &Einzelinstanz::verbindungAnnehmen);
    m_server = server;
    return true;
}

void Einzelinstanz::verbindungAnnehmen()
{
    while (Lokalsocket* socket = m_server->naechsteVerbindung()) {
        connect(socket, &Lokalsocket::getrennt, socket, &QObject::deleteLater);
        // A request is one short line: a longer one is not read into memory,
        // and a peer that sends nothing does not hold the connection.
        socket->setzeLesegrenze(kHoechstlaenge + 1);
        QTimer::singleShot(m_leerlaufMs, socket, [socket] { socket->abbrechen(); });
        connect(socket, &Lokalsocket::lesbar, this, [this, socket] { anfrageLesen(socket); });
    }
}

void Einzelinstanz::anfrageLesen(Lokalsocket* socket)
{
    if (!socket->zeileDa()) {
        if (socket->vorhanden() > kHoechstlaenge)
            socket->abbrechen();
        return;
    }
    // A start that gave up waiting for this copy (or ended) has withdrawn its
    // request: it is not carried out behind the user's back.
    if (socket->gegenstelleFort()) {
        socket->abbrechen();
        return;
    }
    const std::optional<QString> datei = uebergabeAus(socket->zeileLesen(kHoechstlaenge + 1));
    if (datei)
        socket->schreiben(kAntwort);
    socket->trennen();
    if (datei)
        emit nachVorne(*datei);
}

bool Vorinstanz_aktivieren(const QString& titel, const QString& uebergabe)
{
    if (titel.isEmpty())
        return true;
    if (g_programm)
        return true;
    auto* instanz = new Einzelinstanz(Einzelinstanz::name(titel), QCoreApplication::instance());
    if (!instanz->aktivieren(uebergabe)) {
        delete instanz;
        return false;
    }
    g_programm = instanz;
    if (!instanz->grund().isEmpty())
        Dialoge::instanz().meldung(Einzelinstanz::tr("Es lässt sich nicht prüfen, ob %1 schon läuft: %2\n"
                                                     "Ein weiterer Start öffnet ein zweites Programm.")
                                       .arg(titel, instanz->grund()),
                                   titel, Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
    return true;
}

Einzelinstanz* Einzelinstanz_des_Programms()
{
    return g_programm;
}
