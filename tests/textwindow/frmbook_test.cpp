// The text window as the loader and the formatter use it: its design state,
// the window interface the formatter calls, and the placeholders for showing
// a lead and running text.
#include "albums/albumtabelle.h"
#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class FrmBook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
    }
    void TearDown() override
    {
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Edition::setzen(Edition::Sprache::Deutsch);
    }

    static bool sichtbar(frmBook& f, const char* name)
    {
        return f.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&f);
    }
};

} // namespace

TEST_F(FrmBook, EinNeuesFensterZeigtDieFormatierteAnsicht)
{
    frmBook f;
    EXPECT_EQ(f.objectName(), QStringLiteral("frmBook"));
    EXPECT_EQ(f.wechselTag(), QStringLiteral("Rohtext"));
    EXPECT_EQ(f.Wechsel()->text(), QStringLiteral("R&ohtext"));
    EXPECT_TRUE(f.mnuGraphik()->isChecked());
    EXPECT_FALSE(f.mnuText()->isChecked());
    EXPECT_TRUE(f.mnuRichTextSave()->isEnabled());
    EXPECT_FALSE(f.DDE()->isChecked());
    EXPECT_TRUE(sichtbar(f, "r_text"));
    EXPECT_FALSE(sichtbar(f, "zieltext"));
    EXPECT_TRUE(f.Edit()->isEnabled());
    EXPECT_EQ(f.Sichern()->text(), QStringLiteral("S&peichern"));
    EXPECT_EQ(f.Edit()->text(), QStringLiteral("Fixieren"));
    // The work buffer has no widget of its own.
    EXPECT_EQ(f.Formtext().anzeige(), nullptr);
    EXPECT_EQ(f.zieltext().anzeige(), f.findChild<QTextEdit*>(QStringLiteral("zieltext")));
    EXPECT_EQ(f.r_text().anzeige(), f.findChild<QTextEdit*>(QStringLiteral("r_text")));
    EXPECT_TRUE(f.abba().isEmpty());

    Edition::setzen(Edition::Sprache::Englisch);
    frmBook englisch;
    EXPECT_EQ(englisch.wechselTag(), QStringLiteral("Raw text"));
}

TEST_F(FrmBook, WasDerFormatiererVomFensterBraucht)
{
    frmBook f;
    Formatierziel& ziel = f;
    EXPECT_EQ(&ziel.anzeige(), &f.r_text());
    EXPECT_EQ(&ziel.arbeitspuffer(), &f.Formtext());
    EXPECT_EQ(&ziel.abbildungsliste(), &f.abba());

    f.mnuText()->setChecked(true);
    f.DDE()->setChecked(true);
    EXPECT_TRUE(ziel.fliesstext());
    EXPECT_TRUE(ziel.namenspruefung());

    ziel.knoepfeFreigeben(false);
    EXPECT_FALSE(f.Sichern()->isEnabled());
    EXPECT_FALSE(f.Edit()->isEnabled());
    ziel.knoepfeFreigeben(true);
    EXPECT_TRUE(f.Sichern()->isEnabled());

    const QColor gesicht = QApplication::palette(f.Edit()).color(QPalette::Button);
    ziel.setzeEditFarbe(Farben::offeneArbeit());
    EXPECT_EQ(ziel.editFarbe(), Farben::offeneArbeit());
    EXPECT_EQ(f.Edit()->palette().color(QPalette::Button), Farben::offeneArbeit());
    ziel.setzeEditFarbe(QColor());
    EXPECT_FALSE(ziel.editFarbe().isValid());
    EXPECT_EQ(f.Edit()->palette().color(QPalette::Button), gesicht);

    ziel.anzeigeZeigen(false);
    EXPECT_FALSE(sichtbar(f, "r_text"));
    ziel.anzeigeZeigen(true);
    EXPECT_TRUE(sichtbar(f, "r_text"));
}

TEST_F(FrmBook, MarkenGehenAnDasAlbumDesTextes)
{
    frmBook f;
    Textfenster_Eintrag e;
    e.Albumnummer = 0;
    ASSERT_EQ(Texttabelle::programm().hinzufuegen(&f, e), 1);
    EXPECT_EQ(&f.eintrag(), &Texttabelle::programm().eintrag(1));

    Albumtabelle& alben = Albumtabelle::programm();
    alben.Album_neu(Edition::aktuell().zwischenablage, Edition::aktuell().zwischenablage);
    alben.Abbildungsmarke_setzen(0, 2, QString());
    EXPECT_TRUE(f.abbildungMarkieren(2));
    EXPECT_EQ(alben.Abbildungsmarke(0, 2), QStringLiteral("1"));
    EXPECT_FALSE(f.abbildungMarkieren(3));
    EXPECT_FALSE(f.abbildungMarkieren(0));
}

TEST_F(FrmBook, LeitzifferUndFliesstextZeigenVorerstDenRohtext)
{
    frmBook f;
    f.zieltext().setText(QStringLiteral("#1\tOberseite ...2\r\n#2\tx"));
    f.Ziel_zeigen(QStringLiteral("#2"));
    EXPECT_EQ(f.r_text().text(), f.zieltext().text());

    f.r_text().setText(QStringLiteral("formatiert"));
    f.mnuText_Click();
    EXPECT_TRUE(f.mnuText()->isChecked());
    EXPECT_FALSE(f.mnuGraphik()->isChecked());
    EXPECT_EQ(f.r_text().text(), f.zieltext().text());

    // Running text already on: nothing happens.
    f.r_text().setText(QStringLiteral("formatiert"));
    f.mnuText_Click();
    EXPECT_EQ(f.r_text().text(), QStringLiteral("formatiert"));

    f.Namensliste_neu();
    EXPECT_TRUE(f.Taxliste().isEmpty());
}
