#include "platform/scanner.h"

#include "platform/spaetbibliothek.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <sane/sane.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Scanner)
};

// SANE keeps global state: one caller at a time.
QMutex g_sperre;

// SANE and the libraries it pulls in are loaded at the first scanner
// call, not at start-up.
struct Libsane
{
    decltype(&::sane_cancel) cancel = nullptr;
    decltype(&::sane_close) close = nullptr;
    decltype(&::sane_exit) exit = nullptr;
    decltype(&::sane_get_devices) get_devices = nullptr;
    decltype(&::sane_get_parameters) get_parameters = nullptr;
    decltype(&::sane_get_select_fd) get_select_fd = nullptr;
    decltype(&::sane_init) init = nullptr;
    decltype(&::sane_open) open = nullptr;
    decltype(&::sane_read) read = nullptr;
    decltype(&::sane_start) start = nullptr;
    decltype(&::sane_strstatus) strstatus = nullptr;
    QString fehler;   // set when the library cannot be had
};

const Libsane& libsane()
{
    static const Libsane geladen = [] {
        Spaetbibliothek b(QStringLiteral("sane"), 1);
        Libsane f;
        b.holen(f.cancel, "sane_cancel");
        b.holen(f.close, "sane_close");
        b.holen(f.exit, "sane_exit");
        b.holen(f.get_devices, "sane_get_devices");
        b.holen(f.get_parameters, "sane_get_parameters");
        b.holen(f.get_select_fd, "sane_get_select_fd");
        b.holen(f.init, "sane_init");
        b.holen(f.open, "sane_open");
        b.holen(f.read, "sane_read");
        b.holen(f.start, "sane_start");
        b.holen(f.strstatus, "sane_strstatus");
        f.fehler = b.fehler();
        return f;
    }();
    return geladen;
}

QString saneText(SANE_Status status)
{
    return QString::fromLocal8Bit(libsane().strstatus(status));
}

// sane_init on construction, sane_exit when it goes.
class Sitzung
{
public:
    Sitzung()
    {
        m_fehler = libsane().fehler;
        if (m_fehler.isEmpty()) {
            m_status = libsane().init(nullptr, nullptr);
            if (m_status != SANE_STATUS_GOOD)
                m_fehler = saneText(m_status);
        }
    }
    ~Sitzung()
    {
        if (m_status == SANE_STATUS_GOOD)
            libsane().exit();
    }
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;
    // Empty when SANE is ready.
    const QString& fehler() const { return m_fehler; }

private:
    SANE_Status m_status = SANE_STATUS_UNSUPPORTED;
    QString m_fehler;
};

class Geoeffnet
{
public:
    explicit Geoeffnet(const QByteArray& name) { m_status = libsane().open(name.constData(), &m_handle); }
    ~Geoeffnet()
    {
        if (m_status == SANE_STATUS_GOOD) {
            libsane().cancel(m_handle);
            libsane().close(m_handle);
        }
    }
    Geoeffnet(const Geoeffnet&) = delete;
    Geoeffnet& operator=(const Geoeffnet&) = delete;
    SANE_Status status() const { return m_status; }
    SANE_Handle handle() const { return m_handle; }

private:
    SANE_Handle m_handle = nullptr;
    SANE_Status m_status;
};

struct Rahmen
{
    SANE_Parameters p{};
    QByteArray daten;
};

// One sample of `zeile` at sample index `i` as 0..255.
int probe(const char* zeile, int i, int tiefe)
{
    const auto* b = reinterpret_cast<const unsigned char*>(zeile);
    switch (tiefe) {
    case 1: return (b[i / 8] & (0x80 >> (i % 8))) ? 0 : 255;   // a set bit is black
    case 16: {
        quint16 wert = 0;
        std::memcpy(&wert, b + 2 * i, 2);   // machine byte order
        return wert >> 8;
    }
    default: return b[i];
    }
}

int zeilenzahl(const Rahmen& r)
{
    if (r.p.bytes_per_line <= 0)
        return 0;
    return static_cast<int>(r.daten.size() / r.p.bytes_per_line);
}

// The frames of one scan as a picture: grey, interleaved RGB, or three
// single-colour frames.
QImage zusammensetzen(const QList<Rahmen>& rahmen)
{
    if (rahmen.isEmpty())
        return QImage();
    const int breite = rahmen.first().p.pixels_per_line;
    int hoehe = zeilenzahl(rahmen.first());
    for (const Rahmen& r : rahmen)
        hoehe = std::min(hoehe, zeilenzahl(r));
    if (breite <= 0 || hoehe <= 0)
        return QImage();
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::black);
    for (const Rahmen& r : rahmen) {
        const int tiefe = r.p.depth;
        for (int y = 0; y < hoehe; ++y) {
            const char* zeile = r.daten.constData() + static_cast<qsizetype>(y) * r.p.bytes_per_line;
            auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < breite; ++x) {
                const QRgb alt = ziel[x];
                switch (r.p.format) {
                case SANE_FRAME_GRAY: {
                    const int g = probe(zeile, x, tiefe);
                    ziel[x] = qRgb(g, g, g);
                    break;
                }
                case SANE_FRAME_RGB:
                    ziel[x] = qRgb(probe(zeile, 3 * x, tiefe), probe(zeile, 3 * x + 1, tiefe),
                                   probe(zeile, 3 * x + 2, tiefe));
                    break;
                case SANE_FRAME_RED: ziel[x] = qRgb(probe(zeile, x, tiefe), qGreen(alt), qBlue(alt)); break;
                case SANE_FRAME_GREEN: ziel[x] = qRgb(qRed(alt), probe(zeile, x, tiefe), qBlue(alt)); break;
                case SANE_FRAME_BLUE: ziel[x] = qRgb(qRed(alt), qGreen(alt), probe(zeile, x, tiefe)); break;
                default: break;
                }
            }
        }
    }
    return bild;
}

