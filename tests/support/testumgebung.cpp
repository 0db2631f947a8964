#include "support/testumgebung.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace Testumgebung {
namespace {

std::string g_wurzel;

void setzeWennLeer(const char* name, const std::string& wert)
{
    const char* alt = std::getenv(name);
    if (!alt || !*alt)
        ::setenv(name, wert.c_str(), 1);
}

} // namespace

// Set in every test process for its children: a test that starts a copy of
// itself or another program shares its folders with it.
constexpr const char* kEltern = "LUMORA_TESTUMGEBUNG";

void vorbereiten()
{
    setzeWennLeer("QT_QPA_PLATFORM", "offscreen");
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    if (const char* geerbt = std::getenv(kEltern); geerbt && *geerbt)
        return;

    // Every test process gets folders of its own, whatever the caller set:
    // ctest runs many at once, and settings written by one must not reach another.
    char muster[] = "/tmp/lumora-test-XXXXXX";
    const char* ordner = ::mkdtemp(muster);
    if (!ordner)
        std::abort();
    g_wurzel = ordner;
    for (const char* teil : {"/config", "/cache", "/data", "/runtime"})
        QDir().mkpath(QString::fromStdString(g_wurzel + teil));
    QFile::setPermissions(QString::fromStdString(g_wurzel + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::setenv("XDG_CONFIG_HOME", (g_wurzel + "/config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (g_wurzel + "/cache").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (g_wurzel + "/data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (g_wurzel + "/runtime").c_str(), 1);
    ::setenv(kEltern, g_wurzel.c_str(), 1);
}

void aufraeumen()
{
    if (!g_wurzel.empty())
        QDir(QString::fromStdString(g_wurzel)).removeRecursively();
}

QString wurzel()
{
    return QString::fromStdString(g_wurzel);
}

QString fixtures()
{
    return QStringLiteral(LUMORA_FIXTURES);
}

QString baubaum()
{
    return QStringLiteral(LUMORA_BAUBAUM);
}

} // namespace Testumgebung
