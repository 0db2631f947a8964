// Whole key pages: golden pages of a small key, the page's anchors, the
// building rules around the rows, and writing the files.
#include "html/schluesselseite.h"
#include "seiten_hilfen.h"
#include "shared/symboltabelle.h"
#include "support/englische_ausgabe.h"
#include "support/vollerdatentraeger.h"

#include <QRegularExpression>
#include <QSet>

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

namespace {

QString beispielschluessel()
{
    return QStringLiteral("http://www.elytrion.example/carab/texte/carabus.htm\r\n"
                          "Laufkäfer {Carabus}\r\n"
                          "Cychrus - Carabus coriaceus\r\n"
                          "Von A. Autor {Erstellt am: 12.3.2014}\r\n"
                          "Gattungen (Auswahl):\r\n"
                          "Cychrus\r\n"
                          "\r\n"
                          "Nach Freude, Harde & Lohse\r\n"
                          "\r\n"
                          "#1 Halsschild rot, ")
           + zeichen(131)
           + QStringLiteral(" mit Haarfleck\t...2\r\n"
                            "- Halsschild schwarz\t...Cychrus\r\n"
                            "- Halsschild blau\t...3\r\n"
                            "#2 Flügeldecken grün, Länge \u2265 20 mm\t...auratus L. {123}\r\n"
                            "- Flügeldecken blau\t...violaceus {456*}\r\n"
                            "#3 Fühler lang\t...nemoralis\r\n"
                            "- Fühler kurz\t...sp_1\r\n"
                            "|||\r\n"
                            "Literatur: Freude, Harde & Lohse\r\n");
}

QStringList beispielnamen()
{
    return {QStringLiteral("<Abbrechen>"), QStringLiteral("auratus"), QStringLiteral("Cychrus"),
            QStringLiteral("nemoralis"), QStringLiteral("sp_1"), QStringLiteral("violaceus")};
}

class Schluesselseite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Symboltabelle_fuellen();
        gruppe.datei(QStringLiteral("texte/cychrus.htm"));
        gruppe.datei(QStringLiteral("texte/carabus_auratus.htm"));
        gruppe.datei(QStringLiteral("googl/456.kml"));
    }

    Seitenauftrag beispiel(bool rahmen) const
    {
        Seitenauftrag a = gruppe.auftrag(beispielschluessel());
        a.namensliste = beispielnamen();
        a.einstellungen.Frames_ein = rahmen;
        return a;
    }

    // Each written file against its golden copy; LUMORA_GOLDEN_SCHREIBEN=1
    // writes the copies afresh.
    void golden(const Seitenergebnis& e, const QString& praefix) const
    {
        const QString ordner = QStringLiteral(LUMORA_QUELLBAUM "/tests/html/golden/");
        for (const Seitendatei& d : e.dateien) {
            const QString name = praefix + QFileInfo(d.pfad).fileName();
            QFile f(ordner + name);
            if (qEnvironmentVariableIsSet("LUMORA_GOLDEN_SCHREIBEN")) {
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(d.inhalt);
                continue;
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(d.inhalt, f.readAll()) << name.toStdString();
        }
    }

    Seitengruppe gruppe;
};

// Every jump of a page names an anchor of the same page.
void ankerPruefen(const QByteArray& seite)
{
    const QString text = QString::fromLatin1(seite);
    QSet<QString> anker;
    static const QRegularExpression name(QStringLiteral("<A (?:NAME|name) ?= ?\"([^\"]*)\""));
    for (auto it = name.globalMatch(text); it.hasNext();)
        anker.insert(it.next().captured(1));
    static const QRegularExpression sprung(QStringLiteral("gehezu\\('#([^']*)'\\)|HREF=\"#([^\"]+)\""));
    int spruenge = 0;
    for (auto it = sprung.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString ziel = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        EXPECT_TRUE(anker.contains(ziel)) << ziel.toStdString();
        ++spruenge;
    }
    EXPECT_GE(spruenge, 8);
}

} // namespace

