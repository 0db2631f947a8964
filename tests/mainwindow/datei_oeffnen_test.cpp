// Files a key names, opened by their kind: pages in the HTML view, scans and
// albums with their viewers, key texts as keys or with the editor, anything
// else with the desktop's program; names that lead out of their folder are
// refused.
#include "mainwindow/verweise_hilfen.h"

#include <QCheckBox>
#include <QPushButton>

using Antwort = Dialoge::Antwort;

namespace {

class DateiOeffnen : public Verweise
{
protected:
    void SetUp() override
    {
        Verweise::SetUp();
        heide = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    }
    int heide = 0;
};

} // namespace

TEST_F(DateiOeffnen, SeitenGehenInDieHtmlAnsicht)
{
    const QString seite = datei(QStringLiteral("carab/texte/Carabus.htm"), QStringLiteral("<html>"));
    struct Fall
    {
        QString name;
        QString navigation;
        QString adressfeld;
    };
    const QList<Fall> faelle = {
        // The resolver finds the page whatever the case; the address box gets
        // the file part in lower case.
        {QStringLiteral("carabus.htm"), seite, gruppe("carab") + QStringLiteral("texte/carabus.htm")},
        {QStringLiteral("\"carabus.htm\""), seite, gruppe("carab") + QStringLiteral("texte/carabus.htm")},
        {QStringLiteral("neu.html"), gruppe("carab") + QStringLiteral("texte/neu.html"),
         gruppe("carab") + QStringLiteral("texte/neu.html")},
        {QStringLiteral("carabus.htm#anKer2"), seite + QStringLiteral("#anKer2"),
         gruppe("carab") + QStringLiteral("texte/carabus.htm#anKer2")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        spion->navigationen.clear();
        spion->adressfeld.clear();
        spion->knoepfe.clear();
        Ansichtszustand.Von_Textseite = false;
        Datei_oeffnen(fall.name, heide);
        EXPECT_TRUE(spion->vorne);
        EXPECT_EQ(spion->navigationen, QStringList{fall.navigation});
        // A page below the base directory is shown offline.
        EXPECT_EQ(spion->adressfeld, QStringList{fall.adressfeld});
        EXPECT_EQ(spion->knoepfe, QList<int>{3});
        EXPECT_TRUE(Ansichtszustand.Von_Textseite);
    }
    // Nothing is fetched for a page.
    EXPECT_TRUE(spion->geholt.isEmpty());
}

TEST_F(DateiOeffnen, ScansAlbenUndAndereDateien)
{
    StartSpion start;
    const QString tafel = datei(QStringLiteral("carab/scans/Tafel 1.TIF"), QStringLiteral("II*"));
    const QString karte = datei(QStringLiteral("carab/scans/karte.tiff"), QStringLiteral("II*"));
    const QString album = datei(QStringLiteral("carab/bilder/heide.imk"), QStringLiteral("album"));
    const QString pdf = datei(QStringLiteral("carab/scans/beschreibung.pdf"), QStringLiteral("%PDF"));

    struct Fall
    {
        QString name;
        QString scanleser;
        QString albumprogramm;
        QString gestartet;   // program|argument
        QString geoeffnet;
    };
    const QString viewer = QStringLiteral("/opt/scan/viewer");
    const QList<Fall> faelle = {
        // The viewer gets the path as one argument, blanks and all.
        {QStringLiteral("tafel 1.tif"), viewer, {}, viewer + QLatin1Char('|') + tafel, {}},
        {QStringLiteral("tafel 1.tif"), {}, {}, {}, tafel},
        {QStringLiteral("\"tafel 1.tif\""), viewer, {}, viewer + QLatin1Char('|') + tafel, {}},
        // ".tiff" is no viewer kind.
        {QStringLiteral("karte.tiff"), viewer, {}, {}, karte},
        {QStringLiteral("heide.imk"), {}, QStringLiteral("/opt/album"), QStringLiteral("/opt/album|") + album, {}},
        {QStringLiteral("heide.imk"), {}, {}, {}, album},
        {QStringLiteral("beschreibung.pdf"), viewer, {}, {}, pdf},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        start.gestartet.clear();
        start.geoeffnet.clear();
        Einstellungen.Scanleser = fall.scanleser;
        Einstellungen.Albumprogramm = fall.albumprogramm;
        Datei_oeffnen(fall.name, heide);
        EXPECT_EQ(start.gestartet, fall.gestartet.isEmpty() ? QStringList() : QStringList{fall.gestartet});
        EXPECT_EQ(start.geoeffnet, fall.geoeffnet.isEmpty() ? QStringList() : QStringList{fall.geoeffnet});
    }
}

TEST_F(DateiOeffnen, BildEinesSchluesselsAufDemServer)
{
    StartSpion start;
    spion->serverdateien.insert(QStringLiteral("http://server.example/carab/bilder/foto.jpg"), "JFIF");
    Datei_oeffnen_in(QStringLiteral("foto.jpg"), QStringLiteral("http://server.example/carab/"));
    EXPECT_EQ(spion->geholt, QStringList{QStringLiteral("http://server.example/carab/bilder/foto.jpg")});
    EXPECT_EQ(start.geoeffnet, QStringList{spion->cacheordner + QStringLiteral("/foto.jpg")});
}

TEST_F(DateiOeffnen, SchluesseltextAlsSchluesselOderImEditor)
{
    StartSpion start;
    const QString pfad = datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    {
        SkriptDialoge d;
        d.meldung(QStringLiteral("Als Bestimmungstabelle laden (JA) oder im Editor (NEIN) ?"), Antwort::Nein);
        Datei_oeffnen(QStringLiteral("Carabus.TXT"), heide);
        EXPECT_EQ(start.geoeffnet, QStringList{pfad});
        EXPECT_EQ(Textanzahl(), 1);
        ASSERT_EQ(d.protokoll().size(), 1);
        // Its title is the name of the file found.
        EXPECT_EQ(d.protokoll().first().titel, QStringLiteral("carabus.txt"));
    }
    {
        SkriptDialoge d;
        d.meldung(QStringLiteral("Als Bestimmungstabelle laden"), Antwort::Ja);
        Datei_oeffnen(QStringLiteral("carabus.txt"), heide);
    }
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Gruppenordner, gruppe("carab"));
    EXPECT_TRUE(aktuell()->r_text().text().startsWith(QLatin1String("Carabus\r\n")));

    // Open already: that window comes to the front, no second copy.
    Texttabelle::programm().Aktueller_Text_setzen(heide);
    {
        SkriptDialoge d;
        d.meldung(QStringLiteral("Als Bestimmungstabelle laden"), Antwort::Ja);
        Datei_oeffnen(QStringLiteral("carabus.txt"), heide);
    }
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 2);
}

