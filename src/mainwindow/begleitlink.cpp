#include "mainwindow/begleitlink.h"

#include "formatter/formatieren.h"
#include "platform/ddeverbindung.h"
#include "platform/dialoge.h"
#include "platform/programmstart.h"
#include "shared/einstellungen.h"
#include "shared/hauptfensterzustand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

const QString& element(Begleiter::Feld feld)
{
    static const QString namen[] = {QStringLiteral("genus"), QStringLiteral("spec"),
                                    QStringLiteral("zeigname"), QStringLiteral("Meldung")};
    return namen[int(feld)];
}

constexpr Begleiter::Feld kAlle[] = {Begleiter::Feld::Genus, Begleiter::Feld::spec,
                                     Begleiter::Feld::ZeigName, Begleiter::Feld::Meldung};

// A connection attempt to a companion that is not there fails at once; one
// that is there is made within this time.
constexpr int kVerbindenMs = 1000;
constexpr int kNeuVersuchMs = 100;

// Counts an exchange as going on for its lifetime.
struct Austausch
{
    explicit Austausch(int& zaehler) : z(zaehler) { ++z; }
    ~Austausch() { --z; }
    int& z;
};

} // namespace

Begleitlink::Begleitlink(Begleitumgebung& umgebung, QObject* parent)
    : QObject(parent)
    , m_umgebung(umgebung)
    , m_verbindung(new DdeVerbindung(QStringLiteral("quendrix"), QStringLiteral("namen"), this))
{
    connect(m_verbindung, &DdeVerbindung::geaendert, this, &Begleitlink::meldungEingetroffen);
    // A companion that ends takes every link with it.
    connect(m_verbindung, &DdeVerbindung::getrennt, this, [this] {
        if (m_links[int(Feld::Genus)] || m_links[int(Feld::Meldung)])
            schliessen();
    });
    m_nachher.setInterval(20);
    connect(&m_nachher, &QTimer::timeout, this, &Begleitlink::aufgeschobeneMeldung);
}

Begleitlink::~Begleitlink() = default;

void Begleitlink::setzeWartezeit(int ms)
{
    m_verbindung->setzeWartezeit(ms);
}

bool Begleitlink::verknuepft() const
{
    return m_links[int(Feld::Genus)] && m_verbindung->verbunden();
}

void Begleitlink::ereignisse()
{
    QCoreApplication::processEvents();
}

bool Begleitlink::anfragen(Feld feld)
{
    if (!m_links[int(feld)])
        return false;
    Austausch a(m_austausch);
    const auto r = m_verbindung->anfragen(element(feld));
    if (r.ok)
        text(feld) = r.text;
    return r.ok;
}

bool Begleitlink::senden(Feld feld)
{
    if (!m_links[int(feld)])
        return false;
    Austausch a(m_austausch);
    return m_verbindung->senden(element(feld), text(feld)).ok;
}

// Failures are reported only once the companion has answered in this run.
void Begleitlink::melden(bool ok, const QString& text)
{
    if (ok || Hauptfensterzustand.DDE_Status != QLatin1String("OK"))
        return;
    Dialoge::instanz().meldung(text, QStringLiteral("DDE-Verbindung"));
}

bool Begleitlink::verknuepfen(Feld feld, bool benachrichtigen)
{
    const auto r = m_verbindung->verknuepfen(
        element(feld), benachrichtigen ? DdeVerbindung::Art::Benachrichtigung : DdeVerbindung::Art::Manuell);
    m_links[int(feld)] = r.ok;
    melden(r.ok, r.text);
    return r.ok;
}

void Begleitlink::schliessen()
{
    for (Feld f : kAlle) {
        if (m_links[int(f)] && m_verbindung->verbunden())
            m_verbindung->verknuepfen(element(f), DdeVerbindung::Art::Keine);
        m_links[int(f)] = false;
    }
    m_verbindung->trennen();
    m_umgebung.ddeMenues(false);
}

void Begleitlink::nichtVerbunden()
{
    schliessen();
    Genus.clear();
    spec.clear();
}

