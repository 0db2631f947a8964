// Writing a key's pages puts the files they link where the links lead.
#include "html/schluesselseite.h"
#include "seiten_hilfen.h"
#include "shared/symboltabelle.h"

#include <gtest/gtest.h>

// Both passes share one group folder, so only the first, without frames, starts with the linked
// files missing; the second shows that a build with frames succeeds over them and leaves them in
// place.
TEST(SeitenSchreiben, LegenFehlendeSeitendateienAnBehaltenVorhandene)
{
    Symboltabelle_fuellen();
    Seitengruppe gruppe;
    // Seitengruppe makes only folders below "carab", and QFile::open creates no folder, so
    // "assets" has to exist before the author's own style sheet can be put there.
    ASSERT_TRUE(QDir(gruppe.stamm()).mkpath(QStringLiteral("assets")));
    {
        // The inner scope closes the file, so its bytes are on disk before the first build looks
        // at it.
        QFile eigene(gruppe.stamm() + QLatin1String("assets/styles.css"));
        ASSERT_TRUE(eigene.open(QIODevice::WriteOnly));
        eigene.write("td.text { color: navy; }");
    }
    for (bool rahmen : {false, true}) {
        Seitenauftrag a = gruppe.auftrag(QStringLiteral("Laufkäfer {Carabus}\r\n#1 Kopf rot\t...2\r\n- Kopf blau\t...auratus\r\n"
                                                        "#2 Flügel lang\t...violaceus\r\n- Flügel kurz\t...nitens\r\n"));
        a.einstellungen.Frames_ein = rahmen;
        QString fehler;
        ASSERT_TRUE(Seiten_schreiben(HTML_erzeugen(a), &fehler)) << fehler.toStdString();
        for (const char* datei : {"assets/tools.js", "assets/lupe.gif", "assets/spalte.gif",
                                  "assets/google_earth_link.gif", "assets/pc_karte.htm", "carab/html/start.htm",
                                  "carab/html/body_start.htm", "carab/html/Fonthilfe.htm"})
            EXPECT_TRUE(QFileInfo(gruppe.stamm() + QLatin1String(datei)).isFile()) << datei << " " << rahmen;
        // Compared byte for byte after each pass, since mere existence would not show an
        // overwritten style sheet.
        QFile eigene(gruppe.stamm() + QLatin1String("assets/styles.css"));
        ASSERT_TRUE(eigene.open(QIODevice::ReadOnly));
        EXPECT_EQ(eigene.readAll(), QByteArray("td.text { color: navy; }"));
    }
}

// A page written is written; a place the linked files cannot go is its
// failure all the same, with the reason.
TEST(SeitenSchreiben, SeitendateienOhneOrtSindEinFehler)
{
    Seitengruppe gruppe;
    {
        // An empty plain file takes the name "assets", so no folder of that name can be made.
        QFile stoert(gruppe.stamm() + QLatin1String("assets"));
        ASSERT_TRUE(stoert.open(QIODevice::WriteOnly));
    }
    const Seitenergebnis e = HTML_erzeugen(gruppe.auftrag(QStringLiteral("Titel\r\n#1 Kopf\t...a\r\n- Rumpf\t...b\r\n")));
    QString fehler;
    EXPECT_FALSE(Seiten_schreiben(e, &fehler));
    EXPECT_EQ(fehler, QLatin1String("Verzeichnis ") + gruppe.stamm() + QLatin1String("assets/ konnte nicht erstellt werden."));
    // False therefore does not mean that nothing was written: the page for CARABUS.TXT is on disk,
    // under its lower-case name.
    EXPECT_TRUE(QFileInfo(gruppe.gruppe() + QLatin1String("texte/carabus.htm")).isFile());
}
