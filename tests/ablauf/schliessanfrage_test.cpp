// The user asks the window system to close the main window (its title bar's
// close button, Alt+F4) while the program's end asks its questions: about a
// display edit not carried over, unsaved changes of the key, a changed
// picture in the image editor. The request is delivered as the window system
// delivers it, while the question stands. It changes nothing: the question
// is answered, the program ends only once every question is, and what the
// answers keep is on disk; one answer keeps the program running. Asked
// while a long command works (a page built of a large key), the program
// ends once the command has returned, with the end's questions, the page
// whole.
#include "ablauf/ablauf.h"
#include "ablauf/grosser_schluessel.h"

#include "imageeditor/frmid.h"
#include "imageeditor/frmip.h"
#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <ostream>
#include <tuple>
#include <utility>

namespace {

using Antwort = Dialoge::Antwort;

// The window system's close request to the top-level window `fenster`, as
// the window system delivers it; whether the window took it.
bool schliessenAnfragen(QWidget& fenster)
{
    QWindow* w = fenster.windowHandle();
    EXPECT_NE(w, nullptr);
    return w && QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w);
}

class Schliessanfrage;

// Which question of the end stands when the request comes, what the user did
// before, and how the question is answered.
struct Fragefall
{
    const char* name;
    std::function<void(Schliessanfrage&)> vorher;
    // Scripts the program's questions and their answers; `anfrage` comes
    // while the one it is given to stands.
    std::function<void(Schliessanfrage&, const std::function<void()>& anfrage)> fragen;
    bool endet;
    // What the end leaves on disk, against the tree before it.
    std::function<QStringList(Schliessanfrage&)> unterschiede;
};