TEST_F(Schluesselseite, DeutscheEinzelseite)
{
    const Seitenergebnis e = HTML_erzeugen(beispiel(false));
    ASSERT_EQ(e.dateien.size(), 1);
    EXPECT_EQ(e.dateien[0].pfad, gruppe.gruppe() + QLatin1String("texte/carabus.htm"));
    EXPECT_TRUE(e.aenderungen.meldungen.isEmpty());
    golden(e, QStringLiteral("einzeln_"));
    ankerPruefen(e.dateien[0].inhalt);
}

// The build names in one message the ">>>" links to keys that the key's
// group does not have, each once; a key fetched into the program's cache
// lies outside its group and knows no such thing.
TEST_F(Schluesselseite, VerweiseAufFehlendeSchluesselWerdenGenannt)
{
    const QString roh = QStringLiteral("Laufkäfer {Carabus}\r\n#1 Kopf rot >>>Silpha, >>>Cychrus\t...2\r\n"
                                       "- Kopf blau >>>silpha >>>\"Carabus (Auswahl)\"\t...3\r\n");
    Seitenauftrag a = gruppe.auftrag(roh);
    const Seitenergebnis e = HTML_erzeugen(a);
    // Cychrus's page is there.
    ASSERT_EQ(e.aenderungen.meldungen.size(), 1);
    EXPECT_EQ(e.aenderungen.meldungen[0].toStdString(),
              QStringLiteral("Diese Verweise führen zu Bestimmungstabellen, die es nicht gibt; ihre Links auf der "
                             "Seite führen ins Leere:\r\n>>>Silpha\r\n>>>Carabus (Auswahl)")
                  .toStdString());

    QTemporaryDir cache;
    a.gruppenordner = cache.path() + QLatin1String("/carab/");
    EXPECT_TRUE(HTML_erzeugen(a).aenderungen.meldungen.isEmpty());
}

TEST_F(Schluesselseite, DeutscheRahmenseiten)
{
    const Seitenergebnis e = HTML_erzeugen(beispiel(true));
    ASSERT_EQ(e.dateien.size(), 3);
    EXPECT_EQ(e.dateien[0].pfad, gruppe.gruppe() + QLatin1String("tabellen/header_carabus.htm"));
    EXPECT_EQ(e.dateien[1].pfad, gruppe.gruppe() + QLatin1String("tabellen/body_carabus.htm"));
    EXPECT_EQ(e.dateien[2].pfad, gruppe.gruppe() + QLatin1String("texte/carabus.htm"));
    golden(e, QStringLiteral("rahmen_"));
    ankerPruefen(e.dateien[1].inhalt);
}

TEST_F(Schluesselseite, EnglischeSeiten)
{
    EnglischeAusgabe englisch;
    const Seitenergebnis e = HTML_erzeugen(beispiel(false));
    ASSERT_EQ(e.dateien.size(), 3);
    golden(e, QStringLiteral("englisch_"));
    ankerPruefen(e.dateien[1].inhalt);
}

