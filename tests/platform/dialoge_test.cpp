#include "platform/dialoge.h"
#include "support/skriptdialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

TEST(SkriptDialogeTest, BeantwortetInReihenfolgeUndProtokolliert)
{
    SkriptDialoge d;
    d.meldung(QStringLiteral("speichern?"), Dialoge::Antwort::Nein)
        .eingabe(QStringLiteral("Kurzform"), QStringLiteral("carab"))
        .dateiOeffnen(std::nullopt);

    auto& dlg = Dialoge::instanz();
    EXPECT_EQ(dlg.meldung(QStringLiteral("Änderungen speichern?"), QStringLiteral("Lumora"),
                          Dialoge::Knoepfe::JaNeinAbbrechen),
              Dialoge::Antwort::Nein);
    EXPECT_EQ(dlg.eingabe(QStringLiteral("Kurzform der Gruppe"), QString()), QStringLiteral("carab"));
    EXPECT_FALSE(dlg.dateiOeffnen({}));
    EXPECT_TRUE(d.alleBeantwortet());
    ASSERT_EQ(d.protokoll().size(), 3);
    EXPECT_EQ(d.protokoll()[0].knoepfe, Dialoge::Knoepfe::JaNeinAbbrechen);
}

TEST(SkriptDialogeTest, UnerwarteterDialogLaesstDenTestScheitern)
{
    EXPECT_NONFATAL_FAILURE(
        {
            SkriptDialoge d;
            Dialoge::instanz().meldung(QStringLiteral("Überraschung"));
        },
        "unexpected message box");
}

TEST(SkriptDialogeTest, FalscherTextLaesstDenTestScheitern)
{
    EXPECT_NONFATAL_FAILURE(
        {
            SkriptDialoge d;
            d.meldung(QStringLiteral("Datei fehlt"));
            Dialoge::instanz().meldung(QStringLiteral("etwas anderes"));
        },
        "expected message box");
}

// A script cannot answer a question with a button it does not show: a
// Ja/Nein question is never cancelled.
TEST(SkriptDialogeTest, AntwortOhneKnopfLaesstDenTestScheitern)
{
    EXPECT_NONFATAL_FAILURE(
        {
            SkriptDialoge d;
            d.meldung(QStringLiteral("in den Rohtext"), Dialoge::Antwort::Abbrechen);
            EXPECT_EQ(Dialoge::instanz().meldung(QStringLiteral("Sollen die Änderungen in x.txt in den Rohtext "
                                                                "übertragen werden"),
                                                 QString(), Dialoge::Knoepfe::JaNein),
                      Dialoge::Antwort::Nein);
        },
        "has no button for the scripted answer");
}

TEST(SkriptDialogeTest, FehlerberichtNenntDieRoutine)
{
    SkriptDialoge d;
    d.meldung(QStringLiteral("Datei nicht gefunden\nRoutine FORMATIEREN"));
    Fehler_melden(QStringLiteral("Datei nicht gefunden"), QStringLiteral("FORMATIEREN"));
}

namespace {

// The ways a user leaves a message box without a button.
enum class Ausweg { Schliessen, Schliessereignis, Escape };

const char* name(Ausweg a)
{
    switch (a) {
    case Ausweg::Schliessen: return "close()";
    case Ausweg::Schliessereignis: return "close event";
    case Ausweg::Escape: return "Escape";
    }
    return "?";
}

// The message box up now, once it is shown.
QMessageBox* offeneBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

void verlassen(QMessageBox& box, Ausweg ausweg)
{
    switch (ausweg) {
    case Ausweg::Schliessen: box.close(); break;
    case Ausweg::Schliessereignis: {
        // As the window system delivers a close request (Alt+F4, the title
        // bar's button).
        QCloseEvent schliessen;
        QApplication::sendEvent(&box, &schliessen);
        break;
    }
    case Ausweg::Escape: QTest::keyClick(&box, Qt::Key_Escape); break;
    }
}

struct Fluchtfall
{
    Dialoge::Knoepfe knoepfe;
    Ausweg ausweg;
    bool bleibtStehen;
    Dialoge::Antwort antwort;   // what the box answers in the end
};

} // namespace

// The real message box, left without a button in each way: a question of
// only Ja and Nein stands until one of them is clicked (Nein here, the
// answer Qt would have given unasked, and Ja); a question with Abbrechen
// ends as Abbrechen, an OK box as OK.
TEST(QtDialogeTest, JaNeinFrageEndetNurMitIhrerAntwort)
{
    const Fluchtfall faelle[] = {
        {Dialoge::Knoepfe::JaNein, Ausweg::Schliessen, true, Dialoge::Antwort::Ja},
        {Dialoge::Knoepfe::JaNein, Ausweg::Schliessereignis, true, Dialoge::Antwort::Nein},
        {Dialoge::Knoepfe::JaNein, Ausweg::Escape, true, Dialoge::Antwort::Ja},
        {Dialoge::Knoepfe::JaNeinAbbrechen, Ausweg::Schliessen, false, Dialoge::Antwort::Abbrechen},
        {Dialoge::Knoepfe::JaNeinAbbrechen, Ausweg::Schliessereignis, false, Dialoge::Antwort::Abbrechen},
        {Dialoge::Knoepfe::JaNeinAbbrechen, Ausweg::Escape, false, Dialoge::Antwort::Abbrechen},
        {Dialoge::Knoepfe::OkAbbrechen, Ausweg::Escape, false, Dialoge::Antwort::Abbrechen},
        {Dialoge::Knoepfe::Ok, Ausweg::Schliessereignis, false, Dialoge::Antwort::Ok},
    };
    for (const Fluchtfall& f : faelle) {
        SCOPED_TRACE(name(f.ausweg));
        SCOPED_TRACE(static_cast<int>(f.knoepfe));
        bool standNoch = false;
        bool ohneSchliessknopf = false;
        QTimer nachsehen;
        QObject::connect(&nachsehen, &QTimer::timeout, [&] {
            QMessageBox* box = offeneBox();
            if (!box)
                return;
            nachsehen.stop();
            ohneSchliessknopf = !box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            verlassen(*box, f.ausweg);
            // The request has been dealt with once the events it posted ran.
            QTest::qWait(50);
            standNoch = offeneBox() == box;
            if (standNoch)
                box->button(f.antwort == Dialoge::Antwort::Ja ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        nachsehen.start(5);
        QtDialoge dialoge;
        EXPECT_EQ(dialoge.meldung(QStringLiteral("Sollen die Änderungen in x.txt in den Rohtext übertragen werden"),
                                  QStringLiteral("Trennungspunkt wechseln"), f.knoepfe, Dialoge::Symbol::Fehler),
                  f.antwort);
        EXPECT_EQ(standNoch, f.bleibtStehen);
        EXPECT_EQ(ohneSchliessknopf, f.bleibtStehen);
    }
}
