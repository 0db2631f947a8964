// Task 2: editing a key. The author types in the display, carries the edit
// into the raw text with "Fixieren" and saves; closes a window with typed
// edits and answers the questions each way; types and quits the program.
// Only the key file may change, and only by what was typed.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <tuple>

namespace {

using Antwort = Dialoge::Antwort;

class Bearbeitungsbasis : public Aufgabenbasis
{
protected:
    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        original = lauf->baum().at(textdatei());
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::aktuellesBuch();
        ASSERT_NE(buch, nullptr);
        vorher = lauf->baum();
    }

    QString textdatei() const { return baumpfad(QStringLiteral("carabus.txt")); }

    // The key file as it must be once "sehr " was typed before "lebhaft".
    QByteArray mitEingabe() const
    {
        QByteArray erwartet = original;
        erwartet.replace("#1\tOberseite lebhaft", "#1\tOberseite sehr lebhaft");
        return erwartet;
    }

    // The reader clicks before "lebhaft" in the first couplet and types.
    void eintippen()
    {
        Programmlauf::klickeInText(*buch, QStringLiteral("lebhaft"), 0);
        Programmlauf::tippen(QStringLiteral("sehr "));
        ASSERT_TRUE(Programmlauf::angezeigt(*buch).contains(QStringLiteral("Oberseite sehr lebhaft")));
    }

    QString fixieren() const { return wort("Sollen die Änderungen in carabus.txt in den Rohtext übertragen werden",
                                           "Should the changes carabus.txt transfer to raw text"); }
    QString speichern() const
    {
        return wort("Änderungen des textes speichern in carabus.txt?", "Save changes of text in carabus.txt?");
    }

    // The close button in the title bar of the key window's frame.
    static void schliessen(frmBook& buch)
    {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(buch.parentWidget());
        ASSERT_NE(rahmen, nullptr);
        const QRect knopf = Programmlauf::schliessknopf(rahmen);
        ASSERT_FALSE(knopf.isEmpty()) << "the key window has no close button";
        // The frame knows which of its buttons is under the pointer only
        // once the pointer moved there.
        QTest::mouseMove(rahmen, knopf.center());
        Programmlauf::klicken(rahmen, knopf.center());
    }

    QByteArray original;
    Baum vorher;
    frmBook* buch = nullptr;
};

} // namespace

// The close question answered each way: what stays open, what is on disk.
struct Schliessfall
{
    const char* name;
    Antwort antwort;
    bool bleibtOffen;
    bool gespeichert;
};

class Schliessen : public Bearbeitungsbasis,
                   public ::testing::WithParamInterface<std::tuple<Edition::Sprache, Schliessfall>>
{
protected:
    Edition::Sprache ausgabe() const override { return std::get<0>(GetParam()); }
};

