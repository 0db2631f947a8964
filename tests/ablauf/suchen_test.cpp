// Task 4: search and replace. The author opens the search window from the
// frame, replaces in the key shown and searches the group's other keys,
// expands an abbreviation list; and opens and closes the window without any
// input, which must leave the key exactly as it was.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/suche.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <functional>
#include <optional>

namespace {

class Suchen : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        vorher = lauf->baum();
    }

    // The frame's search button.
    suche* oeffnen()
    {
        auto* knopf = lauf->rahmen().findChild<QToolButton*>(QStringLiteral("Suchen"));
        EXPECT_NE(knopf, nullptr);
        if (!knopf)
            return nullptr;
        Programmlauf::klicken(knopf);
        suche* fenster = lauf->rahmen().Suchfenster();
        EXPECT_TRUE(fenster && fenster->isVisible());
        return fenster;
    }

    static void schliessen(suche* fenster)
    {
        Programmlauf::klicken(fenster->Ende());
        Programmlauf::ereignisse();
    }

    // The user types into a field of the search window.
    static void eintragen(QLineEdit* feld, const QString& text)
    {
        Programmlauf::klicken(feld);
        feld->selectAll();
        Programmlauf::tippenIn(feld, text);
    }

    QString datei(const QString& name) const { return baumpfad(name); }

    Baum vorher;
    frmBook* buch = nullptr;
};

// A question as the real one stands: open in an event loop of its own, in
// which the user does `waehrenddessen`, then answered from the script.
class OffeneFrage : public SkriptDialoge
{
public:
    explicit OffeneFrage(std::function<void()> waehrenddessen)
        : m_waehrenddessen(std::move(waehrenddessen))
    {
    }
    using SkriptDialoge::meldung;
    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override
    {
        const QScopedValueRollback<bool> offen(m_offen, true);
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, [&] {
            std::exchange(m_waehrenddessen, {})();
            QTimer::singleShot(0, &schleife, [&] { schleife.quit(); });
        });
        schleife.exec();
        return SkriptDialoge::meldung(text, titel, knoepfe, symbol);
    }
    bool offen() const { return m_offen; }

private:
    std::function<void()> m_waehrenddessen;
    bool m_offen = false;
};

// A key of `kPaare` couplets, each naming `merkmal` twice.
constexpr int kPaare = 3000;

QString grosserSchluessel(const QString& merkmal)
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer\r\n\r\n");
    for (int i = 1; i <= kPaare; ++i) {
        text += QStringLiteral("#%1\t%2 quer, Seiten gerundet ...%3\r\n"
                               "-\t%2 herzförmig ...Carabus\r\n")
                    .arg(i)
                    .arg(merkmal, i < kPaare ? QString::number(i + 1) : QStringLiteral("Nebria"));
    }
    return text;
}

// Whether Qt has laid out the box's text to its end.
bool ausgelegt(const QTextEdit& box)
{
    const QTextLayout* layout = box.document()->lastBlock().layout();
    return layout && layout->lineCount() > 0;
}

// The same window over a large key of its own, opened at the start.
class GrossesErsetzen : public Suchen
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        datei = baumpfad(QStringLiteral("gross.txt"));
        QFile f(lauf->schluessel(QStringLiteral("gross.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)
                    && f.write(cp1252::kodieren(grosserSchluessel(QStringLiteral("Halsschild")))) > 0);
        f.close();
        ASSERT_TRUE(lauf->starten(lauf->schluessel(QStringLiteral("gross.txt"))));
        buch = Programmlauf::buch(1);
        ASSERT_TRUE(buch);
        vorher = lauf->baum();
    }

    QString datei;
};

} // namespace

