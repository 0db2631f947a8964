// The long commands on a large key, cancelled as the user cancels them: by
// a click on the Cancel button of the program's own wait, which comes
// through the window system to the wait's window, early in the command and
// late in it. The wait is up within half a second, its bar reads the share
// the frame's waiting label reads and never goes back, the command ends soon
// after the click, and files, key and display stay as they were. A command
// whose last stretch cannot be cancelled offers no Cancel there.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"
#include "support/warteknopf.h"
#include "textwindow/frmbook.h"
#include "textwindow/suche.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <optional>
#include <string>

namespace {

// Keys large enough that each command, in a release build on a quiet
// machine, still runs a good while after its wait comes up, its bar passing
// the latest place a test clicks at (92 %) some beats before its end.
constexpr int kPaare = 20000;
// "alle ersetzen" and the opening go faster per couplet than the other
// commands: a larger key for them.
constexpr int kPaareSchnell = 60000;

// A key of many couplets with results, references and a marked span.
QString grosserSchluessel(int paare)
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer {Carabidae}\r\n\r\n");
    for (int i = 1; i <= paare; ++i) {
        text += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet >>>Nebria ...%2\r\n"
                               "-\tHalsschild herzförmig, %3Flügeldecken gestreift%4 ...Carabus auratus L.\r\n")
                    .arg(i)
                    .arg(i < paare ? QString::number(i + 1) : QStringLiteral("Cychrus"))
                    .arg(cp1252::zeichen(139))
                    .arg(cp1252::zeichen(155));
    }
    return text;
}

// A large key opened in the program.
class Grosser_Schluessel : public Aufgabenbasis
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        dialoge->echteWarteanzeigen();
    }

    // Writes a key of `paare` couplets into the group's folder of keys.
    QString schluesselAnlegen(const QString& name, int paare)
    {
        const QString pfad = lauf->schluessel(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(cp1252::kodieren(grosserSchluessel(paare))) > 0);
        return pfad;
    }

    void starten(int paare = kPaare)
    {
        ASSERT_TRUE(lauf->starten(schluesselAnlegen(QStringLiteral("gross.txt"), paare)));
        buch = Programmlauf::buch(1);
        ASSERT_TRUE(buch);
        Programmlauf::ereignisse();
    }

    // The search window opened from the frame's button, set to replace
    // "Halsschild" by "Pronotum" over the whole raw text.
    QPointer<suche> ersetzenVorbereiten()
    {
        auto* knopf = lauf->rahmen().findChild<QToolButton*>(QStringLiteral("Suchen"));
        EXPECT_TRUE(knopf);
        if (!knopf)
            return nullptr;
        Programmlauf::klicken(knopf);
        const QPointer<suche> fenster = lauf->rahmen().Suchfenster();
        EXPECT_TRUE(fenster && fenster->isVisible());
        if (!fenster)
            return nullptr;
        // A click into the raw text lifts the couplet's selection.
        Programmlauf::klicken(Programmlauf::rohtext(*buch)->viewport(), QPoint(5, 5));
        EXPECT_EQ(buch->zieltext().selLength(), 0);
        Programmlauf::klicken(fenster->option2());
        fenster->suchen(0)->setText(QStringLiteral("Halsschild"));
        fenster->suchen(1)->setText(QStringLiteral("Pronotum"));
        return fenster;
    }

    // After "alle ersetzen" ran to its end: every occurrence is replaced in
    // the raw text the box shows, and the key is changed, not yet saved.
    void allesErsetzt(const QString& rohtextVorher, const Baum& dateienVorher)
    {
        ASSERT_TRUE(buch);
        const QString erwartet = QString(rohtextVorher).replace(QStringLiteral("Halsschild"), QStringLiteral("Pronotum"));
        EXPECT_EQ(buch->zieltext().text(), erwartet);
        const QTextEdit* rohtext = Programmlauf::rohtext(*buch);
        EXPECT_EQ(rohtext->document()->toPlainText(), QString(erwartet).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(rohtext->textCursor().position(), 0);
        EXPECT_TRUE(buch->eintrag().Geaendert);
        EXPECT_EQ(Unterschiede(dateienVorher, lauf->baum()), QStringList());
    }

    // What the key window shows and holds.
    struct Stand
    {
        explicit Stand(frmBook& b)
            : rohtext(b.zieltext().text()), anzeige(b.r_text().textRTF()), fliesstext(b.fliesstext()),
              geaendert(b.eintrag().Geaendert), liste(b.abba())
        {
        }
        bool operator==(const Stand&) const = default;
        QString rohtext;
        QByteArray anzeige;
        bool fliesstext;
        bool geaendert;
        QStringList liste;
    };

    QPointer<frmBook> buch;
};

