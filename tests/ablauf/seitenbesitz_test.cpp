// Two keys of today's sample group whose pages bear the same name:
// "carabus.alt.txt" beside "carabus.txt" would write "texte/carabus.htm" as
// well. With the page of carabus.txt built, "&HTML erzeugen" in either key's
// window is refused with a message naming both keys, and every file of the
// group stays as it was, the page byte for byte. The HTML view of
// carabus.alt.txt ("HTML Seite") looks for the page its build writes,
// "texte/carabus.htm", and shows it.
#include "ablauf/ablauf.h"

#include "htmlview/frmhttp.h"
#include "mainwindow/frmmdi.h"
#include "textwindow/frmbook.h"

#include <QFile>
#include <QPushButton>
#include <QUrl>

namespace {

class Seitenbesitz : public Aufgabe
{
protected:
    Programmlauf::Gruppe gruppe() const override { return Programmlauf::Gruppe::Vorfuehrung; }

    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(lauf->starten());
        ASSERT_NE(Programmlauf::buch(1), nullptr);
    }

    QString seite() const { return lauf->gruppe() + QStringLiteral("/texte/carabus.htm"); }

    static QByteArray lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void bauen(frmBook& buch)
    {
        Programmlauf::menue(buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    }

    // "&HTML erzeugen" in `buch` is refused naming both keys, and the group's
    // files stay as they were; only the key's backup (`sicherung`), which the
    // command writes of a changed key before it builds, may be new.
    void verweigert(frmBook& buch, const QString& anderer, const QString& sicherung)
    {
        const Baum vorher = lauf->baum();
        const qsizetype gefragt = dialoge->protokoll().size();
        dialoge->meldung(anderer);
        bauen(buch);
        EXPECT_TRUE(dialoge->alleBeantwortet());
        ASSERT_EQ(dialoge->protokoll().size(), gefragt + 1);
        const QString meldung = dialoge->protokoll().constLast().text;
        EXPECT_TRUE(meldung.contains(lauf->schluessel(QStringLiteral("carabus.txt")))) << meldung;
        EXPECT_TRUE(meldung.contains(lauf->schluessel(QStringLiteral("carabus.alt.txt")))) << meldung;
        QStringList unterschiede = Unterschiede(vorher, lauf->baum());
        unterschiede.removeIf([&](const QString& u) { return u.sliced(2) == baumpfad(sicherung); });
        EXPECT_EQ(unterschiede, QStringList());
        EXPECT_TRUE(GleicheBytes("page before", "page now", vorher.at(QStringLiteral("carab/texte/carabus.htm")),
                                 lesen(seite())));
    }
};

} // namespace

TEST_P(Seitenbesitz, ZweiSchluesselMitDerselbenSeiteWerdenVerweigert)
{
    frmBook* carabus = Programmlauf::buch(1);
    bauen(*carabus);
    const QByteArray ersteSeite = lesen(seite());
    ASSERT_FALSE(ersteSeite.isEmpty());
    ASSERT_TRUE(dialoge->alleBeantwortet());

    // A copy of the key kept under a longer name.
    ASSERT_TRUE(QFile::copy(lauf->schluessel(QStringLiteral("carabus.txt")),
                            lauf->schluessel(QStringLiteral("carabus.alt.txt"))));
    verweigert(*carabus, lauf->schluessel(QStringLiteral("carabus.alt.txt")), QStringLiteral("carabus.tmp"));

    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("carabus.alt.txt"));
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    frmBook* alt = Programmlauf::aktuellesBuch();
    ASSERT_NE(alt, nullptr);
    ASSERT_NE(alt, carabus);
    verweigert(*alt, lauf->schluessel(QStringLiteral("carabus.txt")), QStringLiteral("carabus.alt.tmp"));
    EXPECT_TRUE(GleicheBytes("first page", "page now", ersteSeite, lesen(seite())));

    // The HTML view of the copy shows the page of its name.
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Command9")));
    frmHTTP* http = lauf->rahmen().HTTP();
    const QUrl erwartet = QUrl::fromLocalFile(seite());
    EXPECT_TRUE(Programmlauf::warten(
        [http, erwartet] { return http->seitenadresse().adjusted(QUrl::RemoveFragment) == erwartet; }, 15000))
        << http->seitenadresse().toString();
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Seitenbesitz);
