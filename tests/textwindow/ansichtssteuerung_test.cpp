// The views of a key window without any widget: a stand-in window with
// headless boxes, moved between couplets, running text and raw text.
#include "textwindow/ansichtssteuerung.h"

#include "shared/albumtabelle.h"
#include "shared/wartehinweis.h"
#include "support/skriptdialoge.h"
#include "textwindow/ansichtsattrappe.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Two couplets, each a "#n" line and a "-" line ended by CR LF. The blank before each line end
// belongs to the text, since the tests below compare it exactly.
const QString kSchluessel = QStringLiteral(
    "Laufkäfer\r\n"
    "#1\tFlügel rot ...2 \r\n"
    "-\tFlügel blau ...Carabus \r\n"
    "#2\tKopf groß ...Nebria \r\n"
    "-\tKopf klein ...Amara \r\n");

class Ansichten : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Edition and both tables are reached through static calls, so what one test leaves there
        // would show up in the next.
        Edition::setzen(Edition::Sprache::Deutsch);
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
    }
    void TearDown() override { Texttabelle::programm().leeren(); }
};

} // namespace

TEST_F(Ansichten, TrennungspunktRohtextUndZurueck)
{
    Ansichtsattrappe f(kSchluessel);
    f.steuerung.zielZeigen(QStringLiteral("#2"));
    EXPECT_TRUE(f.Anzeige.text().startsWith(QStringLiteral("#2\tKopf groß")));
    EXPECT_FALSE(f.Anzeige.text().contains(QLatin1String("#1")));
    // Ausschnitt_Beginn counts from 1 while indexOf counts from 0: "#2" stands at 59 in the key,
    // so 60 is expected.
    EXPECT_EQ(f.eintrag().Ausschnitt_Beginn, kSchluessel.indexOf(QLatin1String("#2")) + 1);

    f.steuerung.wechsel();
    EXPECT_TRUE(f.rohSichtbar);
    EXPECT_FALSE(f.anzeigeSichtbar);
    EXPECT_FALSE(f.fixieren);
    EXPECT_EQ(f.tag, QStringLiteral("Formatiert"));
    // The switch keeps the reader's place: the lead number of the couplet shown before is what
    // gets selected in the raw text.
    EXPECT_EQ(f.Roh.selText(), QStringLiteral("#2"));
    EXPECT_EQ(f.Roh.text(), kSchluessel);

    f.steuerung.wechsel();
    EXPECT_FALSE(f.rohSichtbar);
    EXPECT_TRUE(f.anzeigeSichtbar);
    EXPECT_TRUE(f.fixieren);
    EXPECT_TRUE(f.Anzeige.text().startsWith(QStringLiteral("#2\t")));
}

TEST_F(Ansichten, OffeneAnzeigeGehtBeimWechselInDenRohtext)
{
    Ansichtsattrappe f(kSchluessel);
    f.steuerung.zielZeigen(QStringLiteral("#1"));
    const int k = f.Anzeige.find(QStringLiteral("blau"), 0);
    ASSERT_GE(k, 0);
    // This replaces "blau" only because find leaves its match selected; the assertion above makes
    // sure there was one.
    f.Anzeige.setSelText(QStringLiteral("grün"));
    f.eintrag().Fixieren_offen = true;
    f.steuerung.wechsel();
    // The pattern runs on into "#2\t" to show that the edited couplet went back exactly between
    // its neighbours.
    EXPECT_TRUE(f.Roh.text().contains(QStringLiteral("-\tFlügel grün ...Carabus \r\n#2\t")));
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
}

TEST_F(Ansichten, FliesstextUndZurueckZumTrennungspunkt)
{
    Ansichtsattrappe f(kSchluessel);
    f.steuerung.zielZeigen(QStringLiteral("#2"));
    f.steuerung.fliesstext();
    EXPECT_TRUE(f.text);
    EXPECT_EQ(f.Anzeige.text(), kSchluessel);
    EXPECT_EQ(f.Anzeige.selText(), QStringLiteral("#2"));

    // Pending edits of the running text: asked before the couplet is built.
    f.eintrag().Fixieren_offen = true;
    // The answer has to be scripted before trennungspunkte() runs, since the question comes up
    // inside that call.
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("in den Rohtext übertragen werden"), Dialoge::Antwort::Nein);
    f.steuerung.trennungspunkte();
    EXPECT_TRUE(f.graphik);
    EXPECT_FALSE(f.text);
    EXPECT_TRUE(f.Anzeige.text().startsWith(QStringLiteral("#2\t")));
    EXPECT_EQ(f.Roh.text(), kSchluessel);
}

// The waiting frame's owner may go while the switch lets events run (the
// frame window closing and another taking its place): the frame is hidden
// through whichever stands there then, never through the one that went.
TEST_F(Ansichten, FliesstextVerbirgtDenWartehinweisDerAmEndeGilt)
{
    struct Hinweis : Wartehinweis
    {
        Hinweis(QStringList& protokoll, const QString& name) : protokoll(protokoll), name(name)
        {
            Wartehinweis::setzen(this);
        }
        ~Hinweis() override
        {
            // Give up the place only if it is still held. Here "neu" registers before "alt" is
            // destroyed, and an unconditional reset would throw out the newcomer.
            if (&Wartehinweis::instanz() == this)
                Wartehinweis::setzen(nullptr);
        }
        void anzeigen(const QString&) override { protokoll << name + QStringLiteral(" zeigen"); }
        void verbergen(const QString&) override { protokoll << name + QStringLiteral(" verbergen"); }
        QStringList& protokoll;
        const QString name;
    };
    // Declared before the frames that hold a reference to it, so it is destroyed after them.
    QStringList protokoll;
    auto alt = std::make_unique<Hinweis>(protokoll, QStringLiteral("alt"));
    std::unique_ptr<Hinweis> neu;
    Ansichtsattrappe f(kSchluessel);
    f.steuerung.zielZeigen(QStringLiteral("#2"));
    // Only what fliesstext() reports itself should be compared below.
    protokoll.clear();
    // A zero timer fires once events are processed, so the exchange happens in the middle of
    // fliesstext(), between showing and hiding. The new frame is built before the old one goes, so
    // an instance of the test's own stands there throughout.
    QTimer::singleShot(0, [&] {
        neu = std::make_unique<Hinweis>(protokoll, QStringLiteral("neu"));
        alt.reset();
    });
    f.steuerung.fliesstext();
    EXPECT_TRUE(f.text);
    EXPECT_EQ(protokoll, (QStringList{QStringLiteral("alt zeigen"), QStringLiteral("neu verbergen")}));
}
