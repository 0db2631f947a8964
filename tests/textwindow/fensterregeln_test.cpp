// The window's rules that need no window: name list, stored form of figure
// references, window width, page state, backup and export captions.
#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "support/englische_ausgabe.h"
#include "textwindow/anzeige.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/namensliste.h"
#include "textwindow/speicherform.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList namen(const QString& roh)
{
    QStringList liste = Namensliste(roh);
    EXPECT_FALSE(liste.isEmpty());
    return liste;
}

} // namespace

TEST(Namensliste, NamenNachDenErgebnissen)
{
    struct Fall
    {
        const char* name;
        QString roh;
        QStringList erwartet;
    };
    const QString a = Namensliste_Abbrechen();
    const QList<Fall> faelle = {
        {"OhnePunkte", QStringLiteral("#1\tx\r\n"), {a}},
        {"BlankKlammerKomma", QStringLiteral("...Carabus auratus\r\n...Nebria)\r\n...Cychrus,"),
         {a, QStringLiteral("Carabus"), QStringLiteral("Cychrus,"), QStringLiteral("Nebria")}},
        {"ZahlenNicht", QStringLiteral("...12 ...-3 ...0 ...0a"),
         {a, QStringLiteral("0"), QStringLiteral("0a")}},
        // A name is a number by its leading value, read as the formatter reads numbers.
        {"ZahlenwertEntscheidet", QStringLiteral("...9x ...007 ...1e-400 ...&H1F ....5 ...Ärger ...00"),
         {a, QStringLiteral("00"), QStringLiteral("1e-400"), QStringLiteral("Ärger")}},
        {"LeererNameEinmal", QStringLiteral("... x ... y"), {QString(), a}},
        {"GrossUndKlein", QStringLiteral("...Carabus\r\n...carabus x ...Carabus\r\n"),
         {a, QStringLiteral("Carabus"), QStringLiteral("carabus")}},
        {"HinterDemSchluesselteilNicht", QStringLiteral("...Amara\r\n|||\r\n...Zabrus"),
         {a, QStringLiteral("Amara")}},
        {"AmEndeGanz", QStringLiteral("x ...Bembidion"), {a, QStringLiteral("Bembidion")}},
    };
    for (const Fall& f : faelle) {
        QStringList liste = namen(f.roh);
        // Letter case of equal names is not ordered by the rule.
        if (f.name == std::string("GrossUndKlein"))
            std::sort(liste.begin() + 1, liste.end());
        EXPECT_EQ(liste, f.erwartet) << f.name;
    }
}

// A long scan tells how far it came in the key part; stopped, it gives no
// list at all, and let run it gives the list a scan without a listener gives.
TEST(Namensliste, LangerLaufMeldetUndHaeltAn)
{
    QString roh;
    for (int i = 1; i <= 10000; ++i)
        roh += QStringLiteral("#%1\tx ...%2\r\n-\ty ...Art%3\r\n").arg(i).arg(i + 1).arg(i % 7);
    const qsizetype teil = roh.size();
    roh += QStringLiteral("|||...Nachwort");

    QList<qint64> gehoert;
    const QStringList liste = Namensliste(roh, [&](qint64 bisher, qint64 gesamt) {
        EXPECT_EQ(gesamt, teil);
        EXPECT_LT(bisher, gesamt);
        gehoert << bisher;
        return true;
    });
    EXPECT_EQ(liste, Namensliste(roh));
    EXPECT_EQ(liste.size(), 8);
    EXPECT_GE(gehoert.size(), 4);
    EXPECT_TRUE(std::is_sorted(gehoert.begin(), gehoert.end()));

    int gefragt = 0;
    EXPECT_TRUE(Namensliste(roh, [&](qint64, qint64) { return ++gefragt < 2; }).isEmpty());
    EXPECT_EQ(gefragt, 2);
}

