// Task 1: reading a key. The program starts on the sample key; the reader
// clicks lead numbers, results and references into the other key and back,
// and picks a name from the name list. Reading writes nothing in the group
// but what start-up and opening a key always write: the group's standard
// folders and a backup copy of each key opened.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "settings/frmini.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <tuple>
#include <utility>
#include <vector>

namespace {

class Lesen : public Aufgabe
{
protected:
    // What start-up and opening `schluessel` through the open dialog write into
    // the group.
    QStringList startspuren(const QStringList& schluessel) const
    {
        QStringList spuren{QStringLiteral("+ carab/googl/")};
        if (englisch())
            spuren << QStringLiteral("+ carab/tabellen/");
        for (const QString& name : schluessel)
            spuren << QStringLiteral("+ ") + baumpfad(name + QStringLiteral(".tmp"));
        std::sort(spuren.begin(), spuren.end(), [](const QString& a, const QString& b) { return a.mid(2) < b.mid(2); });
        return spuren;
    }

    static QString angezeigt(int text) { return Programmlauf::angezeigt(*Programmlauf::buch(text)); }
};

} // namespace

TEST_P(Lesen, StartZeigtDasErstePaarUndLegtNurDieSicherungAn)
{
    const Baum vorher = lauf->baum();
    ASSERT_TRUE(lauf->starten());
    ASSERT_EQ(Textanzahl(), 1);
    const QString text = angezeigt(1);
    EXPECT_TRUE(text.contains(QStringLiteral("#1\tOberseite lebhaft metallisch"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("-\tOberseite schwarz"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("#2"))) << text;
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), startspuren({QStringLiteral("carabus")}));
    // The backup holds the key as it is on disk.
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(baumpfad(QStringLiteral("carabus.tmp"))),
                        vorher.at(baumpfad(QStringLiteral("carabus.txt"))));
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

TEST_P(Lesen, LeitzahlenErgebnisseUndVerweiseFuehrenDurchBeideSchluessel)
{
    const Baum vorher = lauf->baum();
    ASSERT_TRUE(lauf->starten());
    frmBook& carabus = *Programmlauf::buch(1);

    // A numeric result leads to its couplet, a lead number back to the
    // couplet that leads there.
    Programmlauf::klickeInText(carabus, QStringLiteral("...2"));
    EXPECT_TRUE(angezeigt(1).startsWith(QStringLiteral("#2\tJede Flügeldecke"))) << angezeigt(1);
    Programmlauf::klickeInText(carabus, QStringLiteral("#2"));
    EXPECT_TRUE(angezeigt(1).contains(QStringLiteral("#1\tOberseite lebhaft"))) << angezeigt(1);

    // Down to couplet 5 and across into the other key.
    Programmlauf::klickeInText(carabus, QStringLiteral("...4"));
    Programmlauf::klickeInText(carabus, QStringLiteral("...5"));
    ASSERT_TRUE(angezeigt(1).contains(QStringLiteral("#5\tSchneckenjäger"))) << angezeigt(1);
    Programmlauf::klickeInText(carabus, QStringLiteral(">>>Cychrus"));
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname.toLower(), QStringLiteral("cychrus.txt"));
    EXPECT_TRUE(angezeigt(2).contains(QStringLiteral("#1\tHalsschild hinten"))) << angezeigt(2);
    EXPECT_EQ(lauf->rahmen().Tab1()->count(), 2);

    // Back: the reference to the first key switches to its open window.
    frmBook& cychrus = *Programmlauf::buch(2);
    Programmlauf::klickeInText(cychrus, QStringLiteral("...3"));
    ASSERT_TRUE(angezeigt(2).contains(QStringLiteral("#3\tTiere der Alpen"))) << angezeigt(2);
    Programmlauf::klickeInText(cychrus, QStringLiteral(">>>carabus"));
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_TRUE(angezeigt(1).contains(QStringLiteral("#1\tOberseite lebhaft"))) << angezeigt(1);

    // A result naming a species leads into the key of its genus: this one,
    // already open, so no window is added.
    Programmlauf::klickeInText(carabus, QStringLiteral("...2"));
    Programmlauf::klickeInText(carabus, QStringLiteral("Carabus nitens"), 3);
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 1);

    // A key reached by a reference is opened without a backup: only the open
    // dialog (here: the command line's key) writes one.
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), startspuren({QStringLiteral("carabus")}));
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

