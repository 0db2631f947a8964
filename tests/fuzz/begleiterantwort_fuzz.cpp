// The companion's replies on the local socket: a stand-in companion answers
// the link's request with any bytes and hangs up. The step returns as soon as
// the companion has hung up, and takes nothing the companion did not say: an
// ok result's text is that of a complete "ok" line, a failure's text is our
// own or that of a complete line, and every change reported is the item of a
// complete notify line. Each line's fields, written again, read back the same.
#include "fuzzumgebung.h"

#include "platform/ddeverbindung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSet>

namespace {

// Well below the limit per input, so a wait that runs out is reported as
// the property it breaks.
constexpr int kWartezeitMs = 2000;

// Answers the first line of each connection with `antwort` and hangs up.
class Begleiterattrappe : public QObject
{
public:
    QByteArray antwort;

    Begleiterattrappe()
    {
        if (!m_server.listen(Dde::socketpfad(QStringLiteral("quendrix"))))
            Fuzzumgebung::verletzt("the stand-in companion listens");
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection()) {
                m_partner = s;
                connect(s, &QLocalSocket::readyRead, this, [this, s] { erhalten(s); });
            }
        });
    }

    // Drops the connection of the last input.
    void aufraeumen()
    {
        delete m_partner.data();
        m_empfangen.clear();
    }

private:
    void erhalten(QLocalSocket* s)
    {
        m_empfangen += s->readAll();
        if (!m_empfangen.contains('\n'))
            return;
        m_empfangen.clear();
        s->write(antwort);
        s->disconnectFromServer();
    }

    QLocalServer m_server;
    QPointer<QLocalSocket> m_partner;
    QByteArray m_empfangen;
};

// The fields of every complete line of the reply, as far as the client reads
// before a line grows too long.
QList<QStringList> zeilen(const QByteArray& antwort)
{
    QList<QStringList> aus;
    QList<QByteArray> teile = antwort.split('\n');
    teile.removeLast();   // not ended by a line end
    for (const QByteArray& z : teile)
        aus << Dde::felder(z);
    return aus;
}

void felderUeberstehen(const QByteArray& antwort)
{
    for (const QByteArray& z : antwort.split('\n')) {
        const QStringList f = Dde::felder(z);
        if (f.isEmpty())
            continue;
        const QByteArray wieder = Dde::zeile(f);
        if (wieder.size() < Dde::kZeilenlaenge && Dde::felder(wieder.chopped(1)) != f)
            Fuzzumgebung::verletzt("a line's fields, written again, read back the same", z);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Begleiterattrappe* begleiter = new Begleiterattrappe;
    const QByteArray antwort = Fuzzumgebung::bytes(daten, groesse);
    felderUeberstehen(antwort);

    begleiter->antwort = antwort;
    QStringList geaendert;
    DdeVerbindung::Ergebnis r;
    QElapsedTimer uhr;
    {
        DdeVerbindung link(QStringLiteral("quendrix"), QStringLiteral("namen"));
        link.setzeWartezeit(kWartezeitMs);
        QObject::connect(&link, &DdeVerbindung::geaendert, [&](const QString& e) { geaendert << e; });
        if (!link.verbinden(1000))
            Fuzzumgebung::verletzt("the link reaches the stand-in companion");
        uhr.start();
        r = link.anfragen(QStringLiteral("Meldung"));
    }
    const qint64 dauer = uhr.elapsed();
    begleiter->aufraeumen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (dauer >= kWartezeitMs)
        Fuzzumgebung::verletzt("a step ends once the companion has hung up", antwort);
    QSet<QString> gesagt, gemeldet;
    bool okGesagt = false;
    for (const QStringList& f : zeilen(antwort)) {
        if (f.size() >= 2) {
            gesagt.insert(f.value(2));
            okGesagt = okGesagt || (f.at(1) == QLatin1String("ok") && f.value(2) == r.text);
        }
        if (f.size() >= 4 && f.at(1) == QLatin1String("notify"))
            gemeldet.insert(f.at(3));
    }
    if (r.ok && !okGesagt)
        Fuzzumgebung::verletzt("an ok result is a complete ok line the companion sent", antwort);
    if (!r.ok && !r.text.isEmpty() && !gesagt.contains(r.text)) {
        static const QSet<QString> eigene = {
            QCoreApplication::translate("DdeVerbindung", "Die Verbindung mit dem DDE-Server ist abgebrochen"),
            QCoreApplication::translate("DdeVerbindung", "Der DDE-Server antwortet nicht"),
            QCoreApplication::translate("DdeVerbindung", "Keine Verbindung mit dem DDE-Server")};
        if (!eigene.contains(r.text))
            Fuzzumgebung::verletzt("a failure's text is ours or the companion's", antwort);
    }
    for (const QString& e : geaendert) {
        if (!gemeldet.contains(e))
            Fuzzumgebung::verletzt("every change reported was a complete notify line", antwort);
    }
    return 0;
}