TEST_F(DateiOeffnen, EinTextOhneLeitzifferStehtUnformatiert)
{
    datei(QStringLiteral("carab/ascii/notiz.txt"), QStringLiteral("Nur eine Notiz\r\n"));
    SkriptDialoge d;
    d.meldung(QStringLiteral("Als Bestimmungstabelle laden"), Antwort::Ja);
    Datei_oeffnen(QStringLiteral("notiz.txt"), heide);
    ASSERT_EQ(Textanzahl(), 2);
    // The view switch ran once: the raw text is on view.
    EXPECT_EQ(aktuell()->wechselTag(), Edition::aktuell().ansichtFormatiert);
    EXPECT_EQ(aktuell()->r_text().text(), QStringLiteral("Nur eine Notiz\r\n"));
    // Shown, not edited: nothing pending, nothing to save.
    EXPECT_FALSE(aktuell()->eintrag().Fixieren_offen);
    EXPECT_FALSE(aktuell()->eintrag().Geaendert);
    EXPECT_FALSE(aktuell()->editFarbe().isValid());
}

TEST_F(DateiOeffnen, EinGeladenerRichTextHatNichtsOffen)
{
    // The loader writes the rich text and the figure numbers into the
    // display; that is no edit to carry over.
    const int n = oeffnen(datei(QStringLiteral("carab/ascii/carabus.rtf"),
                                QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 "
                                               "#1\\tab rot [carabus1.jpg] ...2\\par "
                                               "-\\tab blau ...Nebria\\par}")));
    frmBook* f = fenster(n);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->r_text().text().contains(QStringLiteral("[Abb.1]")));
    EXPECT_FALSE(f->eintrag().Fixieren_offen);
    EXPECT_FALSE(f->editFarbe().isValid());
    EXPECT_FALSE(f->eintrag().Geaendert);
}

