// Publishing a group of 200 keys with their pages (built by the page
// builder), figures, a map and its locality picture: the first run into an
// empty local tree, and onto a real FTP server on loopback, against a second
// run with nothing changed. Each run is what the export dialog does when its
// button is pressed: the plan from the lists and the pages, then the copy or
// the upload. A run with nothing to send must cost at most 5% of the first
// ("verhaeltnis" ≤ 0.05), else the benchmark fails.
//
// Side by side with the plain tools, turn about in one run: the first local
// run against `cp -r` of the tree it made and one `sync` (at most 3 times),
// the first upload against `lftp mirror -R` of the same tree to the same
// server (at most 1.8 times: lftp sends each file straight under its name,
// the program under a temporary one, asks the server's size of what
// arrived and renames it, four commands more per file). Both measure the
// run the dialog's button starts, not the dialog; the load average is
// printed with each result.
// The upload takes seven turns: on a busy machine a single turn of either
// side can take twice its usual time, and the median of four still moved
// with one such turn.
#include "html/abbildungsliste.h"
#include "html/schluesselseite.h"
#include "platform/cp1252.h"
#include "platform/ftpsitzung.h"
#include "publish/exportlauf.h"
#include "shared/symboltabelle.h"
#include "support/ftpserver.h"
#include "textwindow/namensliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kSchluessel = 200;
constexpr double kGrenze = 0.05;

bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    return QDir().mkpath(QFileInfo(pfad).path()) && datei.open(QIODevice::WriteOnly)
           && datei.write(inhalt) == inhalt.size();
}

// A figure of some 20 KB: noise does not compress.
bool abbildung(const QString& pfad, quint32 saat)
{
    QImage bild(160, 120, QImage::Format_RGB32);
    QRandomGenerator zufall(saat);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, zufall.generate());
    }
    return QDir().mkpath(QFileInfo(pfad).path()) && bild.save(pfad, "JPG", 80);
}

QString schluesseltext(int i)
{
    const QString n = QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0'));
    return QStringLiteral("Bestimmungstabelle %1 {Carabus %1}\r\n"
                          "Von Lumora-Bench {Erstellt am: 14.12.2026}\r\n"
                          "#1\tOberseite grün [%1_a.jpg] ...2\r\n"
                          "-\tOberseite blau [%1_b.jpg] ...3\r\n"
                          "#2\tRippen ungeteilt ...auratus L. {1021}\r\n"
                          "-\tRippen unterbrochen ...auronitens F.\r\n"
                          "#3\tKlein ...nemoralis\r\n"
                          "-\tGroß ...violaceus\r\n")
        .arg(n);
}

// The group on disk with its pages, and the lists the export dialog builds
// for "Alle Texte".
struct Gruppe
{
    QTemporaryDir dir;
    QString stamm;
    QString ordner;
    Exportlisten listen;
    Exportauftrag auftrag;
    bool bereit = false;

    Gruppe()
    {
        Symboltabelle_fuellen();
        stamm = dir.path() + QLatin1String("/bt/");
        ordner = stamm + QLatin1String("carab/");
        for (const char* unter : {"texte", "tabellen", "html"})
            QDir().mkpath(ordner + QLatin1String(unter));
        if (!abbildung(stamm + QLatin1String("fundorte/ort1.jpg"), 7)
            || !schreiben(ordner + QLatin1String("googl/1021.kml"),
                          "<kml><Placemark><description><![CDATA[<IMG SRC=\"D:\\bt\\fundorte\\ort1.jpg\">]]>"
                          "</description></Placemark></kml>"))
            return;
        Sammelauftrag s;
        s.gruppenordner = ordner;
        s.quellordner = ordner;
        s.stammverzeichnis = stamm;
        s.webpfad = QStringLiteral("http://www.elytrion.example/");
        s.textordner = QStringLiteral("ascii");
        s.umfang = Exportumfang::AlleTexte;
        for (int i = 0; i < kSchluessel; ++i) {
            const QString n = QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0'));
            const QString text = schluesseltext(i);
            if (!schreiben(ordner + QLatin1String("ascii/") + n + QLatin1String(".txt"), cp1252::kodieren(text))
                || !abbildung(ordner + QLatin1String("bilder/") + n + QLatin1String("_a.jpg"), quint32(2 * i))
                || !abbildung(ordner + QLatin1String("bilder/") + n + QLatin1String("_b.jpg"), quint32(2 * i + 1)))
                return;
            Seitenauftrag a;
            a.rohtext = text;
            a.dateiname = n + QLatin1String(".txt");
            a.pfad = ordner + QLatin1String("ascii/") + a.dateiname;
            a.gruppenordner = ordner;
            a.kurzform = QStringLiteral("carab");
            a.stammverzeichnis = stamm;
            a.einstellungen.Werktitel = QStringLiteral("Laufkäfer");
            a.namensliste = Namensliste(text);
            a.abbildungsliste = Abbildungsliste_neu(text, ordner, stamm);
            a.jetzt = QDateTime(QDate(2026, 12, 14), QTime(10, 22, 5));
            if (!Seiten_schreiben(HTML_erzeugen(a)))
                return;
            s.dateiliste.append(a.dateiname);
        }
        vorbereiten(listen, s);
        Fundorte_sammeln(listen, s);
        auftrag.quellordner = ordner;
        auftrag.kurzform = QStringLiteral("carab");
        auftrag.stammverzeichnis = stamm;
        auftrag.webpfad = s.webpfad;
        bereit = true;
    }

