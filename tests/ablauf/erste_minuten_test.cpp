// The README's "A first ten minutes" as a new user does it, on the sample
// group "scripts/run --demo" shows: read, edit, renumber, make the pages and
// look at them, the album and a figure, and publish to a folder. Afterwards
// every page in the group and in the exported tree names only files that
// exist under exactly that name, letter for letter, and the key text has
// changed only where the steps change it.
#include "ablauf/ablauf.h"

#include "albumwindow/frmalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "htmlview/frmhttp.h"
#include "imageeditor/frmip.h"
#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

namespace {

class ErsteMinuten : public Aufgabe
{
protected:
    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(ausgabe(), Programmlauf::Einstellungen::Beispiel,
                                              Programmlauf::Gruppe::Vorfuehrung);
        dialoge.emplace();
        vorher = lauf->baum();
        ASSERT_TRUE(lauf->starten());
        carabus = Programmlauf::buch(1);
        ASSERT_NE(carabus, nullptr);
        // Opening made the key's backup (and, in the English program, its
        // frames folder).
        geoeffnet = lauf->baum();
    }

    QString angezeigt(int n) const { return Programmlauf::angezeigt(*Programmlauf::buch(n)); }
    QString schluessel(const char* name) const { return baumpfad(QString::fromLatin1(name)); }

    QList<frmIP*> editoren() const
    {
        QList<frmIP*> liste;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* e = qobject_cast<frmIP*>(s); e && e->isVisible())
                liste.append(e);
        return liste;
    }

    frmAlbum* albumDesSchluessels() const
    {
        const int album = Texttabelle::programm()[1].Albumnummer;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == album)
                return f;
        return nullptr;
    }

    // Every relative address a page names: its src and href values and the
    // strings of its scripts that lead out of its folder, resolved against
    // the page's folder below `wurzel`; anchors, other sites and script
    // calls left out.
    static QStringList verlinkt(const QString& seite, const QByteArray& text)
    {
        static const QRegularExpression verweis(
            QStringLiteral(R"re((?:src|href)\s*=\s*"([^"]*)"|'(\.\./[^']*)')re"),
            QRegularExpression::CaseInsensitiveOption);
        const QString ordner = QFileInfo(seite).path();
        QStringList dateien;
        for (const QRegularExpressionMatch& m : verweis.globalMatch(QString::fromLatin1(text))) {
            QString wert = m.hasCaptured(1) ? m.captured(1) : m.captured(2);
            // A browser takes an address without the blanks around it.
            wert = wert.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0).trimmed();
            if (!wert.isEmpty() && !wert.contains(QLatin1Char(':')))
                dateien << QDir::cleanPath(ordner + QLatin1Char('/') + wert);
        }
        dateien.removeDuplicates();
        return dateien;
    }

    // The pages below `wurzel` (inside `nurIn` when given) name only files
    // that exist there under exactly that name: the walkthrough ends with
    // whole pages, every key page they link built.
    static void linksStimmen(const QString& wurzel, const QString& nurIn = QString())
    {
        int seiten = 0;
        QDirIterator it(wurzel + QLatin1Char('/') + nurIn, {QStringLiteral("*.htm")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            const QString seite = QDir(wurzel).relativeFilePath(datei);
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << seite;
            ++seiten;
            for (const QString& ziel : verlinkt(seite, f.readAll())) {
                ASSERT_FALSE(ziel.startsWith(QLatin1String(".."))) << seite << " links " << ziel << " outside the tree";
                if (QFileInfo::exists(wurzel + QLatin1Char('/') + ziel))
                    continue;
                const QFileInfo info(wurzel + QLatin1Char('/') + ziel);
                const QStringList gleichnamig =
                    info.dir().entryList({info.fileName()}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
                ADD_FAILURE() << seite << " links \"" << ziel << "\", which is not there"
                    << (gleichnamig.isEmpty() ? QString() : QStringLiteral(" (there is ") + gleichnamig.join(' ') + ')');
            }
        }
        EXPECT_GT(seiten, 0) << "no page below " << wurzel;
    }

    Baum vorher;
    Baum geoeffnet;
    frmBook* carabus = nullptr;
};

} // namespace

