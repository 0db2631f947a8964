// "alle ersetzen" over a large key in a real frame window: the run shows a
// wait the author may cancel and lets the windows paint meanwhile. A
// cancelled run leaves raw text, display, change mark and files as they
// were; a run that is not cancelled replaces every occurrence.
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"
#include "textwindow/grosser_schluessel.h"
#include "textwindow/suche.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class Ersetzabbruch : public GrosserSchluessel
{
protected:
    Ersetzabbruch() : GrosserSchluessel(false, 20000) {}

    // The search window opened from the frame's button, set to replace
    // `alt` by `neu`.
    suche* vorbereiten(const QString& alt, const QString& neu)
    {
        auto* knopf = mdi->findChild<QToolButton*>(QStringLiteral("Suchen"));
        EXPECT_NE(knopf, nullptr);
        if (!knopf)
            return nullptr;
        knopf->click();
        QCoreApplication::processEvents();
        suche* s = mdi->Suchfenster();
        EXPECT_NE(s, nullptr);
        if (!s)
            return nullptr;
        s->Form_Activate();
        QCoreApplication::processEvents();
        s->option2()->click();
        s->suchen(0)->setText(alt);
        s->suchen(1)->setText(neu);
        return s;
    }

    // "alle ersetzen"; `abbrechen` cancels its wait once it shows. True when
    // the wait was seen.
    static bool ersetzen(suche& s, SkriptDialoge& dialoge, bool abbrechen)
    {
        bool gesehen = false;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (gesehen || !dialoge.warteanzeigeOffen())
                return;
            gesehen = true;
            if (abbrechen)
                dialoge.warteanzeigeAbbrechen();
        });
        takt.start(1);
        s.replace_all()->click();
        takt.stop();
        QCoreApplication::processEvents();
        return gesehen;
    }
};

} // namespace

TEST_F(Ersetzabbruch, AbgebrochenBleibtAllesWieEsWarSonstWirdAllesErsetzt)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/gross.txt")), QStringLiteral("gross.txt")));
    QPointer<frmBook> f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    suche* s = vorbereiten(QStringLiteral("Halsschild"), QStringLiteral("Pronotum"));
    ASSERT_NE(s, nullptr);
    const QString rohtext = f->zieltext().text();
    const QByteArray anzeige = f->r_text().textRTF();
    const bool geaendert = f->eintrag().Geaendert;
    const auto vorher = dateien();

    SkriptDialoge dialoge;
    ASSERT_TRUE(ersetzen(*s, dialoge, true)) << "the run showed no wait";
    EXPECT_TRUE(dialoge.warteanzeigen().contains(QStringLiteral("Der Text wird ersetzt ...")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->zieltext().text(), rohtext);
    EXPECT_EQ(f->r_text().textRTF(), anzeige);
    EXPECT_EQ(f->eintrag().Geaendert, geaendert);
    EXPECT_EQ(dateien(), vorher);
    // A cancel is no run that found nothing: no message.
    EXPECT_TRUE(dialoge.protokoll().isEmpty());

    ersetzen(*s, dialoge, false);
    ASSERT_TRUE(f);
    QString erwartet = rohtext;
    erwartet.replace(QStringLiteral("Halsschild"), QStringLiteral("Pronotum"));
    EXPECT_EQ(f->zieltext().text(), erwartet);
    EXPECT_TRUE(f->eintrag().Geaendert);
    EXPECT_EQ(dateien(), vorher);
    EXPECT_TRUE(dialoge.protokoll().isEmpty());
}
