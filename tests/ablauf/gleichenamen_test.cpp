// Figure files whose names differ only in letter case: the key's reference
// matches none of them exactly. "&HTML erzeugen" links the one the folder's
// sorted listing gives first, as every lookup on disk finds it, whatever
// order the files were made in; built twice, the files made afresh in the
// other order between the builds.
#include "ablauf/ablauf.h"

#include "textwindow/frmbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace {

class GleicheNamen : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(lauf->schluesselAendern({{"[carabus_auratus.png]", "[habitus.jpg]"}}));
        // Enough other figures that the listing is not sorted by plain insertion.
        ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("40x30"),
                                                                 QStringLiteral("plasma:fractal"), vorlage()}),
                  0);
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(QFile::copy(vorlage(), bilder() + QStringLiteral("h%1.jpg").arg(i)));
    }

    QString bilder() const { return lauf->gruppe() + QStringLiteral("/bilder/"); }
    QString vorlage() const { return lauf->ort() + QStringLiteral("/vorlage.jpg"); }

    // The three names, made by ImageMagick in the given order.
    void machen(const QStringList& namen)
    {
        for (const QString& n : namen) {
            QFile::remove(bilder() + n);
            ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                        {QStringLiteral("-size"), QStringLiteral("30x20"),
                                         QStringLiteral("gradient:red-blue"), bilder() + n}),
                      0)
                << n;
        }
    }

    // The name the folder's sorted listing gives first for "habitus.jpg".
    QString ersterDerListe() const
    {
        const QStringList namen =
            QDir(bilder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const auto e = std::find_if(namen.begin(), namen.end(), [](const QString& n) {
            return n.compare(QLatin1String("habitus.jpg"), Qt::CaseInsensitive) == 0;
        });
        return e == namen.end() ? QString() : *e;
    }

    QString seite() const
    {
        QFile f(lauf->gruppe() + (englisch() ? QStringLiteral("/tabellen/body_carabus.htm")
                                             : QStringLiteral("/texte/carabus.htm")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

} // namespace

TEST_P(GleicheNamen, DieSeiteVerlinktDenErstenNamenDerSortiertenListe)
{
    const QStringList namen{QStringLiteral("Habitus.jpg"), QStringLiteral("HABITUS.JPG"), QStringLiteral("habitus.Jpg")};
    machen(namen);
    ASSERT_TRUE(lauf->starten());
    frmBook* buch = Programmlauf::buch(1);
    ASSERT_NE(buch, nullptr);
    QStringList andersherum = namen;
    std::reverse(andersherum.begin(), andersherum.end());
    for (const QStringList& reihenfolge : {namen, andersherum}) {
        SCOPED_TRACE(reihenfolge.join(u' ').toStdString());
        machen(reihenfolge);
        const QString erster = ersterDerListe();
        ASSERT_TRUE(namen.contains(erster)) << erster;
        Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
        const QString html = seite();
        EXPECT_TRUE(html.contains(QStringLiteral("SRC=\"../bilder/") + erster + u'"')) << erster;
        for (const QString& n : namen) {
            if (n != erster) {
                EXPECT_FALSE(html.contains(QStringLiteral("../bilder/") + n)) << n;
            }
        }
    }
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(GleicheNamen);
