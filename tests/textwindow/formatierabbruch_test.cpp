// The key window's format command on a large key in a real frame window: the
// run shows a wait the author may cancel and lets the windows paint
// meanwhile, while the author's input and close requests reach neither the
// frame nor the key window. A cancelled run leaves raw text, display, work
// buffer, figure list, album marks and files as they were; a run that is
// not cancelled formats the display as ever.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/picbuf.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/grosser_schluessel.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The run is cancelled once its wait counts this far: at once, or once its
// passes have begun to change the work buffer.
class Formatierabbruch : public GrosserSchluessel, public ::testing::WithParamInterface<int>
{
protected:
    Formatierabbruch() : GrosserSchluessel(true) {}
};

// The count of the waiting frame's text ("... 93 %"), or -1.
int prozent(const QString& hinweis)
{
    if (!hinweis.endsWith(QStringLiteral(" %")))
        return -1;
    bool ok = false;
    const int wert = hinweis.chopped(2).section(u' ', -1).toInt(&ok);
    return ok ? wert : -1;
}

// What a run may change, as it stands.
struct Stand
{
    explicit Stand(frmBook& f)
        : rohtext(f.zieltext().text()), anzeige(f.r_text().textRTF()), puffer(f.Formtext().textRTF()),
          liste(f.abba()), fixieren(f.eintrag().Fixieren_offen), geaendert(f.eintrag().Geaendert)
    {
        const Albumtabelle& alben = Albumtabelle::programm();
        for (int n = 1; n <= alben.Bildanzahl(f.eintrag().Albumnummer); ++n)
            marken << alben.Abbildungsmarke(f.eintrag().Albumnummer, n);
    }
    QString rohtext;
    QByteArray anzeige;
    QByteArray puffer;
    QStringList liste;
    QStringList marken;
    bool fixieren;
    bool geaendert;
};

} // namespace

TEST_P(Formatierabbruch, AbgebrochenBleibtAllesWieEsWarSonstWieImmer)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/gross.txt")), QStringLiteral("gross.txt")));
    QPointer<frmBook> f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    QTest::mouseClick(mdi->Check1(), Qt::LeftButton);   // running text: the figures go into an album
    QCoreApplication::processEvents();
    const int album = f->eintrag().Albumnummer;
    ASSERT_GE(album, 1);
    ASSERT_EQ(Albumtabelle::programm().Bildanzahl(album), 2);

    // The author adds a lead at the end of the display: the run would
    // format its result.
    auto* anzeige = f->findChild<QTextEdit*>(QStringLiteral("r_text"));
    ASSERT_TRUE(anzeige);
    anzeige->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("- neu ...Abax"));
    RichBox& r = f->r_text();
    const auto ergebnis = [&r](const QString& wort) {
        r.setSelStart(int(r.text().lastIndexOf(wort)));
        r.setSelLength(int(wort.size()));
    };
    ASSERT_TRUE(r.text().endsWith(QStringLiteral("- neu ...Abax")));
    ergebnis(QStringLiteral("...Abax"));
    ASSERT_FALSE(r.selBold());

    const QMap<QString, QByteArray> vorher = dateien();
    const Stand stand(*f);
    QMdiSubWindow* rahmen = mdi->mdiBereich()->subWindowList().value(0);
    ASSERT_TRUE(rahmen);

    // Once the waiting frame counts, the author types into the window and
    // clicks the raw-text switch, closes the key window, then cancels.
    auto* hinweis = mdi->findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_TRUE(hinweis);
    SkriptDialoge dialoge;
    bool gesehen = false;
    int gesehenBei = -1;
    bool rohtextDanach = true;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (gesehen || !dialoge.warteanzeigeOffen() || prozent(hinweis->text()) < GetParam())
            return;
        gesehen = true;
        gesehenBei = prozent(hinweis->text());
        if (QWidget* fokus = QApplication::focusWidget())
            QTest::keyClicks(fokus, QStringLiteral("xyz"));
        QTest::mouseClick(mdi->Check2(), Qt::LeftButton);
        rohtextDanach = mdi->Check2()->isChecked();
        rahmen->close();
        dialoge.warteanzeigeAbbrechen();
    });
    takt.start(1);
    QAction* befehl = f->findChild<QAction*>(QStringLiteral("mnuFormat"));
    ASSERT_TRUE(befehl && befehl->isEnabled());
    befehl->trigger();
    takt.stop();
    QCoreApplication::processEvents();

    ASSERT_TRUE(gesehen) << "the run showed no wait with its progress";
    // The passes let the windows paint while they run, not only when they end.
    if (GetParam() > 0) {
        EXPECT_LT(gesehenBei, 100);
    }
    EXPECT_TRUE(dialoge.warteanzeigen().contains(QStringLiteral("Der Schlüssel wird formatiert ...")));
    EXPECT_FALSE(rohtextDanach);
    ASSERT_TRUE(f) << "the key window was closed during the run";
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_TRUE(anzeige->isVisible());
    EXPECT_TRUE(befehl->isEnabled());
    EXPECT_EQ(dateien(), vorher);
    const Stand danach(*f);
    EXPECT_EQ(danach.rohtext, stand.rohtext);
    EXPECT_EQ(danach.anzeige, stand.anzeige);
    EXPECT_EQ(danach.puffer, stand.puffer);
    EXPECT_EQ(danach.liste, stand.liste);
    EXPECT_EQ(danach.marken, stand.marken);
    EXPECT_EQ(danach.fixieren, stand.fixieren);
    EXPECT_EQ(danach.geaendert, stand.geaendert);

    // Not cancelled, the same command formats the added lead as the others,
    // and the work buffer holds what the display shows.
    befehl->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    ergebnis(QStringLiteral("...Carabus"));
    const QColor farbe = r.selColor();
    ergebnis(QStringLiteral("...Abax"));
    EXPECT_TRUE(r.selBold());
    EXPECT_EQ(r.selColor(), farbe);
    EXPECT_EQ(f->Formtext().textRTF(), r.textRTF());
    EXPECT_EQ(f->abba(), stand.liste);
    EXPECT_EQ(f->zieltext().text(), stand.rohtext);
    EXPECT_EQ(Albumtabelle::programm().Abbildungsmarke(album, 1), QStringLiteral("1"));
    EXPECT_EQ(Albumtabelle::programm().Abbildungsmarke(album, 2), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Lauf, Formatierabbruch, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Anfang") : std::string("InDenDurchgaengen");
                         });