// Figures: numbered links in the leads, sized figure cells, a figure linked
// again two rows below its cell not listed again.
TEST_F(Schluesselseite, DeutscheSeiteMitAbbildungen)
{
    Seitenauftrag a = gruppe.auftrag(
        QStringLiteral("Laufkäfer {Carabus}\r\n#1 Kopf rot [abb1.jpg]\t...2\r\n- Kopf blau [ABB2.JPG] [x]\t...sp_1\r\n"
                       "#2 Flügel lang [abb2.jpg] [abb3.jpg]\t...auratus\r\n- Flügel kurz\t...sp_2\r\n"));
    a.abbildungsliste = {QStringLiteral("ABB1.JPG"), QStringLiteral("ABB2.JPG")};
    // The files lie on disk in lower case: the page links them so.
    ASSERT_TRUE(QDir().mkpath(gruppe.gruppe() + QLatin1String("bilder")));
    gruppe.datei(QStringLiteral("bilder/abb1.jpg"), "1");
    gruppe.datei(QStringLiteral("bilder/abb2.jpg"), "2");
    a.hatAlbum = true;
    a.album = {{QStringLiteral("abb1.jpg"), gruppe.gruppe() + QLatin1String("bilder/abb1.jpg"), 300, 200},
               {QStringLiteral("abb2.jpg"), gruppe.gruppe() + QLatin1String("bilder/abb2.jpg"), 800, 600}};
    const Seitenergebnis e = HTML_erzeugen(a);
    golden(e, QStringLiteral("abbildungen_"));
    EXPECT_EQ(e.aenderungen.abbildungsliste,
              QStringList({"ABB1.JPG", "ABB2.JPG", "x", "abb3.jpg"}));
    EXPECT_EQ(e.aenderungen.marken, QStringList({"2", "2"}));
}

TEST_F(Schluesselseite, JedeSeiteNenntDenAutorVorn)
{
    for (bool rahmen : {false, true})
        for (const Seitendatei& d : HTML_erzeugen(beispiel(rahmen)).dateien)
            EXPECT_TRUE(d.inhalt.left(255).contains("Walby")) << d.pfad.toStdString();
}

TEST_F(Schluesselseite, ZeichenDieWindows1252NichtHatWerdenZahlreferenzen)
{
    const QByteArray seite = HTML_erzeugen(beispiel(false)).dateien[0].inhalt;
    EXPECT_TRUE(seite.contains("L\xe4nge &#8805; 20 mm"));
    EXPECT_TRUE(seite.contains("charset=ISO-8859-1;"));
    // Signs of the lead rows become entities; the name list keeps its text.
    EXPECT_TRUE(seite.contains("rot, &#9794; mit"));
}

TEST_F(Schluesselseite, TitelAusDerErstenZeile)
{
    Seitenauftrag a = gruppe.auftrag(QStringLiteral("Laufkäfer {Carabus}\r\n#1 x\r\n"));
    a.einstellungen.Frames_ein = true;
    const Seitenergebnis e = HTML_erzeugen(a);
    const QByteArray rumpf = e.dateien[1].inhalt;
    EXPECT_TRUE(rumpf.contains("lang=\"de\" CONTENT=\"K\xe4" "fer,Carabus\">"));
    EXPECT_TRUE(rumpf.contains("lang=\"en\" CONTENT=\"beetles,Carabus\">"));
    // The frameset keeps the keywords as set.
    EXPECT_TRUE(e.dateien[2].inhalt.contains("lang=\"de\" CONTENT=\"K\xe4" "fer,Carabidae\">"));
    EXPECT_TRUE(e.dateien[0].inhalt.contains("FACE=\"BriemScript,cursive\">Carabus</FONT>"));
    // The header page sends a lone visitor to the frameset, named in lower case.
    EXPECT_TRUE(e.dateien[0].inhalt.contains("location.href=\"../texte/carabus.htm\""));

    a.rohtext = QStringLiteral("Laufkäfer {Carabus\r\n#1 x\r\n");
    EXPECT_TRUE(HTML_erzeugen(a).dateien[1].inhalt.contains("lang=\"de\" CONTENT=\"K\xe4" "fer,Carabidae\">"));
}

TEST_F(Schluesselseite, SeitennameAusDemDateinamen)
{
    struct Fall
    {
        QString dateiname;
        QString datei;
        QString titel;
    };
    for (const Fall& f : {Fall{QStringLiteral("carabus.alt.txt"), QStringLiteral("carabus.htm"), QStringLiteral("Carabus")},
                          Fall{QStringLiteral("Ohne Namen"), QStringLiteral("ohne namen.htm"), QStringLiteral("Ohne namen")}}) {
        const Seitenergebnis e = HTML_erzeugen(gruppe.auftrag(QStringLiteral("#1 x\r\n"), f.dateiname));
        EXPECT_EQ(QFileInfo(e.dateien[0].pfad).fileName(), f.datei);
        EXPECT_TRUE(e.dateien[0].inhalt.contains(("<TITLE>" + f.titel + " Bestimmungstabelle</TITLE>").toLatin1()));
    }
}