TEST(Speicherform, AbbildungsverweiseWerdenZuNamen)
{
    Albumtabelle alben;
    struct Fall
    {
        QString anzeige;
        QString erwartet;
    };
    const QList<Fall> faelle = {
        {QStringLiteral("siehe [Abb.2]"), QStringLiteral("siehe [CARABUS.JPG]")},
        {QStringLiteral("[Abb.1] und [Abb.2]."), QStringLiteral("[A.JPG] und [CARABUS.JPG].")},
        {QStringLiteral("[carabus.jpg]"), QStringLiteral("[carabus.jpg]")},
        {QStringLiteral("[abb.2] [Abb.0]"), QStringLiteral("[abb.2] [Abb.0]")},
        // Figures end at 999: four digits are no reference (not figure 123).
        {QStringLiteral("[Abb.1234]"), QStringLiteral("[Abb.1234]")},
        {QStringLiteral("[Abb. 2]"), QStringLiteral("[CARABUS.JPG]")},
        // A figure neither the list nor the album names keeps its number.
        {QStringLiteral("[Abb.3] [Abb.2]"), QStringLiteral("[Abb.3] [CARABUS.JPG]")},
        // A "[" that nothing closes is no reference.
        {QStringLiteral("x [Abb.2"), QStringLiteral("x [Abb.2")},
        {QStringLiteral("[[Abb.1]]"), QStringLiteral("[[A.JPG]]")},
    };
    for (const Fall& f : faelle) {
        QStringList abba = {QStringLiteral("A.JPG"), QStringLiteral("CARABUS.JPG")};
        EXPECT_EQ(Speicherform(f.anzeige, abba, 0, alben), f.erwartet) << f.anzeige.toStdString();
        EXPECT_EQ(abba.size(), 2);
    }

    EnglischeAusgabe englisch;
    QStringList abba = {QStringLiteral("A.JPG")};
    EXPECT_EQ(Speicherform(QStringLiteral("[fig.1] [Abb.1]"), abba, 0, alben),
              QStringLiteral("[A.JPG] [Abb.1]"));
}

TEST(Fensterbreite, HalbesFensterUndGanzeAlbumspalten)
{
    // Scroll bar 17 and sizing frame 4 pixels: an allowance of 25 pixels
    // (375 twips).
    const struct
    {
        int innen, zelle, breite;
    } faelle[] = {
        // Wide frames follow the same rule: 15000 twips give half 7500,
        // three cells (6795), 7500 + 705 - 375 = 7830 twips, 522 pixels; at
        // 1600 pixels five cells, 12300 twips, 820 pixels.
        {1000, 151, 522}, {1600, 151, 820},
        // 13500 twips: half 6750, two cells (4530) fit, 6750 + 2220 - 375 =
        // 8595 twips, 573 pixels; 7800 is not more, so no cell more.
        {900, 151, 573},
        // 999 pixels follow the cells: three of them.
        {999, 151, 521},
        // Two cells fitted to less than 520 pixels: one cell more.
        {700, 151, 524}, {800, 151, 624},
        // One cell: no cell more.
        {500, 151, 324},
        // Not even one cell beside the half: the half stays.
        {300, 151, 150}, {40, 151, 20},
        // Smaller cells fit more of them.
        {900, 100, 575},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Fensterbreite(f.innen, f.zelle, 17, 4), f.breite) << f.innen << " / " << f.zelle;
}

TEST(Fensterbreite, EinBreitererRahmenMachtDieTextfensterNieSchmaler)
{
    int vorher = 0;
    for (int innen = 1; innen <= 2000; ++innen) {
        const int breite = Textfensterbreite(innen, 151, 17, 4);
        ASSERT_GE(breite, vorher) << innen;
        ASSERT_GE(breite, Fensterbreite(innen, 151, 17, 4)) << innen;
        ASSERT_LT(breite, innen) << innen;
        vorher = breite;
    }
    // At 900 pixels the rule alone gives 573 (two cells beside the half),
    // less than the 624 of 800 pixels; the key window keeps the widest of
    // the narrower frames.
    EXPECT_EQ(Fensterbreite(900, 151, 17, 4), 573);
    EXPECT_EQ(Textfensterbreite(900, 151, 17, 4), 671);
}

