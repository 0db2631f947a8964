// The page build on a large key with figures in an album, cancelled as the
// user cancels it: by a click on the Cancel button of the program's wait,
// through the window system, as soon as the wait is up (the figures are
// numbered and checked against the album then), late in the build and
// while the pages are written. A page of the key already lies on disk and
// stays byte for byte; key, display, figure list and album stay as they
// were. The key is large enough that the wait shows on a fast machine; a
// build that ends before its bar comes to the place must have written the
// whole page, never half of one. Not cancelled, the build writes the page
// with its figures. The pictures are JPEG files made by ImageMagick. How
// soon a Cancel ends the build is measured in bench/schluesselseite.cpp
// (BM_SeiteSpaetAbbrechen).
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "support/warteknopf.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>

#include <functional>
#include <string>

namespace {

constexpr int kPaare = 30000;
constexpr int kAbbildungen = 300;

QString bildname(int k)
{
    return QStringLiteral("abb%1.jpg").arg(k);
}

// A key of many couplets, each naming one of the figures.
QString schluesselMitAbbildungen()
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer {Carabidae}\r\n\r\n");
    for (int i = 1; i <= kPaare; ++i) {
        text += QStringLiteral("#%1\tHalsschild quer [%2] ...%3\r\n"
                               "-\tHalsschild herzförmig, %4Flügeldecken gestreift%5 ...Carabus auratus L.\r\n")
                    .arg(i)
                    .arg(bildname((i - 1) % kAbbildungen + 1))
                    .arg(i < kPaare ? QString::number(i + 1) : QStringLiteral("Cychrus"))
                    .arg(cp1252::zeichen(139))
                    .arg(cp1252::zeichen(155));
    }
    return text;
}

class AbbrechenSeite : public Aufgabenbasis, public ::testing::WithParamInterface<Abbruchstelle>
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        const QString bilder = lauf->gruppe() + QStringLiteral("/bilder/");
        ASSERT_TRUE(QDir().mkpath(bilder));
        ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("40x30"),
                                                                QStringLiteral("gradient:red-blue"),
                                                                bilder + bildname(1)}),
                  0);
        for (int k = 2; k <= kAbbildungen; ++k)
            ASSERT_TRUE(QFile::copy(bilder + bildname(1), bilder + bildname(k)));
        QFile f(lauf->schluessel(QStringLiteral("gross.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(cp1252::kodieren(schluesselMitAbbildungen())) > 0);
        f.close();
        // The key's page from an earlier build.
        ASSERT_TRUE(QDir().mkpath(lauf->gruppe() + QStringLiteral("/texte")));
        QFile alt(seite());
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("<HTML>die alte Seite</HTML>\r\n") > 0);
        alt.close();
        dialoge->echteWarteanzeigen();

        ASSERT_TRUE(lauf->starten(lauf->schluessel(QStringLiteral("gross.txt"))));
        buch = Programmlauf::buch(1);
        ASSERT_TRUE(buch);
        Programmlauf::ereignisse();
        // Opening gathered the figures into the key's album.
        ASSERT_EQ(buch->abba().size(), kAbbildungen);
        ASSERT_EQ(bilder_().size(), kAbbildungen);
    }

    static QByteArray lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A page without the moment it was made.
    static QByteArray ohneUhrzeit(QByteArray seite)
    {
        const qsizetype stelle = seite.indexOf("Letzte Aktualisierung:");
        return stelle < 0 ? seite : seite.remove(stelle, seite.indexOf('<', stelle) - stelle);
    }

    QString seite() const { return lauf->gruppe() + QStringLiteral("/texte/gross.htm"); }

    static QStringList bilder_()
    {
        QStringList namen;
        const int album = Texttabelle::programm()[1].Albumnummer;
        if (album < 1 || !Albumtabelle::programm().vorhanden(album))
            return namen;
        for (int i = 1; i <= Albumtabelle::programm().Bildanzahl(album); ++i)
            namen << Albumtabelle::programm().bild(album, i).Pfad;
        return namen;
    }

    // Runs the page build while a beat watches its wait and clicks Cancel
    // at the place the parameter names. True when it clicked; `nachKlickMs`
    // the work the build did after it (Fadenzeit_ms).
    bool bauenUndAbbrechen(qint64& nachKlickMs, int& geklicktBei)
    {
        auto* befehl = buch->findChild<QAction*>(QStringLiteral("mnuHTML"));
        EXPECT_TRUE(befehl && befehl->isEnabled());
        if (!befehl)
            return false;
        const Abbruchbeobachtung b = Abbrechen_ab(GetParam().abAnteil, [befehl] { befehl->trigger(); });
        nachKlickMs = b.nachKlickMs;
        geklicktBei = b.geklicktBei;
        return b.geklickt();
    }

    QPointer<frmBook> buch;
};

} // namespace

