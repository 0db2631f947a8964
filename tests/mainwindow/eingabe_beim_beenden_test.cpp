// Quitting the program with typed, unsaved edits in a key window: the frame
// closes its key windows through their closing questions, and one that the
// author keeps open keeps the program running.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Antwort = Dialoge::Antwort;

const QByteArray kText("Titel\r\n\r\n#1\tFl\xfcgel rot ...2 \r\n-\tblau ...Carabus \r\n#2\tKopf ...Nebria \r\n");

class EingabeBeimBeenden : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
        pfad = ordner.filePath(QStringLiteral("heide.txt"));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kText);
        f.close();
        ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("heide.txt")));
        buch = qobject_cast<frmBook*>(Textfenster(1));
        ASSERT_NE(buch, nullptr);
        // As the open dialog does after a load.
        buch->Ziel_zeigen(QStringLiteral("#1"));
    }
    void TearDown() override
    {
        Texttabelle::programm().leeren();
        mdi.reset();
        Albumtabelle::programm().leeren();
    }

    // The end runs once the click on the entry has been delivered.
    void beenden()
    {
        buch->findChild<QAction*>(QStringLiteral("mnuQuit"))->trigger();
        QCoreApplication::processEvents();
    }

    QTemporaryDir ordner;
    QString pfad;
    std::unique_ptr<frmMDI> mdi;
    frmBook* buch = nullptr;
};

} // namespace

TEST_F(EingabeBeimBeenden, AnzeigeUndRohtextFragenVorDemEnde)
{
    auto* anzeige = buch->findChild<QTextEdit*>(QStringLiteral("r_text"));
    const int stelle = buch->r_text().find(QStringLiteral("blau"), 0);
    ASSERT_GE(stelle, 0) << buch->r_text().text().toStdString();
    buch->r_text().setSelStart(stelle);
    QTest::keyClicks(anzeige, QStringLiteral("hell"));

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Sollen die Änderungen in heide.txt in den Rohtext übertragen werden"),
                    Antwort::Ja)
        .meldung(QStringLiteral("Änderungen des textes speichern in heide.txt?"), Antwort::Abbrechen);
    beenden();
    EXPECT_TRUE(mdi->isVisible());
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(buch->zieltext().text().contains(QStringLiteral("-\thellblau ...Carabus")));

    // Typing into the raw text asks again; Yes saves the key and the program ends.
    buch->wechsel_Click();
    QTest::keyClicks(buch->findChild<QTextEdit*>(QStringLiteral("zieltext")), QStringLiteral("x"));
    dialoge.meldung(QStringLiteral("speichern in heide.txt"), Antwort::Ja);
    beenden();
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_FALSE(mdi->isVisible());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray gespeichert = f.readAll();
    EXPECT_TRUE(gespeichert.contains("hellblau")) << gespeichert.constData();
    EXPECT_TRUE(gespeichert.contains("x")) << gespeichert.constData();
}
