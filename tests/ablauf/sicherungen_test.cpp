// When a key gets its backup: at once when it is opened through the open
// dialog or named on the command line; a key opened by following a ">>>"
// link only when "&HTML erzeugen" finds unsaved changes in it.
#include "ablauf/ablauf.h"

#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QTextEdit>

namespace {

class Sicherungen : public Aufgabe
{
protected:
    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(ausgabe(), Programmlauf::Einstellungen::Beispiel,
                                              Programmlauf::Gruppe::Vorfuehrung);
        dialoge.emplace();
        vorher = lauf->baum();
        ASSERT_TRUE(lauf->starten());
    }

    QString datei(const char* name) const { return baumpfad(QString::fromLatin1(name)); }

    Baum vorher;
};

} // namespace

TEST_P(Sicherungen, NachDemVerweisErstWennDieSeiteUngesicherteAenderungenFindet)
{
    // Named on the command line: the backup at once, the key's bytes.
    const Baum gestartet = lauf->baum();
    ASSERT_TRUE(gestartet.count(datei("carabus.tmp"))) << Unterschiede(vorher, gestartet).join(", ");
    EXPECT_PRED_FORMAT2(GleicheBytes, gestartet.at(datei("carabus.tmp")), gestartet.at(datei("carabus.txt")));

    // Followed by ">>>": no backup, nor from a page built of it unchanged.
    frmBook& carabus = *Programmlauf::buch(1);
    Programmlauf::klickeInText(carabus, QStringLiteral("...4"));
    Programmlauf::klickeInText(carabus, QStringLiteral("...5"));
    Programmlauf::klickeInText(carabus, QStringLiteral(">>>Cychrus"));
    ASSERT_EQ(Textanzahl(), 2);
    frmBook& cychrus = *Programmlauf::buch(2);
    const QString seiteErzeugen = wort("HTML erzeugen", "Create HTML");
    Programmlauf::menue(cychrus, {wort("Bearbeiten", "Edit"), seiteErzeugen});
    EXPECT_FALSE(lauf->baum().count(datei("cychrus.tmp")));

    // A change typed into its raw text and not saved: the page build writes
    // the backup, with the change; the key file stays as it was.
    Programmlauf::menue(cychrus, {wort("Anzeige", "View"), wort("Rohtext", "raw text")});
    QTextEdit* roh = Programmlauf::rohtext(cychrus);
    ASSERT_TRUE(roh->isVisible());
    Programmlauf::klicken(roh);
    Programmlauf::taste(Qt::Key_End);
    Programmlauf::tippen(QStringLiteral(" neu"));
    ASSERT_TRUE(Texttabelle::programm()[2].Geaendert);
    Programmlauf::menue(cychrus, {wort("Anzeige", "View"), wort("Formatiert", "Formatted")});
    Programmlauf::menue(cychrus, {wort("Bearbeiten", "Edit"), seiteErzeugen});
    const Baum nachher = lauf->baum();
    ASSERT_TRUE(nachher.count(datei("cychrus.tmp"))) << Unterschiede(gestartet, nachher).join(", ");
    EXPECT_TRUE(Als_Text(nachher.at(datei("cychrus.tmp"))).contains(QStringLiteral(" neu")));
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei("cychrus.txt")), vorher.at(datei("cychrus.txt")));
    EXPECT_TRUE(Texttabelle::programm()[2].Geaendert);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Sicherungen);
