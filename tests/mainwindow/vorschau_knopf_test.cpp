// The frame's "HTML Vorschau" button: the key's page is built from the raw
// text in memory when it is missing, older than the text file, or the text
// has edits not yet carried over or saved, and then shown in the HTML view.
// The page file tells whether the builder ran; the HTML view's stand-in
// records what Datei_oeffnen showed.
#include "mainwindow/verweise_hilfen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using Antwort = Dialoge::Antwort;

namespace {

const QByteArray kAlteSeite = "<html>alte Seite</html>";

enum class Seite { Fehlt, Aelter, Neuer };

class Vorschauknopf : public Verweise
{
protected:
    // "carab/ascii/heide.txt" open, its page `seite` beside it in "texte".
    int schluessel(Seite seite)
    {
        textdatei = datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
        seitendatei = gruppe("carab") + QStringLiteral("texte/heide.htm");
        const QDateTime jetzt = QDateTime::currentDateTime();
        zeit(textdatei, jetzt.addSecs(-100));
        if (seite != Seite::Fehlt) {
            QFile f(seitendatei);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kAlteSeite);
            f.close();
            zeit(seitendatei, jetzt.addSecs(seite == Seite::Neuer ? -10 : -1000));
        }
        const int n = oeffnen(textdatei);
        EXPECT_EQ(Texttabelle::programm()[n].HTML_Pfad, seitendatei);
        fenster(n)->Ziel_zeigen(QStringLiteral("#1"));
        return n;
    }

    static void zeit(const QString& pfad, const QDateTime& wann)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(wann, QFileDevice::FileModificationTime));
    }

    void klicken()
    {
        auto* knopf = mdi->findChild<QPushButton*>(QStringLiteral("Vorschau"));
        ASSERT_NE(knopf, nullptr);
        ASSERT_TRUE(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
    }

    QByteArray seiteLesen() const
    {
        QFile f(seitendatei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Types `text` into the key window's display after `nach`.
    static void tippen(frmBook& f, const QString& nach, const QString& text)
    {
        const int stelle = f.r_text().find(nach, 0, RichBox::FindOption::NoHighlight);
        ASSERT_GE(stelle, 0);
        f.r_text().setSelStart(stelle + static_cast<int>(nach.size()));
        QTest::keyClicks(f.findChild<QTextEdit*>(QStringLiteral("r_text")), text);
    }

    QString textdatei;
    QString seitendatei;
};

} // namespace

TEST_F(Vorschauknopf, SeiteJeStand)
{
    struct Fall
    {
        const char* was;
        Seite seite;
        bool tippen;          // an edit in the display, not carried over yet
        bool ungesichert;     // the raw text has unsaved changes
        bool textGeloescht;   // the text file went from disk
        bool gebaut;
    };
    const Fall faelle[] = {
        {"page missing", Seite::Fehlt, false, false, false, true},
        {"page older than the text", Seite::Aelter, false, false, false, true},
        {"page newer", Seite::Neuer, false, false, false, false},
        {"display edits pending", Seite::Neuer, true, false, false, true},
        {"unsaved edits", Seite::Neuer, false, true, false, true},
        // The page cannot be shown as current without its text.
        {"text file deleted", Seite::Neuer, false, false, true, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const int n = schluessel(fall.seite);
        frmBook* f = fenster(n);
        ASSERT_NE(f, nullptr);
        if (fall.tippen) {
            tippen(*f, QStringLiteral("Flügel blau"), QStringLiteral(" Zwergform"));
        }
        if (fall.ungesichert) {
            f->zieltext().setText(f->zieltext().text().replace(QStringLiteral("Hals schmal"),
                                                               QStringLiteral("Hals Zwergform")));
            f->eintrag().Geaendert = true;
        }
        if (fall.textGeloescht) {
            ASSERT_TRUE(QFile::remove(textdatei));
        }
        spion->navigationen.clear();

        SkriptDialoge dialoge;
        klicken();
        const QByteArray seite = seiteLesen();
        EXPECT_EQ(seite != kAlteSeite, fall.gebaut);
        if (fall.gebaut) {
            EXPECT_TRUE(seite.contains("Calosoma"));
            // From the raw text in memory, edits carried over first.
            EXPECT_EQ(seite.contains("Zwergform"), fall.tippen || fall.ungesichert);
        }
        EXPECT_FALSE(f->eintrag().Fixieren_offen);
        // The preview writes the page, never the text.
        EXPECT_EQ(f->eintrag().Geaendert, fall.tippen || fall.ungesichert);
        EXPECT_EQ(spion->navigationen, QStringList{seitendatei});
        EXPECT_TRUE(dialoge.alleBeantwortet());

        f->eintrag().Geaendert = false;
        mdi->schluesselSchliessen(f);
        QFile::remove(seitendatei);
    }
}

TEST_F(Vorschauknopf, OhneSeiteOhneNamenOhneText)
{
    // No text open: nothing happens.
    klicken();
    EXPECT_TRUE(spion->navigationen.isEmpty());

    // An unnamed text is saved instead (Save As, here cancelled); no page.
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    {
        SkriptDialoge dialoge;
        dialoge.dateiSpeichern(std::nullopt);
        klicken();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    EXPECT_TRUE(spion->navigationen.isEmpty());
    EXPECT_TRUE(QDir(gruppe("carab") + QStringLiteral("texte")).entryList(QDir::Files).isEmpty());
    aktuell()->eintrag().Geaendert = false;
    mdi->schluesselSchliessen(aktuell());

    // The group's page folder gone: the build makes it again, as making the
    // group current does, and the page shows.
    const int n = schluessel(Seite::Fehlt);
    ASSERT_TRUE(QDir(gruppe("carab") + QStringLiteral("texte")).removeRecursively());
    klicken();
    EXPECT_FALSE(seiteLesen().isEmpty());
    EXPECT_FALSE(spion->navigationen.isEmpty());

    // A page that cannot be written (a file stands where its folder was):
    // the builder says so, and no page is shown.
    ASSERT_TRUE(QDir(gruppe("carab") + QStringLiteral("texte")).removeRecursively());
    {
        QFile imWeg(gruppe("carab") + QStringLiteral("texte"));
        ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
    }
    spion->navigationen.clear();
    {
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("Routine HTML_erzeugen"));
        klicken();
        EXPECT_TRUE(dialoge.alleBeantwortet());
    }
    EXPECT_TRUE(spion->navigationen.isEmpty());
    EXPECT_NE(fenster(n), nullptr);
}