TEST_F(DateiOeffnen, FehlendeUndVerweigerteNamen)
{
    StartSpion start;
    datei(QStringLiteral("carab/scans/lauf.sh"), QStringLiteral("#!/bin/sh\necho x\n"));
    QFile::setPermissions(stamm + QStringLiteral("carab/scans/lauf.sh"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    datei(QStringLiteral("carab/scans/start.desktop"), QStringLiteral("[Desktop Entry]\nExec=x\n"));
    datei(QStringLiteral("y.pdf"), QStringLiteral("%PDF"));
    datei(QStringLiteral("carab/scans/x.pdf"), QStringLiteral("%PDF"));

    struct Fall
    {
        QString name;
        QString meldung;
    };
    const QList<Fall> faelle = {
        {QStringLiteral("fehlt.pdf"), QStringLiteral("Datei \n\nfehlt.pdf\n\nnicht gefunden")},
        // A quote on one side only stays part of the name, which no file has.
        {QStringLiteral("\"x.pdf"), QStringLiteral("nicht gefunden")},
        {QStringLiteral("../x.pdf"), QStringLiteral("nicht gefunden")},
        {QStringLiteral("scans/x.pdf"), QStringLiteral("nicht gefunden")},
        {QStringLiteral("C:\\bt\\carab\\..\\y.pdf"), QStringLiteral("nicht gefunden")},
        {QStringLiteral("lauf.sh"), QStringLiteral("lauf.sh ist ein Programm")},
        {QStringLiteral("start.desktop"), QStringLiteral("ist ein Programm")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        SkriptDialoge d;
        d.meldung(fall.meldung);
        Datei_oeffnen(fall.name, heide);
        ASSERT_EQ(d.protokoll().size(), 1);
        EXPECT_EQ(d.protokoll().first().titel, QStringLiteral("Datei öffnen"));
    }
    EXPECT_TRUE(start.gestartet.isEmpty());
    EXPECT_TRUE(start.geoeffnet.isEmpty());

    // A drive path is mapped onto the base directory.
    Datei_oeffnen(QStringLiteral("D:\\daten\\bt\\carab\\scans\\X.PDF"), heide);
    EXPECT_EQ(start.geoeffnet, QStringList{stamm + QStringLiteral("carab/scans/x.pdf")});
}

TEST_F(DateiOeffnen, DerRahmenHatSeinAutoKaestchen)
{
    QCheckBox* box = mdi->Auto();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Auto"));
    EXPECT_EQ(box->toolTip(), QStringLiteral("Verweisen mit +++ automatisch folgen"));
    EXPECT_FALSE(mdi->automatischFolgen());
    box->click();
    EXPECT_TRUE(mdi->automatischFolgen());
}

TEST_F(DateiOeffnen, ImRahmenMitSeinerHtmlAnsicht)
{
    datei(QStringLiteral("carab/texte/carabus.htm"), QStringLiteral("<html><body>Walby</body></html>"));
    spion.reset();   // the frame's own view from here on
    ASSERT_EQ(Verweisrahmen::programm(), mdi.get());
    Datei_oeffnen(QStringLiteral("carabus.htm"), heide);
    EXPECT_TRUE(mdi->htmlVorne());
    EXPECT_TRUE(mdi->knopfGedrueckt(3));
    EXPECT_FALSE(mdi->Command9()->isVisible());
    mdi->Ansicht_umschalten(QStringLiteral("Text"));
    EXPECT_FALSE(mdi->htmlVorne());
    EXPECT_TRUE(mdi->Command9()->isVisible());
}
