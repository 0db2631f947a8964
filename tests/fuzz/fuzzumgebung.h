#pragma once

#include "platform/dialoge.h"
#include "platform/picbufgrenzen.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the process set up like a test program, and
// the way a broken property is reported so that libFuzzer keeps the input.
namespace Fuzzumgebung {

// Once per process, from LLVMFuzzerInitialize: the limits below put in front
// of the command line's own flags and set as the TIFF reader's, offscreen
// platform, private XDG folders (removed at exit), no network (transfers
// fail at once), an application object, and dialogs that answer every
// question with its first choice.
void einrichten(int* argc, char*** argv);

// What one input may cost, however the target is run (scripts/fuzz, the
// seeds' test, a reproducer by hand): a tiny file that makes the reader
// allocate hundreds of megabytes or work for seconds is a finding, not luck
// of the machine. A flag given on the command line counts over these.
inline constexpr int kHoechstMbJeAllokation = 512;   // -malloc_limit_mb
inline constexpr int kHoechstMbGesamt = 2048;        // -rss_limit_mb
inline constexpr int kHoechstSekundenJeEingabe = 5;  // -timeout
// The most bytes one TIFF page may take decoded here (Tiff::entpackgrenze),
// what any file may claim: a page of 2048 x 2048 in colour, one of 10000 x
// 10000 at one bit a pixel. The program opens far larger pages from a few
// kilobytes (a blank grey A4 page at 600 dpi takes 139 MB), honestly, and
// under the sanitizers such a page takes longer than an input may: here it
// is refused as too large, so that only a fault can end a run.
inline constexpr qint64 kHoechstBytesJeTiffSeite = Bildgrenzen::BytesOhneDaten;

// The dialogs einrichten() installs: every question takes its first choice;
// nothing is chosen or typed. A target that needs more derives from it.
class AntwortendeDialoge : public Dialoge
{
public:
    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override;
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> dateiOeffnen(const Dateiauswahl&) override { return {}; }
    std::optional<QStringList> dateienOeffnen(const Dateiauswahl&) override { return {}; }
    std::optional<QString> dateiSpeichern(const Dateiauswahl&) override { return {}; }
    std::optional<QString> ordnerWaehlen(const QString&, const QString&) override { return {}; }
    std::optional<QFont> schriftWaehlen(const QFont&) override { return {}; }
};

// A broken property: prints what broke and aborts, which libFuzzer reports as
// a crash and saves the input as a reproducer.
[[noreturn]] void verletzt(const char* eigenschaft, const QByteArray& einzelheiten = {});

// A folder of this process for the files an input is written to, on a
// memory file system when there is one: readers that take a file and writers
// that sync it to disk then cost nothing. Removed at exit.
QString arbeitsordner();

inline QByteArray bytes(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse));
}

} // namespace Fuzzumgebung
