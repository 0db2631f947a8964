// Opening a large rich-text key, as the program saved it, cancelled as the
// user cancels it: by a click on the Cancel button of the program's own
// wait, through the window system, early in the opening and late in it. The
// wait is up within half a second, the opening ends soon after the click,
// no window stays and no file changed. Not cancelled, the key shows what
// its rich text holds, as reading it straight into the display shows it.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/dateiliste.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "support/formatierziel_attrappe.h"
#include "support/warteknopf.h"
#include "textwindow/frmbook.h"

#include <QFile>
#include <QFrame>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>

#include <functional>
#include <optional>
#include <string>

namespace {

// Reading rich text goes slower than plain text: fewer couplets than the
// plain key of the other opening test give a wait as long.
constexpr int kPaare = 12000;

// A key of many couplets with figure references, some numbered already,
// formatted as a formatted save leaves it, in the rich text the program
// writes.
QByteArray grosserRtfSchluessel(int paare)
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer {Carabidae}\r\n\r\n");
    for (int i = 1; i <= paare; ++i) {
        text += QStringLiteral("#%1\tHalsschild quer [nebria%2.jpg], Seiten gerundet >>>Nebria ...%3\r\n"
                               "-\tHalsschild herzförmig [Abb.1] ...Carabus auratus L.\r\n")
                    .arg(i)
                    .arg(i % 50)
                    .arg(i < paare ? QString::number(i + 1) : QStringLiteral("Cychrus"));
    }
    RichBox box;
    box.setText(text);
    box.setSelStart(0);
    box.setSelLength(box.length());
    box.setSelAbsatz({300, 600}, 20, -20);
    for (int a = box.find(QStringLiteral("Carabus"), 0); a >= 0; a = box.find(QStringLiteral("Carabus"), a + 1)) {
        box.setSelStart(a);
        box.setSelLength(16);
        box.setSelItalic(true);
        box.setSelColor(Farben::palette(2));
    }
    return box.textRTF();
}

class AbbrechenOeffnen : public Aufgabenbasis, public ::testing::WithParamInterface<Abbruchstelle>
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        QFile f(lauf->schluessel(QStringLiteral("riesig.rtf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(grosserRtfSchluessel(kPaare)) > 0);
        dialoge->echteWarteanzeigen();
    }
};

TEST_P(AbbrechenOeffnen, Rtf)
{
    ASSERT_TRUE(lauf->starten());
    Programmlauf::ereignisse();
    const int offen = Textanzahl();
    ASSERT_GE(offen, 1);
    const int alben = Albumtabelle::programm().Albumanzahl();
    const Baum vorher = lauf->baum();

    std::optional<bool> geoeffnet;
    const Abbruchbeobachtung b = Abbrechen_ab(GetParam().abAnteil, [&] {
        geoeffnet = Bestimmungstabelle_oeffnen(lauf->schluessel(QStringLiteral("riesig.rtf")),
                                               QStringLiteral("riesig.rtf"));
    });

    ASSERT_TRUE(b.aufgetaucht) << "the opening showed no wait";
    EXPECT_LE(b.auftauchenNachMs, 500 + Klickspielraum_ms) << "the wait came up late";
    ASSERT_TRUE(b.geklickt()) << "the opening ended before its bar came to " << GetParam().abAnteil << " %";
    EXPECT_LE(b.nachKlickMs, 500 + Klickspielraum_ms) << "the opening went on after the click";
    EXPECT_FALSE(b.balkenUndHinweis.isEmpty()) << "the waiting label showed no share";
    for (const auto& [balken, hinweis] : b.balkenUndHinweis)
        EXPECT_EQ(balken, hinweis) << "the bar and the waiting label read different shares";
    EXPECT_FALSE(Gezeigte_Warteanzeige()) << "the wait stayed after the opening";
    EXPECT_FALSE(lauf->rahmen().warten()->isVisible()) << "the waiting frame stayed after the opening";

    ASSERT_TRUE(geoeffnet.has_value());
    EXPECT_FALSE(*geoeffnet);
    Programmlauf::ereignisse();
    EXPECT_EQ(Textanzahl(), offen);
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), alben);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

INSTANTIATE_TEST_SUITE_P(Stellen, AbbrechenOeffnen,
                         ::testing::Values(Abbruchstelle{"Frueh", 0}, Abbruchstelle{"Spaet", 60}),
                         Abbruchstellenname);

// A key whose every couplet names a figure of its own, none of them on
// disk: its album gathers them all, each a white picture. As plain text or
// in the rich text the program writes.
QByteArray schluesselMitAbbildungen(int paare, bool rtf)
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer {Carabidae}\r\n\r\n");
    for (int i = 1; i <= paare; ++i) {
        text += QStringLiteral("#%1\tHalsschild quer [abb%1.jpg], Seiten gerundet >>>%2\r\n"
                               "-\tHalsschild herzförmig ...Carabus auratus L.\r\n")
                    .arg(i)
                    .arg(i < paare ? QString::number(i + 1) : QStringLiteral("Cychrus"));
    }
    if (!rtf)
        return cp1252::kodieren(text);
    RichBox box;
    box.setText(text);
    return box.textRTF();
}

