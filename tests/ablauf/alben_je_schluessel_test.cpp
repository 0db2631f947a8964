// Three keys of today's sample group open, each with its album: whichever
// way a key comes to the front (a reference followed into a new or an open
// key, a tab clicked, its page built), the album beside the key windows is
// that key's, and no other key's album stands there too.
#include "ablauf/ablauf.h"

#include "albumwindow/frmalbum.h"
#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

namespace {

class AlbenJeSchluessel : public Aufgabe
{
protected:
    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(ausgabe(), Programmlauf::Einstellungen::Beispiel,
                                              Programmlauf::Gruppe::Vorfuehrung);
        dialoge.emplace();
        ASSERT_TRUE(lauf->starten());
        lauf->rahmen().resize(1100, 760);
        Programmlauf::ereignisse();
    }

    // The album windows of open keys that can be seen, by album number.
    QList<int> sichtbareSchluesselalben() const
    {
        QList<int> alben;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() >= 1 && s->isVisible())
                alben << f->nummer();
        std::sort(alben.begin(), alben.end());
        return alben;
    }

    // After `schritt`: the key `name` is current, its album alone of the
    // keys' albums is to be seen, and it is the window in front where it
    // stands.
    void albumVon(const QString& name, const char* schritt)
    {
        SCOPED_TRACE(schritt);
        const Texttabelle& texte = Texttabelle::programm();
        const int n = Aktueller_Text();
        ASSERT_GE(n, 1);
        EXPECT_EQ(texte[n].Dateiname.toLower(), name);
        const int album = texte[n].Albumnummer;
        ASSERT_GE(album, 1) << "the key has no album";
        EXPECT_EQ(sichtbareSchluesselalben(), QList<int>{album});

        QWidget* aussen = nullptr;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == album)
                aussen = s;
        ASSERT_NE(aussen, nullptr);
        frmMDI& rahmen = lauf->rahmen();
        const QPoint mitte = aussen->mapTo(&rahmen, aussen->rect().center());
        QWidget* vorne = rahmen.childAt(mitte);
        while (vorne && vorne != aussen)
            vorne = vorne->parentWidget();
        EXPECT_EQ(vorne, aussen) << "another window covers the key's album";
        // Beside the key windows, not over them.
        auto* schluessel = qobject_cast<QWidget*>(Textfenster(n))->parentWidget();
        EXPECT_GE(aussen->x(), schluessel->x() + schluessel->width() - 1);
    }

    void tab(int index)
    {
        QTabBar* tabs = lauf->rahmen().Tab1();
        Programmlauf::klicken(tabs, tabs->tabRect(index).center());
    }
};

} // namespace

TEST_P(AlbenJeSchluessel, VerweiseTabsUndSeitenZeigenDasAlbumDesAktivenSchluessels)
{
    albumVon(QStringLiteral("carabus.txt"), "start");
    frmBook& carabus = *Programmlauf::buch(1);
    Programmlauf::klickeInText(carabus, QStringLiteral("...4"));
    Programmlauf::klickeInText(carabus, QStringLiteral("...5"));
    Programmlauf::klickeInText(carabus, QStringLiteral(">>>Cychrus"));
    ASSERT_EQ(Textanzahl(), 2);
    albumVon(QStringLiteral("cychrus.txt"), ">>>Cychrus");
    // A couplet without figures: the album shows none, and the other key's
    // album does not show through.
    frmBook& cychrus = *Programmlauf::buch(2);
    Programmlauf::klickeInText(cychrus, QStringLiteral("...3"));
    albumVon(QStringLiteral("cychrus.txt"), "...3");
    Programmlauf::klickeInText(cychrus, QStringLiteral(">>>Carabidae"));
    ASSERT_EQ(Textanzahl(), 3);
    albumVon(QStringLiteral("carabidae.txt"), ">>>Carabidae");

    const char* namen[] = {"carabus.txt", "cychrus.txt", "carabidae.txt"};
    for (const int t : {0, 1, 2, 0, 2, 1}) {
        tab(t);
        albumVon(QLatin1String(namen[t]), "tab");
    }

    // A reference into a key that is open already.
    Programmlauf::klickeInText(cychrus, QStringLiteral(">>>carabus"));
    ASSERT_EQ(Textanzahl(), 3);
    albumVon(QStringLiteral("carabus.txt"), ">>>carabus");

    // Each key's page built while the three are open.
    for (const int t : {2, 1, 0}) {
        tab(t);
        Programmlauf::menue(*Programmlauf::buch(t + 1), {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
        albumVon(QLatin1String(namen[t]), "HTML erzeugen");
    }
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

// "Text neu", from the key window's menu and from the frame's: the new
// unnamed text has no album, so no key's album stands beside it; the key
// shown before keeps its own and shows it again when it comes back.
TEST_P(AlbenJeSchluessel, EinNeuerTextZeigtKeinAlbum)
{
    albumVon(QStringLiteral("carabus.txt"), "start");
    const QString neuerText = wort("Text neu", "New text");
    Programmlauf::menue(*Programmlauf::buch(1), {wort("Datei", "File"), neuerText});
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Albumnummer, 0);
    EXPECT_EQ(sichtbareSchluesselalben(), QList<int>{}) << "the key shown before leaves its album beside the new text";

    tab(0);
    albumVon(QStringLiteral("carabus.txt"), "tab back");
    tab(1);
    EXPECT_EQ(sichtbareSchluesselalben(), QList<int>{});

    // The frame's own menu, shown while no window with menus of its own is
    // active: carabus's album is in front again first.
    tab(0);
    albumVon(QStringLiteral("carabus.txt"), "tab back again");
    lauf->rahmen().mnuTextNeu_Click();
    ASSERT_EQ(Textanzahl(), 3);
    EXPECT_EQ(Aktueller_Text(), 3);
    EXPECT_EQ(sichtbareSchluesselalben(), QList<int>{});
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(AlbenJeSchluessel);
