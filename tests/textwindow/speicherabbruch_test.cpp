// Saving a large key as formatted text in a real frame window: the
// formatting run behind the save shows a wait the author may cancel. A
// cancelled save writes nothing and leaves the window's record and raw text
// as they were; one that is not cancelled writes the key, which opens again
// with the same raw text.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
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
#include <QLabel>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMdiArea>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

QString ohneZeilenendblanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral(" +\r\n"));
    return text.replace(blanks, QStringLiteral("\r\n"));
}

class Speicherabbruch : public GrosserSchluessel
{
protected:
    explicit Speicherabbruch(int paare = 5000) : GrosserSchluessel(false, paare) {}

    // The key saved as formatted text under `rtf` by "Text speichern als...";
    // `abbrechen` cancels the save's wait once it shows, and once the
    // waiting frame's share says the step `abbrechenBei` names is on (the
    // formatting, up to 70 %; the writing, from 72 %); not cancelled, the
    // save offers to delete the key's plain twin and to write its page,
    // which are declined. True when the wait was seen.
    bool speichernAls(frmBook& f, SkriptDialoge& dialoge, const QString& rtf, bool abbrechen,
                      const QString& abbrechenBei = QString())
    {
        auto* hinweis = mdi->findChild<QLabel*>(QStringLiteral("Label3"));
        const auto imSchritt = [&] {
            if (abbrechenBei.isEmpty())
                return true;
            const QString text = hinweis ? hinweis->text() : QString();
            if (!text.endsWith(QStringLiteral(" %")))
                return false;
            const int anteil = text.chopped(2).section(u' ', -1).toInt();
            return abbrechenBei == QLatin1String("Formatieren") ? anteil < 70 : anteil >= 72;
        };
        dialoge.dateiSpeichern(rtf);
        if (!abbrechen) {
            dialoge.meldung(QStringLiteral("gross.txt gelöscht werden"), Dialoge::Antwort::Nein)
                .meldung(QStringLiteral("als HTML-Datei"), Dialoge::Antwort::Nein);
        }
        bool gesehen = false;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (gesehen || !dialoge.warteanzeigeOffen() || !imSchritt())
                return;
            gesehen = true;
            if (abbrechen)
                dialoge.warteanzeigeAbbrechen();
        });
        takt.start(1);
        auto* befehl = f.findChild<QAction*>(QStringLiteral("mnuTextSaveAs"));
        EXPECT_TRUE(befehl && befehl->isEnabled());
        if (befehl)
            befehl->trigger();
        takt.stop();
        QCoreApplication::processEvents();
        return gesehen;
    }
};

} // namespace

// Cancelled while the formatting runs, or while the formatted text is
// written out as RTF, which needs a larger key to take a while.
class Speicherabbruch_bei : public Speicherabbruch, public ::testing::WithParamInterface<const char*>
{
protected:
    Speicherabbruch_bei() : Speicherabbruch(QString::fromUtf8(GetParam()) == QLatin1String("Formatieren") ? 5000 : 20000) {}
};

TEST_P(Speicherabbruch_bei, AbgebrochenWirdNichtsGeschriebenSonstDerSchluessel)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/gross.txt")), QStringLiteral("gross.txt")));
    QPointer<frmBook> f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    const QString rohtext = f->zieltext().text();
    const Textfenster_Eintrag vorher = f->eintrag();
    const QMap<QString, QByteArray> dateienVorher = dateien();
    const QString rtf = gruppe(QStringLiteral("ascii/gross.rtf"));

    SkriptDialoge dialoge;
    ASSERT_TRUE(speichernAls(*f, dialoge, rtf, true, QString::fromUtf8(GetParam()))) << "the save showed no wait";
    // One wait for the whole save, its formatting within it.
    EXPECT_EQ(dialoge.warteanzeigen(), QStringList{QStringLiteral("Der Schlüssel wird gespeichert ...")});
    ASSERT_TRUE(f);
    EXPECT_EQ(dateien(), dateienVorher);
    EXPECT_EQ(f->zieltext().text(), rohtext);
    EXPECT_EQ(f->eintrag().Dateiname, vorher.Dateiname);
    EXPECT_EQ(f->eintrag().Pfad, vorher.Pfad);
    EXPECT_EQ(f->eintrag().Geaendert, vorher.Geaendert);
    EXPECT_TRUE(dialoge.alleBeantwortet());

    // Not cancelled, the key is written and opens again as it was.
    EXPECT_TRUE(speichernAls(*f, dialoge, rtf, false));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    ASSERT_TRUE(QFileInfo(rtf).isFile());
    EXPECT_EQ(f->eintrag().Dateiname, QStringLiteral("gross.rtf"));
    mdi->mdiBereich()->closeAllSubWindows();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(rtf, QStringLiteral("gross.rtf")));
    frmBook* wieder = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(wieder);
    // The formatting leaves a blank after a lead's result; all else is kept.
    EXPECT_EQ(ohneZeilenendblanks(wieder->zieltext().text()), ohneZeilenendblanks(rohtext));
}

INSTANTIATE_TEST_SUITE_P(Warten, Speicherabbruch_bei,
                         ::testing::Values("Formatieren", "Schreiben"),
                         [](const auto& info) { return std::string(info.param); });
