// The companion database program as the tests see it: serves the service
// "quendrix", topic "namen", from a script, and writes every step it is asked
// for into a log, one line each, in the order they came:
//   link <item> <manual|notify|none> / request <item> / poke <item> <text> /
//   execute <command>
//
// The script is a JSON file named by $LUMORA_BEGLEITER_SKRIPT (the program
// starts it without arguments, as it starts the real one):
//   "protokoll":   the log file (required)
//   "pidfile":     a file that gets the process id, so a test can end a copy
//                  the program started
//   "spaet_ms":    listen only after this many milliseconds (a late start)
//   "stumm":       accept connections and never answer
//   "meldung":     the Meldung item when no rule gives one ("bereit" if unset)
//   "regeln":      [{"wenn_genus": g, "wenn_spec": s, "Meldung": m, "genus": g2,
//                    "spec": s2}, ...]: a request answers from the first rule
//                  whose conditions (each optional) equal the items as last
//                  poked; an item the rule does not give answers its poked text
//   "schieben_nach": n, "schieben": {"genus":…, "spec":…, "Meldung":…}: after
//                  answering the n-th request, the items take these texts and
//                  every notify link on "Meldung" is signalled
// A line "melde <genus>\t<spec>\t<Meldung>" on standard input does the same at
// once. The program ends when standard input closes (started by a test) or
// after two minutes (started by the program).
#include "platform/ddeverbindung.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace {

class Begleiter : public QObject
{
public:
    explicit Begleiter(const QJsonObject& skript)
        : m_skript(skript)
        , m_protokoll(skript.value(QStringLiteral("protokoll")).toString())
    {
    }

    bool lauschen()
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        const QString pfad = Dde::socketpfad(QStringLiteral("quendrix"));
        QLocalServer::removeServer(pfad);
        if (!m_server.listen(pfad))
            return false;
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QLocalSocket::readyRead, this, [this, s] { lesen(s); });
                connect(s, &QLocalSocket::disconnected, this, [this, s] {
                    m_benachrichtigt.remove(s);
                    s->deleteLater();
                });
            }
        });
        return true;
    }

    void melden(const QString& genus, const QString& spec, const QString& meldung)
    {
        m_werte.insert(QStringLiteral("genus"), genus);
        m_werte.insert(QStringLiteral("spec"), spec);
        m_meldungGeschoben = meldung;
        m_geschoben = true;
        for (QLocalSocket* s : std::as_const(m_benachrichtigt)) {
            s->write(Dde::zeile({QStringLiteral("0"), QStringLiteral("notify"), QStringLiteral("namen"),
                                 QStringLiteral("Meldung")}));
            s->flush();
        }
    }

