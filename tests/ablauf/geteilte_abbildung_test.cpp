// Two keys of a group that show the same TIFF figure, made by ImageMagick:
// whichever key's page is built first makes the web copy and moves the
// source into "bilder/Originale"; the other key takes that copy as it lies,
// and each reference keeps the form its author wrote it in. The key texts
// are compared letter for letter once saved.
#include "ablauf/ablauf.h"

#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>

namespace {

class GeteilteAbbildung : public Aufgabe
{
protected:
    QString bilder() const { return lauf->gruppe() + QStringLiteral("/bilder/"); }

    QByteArray datei(const QString& pfad) const
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The sample key `name` with `alt` replaced by `neu` before the program
    // starts; its bytes then.
    QByteArray schluesselAendern(const QString& name, const QByteArray& alt, const QByteArray& neu) const
    {
        QByteArray text = datei(lauf->schluessel(name));
        EXPECT_TRUE(text.contains(alt)) << name << " " << alt.constData();
        text.replace(alt, neu);
        QFile f(lauf->schluessel(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size());
        return text;
    }

    // A 24-bit TIFF: its web copy is a JPEG.
    void tiffMachen()
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                    {QStringLiteral("-size"), QStringLiteral("80x60"), QStringLiteral("plasma:fractal"),
                                     QStringLiteral("-seed"), QStringLiteral("7"), QStringLiteral("-depth"),
                                     QStringLiteral("8"), QStringLiteral("-type"), QStringLiteral("TrueColor"),
                                     bilder() + QStringLiteral("pronotum.tif")}),
                  0);
    }

    // The files of the group's picture folder and of its "Originale".
    QStringList bilderordner() const
    {
        QStringList namen = QDir(bilder()).entryList(QDir::Files);
        for (const QString& n : QDir(bilder() + QStringLiteral("Originale")).entryList(QDir::Files))
            namen << QStringLiteral("Originale/") + n;
        namen.sort();
        return namen;
    }

    QStringList erwartetesBilderordner() const
    {
        QStringList namen{QStringLiteral("Originale/pronotum.tif"), QStringLiteral("carabus_auratus.png"),
                          QStringLiteral("carabus_kette.png"), QStringLiteral("cychrus_kopf.png"),
                          QStringLiteral("pronotum.jpg")};
        namen.sort();
        return namen;
    }

    void seiteBauen(int text)
    {
        frmBook* buch = Programmlauf::buch(text);
        ASSERT_NE(buch, nullptr);
        // Cychrus links a key the group does not have; the build names it.
        if (text == 2)
            dialoge->meldung(QStringLiteral(">>>Carabus (Auswahl)"));
        Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    }

    // Carabus's couplet 5 leads to the Cychrus key.
    static void cychrusOeffnen()
    {
        frmBook& carabus = *Programmlauf::buch(1);
        Programmlauf::klickeInText(carabus, QStringLiteral("...4"));
        Programmlauf::klickeInText(carabus, QStringLiteral("...5"));
        Programmlauf::klickeInText(carabus, QStringLiteral(">>>Cychrus"));
        ASSERT_EQ(Textanzahl(), 2);
    }

    QString seite(const QString& name) const
    {
        const QString pfad = englisch() ? QStringLiteral("/tabellen/body_") : QStringLiteral("/texte/");
        return QString::fromLatin1(datei(lauf->gruppe() + pfad + name));
    }

    static QByteArray ersetzt(QByteArray text, const QByteArray& alt, const QByteArray& neu)
    {
        return text.replace(alt, neu);
    }
};

} // namespace