TEST_P(AbbrechenSeite, LaesstAllesWieEsWar)
{
    ASSERT_TRUE(buch);
    const Baum vorher = lauf->baum();
    const QByteArray alteSeite = lesen(seite());
    const QString rohtext = buch->zieltext().text();
    const QByteArray anzeige = buch->r_text().textRTF();
    const QStringList liste = buch->abba();
    const QStringList album = bilder_();
    const bool geaendert = buch->eintrag().Geaendert;

    qint64 nachKlickMs = -1;
    int geklicktBei = -1;
    const bool geklickt = bauenUndAbbrechen(nachKlickMs, geklicktBei);
    EXPECT_FALSE(Gezeigte_Warteanzeige());
    ASSERT_TRUE(buch);
    EXPECT_TRUE(QDir(lauf->gruppe() + QStringLiteral("/texte"))
                    .entryList({QStringLiteral(".gross.htm.*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    if (!geklickt) {
        // The build ended before its bar came so far: the page is whole.
        const QByteArray neu = lesen(seite());
        EXPECT_TRUE(neu.contains(QStringLiteral("#%1").arg(kPaare).toLatin1()));
        EXPECT_TRUE(neu.trimmed().endsWith("</HTML>")) << neu.right(80).toStdString();
        return;
    }
    SCOPED_TRACE(::testing::Message() << "clicked at " << geklicktBei << " %, the build went on for "
                                      << nachKlickMs << " ms of work");
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(GleicheBytes("old page", "page now", alteSeite, lesen(seite())));
    EXPECT_EQ(buch->zieltext().text(), rohtext);
    EXPECT_EQ(buch->r_text().textRTF(), anzeige);
    EXPECT_EQ(buch->abba(), liste);
    EXPECT_EQ(bilder_(), album);
    EXPECT_EQ(buch->eintrag().Geaendert, geaendert);
}

// Not cancelled, the same command writes the page, its figures linked, and
// a second build writes it the same.
TEST_F(AbbrechenSeite, OhneAbbruchGeschrieben)
{
    ASSERT_TRUE(buch);
    auto* befehl = buch->findChild<QAction*>(QStringLiteral("mnuHTML"));
    ASSERT_TRUE(befehl && befehl->isEnabled());
    const QStringList album = bilder_();
    befehl->trigger();
    const QByteArray erste = lesen(seite());
    EXPECT_FALSE(erste.contains("die alte Seite"));
    EXPECT_TRUE(erste.contains(QStringLiteral("#%1").arg(kPaare).toLatin1()));
    EXPECT_TRUE(erste.contains(bildname(kAbbildungen).toLatin1()));
    EXPECT_EQ(bilder_(), album);
    EXPECT_TRUE(QDir(lauf->gruppe() + QStringLiteral("/texte"))
                    .entryList({QStringLiteral(".gross.htm.*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    befehl->trigger();
    EXPECT_TRUE(GleicheBytes("first page", "second page", ohneUhrzeit(erste), ohneUhrzeit(lesen(seite()))));
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

INSTANTIATE_TEST_SUITE_P(Stellen, AbbrechenSeite,
                         ::testing::Values(Abbruchstelle{"Frueh", 0}, Abbruchstelle{"Spaet", 75},
                                           Abbruchstelle{"BeimSchreiben", 92}),
                         Abbruchstellenname);
