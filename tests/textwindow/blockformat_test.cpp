// The key window in running text formats the lead block at the caret anew
// when the display's font changes. The block goes into the work buffer as
// plain text: nothing of what the buffer held before comes into it.
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "support/skriptdialoge.h"
#include "textwindow/grosser_schluessel.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class Blockformat : public GrosserSchluessel
{
protected:
    Blockformat() : GrosserSchluessel(false, 20) {}

    void SetUp() override
    {
        GrosserSchluessel::SetUp();
        schriftgroesse = Einstellungen.Schriftgroesse;
    }

    void TearDown() override
    {
        Einstellungen.Schriftgroesse = schriftgroesse;
        GrosserSchluessel::TearDown();
    }

    int schriftgroesse = 0;
};

} // namespace

TEST_F(Blockformat, EinDurchgestrichenerAnfangDesSchluesselsBleibtAusDemBlock)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/gross.txt")), QStringLiteral("gross.txt")));
    QPointer<frmBook> f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    QTest::mouseClick(mdi->Check1(), Qt::LeftButton);   // running text
    QCoreApplication::processEvents();
    const QMap<QString, QByteArray> vorher = dateien();

    // The author strikes through the first two letters of the title ...
    auto* anzeige = f->findChild<QTextEdit*>(QStringLiteral("r_text"));
    ASSERT_TRUE(anzeige && anzeige->isVisible());
    anzeige->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    auto* durch = f->findChild<QPushButton*>(QStringLiteral("Command5"));
    ASSERT_TRUE(durch && durch->isEnabled());
    QTest::mouseClick(durch, Qt::LeftButton);

    // ... then, with the caret in the second lead, makes the font larger,
    // and with the caret in the third lead smaller again: each time the
    // block at the caret is formatted anew.
    RichBox& r = f->r_text();
    const auto fontAendern = [&](const QString& leitziffer, const char* befehl) {
        QTextCursor cursor = anzeige->textCursor();
        cursor.setPosition(anzeige->document()->find(leitziffer + u'\t').selectionEnd());
        anzeige->setTextCursor(cursor);
        QAction* aktion = f->findChild<QAction*>(QLatin1String(befehl));
        ASSERT_TRUE(aktion && aktion->isEnabled());
        aktion->trigger();
        QCoreApplication::processEvents();
    };
    fontAendern(QStringLiteral("#2"), "mnuGroesser");
    fontAendern(QStringLiteral("#3"), "mnuKleiner");

    const auto durchgestrichen = [&r](int von, int laenge) {
        r.setSelStart(von);
        r.setSelLength(laenge);
        return r.selStrikeThru();
    };
    EXPECT_TRUE(durchgestrichen(0, 2));
    EXPECT_FALSE(durchgestrichen(2, 3));
    // Both blocks were formatted anew (their lead numbers bold), and nothing
    // of them is struck through.
    const int von = int(r.text().indexOf(QStringLiteral("#2\t")));
    const int bis = int(r.text().indexOf(QStringLiteral("#4\t")));
    ASSERT_GT(von, 0);
    ASSERT_GT(bis, von);
    for (const char* leitziffer : {"#2", "#3"}) {
        r.setSelStart(int(r.text().indexOf(QLatin1String(leitziffer))));
        r.setSelLength(2);
        EXPECT_TRUE(r.selBold()) << leitziffer;
    }
    for (int p = von; p < bis; ++p)
        ASSERT_FALSE(durchgestrichen(p, 1)) << "struck through at " << p;
    EXPECT_EQ(dateien(), vorher);
}

TEST_F(Blockformat, NachDemBlockNimmtDerRechteKlickAufFixierenDieEingabeZurueck)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/gross.txt")), QStringLiteral("gross.txt")));
    QPointer<frmBook> f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    QTest::mouseClick(mdi->Check1(), Qt::LeftButton);   // running text
    QCoreApplication::processEvents();
    auto* anzeige = f->findChild<QTextEdit*>(QStringLiteral("r_text"));
    ASSERT_TRUE(anzeige && anzeige->isVisible());
    const QMap<QString, QByteArray> vorher = dateien();

    // The block of the fifth lead is formatted anew (the font grows); what
    // the display then shows is the restore copy.
    QTextCursor cursor = anzeige->textCursor();
    cursor.setPosition(anzeige->document()->find(QStringLiteral("#5\t")).selectionEnd());
    anzeige->setTextCursor(cursor);
    QAction* groesser = f->findChild<QAction*>(QStringLiteral("mnuGroesser"));
    ASSERT_TRUE(groesser && groesser->isEnabled());
    groesser->trigger();
    QCoreApplication::processEvents();
    RichBox& r = f->r_text();
    const QByteArray formatiert = r.textRTF();

    // The author types into the display, then takes it back.
    anzeige->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" und breit"));
    ASSERT_TRUE(r.text().contains(QStringLiteral(" und breit")));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Änderungen rückgängig machen"), Dialoge::Antwort::Ja);
    QTest::mouseClick(f->Edit(), Qt::RightButton);

    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(r.textRTF(), formatiert);
    EXPECT_EQ(dateien(), vorher);
}