void PrintTo(const Fragefall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Schliessanfrage : public Aufgabenbasis,
                        public ::testing::WithParamInterface<std::tuple<Edition::Sprache, Fragefall>>
{
public:
    Edition::Sprache ausgabe() const override { return std::get<0>(GetParam()); }

    SkriptDialoge& skript() { return *dialoge; }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        ASSERT_TRUE(lauf->ersteAbbildungAlsBitmap());
        textdatei = baumpfad(QStringLiteral("carabus.txt"));
        original = lauf->baum().at(textdatei);
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::aktuellesBuch();
        ASSERT_NE(buch, nullptr);
    }

    QString fixieren() const
    {
        return wort("Sollen die Änderungen in carabus.txt in den Rohtext übertragen werden",
                    "Should the changes carabus.txt transfer to raw text");
    }
    QString speichern() const
    {
        return wort("Änderungen des textes speichern in carabus.txt?", "Save changes of text in carabus.txt?");
    }
    QString bildSpeichern() const { return wort("Änderungen speichern: ", "Save changes: "); }
    QString neuesBild() const { return lauf->gruppe() + QStringLiteral("/bilder/auratus_notiz.bmp"); }

    // The key file once "sehr " was typed before "lebhaft".
    QByteArray mitEingabe() const
    {
        QByteArray erwartet = original;
        erwartet.replace("#1\tOberseite lebhaft", "#1\tOberseite sehr lebhaft");
        return erwartet;
    }
    QString geaenderterSchluessel() const { return QStringLiteral("~ ") + textdatei; }

    // The author types into the first couplet's lead; with `fixiert`, the
    // edit is carried into the raw text ("Fixieren").
    void eintippen(bool fixiert)
    {
        Programmlauf::klickeInText(*buch, QStringLiteral("lebhaft"), 0);
        Programmlauf::tippen(QStringLiteral("sehr "));
        if (fixiert)
            Programmlauf::klicken(buch->Edit());
    }

    // The key's first figure in the image editor, given a note: a changed
    // picture not saved.
    void bildNotieren()
    {
        Programmlauf::klickeInText(*buch, Edition::aktuell().abbildungsverweis + QStringLiteral("1]"), 2);
        frmIP* editor = nullptr;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* e = qobject_cast<frmIP*>(s); e && e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr) << "no image editor shows the figure";
        Programmlauf::sobaldModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmID*>(modal);
            ASSERT_NE(dialog, nullptr);
            const QPointer<QLineEdit> zeile = dialog->Text1;
            Programmlauf::warten([zeile] { return QApplication::focusWidget() == zeile; });
            Programmlauf::tippen(QStringLiteral("Goldleiste"));
            Programmlauf::klicken(dialog->Command4);
        });
        Programmlauf::menue(*editor, {wort("Notiz", "Remark")});
    }

    QString textdatei;
    QByteArray original;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Schliessanfrage, WaehrendDasEndeFragtAendertSieNichts)
{
    const Fragefall& fall = std::get<1>(GetParam());
    if (fall.vorher)
        fall.vorher(*this);
    const Baum vorher = lauf->baum();

    bool gefragt = false;
    bool genommen = true;
    bool zeigtSich = false;
    fall.fragen(*this, [&] {
        gefragt = true;
        genommen = schliessenAnfragen(lauf->rahmen());
        Programmlauf::ereignisse();
        zeigtSich = lauf->rahmen().isVisible();
    });
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Beenden", "Quit")});
    Programmlauf::ereignisse();

    ASSERT_TRUE(gefragt) << "the question did not come";
    EXPECT_FALSE(genommen) << "the main window took the close request while the question stood";
    EXPECT_TRUE(zeigtSich) << "the main window went while the question stood";
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(!lauf->rahmen().isVisible(), fall.endet);
    if (!fall.endet) {
        // The close the user cancelled is over: the next request closes.
        dialoge->meldung(speichern(), Antwort::Nein);
        EXPECT_TRUE(schliessenAnfragen(lauf->rahmen()));
        Programmlauf::ereignisse();
        EXPECT_FALSE(lauf->rahmen().isVisible());
        EXPECT_TRUE(dialoge->alleBeantwortet());
    }
    lauf->abbauen();
    QStringList unterschiede = Unterschiede(vorher, lauf->baum());
    unterschiede.sort();
    QStringList erwartet = fall.unterschiede(*this);
    erwartet.sort();
    EXPECT_EQ(unterschiede, erwartet);
    if (fall.unterschiede(*this).contains(geaenderterSchluessel())) {
        EXPECT_PRED_FORMAT2(GleicheBytes, lauf->baum().at(textdatei), mitEingabe());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fragen, Schliessanfrage,
    ::testing::Combine(
        ::testing::Values(Edition::Sprache::Deutsch, Edition::Sprache::Englisch),
        ::testing::Values(
            Fragefall{"Uebertragen", [](Schliessanfrage& t) { t.eintippen(false); },
                      [](Schliessanfrage& t, const auto& anfrage) {
                          t.skript().meldung(t.fixieren(), Antwort::Ja, anfrage).meldung(t.speichern(), Antwort::Ja);
                      },
                      true, [](Schliessanfrage& t) { return QStringList{t.geaenderterSchluessel()}; }},
            Fragefall{"Speichern", [](Schliessanfrage& t) { t.eintippen(true); },
                      [](Schliessanfrage& t, const auto& anfrage) {
                          t.skript().meldung(t.speichern(), Antwort::Ja, anfrage);
                      },
                      true, [](Schliessanfrage& t) { return QStringList{t.geaenderterSchluessel()}; }},
            // Cancel keeps the key window, and with it the program.
            Fragefall{"SpeichernAbgebrochen", [](Schliessanfrage& t) { t.eintippen(true); },
                      [](Schliessanfrage& t, const auto& anfrage) {
                          t.skript().meldung(t.speichern(), Antwort::Abbrechen, anfrage);
                      },
                      false, [](Schliessanfrage&) { return QStringList(); }},
            // The image editor asks as the key's album closes with the key.
            Fragefall{"Bild",
                      [](Schliessanfrage& t) {
                          t.eintippen(true);
                          t.bildNotieren();
                      },
                      [](Schliessanfrage& t, const auto& anfrage) {
                          t.skript()
                              .meldung(t.speichern(), Antwort::Ja)
                              .meldung(t.bildSpeichern(), Antwort::Ja, anfrage)
                              .dateiSpeichern(t.neuesBild());
                      },
                      true,
                      [](Schliessanfrage& t) {
                          return QStringList{QStringLiteral("+ carab/bilder/auratus_notiz.bmp"),
                                             t.geaenderterSchluessel()};
                      }})),
    [](const auto& info) { return Ausgabename(std::get<0>(info.param)) + std::get<1>(info.param).name; });

namespace {

// Large enough that the page build stands in its wait for a while.
constexpr int kPaare = 20000;

class SchliessanfrageImBefehl : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(Datei_schreiben(lauf->schluessel(QStringLiteral("gross.txt")), Grosser_Schluessel(kPaare)));
        textdatei = baumpfad(QStringLiteral("carabus.txt"));
        original = lauf->baum().at(textdatei);
        ASSERT_TRUE(lauf->starten());
        // The sample key edited and carried over, not saved; the large key
        // opened beside it.
        frmBook* carabus = Programmlauf::aktuellesBuch();
        ASSERT_NE(carabus, nullptr);
        Programmlauf::klickeInText(*carabus, QStringLiteral("lebhaft"), 0);
        Programmlauf::tippen(QStringLiteral("sehr "));
        Programmlauf::klicken(carabus->Edit());
        Programmlauf::schluesselImOeffnenDialog(QStringLiteral("gross.txt"));
        Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
        ASSERT_EQ(Textanzahl(), 2);
        gross = Programmlauf::buch(2);
        ASSERT_NE(gross, nullptr);
    }

    void seiteErzeugen()
    {
        Programmlauf::menue(*gross, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    }

    QString textdatei;
    QByteArray original;
    QPointer<frmBook> gross;
};

} // namespace

TEST_P(SchliessanfrageImBefehl, BeendetNachDemBefehl)
{
    const Baum vorher = lauf->baum();
    // The request comes once the page build's wait is up.
    bool gefragt = false;
    bool genommen = true;
    bool zeigtSich = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (gefragt || !dialoge->warteanzeigeOffen())
            return;
        gefragt = true;
        genommen = schliessenAnfragen(lauf->rahmen());
        QCoreApplication::processEvents();
        zeigtSich = lauf->rahmen().isVisible();
    });
    takt.start(0);
    // The end asks about the sample key's changes.
    dialoge->meldung(wort("Änderungen des textes speichern in carabus.txt?", "Save changes of text in carabus.txt?"),
                     Antwort::Ja);
    seiteErzeugen();
    takt.stop();

    ASSERT_TRUE(gefragt) << "the page build showed no wait";
    EXPECT_FALSE(genommen);
    EXPECT_TRUE(zeigtSich) << "the main window went while the command worked";
    EXPECT_TRUE(Programmlauf::warten([this] { return !lauf->rahmen().isVisible(); }))
        << "the program did not end after the command";
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Textanzahl(), 0);
    lauf->abbauen();
    const Baum nachher = lauf->baum();
    Grosse_Seite_ganz(vorher, nachher, kPaare);
    QByteArray erwartet = original;
    erwartet.replace("#1\tOberseite lebhaft", "#1\tOberseite sehr lebhaft");
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(textdatei), erwartet);
}

AUFGABE_IN_BEIDEN_AUSGABEN(SchliessanfrageImBefehl);