class AlbumAbbrechen : public Aufgabenbasis, public ::testing::WithParamInterface<const char*>
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }
};

// Opened through the open dialog, a key with many figures gathers its album
// under the opening's wait: a plain key while its first couplet is
// formatted, a rich-text one once the loader has numbered its figures. A click on
// its Cancel, through the window system, while the album fills undoes the
// opening: no window and no album stay, no backup is written and the recent
// texts are as they were.
TEST_P(AlbumAbbrechen, DerAbbruchNimmtDasOeffnenZurueck)
{
    const QString name = QStringLiteral("abbildungsreich.") + QLatin1String(GetParam());
    {
        QFile f(lauf->schluessel(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)
                    && f.write(schluesselMitAbbildungen(1500, name.endsWith(QLatin1String(".rtf")))) > 0);
    }
    ASSERT_TRUE(lauf->starten());
    dialoge->echteWarteanzeigen();
    Programmlauf::ereignisse();
    const int offen = Textanzahl();
    ASSERT_GE(offen, 1);
    const int alben = Albumtabelle::programm().Albumanzahl();
    const Baum vorher = lauf->baum();
    // The recent texts are kept beside the settings, outside the tree.
    const auto liste = [] {
        QFile f(Dateilisten_Datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray zuletzt = liste();

    // The figures gathered so far into the new key's album.
    const auto gesammelt = [offen] {
        const Texttabelle& texte = Texttabelle::programm();
        const Albumtabelle& a = Albumtabelle::programm();
        if (texte.Textanzahl() <= offen)
            return 0;
        const int album = texte[offen + 1].Albumnummer;
        return album >= 1 && a.vorhanden(album) ? a.Bildanzahl(album) : 0;
    };
    int beimKlick = 0;
    const Abbruchbeobachtung b = Abbrechen_waehrend(
        [&] {
            Programmlauf::schluesselImOeffnenDialog(name);
            Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
        },
        [&](const QProgressDialog&) {
            beimKlick = gesammelt();
            return beimKlick >= 100;
        });
    Programmlauf::ereignisse();

    ASSERT_TRUE(b.geklickt()) << "the album filled without a wait to cancel";
    EXPECT_LT(beimKlick, 1500);
    EXPECT_LE(b.nachKlickMs, 500 + Klickspielraum_ms) << "the opening went on after the click";
    EXPECT_FALSE(Gezeigte_Warteanzeige()) << "the wait stayed after the opening";
    EXPECT_EQ(Textanzahl(), offen);
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), alben);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_EQ(liste(), zuletzt);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

INSTANTIATE_TEST_SUITE_P(Arten, AlbumAbbrechen, ::testing::Values("txt", "rtf"));

class OeffnenRtf : public Aufgabenbasis
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }
};

// Opened as the user opens a key given to the program, the display holds
// what reading the rich text straight into it and numbering its figures
// give, and the raw text the text before the numbering.
TEST_F(OeffnenRtf, ZeigtWasDasRtfHaelt)
{
    const QByteArray rtf = grosserRtfSchluessel(300);
    const QString pfad = lauf->schluessel(QStringLiteral("formatiert.rtf"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(rtf) > 0);
    }
    ASSERT_TRUE(lauf->starten(pfad));
    Programmlauf::ereignisse();
    QPointer<frmBook> buch = Programmlauf::buch(Textanzahl());
    ASSERT_TRUE(buch);
    ASSERT_EQ(buch->eintrag().Dateiname, QStringLiteral("formatiert.rtf"));

    FormatierzielAttrappe soll;
    soll.satz.Albumnummer = 0;
    soll.r_text.setFont(buch->r_text().font());
    soll.r_text.setTextRTF(rtf);
    const QString rohtext = soll.r_text.text();
    Abbildungen_nummerieren(soll, Albumtabelle::programm());

    EXPECT_TRUE(buch->fliesstext());
    EXPECT_EQ(buch->zieltext().text(), rohtext);
    EXPECT_EQ(buch->r_text().text(), soll.r_text.text());
    EXPECT_EQ(buch->r_text().textRTF(), soll.r_text.textRTF());
    EXPECT_EQ(buch->abba(), soll.abba);
    EXPECT_TRUE(buch->r_text().text().contains(QStringLiteral("[Abb.2]")));
    EXPECT_FALSE(buch->eintrag().Geaendert);
    EXPECT_FALSE(buch->eintrag().Fixieren_offen);
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

} // namespace
