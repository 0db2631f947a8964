// Start-up to the first painted frame of the frame window against a bare Qt
// program showing one main window, all offscreen with settings of their own,
// in rounds run one after the other (the order changing). The program may
// take at most 1.3 times as long. Beside the wall-clock ratio the ratio of the
// processor time both spend is given, which a busy machine disturbs less. A
// third program, the bare window with one word in it, shows what the font
// system and the first text cost any window that shows text.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <sys/resource.h>

namespace {

// The settings of a group with a base directory, as a first start needs them.
void einstellungenSchreiben(const QString& ort)
{
    QDir().mkpath(ort + QStringLiteral("/config/Lumora"));
    QDir().mkpath(ort + QStringLiteral("/bt/carab/ascii"));
    QFile ini(ort + QStringLiteral("/config/Lumora/Lumora.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        std::abort();
    const QString text = QStringLiteral(
        "[aktiv]\r\nBearbeiter=1\r\nOperator=1\r\ndde=0\r\n[bearbeiter]\r\n1=Beispiel\r\n"
        "[Beispiel]\r\ngruppe=carab\r\n[pfad]\r\ndos=%1/bt/\r\n"
        "[carab1]\r\nkurzform=carab\r\nname=Laufkaefer\r\ntitel=Laufkaefer\r\nwebautor=Beispiel\r\n"
        "[schrift]\r\nfont=Florasym\r\nsize=11\r\n").arg(ort);
    ini.write(text.toLatin1());
}

struct Startzeit
{
    double wand = -1;      // ms from the start until it has painted and ended
    double prozessor = 0;  // ms of processor time, user and system
};

double kinderProzessorMs()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

Startzeit starten(const QString& programm, const QString& ort)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ort + QStringLiteral("/config"));
    umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), ort + QStringLiteral("/cache"));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), ort + QStringLiteral("/data"));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), ort + QStringLiteral("/runtime"));
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double vorher = kinderProzessorMs();
    QElapsedTimer uhr;
    uhr.start();
    prozess.start(programm, {});
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0)
        return {};
    return {double(uhr.nsecsElapsed()) / 1e6, kinderProzessorMs() - vorher};
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// The three programs of one round, started in the given order.
struct Runde
{
    Startzeit leer;
    Startzeit text;
    Startzeit lumora;
};

Runde runde(const QString& ort, int reihenfolge)
{
    const QString programme[3] = {QStringLiteral(LUMORA_START_LEER), QStringLiteral(LUMORA_START_TEXTFENSTER),
                                  QStringLiteral(LUMORA_START_PROGRAMM)};
    Startzeit zeiten[3];
    // Each round starts with another program and runs the others the other
    // way round every second time, so none always follows the same one.
    for (int i = 0; i < 3; ++i) {
        const int schritt = reihenfolge % 2 == 0 ? i : 2 - i;
        const int welches = (schritt + reihenfolge / 2) % 3;
        zeiten[welches] = starten(programme[welches], ort);
    }
    return {zeiten[0], zeiten[1], zeiten[2]};
}

void BM_StartGegenLeeresFenster(benchmark::State& state)
{
    QTemporaryDir ort;
    einstellungenSchreiben(ort.path());
    for (const char* ordner : {"cache", "data", "runtime"})
        QDir().mkpath(ort.filePath(QString::fromLatin1(ordner)));
    QFile::setPermissions(ort.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Once each untimed, so all start from warm file caches.
    runde(ort.path(), 0);

    std::vector<double> verhaeltnisse;
    std::vector<double> prozessorVerhaeltnisse;
    std::vector<double> textfensterVerhaeltnisse;
    std::vector<double> ueberTextfenster;
    double summeLeer = 0;
    double summeText = 0;
    double summeLumora = 0;
    int reihenfolge = 0;
    for (auto _ : state) {
        const Runde r = runde(ort.path(), reihenfolge++);
        if (r.leer.wand < 0 || r.text.wand < 0 || r.lumora.wand < 0) {
            state.SkipWithError("a start-up failed");
            return;
        }
        summeLeer += r.leer.wand;
        summeText += r.text.wand;
        summeLumora += r.lumora.wand;
        verhaeltnisse.push_back(r.lumora.wand / r.leer.wand);
        prozessorVerhaeltnisse.push_back(r.lumora.prozessor / r.leer.prozessor);
        textfensterVerhaeltnisse.push_back(r.text.wand / r.leer.wand);
        ueberTextfenster.push_back(r.lumora.wand / r.text.wand);
    }
    const auto n = double(verhaeltnisse.size());
    state.counters["ms_leer"] = summeLeer / n;
    state.counters["ms_Textfenster"] = summeText / n;
    state.counters["ms_Lumora"] = summeLumora / n;
    state.counters["Verhaeltnis_Median"] = median(verhaeltnisse);
    state.counters["Prozessorzeit_Verhaeltnis_Median"] = median(prozessorVerhaeltnisse);
    // What any window with one word of text costs against the bare window,
    // and the program against that window.
    state.counters["Textfenster_Verhaeltnis_Median"] = median(textfensterVerhaeltnisse);
    state.counters["Verhaeltnis_zum_Textfenster_Median"] = median(ueberTextfenster);
}

} // namespace

// Four times each of the six orders of a round.
BENCHMARK(BM_StartGegenLeeresFenster)->Iterations(24)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
