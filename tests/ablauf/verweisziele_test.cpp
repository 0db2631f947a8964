// A ">>>" link to a key that the group does not have: "&HTML erzeugen"
// writes the page with its link and names the link whose target is missing;
// once the key's text is there, the link is a page still to be written, and
// nothing is named.
#include "ablauf/ablauf.h"

#include "textwindow/frmbook.h"

#include <QFile>

namespace {

class Verweisziele : public Aufgabe
{
protected:
    void seiteBauen() const
    {
        Programmlauf::menue(*Programmlauf::buch(1), {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    }

    QString seite() const
    {
        QFile f(lauf->gruppe() + (englisch() ? QStringLiteral("/tabellen/body_carabus.htm")
                                             : QStringLiteral("/texte/carabus.htm")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

} // namespace

TEST_P(Verweisziele, EinVerweisAufEinenFehlendenSchluesselWirdGenannt)
{
    ASSERT_TRUE(lauf->schluesselAendern({{">>>Cychrus", ">>>Cychrus, siehe auch >>>Silpha_liste"}}));
    ASSERT_TRUE(lauf->starten());

    dialoge->meldung(QStringLiteral(">>>Silpha_liste"));
    seiteBauen();
    ASSERT_TRUE(dialoge->alleBeantwortet());
    const QString meldung = dialoge->protokoll().back().text;
    EXPECT_TRUE(meldung.startsWith(wort("Diese Verweise führen zu Bestimmungstabellen, die es nicht gibt",
                                        "These references lead to keys that do not exist")))
        << meldung;
    // Cychrus is there: only the missing key is named.
    EXPECT_FALSE(meldung.contains(QStringLiteral("Cychrus"))) << meldung;
    EXPECT_TRUE(seite().contains(QStringLiteral("HREF=\"../texte/silpha_liste.htm\""))) << seite();

    // The author writes the key: its page is still to be written, and the
    // link waits for it without a word.
    QFile text(lauf->schluessel(QStringLiteral("Silpha_liste.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Bestimmungstabelle der Gattung Silpha {Silpha}\r\n#1\tHalsschild schwarz ...Silpha obscura L.\r\n"
               "-\tHalsschild gelb ...Silpha tristis Ill.\r\n");
    text.close();
    seiteBauen();
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(dialoge->protokoll().size(), 1);
}

AUFGABE_IN_BEIDEN_AUSGABEN(Verweisziele);
