// The taxon-name check and the name-change questions against the companion
// stand-in: the exchanges in their order, the colours, the voucher marks and
// the replacements in the formatted key.
#include "editions/edition.h"
#include "formatieren_hilfen.h"
#include "formatter/formatieren.h"
#include "formatter/namenspruefung.h"
#include "mainwindow/begleitlink.h"
#include "shared/einstellungen.h"
#include "shared/hauptfensterzustand.h"
#include "support/begleiterprozess.h"
#include "support/skriptdialoge.h"

#include <QJsonArray>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Antwort = Dialoge::Antwort;

QJsonObject regel(const QString& genus, const QString& spec, const QString& meldung,
                  const QString& genusZurueck = QString(), const QString& specZurueck = QString())
{
    QJsonObject r;
    if (!genus.isNull())
        r.insert(QStringLiteral("wenn_genus"), genus);
    if (!spec.isNull())
        r.insert(QStringLiteral("wenn_spec"), spec);
    r.insert(QStringLiteral("Meldung"), meldung);
    if (!genusZurueck.isNull())
        r.insert(QStringLiteral("genus"), genusZurueck);
    if (!specZurueck.isNull())
        r.insert(QStringLiteral("spec"), specZurueck);
    return r;
}

// Receives what the link wants done to its window. Menu changes go through to the fixture's
// target, whereas a request to load a key is merely counted, so a test can see whether and when it
// arrived.
class Umgebung : public Begleitumgebung
{
public:
    explicit Umgebung(FormatierzielAttrappe& z) : ziel(z) {}
    void ddeMenues(bool an) override { ziel.mnuDDE = an; }
    void taxonLaden() override
    {
        ++geladen;
        // Once true it stays true: a single load that falls inside a formatting run is remembered
        // even if later ones come after the run.
        waehrendLauf = waehrendLauf || Formatieren_laeuft();
    }
    // Held by reference, not owned; the fixture declares the target before this object so that it
    // outlives it.
    FormatierzielAttrappe& ziel;
    int geladen = 0;
    bool waehrendLauf = false;
};

// A key window whose "&DDE" menu is ticked, linked to a stand-in that answers
// by `regeln`.
class Namenspruefung : public ::testing::Test
{
protected:
    // Shorthand for scripts that consist of answer rules alone. Tests that need other script keys,
    // such as the pushed message, call the overload below with a whole object.
    void verbinden(const QJsonArray& regeln)
    {
        verbinden(QJsonObject{{QStringLiteral("regeln"), regeln}});
    }
    void verbinden(const QJsonObject& skript)
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungen.Stammverzeichnis.clear();
        Einstellungen.Datenbankprogramm = Begleiterprozess::programm();
        // The status outlives a single test, so it is put back to its starting value before a new
        // link is opened.
        Hauptfensterzustand.DDE_Status = DDE_nicht_initialisiert();
        begleiter = std::make_unique<Begleiterprozess>(skript);
        ASSERT_TRUE(begleiter->starten());
        link = std::make_unique<Begleitlink>(umgebung);
        link->setzeWartezeit(3000);
        // Formatieren gets no link as an argument and finds it through this global pointer. The
        // fixture keeps ownership, so TearDown has to take the pointer back before the link is
        // destroyed.
        Begleiter::setzen(link.get());
        link->DDE(QStringLiteral("Starten"));
        ASSERT_TRUE(link->verknuepft());
        // The tick is set through Umgebung::ddeMenues, so this also shows that the link reported
        // its opening to the window.
        ASSERT_TRUE(ziel.mnuDDE);
        // Drops the exchanges made while opening the link, so that austausch() lists just those of
        // the formatting run under test.
        begleiter->protokollLeeren();
        // The file name supplies the genus for a name that starts with a small letter: with
        // "Carabus_2.txt" the text "...auratus" is asked as genus Carabus, species auratus.
        ziel.satz.Dateiname = QStringLiteral("Carabus_2.txt");
    }
    void TearDown() override
    {
        // Undoes the setup in reverse. The global pointer goes first so that nothing can reach a
        // destroyed link, and the link goes before the process it talks to.
        Begleiter::setzen(nullptr);
        link.reset();
        begleiter.reset();
        Einstellungen.Datenbankprogramm.clear();
    }

    // Runs a full formatting in the mode "neu" and hands back the text as it stands afterwards,
    // including pointers or replacements the name check wrote. The colours stay in the box, where
    // Spannen reads them.
    QString formatieren(const QString& text)
    {
        ziel.r_text.setText(text);
        Formatieren(ziel, QStringLiteral("neu"));
        return ziel.r_text.text();
    }

    QStringList austausch() const
    {
        return begleiter->protokoll({QStringLiteral("poke"), QStringLiteral("request"), QStringLiteral("execute")});
    }

    // The order of these members matters: umgebung refers to ziel and the link is built on
    // umgebung. Members are destroyed from the last to the first, so the link goes before the
    // things it uses.
    FormatierzielAttrappe ziel;
    Umgebung umgebung{ziel};
    std::unique_ptr<Begleiterprozess> begleiter;
    std::unique_ptr<Begleitlink> link;
};

