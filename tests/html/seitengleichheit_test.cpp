// The pages of whole keys byte for byte against golden copies: a generated
// key with every kind of lead, result, reference and sign, and the keys of
// the sample group, each built as a single page, with frames and in the
// English program. A faster build must write the same bytes. The generated
// key is kept beside the pages: the generator draws its dice in an order
// each compiler picks, so its text differs between them.
#include "../../bench/schluesselgenerator.h"
#include "seiten_hilfen.h"

#include "editions/edition.h"
#include "html/schluesselseite.h"
#include "platform/cp1252.h"
#include "shared/symboltabelle.h"
#include "textwindow/namensliste.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

namespace {

enum class Ausgabe { Einzelseite, Rahmen, Englisch };

struct Fall
{
    const char* name;        // of the golden copy, and of the sample key without ".txt"
    int paare;               // couplets of a generated key; 0 for a sample key
    Ausgabe ausgabe;
};

void PrintTo(const Fall& f, std::ostream* aus)
{
    *aus << f.name << '/' << int(f.ausgabe);
}

const QString kGolden = QStringLiteral(LUMORA_QUELLBAUM "/tests/html/golden/");

QString lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? cp1252::dekodieren(f.readAll()) : QString();
}

// The key of a case: a sample key, or the generated key as kept (made
// afresh with the golden pages).
QString schluessel(const Fall& fall)
{
    if (fall.paare == 0)
        return lesen(QStringLiteral(LUMORA_QUELLBAUM "/examples/bt/carab/ascii/") + QLatin1String(fall.name)
                     + QLatin1String(".txt"));
    const QString pfad = kGolden + QStringLiteral("ganz_%1.txt").arg(QLatin1String(fall.name));
    if (qEnvironmentVariableIsSet("LUMORA_GOLDEN_SCHREIBEN")) {
        QFile f(pfad);
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write(cp1252::kodieren(Schluesselgenerator::erzeugen(fall.paare)));
    }
    return lesen(pfad);
}

// The files of a build in one stream: each file's name, its length and its bytes.
QByteArray zusammen(const Seitenergebnis& e)
{
    QByteArray alle;
    for (const Seitendatei& d : e.dateien)
        alle += QFileInfo(d.pfad).fileName().toUtf8() + ' ' + QByteArray::number(d.inhalt.size()) + '\n'
                + d.inhalt + '\n';
    return alle;
}

class Seitengleichheit : public ::testing::TestWithParam<Fall>
{
protected:
    void SetUp() override
    {
        Symboltabelle_fuellen();
        gruppe.datei(QStringLiteral("texte/carabus.htm"));
        gruppe.datei(QStringLiteral("texte/nebria.htm"));
    }
    void TearDown() override { Edition::setzen(Edition::Sprache::Deutsch); }

    Seitengruppe gruppe;
};

TEST_P(Seitengleichheit, SeiteWieIhreGoldeneKopie)
{
    const Fall& fall = GetParam();
    const QString text = schluessel(fall);
    ASSERT_FALSE(text.isEmpty()) << fall.name;
    Seitenauftrag a = gruppe.auftrag(text, QString::fromLatin1(fall.name).toUpper() + QLatin1String(".TXT"));
    a.namensliste = Namensliste(text);
    a.einstellungen.Frames_ein = fall.ausgabe == Ausgabe::Rahmen;
    Edition::setzen(fall.ausgabe == Ausgabe::Englisch ? Edition::Sprache::Englisch : Edition::Sprache::Deutsch);
    const Seitenergebnis e = HTML_erzeugen(a);
    ASSERT_FALSE(e.abgebrochen);
    ASSERT_EQ(e.dateien.size(), fall.ausgabe == Ausgabe::Einzelseite ? 1 : 3);

    static const char* const kAusgaben[] = {"einzeln", "rahmen", "englisch"};
    const QString golden = kGolden + QStringLiteral("ganz_%1_%2.htm").arg(QLatin1String(fall.name), QLatin1String(kAusgaben[int(fall.ausgabe)]));
    QFile f(golden);
    // LUMORA_GOLDEN_SCHREIBEN=1 writes the copies afresh.
    if (qEnvironmentVariableIsSet("LUMORA_GOLDEN_SCHREIBEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << golden.toStdString();
        f.write(zusammen(e));
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << golden.toStdString();
    const QByteArray erwartet = f.readAll();
    const QByteArray seiten = zusammen(e);
    // The first differing byte says more than two pages in full.
    qsizetype i = 0;
    while (i < seiten.size() && i < erwartet.size() && seiten[i] == erwartet[i])
        ++i;
    EXPECT_EQ(seiten.size(), erwartet.size());
    EXPECT_EQ(seiten.mid(std::max<qsizetype>(0, i - 80), 160).toStdString(),
              erwartet.mid(std::max<qsizetype>(0, i - 80), 160).toStdString())
        << "first difference at byte " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Schluessel, Seitengleichheit,
    ::testing::Values(Fall{"generiert", 80, Ausgabe::Einzelseite}, Fall{"generiert", 80, Ausgabe::Rahmen},
                      Fall{"generiert", 80, Ausgabe::Englisch}, Fall{"carabidae", 0, Ausgabe::Einzelseite},
                      Fall{"carabidae", 0, Ausgabe::Englisch}, Fall{"carabus", 0, Ausgabe::Einzelseite},
                      Fall{"carabus", 0, Ausgabe::Rahmen}, Fall{"carabus_auronitens", 0, Ausgabe::Englisch},
                      Fall{"cychrus", 0, Ausgabe::Einzelseite}, Fall{"cychrus", 0, Ausgabe::Englisch}));

} // namespace
