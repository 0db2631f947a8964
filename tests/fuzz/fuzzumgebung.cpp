#include "fuzzumgebung.h"

#include "platform/tiff.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Fuzzumgebung {
namespace {

// libFuzzer reads its flags after LLVMFuzzerInitialize, the later of two
// equal flags counting: the limits go in right behind the program's name.
void grenzenVorstellen(int* argc, char*** argv)
{
    static std::vector<std::string> grenzen = {
        "-malloc_limit_mb=" + std::to_string(kHoechstMbJeAllokation),
        "-rss_limit_mb=" + std::to_string(kHoechstMbGesamt),
        "-timeout=" + std::to_string(kHoechstSekundenJeEingabe)};
    static std::vector<char*> neu;
    neu.push_back((*argv)[0]);
    for (std::string& g : grenzen)
        neu.push_back(g.data());
    neu.insert(neu.end(), *argv + 1, *argv + *argc);
    neu.push_back(nullptr);
    *argc = int(neu.size()) - 1;
    *argv = neu.data();
}

} // namespace

void einrichten(int* argc, char*** argv)
{
    grenzenVorstellen(argc, argv);
    Tiff::entpackgrenzeSetzen(kHoechstBytesJeTiffSeite);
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
    static Dialoge* dialoge = new AntwortendeDialoge;
    Q_UNUSED(app);
    Dialoge::setzen(dialoge);
}

QString arbeitsordner()
{
    static const QTemporaryDir ordner(
        QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/lumora-fuzz-XXXXXX")
            : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + QStringLiteral("/fuzz-XXXXXX"));
    if (!ordner.isValid())
        verletzt("the work folder can be made");
    return ordner.path();
}

Dialoge::Antwort AntwortendeDialoge::meldung(const QString&, const QString&, Knoepfe knoepfe, Symbol)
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

void verletzt(const char* eigenschaft, const QByteArray& einzelheiten)
{
    // Written whole: the details may hold NUL bytes of the input.
    std::fprintf(stderr, "\n*** Property broken: %s\n", eigenschaft);
    std::fwrite(einzelheiten.constData(), 1, size_t(einzelheiten.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::abort();
}

} // namespace Fuzzumgebung