TEST_P(Suchen, OeffnenUndSchliessenOhneEingabeLaesstDenSchluesselWieErWar)
{
    const QString roh = buch->zieltext().text();
    const QString anzeige = Programmlauf::angezeigt(*buch);
    suche* fenster = oeffnen();
    ASSERT_NE(fenster, nullptr);
    // While the window is active the key shows its raw text.
    EXPECT_TRUE(Programmlauf::rohtext(*buch)->isVisible());
    schliessen(fenster);
    EXPECT_EQ(lauf->rahmen().Suchfenster(), nullptr);
    EXPECT_TRUE(Programmlauf::anzeige(*buch)->isVisible());
    EXPECT_EQ(buch->zieltext().text(), roh);
    EXPECT_EQ(Programmlauf::angezeigt(*buch), anzeige);

    // Nothing was edited: the program ends without a question and the key
    // file is as it was.
    Programmlauf::menue(*buch, {wort("Datei", "File"), wort("Beenden", "Quit")});
    EXPECT_EQ(Textanzahl(), 0);
    lauf->abbauen();
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

TEST_P(Suchen, AlleErsetzenImSchluesselUndSpeichern)
{
    suche* fenster = oeffnen();
    ASSERT_NE(fenster, nullptr);
    // The raw text shows with the couplet shown before selected, and
    // "alle ersetzen" keeps to a selection: a click into the raw text lifts it.
    EXPECT_GT(buch->zieltext().selLength(), 0);
    Programmlauf::klicken(Programmlauf::rohtext(*buch)->viewport(), QPoint(5, 5));
    EXPECT_EQ(buch->zieltext().selLength(), 0);
    Programmlauf::klicken(fenster->option2());
    eintragen(fenster->suchen(0), QStringLiteral("Flügeldecken"));
    eintragen(fenster->suchen(1), QStringLiteral("Elytren"));
    Programmlauf::klicken(fenster->replace_all());
    EXPECT_FALSE(buch->zieltext().text().contains(QStringLiteral("Flügeldecken")));
    EXPECT_TRUE(buch->zieltext().text().contains(QStringLiteral("#6\tElytren mit deutlichen")));
    schliessen(fenster);
    Programmlauf::klicken(buch->Sichern());

    QByteArray erwartet = vorher.at(datei(QStringLiteral("carabus.txt")));
    erwartet.replace("Fl\xfcgeldecken", "Elytren");
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + datei(QStringLiteral("carabus.txt"))});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei(QStringLiteral("carabus.txt"))), erwartet);
}

// Right after a jump from the name list the raw text shows with the lead
// number of the couplet reached selected: that is no range to replace in, the
// whole key is. A run that then finds nothing more says so and changes nothing.
TEST_P(Suchen, AlleErsetzenNachEinemSprungAusDerNamensliste)
{
    suche* fenster = oeffnen();
    ASSERT_NE(fenster, nullptr);
    Programmlauf::menue(*buch, {wort("Namensliste", "Name list")});
    QListWidget* liste = buch->Taxliste();
    ASSERT_TRUE(liste->isVisible());
    const QListWidgetItem* name = liste->findItems(QStringLiteral("Carabus"), Qt::MatchExactly).value(0);
    ASSERT_NE(name, nullptr);
    Programmlauf::klicken(liste->viewport(), liste->visualItemRect(name).center());
    // Back in the search window, which shows the raw text at the lead reached.
    Programmlauf::klicken(fenster->option2());
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    Programmlauf::ereignisse();
    ASSERT_TRUE(Programmlauf::rohtext(*buch)->isVisible());
    EXPECT_EQ(buch->zieltext().selText(), QStringLiteral("#2"));
    eintragen(fenster->suchen(0), QStringLiteral("Flügeldecken"));
    eintragen(fenster->suchen(1), QStringLiteral("Elytren"));
    Programmlauf::klicken(fenster->replace_all());
    EXPECT_FALSE(buch->zieltext().text().contains(QStringLiteral("Flügeldecken")));
    EXPECT_TRUE(buch->zieltext().text().contains(QStringLiteral("#6\tElytren mit deutlichen")));
    EXPECT_TRUE(dialoge->protokoll().isEmpty());
    const QString ersetzt = buch->zieltext().text();

    // Again: nothing is left to replace, and the author is told.
    dialoge->meldung(wort("„Flügeldecken“ nicht gefunden, es wurde nichts ersetzt.",
                          "\"Flügeldecken\" not found, nothing was replaced."));
    Programmlauf::klicken(fenster->replace_all());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(buch->zieltext().text(), ersetzt);
    schliessen(fenster);
    Programmlauf::klicken(buch->Sichern());

    QByteArray erwartet = vorher.at(datei(QStringLiteral("carabus.txt")));
    erwartet.replace("Fl\xfcgeldecken", "Elytren");
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + datei(QStringLiteral("carabus.txt"))});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei(QStringLiteral("carabus.txt"))), erwartet);
}