private:
    void protokollieren(const QStringList& teile)
    {
        // Opened for each line: a test may remove the log between steps.
        QFile datei(m_protokoll);
        if (datei.open(QIODevice::WriteOnly | QIODevice::Append))
            datei.write(teile.join(QLatin1Char(' ')).toUtf8() + '\n');
    }

    void lesen(QLocalSocket* s)
    {
        while (s->canReadLine()) {
            const QStringList f = Dde::felder(s->readLine().chopped(1));
            if (f.size() < 4)
                continue;
            bearbeiten(s, f);
        }
    }

    // The item's text for a request: the first matching rule's, else the
    // poked one.
    QString wert(const QString& element) const
    {
        const QString genus = m_werte.value(QStringLiteral("genus"));
        const QString spec = m_werte.value(QStringLiteral("spec"));
        const bool meldung = element.compare(QLatin1String("Meldung"), Qt::CaseInsensitive) == 0;
        if (meldung && m_geschoben)
            return m_meldungGeschoben;
        for (const auto& r : m_skript.value(QStringLiteral("regeln")).toArray()) {
            const QJsonObject regel = r.toObject();
            if (regel.contains(QStringLiteral("wenn_genus"))
                && regel.value(QStringLiteral("wenn_genus")).toString() != genus)
                continue;
            if (regel.contains(QStringLiteral("wenn_spec"))
                && regel.value(QStringLiteral("wenn_spec")).toString() != spec)
                continue;
            const QString schluessel = meldung ? QStringLiteral("Meldung") : element.toLower();
            if (regel.contains(schluessel))
                return regel.value(schluessel).toString();
            break;
        }
        if (meldung)
            return m_skript.value(QStringLiteral("meldung")).toString(QStringLiteral("bereit"));
        return m_werte.value(element.toLower());
    }

    void bearbeiten(QLocalSocket* s, const QStringList& f)
    {
        const QString id = f.at(0);
        const QString schritt = f.at(1);
        const QString element = f.at(3);
        QStringList zeile{schritt, element};
        if (f.size() > 4)
            zeile << f.at(4);
        protokollieren(zeile);
        if (m_skript.value(QStringLiteral("stumm")).toBool())
            return;

        QString antwort;
        if (schritt == QLatin1String("link")) {
            if (f.value(4) == QLatin1String("notify"))
                m_benachrichtigt.insert(s);
            else if (element.compare(QLatin1String("Meldung"), Qt::CaseInsensitive) == 0)
                m_benachrichtigt.remove(s);
        } else if (schritt == QLatin1String("poke")) {
            m_werte.insert(element.toLower(), f.value(4));
            if (element.compare(QLatin1String("Meldung"), Qt::CaseInsensitive) != 0)
                m_geschoben = false;
        } else if (schritt == QLatin1String("request")) {
            antwort = wert(element);
        }
        QStringList antwortzeile{id, QStringLiteral("ok")};
        if (!antwort.isEmpty())
            antwortzeile << antwort;
        s->write(Dde::zeile(antwortzeile));
        s->flush();

        if (schritt == QLatin1String("request")
            && ++m_anfragen == m_skript.value(QStringLiteral("schieben_nach")).toInt(-1)) {
            const QJsonObject w = m_skript.value(QStringLiteral("schieben")).toObject();
            melden(w.value(QStringLiteral("genus")).toString(), w.value(QStringLiteral("spec")).toString(),
                   w.value(QStringLiteral("Meldung")).toString());
        }
    }

    QJsonObject m_skript;
    QString m_protokoll;
    QLocalServer m_server;
    QHash<QString, QString> m_werte;
    QSet<QLocalSocket*> m_benachrichtigt;
    QString m_meldungGeschoben;
    bool m_geschoben = false;
    int m_anfragen = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QFile datei(qEnvironmentVariable("LUMORA_BEGLEITER_SKRIPT"));
    if (!datei.open(QIODevice::ReadOnly))
        return 2;
    const QJsonObject skript = QJsonDocument::fromJson(datei.readAll()).object();

    if (const QString pidfile = skript.value(QStringLiteral("pidfile")).toString(); !pidfile.isEmpty()) {
        QFile pid(pidfile);
        if (pid.open(QIODevice::WriteOnly | QIODevice::Truncate))
            pid.write(QByteArray::number(qint64(::getpid())));
    }

    Begleiter begleiter(skript);
    const int spaet = skript.value(QStringLiteral("spaet_ms")).toInt(0);
    QTimer::singleShot(spaet, &app, [&] {
        if (!begleiter.lauschen())
            app.exit(3);
    });

    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray gelesen;
    QObject::connect(&eingabe, &QSocketNotifier::activated, &app, [&] {
        char puffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
        if (n <= 0) {
            eingabe.setEnabled(false);
            if (skript.value(QStringLiteral("pidfile")).toString().isEmpty())
                app.quit();
            return;
        }
        gelesen.append(puffer, n);
        qsizetype ende;
        while ((ende = gelesen.indexOf('\n')) >= 0) {
            const QString zeile = QString::fromUtf8(gelesen.left(ende));
            gelesen.remove(0, ende + 1);
            if (zeile.startsWith(QLatin1String("melde "))) {
                const QStringList teile = zeile.mid(6).split(QLatin1Char('\t'));
                begleiter.melden(teile.value(0), teile.value(1), teile.value(2));
            }
        }
    });
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    return app.exec();
}