TEST_F(Schluesselseite, ZeilenendenTabsUndSchluesselende)
{
    const QByteArray crlf = HTML_erzeugen(gruppe.auftrag(QStringLiteral("Titel\r\n#1 a b ...2\r\n#2 c\r\n"))).dateien[0].inhalt;
    EXPECT_EQ(HTML_erzeugen(gruppe.auftrag(QStringLiteral("Titel\n#1 a\tb ...2\n#2 c\n"))).dateien[0].inhalt, crlf);
    EXPECT_EQ(HTML_erzeugen(gruppe.auftrag(QStringLiteral("Titel\r\n#1 a b ...2\r\n#2 c\r\n|||#3 d\r\n"))).dateien[0].inhalt,
              crlf);
    // The same text twice gives the same page.
    EXPECT_EQ(HTML_erzeugen(gruppe.auftrag(QStringLiteral("Titel\r\n#1 a b ...2\r\n#2 c\r\n"))).dateien[0].inhalt, crlf);
}

TEST_F(Schluesselseite, NamenslisteUndEndlink)
{
    Seitenauftrag a = gruppe.auftrag(QStringLiteral("#1 a ...B\r\n- ...C\r\n#2 ...D\r\n"));
    a.einstellungen.Frames_ein = true;
    a.namensliste = {QStringLiteral("<Abbrechen>"), QStringLiteral("B"), QStringLiteral("C")};
    Seitenergebnis e = HTML_erzeugen(a);
    EXPECT_EQ(e.dateien[1].inhalt.count("<!-- Zeile "), 5);
    EXPECT_TRUE(e.dateien[0].inhalt.contains("TARGET=\"Haupttext\">\xa9</A>"));
    a.namensliste << QStringLiteral("D");
    e = HTML_erzeugen(a);
    EXPECT_EQ(e.dateien[1].inhalt.count("<!-- Zeile "), 6);
    EXPECT_TRUE(e.dateien[0].inhalt.contains("TARGET=\"Haupttext\">Liste</A>"));
    // The name list's row gets no lead anchors.
    EXPECT_TRUE(e.dateien[1].inhalt.contains("<A HREF=\"javascript: gehezu('#D');\">D</A><BR>"));

    // The single page always offers "Liste".
    a.einstellungen.Frames_ein = false;
    a.namensliste.clear();
    EXPECT_TRUE(HTML_erzeugen(a).dateien[0].inhalt.contains("<A HREF=\"#eNDe\">&nbsp;Liste</A>"));
}

TEST_F(Schluesselseite, SchreibenGanzOderGarNicht)
{
    const Seitenergebnis einzeln = HTML_erzeugen(beispiel(false));
    QString fehler;
    ASSERT_TRUE(Seiten_schreiben(einzeln, &fehler)) << fehler.toStdString();
    EXPECT_EQ(gruppe.lesen(QStringLiteral("texte/carabus.htm")), einzeln.dateien[0].inhalt);

    // Without "tabellen" no frame page can be written: the build reports it
    // and the frameset is not written either.
    ASSERT_TRUE(QDir(gruppe.gruppe() + QLatin1String("tabellen")).removeRecursively());
    const Seitenergebnis rahmen = HTML_erzeugen(beispiel(true));
    EXPECT_FALSE(Seiten_schreiben(rahmen, &fehler));
    EXPECT_TRUE(fehler.contains(QLatin1String("header_carabus.htm"))) << fehler.toStdString();
    EXPECT_EQ(gruppe.lesen(QStringLiteral("texte/carabus.htm")), einzeln.dateien[0].inhalt);
}

