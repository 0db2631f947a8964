// The single-instance messages on the local socket, both ways, of any bytes.
// As the running copy: a later start sends the bytes; the copy answers its
// one answer and comes to the front once exactly when the first line is the
// program's request, says and does nothing otherwise, always ends the
// connection, and still answers the next start. As a later start: whatever
// answers on the socket with the bytes and hangs up, the start ends (a copy
// took its key) exactly when the first line is the program's answer, and
// returns at once.
#include "fuzzumgebung.h"

#include "platform/lokalsocket.h"
#include "settings/einzelinstanz.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kAntwort[] = "Lumora: ok\n";
constexpr int kLeerlaufMs = 20;
// Well below the limit per input, so a wait that runs out is reported as
// the property it breaks.
constexpr int kWartezeitMs = 2000;

QByteArray ersteZeile(const QByteArray& bytes)
{
    const qsizetype ende = bytes.indexOf('\n');
    return ende < 0 ? QByteArray() : bytes.left(ende + 1);
}

// ------------------------------------------------------- as the running copy

struct Gespraech
{
    QByteArray erhalten;
    bool beendet = false;
};

// Sends `bytes` as a later start would and waits until the copy hangs up.
Gespraech senden(const QString& name, const QByteArray& bytes)
{
    Gespraech g;
    Lokalsocket socket;
    if (!socket.verbinden(name, 1000))
        Fuzzumgebung::verletzt("the copy listens");
    QEventLoop schleife;
    QObject::connect(&socket, &Lokalsocket::lesbar, [&] { g.erhalten += socket.allesLesen(); });
    QObject::connect(&socket, &Lokalsocket::getrennt, &schleife, &QEventLoop::quit);
    QTimer::singleShot(kWartezeitMs, &schleife, &QEventLoop::quit);
    socket.schreiben(bytes);
    if (socket.verbunden())
        schleife.exec();
    g.beendet = !socket.verbunden();
    return g;
}

void alsKopie(const QByteArray& bytes)
{
    static Einzelinstanz* kopie = [] {
        auto* e = new Einzelinstanz(Einzelinstanz::name(QStringLiteral("Kopie")));
        e->setzeLeerlaufMs(kLeerlaufMs);
        if (!e->aktivieren())
            Fuzzumgebung::verletzt("the copy holds the name");
        return e;
    }();
    QStringList vorne;
    const QMetaObject::Connection verbindung =
        QObject::connect(kopie, &Einzelinstanz::nachVorne, [&](const QString& datei) { vorne << datei; });
    const Gespraech g = senden(kopie->servername(), bytes);
    QObject::disconnect(verbindung);

    if (!g.beendet)
        Fuzzumgebung::verletzt("the copy ends every connection", bytes);
    if (g.erhalten != QByteArray() && g.erhalten != kAntwort)
        Fuzzumgebung::verletzt("the copy answers its one answer or nothing", bytes + "\n--- answer: " + g.erhalten);
    if (vorne.size() != (g.erhalten == kAntwort ? 1 : 0))
        Fuzzumgebung::verletzt("the copy comes to the front once exactly when it answers", bytes);
    if (!vorne.isEmpty() && !ersteZeile(bytes).startsWith("Lumora: nach vorne"))
        Fuzzumgebung::verletzt("only the program's request brings the copy to the front", bytes);
    if (ersteZeile(bytes) == "Lumora: nach vorne\n" && vorne != QStringList{QString()})
        Fuzzumgebung::verletzt("the program's request without a key brings the copy to the front", bytes);

    const Gespraech naechster = senden(kopie->servername(), "Lumora: nach vorne\n");
    if (naechster.erhalten != kAntwort)
        Fuzzumgebung::verletzt("the copy still answers the next start", bytes);
}

// ------------------------------------------------------- as a later start

// Answers every connection, once its first line has come, with `antwort` and
// hangs up; on a thread of its own, since a start waits without an event loop.
class Gegenstelle
{
public:
    explicit Gegenstelle(const QString& name)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        const QByteArray pfad = QFile::encodeName(name);
        if (m_fd < 0 || size_t(pfad.size()) >= sizeof adresse.sun_path)
            Fuzzumgebung::verletzt("the stand-in copy has a socket");
        std::copy(pfad.begin(), pfad.end(), adresse.sun_path);
        ::unlink(adresse.sun_path);
        if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(m_fd, 4) != 0)
            Fuzzumgebung::verletzt("the stand-in copy listens");
        std::thread([this] { bedienen(); }).detach();
    }

    void setzeAntwort(const QByteArray& antwort)
    {
        const std::lock_guard<std::mutex> sperre(m_mutex);
        m_antwort = antwort;
    }

private:
    void bedienen()
    {
        for (;;) {
            const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            char c = 0;
            while (::read(fd, &c, 1) == 1 && c != '\n') {
            }
            QByteArray antwort;
            {
                const std::lock_guard<std::mutex> sperre(m_mutex);
                antwort = m_antwort;
            }
            for (qsizetype gesendet = 0; gesendet < antwort.size();) {
                const ssize_t n = ::send(fd, antwort.constData() + gesendet, size_t(antwort.size() - gesendet),
                                         MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                gesendet += n;
            }
            ::close(fd);
        }
    }

    int m_fd = -1;
    std::mutex m_mutex;
    QByteArray m_antwort;
};

void alsStart(const QByteArray& bytes)
{
    static const QString name = Einzelinstanz::name(QStringLiteral("Gegenstelle"));
    static Gegenstelle* gegenstelle = new Gegenstelle(name);
    gegenstelle->setzeAntwort(bytes);
    QElapsedTimer uhr;
    uhr.start();
    bool weiter = true;
    {
        Einzelinstanz start(name);
        weiter = start.aktivieren(QStringLiteral("/home/a b/carabus.txt"));
        if (weiter && start.haeltInstanz())
            Fuzzumgebung::verletzt("a start that found something listening does not take its place", bytes);
    }
    if (weiter != (ersteZeile(bytes) != kAntwort))
        Fuzzumgebung::verletzt("a start ends exactly when the first line is the program's answer", bytes);
    if (uhr.elapsed() >= kWartezeitMs)
        Fuzzumgebung::verletzt("a start returns once the other side has hung up", bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes = Fuzzumgebung::bytes(daten, groesse);
    alsKopie(bytes);
    alsStart(bytes);
    return 0;
}