TEST_P(Suchen, DieAnderenSchluesselDerGruppeDurchsuchen)
{
    suche* fenster = oeffnen();
    ASSERT_NE(fenster, nullptr);
    Programmlauf::klicken(fenster->Check1());
    ASSERT_TRUE(fenster->Frame2()->isVisible());
    eintragen(fenster->suchen(0), QStringLiteral("Schultern"));
    // From the first file on: the key that holds the text opens in place of
    // the one searched before, its find selected in the raw text.
    Programmlauf::klicken(fenster->alle());
    ASSERT_TRUE(Programmlauf::warten([] { return Textanzahl() == 1 && Texttabelle::programm()[1].Dateiname.toLower() == QLatin1String("cychrus.txt"); }));
    frmBook* gefunden = Programmlauf::buch(1);
    EXPECT_EQ(gefunden->zieltext().selText(), QStringLiteral("Schultern"));
    schliessen(fenster);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

TEST_P(Suchen, AbkuerzungslisteSchreibenUndAnwenden)
{
    suche* fenster = oeffnen();
    ASSERT_NE(fenster, nullptr);
    Programmlauf::klicken(fenster->Check2());
    ASSERT_TRUE(fenster->Frame3()->isVisible());
    // The first list, still without a file: written by the author, accepted
    // into its file, then run over the key's raw text.
    Programmlauf::klicken(fenster->ABK(1));
    Programmlauf::klicken(fenster->Text1()->viewport());
    Programmlauf::tippen(QStringLiteral("Halssch.|Halsschild"));
    Programmlauf::taste(Qt::Key_Return);
    Programmlauf::tippen(QStringLiteral("Fld.|Flügeldecken"));
    Programmlauf::klicken(fenster->Command5());
    const QString liste = datei(QStringLiteral("_ABK_Liste1.txt"));
    const Baum mitListe = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, mitListe), QStringList{QStringLiteral("+ ") + liste});
    EXPECT_PRED_FORMAT2(GleicheBytes, mitListe.at(liste), QByteArray("Halssch.|Halsschild\r\nFld.|Fl\xfcgeldecken"));

    // A key that uses the abbreviations.
    const QString roh = buch->zieltext().text();
    Programmlauf::klicken(Programmlauf::rohtext(*buch)->viewport());
    Programmlauf::taste(Qt::Key_End, Qt::ControlModifier);
    Programmlauf::tippen(QStringLiteral("\rHalssch. breit, Fld. 3.5 mm"));
    Programmlauf::klicken(fenster->Abkuerzungen());
    EXPECT_TRUE(buch->zieltext().text().endsWith(QStringLiteral("Halsschild breit, Flügeldecken 3.5 mm")))
        << buch->zieltext().text();
    EXPECT_TRUE(buch->zieltext().text().startsWith(roh.left(roh.size() - 2)));
}

// The user picks "Text neu" in the search window's File menu and, while the
// new text is made, closes the search window: the menu is still handling its
// click. The opening's wait holds the close back, so neither the window nor
// its menu goes under the click; it closes afterwards.
TEST_P(Suchen, EinSuchfensterDasWaehrendSeinesBefehlsSchliesstNimmtDasMenueNichtMit)
{
    const QPointer<suche> fenster = oeffnen();
    ASSERT_FALSE(fenster.isNull());
    Programmlauf::menue(*fenster, {wort("Datei", "File")});
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    bool imKlick = false;
    bool imKlickZerstoert = false;
    const QObject zeuge;   // ends the watch on the menu with the test
    QObject::connect(menue, &QObject::destroyed, &zeuge, [&] { imKlickZerstoert = imKlick; });
    // As the new text is formatted, events run: the window is closed then.
    bool imKlickGeschlossen = false;
    QPointer<QTimer> beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, beobachter, [&, beobachter, fenster] {
        if (Textanzahl() < 2 || !fenster)
            return;
        beobachter->stop();
        beobachter->deleteLater();
        imKlickGeschlossen = imKlick;
        fenster->close();
    });
    beobachter->start(0);
    imKlick = true;
    Programmlauf::popupWaehlen(wort("Text neu", "New text"));
    imKlick = false;
    Programmlauf::ereignisse();

    ASSERT_TRUE(imKlickGeschlossen);
    EXPECT_FALSE(imKlickZerstoert);
    ASSERT_FALSE(fenster.isNull());
    schliessen(fenster);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(lauf->rahmen().Suchfenster(), nullptr);
    ASSERT_TRUE(lauf->rahmen().isVisible());
    EXPECT_EQ(Textanzahl(), 2);
    // Opened again, the search window is a whole one.
    suche* wieder = oeffnen();
    ASSERT_NE(wieder, nullptr);
    schliessen(wieder);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