TEST_P(Lesen, EinNameAusDerNamenslisteZeigtWoErErreichtWird)
{
    ASSERT_TRUE(lauf->starten());
    frmBook& buch = *Programmlauf::buch(1);
    const Baum vorher = lauf->baum();
    // The list is built with the key: the words after the results' dots,
    // here the genus every species result begins with.
    Programmlauf::menue(buch, {wort("Namensliste", "Name list")});
    QListWidget* liste = buch.Taxliste();
    ASSERT_TRUE(liste->isVisible());
    QStringList namen;
    for (int i = 0; i < liste->count(); ++i)
        namen << liste->item(i)->text();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("<Abbrechen>"), QStringLiteral("Carabus")}));
    // A click on the name: the list goes, the lead where it is first reached
    // shows; the next time the next one.
    const auto waehlen = [&] {
        const QListWidgetItem* name = liste->findItems(QStringLiteral("Carabus"), Qt::MatchExactly).value(0);
        ASSERT_NE(name, nullptr);
        Programmlauf::klicken(liste->viewport(), liste->visualItemRect(name).center());
    };
    waehlen();
    EXPECT_FALSE(liste->isVisible());
    EXPECT_TRUE(angezeigt(1).contains(QStringLiteral("#2\tJede Flügeldecke"))) << angezeigt(1);
    Programmlauf::menue(buch, {wort("Namensliste", "Name list")});
    waehlen();
    EXPECT_TRUE(angezeigt(1).contains(QStringLiteral("#3\tRippen der Flügeldecken"))) << angezeigt(1);
    // The rebuild on request gives the same list.
    Programmlauf::menue(buch, {wort("Bearbeiten", "Edit"), wort("Namensliste neu", "New name list")});
    EXPECT_EQ(liste->count(), 2);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

// The author makes another group current in the settings and goes on reading
// the key of the first: a reference to a missing key offers to make it, and
// the new key is made where the question said.
TEST_P(Lesen, EinFehlenderSchluesselEntstehtWoDieFrageEsSagt)
{
    lauf->einstellen(QStringLiteral("nebri1"), QStringLiteral("kurzform"), QStringLiteral("nebri"));
    lauf->einstellen(QStringLiteral("nebri1"), QStringLiteral("webautor"), QStringLiteral("Lumora-Beispiel"));
    const QString nebri = QDir(lauf->stamm()).filePath(QStringLiteral("nebri"));
    ASSERT_TRUE(QDir().mkpath(nebri));
    ASSERT_TRUE(lauf->starten());
    frmBook& carabus = *Programmlauf::buch(1);

    Programmlauf::sobaldModal([this, nebri](QWidget* modal) {
        auto* dialog = qobject_cast<frmIni*>(modal);
        ASSERT_NE(dialog, nullptr) << "the modal window is no settings dialog";
        dialoge->ordner(nebri);
        Programmlauf::klicken(dialog->Gruppe_suchen);
        EXPECT_EQ(dialog->tbKuerzel->text(), QStringLiteral("nebri"));
        Programmlauf::klicken(dialog->ok);
    });
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Einstellungen", "Preferences")});
    ASSERT_TRUE(dialoge->alleBeantwortet());
    Programmlauf::klickeInText(carabus, QStringLiteral("...4"));
    Programmlauf::klickeInText(carabus, QStringLiteral("...5"));
    const Baum vorher = lauf->baum();

    dialoge->meldung(QStringLiteral("calosoma.txt nicht gefunden - neu anlegen?"), Dialoge::Antwort::Ja);
    Programmlauf::klickeInText(carabus, QStringLiteral("+++calosoma"), 4);
    ASSERT_TRUE(dialoge->alleBeantwortet());
    ASSERT_EQ(Textanzahl(), 2);

    static const QRegularExpression genannt(QStringLiteral("^\\S+ (/.*) nicht gefunden"));
    const QRegularExpressionMatch frage = genannt.match(dialoge->protokoll().last().text);
    ASSERT_TRUE(frage.hasMatch()) << dialoge->protokoll().last().text;
    const QString datei = QDir(lauf->stamm()).relativeFilePath(frage.captured(1));
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("+ ") + datei});
    ASSERT_TRUE(nachher.count(datei)) << datei;
    EXPECT_TRUE(nachher.at(datei).startsWith("calosoma\r\n")) << Als_Text(nachher.at(datei));
}

AUFGABE_IN_BEIDEN_AUSGABEN(Lesen);

