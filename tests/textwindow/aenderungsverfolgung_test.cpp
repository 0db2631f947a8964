// The change tracker's closing questions without a window: what each answer
// does to the raw text, the marks and whether the window may go.
#include "textwindow/aenderungsverfolgung.h"

#include "platform/farben.h"
#include "shared/albumtabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/ansichtsattrappe.h"

#include <gtest/gtest.h>

using Antwort = Dialoge::Antwort;

namespace {

// One couplet in raw form; the whole string is also the expected raw text when a display edit is
// discarded.
const QString kSchluessel = QStringLiteral("#1\tFlügel rot ...2 \r\n-\tblau ...Carabus \r\n");

class Schliessfragen : public ::testing::Test
{
protected:
    void SetUp() override { f.steuerung.zielZeigen(QStringLiteral("#1")); }
    // Runs while f still exists, so its table entry goes before the window does.
    void TearDown() override { Texttabelle::programm().leeren(); }

    // The display as the author typed it, pending.
    void tippen()
    {
        // Moving the start leaves nothing selected, so the new text goes in before the word:
        // "blau" becomes "hellblau".
        f.Anzeige.setSelStart(f.Anzeige.find(QStringLiteral("blau"), 0));
        f.Anzeige.setSelText(QStringLiteral("hell"));
        verfolgung.anzeigeBearbeitet();
    }

    // Empty tables before the stand-in enters its text.
    struct Anfang
    {
        Anfang()
        {
            // Has to come before f is built, because f reads its tag from the current edition.
            Edition::setzen(Edition::Sprache::Deutsch);
            Texttabelle::programm().leeren();
            Albumtabelle::programm().leeren();
        }
    } anfang;
    // Members are built in the order declared: placed above anfang, f would lose the table entry
    // it had just made and eintrag() would have nothing to find.
    Ansichtsattrappe f{kSchluessel};
    Aenderungsverfolgung verfolgung{f};
    int gespeichert = 0;
    bool speichernGelingt = true;
    // Reads speichernGelingt at each call, so a test can change the outcome between rounds; it
    // leaves Geaendert alone.
    std::function<bool()> speichern = [this] {
        ++gespeichert;
        return speichernGelingt;
    };
};

} // namespace

TEST_F(Schliessfragen, NichtsOffenNichtsGefragt)
{
    SkriptDialoge dialoge;
    EXPECT_TRUE(verfolgung.schliessfragen(speichern));
    EXPECT_TRUE(dialoge.protokoll().isEmpty());
}

TEST_F(Schliessfragen, AnzeigeUebertragenUndDannSpeichern)
{
    tippen();
    EXPECT_EQ(f.edit, Farben::offeneArbeit());
    SkriptDialoge dialoge;
    // Yes to the transfer alters the raw text, which brings up the save question although the test
    // never sets Geaendert.
    dialoge.meldung(QStringLiteral("Sollen die Änderungen in heide.txt in den Rohtext übertragen werden"), Antwort::Ja)
        .meldung(QStringLiteral("Änderungen des textes speichern in heide.txt?"), Antwort::Ja);
    EXPECT_TRUE(verfolgung.schliessfragen(speichern));
    EXPECT_EQ(gespeichert, 1);
    EXPECT_TRUE(f.Roh.text().contains(QStringLiteral("-\thellblau ...Carabus")));
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
}

TEST_F(Schliessfragen, JedeAntwortAufDieSpeicherfrage)
{
    struct Fall
    {
        Antwort antwort;
        bool gelingt;
        bool darfSchliessen;
        bool bleibtGeaendert;
    };
    const Fall faelle[] = {
        {Antwort::Ja, true, true, true},      // the save clears the mark itself
        {Antwort::Ja, false, false, true},    // a failed save keeps the window
        {Antwort::Nein, true, true, false},
        {Antwort::Abbrechen, true, false, true},
    };
    for (const Fall& fall : faelle) {
        // Set afresh each round: the No round ends with it cleared, and the Cancel round after it
        // needs the question asked.
        f.eintrag().Geaendert = true;
        speichernGelingt = fall.gelingt;
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("speichern in heide.txt?"), fall.antwort);
        EXPECT_EQ(verfolgung.schliessfragen(speichern), fall.darfSchliessen) << static_cast<int>(fall.antwort);
        EXPECT_EQ(f.eintrag().Geaendert, fall.bleibtGeaendert) << static_cast<int>(fall.antwort);
    }
}

TEST_F(Schliessfragen, VerworfeneAnzeigeUndTextAusDerZwischenablage)
{
    tippen();
    f.eintrag().Geaendert = true;
    // With this title the question says "Ohne Namen" instead of heide.txt, and the entry takes
    // that name even though the answer is Cancel.
    f.titel = QStringLiteral("Bestimmungstabelle  1: Zwischenablage");
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("in den Rohtext übertragen werden"), Antwort::Nein)
        .meldung(QStringLiteral("Änderungen des textes speichern in Ohne Namen?"), Antwort::Abbrechen);
    EXPECT_FALSE(verfolgung.schliessfragen(speichern));
    EXPECT_EQ(f.Roh.text(), kSchluessel);
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    // An invalid colour is the state before typing; Cancel at the second question does not bring
    // the discarded edit back.
    EXPECT_FALSE(f.edit.isValid());
    EXPECT_EQ(f.eintrag().Dateiname, QStringLiteral("Ohne Namen"));
}