struct Fall
{
    std::string name;
    // Empty keeps the "Carabus_2.txt" that verbinden sets.
    QString dateiname;
    QString text;
    QJsonArray regeln;
    // Three shapes occur. A genus check pokes the genus and an empty species, then requests
    // Meldung and genus. A species check pokes genus and species, then requests spec before
    // Meldung. A species with a pointer pokes just the number as spec and requests Meldung before
    // spec.
    QStringList austausch;
    QStringList spannen;   // the result line's coloured runs
    QString ergebnis;      // the formatted text ("" = unchanged)
};

// Joins the linked fixture with a table row as parameter, so the plain TEST_F tests can go on
// using Namenspruefung without one.
class NamenspruefungFaelle : public Namenspruefung, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(NamenspruefungFaelle, TauschtUndFaerbtWieVerlangt)
{
    const Fall& f = GetParam();
    verbinden(f.regeln);
    // Has to come after verbinden, which would overwrite the name again.
    if (!f.dateiname.isEmpty())
        ziel.satz.Dateiname = f.dateiname;
    const QString ergebnis = formatieren(f.text);
    EXPECT_EQ(Lesbar(austausch()), Lesbar(f.austausch));
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(f.spannen));
    // An empty expectation stands for "the text comes back as it went in", so the input itself is
    // compared.
    EXPECT_EQ(Lesbar(ergebnis), Lesbar(f.ergebnis.isEmpty() ? f.text : f.ergebnis));
}

// Used in two columns: as file name it means the default one, as result it means unchanged text.
const QString kLeer;

