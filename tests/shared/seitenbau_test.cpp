// What the builds of a key's pages came to decides whether the key is
// published: a build that was refused or failed to write keeps it back until
// a build writes its pages; a cancelled build changes nothing of its pages,
// and so nothing of that either.
#include "shared/seitenbau.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Ausgang = Seitenbau::Ausgang;

struct Folge
{
    const char* name;
    std::vector<Ausgang> builds;
    bool ungebaut;
};

void PrintTo(const Folge& folge, std::ostream* aus)
{
    *aus << folge.name;
}

class Seitenbau_Folge : public ::testing::TestWithParam<Folge>
{
};

TEST_P(Seitenbau_Folge, HaeltDenSchluesselZurueckNachDemLetztenVollendetenBau)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString schluessel = ordner.filePath(QStringLiteral("carabus.txt"));
    QFile datei(schluessel);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    for (const Ausgang a : GetParam().builds)
        Seitenbau::Ergebnis_merken(schluessel, a);
    EXPECT_EQ(Seitenbau::ungebaut(schluessel), GetParam().ungebaut);
    EXPECT_EQ(Seitenbau::ungebaute().contains(QFileInfo(schluessel).canonicalFilePath()), GetParam().ungebaut);
    // The same key reached by another way.
    EXPECT_EQ(Seitenbau::ungebaut(ordner.path() + QStringLiteral("/./carabus.txt")), GetParam().ungebaut);
}

INSTANTIATE_TEST_SUITE_P(
    Folgen, Seitenbau_Folge,
    ::testing::Values(Folge{"Verweigert", {Ausgang::Nicht_geschrieben}, true},
                      Folge{"Abgebrochen", {Ausgang::Abgebrochen}, false},
                      Folge{"GeschriebenDannAbgebrochen", {Ausgang::Geschrieben, Ausgang::Abgebrochen}, false},
                      Folge{"VerweigertDannAbgebrochen", {Ausgang::Nicht_geschrieben, Ausgang::Abgebrochen}, true},
                      Folge{"VerweigertDannGeschrieben", {Ausgang::Nicht_geschrieben, Ausgang::Geschrieben}, false},
                      Folge{"GeschriebenDannVerweigert", {Ausgang::Geschrieben, Ausgang::Nicht_geschrieben}, true}),
    [](const ::testing::TestParamInfo<Folge>& info) { return std::string(info.param.name); });

} // namespace
