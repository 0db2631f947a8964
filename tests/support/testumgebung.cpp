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

void vorbereiten()
{
    setzeWennLeer("QT_QPA_PLATFORM", "offscreen");
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);

    char muster[] = "/tmp/lumora-test-XXXXXX";
    const char* ordner = ::mkdtemp(muster);
    if (!ordner)
        std::abort();
    g_wurzel = ordner;
    for (const char* teil : {"/config", "/cache", "/data", "/runtime"})
        QDir().mkpath(QString::fromStdString(g_wurzel + teil));
    QFile::setPermissions(QString::fromStdString(g_wurzel + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setzeWennLeer("XDG_CONFIG_HOME", g_wurzel + "/config");
    setzeWennLeer("XDG_CACHE_HOME", g_wurzel + "/cache");
    setzeWennLeer("XDG_DATA_HOME", g_wurzel + "/data");
    setzeWennLeer("XDG_RUNTIME_DIR", g_wurzel + "/runtime");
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
