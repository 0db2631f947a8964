#pragma once

// What the benchmarks on the user's path measure: the main thread's CPU time
// (the machine's other work left out) and the median of interleaved runs.
#include <QList>

#include <algorithm>
#include <ctime>

inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.isEmpty() ? 0 : werte[werte.size() / 2];
}
