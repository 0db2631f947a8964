// Framed pages in a group that has never had its frame pages' folder: today's
// sample group, with frames switched on in the settings. "&HTML erzeugen"
// makes the group's missing folders as making the group current does, and
// writes the frameset page and both frame pages.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "textwindow/frmbook.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

class Rahmenseiten : public Aufgabenbasis
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(ausgabe(), Programmlauf::Einstellungen::Beispiel,
                                              Programmlauf::Gruppe::Vorfuehrung);
        dialoge.emplace();
        lauf->einstellen(QStringLiteral("html1"), QStringLiteral("frames"), QStringLiteral("1"));
    }
};

} // namespace

TEST_F(Rahmenseiten, HtmlErzeugenLegtDenFehlendenOrdnerDerRahmenseitenAn)
{
    ASSERT_FALSE(QFileInfo::exists(lauf->gruppe() + QStringLiteral("/tabellen")));
    ASSERT_TRUE(lauf->starten());
    frmBook& buch = *Programmlauf::buch(1);
    ASSERT_TRUE(Programmlauf::angezeigt(buch).contains(QStringLiteral("#1\tOberseite lebhaft"))) << Programmlauf::angezeigt(buch);
    const Baum vorher = lauf->baum();

    Programmlauf::menue(buch, {QStringLiteral("Bearbeiten"), QStringLiteral("HTML erzeugen")});
    // Nothing is asked or reported: any message would have failed the step.
    EXPECT_TRUE(dialoge->alleBeantwortet());

    const Baum nachher = lauf->baum();
    const QStringList neu = Unterschiede(vorher, nachher);
    for (const char* pfad : {"+ carab/tabellen/", "+ carab/tabellen/header_carabus.htm",
                             "+ carab/tabellen/body_carabus.htm", "+ carab/texte/carabus.htm"})
        EXPECT_TRUE(neu.contains(QLatin1String(pfad))) << pfad << "\n" << neu.join(QLatin1Char('\n'));

    // The frameset page names its frames letter for letter as they lie on
    // disk, and each holds its part of the key.
    const QString rahmen = Als_Text(nachher.at(QStringLiteral("carab/texte/carabus.htm")));
    static const QRegularExpression quelle(QStringLiteral("<FRAME NAME=\"(\\w+)\"[^>]*SRC=\"\\.\\./([^\"]+)\""));
    QStringList frames;
    for (auto it = quelle.globalMatch(rahmen); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString datei = QStringLiteral("carab/") + m.captured(2);
        frames << m.captured(1);
        ASSERT_TRUE(nachher.count(datei)) << datei;
    }
    EXPECT_EQ(frames, (QStringList{QStringLiteral("header"), QStringLiteral("Haupttext")}));
    EXPECT_TRUE(Als_Text(nachher.at(QStringLiteral("carab/tabellen/body_carabus.htm")))
                    .contains(QStringLiteral("Oberseite lebhaft metallisch")));
}