// The reply decides both colour and pointer. "Beleg vorhanden" gives colour 9, "nicht vorhanden"
// gives rgb(1,1,1), other replies give 3. The star in a pointer follows the voucher: {1234}
// answered by "Beleg vorhanden" becomes {1234*}, and {1234*} answered by "bereit" loses it. A
// number before the bar becomes a new pointer if the line has none, so "1234|Beleg vorhanden"
// writes {1234*}. "12ab" is not a number and writes nothing. A lead number such as "...12" is not
// asked about at all.
INSTANTIATE_TEST_SUITE_P(
    Teil, NamenspruefungFaelle,
    ::testing::Values(
        Fall{"Gattung", kLeer, QStringLiteral("#1\tx ...Carabus"),
             {regel(QStringLiteral("Carabus"), QString(), QStringLiteral("bereit"))},
             {"poke genus Carabus", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Carabus' 3 fett"}, kLeer},
        Fall{"GattungUnbekannt", kLeer, QStringLiteral("#1\tx ...Nebria"),
             {regel(QStringLiteral("Nebria"), QString(), QStringLiteral("Taxon nicht vorhanden"))},
             {"poke genus Nebria", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Nebria' rgb(1,1,1) fett"}, kLeer},
        Fall{"SstrWirdGattung", kLeer, QStringLiteral("#1\tx ...Carabus_s.str."), {},
             {"poke genus Carabus", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Carabus_s.str.' 3 fett"}, kLeer},
        // Names whose second word is no epithet take the genus check.
        Fall{"KlammerwortIstKeinArtname", kLeer, QStringLiteral("#1\tx ...Carabus (Oreocarabus) auratus"), {},
             {"poke genus Carabus", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Carabus' 3 fett"}, kLeer},
        Fall{"SlIstKeinArtname", kLeer, QStringLiteral("#1\tx ...Carabus s.l."), {},
             {"poke genus Carabus", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Carabus' 3 fett"}, kLeer},
        Fall{"NamensteilchenIstKeinArtname", kLeer, QStringLiteral("#1\tx ...Carabus d'Orbigny"), {},
             {"poke genus Carabus", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Carabus' 3 fett"}, kLeer},
        // "s.str" is cut with or without "_", but only in lower case; a name
        // with "_s.str" is never tagged as differing from the database genus.
        Fall{"SstrOhneUnterstrich", kLeer, QStringLiteral("#1\tx ...Carabuss.str."), {},
             {"poke genus Carabus", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Carabuss.str.' 3 fett"}, kLeer},
        Fall{"SstrGrossWirdNichtGekuerzt", kLeer, QStringLiteral("#1\tx ...CarabusS.str."), {},
             {"poke genus CarabusS.str.", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...CarabusS.str.' 3 fett"}, kLeer},
        Fall{"SstrMitUnterstrichFragtNicht", kLeer, QStringLiteral("#1\tx ...Carabus_s.str."),
             {regel(QStringLiteral("Carabus"), QString(), QStringLiteral("77|77|x"), QStringLiteral("Carabus"))},
             {"poke genus Carabus", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Carabus_s.str.' 3 fett"}, QStringLiteral("#1\tx ...Carabus_s.str. {77}")},
        Fall{"ArtMitAutor", kLeer, QStringLiteral("#1\tx ...Carabus auratus Linnaeus, 1758"),
             {regel(QStringLiteral("Carabus"), QString(), QStringLiteral("Beleg vorhanden"))},
             {"poke genus Carabus", "poke spec auratus Linnaeus, 1758", "request spec", "request Meldung"},
             {"'#1' 9 fett", "'...Carabus auratus Linnaeus, 1758' 9 fett"}, kLeer},
        Fall{"ArtSp", kLeer, QStringLiteral("#1\tx ...Carabus sp."), {},
             {"poke genus Carabus", "poke spec sp.", "request spec", "request Meldung"},
             {"'#1' 9 fett", "'...Carabus sp.' 3 fett"}, kLeer},
        Fall{"KleinesWortNimmtGattungAusDateiname", kLeer, QStringLiteral("#1\tx ...auratus"),
             {regel(QString(), QStringLiteral("auratus"), QStringLiteral("Art nicht vorhanden"))},
             {"poke genus Carabus", "poke spec auratus", "request spec", "request Meldung"},
             {"'#1' 9 fett", "'...auratus' rgb(1,1,1) fett"}, kLeer},
        Fall{"UnbenannterTextFragtKeineArt", "Ohne Namen", QStringLiteral("#1\tx ...Carabus auratus"), {},
             {}, {"'#1' 9 fett", "'...Carabus auratus' rgb(1,1,1) fett"}, kLeer},
        Fall{"ZeigerBekommtBeleg", kLeer, QStringLiteral("#1\tx ...Carabus auratus {1234}"),
             {regel(QString(), QStringLiteral("1234"), QStringLiteral("Beleg vorhanden"))},
             {"poke spec 1234", "request Meldung", "request spec"},
             {"'#1' 9 fett", "'...Carabus auratus' 9 fett"}, QStringLiteral("#1\tx ...Carabus auratus {1234*}")},
        Fall{"ZeigerVerliertBeleg", kLeer, QStringLiteral("#1\tx ...Carabus auratus {1234*}"),
             {regel(QString(), QStringLiteral("1234*"), QStringLiteral("bereit"))},
             {"poke spec 1234*", "request Meldung", "request spec"},
             {"'#1' 9 fett", "'...Carabus auratus' 3 fett"}, QStringLiteral("#1\tx ...Carabus auratus {1234}")},
        Fall{"ZeigerArtFehlt", kLeer, QStringLiteral("#1\tx ...Carabus auratus {1234}"),
             {regel(QString(), QStringLiteral("1234"), QStringLiteral("Art nicht vorhanden"))},
             {"poke spec 1234", "request Meldung", "request spec"},
             {"'#1' 9 fett", "'...Carabus auratus' rgb(1,1,1) fett"}, kLeer},
        Fall{"NeuerZeigerMitBeleg", kLeer, QStringLiteral("#1\tx ...Carabus auratus"),
             {regel(QStringLiteral("Carabus"), QStringLiteral("auratus"), QStringLiteral("1234|Beleg vorhanden"))},
             {"poke genus Carabus", "poke spec auratus", "request spec", "request Meldung"},
             {"'#1' 9 fett", "'...Carabus auratus' 9 fett"}, QStringLiteral("#1\tx ...Carabus auratus {1234*}")},
        Fall{"KeinZeigerAusUnsinn", kLeer, QStringLiteral("#1\tx ...Carabus auratus"),
             {regel(QStringLiteral("Carabus"), QStringLiteral("auratus"), QStringLiteral("12ab|x"))},
             {"poke genus Carabus", "poke spec auratus", "request spec", "request Meldung"},
             {"'#1' 9 fett", "'...Carabus auratus' 3 fett"}, kLeer},
        Fall{"LeitzifferFragtNichts", kLeer, QStringLiteral("#1\tx ...12"), {}, {},
             {"'#1' 9 fett", "'...12' 9 fett"}, kLeer},
        // The companion answers a known name with its record number every
        // time it is asked: the first answer writes the pointer, later ones
        // find it on the line and write none (species and genus checks).
        Fall{"ArtBekommtDenZeigerDerAntwort", kLeer, QStringLiteral("#1\tx ...Carabus auratus"),
             {regel(QStringLiteral("Carabus"), QStringLiteral("auratus"), QStringLiteral("1021|bereit"))},
             {"poke genus Carabus", "poke spec auratus", "request spec", "request Meldung"},
             {"'#1' 9 fett", "'...Carabus auratus' 3 fett"}, QStringLiteral("#1\tx ...Carabus auratus {1021}")},
        Fall{"ArtMitZeigerBekommtKeinenZweiten", kLeer, QStringLiteral("#1\tx ...Carabus auratus {1021}"),
             {regel(QString(), QStringLiteral("1021"), QStringLiteral("1021|bereit"), QString(),
                    QStringLiteral("auratus"))},
             {"poke spec 1021", "request Meldung", "request spec"},
             {"'#1' 9 fett", "'...Carabus auratus' 3 fett"}, kLeer},
        Fall{"GattungMitZeigerBekommtKeinenZweiten", kLeer, QStringLiteral("#1\tx ...Carabus {1021}\r\n#2\ty"),
             {regel(QStringLiteral("Carabus"), QString(), QStringLiteral("1021|1021|bereit"),
                    QStringLiteral("Carabus"))},
             {"poke genus Carabus", "poke spec ", "request Meldung", "request genus"},
             {"'#1' 9 fett", "'...Carabus' 3 fett", "'#2' 9 fett"}, kLeer}),
    Zeilenname());

// The pointer written by the first run changes what the next run asks: first the name is poked,
// afterwards the number. Both replies carry the record number 1021, and the second must not be
// appended to the line again.
TEST_F(Namenspruefung, WiederholtFormatiertBleibtEsBeiEinemZeiger)
{
    // The first rule answers the run without a pointer, the second the runs that poke 1021. The
    // second also returns the species auratus, which agrees with the line, so no rename question
    // comes up.
    verbinden(QJsonArray{regel(QStringLiteral("Carabus"), QStringLiteral("auratus"), QStringLiteral("1021|bereit")),
                         regel(QString(), QStringLiteral("1021"), QStringLiteral("1021|bereit"), QString(),
                               QStringLiteral("auratus"))});
    const QString einmal = formatieren(QStringLiteral("#1\tx ...Carabus auratus\r\n-\ty ...2"));
    ASSERT_EQ(einmal, QStringLiteral("#1\tx ...Carabus auratus {1021}\r\n-\ty ...2"));
    for (int mal = 2; mal <= 3; ++mal) {
        // The first run left this flag set by writing the pointer. It is cleared before each
        // repeat so that the check below speaks for that repeat alone.
        ziel.satz.Fixieren_offen = false;
        EXPECT_EQ(formatieren(einmal), einmal) << mal;
        EXPECT_FALSE(ziel.satz.Fixieren_offen) << mal;
    }
}

// With names already checked, the colour has to come from the pointer itself: the star in {1234*}
// gives 9, and {77} without a star gives 3.
TEST_F(Namenspruefung, GepruefteNamenNutzenDenZeigerOhneAustausch)
{
    // The rule would answer if the number were asked, so an empty exchange list means that no
    // question was put, not that none could be answered.
    verbinden(QJsonArray{regel(QString(), QStringLiteral("1234"), QStringLiteral("Beleg vorhanden"))});
    ziel.mnuText = true;
    ziel.satz.Namen_geprueft = true;
    // Running text on, the names checked before: the block run reuses the pointers.
    ziel.r_text.setText(QStringLiteral("#1\tx ...Carabus auratus {1234*}\r\n#2\ty ...Nebria brevicollis {77}"));
    // Selects the whole text, since the run without a mode works on the selected block.
    ziel.r_text.setSelStart(0);
    ziel.r_text.setSelLength(ziel.r_text.length());
    // Called directly because the helper formatieren() would pass "neu" and so start a different
    // kind of run.
    Formatieren(ziel, QString());
    EXPECT_TRUE(austausch().isEmpty());
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)),
              Lesbar({"'#1' 9 fett", "'...Carabus auratus' 9 fett", "'#2' 9 fett", "'...Nebria brevicollis' 3 fett"}));
    // The block run must leave the flag standing, or the next one would ask the database again.
    EXPECT_TRUE(ziel.satz.Namen_geprueft);
}

// The partner disappears while the link still counts as open, so the failure shows up in the
// middle of a run. The run has to finish all the same, with a second name still to come after the
// first failed exchange.
TEST_F(Namenspruefung, EinAbgebrochenerAustauschSchliesstDieVerbindung)
{
    verbinden(QJsonArray());
    // Ends the process after the link was opened and before the first question of the run.
    begleiter->beenden();
    formatieren(QStringLiteral("#1\tx ...Carabus auratus\r\n#2\ty ...Nebria brevicollis"));
    EXPECT_FALSE(link->verknuepft());
    // The tick has to go together with the link, otherwise the menu would show a connection that
    // is gone.
    EXPECT_FALSE(ziel.mnuDDE);
    // The run must give the window back visible and free even though its exchange broke off.
    EXPECT_TRUE(ziel.sichtbar);
    EXPECT_TRUE(ziel.frei);
}

// The tick without a link (the companion went before the window learnt of
// it): nothing is asked, and the names take an unticked window's colours,
// never the light blue that says the database knows them.
TEST_F(Namenspruefung, EinHakenOhneVerbindungFaerbtWieKeiner)
{
    // This test does without verbinden, as that would open a link, and therefore sets the edition
    // and the folder itself.
    Edition::setzen(Edition::Sprache::Deutsch);
    Einstellungen.Stammverzeichnis.clear();
    // Makes sure of the precondition: with a link left over from elsewhere the comparison below
    // would prove nothing.
    ASSERT_FALSE(Begleiter::instanz().verknuepft());
    ziel.satz.Dateiname = QStringLiteral("Carabus_2.txt");
    // The four texts take the different ways through the check: genus with species, a small word
    // that borrows its genus from the file name, a name with a pointer, and a genus alone.
    for (const QString& text : {QStringLiteral("#1\tx ...Carabus auratus"), QStringLiteral("#1\tx ...auratus"),
                                QStringLiteral("#1\tx ...auratus {1234}"), QStringLiteral("#1\tx ...Carabus")}) {
        ziel.mnuDDE = false;
        formatieren(text);
        // The colours of the unticked run are kept as the yardstick, so the test needs no fixed
        // colour numbers and stays right if those change.
        const auto ohneHaken = Lesbar(Spannen(ziel.r_text));
        ziel.mnuDDE = true;
        formatieren(text);
        EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), ohneHaken) << text.toStdString();
    }
}

// A load request that arrives in the middle of a run must wait, because loading another key would
// replace the text being formatted.
TEST_F(Namenspruefung, EineMeldungWaehrendDesLaufsWirdDanachBehandelt)
{
    // The companion asks for a key at the run's last request (the opening
    // made four).
    verbinden(QJsonObject{{QStringLiteral("schieben_nach"), 8},
                          {QStringLiteral("schieben"),
                           QJsonObject{{QStringLiteral("genus"), QStringLiteral("Nebria")},
                                       {QStringLiteral("Meldung"), QStringLiteral("laden|carab")}}}});
    formatieren(QStringLiteral("#1\tx ...Carabus\r\n#2\ty ...Nebria {1}"));
    // Formatieren has returned by now, and the message must still be waiting rather than have been
    // handled inside the run.
    EXPECT_EQ(umgebung.geladen, 0);
    // Lets the link process its events until the load arrives, and gives up after 600 rounds of 5
    // ms, about three seconds, so a lost message fails the test instead of hanging it.
    for (int i = 0; i < 600 && umgebung.geladen == 0; ++i)
        link->ereignisse(), QThread::msleep(5);
    EXPECT_EQ(umgebung.geladen, 1) << austausch().join(QLatin1Char(';')).toStdString();
    // Umgebung looked at Formatieren_laeuft() when the load came in, so this confirms that the run
    // was over at that moment.
    EXPECT_FALSE(umgebung.waehrendLauf);
    // The pushed values must be readable on the link afterwards, not overwritten by the replies of
    // the run.
    EXPECT_EQ(link->Meldung, QStringLiteral("laden|carab"));
    EXPECT_EQ(link->Genus, QStringLiteral("Nebria"));
}

// ---------------------------------------------------------------- name changes

struct Aenderung
{
    std::string name;
    QString text;
    QJsonArray regeln;
    // Ja to the first question replaces in the text and ends the matter, so one answer is enough.
    // After Nein a second answer is required, because the test then reads at(1).
    QList<Antwort> antworten;     // question 1, then question 2
    // Either the whole text or a characteristic part of it, such as just "Harpalidae".
    QString frage;                // text of the first question
    QString ergebnis;
    // Empty when the database is left alone, that is after Ja to the first question or Nein to
    // both.
    QStringList befehle;          // pokes of Meldung and zeigname, executes
    // Empty means that the colours are not checked in this row.
    QStringList spannen;
};

class Namensaenderung : public Namenspruefung, public ::testing::WithParamInterface<Aenderung>
{
};

// The questions come up while Formatieren runs, so all answers have to be laid out before it is
// called.
TEST_P(Namensaenderung, FragtUndErsetztOderLaesstUmbenennen)
{
    const Aenderung& a = GetParam();
    verbinden(a.regeln);
    SkriptDialoge dialoge;
    dialoge.meldung(a.frage, a.antworten.at(0));
    // The offer to rename in the database follows just a refusal to change the text; scripting it
    // after Ja would leave an answer nobody asks for.
    if (a.antworten.at(0) == Antwort::Nein)
        dialoge.meldung(QStringLiteral("In der Datenbank:"), a.antworten.at(1));
    EXPECT_EQ(Lesbar(formatieren(a.text)), Lesbar(a.ergebnis));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    QStringList befehle;
    // Keeps the rename commands and drops the pokes of genus and spec, which belong to the check
    // itself and are covered by the table above.
    for (const QString& z : begleiter->protokoll({QStringLiteral("poke"), QStringLiteral("execute")})) {
        if (z.startsWith(QLatin1String("execute")) || z.startsWith(QLatin1String("poke Meldung"))
            || z.startsWith(QLatin1String("poke zeigname")))
            befehle << z;
    }
    EXPECT_EQ(Lesbar(befehle), Lesbar(a.befehle));
    if (!a.spannen.isEmpty()) {
        EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(a.spannen));
    }
    // A replacement or a new pointer leaves edits pending.
    EXPECT_EQ(ziel.satz.Fixieren_offen, a.ergebnis != a.text);
}

// "Neu" in place of a number in the first field leads to the bracketed form: the old name and its
// pointer {5} move into brackets before the new name. The second field, 77, is the record poked
// back when the database is to be renamed.
const QJsonArray kNeu{regel(QStringLiteral("Carabidae"), QString(), QStringLiteral("Neu|77|x"),
                            QStringLiteral("Harpalidae"))};
// Answers the pointer 1234 with its own number and the species auratus, which differs from the
// "aurata" in the lines and so raises the question.
const QJsonArray kArt{regel(QString(), QStringLiteral("1234"), QStringLiteral("1234|bereit"), QString(),
                            QStringLiteral("auratus"))};
// The same reply without a record number: no pointer of its own.
const QJsonArray kArtOhneZeiger{regel(QString(), QStringLiteral("1234"), QStringLiteral("bereit"), QString(),
                                      QStringLiteral("auratus"))};
// A number in the first field instead of "Neu" makes the replacement happen in place, and 77
// becomes the pointer of a line that has none.
const QJsonArray kGattung{regel(QStringLiteral("Bembidion"), QString(), QStringLiteral("77|77|x"),
                                QStringLiteral("Ocydromus"))};

// A species is replaced in place if the line begins with the database name: "auratus L." becomes
// "auratus". Otherwise the old name goes into brackets. If the reply has a number, {1234} stands
// in the brackets and again behind the new name. Without one, the brackets end at the blank before
// {1234}, which then follows the new name; with a tab there instead, they run to the end of the
// line. Renaming in the database ends in execute N, S or G for the "Neu", species and genus
// replies. Replaced names take colour 13.
INSTANTIATE_TEST_SUITE_P(
    Teil, Namensaenderung,
    ::testing::Values(
        Aenderung{"NeuInDerTabelle", QStringLiteral("#1\tFoo ...Carabidae {5}"), kNeu, {Antwort::Ja},
                  QStringLiteral("In der Tabelle:      Carabidae\n\nersetzen durch:    Harpalidae"),
                  QStringLiteral("#1\tFoo(Carabidae {5}) \t...Harpalidae"), {},
                  {"'#1' 9 fett", "'...Harpalidae' 13 fett"}},
        Aenderung{"NeuInDerDatenbank", QStringLiteral("#1\tFoo ...Carabidae {5}"), kNeu,
                  {Antwort::Nein, Antwort::Ja}, QStringLiteral("ersetzen durch:    Harpalidae"),
                  QStringLiteral("#1\tFoo ...Carabidae {5}"),
                  {"poke Meldung 77", "poke zeigname Carabidae", "execute N"}, {}},
        Aenderung{"NeuAbgelehnt", QStringLiteral("#1\tFoo ...Carabidae {5}"), kNeu,
                  {Antwort::Nein, Antwort::Nein}, QStringLiteral("Harpalidae"),
                  QStringLiteral("#1\tFoo ...Carabidae {5}"), {}, {"'#1' 9 fett", "'...Carabidae' 3 fett"}},
        Aenderung{"NeuAmAnfangDesTextes", QStringLiteral("...Carabidae {5}"), kNeu, {Antwort::Ja},
                  QStringLiteral("Harpalidae"), QStringLiteral("(Carabidae {5}) \t...Harpalidae"), {}, {}},
        Aenderung{"ArtMitZeigerImmerInKlammern", QStringLiteral("#1\tx ...Carabus aurata {1234}"), kArt,
                  {Antwort::Ja}, QStringLiteral("Carabus aurata"),
                  QStringLiteral("#1\tx(Carabus aurata {1234}) \t...Carabus auratus {1234}"), {}, {}},
        Aenderung{"ArtAnOrt", QStringLiteral("#1\tx ...Carabus auratus L. {1234}"), kArtOhneZeiger, {Antwort::Ja},
                  QStringLiteral("In der Tabelle:      Carabus auratus L.\n\nersetzen durch:    auratus"),
                  QStringLiteral("#1\tx ...Carabus auratus {1234}"), {}, {}},
        Aenderung{"ArtInKlammernBisZumLeerzeichen", QStringLiteral("#1\tx ...Carabus aurata {1234}"), kArtOhneZeiger,
                  {Antwort::Ja}, QStringLiteral("Carabus aurata"),
                  QStringLiteral("#1\tx(Carabus aurata) \t...Carabus auratus {1234}"), {}, {}},
        Aenderung{"ArtInKlammernNieUeberDasZeilenende",
                  QStringLiteral("#1\tx ...Carabus aurata\t{1234}\r\n#2\ty z"), kArtOhneZeiger, {Antwort::Ja},
                  QStringLiteral("Carabus aurata"),
                  QStringLiteral("#1\tx(Carabus aurata\t{1234}) \t...Carabus auratus\r\n#2\ty z"), {}, {}},
        Aenderung{"ArtInDerDatenbank", QStringLiteral("#1\tx ...Carabus aurata {1234}"), kArtOhneZeiger,
                  {Antwort::Nein, Antwort::Ja}, QStringLiteral("Carabus aurata"),
                  QStringLiteral("#1\tx ...Carabus aurata {1234}"),
                  {"poke Meldung 1234", "poke zeigname Carabus aurata", "execute S"}, {}},
        Aenderung{"GattungMitZeiger", QStringLiteral("#1\tx ...Bembidion"), kGattung, {Antwort::Ja},
                  QStringLiteral("In der Tabelle:      Bembidion\n\nersetzen durch:    Ocydromus"),
                  QStringLiteral("#1\tx ...Ocydromus {77}"), {}, {"'#1' 9 fett", "'...Ocydromus' 13 fett"}},
        Aenderung{"SstrOhneUnterstrichWirdGefragt", QStringLiteral("#1\tx ...Carabuss.str."),
                  {regel(QStringLiteral("Carabus"), QString(), QStringLiteral("77|77|x"), QStringLiteral("Carabus"))},
                  {Antwort::Nein, Antwort::Nein},
                  QStringLiteral("In der Tabelle:      Carabuss.str.\n\nersetzen durch:    Carabus"),
                  QStringLiteral("#1\tx ...Carabuss.str. {77}"), {}, {}},
        Aenderung{"GattungInDerDatenbank", QStringLiteral("#1\tx ...Bembidion"), kGattung,
                  {Antwort::Nein, Antwort::Ja}, QStringLiteral("Ocydromus"),
                  QStringLiteral("#1\tx ...Bembidion {77}"),
                  {"poke Meldung 77", "poke zeigname Bembidion", "execute G"}, {}},
        // The reply's record number after both questions: a line that has
        // its pointer gets no second one, in the species and the genus case.
        Aenderung{"ArtMitZeigerAbgelehnt", QStringLiteral("#1\tx ...Carabus aurata {1234}"), kArt,
                  {Antwort::Nein, Antwort::Nein}, QStringLiteral("Carabus aurata"),
                  QStringLiteral("#1\tx ...Carabus aurata {1234}"), {},
                  {"'#1' 9 fett", "'...Carabus aurata' 3 fett"}},
        Aenderung{"ArtMitZeigerInDerDatenbank", QStringLiteral("#1\tx ...Carabus aurata {1234}"), kArt,
                  {Antwort::Nein, Antwort::Ja}, QStringLiteral("Carabus aurata"),
                  QStringLiteral("#1\tx ...Carabus aurata {1234}"),
                  {"poke Meldung 1234", "poke zeigname Carabus aurata", "execute S"}, {}},
        Aenderung{"GattungMitZeigerAbgelehnt", QStringLiteral("#1\tx ...Bembidion {77}"), kGattung,
                  {Antwort::Nein, Antwort::Nein}, QStringLiteral("Ocydromus"),
                  QStringLiteral("#1\tx ...Bembidion {77}"), {}, {"'#1' 9 fett", "'...Bembidion' 3 fett"}}),
    Zeilenname());

} // namespace