    static Gruppe& instanz()
    {
        static Gruppe gruppe;
        return gruppe;
    }
};

double ms(QElapsedTimer& uhr)
{
    return double(uhr.nsecsElapsed()) / 1e6;
}

void bericht(benchmark::State& state, const char* name, double erster, double zweiter, int dateien)
{
    state.counters["erster_ms"] = erster;
    state.counters["zweiter_ms"] = zweiter;
    state.counters["verhaeltnis"] = zweiter / erster;
    state.counters["dateien"] = dateien;
    std::printf("%s: %d files, first run %.1f ms, second run %.1f ms, second / first = %.4f\n", name,
                dateien, erster / double(state.iterations()), zweiter / double(state.iterations()), zweiter / erster);
    if (zweiter / erster > kGrenze)
        state.SkipWithError("a run with nothing to send costs more than 5% of the first");
}

void BM_Lokal_erster_und_zweiter_Lauf(benchmark::State& state)
{
    Gruppe& g = Gruppe::instanz();
    if (!g.bereit) {
        state.SkipWithError("cannot make the group");
        return;
    }
    double erster = 0, zweiter = 0;
    int dateien = 0;
    for (auto _ : state) {
        QTemporaryDir ziel;
        if (Zielbaum_anlegen(ziel.path(), g.auftrag)) {
            state.SkipWithError("cannot make the export tree");
            return;
        }
        QElapsedTimer uhr;
        uhr.start();
        const Laufergebnis eins = Lokal_exportieren(Exportplan(g.listen, g.auftrag, false), ziel.path(), g.auftrag, {});
        erster += ms(uhr);
        uhr.restart();
        const Laufergebnis zwei = Lokal_exportieren(Exportplan(g.listen, g.auftrag, false), ziel.path(), g.auftrag, {});
        zweiter += ms(uhr);
        if (eins.ende != Laufergebnis::Ende::Fertig || zwei.gesendet != 0) {
            state.SkipWithError("the first run failed or the second copied something");
            return;
        }
        dateien = eins.gesendet;
    }
    bericht(state, "local tree", erster, zweiter, dateien);
}

void BM_Ftp_erster_und_zweiter_Lauf(benchmark::State& state)
{
    Gruppe& g = Gruppe::instanz();
    FtpServer server(QStringLiteral("autor"), "pw");
    FtpSitzung sitzung;
    if (!g.bereit || !server.laeuft()
        || !sitzung.verbinden(FtpZugang{server.host(), "autor", "pw", true, QString()})) {
        state.SkipWithError("no group or no server");
        return;
    }
    QTemporaryDir arbeit;
    double erster = 0, zweiter = 0;
    int dateien = 0;
    int runde = 0;
    for (auto _ : state) {
        // Each round a fresh tree on the server and a fresh record.
        const QString basis = QStringLiteral("basis%1").arg(++runde);
        QElapsedTimer uhr;
        uhr.start();
        Uploadprotokoll protokoll(server.host(), basis, QStringLiteral("autor"));
        const Laufergebnis eins = Hochladen(sitzung, {basis}, Exportplan(g.listen, g.auftrag, true), g.auftrag,
                                            &protokoll, false, arbeit.path(), {});
        const bool gespeichert = protokoll.speichern();
        erster += ms(uhr);
        uhr.restart();
        Uploadprotokoll wieder(server.host(), basis, QStringLiteral("autor"));
        const Laufergebnis zwei = Hochladen(sitzung, {basis}, Exportplan(g.listen, g.auftrag, true), g.auftrag,
                                            &wieder, false, arbeit.path(), {});
        zweiter += ms(uhr);
        if (!gespeichert || eins.ende != Laufergebnis::Ende::Fertig || zwei.gesendet != 0) {
            state.SkipWithError(qPrintable(QStringLiteral("the first run failed or the second sent something: ")
                                           + eins.fehler.join(QLatin1Char('\n'))));
            return;
        }
        dateien = eins.gesendet;
    }
    sitzung.trennen();
    bericht(state, "loopback FTP", erster, zweiter, dateien);
}

// An outside program, its wall time in milliseconds; -1 when it failed.
double werkzeug(const QString& programm, const QStringList& argumente)
{
    QElapsedTimer uhr;
    uhr.start();
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return ms(uhr);
}

