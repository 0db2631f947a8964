// The key window's "&HTML erzeugen" writes the key's page.
#include "seiten_hilfen.h"
#include "shared/gruppentabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook_hilfen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>

namespace {

// Fixture that opens a key window inside the group it owns and runs the window's HTML action. Call
// schluessel before ausloesen: it ties the window's table entry and the settings to that group,
// and the page is read back from there.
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
    // findChild looks the action up by its object name and yields null for an unknown one, so this
    // string must match the action's name exactly.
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
    // A file where the page folder belongs: the build cannot make the folder.
    ASSERT_TRUE(QDir(gruppe.gruppe() + QLatin1String("texte")).removeRecursively());
    {
        // The inner block closes the file before the build starts. Opening it for writing is
        // enough to create it, and a folder of the same name can then no longer be made.
        QFile imWeg(gruppe.gruppe() + QLatin1String("texte"));
        ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
    }
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Routine HTML_erzeugen"));
    ausloesen(f);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(HtmlBefehl, MeldungDesRueckverweislaufs)
{
    // The second lead has no blank within "12Carabusxyz", which sets off the message; the first
    // lead is well formed. The page must be written all the same, hence the check that it is not
    // empty.
    frmBook& f = schluessel(QStringLiteral("#1 x\r\n#12Carabusxyz a ...1\r\n"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Fehlendes Leerzeichen nach Position "));
    ausloesen(f);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_FALSE(gruppe.lesen(QStringLiteral("texte/carabus.htm")).isEmpty());
}

// A published private file: the raw text and the display then name the
// copy, as unsaved and pending edits. A reference the raw text does not
// hold as the page read it (its tab became a blank) is left alone.
TEST_F(HtmlBefehl, VeroeffentlichtePrivatdateiErsetztDenVerweisImText)
{
    ASSERT_TRUE(QDir(gruppe.stamm()).mkpath(QStringLiteral("privat")));
    ASSERT_TRUE(QDir(gruppe.gruppe()).mkpath(QStringLiteral("bilder")));
    // Each file holds its own relative path as content, so a copy found later in "bilder" shows
    // which file it came from.
    for (const char* name : {"privat/foto.jpg", "privat/a b.jpg"}) {
        QFile f(gruppe.stamm() + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    // stamm() ends in a slash, and fileName() would be empty for such a path, so the last
    // character goes first. A root "/tmp/x/" gives "D:\x\privat\".
    const QString privat = QLatin1String("D:\\") + QFileInfo(gruppe.stamm().chopped(1)).fileName()
                           + QLatin1String("\\privat\\");
    const QString roh = QLatin1String("#1 Kopf >>>") + privat + QLatin1String("foto.jpg. Weiter\r\n- b >>>\"")
                        + privat + QLatin1String("a\tb.jpg\"\r\n");
    frmBook& f = schluessel(roh);
    f.r_text().setText(QLatin1String("Kopf >>>") + privat + QLatin1String("foto.jpg. Weiter"));
    // The display shows the couplet; nothing waits to be carried over yet.
    Texttabelle::programm()[Texttabelle::programm().indexVon(&f)].Fixieren_offen = false;
    // The settings outlive this test, so the mode is set back to 0 right after the build.
    Einstellungen.Privat_Modus = 1;
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("foto.jpg"), Dialoge::Antwort::Ja);
    dialoge.meldung(QStringLiteral("a b.jpg"), Dialoge::Antwort::Ja);
    ausloesen(f);
    Einstellungen.Privat_Modus = 0;
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(gruppe.lesen(QStringLiteral("texte/carabus.htm")).contains("<A HREF=\"../bilder/foto.jpg\""));
    EXPECT_EQ(gruppe.lesen(QStringLiteral("bilder/a b.jpg")), QByteArray("privat/a b.jpg"));
    // Only the first path shrinks to "foto.jpg". The second file was copied too, but its reference
    // keeps the full path and the tab.
    EXPECT_EQ(f.zieltext().text(), QLatin1String("#1 Kopf >>>foto.jpg. Weiter\r\n- b >>>\"") + privat
                                       + QLatin1String("a\tb.jpg\"\r\n"));
    EXPECT_EQ(f.r_text().text(), QStringLiteral("Kopf >>>foto.jpg. Weiter"));
    const Textfenster_Eintrag& e = Texttabelle::programm().eintrag(Texttabelle::programm().indexVon(&f));
    EXPECT_TRUE(e.Geaendert);
    EXPECT_TRUE(e.Fixieren_offen);
}
