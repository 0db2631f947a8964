/*
 * Checks that the German and the English edition carry their own keywords, that the chosen edition
 * is the one in force, and that Qt's buttons in a message box follow that choice. The choice is
 * held for the whole program, so a case that switches it goes back to German at its end. The
 * message box blocks its caller, so a timer callback queued beforehand reads and presses its
 * buttons from inside the box's event loop.
 */
#include "editions/edition.h"
#include "editions/uebersetzung.h"

#include "platform/dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(EditionTest, SchluesselwoerterJeAusgabe)
{
    const Edition& de = Edition::deutsch();
    const Edition& en = Edition::englischeAusgabe();
    EXPECT_EQ(de.abbildungsverweis, QStringLiteral("[Abb."));
    EXPECT_EQ(en.abbildungsverweis, QStringLiteral("[fig."));
    EXPECT_EQ(de.profilschluessel, QStringLiteral("Bearbeiter"));
    EXPECT_EQ(en.profilschluessel, QStringLiteral("Operator"));
    EXPECT_EQ(de.textordner, QStringLiteral("ascii"));
    EXPECT_EQ(en.textordner, QStringLiteral("texte"));
    EXPECT_EQ(de.gruppenmarker, QStringLiteral("_inhalt.txt"));
    EXPECT_EQ(en.gruppenmarker, QStringLiteral("_content.txt"));
    EXPECT_EQ(de.verweisLang, QStringLiteral("lang"));
    EXPECT_EQ(en.verweisLang, QStringLiteral("long"));
    EXPECT_EQ(de.listeBildeditor, QStringLiteral("Bildeditor"));
    EXPECT_EQ(en.listeBildeditor, QStringLiteral("Picture editor"));
    EXPECT_EQ(de.listeDatenbank, QStringLiteral("Datenbank"));
    EXPECT_EQ(en.listeDatenbank, QStringLiteral("Database"));
    EXPECT_EQ(de.rahmenname, QStringLiteral("Haupttext"));
    EXPECT_EQ(en.rahmenname, QStringLiteral("Main text"));
}

TEST(EditionTest, AktuelleAusgabeFolgtDerWahl)
{
    Edition::setzen(Edition::Sprache::Englisch);
    EXPECT_TRUE(Edition::aktuell().englisch());
    Edition::setzen(Edition::Sprache::Deutsch);
    EXPECT_FALSE(Edition::aktuell().englisch());
}

namespace {

// Answers the question box as soon as it shows, with its Cancel button, and
// keeps the captions of its buttons.
void knoepfeLesenUndAbbrechen(QStringList& beschriftungen)
{
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            box = b;
    }
    // The timer may fire before the box is up. The function then queues itself again and comes
    // back on a later turn of the event loop.
    if (!box) {
        QTimer::singleShot(0, [&beschriftungen] { knoepfeLesenUndAbbrechen(beschriftungen); });
        return;
    }
    for (QAbstractButton* k : box->buttons())
        beschriftungen << k->text();
    box->button(QMessageBox::Cancel)->click();
}

} // namespace

// Qt's own buttons speak the program's language: a question box of the
// German program offers "Ja", "Nein" and "Abbrechen" under a text that names
// them so.
TEST(Uebersetzung, KnoepfeEinerFrageInDerSpracheDesProgramms)
{
    struct Fall { Edition::Sprache sprache; QStringList knoepfe; };
    // The expected captions stand in sorted order, "&" before letters, because the order of a
    // box's buttons varies with the platform.
    const Fall faelle[] = {
        {Edition::Sprache::Deutsch, {"&Ja", "&Nein", "Abbrechen"}},
        {Edition::Sprache::Englisch, {"&No", "&Yes", "Cancel"}},
    };
    for (const Fall& f : faelle) {
        Edition::setzen(f.sprache);
        ASSERT_TRUE(Uebersetzung_installieren(*QCoreApplication::instance()));
        QStringList beschriftungen;
        // Queued first, as meldung() does not return until the box is closed.
        QTimer::singleShot(0, [&beschriftungen] { knoepfeLesenUndAbbrechen(beschriftungen); });
        QtDialoge dialoge;
        EXPECT_EQ(dialoge.meldung(QStringLiteral("Änderungen speichern? (JA)/(NEIN)/(ABBRECHEN)"), QString(),
                                  Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Frage),
                  Dialoge::Antwort::Abbrechen);
        beschriftungen.sort();
        EXPECT_EQ(beschriftungen, f.knoepfe);
        // The translators hang on the application as children. Taking them out keeps this
        // language's texts from reaching into the next case.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
    }
    Edition::setzen(Edition::Sprache::Deutsch);
}