class Abbrechen : public Grosser_Schluessel, public ::testing::WithParamInterface<Abbruchstelle>
{
protected:
    // Runs `befehl` and clicks its wait's Cancel at the share the parameter
    // names.
    Abbruchbeobachtung abbrechenIn(const std::function<void()>& befehl)
    {
        return Abbrechen_ab(GetParam().abAnteil, befehl);
    }

    void pruefen(const Abbruchbeobachtung& b, const char* befehl)
    {
        SCOPED_TRACE(befehl);
        ASSERT_TRUE(b.aufgetaucht) << "the command showed no wait";
        EXPECT_LE(b.auftauchenNachMs, 500 + Klickspielraum_ms) << "the wait came up late";
        ASSERT_TRUE(b.geklickt()) << "the command ended before its bar came to " << GetParam().abAnteil << " %";
        EXPECT_LE(b.nachKlickMs, 500 + Klickspielraum_ms) << "the command went on after the click";
        EXPECT_FALSE(b.balkenUndHinweis.isEmpty()) << "the waiting label showed no share";
        int zuletzt = 0;
        for (const auto& [balken, hinweis] : b.balkenUndHinweis) {
            EXPECT_EQ(balken, hinweis) << "the bar and the waiting label read different shares";
            EXPECT_GE(balken, zuletzt) << "the bar went back";
            zuletzt = balken;
        }
        EXPECT_FALSE(Gezeigte_Warteanzeige()) << "the wait stayed after the command";
        EXPECT_FALSE(lauf->rahmen().warten()->isVisible()) << "the waiting frame stayed after the command";
    }
};

} // namespace

namespace {

// The page build writes its page in a few beats at its end, too fast to
// click into: it is cancelled early and late only.
class AbbrechenBisSpaet : public Abbrechen
{
};

} // namespace

TEST_P(AbbrechenBisSpaet, SeiteErzeugen)
{
    starten();
    ASSERT_TRUE(buch);
    const Baum vorher = lauf->baum();
    const Stand stand(*buch);
    auto* befehl = buch->findChild<QAction*>(QStringLiteral("mnuHTML"));
    ASSERT_TRUE(befehl && befehl->isEnabled());
    pruefen(abbrechenIn([&] { befehl->trigger(); }), "page build");
    ASSERT_TRUE(buch);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(Stand(*buch) == stand) << "the key or its display changed";
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

TEST_P(Abbrechen, Fliesstext)
{
    starten(kPaare);
    ASSERT_TRUE(buch);
    ASSERT_FALSE(buch->fliesstext());
    const Baum vorher = lauf->baum();
    const Stand stand(*buch);
    pruefen(abbrechenIn([&] { Programmlauf::klicken(lauf->rahmen().Check1()); }), "running text");
    ASSERT_TRUE(buch);
    EXPECT_FALSE(buch->fliesstext());
    EXPECT_FALSE(lauf->rahmen().Check1()->isChecked());
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(Stand(*buch) == stand) << "the key or its display changed";
    EXPECT_TRUE(dialoge->alleBeantwortet());

    // Not cancelled, the switch shows the running text.
    Programmlauf::klicken(lauf->rahmen().Check1());
    EXPECT_TRUE(buch->fliesstext());
    EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(
        QStringLiteral("#%1\tHalsschild quer, Seiten gerundet").arg(kPaare)));
}

TEST_P(Abbrechen, FormatiertSpeichern)
{
    starten();
    ASSERT_TRUE(buch);
    Programmlauf::klicken(lauf->rahmen().Check1());
    ASSERT_TRUE(buch->fliesstext());
    const Baum vorher = lauf->baum();
    const Stand stand(*buch);
    auto* befehl = buch->findChild<QAction*>(QStringLiteral("mnuRichTextSave"));
    ASSERT_TRUE(befehl && befehl->isEnabled());
    dialoge->meldung(QStringLiteral("Soll die Nur-Text Datei als formatierter Text gespeichert werden ?"),
                     Dialoge::Antwort::Ja);
    pruefen(abbrechenIn([&] { befehl->trigger(); }), "formatted save");
    ASSERT_TRUE(buch);
    // The plain file was brought up to date first, with what it held.
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(Stand(*buch) == stand) << "the key or its display changed";
    EXPECT_TRUE(dialoge->alleBeantwortet());
}


