/*
 * Checks the main window through its public parts: a test picks an edition, may install the
 * matching translation on the running application, then builds a frmMDI and reads its titles, menu
 * texts, toolbar or dialogs. The edition, the translators, the settings and the text and album
 * tables are shared by the whole process. So a test sets what it depends on before it builds the
 * window, and several put it back at the end. Modal boxes are answered from a timer, because the
 * call that shows one blocks until it closes.
 */
#include "editions/edition.h"
#include "editions/uebersetzung.h"
#include "mainwindow/frmmdi.h"
#include "htmlview/frmhttp.h"
#include "platform/dialoge.h"
#include "settings/einstellungsdialog.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(FrmMdiTest, DeutscheAusgabeZeigtDeutscheMenues)
{
    Edition::setzen(Edition::Sprache::Deutsch);
    ASSERT_TRUE(Uebersetzung_installieren(*QCoreApplication::instance()));
    frmMDI fenster;
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Lumora"));
    EXPECT_EQ(fenster.dateiMenue()->title(), QStringLiteral("&Datei"));
}

TEST(FrmMdiTest, EnglischeAusgabeZeigtEnglischeMenues)
{
    Edition::setzen(Edition::Sprache::Englisch);
    ASSERT_TRUE(Uebersetzung_installieren(*QCoreApplication::instance()));
    {
        frmMDI fenster;
        EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Lumora"));
        EXPECT_EQ(fenster.dateiMenue()->title(), QStringLiteral("&File"));
        EXPECT_EQ(fenster.dateiMenue()->actions().value(0)->text(), QStringLiteral("New text"));
        EXPECT_EQ(fenster.findChild<QAction*>(QStringLiteral("mnuExit"))->text(), QStringLiteral("&Quit"));
        EXPECT_EQ(fenster.findChild<QAction*>(QStringLiteral("mnuHelpHilfe"))->text(), QStringLiteral("&Help"));
    }
    // removeTranslator only takes the translator out of the lookup; the object stays a child of
    // the application. Left installed, the English texts would reach the windows of later tests in
    // this process.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
    Edition::setzen(Edition::Sprache::Deutsch);
}

TEST(FrmMdiTest, DeutscheAusgabeFragtMitDeutschenKnoepfen)
{
    Edition::setzen(Edition::Sprache::Deutsch);
    ASSERT_TRUE(Uebersetzung_installieren(*QCoreApplication::instance()));

    // The real question box, read and answered once it is up.
    QStringList knoepfe;
    QTimer nachsehen;
    // meldung blocks in the box's own event loop, so only a timer can reach it. Until the box is
    // up the lambda just returns and tries again 10 ms later. The texts are read before Cancel is
    // clicked, as that click ends the box.
    QObject::connect(&nachsehen, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        nachsehen.stop();
        for (QAbstractButton* knopf : box->buttons())
            knoepfe << knopf->text();
        box->button(QMessageBox::Cancel)->click();
    });
    nachsehen.start(10);
    QtDialoge dialoge;
    EXPECT_EQ(dialoge.meldung(QStringLiteral("Wollen Sie speichern?"), QStringLiteral("Lumora"),
                              Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Frage),
              Dialoge::Antwort::Abbrechen);
    // Button order depends on the platform style, so the texts are compared sorted: "&" comes
    // before "A" in code order, which puts "Abbrechen" last.
    knoepfe.sort();
    EXPECT_EQ(knoepfe, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")}));

    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

TEST(FrmMdiTest, HtmlSeiteZeigtDieHtmlAnsicht)
{
    // The page button needs no open text: a click shows the HTML view,
    // offline, in place of the text toolbar.
    Edition::setzen(Edition::Sprache::Deutsch);
    QTemporaryDir stamm;
    // QTemporaryDir::path() ends without a separator, hence the slash added here.
    Einstellungen.Stammverzeichnis = stamm.path() + QLatin1Char('/');
    frmMDI fenster;
    fenster.show();
    // isVisible() is true only when the parents are shown too, so the frame must be up before the
    // checks below mean anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::mouseClick(fenster.Command9(), Qt::LeftButton);
    EXPECT_TRUE(fenster.HTTP()->isVisible());
    EXPECT_TRUE(fenster.HTTP()->gedrueckt(3));
    EXPECT_FALSE(fenster.Command9()->isVisible());
    Einstellungen.Stammverzeichnis.clear();
}

namespace {

// Counts the showings of the settings dialog.
class ZaehlenderEinstellungsdialog : public Einstellungsdialog
{
public:
    // Registers itself as the dialog the program uses and takes itself out again when destroyed,
    // so it must outlive the windows that may ask for it.
    ZaehlenderEinstellungsdialog() { setzen(this); }
    ~ZaehlenderEinstellungsdialog() override { setzen(nullptr); }
    void Kurzform_einrichten(const QString&) override {}
    void zeigen() override { ++gezeigt; }
    int gezeigt = 0;
};

} // namespace

TEST(FrmMdiTest, EinstellungenDesRahmensUndDerTextfensterZeigenDenDialog)
{
    Edition::setzen(Edition::Sprache::Deutsch);
    Einstellungsdatei_festlegen();
    // Both tables belong to the whole program; emptied first, they make the key opened below
    // number 1, the one Textfenster(1) asks for.
    Texttabelle::programm().leeren();
    Albumtabelle::programm().leeren();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("carabus.txt"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#1\tx ...Carabus\r\n");
    }
    ZaehlenderEinstellungsdialog dialog;
    {
        frmMDI fenster;
        fenster.show();
        QAction* rahmen = fenster.findChild<QAction*>(QStringLiteral("mnuOptions"));
        ASSERT_TRUE(rahmen);
        ASSERT_TRUE(rahmen->isEnabled());
        rahmen->trigger();
        EXPECT_EQ(dialog.gezeigt, 1);

        ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("carabus.txt")));
        QAction* text = Textfenster(1)->findChild<QAction*>(QStringLiteral("mnuPref"));
        ASSERT_TRUE(text);
        ASSERT_TRUE(text->isEnabled());
        text->trigger();
        // The counter runs on: 1 from the frame's menu, 2 after the text window's, so both reach
        // the same registered dialog.
        EXPECT_EQ(dialog.gezeigt, 2);
    }
    Texttabelle::programm().leeren();
    Albumtabelle::programm().leeren();
}
