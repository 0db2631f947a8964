// The names a key's page writes. Figure files in lower, upper and mixed case,
// made by ImageMagick (JPEG, GIF, 24-bit and 1-bit TIFF, PCX), named by the key
// in other letters than on disk; "&HTML erzeugen" in both programs, with and
// without frames, built twice, with the key saved between the builds and with
// the key closed unsaved and opened again. Each time every link, picture and
// script argument of the group's pages names a file under exactly the name it
// has on disk, and the web copies take their sources' names.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <tuple>

namespace {

// The figures: the file on disk, the reference the key writes, and what the
// page must link after the build (the web copy for TIFF and PCX).
struct Abbildung
{
    const char* datei;
    QStringList erzeugen;   // ImageMagick's arguments before the file
    const char* verweis;
    const char* verlinkt;
};

const QList<Abbildung>& abbildungen()
{
    static const QList<Abbildung> liste{
        {"A600X800.JPG", {"-size", "80x60", "plasma:fractal"}, "a600x800.jpg", "A600X800.JPG"},
        {"Kopf.gif", {"-size", "40x30", "gradient:red-blue", "-colors", "16"}, "KOPF.GIF", "Kopf.gif"},
        {"kette.tif", {"-size", "60x40", "gradient:green-yellow", "-type", "TrueColor", "-depth", "8"}, "kette.tif",
         "kette.jpg"},
        {"MONO.TIF", {"-size", "64x32", "pattern:checkerboard", "-monochrome"}, "mono.tif", "MONO.GIF"},
        {"Auratus.Pcx", {"-size", "50x50", "plasma:fractal", "-colors", "200", "-type", "Palette"}, "AURATUS.PCX",
         "Auratus.Gif"},
    };
    return liste;
}

// Where a link of a page leads; none for an address outside the group's tree.
std::optional<QString> ziel(const QString& seite, QString adresse)
{
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (adresse.isEmpty() || adresse.startsWith(u'#') || schema.match(adresse).hasMatch())
        return std::nullopt;
    adresse = adresse.section(u'#', 0, 0).section(u'?', 0, 0);
    return QDir::cleanPath(QFileInfo(seite).path() + u'/' + adresse);
}

// The path with each segment found letter case aside; none when one is missing.
std::optional<QString> ohneGrossKlein(const QString& pfad)
{
    QString aktuell = QStringLiteral("/");
    for (const QString& teil : pfad.split(u'/', Qt::SkipEmptyParts)) {
        const QStringList namen = QDir(aktuell).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const auto treffer = std::find_if(namen.begin(), namen.end(), [&teil](const QString& n) {
            return n.compare(teil, Qt::CaseInsensitive) == 0;
        });
        if (treffer == namen.end())
            return std::nullopt;
        aktuell = QDir(aktuell).filePath(*treffer);
    }
    return aktuell;
}

struct Verweispruefung
{
    QStringList falsch;      // "page: address" naming a file in other letters
    QStringList fehlend;     // "page: address" naming no file at all
    QStringList gefunden;    // every address checked
};

// Every href, src and script argument (launch, picDivShow, FensterOeffnen)
// of every page below `gruppe`.
Verweispruefung verweisePruefen(const QString& gruppe)
{
    static const QRegularExpression verweis(
        QStringLiteral("(?:HREF|SRC)\\s*=\\s*\"([^\"]*)\"|(?:launch|picDivShow|FensterOeffnen)\\('([^']*)'"),
        QRegularExpression::CaseInsensitiveOption);
    Verweispruefung p;
    QDirIterator seiten(gruppe, {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
    while (seiten.hasNext()) {
        const QString seite = seiten.next();
        QFile f(seite);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromLatin1(f.readAll());
        for (auto m = verweis.globalMatch(html); m.hasNext();) {
            const auto treffer = m.next();
            const QString adresse = treffer.captured(1).isEmpty() ? treffer.captured(2) : treffer.captured(1);
            if (adresse == QLatin1String("this.src"))
                continue;
            const auto pfad = ziel(seite, adresse);
            if (!pfad)
                continue;
            const QString wo = QDir(gruppe).relativeFilePath(seite) + QStringLiteral(": ") + adresse;
            p.gefunden << adresse;
            if (QFileInfo::exists(*pfad))
                continue;
            (ohneGrossKlein(*pfad) ? p.falsch : p.fehlend) << wo;
        }
    }
    return p;
}

struct Fall
{
    const char* name;
    Edition::Sprache sprache;
    bool rahmen;
    bool gespeichert;   // the key saved between the builds, else closed unsaved and opened again
};

class Seitennamen : public Aufgabenbasis, public ::testing::WithParamInterface<Fall>
{
protected:
    Edition::Sprache ausgabe() const override { return GetParam().sprache; }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        for (const Abbildung& a : abbildungen()) {
            const QString pfad = bilder() + QLatin1String(a.datei);
            ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), a.erzeugen + QStringList{pfad}), 0) << a.datei;
        }
        const auto& a = abbildungen();
        ASSERT_TRUE(lauf->schluesselAendern(
            {{"[carabus_auratus.png]", QByteArray("[") + a[0].verweis + "] [" + a[1].verweis + "]"},
             {"[cychrus_kopf.png]", QByteArray("[") + a[2].verweis + "]"},
             {"[carabus_kette.png]", QByteArray("[") + a[3].verweis + "] [" + a[4].verweis + "]"}}));
        // An author who builds frame pages keeps their folder.
        if (GetParam().rahmen) {
            lauf->einstellen(QStringLiteral("html1"), QStringLiteral("frames"), QStringLiteral("1"));
            ASSERT_TRUE(QDir().mkpath(lauf->gruppe() + QStringLiteral("/tabellen")));
        }
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        ASSERT_NE(buch, nullptr);
    }

    QString bilder() const { return lauf->gruppe() + QStringLiteral("/bilder/"); }

    void bauen()
    {
        Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    }

    // The page that holds the lead table.
    QString tabelle() const
    {
        const bool rahmen = englisch() || GetParam().rahmen;
        return lauf->gruppe() + (rahmen ? QStringLiteral("/tabellen/body_carabus.htm") : QStringLiteral("/texte/carabus.htm"));
    }

    QString seite() const
    {
        QFile f(tabelle());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    // What a page must hold for every figure: its picture in its cell, and
    // its link, each under the name on disk.
    void seitePruefen(const char* bau)
    {
        SCOPED_TRACE(bau);
        const QString html = seite();
        ASSERT_FALSE(html.isEmpty()) << tabelle();
        for (int n = 1; n <= abbildungen().size(); ++n) {
            const QString datei = QLatin1String(abbildungen()[n - 1].verlinkt);
            EXPECT_TRUE(html.contains(QStringLiteral("SRC=\"../bilder/") + datei + u'"')) << datei;
            EXPECT_TRUE(html.contains(QStringLiteral("('../bilder/") + datei + u'\'')) << datei;
            EXPECT_TRUE(html.contains(QStringLiteral("NAME=\"bIld") + QString::number(n) + u'"')) << "no cell for " << datei;
            EXPECT_TRUE(QFileInfo::exists(bilder() + datei)) << datei;
        }
        const Verweispruefung p = verweisePruefen(lauf->gruppe());
        EXPECT_GT(p.gefunden.size(), 10);
        EXPECT_EQ(p.falsch, QStringList());
        // Only pages still to be written may be missing: other keys' pages.
        for (const QString& wo : p.fehlend)
            EXPECT_TRUE(wo.endsWith(QLatin1String(".htm")) && wo.contains(QLatin1String("../texte/"))) << wo;
        EXPECT_TRUE(dialoge->alleBeantwortet());
    }

    // The figure folder: the web copies beside their sources' folder
    // "Originale", which holds the sources under their own names.
    void ordnerPruefen()
    {
        QStringList erwartet{QStringLiteral("A600X800.JPG"), QStringLiteral("Auratus.Gif"), QStringLiteral("Kopf.gif"),
                             QStringLiteral("MONO.GIF"), QStringLiteral("Originale"), QStringLiteral("kette.jpg")};
        QStringList da = QDir(bilder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        da.removeIf([](const QString& n) { return n.endsWith(QLatin1String(".png")); });
        EXPECT_EQ(da, erwartet);
        EXPECT_EQ(QDir(bilder() + QStringLiteral("Originale")).entryList(QDir::Files, QDir::Name),
                  QStringList({QStringLiteral("Auratus.Pcx"), QStringLiteral("MONO.TIF"), QStringLiteral("kette.tif")}));
    }

    // The key's references to the converted figures name the web copies.
    void rohtextPruefen(const QString& text)
    {
        for (const Abbildung& a : abbildungen()) {
            const bool kopie = QByteArray(a.datei).toUpper() != QByteArray(a.verlinkt).toUpper();
            const QString erwartet = u'[' + QLatin1String(kopie ? a.verlinkt : a.verweis) + u']';
            EXPECT_TRUE(text.contains(erwartet)) << erwartet;
        }
    }

    // The close button of the key window's frame; the save question answered No.
    void ungespeichertSchliessen()
    {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(buch->parentWidget());
        ASSERT_NE(rahmen, nullptr);
        const QRect knopf = Programmlauf::schliessknopf(rahmen);
        ASSERT_FALSE(knopf.isEmpty());
        dialoge->meldung(wort("Änderungen des textes speichern in carabus.txt?", "Save changes of text in carabus.txt?"),
                         Dialoge::Antwort::Nein);
        QTest::mouseMove(rahmen, knopf.center());
        Programmlauf::klicken(rahmen, knopf.center());
        ASSERT_TRUE(dialoge->alleBeantwortet());
        ASSERT_EQ(Textanzahl(), 0);
    }

    // The key through the open dialog.
    void oeffnen()
    {
        Programmlauf::schluesselImOeffnenDialog(QStringLiteral("carabus.txt"));
        Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
        ASSERT_EQ(Textanzahl(), 1);
        buch = Programmlauf::buch(1);
        ASSERT_NE(buch, nullptr);
    }

    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Seitennamen, ZweimalGebautVerlinktJedeDateiUnterIhremNamen)
{
    const QString schluessel = lauf->schluessel(QStringLiteral("carabus.txt"));
    bauen();
    seitePruefen("first build");
    ordnerPruefen();
    rohtextPruefen(buch->zieltext().text());
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);

    if (GetParam().gespeichert) {
        Programmlauf::klicken(buch->Sichern());
        QFile f(schluessel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        rohtextPruefen(QString::fromLatin1(f.readAll()));
    } else {
        ungespeichertSchliessen();
        if (HasFatalFailure())
            return;
        oeffnen();
        if (HasFatalFailure())
            return;
    }
    const Baum vorher = lauf->baum();
    bauen();
    seitePruefen("second build");
    ordnerPruefen();
    // The second build makes no figure file of its own.
    for (const QString& u : Unterschiede(vorher, lauf->baum()))
        EXPECT_FALSE(u.contains(QLatin1String("/bilder/"))) << u;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Seitennamen,
    ::testing::Values(Fall{"DeutschOhneRahmenUngespeichert", Edition::Sprache::Deutsch, false, false},
                      Fall{"DeutschMitRahmenGespeichert", Edition::Sprache::Deutsch, true, true},
                      Fall{"DeutschOhneRahmenGespeichert", Edition::Sprache::Deutsch, false, true},
                      Fall{"DeutschMitRahmenUngespeichert", Edition::Sprache::Deutsch, true, false},
                      Fall{"EnglischGespeichert", Edition::Sprache::Englisch, false, true},
                      Fall{"EnglischUngespeichert", Edition::Sprache::Englisch, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
