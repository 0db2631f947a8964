// "Nur jüngere" in a local export: a page goes as it was written, when the
// target has no copy of it or an older one. A page built before the page it
// links existed keeps that link teal ("not written yet") until it is built
// again; the export command builds the current key's page anew only when the
// key changed in the program since the page was written.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kNichtGeschrieben = QStringLiteral("color: rgb(0,128,128)");

class NurJuengere : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(ziel.isValid());
    }

    // "Text und Bilder exportieren" from key window `text` into the target,
    // "Nur jüngere" ticked as it comes; the dialog closes after the run.
    void exportieren(int text)
    {
        frmBook* buch = Programmlauf::buch(text);
        ASSERT_NE(buch, nullptr);
        Programmlauf::menue(*buch, {wort("Datei", "File"), wort("Text und Bilder exportieren", "Export text and pictures")});
        QPointer<QWidget> dialog;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmExport") && w->isVisible())
                dialog = w;
        ASSERT_NE(dialog, nullptr);
        auto* juengere = dialog->findChild<QCheckBox*>(QStringLiteral("juengere"));
        ASSERT_NE(juengere, nullptr);
        EXPECT_TRUE(juengere->isChecked());
        dialoge->ordner(ziel.path());
        Programmlauf::klicken(dialog->findChild<QPushButton*>(QStringLiteral("zielWaehlen")));
        Programmlauf::klicken(dialog->findChild<QPushButton*>(QStringLiteral("cmdExport")));
        ASSERT_TRUE(Programmlauf::warten([dialog] { return !dialog || !dialog->isVisible(); }, 60000));
        EXPECT_TRUE(dialoge->alleBeantwortet());
    }

    // The page that holds the lead table: the English program writes it as
    // the body of a frameset.
    QString seite() const
    {
        return englisch() ? QStringLiteral("carab/tabellen/body_carabus.htm") : QStringLiteral("carab/texte/carabus.htm");
    }
    QByteArray inDerGruppe() const { return lesen(lauf->stamm() + seite()); }
    QByteArray imZiel() const { return lesen(ziel.path() + u'/' + seite()); }

    static QByteArray lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The link of a page to Cychrus's page, up to the end of its tag.
    static QString cychrusLink(const QByteArray& seite)
    {
        const QString text = QString::fromLatin1(seite);
        const qsizetype a = text.indexOf(QStringLiteral("../texte/cychrus.htm\""));
        return a < 0 ? QString() : text.mid(a, text.indexOf(u'>', a) - a);
    }

    void seiteBauen(int text) const
    {
        Programmlauf::menue(*Programmlauf::buch(text), {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    }

    // File times count in whole seconds in a target tree: what is built next
    // is newer than what was copied before.
    static void eineSekunde() { QTest::qWait(1100); }

    QTemporaryDir ziel;
};

} // namespace

TEST_P(NurJuengere, EineSeiteGehtWieSieGeschriebenWurde)
{
    ASSERT_TRUE(lauf->starten());
    // The export command writes the missing page; Cychrus has none yet.
    exportieren(1);
    ASSERT_FALSE(imZiel().isEmpty());
    EXPECT_PRED_FORMAT2(GleicheBytes, imZiel(), inDerGruppe());
    EXPECT_TRUE(cychrusLink(imZiel()).contains(kNichtGeschrieben)) << cychrusLink(imZiel());

    // Cychrus's page is written. Carabus's page stays as it was built, and
    // so does its copy: nothing of it is newer.
    Programmlauf::klickeInText(*Programmlauf::buch(1), QStringLiteral("...4"));
    Programmlauf::klickeInText(*Programmlauf::buch(1), QStringLiteral("...5"));
    Programmlauf::klickeInText(*Programmlauf::buch(1), QStringLiteral(">>>Cychrus"));
    ASSERT_EQ(Textanzahl(), 2);
    // Cychrus links a key the group does not have.
    dialoge->meldung(QStringLiteral(">>>Carabus (Auswahl)"));
    seiteBauen(2);
    QTabBar* tabs = lauf->rahmen().Tab1();
    Programmlauf::klicken(tabs, tabs->tabRect(0).center());
    ASSERT_EQ(Aktueller_Text(), 1);
    const QByteArray vorher = inDerGruppe();
    exportieren(1);
    EXPECT_PRED_FORMAT2(GleicheBytes, inDerGruppe(), vorher);
    EXPECT_PRED_FORMAT2(GleicheBytes, imZiel(), vorher);
    EXPECT_TRUE(cychrusLink(imZiel()).contains(kNichtGeschrieben)) << cychrusLink(imZiel());

    // Built again, the page links Cychrus's page as written, and being
    // newer than its copy it goes.
    eineSekunde();
    seiteBauen(1);
    EXPECT_FALSE(cychrusLink(inDerGruppe()).isEmpty());
    EXPECT_FALSE(cychrusLink(inDerGruppe()).contains(kNichtGeschrieben)) << cychrusLink(inDerGruppe());
    exportieren(1);
    EXPECT_PRED_FORMAT2(GleicheBytes, imZiel(), inDerGruppe());
}

// An edit carried into the key after its page was built makes the page
// older than the key: the export command builds it anew, and it goes.
TEST_P(NurJuengere, EineAenderungImSchluesselSchreibtDieSeiteNeu)
{
    ASSERT_TRUE(lauf->starten());
    exportieren(1);
    ASSERT_FALSE(imZiel().isEmpty());

    eineSekunde();
    frmBook& buch = *Programmlauf::buch(1);
    Programmlauf::klickeInText(buch, QStringLiteral("lebhaft"), 0);
    Programmlauf::tippen(QStringLiteral("sehr "));
    Programmlauf::klicken(buch.Edit());
    // Asked to save the changed key before the dialog opens; not now.
    dialoge->meldung(wort("Änderungen des textes speichern in carabus.txt?", "Save changes of text in carabus.txt?"),
                     Dialoge::Antwort::Nein);
    exportieren(1);
    EXPECT_TRUE(inDerGruppe().contains("sehr lebhaft"));
    EXPECT_PRED_FORMAT2(GleicheBytes, imZiel(), inDerGruppe());
}

AUFGABE_IN_BEIDEN_AUSGABEN(NurJuengere);