double median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.isEmpty() ? 0 : werte[werte.size() / 2];
}

QString last()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()) : QString();
}

void vergleich(benchmark::State& state, const char* name, const QList<double>& programm,
               const QList<double>& werkzeugLaeufe, int dateien, double grenze)
{
    const double verhaeltnis = median(programm) / median(werkzeugLaeufe);
    state.counters["programm_ms"] = median(programm);
    state.counters["werkzeug_ms"] = median(werkzeugLaeufe);
    state.counters["verhaeltnis"] = verhaeltnis;
    state.counters["dateien"] = dateien;
    std::printf("%s: %d files, program %.1f ms, tool %.1f ms (medians), program / tool = %.2f, load %s\n", name,
                dateien, median(programm), median(werkzeugLaeufe), verhaeltnis, qPrintable(last()));
    if (verhaeltnis > grenze)
        state.SkipWithError("the program costs more than its bound against the plain tool");
}

// The first local run into an empty tree against `cp -r` of the tree it
// made followed by one `sync`, turn about.
void BM_Lokal_gegen_cp(benchmark::State& state)
{
    Gruppe& g = Gruppe::instanz();
    if (!g.bereit) {
        state.SkipWithError("cannot make the group");
        return;
    }
    QList<double> programm, cp;
    int dateien = 0;
    for (auto _ : state) {
        QTemporaryDir ziel, kopie;
        if (Zielbaum_anlegen(ziel.path(), g.auftrag)) {
            state.SkipWithError("cannot make the export tree");
            return;
        }
        QElapsedTimer uhr;
        uhr.start();
        const Laufergebnis lauf = Lokal_exportieren(Exportplan(g.listen, g.auftrag, false), ziel.path(), g.auftrag, {});
        programm.append(ms(uhr));
        const double c = werkzeug(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cp -r \"$0\" \"$1\" && sync"),
                                                       ziel.path(), kopie.filePath(QStringLiteral("baum"))});
        if (lauf.ende != Laufergebnis::Ende::Fertig || c < 0) {
            state.SkipWithError("the run or cp failed");
            return;
        }
        cp.append(c);
        dateien = lauf.gesendet;
    }
    vergleich(state, "local tree against cp -r + sync", programm, cp, dateien, 3.0);
}

// The first upload into an empty server tree against `lftp mirror -R` of
// the tree the upload made on the server, into a tree of its own on the same
// server, turn about.
void BM_Ftp_gegen_lftp(benchmark::State& state)
{
    Gruppe& g = Gruppe::instanz();
    if (QStandardPaths::findExecutable(QStringLiteral("lftp")).isEmpty()) {
        state.SkipWithError("lftp is not installed");
        return;
    }
    FtpServer server(QStringLiteral("autor"), "pw");
    FtpSitzung sitzung;
    if (!g.bereit || !server.laeuft()
        || !sitzung.verbinden(FtpZugang{server.host(), "autor", "pw", true, QString()})) {
        state.SkipWithError("no group or no server");
        return;
    }
    QTemporaryDir arbeit, quelle;
    QList<double> programm, lftp;
    int dateien = 0;
    int runde = 0;
    for (auto _ : state) {
        const QString basis = QStringLiteral("basis%1").arg(++runde);
        QElapsedTimer uhr;
        uhr.start();
        const Laufergebnis lauf =
            Hochladen(sitzung, {basis}, Exportplan(g.listen, g.auftrag, true), g.auftrag, nullptr, false, arbeit.path(), {});
        programm.append(ms(uhr));
        // What the server got, as a local tree for lftp to send.
        const QString baum = quelle.filePath(basis);
        if (werkzeug(QStringLiteral("cp"), {QStringLiteral("-r"), server.wurzel() + QLatin1Char('/') + basis, baum}) < 0) {
            state.SkipWithError("cannot copy the server's tree");
            return;
        }
        const double l = werkzeug(QStringLiteral("lftp"),
                                  {QStringLiteral("-c"),
                                   QStringLiteral("set ftp:passive-mode on; set net:max-retries 1; open -u autor,pw ftp://%1; "
                                                  "mirror -R --no-perms %2 lftp%3")
                                       .arg(server.host(), baum, QString::number(runde))});
        if (lauf.ende != Laufergebnis::Ende::Fertig || l < 0) {
            state.SkipWithError(qPrintable(QStringLiteral("the upload or lftp failed: ") + lauf.fehler.join(QLatin1Char('\n'))));
            return;
        }
        lftp.append(l);
        dateien = lauf.gesendet;
    }
    sitzung.trennen();
    vergleich(state, "loopback FTP against lftp mirror -R", programm, lftp, dateien, 1.8);
}

} // namespace

BENCHMARK(BM_Lokal_gegen_cp)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ftp_gegen_lftp)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lokal_erster_und_zweiter_Lauf)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ftp_erster_und_zweiter_Lauf)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
