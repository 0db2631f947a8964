#include "fuzzumgebung.h"

#include "platform/dialoge.h"
#include "support/testumgebung.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace Fuzzumgebung {
namespace {

// Every question takes its first choice; nothing is chosen or typed.
class AntwortendeDialoge : public Dialoge
{
public:
    Antwort meldung(const QString&, const QString&, Knoepfe knoepfe, Symbol) override
    {
        switch (knoepfe) {
        case Knoepfe::JaNein:
        case Knoepfe::JaNeinAbbrechen:
            return Antwort::Ja;
        case Knoepfe::WiederholenAbbrechen:
            return Antwort::Abbrechen;   // retrying would loop for ever
        default:
            return Antwort::Ok;
        }
    }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> dateiOeffnen(const Dateiauswahl&) override { return std::nullopt; }
    std::optional<QStringList> dateienOeffnen(const Dateiauswahl&) override { return std::nullopt; }
    std::optional<QString> dateiSpeichern(const Dateiauswahl&) override { return std::nullopt; }
    std::optional<QString> ordnerWaehlen(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QFont> schriftWaehlen(const QFont&) override { return std::nullopt; }
};

} // namespace

void einrichten(int* argc, char*** argv)
{
    Testumgebung::vorbereiten();
    std::atexit(Testumgebung::aufraeumen);
    // Addresses in fuzzed texts must not reach the network: every transfer
    // goes to a proxy on a port nobody listens on and fails at once.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        ::setenv(name, "http://127.0.0.1:9", 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    // Qt's messages about odd input would drown libFuzzer's own output.
    ::setenv("QT_LOGGING_RULES", "*=false", 1);

    // Kept to the end of the process; nothing waits on their destruction.
    static QApplication* app = new QApplication(*argc, *argv);
    static AntwortendeDialoge* dialoge = new AntwortendeDialoge;
    Q_UNUSED(app);
    Dialoge::setzen(dialoge);
}

void verletzt(const char* eigenschaft, const QByteArray& einzelheiten)
{
    std::fprintf(stderr, "\n*** Property broken: %s\n%s\n", eigenschaft, einzelheiten.constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace Fuzzumgebung
