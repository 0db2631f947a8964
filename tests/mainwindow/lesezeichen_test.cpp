// Bookmarks across keys: the lead taken at the caret, the way back to it in
// an open or a closed key, and the about dialogs.
#include "mainwindow/frmabout.h"
#include "mainwindow/lesezeichen.h"
#include "mainwindow/verweise_hilfen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <vector>

namespace {

// One caret position: the display, the caret as an offset into it and the lead text expected
// there, or nullopt where there is none.
struct Leadfall
{
    const char* wo;
    QString anzeige;
    int schreibmarke;
    std::optional<QString> lead;
};

// Records what going to a bookmark asks of the windows; its Verweis_folgen
// opens the key as a new last text, unless `oeffnet` is off.
struct Wegespion : Lesezeichenwege
{
    explicit Wegespion(Texttabelle& t) : tabelle(t) {}
    void test_edit(int index) override { schritte << QStringLiteral("test_edit %1").arg(index); }
    // Makes the text current as well as recording the step, so that a later Ziel_zeigen reports
    // the right number.
    void textZeigen(int index) override
    {
        tabelle.Aktueller_Text_setzen(index);
        schritte << QStringLiteral("textZeigen %1").arg(index);
    }
    void Verweis_folgen(const QString& stamm, const QString& ordner) override
    {
        schritte << QStringLiteral("Verweis_folgen ") + stamm + QLatin1Char(' ') + ordner;
        if (!oeffnet)
            return;
        // Plain QObjects serve as windows. The table gets only the pointer, and neu keeps the
        // objects alive as long as the spy.
        neu.push_back(std::make_unique<QObject>());
        Textfenster_Eintrag e;
        e.Dateiname = stamm + QStringLiteral(".txt");
        e.Gruppenordner = ordner;
        // The added text becomes the current one, which is why the closed key's case ends with "in
        // 2" after one text was open.
        tabelle.hinzufuegen(neu.back().get(), e);
    }
    // Records the current text too: the lead must be shown only after the right key has come to
    // the front.
    void Ziel_zeigen(const QString& lead) override
    {
        schritte << QStringLiteral("Ziel_zeigen %1 in %2").arg(lead).arg(tabelle.Aktueller_Text());
    }
    Texttabelle& tabelle;
    bool oeffnet = true;
    QStringList schritte;
    std::vector<std::unique_ptr<QObject>> neu;
};

// A text that is open before the jump, by file name and group folder.
struct Offen
{
    QString datei;
    QString ordner;
};

// The texts open at the start, whether the spy can open a missing one, and the exact steps
// expected in order.
struct Wegfall
{
    const char* was;
    QList<Offen> offen;
    bool oeffnet;
    QStringList schritte;
};

// Sends real mouse events, so the test takes the same way as a user's click and not a direct call
// of the handler.
void klicken(QWidget* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
}

} // namespace

TEST(Lesezeichen, LeadAnDerSchreibmarke)
{
    // Three leads behind a title; the last has neither tab nor text, so it also tests a lead that
    // runs to the end of the display.
    const QString lauf = QStringLiteral("Titel\r\n\r\n#1\tFlügel rot ...2 \r\n#12\tHals schmal ...Calosoma \r\n#1234");
    // Offset 30: nine characters for the title and its line ends, 21 for lead 1. The caret at
    // "schmal" is offset 39, and the lead is found by going back to the "#" at 30.
    const int vor12 = static_cast<int>(lauf.indexOf(QLatin1String("#12\t")));
    const QList<Leadfall> faelle = {
        {"auf einem # vor einem Tab", lauf, vor12, QStringLiteral("#12")},
        {"im Text eines Leads", lauf, static_cast<int>(lauf.indexOf(QLatin1String("schmal"))), QStringLiteral("#12")},
        {"am Anfang der Anzeige", QStringLiteral("#1\tFlügel rot ...2 \r\n-\tblau ...Carabus "), 0,
         QStringLiteral("#1")},
        {"auf dem letzten Lead bis zum Ende", lauf, static_cast<int>(lauf.size()) - 2, QStringLiteral("#1234")},
        {"hinter dem letzten Zeichen", lauf, static_cast<int>(lauf.size()), QStringLiteral("#1234")},
        {"in einer leeren Anzeige", QString(), 0, std::nullopt},
    };
    for (const Leadfall& fall : faelle) {
        const auto stelle = Lead_an(fall.anzeige, fall.schreibmarke);
        // Checked before the position is used, so a case without a lead is never read through an
        // empty optional.
        ASSERT_EQ(stelle.has_value(), fall.lead.has_value()) << fall.wo;
        if (stelle) {
            // The result is a start and a length within the display, covering just "#12" and not
            // the lead's text.
            EXPECT_EQ(fall.anzeige.mid(stelle->start, stelle->laenge), *fall.lead) << fall.wo;
        }
    }
}

