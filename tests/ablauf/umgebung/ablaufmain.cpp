#include "ablauf/umgebung/ablaufmain.h"

#include "platform/anwendung.h"
#include "support/skriptdialoge.h"
#include "support/testumgebung.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Set for the processes this main starts: each runs its one test itself.
constexpr const char* kEinzeln = "LUMORA_ABLAUF_EINZELN";

bool hatArgument(int argc, char** argv, const char* anfang)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], anfang, std::strlen(anfang)) == 0)
            return true;
    return false;
}

// The names ("Suite.Test") of the tests the arguments select, as the test
// program itself lists them.
std::vector<std::string> ausgewaehlteTests(int argc, char** argv)
{
    // Appended piece by piece: GCC 12 at -O3 takes "'" + std::string(...) for
    // an overlapping copy and fails the build under -Werror.
    std::string befehl = "'";
    befehl += argv[0];
    befehl += "' --gtest_list_tests";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--gtest_filter=", 0) != 0 && arg.rfind("--gtest_also_run_disabled_tests", 0) != 0)
            continue;
        std::string sicher;
        for (char c : arg)
            sicher += c == '\'' ? std::string("'\\''") : std::string(1, c);
        befehl += " '" + sicher + "'";
    }
    std::vector<std::string> namen;
    FILE* liste = ::popen(befehl.c_str(), "r");
    if (!liste)
        return namen;
    std::string reihe;
    char zeile[4096];
    while (std::fgets(zeile, sizeof zeile, liste)) {
        std::string z(zeile);
        while (!z.empty() && (z.back() == '\n' || z.back() == '\r'))
            z.pop_back();
        if (const auto kommentar = z.find("  #"); kommentar != std::string::npos)
            z.erase(kommentar);
        while (!z.empty() && z.back() == ' ')
            z.pop_back();
        if (z.empty())
            continue;
        if (z.rfind("  ", 0) == 0)
            namen.push_back(reihe + z.substr(2));
        else
            reihe = z;
    }
    ::pclose(liste);
    return namen;
}

// Runs one test in a process of its own; true when it passed.
bool einzelnLaufen(int argc, char** argv, const std::string& test)
{
    std::vector<std::string> argumente{argv[0]};
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_filter=", 15) != 0)
            argumente.emplace_back(argv[i]);
    argumente.push_back("--gtest_filter=" + test);
    std::vector<char*> zeiger;
    for (std::string& a : argumente)
        zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    ::setenv(kEinzeln, "1", 1);
    pid_t kind = 0;
    if (::posix_spawn(&kind, argv[0], nullptr, nullptr, zeiger.data(), environ) != 0)
        return false;
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::map<std::string, QSize>& bildschirme()
{
    static std::map<std::string, QSize> liste;
    return liste;
}

// The test `test` ("Ausgaben/Fixture.Name/Deutsch") on the screen its fixture
// asked for: the offscreen window system reads its screens from `datei`.
// Another window system (a test watched on a real display) is left as it is.
void bildschirmEinrichten(const std::string& test, QTemporaryFile& datei)
{
    std::string aufgabe = test.substr(0, test.find('.'));
    aufgabe = aufgabe.substr(aufgabe.rfind('/') + 1);
    const auto gefragt = bildschirme().find(aufgabe);
    const char* system = std::getenv("QT_QPA_PLATFORM");
    if (gefragt == bildschirme().end() || !system || std::strcmp(system, "offscreen") != 0 || !datei.open())
        return;
    const QSize groesse = gefragt->second;
    datei.write(QStringLiteral(R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                    .arg(groesse.width())
                    .arg(groesse.height())
                    .toUtf8());
    datei.close();
    const std::string platz = "offscreen:configfile=" + datei.fileName().toStdString();
    ::setenv("QT_QPA_PLATFORM", platz.c_str(), 1);
}

} // namespace

bool Bildschirm_der_Aufgabe(const char* aufgabe, QSize groesse)
{
    bildschirme()[aufgabe] = groesse;
    return true;
}

int Ablauf_main(int argc, char** argv)
{
    const char* einzeln = std::getenv(kEinzeln);
    std::vector<std::string> tests;
    if (einzeln && *einzeln) {
        // Started by the loop below with the one test's whole name.
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], "--gtest_filter=", 15) == 0)
                tests = {argv[i] + 15};
    } else if (!hatArgument(argc, argv, "--gtest_list_tests")) {
        tests = ausgewaehlteTests(argc, argv);
        if (tests.size() > 1) {
            std::vector<std::string> fehlgeschlagen;
            for (const std::string& test : tests)
                if (!einzelnLaufen(argc, argv, test))
                    fehlgeschlagen.push_back(test);
            std::printf("\n%zu tests, each in a process of its own: %zu failed\n", tests.size(),
                        fehlgeschlagen.size());
            for (const std::string& test : fehlgeschlagen)
                std::printf("  FAILED %s\n", test.c_str());
            return fehlgeschlagen.empty() ? 0 : 1;
        }
    }

    Testumgebung::vorbereiten();
    // Kept while the process runs: programs the test starts read it too.
    QTemporaryFile bildschirmdatei;
    if (tests.size() == 1)
        bildschirmEinrichten(tests.front(), bildschirmdatei);
    // The program's own application object, as main() makes it.
    Anwendung app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // No real dialog may ever open: one the test did not script fails it.
    SkriptDialoge keineDialoge;
    const int ergebnis = RUN_ALL_TESTS();
    Testumgebung::aufraeumen();
    return ergebnis;
}