// Both keys open before either page is built, as when the author follows
// ">>>Cychrus" first. Carabus shows PNG figures before the TIFF, which the
// album leaves out: the web copy still renames the TIFF's references only.
TEST_P(GeteilteAbbildung, DerZweiteSchluesselNimmtDieWebkopieDesErsten)
{
    const QByteArray carabus = schluesselAendern(QStringLiteral("carabus.txt"), "[cychrus_kopf.png]", "[pronotum.tif]");
    const QByteArray cychrus = schluesselAendern(QStringLiteral("cychrus.txt"), "[cychrus_kopf.png]", "[pronotum.tif]");
    tiffMachen();
    ASSERT_TRUE(lauf->starten());
    cychrusOeffnen();
    if (HasFatalFailure())
        return;

    seiteBauen(1);
    ASSERT_EQ(bilderordner(), erwartetesBilderordner());
    const QByteArray webkopie = datei(bilder() + QStringLiteral("pronotum.jpg"));
    seiteBauen(2);
    // Built again, both: still the one copy, as it was.
    seiteBauen(1);
    seiteBauen(2);
    EXPECT_EQ(bilderordner(), erwartetesBilderordner());
    EXPECT_EQ(datei(bilder() + QStringLiteral("pronotum.jpg")), webkopie);
    for (const QString& name : {QStringLiteral("carabus.htm"), QStringLiteral("cychrus.htm")}) {
        EXPECT_TRUE(seite(name).contains(QStringLiteral("../bilder/pronotum.jpg"))) << name;
        EXPECT_FALSE(seite(name).contains(QStringLiteral("pronotum1"))) << name;
    }

    for (int text : {1, 2})
        Programmlauf::klicken(Programmlauf::buch(text)->Sichern());
    EXPECT_PRED_FORMAT2(GleicheBytes, datei(lauf->schluessel(QStringLiteral("carabus.txt"))),
                        ersetzt(carabus, "[pronotum.tif]", "[pronotum.jpg]"));
    EXPECT_PRED_FORMAT2(GleicheBytes, datei(lauf->schluessel(QStringLiteral("cychrus.txt"))),
                        ersetzt(cychrus, "[pronotum.tif]", "[pronotum.jpg]"));
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

// Cychrus opened only after Carabus's page moved the TIFF away: its figure
// is found as the web copy, and the raw text, the backup the page build
// writes and the saved key name it as the author wrote it (a bare name, and
// in the German program a path below the base directory), also after an
// edit carried into the raw text. No path of this machine enters the key.
TEST_P(GeteilteAbbildung, DerSpaeterGeoeffneteSchluesselNenntDieKopieWieSeinAutor)
{
    schluesselAendern(QStringLiteral("carabus.txt"), "[cychrus_kopf.png]", "[pronotum.tif]");
    QByteArray cychrus = englisch() ? schluesselAendern(QStringLiteral("cychrus.txt"), "[cychrus_kopf.png]",
                                                        "[pronotum.tif]")
                                    : schluesselAendern(QStringLiteral("cychrus.txt"), "[cychrus_kopf.png]",
                                                        "[carab/bilder/pronotum.tif]");
    if (!englisch())
        cychrus = schluesselAendern(QStringLiteral("cychrus.txt"), "Schultern verrundet",
                                    "Schultern verrundet [pronotum.tif]");
    tiffMachen();
    ASSERT_TRUE(lauf->starten());
    seiteBauen(1);
    ASSERT_EQ(bilderordner(), erwartetesBilderordner());

    cychrusOeffnen();
    if (HasFatalFailure())
        return;
    frmBook& buch = *Programmlauf::buch(2);
    Programmlauf::klickeInText(buch, QStringLiteral("deutlich"), 0);
    Programmlauf::tippen(QStringLiteral("sehr "));
    Programmlauf::klicken(buch.Edit());
    seiteBauen(2);
    EXPECT_EQ(bilderordner(), erwartetesBilderordner());

    const QByteArray erwartet =
        ersetzt(ersetzt(cychrus, "pronotum.tif]", "pronotum.jpg]"), "hinten deutlich", "hinten sehr deutlich");
    const QString sicherung = lauf->schluessel(QStringLiteral("cychrus.tmp"));
    EXPECT_PRED_FORMAT2(GleicheBytes, datei(sicherung), erwartet);
    Programmlauf::klicken(buch.Sichern());
    EXPECT_PRED_FORMAT2(GleicheBytes, datei(lauf->schluessel(QStringLiteral("cychrus.txt"))), erwartet);
    EXPECT_FALSE(buch.zieltext().text().contains(lauf->stamm()));
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(GeteilteAbbildung);