// Closed during its menu's command and opened again from the frame before the
// command has returned, the search window stays: open, and searching.
TEST_P(Suchen, EinSuchfensterDasWaehrendSeinesBefehlsWiederGeoeffnetWirdBleibt)
{
    const QPointer<suche> fenster = oeffnen();
    ASSERT_FALSE(fenster.isNull());
    Programmlauf::menue(*fenster, {wort("Datei", "File")});
    bool wiederGeoeffnet = false;
    QPointer<QTimer> beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, beobachter, [&, beobachter, fenster] {
        if (Textanzahl() < 2 || !fenster)
            return;
        beobachter->stop();
        beobachter->deleteLater();
        fenster->close();
        wiederGeoeffnet = oeffnen() == fenster;
    });
    beobachter->start(0);
    Programmlauf::popupWaehlen(wort("Text neu", "New text"));
    Programmlauf::ereignisse();

    ASSERT_TRUE(wiederGeoeffnet);
    ASSERT_FALSE(fenster.isNull());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(Hauptfensterzustand.Suchfenster_offen);
    // It searches the key it works on, as before.
    Programmlauf::klicken(Programmlauf::buch(1)->parentWidget());
    eintragen(fenster->suchen(0), QStringLiteral("Flügeldecken"));
    Programmlauf::klicken(fenster->weitersuchen());
    EXPECT_EQ(Programmlauf::buch(1)->zieltext().selText(), QStringLiteral("Flügeldecken"));
    schliessen(fenster);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_FALSE(Hauptfensterzustand.Suchfenster_offen);
}

// The same through "Text öffnen": the open dialog runs its own loop, the key
// chosen there loads, and meanwhile the user closes the search window: held
// back by the opening's wait, it closes afterwards.
TEST_P(Suchen, EinSuchfensterDasBeimOeffnenEinesTextesSchliesstBleibtZu)
{
    const QPointer<suche> fenster = oeffnen();
    ASSERT_FALSE(fenster.isNull());
    Programmlauf::menue(*fenster, {wort("Datei", "File")});
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("cychrus.txt"));
    bool imKlickGeschlossen = false;
    bool imKlick = true;
    QPointer<QTimer> beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, beobachter, [&, beobachter, fenster] {
        if (Textanzahl() < 2 || !fenster)
            return;
        beobachter->stop();
        beobachter->deleteLater();
        imKlickGeschlossen = imKlick;
        fenster->close();
    });
    beobachter->start(0);
    Programmlauf::popupWaehlen(wort("Text öffnen", "Open text"));
    imKlick = false;
    Programmlauf::ereignisse();

    ASSERT_TRUE(imKlickGeschlossen);
    ASSERT_FALSE(fenster.isNull());
    EXPECT_EQ(Textanzahl(), 2);
    schliessen(fenster);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_FALSE(Hauptfensterzustand.Suchfenster_offen);
}