// Writing a large build tells how many of its bytes are on disk; a cancel
// before all are written leaves every old page as it was and nothing beside
// them, and a write not cancelled puts every page in place.
TEST_F(Schluesselseite, SchreibenMitFortschrittUndAbbruch)
{
    Seitenergebnis alt = HTML_erzeugen(beispiel(true));
    for (const Seitendatei& d : alt.dateien)
        gruppe.datei(QString(d.pfad).remove(gruppe.gruppe()), "alte Seite " + d.pfad.toUtf8());
    const auto stand = [this] {
        QMap<QString, QByteArray> dateien;
        for (const char* ordner : {"texte", "tabellen", ""}) {
            const QDir d(gruppe.gruppe() + QLatin1String(ordner));
            for (const QString& name : d.entryList(QDir::Files | QDir::Hidden))
                dateien.insert(d.filePath(name), gruppe.lesen(QLatin1String(ordner) + u'/' + name));
        }
        return dateien;
    };
    Seitenergebnis neu = HTML_erzeugen(beispiel(true));
    // The body page of a large key: several pieces, synced on the way.
    neu.dateien[1].inhalt += QByteArray(9 << 20, ' ');
    qint64 alles = 0;
    for (const Seitendatei& d : neu.dateien)
        alles += d.inhalt.size();

    struct Fall
    {
        const char* name;
        int abbrechenNachMeldungen;   // -1: never
    };
    const QList<Fall> faelle = {
        {"BeimErstenStueck", 0},
        {"MittenInDerGrossenSeite", 2},
        {"Durchgelaufen", -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto vorher = stand();
        int meldungen = 0;
        qint64 zuletzt = 0;
        bool steigend = true;
        QString fehler;
        const bool geschrieben = Seiten_schreiben(neu, &fehler, [&](qint64 bisher, qint64 gesamt) {
            steigend = steigend && bisher > zuletzt && gesamt == alles;
            zuletzt = bisher;
            return f.abbrechenNachMeldungen < 0 || meldungen++ < f.abbrechenNachMeldungen;
        });
        EXPECT_TRUE(steigend);
        if (f.abbrechenNachMeldungen >= 0) {
            EXPECT_FALSE(geschrieben);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
            EXPECT_LT(zuletzt, alles);
            EXPECT_EQ(stand(), vorher);
            continue;
        }
        ASSERT_TRUE(geschrieben) << fehler.toStdString();
        EXPECT_EQ(zuletzt, alles);
        for (const Seitendatei& d : neu.dateien)
            EXPECT_EQ(gruppe.lesen(QString(d.pfad).remove(gruppe.gruppe())), d.inhalt) << d.pfad.toStdString();
    }
}

TEST_F(Schluesselseite, SeiteDieNichtErsetztWerdenKannBleibtWieSieWar)
{
    ASSERT_TRUE(QDir(gruppe.gruppe()).mkpath(QStringLiteral("texte/carabus.htm")));
    QString fehler;
    EXPECT_FALSE(Seiten_schreiben(HTML_erzeugen(beispiel(false)), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_TRUE(QFileInfo(gruppe.gruppe() + QLatin1String("texte/carabus.htm")).isDir());
    EXPECT_EQ(QDir(gruppe.gruppe() + QLatin1String("texte")).entryList(QDir::Files).size(), 2);
}

TEST_F(Schluesselseite, VollerDatentraegerLaesstDieAlteSeiteGanz)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    QDir(platte.pfad()).mkpath(QStringLiteral("carab/texte"));
    const QString seite = platte.pfad(QStringLiteral("carab/texte/carabus.htm"));
    {
        QFile alt(seite);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    ASSERT_TRUE(platte.fuellen());
    Seitenauftrag a = beispiel(false);
    a.gruppenordner = platte.pfad(QStringLiteral("carab/"));
    QString fehler;
    EXPECT_FALSE(Seiten_schreiben(HTML_erzeugen(a), &fehler));
    QFile alt(seite);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
}

namespace {

const QByteArray kAlterKopf("alte Kopfseite");
const QByteArray kAlterRumpf("alte Rumpfseite");
const QByteArray kAlterRahmen("alte Rahmenseite");

void seiteAnlegen(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

QByteArray seiteLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// The files a folder holds, hidden ones too: nothing may be left behind.
QStringList ordnerinhalt(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Whole pages of 4096 bytes, as a tmpfs gives them.
qint64 seiten(const QByteArray& daten)
{
    return (daten.size() + 4095) / 4096 * 4096;
}

} // namespace

// A frameset page with its header and body pages is replaced all or nothing:
// a full disk at the second or the third page leaves all three old pages
// byte for byte as they were, and no temporary file beside them.
TEST_F(Schluesselseite, VollerDatentraegerLaesstAlleRahmenseitenAlt)
{
    struct Fall
    {
        const char* name;
        int scheitert;   // the page that finds no room: 1 the body page, 2 the frameset page
    };
    for (const Fall& f : {Fall{"Rumpfseite", 1}, Fall{"Rahmenseite", 2}}) {
        SCOPED_TRACE(f.name);
        VollerDatentraeger platte(512);
        if (!platte.bereit())
            GTEST_SKIP() << platte.grund().toStdString();
        ASSERT_TRUE(QDir(platte.pfad()).mkpath(QStringLiteral("carab/texte")));
        ASSERT_TRUE(QDir(platte.pfad()).mkpath(QStringLiteral("carab/tabellen")));
        const QString kopf = platte.pfad(QStringLiteral("carab/tabellen/header_carabus.htm"));
        const QString rumpf = platte.pfad(QStringLiteral("carab/tabellen/body_carabus.htm"));
        const QString rahmen = platte.pfad(QStringLiteral("carab/texte/carabus.htm"));
        seiteAnlegen(kopf, kAlterKopf);
        seiteAnlegen(rumpf, kAlterRumpf);
        seiteAnlegen(rahmen, kAlterRahmen);

        Seitenauftrag a = beispiel(true);
        a.gruppenordner = platte.pfad(QStringLiteral("carab/"));
        const Seitenergebnis e = HTML_erzeugen(a);
        ASSERT_EQ(e.dateien.size(), 3);
        ASSERT_EQ(e.dateien[0].pfad, kopf);
        ASSERT_EQ(e.dateien[1].pfad, rumpf);
        ASSERT_GT(e.dateien[1].inhalt.size(), 4096);
        // Room for the pages before the one that fails, not for that one.
        qint64 frei = 0;
        for (int i = 0; i < f.scheitert; ++i)
            frei += seiten(e.dateien[i].inhalt);
        ASSERT_TRUE(platte.fuellen(frei));

        QString fehler;
        EXPECT_FALSE(Seiten_schreiben(e, &fehler));
        EXPECT_TRUE(fehler.contains(QLatin1String("No space left on device"))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(e.dateien[f.scheitert].pfad)) << fehler.toStdString();
        EXPECT_EQ(seiteLesen(kopf), kAlterKopf);
        EXPECT_EQ(seiteLesen(rumpf), kAlterRumpf);
        EXPECT_EQ(seiteLesen(rahmen), kAlterRahmen);
        EXPECT_EQ(ordnerinhalt(platte.pfad(QStringLiteral("carab/tabellen"))),
                  (QStringList{"body_carabus.htm", "header_carabus.htm"}));
        EXPECT_EQ(ordnerinhalt(platte.pfad(QStringLiteral("carab/texte"))), QStringList{"carabus.htm"});
    }
}

// A page that cannot take its place (a folder holds its name) stops the
// whole set: the pages before and after it keep their old content.
TEST_F(Schluesselseite, EineBesetzteRahmenseiteLaesstAlleAlt)
{
    const QString kopf = gruppe.gruppe() + QLatin1String("tabellen/header_carabus.htm");
    const QString rumpf = gruppe.gruppe() + QLatin1String("tabellen/body_carabus.htm");
    const QString rahmen = gruppe.gruppe() + QLatin1String("texte/carabus.htm");
    for (const QString& besetzt : {rumpf, rahmen}) {
        SCOPED_TRACE(besetzt.toStdString());
        for (const QString& pfad : {kopf, rumpf, rahmen}) {
            if (QFileInfo(pfad).isDir()) {
                ASSERT_TRUE(QDir(pfad).removeRecursively());
            }
            QFile::remove(pfad);
        }
        ASSERT_TRUE(QDir().mkpath(besetzt));
        if (besetzt != rumpf) {
            seiteAnlegen(rumpf, kAlterRumpf);
        }
        if (besetzt != rahmen) {
            seiteAnlegen(rahmen, kAlterRahmen);
        }
        seiteAnlegen(kopf, kAlterKopf);

        QString fehler;
        EXPECT_FALSE(Seiten_schreiben(HTML_erzeugen(beispiel(true)), &fehler));
        EXPECT_TRUE(fehler.contains(besetzt)) << fehler.toStdString();
        EXPECT_EQ(seiteLesen(kopf), kAlterKopf);
        EXPECT_TRUE(QFileInfo(besetzt).isDir());
        if (besetzt != rumpf) {
            EXPECT_EQ(seiteLesen(rumpf), kAlterRumpf);
        }
        if (besetzt != rahmen) {
            EXPECT_EQ(seiteLesen(rahmen), kAlterRahmen);
        }
        EXPECT_EQ(ordnerinhalt(gruppe.gruppe() + QLatin1String("tabellen")),
                  (QStringList{"body_carabus.htm", "header_carabus.htm"}));
    }
}

// The build looks at the Cancel in each of its steps, not only between
// them. Each step reports its count (in thousandths) more than once: the
// text prepared and its figures linked from 0, the rows from 150, their
// cells from 250, the body joined from 700, the lead links from 720, the
// page's bytes from 950. Cancelled at a step's second report, the build
// asks nothing more, writes no page and says it was cancelled.
TEST_F(Schluesselseite, AbbruchInJedemSchritt)
{
    QString roh = QStringLiteral("Laufkäfer {Carabus}\r\n\r\n");
    constexpr int paare = 20000;
    for (int i = 1; i <= paare; ++i)
        roh += QStringLiteral("#%1\tHalsschild [x.jpg] quer ...%2\r\n-\tHalsschild herzförmig ...Carabus\r\n")
                   .arg(i)
                   .arg(i + 1);
    for (const int von : {0, 150, 250, 700, 720, 950}) {
        SCOPED_TRACE(von);
        const int bis = von == 950 ? 1001 : von + 100;
        Seitenauftrag a = gruppe.auftrag(roh);
        int imSchritt = 0;
        int danach = 0;
        qint64 zuletzt = -1;
        a.fortschritt = [&](qint64 erledigt, qint64 gesamt) {
            EXPECT_EQ(gesamt, 1000);
            danach += imSchritt >= 2;
            zuletzt = erledigt;
            imSchritt += erledigt >= von && erledigt < bis;
            return imSchritt < 2;
        };
        const Seitenergebnis e = HTML_erzeugen(a);
        EXPECT_EQ(imSchritt, 2) << "the step reported " << imSchritt << " times";
        EXPECT_EQ(danach, 0);
        EXPECT_TRUE(e.abgebrochen);
        EXPECT_TRUE(e.dateien.isEmpty());
        EXPECT_GE(zuletzt, von);
        EXPECT_LT(zuletzt, bis);
    }
}