TEST_P(Abbrechen, AlleErsetzen)
{
    starten(kPaareSchnell);
    ASSERT_TRUE(buch);
    const QPointer<suche> fenster = ersetzenVorbereiten();
    ASSERT_TRUE(fenster);
    const Baum vorher = lauf->baum();
    const Stand stand(*buch);
    QTextEdit* rohtext = Programmlauf::rohtext(*buch);
    const QTextDocument* gezeigt = rohtext->document();
    const QString gezeigterText = gezeigt->toPlainText();
    pruefen(abbrechenIn([&] { Programmlauf::klicken(fenster->replace_all()); }), "replace all");
    ASSERT_TRUE(buch && fenster);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(Stand(*buch) == stand) << "the key or its display changed";
    EXPECT_EQ(rohtext->document(), gezeigt);
    EXPECT_EQ(rohtext->document()->toPlainText(), gezeigterText);
    EXPECT_TRUE(dialoge->alleBeantwortet());

    // Not cancelled, the run replaces every occurrence.
    Programmlauf::klicken(fenster->replace_all());
    allesErsetzt(stand.rohtext, vorher);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

namespace {

using AbbrechenZuletzt = Grosser_Schluessel;

} // namespace

// Once every occurrence is replaced, writing the result into the raw-text
// box cannot be cancelled: the wait takes its Cancel out of use first, and a
// click on it then, which the program reads only when it next lets events
// run, does nothing: the run ends as one not cancelled.
TEST_F(AbbrechenZuletzt, AlleErsetzenBeimSchreiben)
{
    starten(kPaareSchnell);
    ASSERT_TRUE(buch);
    const QPointer<suche> fenster = ersetzenVorbereiten();
    ASSERT_TRUE(fenster);
    const Baum vorher = lauf->baum();
    const QString rohtextVorher = buch->zieltext().text();
    std::unique_ptr<Klick_nach_Sperre> klick;
    const Abbruchbeobachtung b = Abbrechen_waehrend([&] { Programmlauf::klicken(fenster->replace_all()); },
                                                    [&](const QProgressDialog& wait) {
                                                        if (!klick)
                                                            klick = std::make_unique<Klick_nach_Sperre>(wait);
                                                        return false;
                                                    });
    ASSERT_TRUE(b.aufgetaucht) << "the command showed no wait";
    ASSERT_TRUE(klick && klick->gesendet()) << "the wait kept its Cancel to the end";
    Programmlauf::ereignisse();
    EXPECT_FALSE(Gezeigte_Warteanzeige()) << "the wait stayed after the command";
    allesErsetzt(rohtextVorher, vorher);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

TEST_P(Abbrechen, Oeffnen)
{
    const QString riesig = schluesselAnlegen(QStringLiteral("riesig.txt"), kPaareSchnell);
    ASSERT_TRUE(lauf->starten());
    Programmlauf::ereignisse();
    const int offen = Textanzahl();
    ASSERT_GE(offen, 1);
    const Baum vorher = lauf->baum();
    std::optional<bool> geoeffnet;
    pruefen(abbrechenIn([&] {
                geoeffnet = Bestimmungstabelle_oeffnen(riesig, QStringLiteral("riesig.txt"));
            }),
            "opening");
    ASSERT_TRUE(geoeffnet.has_value());
    EXPECT_FALSE(*geoeffnet);
    Programmlauf::ereignisse();
    EXPECT_EQ(Textanzahl(), offen);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

INSTANTIATE_TEST_SUITE_P(Stellen, Abbrechen,
                         ::testing::Values(Abbruchstelle{"Frueh", 0}, Abbruchstelle{"Spaet", 60},
                                           Abbruchstelle{"SehrSpaet", 92}),
                         Abbruchstellenname);
INSTANTIATE_TEST_SUITE_P(Stellen, AbbrechenBisSpaet,
                         ::testing::Values(Abbruchstelle{"Frueh", 0}, Abbruchstelle{"Spaet", 60}), Abbruchstellenname);