TEST_P(ErsteMinuten, DieSchritteDesReadmeUndJederNameStehtWieAufDerPlatte)
{
    const QString bearbeiten = wort("Bearbeiten", "Edit");
    const QString datei = wort("Datei", "File");

    // 1. Read: a result leads to its couplet, a lead number back; across
    // into Cychrus and back; the whole text and couplet by couplet again.
    Programmlauf::klickeInText(*carabus, QStringLiteral("...2"));
    EXPECT_TRUE(angezeigt(1).startsWith(QStringLiteral("#2\t"))) << angezeigt(1);
    Programmlauf::klickeInText(*carabus, QStringLiteral("#2"));
    EXPECT_TRUE(angezeigt(1).contains(QStringLiteral("#1\tOberseite lebhaft"))) << angezeigt(1);
    Programmlauf::klickeInText(*carabus, QStringLiteral("...4"));
    Programmlauf::klickeInText(*carabus, QStringLiteral("...5"));
    Programmlauf::klickeInText(*carabus, QStringLiteral(">>>Cychrus"));
    ASSERT_EQ(Texttabelle::programm().Textanzahl(), 2);
    frmBook* cychrus = Programmlauf::buch(2);
    ASSERT_NE(cychrus, nullptr);
    Programmlauf::klickeInText(*cychrus, QStringLiteral("...3"));
    Programmlauf::klickeInText(*cychrus, QStringLiteral(">>>carabus"));
    EXPECT_EQ(Texttabelle::programm().Aktueller_Text(), 1);
    Programmlauf::menue(*carabus, {wort("Anzeige", "View"), wort("Fließtext", "Whole text")});
    EXPECT_TRUE(angezeigt(1).contains(QStringLiteral("#16\t"))) << "the whole key is shown";
    Programmlauf::menue(*carabus, {wort("Anzeige", "View"), wort("nach Trennungspunkten", "Separate key numbers")});
    // The scanned label of couplet 3 goes to the desktop under its own name.
    Programmlauf::klickeInText(*carabus, QStringLiteral("...2"));
    Programmlauf::klickeInText(*carabus, QStringLiteral("...3"));
    Programmlauf::klickeInText(*carabus, QStringLiteral(">>>etikett_auratus.tif"), 4);
    const QStringList gegeben = lauf->schreibtisch().geoeffnet + lauf->schreibtisch().gestartet;
    EXPECT_EQ(gegeben.filter(QStringLiteral("scans/etikett_auratus.tif")).size(), 1) << gegeben.join('\n');
    EXPECT_EQ(Unterschiede(geoeffnet, lauf->baum()), QStringList());

    // 2. Edit: a word typed into a lead of couplet 1, carried into the raw
    // text. The raw text shown: typed into ("Fixieren" disabled, the text
    // unsaved at the first key), left with "Formatiert". Saved.
    Programmlauf::klicken(lauf->rahmen().findChild<QWidget*>(QStringLiteral("Anfang")));
    ASSERT_TRUE(angezeigt(1).contains(QStringLiteral("#1\tOberseite lebhaft"))) << angezeigt(1);
    Programmlauf::klickeInText(*carabus, QStringLiteral("lebhaft"), 0);
    Programmlauf::tippen(QStringLiteral("sehr "));
    Programmlauf::klicken(carabus->Edit());
    const QString anzeige = wort("Anzeige", "View");
    Programmlauf::menue(*carabus, {anzeige, wort("Rohtext", "raw text")});
    QTextEdit* roh = Programmlauf::rohtext(*carabus);
    ASSERT_TRUE(roh->isVisible());
    EXPECT_FALSE(Programmlauf::anzeige(*carabus)->isVisible());
    EXPECT_TRUE(roh->toPlainText().contains(QStringLiteral("#1\tOberseite sehr lebhaft")));
    EXPECT_EQ(carabus->Wechsel()->text(), wort("F&ormatiert", "F&ormatted"));
    EXPECT_FALSE(carabus->Edit()->isEnabled());
    // Shown at the lead under the caret, which it selects: the end of that
    // line first.
    Programmlauf::klicken(roh);
    Programmlauf::taste(Qt::Key_End);
    Programmlauf::tippen(QStringLiteral("x"));
    Programmlauf::taste(Qt::Key_Backspace);
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);
    EXPECT_TRUE(carabus->sichernFarbe().isValid()) << "\"Speichern\" keeps its face";
    Programmlauf::menue(*carabus, {anzeige, wort("Formatiert", "Formatted")});
    EXPECT_TRUE(Programmlauf::anzeige(*carabus)->isVisible());
    EXPECT_FALSE(roh->isVisible());
    Programmlauf::klicken(carabus->Sichern());
    QByteArray erwartet = vorher.at(schluessel("carabus.txt"));
    erwartet.replace("#1\tOberseite lebhaft", "#1\tOberseite sehr lebhaft");
    EXPECT_PRED_FORMAT2(GleicheBytes, lauf->baum().at(schluessel("carabus.txt")), erwartet);

    // 3. Renumber from 5, then from 1 again, and save: the numbers are the
    // ones the key had.
    dialoge->eingabe(QStringLiteral("Startnummer eingeben"), QStringLiteral("5"));
    Programmlauf::menue(*carabus, {bearbeiten, wort("Neu Numerieren", "New number")});
    EXPECT_TRUE(angezeigt(1).contains(QStringLiteral("#5\tOberseite sehr lebhaft"))) << angezeigt(1);
    dialoge->eingabe(QStringLiteral("Startnummer eingeben"), QStringLiteral("1"));
    Programmlauf::menue(*carabus, {bearbeiten, wort("Neu Numerieren", "New number")});
    Programmlauf::klicken(carabus->Sichern());
    EXPECT_PRED_FORMAT2(GleicheBytes, lauf->baum().at(schluessel("carabus.txt")), erwartet);

    // 4. The page: the TIFF figure turned into its web copy, the source
    // moved aside, the reference rewritten, so the key is changed and saved.
    // The page shown at the couplet being read ("HTML Seite") and left.
    const Baum vorDerSeite = lauf->baum();
    Programmlauf::menue(*carabus, {bearbeiten, wort("HTML erzeugen", "Create HTML")});
    const QStringList seitenbau = Unterschiede(vorDerSeite, lauf->baum());
    for (const char* erwartet : {"+ carab/bilder/Originale/carabus_kette.tif", "+ carab/bilder/carabus_kette.jpg",
                                 "- carab/bilder/carabus_kette.tif", "+ carab/texte/carabus.htm"})
        EXPECT_TRUE(seitenbau.contains(QLatin1String(erwartet))) << erwartet << " not in " << seitenbau.join(", ");
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);
    EXPECT_TRUE(carabus->sichernFarbe().isValid());
    Programmlauf::klicken(carabus->Sichern());
    erwartet.replace("[carabus_kette.tif]", "[carabus_kette.jpg]");
    EXPECT_PRED_FORMAT2(GleicheBytes, lauf->baum().at(schluessel("carabus.txt")), erwartet);
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Command9")));
    frmHTTP* http = lauf->rahmen().HTTP();
    ASSERT_TRUE(Programmlauf::warten([http] { return http->isVisible() && !http->seitenadresse().isEmpty(); }));
    EXPECT_TRUE(http->seitenadresse().adjusted(QUrl::RemoveFragment).toLocalFile().endsWith(
        QStringLiteral("carab/texte/carabus.htm")))
        << http->seitenadresse().toString();
    Programmlauf::klicken(http->Seitenwahl());
    EXPECT_TRUE(carabus->isVisible());
    // The other keys' pages first: Cychrus's (a key opened through ">>>" and
    // unchanged gets no backup from it), the family key's and the species
    // key's, each opened through the open dialog (which makes its backup at
    // once); then Carabus's again, which now links all three; the start page.
    Programmlauf::aktivieren(cychrus);
    Baum davor = lauf->baum();
    Programmlauf::menue(*cychrus, {bearbeiten, wort("HTML erzeugen", "Create HTML")});
    EXPECT_FALSE(lauf->baum().count(schluessel("cychrus.tmp"))) << Unterschiede(davor, lauf->baum()).join(", ");
    for (const char* name : {"carabidae", "carabus_auronitens"}) {
        Programmlauf::schluesselImOeffnenDialog(QLatin1String(name) + QStringLiteral(".txt"));
        davor = lauf->baum();
        const int offen = Texttabelle::programm().Textanzahl();
        Programmlauf::menue(*Programmlauf::aktuellesBuch(), {datei, wort("Text öffnen", "Open text")});
        ASSERT_EQ(Texttabelle::programm().Textanzahl(), offen + 1) << name;
        EXPECT_EQ(Unterschiede(davor, lauf->baum()),
                  QStringList{QStringLiteral("+ ") + baumpfad(QLatin1String(name) + QStringLiteral(".tmp"))});
        frmBook* neu = Programmlauf::buch(offen + 1);
        Programmlauf::menue(*neu, {bearbeiten, wort("HTML erzeugen", "Create HTML")});
    }
    Programmlauf::aktivieren(carabus);
    Programmlauf::menue(*carabus, {bearbeiten, wort("HTML erzeugen", "Create HTML")});
    const QByteArray carabusseite = lauf->baum().at(
        englisch() ? QStringLiteral("carab/tabellen/body_carabus.htm") : QStringLiteral("carab/texte/carabus.htm"));
    EXPECT_TRUE(carabusseite.contains("carabus_auronitens.htm\"")) << "auronitens does not link its species page";
    EXPECT_TRUE(carabusseite.contains("cychrus.htm\"")) << "Cychrus is not linked";
    EXPECT_TRUE(carabusseite.contains("carabidae.htm\"")) << "the family key is not linked";
    Programmlauf::menue(*carabus, {bearbeiten, wort("Startseite neu", "New start page")});
    linksStimmen(lauf->stamm(), QStringLiteral("carab"));

    // 5. The album follows the key: the figure of couplet 1 opens in an
    // editor; the right button on its thumbnail copies its reference, which
    // names the file as it is.
    Programmlauf::aktivieren(carabus);
    Programmlauf::klickeInText(*carabus, Edition::aktuell().abbildungsverweis + QStringLiteral("1]"), 2);
    ASSERT_EQ(editoren().size(), 1) << "no image editor shows the figure";
    EXPECT_EQ(editoren().front()->windowTitle(), wort("Abb. 1: carabus_auratus.jpg", "fig. 1: carabus_auratus.jpg"));
    frmAlbum* album = albumDesSchluessels();
    ASSERT_NE(album, nullptr) << "the key has no album window";
    Thumbnailraster* raster = album->pbfThumb();
    QPoint erstes;
    for (int y = 4; y < raster->height() / 2 && erstes.isNull(); y += 4)
        for (int x = 4; x < raster->width() && erstes.isNull(); x += 4)
            if (raster->bildBei(QPoint(x, y)) == 1)
                erstes = QPoint(x + 20, y + 20);
    ASSERT_FALSE(erstes.isNull()) << "the album shows no picture";
    // Held with the left button, the thumbnail shows its picture until the
    // button is let go.
    const qsizetype offen = editoren().size();
    QTest::mousePress(raster, Qt::LeftButton, {}, erstes);
    Programmlauf::ereignisse();
    EXPECT_EQ(editoren().size(), offen + 1) << "holding the thumbnail shows no picture";
    QTest::mouseRelease(raster, Qt::LeftButton, {}, erstes);
    Programmlauf::ereignisse();
    EXPECT_EQ(editoren().size(), offen);
    QGuiApplication::clipboard()->clear();
    Programmlauf::klicken(raster, erstes, Qt::RightButton);
    const QString verweis = QGuiApplication::clipboard()->text();
    EXPECT_EQ(verweis, QStringLiteral(" [") + lauf->stamm() + QStringLiteral("carab/bilder/carabus_auratus.jpg]"));

    // 6. Publish to a folder: "Lokal", a target chosen, "Alle Texte" (the
    // pages link each other), "Nur HTML" kept.
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    Programmlauf::menue(*carabus, {datei, wort("Text und Bilder exportieren", "Export text and pictures")});
    QPointer<QWidget> dialog;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmExport") && w->isVisible())
            dialog = w;
    ASSERT_NE(dialog, nullptr) << "the export dialog did not open";
    dialoge->ordner(ziel.path());
    Programmlauf::klicken(dialog->findChild<QPushButton*>(QStringLiteral("zielWaehlen")));
    Programmlauf::klicken(dialog->findChild<QRadioButton*>(QStringLiteral("AlleTexte")));
    Programmlauf::klicken(dialog->findChild<QPushButton*>(QStringLiteral("cmdExport")));
    ASSERT_TRUE(Programmlauf::warten(
        [dialog] {
            const auto* knopf = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("cmdExport")) : nullptr;
            return !knopf || knopf->isEnabled();
        },
        60000));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const Baum exportiert = Baum_lesen(ziel.path());
    for (const char* seite : {"carabus", "cychrus", "carabidae", "carabus_auronitens"})
        EXPECT_TRUE(exportiert.count(QStringLiteral("carab/texte/%1.htm").arg(QLatin1String(seite))))
            << seite << " is not published: " << Pfade(exportiert);
    EXPECT_TRUE(exportiert.count(QStringLiteral("carab/bilder/carabus_auratus.jpg"))) << Pfade(exportiert);
    // Every name as the group holds it: nothing lower-cased or raised.
    const Baum gruppe = lauf->baum();
    for (const auto& [pfad, bytes] : exportiert) {
        if (pfad.endsWith(QLatin1Char('/')))
            continue;
        EXPECT_TRUE(gruppe.count(pfad)) << pfad << " is in the export but not in the group under this name";
    }
    linksStimmen(ziel.path());
    if (dialog)
        Programmlauf::klicken(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")));

    // The key texts changed only where the steps change them: the typed
    // word and the web copy's name in Carabus, nothing in the others.
    const Baum nachher = lauf->baum();
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(schluessel("carabus.txt")), erwartet);
    for (const char* anderer : {"cychrus.txt", "carabidae.txt", "carabus_auronitens.txt"})
        EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(schluessel(anderer)), vorher.at(schluessel(anderer)));
}

AUFGABE_IN_BEIDEN_AUSGABEN(ErsteMinuten);