TEST(Fensterbreite, ZellgroesseVonAlbumEinsOderAusDenEinstellungen)
{
    Einstellungsdatei_festlegen();
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("illu"), QStringLiteral("Format"), QStringLiteral("101")));
    Albumtabelle alben;
    EXPECT_EQ(Zellgroesse_fuer_Layout(alben), 101);
    Album_neu(alben, Edition::aktuell().zwischenablage, Edition::aktuell().zwischenablage);
    EXPECT_EQ(Zellgroesse_fuer_Layout(alben), 101);   // the clipboard album does not count
    Album_neu(alben, QStringLiteral("carabus"), QStringLiteral("carabus.txt"));
    alben.album(1).Zellgroesse = 201;
    EXPECT_EQ(Zellgroesse_fuer_Layout(alben), 201);
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("illu"), QStringLiteral("Format"), QStringLiteral("151")));
}

TEST(Seitenstand, SeiteGegenAenderungszeit)
{
    QTemporaryDir ordner;
    const QString seite = ordner.filePath(QStringLiteral("carabus.htm"));
    QFile f(seite);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
    f.close();
    const QDateTime zeit = QFileInfo(seite).lastModified();
    EXPECT_EQ(Seitenstand_fuer(seite, zeit, QString()), Seitenstand::Aktuell);
    EXPECT_EQ(Seitenstand_fuer(seite, zeit.addSecs(-60), QString()), Seitenstand::Aktuell);
    EXPECT_EQ(Seitenstand_fuer(seite, zeit.addSecs(60), QString()), Seitenstand::Aelter);
    // The page found whatever the letter case its name was given in.
    EXPECT_EQ(Seitenstand_fuer(ordner.filePath(QStringLiteral("Carabus.HTM")), zeit, QString()),
              Seitenstand::Aktuell);
    EXPECT_EQ(Seitenstand_fuer(ordner.filePath(QStringLiteral("fehlt.htm")), zeit, QString()),
              Seitenstand::Fehlt);
    EXPECT_EQ(Seitenstand_fuer(QString(), zeit, QString()), Seitenstand::Fehlt);
}

TEST(Seitenstand, WelcheSeiteDieAktivierungPrueft)
{
    Textfenster_Eintrag e;
    e.Pfad = QStringLiteral("/bt/carab/ascii/carabus.txt");
    e.HTML_Pfad = QStringLiteral("/bt/carab/texte/carabus.htm");
    EXPECT_EQ(Seitenpfad_fuer(e), e.HTML_Pfad);
    EnglischeAusgabe englisch;
    EXPECT_EQ(Seitenpfad_fuer(e), QStringLiteral("/bt/carab/ascii/carabus.htm"));
}

TEST(Fensterregeln, SicherungExportUndAlbum)
{
    EXPECT_EQ(Sicherungsdatei_Pfad(QStringLiteral("/bt/carab/ascii/carabus.txt")),
              QStringLiteral("/bt/carab/ascii/carabus.tmp"));
    EXPECT_TRUE(Sicherungsdatei_Pfad(QStringLiteral("ab")).isEmpty());
    Albumtabelle alben;
    Album_neu(alben, Edition::aktuell().zwischenablage, Edition::aktuell().zwischenablage);
    EXPECT_EQ(Album_des_Textes(alben, QStringLiteral("carabus.txt")), 0);
}

TEST(Anzeigeregeln, SchriftgroesseUndDurchgestrichenes)
{
    EXPECT_EQ(Schriftgroesse_begrenzen(5), 6);
    EXPECT_EQ(Schriftgroesse_begrenzen(0), 6);
    EXPECT_EQ(Schriftgroesse_begrenzen(11), 11);
    EXPECT_EQ(Schriftgroesse_begrenzen(73), 72);

    RichBox box;
    box.setText(QStringLiteral("#1\tFlügel rot"));
    EXPECT_FALSE(Hat_Durchgestrichenes(box));
    box.setSelStart(4);
    box.setSelLength(6);
    box.setSelStrikeThru(true);
    EXPECT_TRUE(Hat_Durchgestrichenes(box));
    box.setSelStrikeThru(false);
    EXPECT_FALSE(Hat_Durchgestrichenes(box));
}
