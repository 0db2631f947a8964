// The key window's "&HTML erzeugen" writes the key's page.
#include "seiten_hilfen.h"
#include "shared/gruppentabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook_hilfen.h"

#include <QAction>
#include <QListWidget>

namespace {

class HtmlBefehl : public Buchfenster
{
protected:
    frmBook& schluessel(const QString& roh)
    {
        frmBook& f = fenster(roh, QStringLiteral("CARABUS.TXT"), gruppe.gruppe() + QLatin1String("ascii/CARABUS.TXT"));
        Textfenster_Eintrag& e = Texttabelle::programm().eintrag(Texttabelle::programm().indexVon(&f));
        e.Gruppenordner = gruppe.gruppe();
        e.Gruppe = QStringLiteral("carab");
        Einstellungen.Stammverzeichnis = gruppe.stamm();
        Einstellungen.Frames_ein = false;
        return f;
    }
    static void ausloesen(frmBook& f)
    {
        f.findChild<QAction*>(QStringLiteral("mnuHTML"))->trigger();
    }
    Seitengruppe gruppe;
};

} // namespace

TEST_F(HtmlBefehl, SchreibtDieSeiteUndErneuertDieNamensliste)
{
    frmBook& f = schluessel(QStringLiteral("Titel\r\n#1 a ...Nebria\r\n- b ...Cychrus\r\n#2 c ...Leistus\r\n"));
    SkriptDialoge dialoge;
    ausloesen(f);
    const QByteArray seite = gruppe.lesen(QStringLiteral("texte/carabus.htm"));
    EXPECT_TRUE(seite.contains("<A HREF=\"javascript: gehezu('#Nebria');\">Nebria</A>"));
    EXPECT_EQ(f.Taxliste()->count(), 4);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(HtmlBefehl, EinFehlerBeimSchreibenWirdGemeldet)
{
    frmBook& f = schluessel(QStringLiteral("#1 a\r\n"));
    ASSERT_TRUE(QDir(gruppe.gruppe() + QLatin1String("texte")).removeRecursively());
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Routine HTML_erzeugen"));
    ausloesen(f);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(HtmlBefehl, MeldungDesRueckverweislaufs)
{
    frmBook& f = schluessel(QStringLiteral("#1 x\r\n#12Carabusxyz a ...1\r\n"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Fehlendes Leerzeichen nach Position "));
    ausloesen(f);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_FALSE(gruppe.lesen(QStringLiteral("texte/carabus.htm")).isEmpty());
}