TEST(Lesezeichen, WegZumLesezeichen)
{
    const QString a = QStringLiteral("/bt/carab/");
    const QString b = QStringLiteral("/bt/cychr/");
    // The text added last is current, hence "test_edit 2" first wherever two are open; with none
    // open that step is missing. A key matches by its whole stem, without regard to case, and by
    // its folder: "xcarab.txt" is not "carab", nor is carab.txt of the other group. If the key
    // can't be opened, no Ziel_zeigen follows, as the lead would be sought in the wrong text.
    const QList<Wegfall> faelle = {
        {"carab.txt und xcarab.txt offen", {{QStringLiteral("carab.txt"), a}, {QStringLiteral("xcarab.txt"), a}}, true,
         {QStringLiteral("test_edit 2"), QStringLiteral("textZeigen 1"), QStringLiteral("Ziel_zeigen #12 in 1")}},
        {"derselbe Stamm in zwei Gruppen", {{QStringLiteral("carab.txt"), a}, {QStringLiteral("carab.txt"), b}}, true,
         {QStringLiteral("test_edit 2"), QStringLiteral("textZeigen 1"), QStringLiteral("Ziel_zeigen #12 in 1")}},
        {"nur in der Schreibung anders", {{QStringLiteral("heide.txt"), a}, {QStringLiteral("CARAB.TXT"), a}}, true,
         {QStringLiteral("test_edit 2"), QStringLiteral("textZeigen 2"), QStringLiteral("Ziel_zeigen #12 in 2")}},
        {"geschlossen", {{QStringLiteral("carab.txt"), b}}, true,
         {QStringLiteral("test_edit 1"), QStringLiteral("Verweis_folgen carab ") + a,
          QStringLiteral("Ziel_zeigen #12 in 2")}},
        {"geschlossen und nicht zu haben", {{QStringLiteral("heide.txt"), a}}, false,
         {QStringLiteral("test_edit 1"), QStringLiteral("Verweis_folgen carab ") + a}},
        {"kein Text offen", {}, true, {QStringLiteral("Verweis_folgen carab ") + a, QStringLiteral("Ziel_zeigen #12 in 1")}},
    };
    for (const Wegfall& fall : faelle) {
        Texttabelle tabelle;
        std::vector<std::unique_ptr<QObject>> fenster;
        for (const Offen& o : fall.offen) {
            fenster.push_back(std::make_unique<QObject>());
            Textfenster_Eintrag e;
            e.Dateiname = o.datei;
            e.Gruppenordner = o.ordner;
            tabelle.hinzufuegen(fenster.back().get(), e);
        }
        Wegespion spion(tabelle);
        spion.oeffnet = fall.oeffnet;
        // The bookmark is the lead, the stem without extension and the group folder, and the
        // folder tells equal stems apart.
        Lesezeichen_anspringen({QStringLiteral("#12"), QStringLiteral("carab"), a}, tabelle, spion);
        EXPECT_EQ(spion.schritte, fall.schritte) << fall.was;
    }
}

TEST_F(Verweise, LesezeichenFuehrtInDenGeschlossenenSchluesselZurueck)
{
    const int carabus = oeffnen(datei(QStringLiteral("cychr/ascii/carabus.txt"), kCarabus));
    const int heide = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    QComboBox* box = mdi->Lesezeichen();
    ASSERT_TRUE(box->isEnabled());
    ASSERT_TRUE(mdi->setzen()->isEnabled());

    // A bookmark in each key, the second at the caret inside lead 12's text.
    fenster(carabus)->Ziel_zeigen(QStringLiteral("#2"));
    klicken(mdi->setzen());
    fenster(heide)->Ziel_zeigen(QStringLiteral("#12"));
    RichBox& anzeige = fenster(heide)->r_text();
    // The caret stands in the middle of the lead's text, not on its number, so the button has to
    // find "#12" by itself.
    anzeige.setSelStart(static_cast<int>(anzeige.text().indexOf(QLatin1String("schmal"))));
    klicken(mdi->setzen());
    ASSERT_EQ(box->count(), 2);
    // An entry is the lead, two blanks, the stem, three blanks and the group folder.
    EXPECT_EQ(box->itemText(0), QStringLiteral("#2  carabus   ") + gruppe("cychr"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("#12  heide   ") + gruppe("carab"));
    EXPECT_EQ(box->currentText(), box->itemText(1));
    // Setting the bookmark also selects the lead's number in the display.
    EXPECT_EQ(anzeige.selText(), QStringLiteral("#12"));

    // The key closes; choosing its bookmark opens it again at that lead.
    mdi->schluesselSchliessen(fenster(heide));
    ASSERT_EQ(Textanzahl(), 1);
    // Only places the box on the first entry, so that the Down key moves to the second as a user's
    // choice.
    box->setCurrentIndex(0);
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[Aktueller_Text()].Dateiname, QStringLiteral("heide.txt"));
    EXPECT_TRUE(aktuell()->r_text().text().startsWith(QLatin1String("#12\t")));

    // Back to the other key, which is open: no new window.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[Aktueller_Text()].Dateiname, QStringLiteral("carabus.txt"));
    EXPECT_TRUE(aktuell()->r_text().text().startsWith(QLatin1String("#2\t")));
    // The frame and its windows go first, then the group table is laid out anew, so the next test
    // does not start in a group of this tree.
    mdi.reset();
    Gruppentabelle::programm().anlegen();
}

