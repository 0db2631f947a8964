// Two keys of one group whose names differ only in letter case would write
// the same pages: "&HTML erzeugen" of either refuses with a message that names
// both keys, and no page is written or replaced.
#include "ablauf/ablauf.h"

#include "textwindow/frmbook.h"

#include <QFile>

namespace {

class Schluesselseiten : public Aufgabe
{
};

} // namespace

TEST_P(Schluesselseiten, ZweiSchluesselMitNamenNurInAndererSchreibung)
{
    // The other key: the sample key under a name in capitals, with a text of
    // its own.
    const QString anderer = lauf->schluessel(QStringLiteral("Carabus.txt"));
    {
        QFile quelle(lauf->schluessel(QStringLiteral("carabus.txt")));
        ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
        QFile ziel(anderer);
        ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
        ziel.write(quelle.readAll().replace("#1", "#1 Anderer Schlüssel:"));
    }
    ASSERT_TRUE(lauf->starten());
    frmBook* buch = Programmlauf::buch(1);
    ASSERT_NE(buch, nullptr);
    // The page the sample key had, and that of the other key: none is
    // written or replaced.
    const Baum vorher = lauf->baum();
    dialoge->meldung(QStringLiteral("Carabus.txt"));
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    ASSERT_FALSE(dialoge->protokoll().isEmpty());
    const QString meldung = dialoge->protokoll().constLast().text;
    EXPECT_TRUE(meldung.contains(lauf->schluessel(QStringLiteral("carabus.txt")))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(anderer)) << meldung.toStdString();
    EXPECT_TRUE(Unterschiede(vorher, lauf->baum()).isEmpty())
        << Unterschiede(vorher, lauf->baum()).join(u' ').toStdString();

    // With the other key renamed the page is built.
    ASSERT_TRUE(QFile::rename(anderer, lauf->schluessel(QStringLiteral("Nebria.txt"))));
    const QString seite = lauf->gruppe() + QStringLiteral("/texte/carabus.htm");
    QFile::remove(seite);
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_TRUE(QFile::exists(seite));
}

AUFGABE_IN_BEIDEN_AUSGABEN(Schluesselseiten);
