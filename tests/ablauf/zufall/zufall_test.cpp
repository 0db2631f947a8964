// Every command at random: the random driver on the sample group, one run per
// seed, half of them in the English program. scripts/test runs these seeds
// for a fixed number of steps under the sanitizers; scripts/fuzz runs longer
// ones:
//   LUMORA_ZUFALL_SAAT=n       the seed (replays a run)
//   LUMORA_ZUFALL_SCHRITTE=n   the number of steps
#include "ablauf/zufall/zufallslauf.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Steps per seed in CI: the four seeds side by side take about a minute
// under the sanitizers.
constexpr int kSchritte = 500;

unsigned zahlAusUmgebung(const char* name, unsigned vorgabe)
{
    const char* wert = std::getenv(name);
    return wert && *wert ? static_cast<unsigned>(std::strtoul(wert, nullptr, 10)) : vorgabe;
}

class Zufall : public ::testing::TestWithParam<unsigned>
{
};

} // namespace

TEST_P(Zufall, KeinBefehlVerliertEtwasOderBringtDasProgrammZuFall)
{
    const unsigned saat = zahlAusUmgebung("LUMORA_ZUFALL_SAAT", GetParam());
    const int schritte = static_cast<int>(zahlAusUmgebung("LUMORA_ZUFALL_SCHRITTE", kSchritte));
    const Edition::Sprache sprache = saat % 2 ? Edition::Sprache::Deutsch : Edition::Sprache::Englisch;
    Zufallslauf lauf(saat, schritte, sprache);
    const QStringList fehler = lauf.laufen();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString() << "\n\nThe steps:\n"
                                  << lauf.schritte().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Saaten, Zufall, ::testing::Values(1u, 2u, 3u, 4u));