TEST_F(Verweise, SetzenDoppeltNieOhneNamenUndLoeschenLeert)
{
    QComboBox* box = mdi->Lesezeichen();
    // Neither this click nor the one on the unnamed text may leave an entry; the count after both
    // covers the two.
    klicken(mdi->setzen());   // no key open
    mdi->mnuTextNeu_Click();
    ASSERT_EQ(Textanzahl(), 1);
    klicken(mdi->setzen());   // an unnamed text
    EXPECT_EQ(box->count(), 0);

    // A key whose display is still empty: nothing to mark.
    oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    // The key is open but nothing has been shown in it yet, so the caret has no lead to belong to.
    ASSERT_TRUE(aktuell()->r_text().text().isEmpty());
    klicken(mdi->setzen());
    EXPECT_EQ(box->count(), 0);

    // Shown at lead "#1", as the open dialog opens it, the caret on that
    // lead; set twice, it stands twice.
    mdi->uebergeben(gruppe("carab") + QStringLiteral("ascii/heide.txt"));
    RichBox& anzeige = aktuell()->r_text();
    // One past the "#", so the caret stands within the lead's number.
    anzeige.setSelStart(static_cast<int>(anzeige.text().indexOf(QLatin1String("#1\t"))) + 1);
    klicken(mdi->setzen());
    klicken(mdi->setzen());
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), box->itemText(1));
    EXPECT_EQ(box->itemText(0), QStringLiteral("#1  heide   ") + gruppe("carab"));

    klicken(mdi->loeschen());
    EXPECT_EQ(box->count(), 0);
    EXPECT_TRUE(box->currentText().isEmpty());
    mdi.reset();
    Gruppentabelle::programm().anlegen();
}

TEST(UeberDialog, TitelAusDerProgrammversion)
{
    // The part behind the point is read as a number, so "06" loses its zero; a lone "0" stays.
    EXPECT_EQ(Programmtitel(QStringLiteral("3.06")), QStringLiteral("Lumora 3.6"));
    EXPECT_EQ(Programmtitel(QStringLiteral("1.0")), QStringLiteral("Lumora 1.0"));
    const QString vorher = QCoreApplication::applicationVersion();
    // Set before the dialog is built, so that its title comes from this version; the old one is
    // put back for later tests.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.06"));
    frmAbout about;
    EXPECT_EQ(about.lblTitel()->text(), QStringLiteral("Lumora 3.6"));
    QCoreApplication::setApplicationVersion(vorher);
}

TEST(UeberDialog, OkVerbirgtUndInfoZeigtDieProduktinformation)
{
    Edition::setzen(Edition::Sprache::Deutsch);
    frmMDI rahmen;
    // "&Info" shows the notice over the dialog; Esc closes it, "&OK" hides
    // the about dialog.
    QStringList gesehen;
    // Runs inside the about dialog's event loop, which trigger() below starts and waits for.
    QTimer::singleShot(0, [&] {
        auto* offen = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!offen)
            return;
        gesehen << offen->windowTitle();
        // Queued before the click on "&Info", because that click does not return until the notice
        // is closed. Esc closes it, and only then does "&OK" get its click.
        QTimer::singleShot(0, [&] {
            auto* info = qobject_cast<frmProductInfo*>(QApplication::activeModalWidget());
            if (info) {
                gesehen << info->windowTitle();
                QTest::keyClick(info, Qt::Key_Escape);
            }
        });
        klicken(offen->cmdInfo());
        klicken(offen->cmdOK());
    });
    rahmen.findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("Über ..."), QStringLiteral("Produktinformation")}));
    // The about dialog is only hidden: the frame keeps it, and the second showing must find the
    // same pointer.
    frmAbout* about = rahmen.About();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->isVisible());
    const QString titel = about->lblTitel()->text();

    // It shows again as it was: the same dialog, the same title.
    QTimer::singleShot(0, [&] {
        if (auto* offen = qobject_cast<frmAbout*>(QApplication::activeModalWidget()))
            klicken(offen->cmdOK());
    });
    rahmen.mnuHelpAbout_Click();
    EXPECT_EQ(rahmen.About(), about);
    EXPECT_EQ(about->lblTitel()->text(), titel);

    // The product notice from the menu: Enter takes its "&OK".
    bool info = false;
    QTimer::singleShot(0, [&] {
        if (auto* offen = qobject_cast<frmProductInfo*>(QApplication::activeModalWidget())) {
            info = true;
            QTest::keyClick(offen, Qt::Key_Return);
        }
    });
    rahmen.findChild<QAction*>(QStringLiteral("mnuHelpInfo"))->trigger();
    EXPECT_TRUE(info);
    // The product notice is not kept like the about dialog: once closed, none is left among the
    // frame's children.
    EXPECT_EQ(rahmen.findChildren<frmProductInfo*>().size(), 0);
}