// Starts the companion and waits, the window responsive, until it takes a
// connection or the start time is over. False when it could not be started;
// whether it came up tells the connection.
bool Begleitlink::starten()
{
    Genus = spec = ZeigName = QStringLiteral("Start");
    const QString programm = Einstellungen.Datenbankprogramm;
    if (!Programmstart::instanz().starten(programm, {}))
        return false;
    m_startWartet = true;
    QElapsedTimer seit;
    seit.start();
    bool da = false;
    while (!(da = m_verbindung->verbinden(kVerbindenMs)) && seit.elapsed() < m_startfrist) {
        QEventLoop pause;
        QTimer::singleShot(kNeuVersuchMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
    m_startWartet = false;
    // A copy that never came up may still be on its way: another start
    // would only add a second one.
    m_stummGestartet = da ? QString() : programm;
    return true;
}

void Begleitlink::DDE(const QString& typ)
{
    // The wait for a started companion decides the link and the ticks; a
    // call from inside it (the window stays responsive) would start and wait
    // once more.
    if (m_startWartet)
        return;
    Meldung.clear();
    if (typ == QLatin1String("ABBRUCH") || Einstellungen.Datenbankprogramm.isEmpty()) {
        schliessen();
        return;
    }
    {
        Austausch a(m_austausch);

        // The probe. A companion that takes the connection runs, whatever its
        // Meldung holds: starting it again would make a second copy.
        if (m_links[int(Feld::Meldung)])
            m_verbindung->verknuepfen(element(Feld::Meldung), DdeVerbindung::Art::Keine);
        m_links[int(Feld::Meldung)] = false;
        bool laeuft = m_verbindung->verbinden(kVerbindenMs);
        if (!laeuft) {
            melden(false, m_verbindung->verknuepfen(element(Feld::Meldung), DdeVerbindung::Art::Benachrichtigung).text);
            melden(false, m_verbindung->anfragen(element(Feld::Meldung)).text);
        } else {
            m_stummGestartet.clear();
            bool antwortet = verknuepfen(Feld::Meldung, true);
            if (antwortet) {
                const auto r = m_verbindung->anfragen(element(Feld::Meldung));
                melden(r.ok, r.text);
                antwortet = r.ok;
                if (r.ok)
                    Meldung = r.text;
                if (!Meldung.isEmpty())
                    Hauptfensterzustand.DDE_Status = QStringLiteral("OK");
            }
            // A companion that takes the connection but gives no reply in
            // time would make each of the link steps wait as long again.
            if (!antwortet) {
                nichtVerbunden();
                return;
            }
        }

        if (!laeuft) {
            if (typ.toUpper() != QLatin1String("STARTEN")) {
                Dialoge::instanz().meldung(QStringLiteral("Keine Verbindung mit DDE-Server"),
                                           QStringLiteral("Aufbau DDE-Verbindung"));
                nichtVerbunden();
                return;
            }
            // Started before in this run and never came up: one start, one wait.
            if (m_stummGestartet == Einstellungen.Datenbankprogramm) {
                nichtVerbunden();
                return;
            }
            if (!starten()) {
                nichtVerbunden();
                return;
            }
        }

        // The link steps: the genus link's failure is not reported, the
        // others are.
        m_links[int(Feld::Genus)] =
            m_verbindung->verknuepfen(element(Feld::Genus), DdeVerbindung::Art::Manuell).ok;
        verknuepfen(Feld::spec, false);
        verknuepfen(Feld::ZeigName, false);
        verknuepfen(Feld::Meldung, true);
        if (!m_links[int(Feld::Genus)]) {
            // A link that never came up must not look open.
            nichtVerbunden();
            return;
        }
        m_umgebung.ddeMenues(true);
    }
    Meldung_LinkNotify();
}

void Begleitlink::Peek_Click()
{
    if (!verknuepft())
        return;
    {
        Austausch a(m_austausch);
        senden(Feld::Genus);
        senden(Feld::spec);
        anfragen(Feld::Meldung);
    }
    ereignisse();
}

void Begleitlink::Zeigen_Click(const QString& befehl)
{
    if (!verknuepft())
        return;
    {
        Austausch a(m_austausch);
        if (!senden(Feld::Genus))
            return;
    }
    ereignisse();
    {
        Austausch a(m_austausch);
        if (!senden(Feld::ZeigName))
            return;
    }
    ereignisse();
    {
        Austausch a(m_austausch);
        if (!m_links[int(Feld::Meldung)] || !m_verbindung->ausfuehren(befehl).ok)
            return;
    }
    ereignisse();
}

bool Begleitlink::beschaeftigt() const
{
    return m_austausch > 0 || m_verbindung->wartet() || Formatieren_laeuft();
}

void Begleitlink::meldungEingetroffen(const QString& element)
{
    if (element.compare(QLatin1String("Meldung"), Qt::CaseInsensitive) != 0)
        return;
    m_aufgeschoben = true;
    if (beschaeftigt()) {
        m_nachher.start();
        return;
    }
    // Handled from the event loop, not inside the read of the socket.
    QTimer::singleShot(0, this, &Begleitlink::aufgeschobeneMeldung);
}

void Begleitlink::aufgeschobeneMeldung()
{
    if (!m_aufgeschoben || beschaeftigt())
        return;
    m_nachher.stop();
    m_aufgeschoben = false;
    Meldung_LinkNotify();
}

void Begleitlink::Meldung_LinkNotify()
{
    if (!verknuepft())
        return;
    bool ok;
    {
        Austausch a(m_austausch);
        ok = anfragen(Feld::Genus) && anfragen(Feld::spec) && anfragen(Feld::Meldung);
    }
    if (!ok) {
        Meldung.clear();
        return;
    }
    if (!Meldung.contains(QLatin1String("laden|")))
        return;
    m_umgebung.taxonLaden();
}