// SANE's backends hand a scan over from a reader thread of their own, and
// sane_cancel stops that thread asynchronously (pthread_cancel). A cancel
// that lands while the thread is still starting, inside its first malloc,
// leaves the allocator's lock held for good and a later allocation waits
// forever. An error the backend reports before any data (a jammed feeder)
// would be answered by exactly such a cancel, so where the backend offers
// a descriptor to wait on, the first read waits until its reader has
// delivered something or ended.
void aufDenLeserWarten(SANE_Handle h)
{
    SANE_Int fd = -1;
    if (libsane().get_select_fd(h, &fd) != SANE_STATUS_GOOD || fd < 0)
        return;
    pollfd bereit{fd, POLLIN, 0};
    while (::poll(&bereit, 1, -1) < 0 && errno == EINTR) {
    }
}

// Reads one frame that sane_start has begun.
SANE_Status rahmenLesen(SANE_Handle h, Rahmen& r)
{
    aufDenLeserWarten(h);
    SANE_Status status = libsane().get_parameters(h, &r.p);
    if (status != SANE_STATUS_GOOD)
        return status;
    if (r.p.lines > 0 && r.p.bytes_per_line > 0)
        r.daten.reserve(static_cast<qsizetype>(r.p.lines) * r.p.bytes_per_line);
    SANE_Byte puffer[32 * 1024];
    for (;;) {
        SANE_Int gelesen = 0;
        status = libsane().read(h, puffer, sizeof puffer, &gelesen);
        if (status == SANE_STATUS_EOF)
            return SANE_STATUS_GOOD;
        if (status != SANE_STATUS_GOOD)
            return status;
        r.daten.append(reinterpret_cast<const char*>(puffer), gelesen);
    }
}

} // namespace

namespace Scanner {

Liste geraete()
{
    const QMutexLocker sperre(&g_sperre);
    Liste liste;
    const Sitzung sitzung;
    if (!sitzung.fehler().isEmpty()) {
        liste.fehler = sitzung.fehler();
        return liste;
    }
    const SANE_Device** geraete = nullptr;
    const SANE_Status status = libsane().get_devices(&geraete, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        liste.fehler = saneText(status);
        return liste;
    }
    for (int i = 0; geraete && geraete[i]; ++i) {
        const SANE_Device* g = geraete[i];
        liste.geraete.append({QString::fromLocal8Bit(g->name),
                              QStringLiteral("%1 %2 (%3)")
                                  .arg(QString::fromLocal8Bit(g->vendor), QString::fromLocal8Bit(g->model),
                                       QString::fromLocal8Bit(g->type))});
    }
    return liste;
}

Bild erfassen(const QString& geraet)
{
    const QMutexLocker sperre(&g_sperre);
    Bild ergebnis;
    const Sitzung sitzung;
    if (!sitzung.fehler().isEmpty()) {
        ergebnis.fehler = sitzung.fehler();
        return ergebnis;
    }
    QByteArray name = geraet.toLocal8Bit();
    if (name.isEmpty()) {
        const SANE_Device** geraete = nullptr;
        if (libsane().get_devices(&geraete, SANE_FALSE) != SANE_STATUS_GOOD || !geraete || !geraete[0]) {
            ergebnis.fehler = Text::tr("Es wurde kein Scanner gefunden.");
            return ergebnis;
        }
        name = geraete[0]->name;
    }
    const Geoeffnet offen(name);
    if (offen.status() != SANE_STATUS_GOOD) {
        ergebnis.fehler = Text::tr("Der Scanner %1 kann nicht geöffnet werden: %2")
                              .arg(QString::fromLocal8Bit(name), saneText(offen.status()));
        return ergebnis;
    }
    QList<Rahmen> rahmen;
    for (;;) {
        SANE_Status status = libsane().start(offen.handle());
        Rahmen r;
        if (status == SANE_STATUS_GOOD)
            status = rahmenLesen(offen.handle(), r);
        if (status == SANE_STATUS_CANCELLED)
            return ergebnis;
        if (status != SANE_STATUS_GOOD) {
            ergebnis.fehler = Text::tr("Der Scanner meldet: %1").arg(saneText(status));
            return ergebnis;
        }
        const bool letzter = r.p.last_frame;
        rahmen.append(std::move(r));
        if (letzter || rahmen.size() >= 3)
            break;
    }
    ergebnis.bild = zusammensetzen(rahmen);
    if (ergebnis.bild.isNull())
        ergebnis.fehler = Text::tr("Der Scanner hat kein Bild geliefert.");
    return ergebnis;
}

} // namespace Scanner
