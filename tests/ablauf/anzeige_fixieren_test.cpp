// What the formatted display adds to a key and what "Fixieren" then carries
// into it. A credit line without "{" shows the date of the key's file in the
// German program; that date is part of the display, so an edit carried from
// the header's couplet takes it into the raw text, and saving into the file.
// The right button on "Fixieren" puts the display back as last formatted;
// the restore is a change of the display like any other, so "Fixieren" stays
// marked, and carrying it over changes no character of a key whose credit
// line holds its date. "HTML Vorschau" carries a pending edit over itself
// before it builds the page.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>

namespace {

using Antwort = Dialoge::Antwort;

class AnzeigeFixieren : public Aufgabe
{
protected:
    QString textdatei() const { return baumpfad(QStringLiteral("carabus.txt")); }

    void starten()
    {
        original = lauf->baum().at(textdatei());
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::aktuellesBuch();
        ASSERT_NE(buch, nullptr);
    }

    // The reader clicks before "lebhaft" in the first couplet and types.
    void eintippen()
    {
        Programmlauf::klickeInText(*buch, QStringLiteral("lebhaft"), 0);
        Programmlauf::tippen(QStringLiteral("sehr "));
        ASSERT_TRUE(Programmlauf::angezeigt(*buch).contains(QStringLiteral("Oberseite sehr lebhaft")));
    }

    bool fixierenOffen() const
    {
        return Texttabelle::programm()[1].Fixieren_offen && buch->editFarbe() == Farben::offeneArbeit();
    }

    QByteArray original;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(AnzeigeFixieren, DatumDerKreditzeileKommtMitDerErstenUebernahmeInDieDatei)
{
    const QByteArray mitDatum = "Von Lumora-Beispiel {Erstellt am: 14.12.2026}";
    ASSERT_TRUE(lauf->schluesselAendern({{mitDatum, "Von Lumora-Beispiel"}}));
    const QString datum =
        QFileInfo(lauf->schluessel(QStringLiteral("carabus.txt"))).lastModified().toString(QStringLiteral("dd.MM.yyyy"));
    starten();
    const QByteArray gezeigt = "Von Lumora-Beispiel {Erstellt am: " + datum.toLatin1() + "}";

    // Shown, not yet in the raw text: "Fixieren" is not marked by it.
    EXPECT_EQ(Programmlauf::angezeigt(*buch).contains(QString::fromLatin1(gezeigt)), !englisch())
        << Programmlauf::angezeigt(*buch);
    EXPECT_FALSE(buch->zieltext().text().contains(QLatin1Char('{') + QStringLiteral("Erstellt")));
    EXPECT_FALSE(fixierenOffen());

    // An edit in the header's couplet carried over takes the date with it.
    eintippen();
    Programmlauf::klicken(buch->Edit());
    Programmlauf::klicken(buch->Sichern());
    QByteArray erwartet = original;
    erwartet.replace("#1\tOberseite lebhaft", "#1\tOberseite sehr lebhaft");
    if (!englisch())
        erwartet.replace("Von Lumora-Beispiel\r\n", gezeigt + "\r\n");
    EXPECT_PRED_FORMAT2(GleicheBytes, lauf->baum().at(textdatei()), erwartet);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

TEST_P(AnzeigeFixieren, RueckgaengigLaesstFixierenMarkiertUndAendertKeinZeichen)
{
    starten();
    const QString vorher = Programmlauf::angezeigt(*buch);
    const QString roh = buch->zieltext().text();
    eintippen();
    ASSERT_TRUE(fixierenOffen());

    // "Nein" keeps the typing; "Ja" puts the display back.
    dialoge->meldung(QStringLiteral("Änderungen rückgängig machen"), Antwort::Nein);
    Programmlauf::klicken(buch->Edit(), QPoint(), Qt::RightButton);
    EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(QStringLiteral("Oberseite sehr lebhaft")));
    dialoge->meldung(QStringLiteral("Änderungen rückgängig machen"), Antwort::Ja);
    Programmlauf::klicken(buch->Edit(), QPoint(), Qt::RightButton);
    EXPECT_EQ(Programmlauf::angezeigt(*buch), vorher);
    EXPECT_TRUE(fixierenOffen());
    EXPECT_EQ(buch->zieltext().text(), roh);

    // Carried over, the display changes no character of the key, yet the
    // key counts as changed; saved, the file is as it was.
    Programmlauf::klicken(buch->Edit());
    EXPECT_FALSE(fixierenOffen());
    EXPECT_EQ(buch->zieltext().text(), roh);
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);
    EXPECT_EQ(buch->sichernFarbe(), Farben::offeneArbeit());
    Programmlauf::klicken(buch->Sichern());
    EXPECT_PRED_FORMAT2(GleicheBytes, lauf->baum().at(textdatei()), original);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

// "HTML Vorschau" on a key whose page is newer than its file, with an edit
// pending: the edit is carried over and the page built from the key as it
// stands, while the key file stays unsaved.
TEST_P(AnzeigeFixieren, VorschauNimmtDieAnstehendeBearbeitungMit)
{
    starten();
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(buch->Sichern());
    const Baum vorher = lauf->baum();
    eintippen();
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    EXPECT_FALSE(fixierenOffen());
    EXPECT_TRUE(buch->zieltext().text().contains(QStringLiteral("#1\tOberseite sehr lebhaft")));
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);
    const Baum nachher = lauf->baum();
    const QString leads = englisch() ? QStringLiteral("carab/tabellen/body_carabus.htm")
                                     : QStringLiteral("carab/texte/carabus.htm");
    EXPECT_TRUE(Als_Text(nachher.at(leads)).contains(QStringLiteral("Oberseite sehr lebhaft")));
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(textdatei()), vorher.at(textdatei()));
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(AnzeigeFixieren);