// "weitersuchen" past the end asks whether to search from the top. While the
// question is open the user closes the search window: the button is still in
// its click, so the window goes only once the click has returned, and "Ja"
// then searches no more, nor brings the key window forward.
TEST_P(Suchen, EinSuchfensterDasWaehrendDerFrageAmDateiendeSchliesstGehtNachDemKlick)
{
    const QPointer<suche> fenster = oeffnen();
    ASSERT_FALSE(fenster.isNull());
    eintragen(fenster->suchen(0), QStringLiteral("Flügeldecken"));
    RichBox& roh = buch->zieltext();
    roh.setSelStart(int(roh.text().size()));
    roh.setSelLength(0);
    const QPointer<QPushButton> knopf = fenster->weitersuchen();
    bool zerstoertBeiOffenerFrage = false;
    {
        OffeneFrage frage([fenster] { fenster->close(); });
        const QObject zeuge;   // ends the watch on the button with the question
        QObject::connect(knopf, &QObject::destroyed, &zeuge,
                         [&] { zerstoertBeiOffenerFrage = frage.offen(); });
        frage.meldung(wort("Dateiende erreicht. Suche vorn vorn beginnen?", "End of file. Start again?"),
                      Dialoge::Antwort::Ja);
        Programmlauf::klicken(knopf);
        EXPECT_TRUE(frage.alleBeantwortet());
    }
    EXPECT_FALSE(zerstoertBeiOffenerFrage);
    Programmlauf::ereignisse();
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(lauf->rahmen().Suchfenster(), nullptr);
    EXPECT_FALSE(Hauptfensterzustand.Suchfenster_offen);
    EXPECT_NE(buch->zieltext().selText(), QStringLiteral("Flügeldecken"));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

// The same, but while the question is open the key window searched closes.
TEST_P(Suchen, EinSchluesselDerWaehrendDerFrageAmDateiendeSchliesstBeendetDieSuche)
{
    const QPointer<suche> fenster = oeffnen();
    ASSERT_FALSE(fenster.isNull());
    eintragen(fenster->suchen(0), QStringLiteral("Flügeldecken"));
    RichBox& roh = buch->zieltext();
    roh.setSelStart(int(roh.text().size()));
    roh.setSelLength(0);
    const QPointer<frmBook> schluessel = buch;
    {
        OffeneFrage frage([schluessel] { schluessel->parentWidget()->close(); });
        frage.meldung(wort("Dateiende erreicht. Suche vorn vorn beginnen?", "End of file. Start again?"),
                      Dialoge::Antwort::Ja);
        Programmlauf::klicken(fenster->weitersuchen());
        EXPECT_TRUE(frage.alleBeantwortet());
    }
    Programmlauf::ereignisse();
    EXPECT_TRUE(schluessel.isNull());
    ASSERT_FALSE(fenster.isNull());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->weitersuchen()->isEnabled());
    schliessen(fenster);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Suchen);

// "alle ersetzen" writes the whole raw text anew with the caret at its start.
// The command lays out only what the caret needs, not the whole new text:
// Qt lays out the rest afterwards, step by step, while the window answers.
TEST_P(GrossesErsetzen, LegtNurAusWasDieSchreibmarkeBraucht)
{
    suche* fenster = oeffnen();
    ASSERT_NE(fenster, nullptr);
    QTextEdit* roh = Programmlauf::rohtext(*buch);
    ASSERT_TRUE(roh->isVisible());
    Programmlauf::klicken(fenster->option2());
    eintragen(fenster->suchen(0), QStringLiteral("Halsschild"));
    eintragen(fenster->suchen(1), QStringLiteral("Pronotum"));
    // Seen the moment the command returns, before any event runs.
    std::optional<bool> ganzAusgelegt;
    const QObject zeuge;
    QObject::connect(fenster->replace_all(), &QPushButton::clicked, &zeuge,
                     [&] { ganzAusgelegt = ausgelegt(*roh); });
    Programmlauf::klicken(fenster->replace_all());
    ASSERT_TRUE(ganzAusgelegt.has_value());
    EXPECT_FALSE(*ganzAusgelegt) << "the command laid out the whole raw text";
    EXPECT_EQ(buch->zieltext().text(), grosserSchluessel(QStringLiteral("Pronotum")));
    EXPECT_EQ(buch->zieltext().selStart(), 0);
    EXPECT_EQ(roh->textCursor().position(), 0);

    EXPECT_TRUE(Programmlauf::warten([roh] { return ausgelegt(*roh); }));
    EXPECT_EQ(roh->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(roh->viewport()->rect().contains(roh->cursorRect().center()));
    EXPECT_TRUE(dialoge->protokoll().isEmpty());
    schliessen(fenster);
    Programmlauf::klicken(buch->Sichern());
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + datei});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei),
                        cp1252::kodieren(grosserSchluessel(QStringLiteral("Pronotum"))));
}

AUFGABE_IN_BEIDEN_AUSGABEN(GrossesErsetzen);
