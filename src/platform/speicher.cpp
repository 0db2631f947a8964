#include "platform/speicher.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void Speicher_bereitstellen(void* anfang, std::size_t laenge)
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::size_t kAbGroesse = std::size_t(1) << 20;
    if (!anfang || laenge < kAbGroesse)
        return;
    const auto seite = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Whole pages inside the buffer only: the pages at its ends may hold
    // other data of the allocator, which must not be touched.
    const std::uintptr_t von = (std::uintptr_t(anfang) + seite - 1) / seite * seite;
    const std::uintptr_t bis = (std::uintptr_t(anfang) + laenge) / seite * seite;
    if (bis > von) {
#ifdef MADV_HUGEPAGE
        // Whole huge pages of such a buffer, where the system gives them on
        // request: one fault and one page-table entry for 2 MB instead of 512.
        constexpr std::uintptr_t gross = std::uintptr_t(2) << 20;
        const std::uintptr_t hvon = (std::uintptr_t(anfang) + gross - 1) / gross * gross;
        const std::uintptr_t hbis = (std::uintptr_t(anfang) + laenge) / gross * gross;
        if (hbis > hvon)
            madvise(reinterpret_cast<void*>(hvon), hbis - hvon, MADV_HUGEPAGE);
#endif
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_POPULATE_WRITE);
    }
#else
    (void)anfang;
    (void)laenge;
#endif
}
