// The key window's controls as a user meets them: the work buttons do their
// work, the raw text shows the signs, the window keeps its size, and a
// command whose work is not there yet is disabled.
#include "textwindow/frmbook_hilfen.h"

#include "platform/cp1252.h"
#include "shared/symboltabelle.h"
#include "support/bedienelemente.h"
#include "support/skriptdialoge.h"

#include <QAction>
#include <QFontInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

const QString kSchluessel = QStringLiteral(
    "Laufkäfer\r\n"
    "#1\tFlügel rot ...2 \r\n"
    "-\tFlügel blau ...Carabus \r\n"
    "#2\tKopf groß ...Nebria \r\n"
    "-\tKopf klein ...Amara \r\n");

// QTest sends its keys to a widget, so the edit control is looked up by object name instead of
// going through the window's RichBox. Gives null if there is no such child.
QTextEdit* box(frmBook& f, const char* name)
{
    return f.findChild<QTextEdit*>(QString::fromLatin1(name));
}

} // namespace

TEST_F(Buchfenster, SpeichernKnopfSpeichertDenText)
{
    const QString pfad = m_ordner.filePath(QStringLiteral("heide.txt"));
    // The file already holds other content, so the comparison below also shows that saving
    // replaces it instead of adding to it.
    schreiben(pfad, "alt");
    frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), pfad);
    f.show();
    f.Ziel_zeigen(QStringLiteral("#1"));
    f.wechsel_Click();
    // Typed keys go in at the caret, so it is put at the very start; the expected file is then
    // "Die " followed by the key.
    f.zieltext().setSelStart(0);
    QTest::keyClicks(box(f, "zieltext"), QStringLiteral("Die "));
    // Without this the checks after the save would prove nothing, as the flag would have been
    // false all along.
    ASSERT_TRUE(f.eintrag().Geaendert);

    QTest::mouseClick(f.Sichern(), Qt::LeftButton);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The whole key is written in cp1252, not just the couplet shown before the switch.
    EXPECT_EQ(datei.readAll(), cp1252::kodieren(QStringLiteral("Die ") + kSchluessel));
    EXPECT_FALSE(f.eintrag().Geaendert);
    // An invalid colour means that the button carries no colour of its own any more.
    EXPECT_FALSE(f.sichernFarbe().isValid());
    EXPECT_TRUE(f.close());
}

TEST_F(Buchfenster, FixierenKnopfUebertraegtDieAnzeige)
{
    frmBook& f = fenster(kSchluessel);
    f.show();
    f.Ziel_zeigen(QStringLiteral("#2"));
    // find gives the position of "klein", and the caret goes in front of it, so typing "sehr "
    // makes "Kopf sehr klein".
    f.r_text().setSelStart(f.r_text().find(QStringLiteral("klein"), 0));
    QTest::keyClicks(box(f, "r_text"), QStringLiteral("sehr "));
    ASSERT_TRUE(f.eintrag().Fixieren_offen);

    QTest::mouseClick(f.Edit(), Qt::LeftButton);
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("-\tKopf sehr klein ...Amara \r\n")));
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    EXPECT_FALSE(f.editFarbe().isValid());
    // Carrying the display into the raw text does not save it to the file, so the key still counts
    // as changed.
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Kopf sehr klein")));
}

TEST_F(Buchfenster, RohtextZeigtDieZeichenInDerSymbolschrift)
{
    // The font has to be loaded first: QFontInfo names the font really used, which would be a
    // substitute if Florasym were missing.
    ASSERT_TRUE(Symbolschrift_laden());
    const QString zeichen = QString(cp1252::zeichen(131)) + QString(cp1252::zeichen(161));
    frmBook& f = fenster(QStringLiteral("#1\tKäfer ") + zeichen + QStringLiteral(" ...2 \r\n"));
    f.Ziel_zeigen(QStringLiteral("#1"));
    f.wechsel_Click();
    EXPECT_EQ(QFontInfo(box(f, "zieltext")->font()).family(), QStringLiteral("Florasym"));
    const int stelle = static_cast<int>(f.zieltext().text().indexOf(zeichen));
    // One past the first sign puts the caret between the two.
    f.zieltext().setSelStart(stelle + 1);
    EXPECT_EQ(f.zieltext().selFontName(), QStringLiteral("Florasym"));

    // It follows the display's font.
    Einstellungen.Schriftgroesse = 11;
    // One step up from the 11 set above; the raw text box has to show 12 as well.
    f.mnuGroesser_Click();
    EXPECT_EQ(box(f, "zieltext")->font().pointSize(), 12);
}

