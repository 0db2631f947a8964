#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the process set up like a test program, and
// the way a broken property is reported so that libFuzzer keeps the input.
namespace Fuzzumgebung {

// Once per process, from LLVMFuzzerInitialize: offscreen platform, private XDG
// folders (removed at exit), no network (transfers fail at once), an
// application object, and dialogs that answer every question
// with its first choice.
void einrichten(int* argc, char*** argv);

// A broken property: prints what broke and aborts, which libFuzzer reports as
// a crash and saves the input as a reproducer.
[[noreturn]] void verletzt(const char* eigenschaft, const QByteArray& einzelheiten = {});

inline QByteArray bytes(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse));
}

} // namespace Fuzzumgebung