// When, while the missing key is made, the reader closes its new window.
struct Anlegemoment
{
    const char* name;
    // Holds once the new window (number 2) has come that far.
    bool (*erreicht)(frmBook& neu);
    // What closing it then asks, German and English; answered "Nein".
    std::vector<std::pair<const char*, const char*>> fragen;
};

class FehlenderSchluessel : public Aufgabenbasis,
                            public ::testing::WithParamInterface<std::tuple<Edition::Sprache, Anlegemoment>>
{
protected:
    Edition::Sprache ausgabe() const override { return std::get<0>(GetParam()); }
};

// A reference to a missing key, "Ja" to making it, and the new window closed
// with its frame's close button while the making lets events run: the
// making ends there, the program goes on with the first key, and no key
// file is made.
TEST_P(FehlenderSchluessel, SeinFensterSchliesstWaehrendEsEntsteht)
{
    ASSERT_TRUE(QFile::remove(lauf->schluessel(QStringLiteral("cychrus.txt"))));
    ASSERT_TRUE(lauf->starten());
    frmBook& carabus = *Programmlauf::buch(1);
    Programmlauf::klickeInText(carabus, QStringLiteral("...4"));
    Programmlauf::klickeInText(carabus, QStringLiteral("...5"));
    const Baum vorher = lauf->baum();

    const Anlegemoment moment = std::get<1>(GetParam());
    QPointer<QTimer> beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, beobachter, [beobachter, moment] {
        auto* neu = Textanzahl() >= 2 ? qobject_cast<frmBook*>(Textfenster(2)) : nullptr;
        if (!neu || !neu->isVisible() || !moment.erreicht(*neu))
            return;
        beobachter->stop();
        beobachter->deleteLater();
        auto* rahmen = qobject_cast<QMdiSubWindow*>(neu->parentWidget());
        ASSERT_NE(rahmen, nullptr);
        const QPoint knopf = Programmlauf::schliessknopf(rahmen).center();
        QTest::mouseMove(rahmen, knopf);
        QTest::mouseClick(rahmen, Qt::LeftButton, {}, knopf);
    });
    dialoge->meldung(QStringLiteral("Cychrus.txt nicht gefunden - neu anlegen?"), Dialoge::Antwort::Ja);
    for (const auto& [deutsch, englisch] : moment.fragen)
        dialoge->meldung(wort(deutsch, englisch), Dialoge::Antwort::Nein);
    beobachter->start(0);
    Programmlauf::klickeInText(carabus, QStringLiteral(">>>Cychrus"));
    Programmlauf::ereignisse();
    if (beobachter) {
        beobachter->stop();
        delete beobachter;
        FAIL() << "the new window never came that far";
    }
    EXPECT_TRUE(dialoge->alleBeantwortet());

    ASSERT_TRUE(lauf->rahmen().isVisible());
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname.toLower(), QStringLiteral("carabus.txt"));
    const QString text = Programmlauf::angezeigt(carabus);
    EXPECT_TRUE(text.contains(QStringLiteral("#5\tSchneckenjäger"))) << text;
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

INSTANTIATE_TEST_SUITE_P(
    Momente, FehlenderSchluessel,
    ::testing::Combine(
        ::testing::Values(Edition::Sprache::Deutsch, Edition::Sprache::Englisch),
        ::testing::Values(
            // Loaded: its name list is built, the last step of opening it.
            Anlegemoment{"SobaldEsOffenIst",
                         [](frmBook& neu) { return neu.mnuTaxliste()->isEnabled(); },
                         {{"Änderungen des textes speichern in Ohne Namen?", "Save changes of text in No name?"}}},
            // Named after the key it is to hold.
            Anlegemoment{"SobaldEsBenanntIst",
                         [](frmBook&) {
                             return Texttabelle::programm()[2].Dateiname.compare(QLatin1String("cychrus.txt"),
                                                                                   Qt::CaseInsensitive)
                                    == 0;
                         },
                         {{"Änderungen des textes speichern in Cychrus.txt?", "Save changes of text in Cychrus.txt?"}}},
            // Its display holds the new key's heading, carried over next.
            Anlegemoment{"SobaldEsDieUeberschriftHat",
                         [](frmBook& neu) { return neu.r_text().text().startsWith(QLatin1String("Cychrus")); },
                         {{"Sollen die Änderungen in Cychrus.txt in den Rohtext übertragen werden",
                           "Should the changes Cychrus.txt transfer to raw text"}}})),
    [](const auto& info) { return Ausgabename(std::get<0>(info.param)) + std::get<1>(info.param).name; });