TEST_F(Buchfenster, WederMinimierenNochMaximieren)
{
    QMdiArea bereich;
    bereich.resize(900, 600);
    auto* f = new frmBook;
    QMdiSubWindow* rahmen = bereich.addSubWindow(f);
    bereich.show();
    rahmen->show();
    f->Form_Load();
    // Changing a widget's window flags hides it in Qt, so the frame is checked to be still visible
    // after loading.
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_FALSE(rahmen->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(rahmen->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(rahmen->windowFlags() & Qt::WindowCloseButtonHint);
    for (QAction* a : rahmen->systemMenu()->actions()) {
        // The ampersand marking the shortcut letter can stand inside the word and would break the
        // search for "Min" or "Max".
        const QString name = a->text().remove(u'&');
        if (name.contains(QLatin1String("Min")) || name.contains(QLatin1String("Max"))) {
            // The entries may remain in the system menu as long as they are not both visible and
            // enabled.
            EXPECT_FALSE(a->isVisible() && a->isEnabled()) << name.toStdString();
        }
    }
}

TEST_F(Buchfenster, BefehleOhneArbeitSindAus)
{
    frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), m_ordner.filePath(QStringLiteral("heide.txt")));
    const QStringList aus = {
        QStringLiteral("mnuExport_1"), QStringLiteral("mnuExport_2"),
    };
    const QStringList an = {
        QStringLiteral("mnuTextNeu"), QStringLiteral("mnuTextOpen"), QStringLiteral("mnuZeiger"),
        QStringLiteral("mnuNummern"), QStringLiteral("mnuListe"), QStringLiteral("mnuRename"),
        QStringLiteral("mnuKill"), QStringLiteral("mnuFileSave"), QStringLiteral("mnuTextSaveAs"),
        QStringLiteral("mnuTextSave"), QStringLiteral("mnuQuit"), QStringLiteral("mnuFormat"),
        QStringLiteral("mnuGraphik"), QStringLiteral("mnuText"), QStringLiteral("Wechsel"),
        QStringLiteral("mnuGroesser"), QStringLiteral("mnuKleiner"), QStringLiteral("mnuSchriftart"),
        QStringLiteral("mnuHelp"), QStringLiteral("mnuPref"), QStringLiteral("mnuHTML"), QStringLiteral("mnuStartseite"),
        QStringLiteral("mnuExport"), QStringLiteral("mnuExport2"), QStringLiteral("mnuCut"), QStringLiteral("mnuCopy"), QStringLiteral("mnuPaste"),
        QStringLiteral("mnuFileNew"), QStringLiteral("mnuFileOpen"), QStringLiteral("mnuTwainquelle"),
    };
    const QStringList knoepfe = {
        QStringLiteral("Command6"), QStringLiteral("Command7"), QStringLiteral("Command11"),
        QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command4"),
        QStringLiteral("Command3"), QStringLiteral("Command5"), QStringLiteral("Command8"),
        QStringLiteral("Command9"), QStringLiteral("Command10"),
    };
    // `ansicht`: what the view itself enables beside those.
    const auto pruefen = [&](const char* wann, const QStringList& ansicht) {
        for (const QString& name : aus) {
            auto* a = f.findChild<QAction*>(name);
            // A fatal assertion only leaves the lambda, here before a null action is used; the
            // test itself goes on.
            ASSERT_NE(a, nullptr) << name.toStdString();
            EXPECT_FALSE(a->isEnabled()) << name.toStdString() << " " << wann;
        }
        for (const QString& name : an)
            EXPECT_TRUE(f.findChild<QAction*>(name)->isEnabled()) << name.toStdString() << " " << wann;
        for (const QString& knopf : knoepfe)
            EXPECT_TRUE(f.findChild<QPushButton*>(knopf)->isEnabled()) << knopf.toStdString();
        EXPECT_TRUE(f.Sichern()->isEnabled()) << wann;
        // Nothing else a user can reach is enabled; the "DDE" switch of the
        // name check goes off only when no companion program is set.
        QStringList arbeiten = an;
        // The complete list of what may be enabled: the fixed commands and buttons, these three
        // controls and whatever the current view adds.
        arbeiten << knoepfe << QStringLiteral("Sichern") << QStringLiteral("Edit") << QStringLiteral("DDE")
                 << ansicht;
        // Both lists are compared as one joined string, so order counts; on a failure both are
        // printed in full by name.
        arbeiten.sort();
        EXPECT_EQ(Freigegebene_Bedienelemente(f).join(u' ').toStdString(), arbeiten.join(u' ').toStdString())
            << wann;
    };
    // The formatted save belongs to the running text; the name list's menu
    // waits for the list, the backup's for a backup.
    pruefen("neu", {});

    // Nor do they come on with the running text, a name list or a backup,
    // which bring only their own.
    schreiben(m_ordner.filePath(QStringLiteral("heide.tmp")), "#1");
    // The backup file is written before this and the window activated last, so that running text,
    // name list and backup are all there when the second round is checked.
    f.Ziel_zeigen(QStringLiteral("#1"));
    f.mnuText_Click();
    f.Namensliste_neu();
    f.Form_Activate();
    // One extra name for each of the three: the formatted save, the name list's menu and the
    // backup's. The two export commands must still be off.
    pruefen("danach", {QStringLiteral("mnuRichTextSave"), QStringLiteral("mnuTaxliste"), QStringLiteral("mnuBackup")});
}