TEST_P(Schliessen, JedeAntwortBehaeltDieDateiOderDasFenster)
{
    const Schliessfall& fall = std::get<1>(GetParam());
    eintippen();
    dialoge->meldung(fixieren(), Antwort::Ja).meldung(speichern(), fall.antwort);
    schliessen(*buch);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Textanzahl(), fall.bleibtOffen ? 1 : 0);
    const Baum nachher = lauf->baum();
    if (fall.gespeichert) {
        EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + textdatei()});
        EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(textdatei()), mitEingabe());
    } else {
        EXPECT_EQ(Unterschiede(vorher, nachher), QStringList());
    }
    if (fall.bleibtOffen) {
        EXPECT_TRUE(buch->zieltext().text().contains(QStringLiteral("Oberseite sehr lebhaft")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, Schliessen,
    ::testing::Combine(::testing::Values(Edition::Sprache::Deutsch, Edition::Sprache::Englisch),
                       ::testing::Values(Schliessfall{"Abbrechen", Antwort::Abbrechen, true, false},
                                         Schliessfall{"Nein", Antwort::Nein, false, false},
                                         Schliessfall{"Ja", Antwort::Ja, false, true})),
    [](const auto& info) {
        return Ausgabename(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

class Bearbeiten : public Bearbeitungsbasis, public ::testing::WithParamInterface<Edition::Sprache>
{
protected:
    Edition::Sprache ausgabe() const override { return GetParam(); }
};

TEST_P(Bearbeiten, EingabeFixiertUndGespeichertAendertNurDieSchluesseldatei)
{
    eintippen();
    // Typed, not yet carried over: the raw text and the file are as before.
    EXPECT_FALSE(buch->zieltext().text().contains(QStringLiteral("sehr lebhaft")));
    Programmlauf::klicken(buch->Edit());
    EXPECT_TRUE(buch->zieltext().text().contains(QStringLiteral("#1\tOberseite sehr lebhaft")));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());

    Programmlauf::klicken(buch->Sichern());
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + textdatei()});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(textdatei()), mitEingabe());
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

TEST_P(Bearbeiten, EingabeUndBeendenSpeichertNachDerFrage)
{
    eintippen();
    dialoge->meldung(fixieren(), Antwort::Ja).meldung(speichern(), Antwort::Ja);
    Programmlauf::menue(*buch, {wort("Datei", "File"), wort("Beenden", "Quit")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_FALSE(lauf->rahmen().isVisible());
    lauf->abbauen();
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + textdatei()});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(textdatei()), mitEingabe());
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

namespace {

// The program's own message boxes for the time it lives, in place of the
// script.
struct EchteDialoge
{
    EchteDialoge() { Dialoge::setzen(&echte); }
    ~EchteDialoge() { Dialoge::setzen(vorher); }
    Dialoge* vorher = &Dialoge::instanz();
    QtDialoge echte;
};

// The captions of a box's buttons, sorted.
QStringList knoepfe(const QMessageBox& box)
{
    QStringList texte;
    for (const QAbstractButton* k : box.buttons())
        texte << k->text();
    texte.sort();
    return texte;
}

} // namespace

// The key window is closed with a display edit not yet carried over, and
// the question whether to carry it over is met with Alt+F4, its title bar's
// close and Escape: the real question stands, offers only Ja and Nein, and
// Ja carries the edit into the raw text. The save question after it is
// cancelled, so the window stays with the edit in its raw text.
TEST_P(Bearbeiten, UebertragenFrageUeberstehtSchliessenUndEscape)
{
    eintippen();
    dialoge.reset();
    const EchteDialoge echt;
    QStringList frage;
    QStringList angeboten;
    bool standNoch = false;
    Programmlauf::sobaldModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        frage << box->text();
        angeboten = knoepfe(*box);
        // The window system's close request, as Alt+F4 and the title bar's
        // button send it, then the window closed by the program's own hand
        // and Escape.
        QCloseEvent schliessen;
        QApplication::sendEvent(box, &schliessen);
        box->close();
        QTest::keyClick(box, Qt::Key_Escape);
        Programmlauf::ereignisse();
        standNoch = QApplication::activeModalWidget() == box && box->isVisible();
        Programmlauf::sobaldModal([&frage](QWidget* speichern) {
            auto* box = qobject_cast<QMessageBox*>(speichern);
            ASSERT_NE(box, nullptr);
            frage << box->text();
            Programmlauf::klicken(box->button(QMessageBox::Cancel));
        });
        Programmlauf::klicken(box->button(QMessageBox::Yes));
    });
    schliessen(*buch);
    EXPECT_TRUE(standNoch);
    EXPECT_EQ(angeboten, englisch() ? QStringList({QStringLiteral("&No"), QStringLiteral("&Yes")})
                                    : QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    EXPECT_EQ(frage, QStringList({fixieren(), speichern()}));
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(buch->zieltext().text().contains(QStringLiteral("#1\tOberseite sehr lebhaft")));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Bearbeiten);
