// The settings start-up reads, each straight from the file as the program
// does (no cache), against a settings file of three editor profiles with
// twelve groups each.
#include "platform/cp1252.h"
#include "platform/inidatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>

namespace {

// Each name gives one section per profile, so 3 times 12 makes 36 group sections. The readings
// below ask only for carab2; the other 35 are there for bulk.
const std::array<const char*, 12> kGruppen = {"carab", "staph", "curcu", "chrys", "ceram", "elate",
                                              "tenebr", "scara", "ditis", "hydro", "cocci", "lepto"};

// Builds the file as one string with CRLF line ends. Its names must stay in step with
// kStartLesungen, which follows one chain through it: Bearbeiter=2 leads to 2=Schmidt, [Schmidt]
// to gruppe=carab, and the two together to [carab2], with [HTML2] and [ftp2] beside it.
QByteArray einstellungsdatei()
{
    QString t = QStringLiteral("[aktiv]\r\nFenster_breit=1024\r\nFenster_hoch=768\r\nBearbeiter=2\r\n"
                               "Operator=2\r\ndde=1\r\n\r\n[Bearbeiter]\r\n1=Müller\r\n2=Schmidt\r\n"
                               "3=Gast\r\n\r\n");
    // The order must match the numbers under [Bearbeiter], since profile n is taken from index n -
    // 1.
    const QStringList profile = {QStringLiteral("Müller"), QStringLiteral("Schmidt"), QStringLiteral("Gast")};
    for (int n = 1; n <= 3; ++n) {
        t += QStringLiteral("[%1]\r\ngruppe=carab\r\n\r\n").arg(profile[n - 1]);
        for (const char* g : kGruppen) {
            const QString k = QString::fromLatin1(g);
            // The first arg replaces every %1 with the group, the second the %2 with the profile
            // number: carab and 2 give [carab2] with kurzform=carab and name=carabidae.
            t += QStringLiteral("[%1%2]\r\nkurzform=%1\r\nremote=http://www.elytrion.example/%1/\r\n"
                                "Home=http://www.elytrion.example/\r\nkeywd=Käfer, Bestimmung, %1\r\n"
                                "keywe=beetles, identification key, %1\r\nwebautor=Anonymus\r\n"
                                "beschd=Bestimmungstabellen der Gruppe %1\r\n"
                                "besche=identification keys of the group %1\r\n"
                                "copyr=Copyright © 2024 Elytrion\r\nname=%1idae\r\n"
                                "Titel=Die Käfer Mitteleuropas: %1\r\n\r\n")
                     .arg(k)
                     .arg(n);
        }
        // Here %1 is the profile number. The section is written HTML2 but read as html2, just as
        // Titel is read as titel, so these readings reach the file's values only through a lookup
        // that ignores case.
        t += QStringLiteral("[HTML%1]\r\ngesamtbreite=803\r\ntextspalte=288\r\nbildspalte=452\r\n"
                            "rahmenbreite=1\r\nabstand=4\r\nmailbox=autor@example.org\r\n\r\n"
                            "[ftp%1]\r\nhostname=ftp.example.org\r\nbasisverzeichnis=/htdocs/bt\r\n"
                            "username=autor\r\nhostname2=test.example.org\r\nbasisverzeichnis2=/bt\r\n"
                            "username2=test\r\nTyp=binary\r\nModus= 1\r\npause=100\r\n\r\n")
                 .arg(n);
    }
    t += QStringLiteral("[pfad]\r\ndos=/home/autor/bt/\r\nlocal=http://intranet.example/bt/\r\n"
                        "browser=/usr/bin/firefox\r\nscanleser=/usr/bin/display\r\nscanleserAWD=\r\n"
                        "scanleserXIF=\r\ndatenbank=/opt/kalmex/kalmex\r\n\r\n[Schrift]\r\nFont=Florasym\r\n"
                        "Size=11\r\nKurztext=hier\r\nVerweis=lang\r\n\r\n[cache]\r\nneuladen=1\r\n\r\n"
                        "[export]\r\nPrivat=1\r\nziel=/home/autor/export/carab\r\n\r\n[illu]\r\n"
                        "Format=151\r\nAlbum=0\r\n");
    // In this encoding ü, ä and © take one byte each, so the size counted later is that of the
    // encoded bytes, not of a UTF-8 text.
    return cp1252::kodieren(t);
}

// One call of IniDatei::lesen, its three arguments in order. The pointers refer to string literals
// and so stay valid for the whole run.
struct Lesung
{
    const char* abschnitt;
    const char* schluessel;
    const char* vorgabe;
};

// Start-up's own reads, those of making the profile's group current and of
// loading the FTP profiles into the export dialog, in their order.
const std::array<Lesung, 60> kStartLesungen = {{
    {"aktiv", "Fenster_breit", "800"}, {"aktiv", "Fenster_hoch", "600"}, {"aktiv", "Bearbeiter", ""},
    {"bearbeiter", "2", ""}, {"Schmidt", "gruppe", ""}, {"pfad", "dos", ""}, {"pfad", "local", ""},
    {"ftp2", "hostname", ""}, {"ftp2", "basisverzeichnis", ""}, {"ftp2", "username", ""},
    {"ftp2", "hostname2", ""}, {"ftp2", "basisverzeichnis2", ""}, {"ftp2", "username2", ""},
    {"ftp2", "Typ", "binary"}, {"ftp2", "Modus", "1"}, {"ftp2", "pause", "100"},
    {"ftp2", "hostname", ""}, {"ftp2", "hostname2", ""}, {"carab2", "kurzform", ""},
    {"carab2", "kurzform", ""}, {"carab2", "remote", ""}, {"carab2", "Home", ""},
    {"carab2", "keywd", ""}, {"carab2", "keywe", ""}, {"carab2", "webautor", "Anonymus"},
    {"carab2", "beschd", "Bestimmungstabellen"}, {"carab2", "besche", "identification keys"},
    {"carab2", "copyr", "Copyright © "}, {"carab2", "name", ""}, {"carab2", "titel", ""},
    {"carab2", "remote", ""}, {"html2", "frames", "0"}, {"pfad", "browser", ""},
    {"pfad", "scanleser", ""}, {"pfad", "scanleserAWD", ""}, {"pfad", "scanleserXIF", ""},
    {"schrift", "font", "Florasym"}, {"schrift", "size", "11"}, {"schrift", "Kurztext", "hier"},
    {"schrift", "Verweis", "lang"}, {"cache", "neuladen", ""}, {"export", "Privat", ""},
    {"html2", "gesamtbreite", "803"}, {"html2", "textspalte", "288"}, {"html2", "bildspalte", "452"},
    {"html2", "rahmenbreite", "1"}, {"html2", "abstand", "4"}, {"html2", "mailbox", ""},
    {"illu", "Format", "151"}, {"export", "ziel", "/home/autor/bt/carab\\"},
    {"pfad", "datenbank", ""}, {"aktiv", "dde", ""}, {"illu", "Album", "0"},
    {"html2", "gesamtbreite", "803"}, {"html2", "textspalte", "288"}, {"html2", "bildspalte", "452"},
    {"illu", "Format", "151"}, {"fehlt2", "kurzform", ""}, {"aktiv", "Operator", ""},
    {"html2", "mailbox", ""},
}};

// One iteration makes all 60 readings, so the time shown is that of a whole start-up, not of a
// single reading. Two of them find no entry in the file: frames in html2 and the section fehlt2.
void BM_Startlesungen(benchmark::State& state)
{
    // Has to outlive every access through ini, because its destructor removes the folder with the
    // file.
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("Lumora.ini"));
    QFile f(pfad);
    const QByteArray inhalt = einstellungsdatei();
    if (!tmp.isValid() || !f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
        state.SkipWithError("settings file not written");
        return;
    }
    // Closing flushes what QFile still buffers; without it the readings could meet an incomplete
    // file.
    f.close();
    const IniDatei ini(pfad);
    // The strings are converted before the loop so that only the reading is timed. Reading i lies
    // at 3i to 3i + 2, for example i = 3 at 9 to 11: bearbeiter, 2 and an empty default. The size
    // must grow with kStartLesungen.
    std::array<QString, 60 * 3> namen;
    for (size_t i = 0; i < kStartLesungen.size(); ++i) {
        namen[3 * i] = QString::fromUtf8(kStartLesungen[i].abschnitt);
        namen[3 * i + 1] = QString::fromUtf8(kStartLesungen[i].schluessel);
        namen[3 * i + 2] = QString::fromUtf8(kStartLesungen[i].vorgabe);
    }
    for (auto _ : state)
        for (size_t i = 0; i < kStartLesungen.size(); ++i)
            benchmark::DoNotOptimize(ini.lesen(namen[3 * i], namen[3 * i + 1], namen[3 * i + 2]));
    state.counters["Dateigroesse"] = double(inhalt.size());
    // Counts single readings, so 1000 iterations report 60000 items.
    state.SetItemsProcessed(state.iterations() * int64_t(kStartLesungen.size()));
}

// Times replacing one value that already exists, in the first section of the same settings file.
void BM_Schreiben(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("Lumora.ini"));
    QFile f(pfad);
    if (!tmp.isValid() || !f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("settings file not written");
        return;
    }
    f.write(einstellungsdatei());
    f.close();
    const IniDatei ini(pfad);
    int n = 0;
    // The value alternates between 800 and 801, and the file starts with 1024, so no write stores
    // the value already there. After the first write the length of the entry stays the same.
    for (auto _ : state)
        if (!ini.schreiben(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QString::number(800 + (n++ & 1))))
            state.SkipWithError("write failed");
}

} // namespace

BENCHMARK(BM_Startlesungen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schreiben)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
