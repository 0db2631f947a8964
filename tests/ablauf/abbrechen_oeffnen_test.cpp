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
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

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

// A key whose first `mitAbbildung` couplets name a figure of their own
// (all of them when -1), none of them on disk: its album gathers them all,
// each a white picture. As plain text or in the rich text the program
// writes.
QByteArray schluesselMitAbbildungen(int paare, bool rtf, int mitAbbildung = -1)
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer {Carabidae}\r\n\r\n");
    for (int i = 1; i <= paare; ++i) {
        const QString abbildung = mitAbbildung < 0 || i <= mitAbbildung ? QStringLiteral(" [abb%1.jpg]").arg(i)
                                                                        : QString();
        text += QStringLiteral("#%1\tHalsschild quer%2, Seiten gerundet >>>%3\r\n"
                               "-\tHalsschild herzförmig ...Carabus auratus L.\r\n")
                    .arg(i)
                    .arg(abbildung)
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

    // Opens a key of 1500 figures, of the parameter's kind, through the open
    // dialog and clicks the Cancel of its wait, through the window system,
    // once its album holds 100 of them; the first `varianten` figures are on
    // disk only as a GIF of the same name, made by ImageMagick, which the
    // gathering takes in their place, rewriting the key's references. Then
    // the opening must be undone: no question, no window and no album stay,
    // no file changed, no backup is written and the recent texts are as they
    // were.
    void abbrechenUndPruefen(int varianten)
    {
        const QString name = QStringLiteral("abbildungsreich.") + QLatin1String(GetParam());
        {
            QFile f(lauf->schluessel(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)
                        && f.write(schluesselMitAbbildungen(1500, name.endsWith(QLatin1String(".rtf")))) > 0);
        }
        const QString bilder = lauf->gruppe() + QStringLiteral("/bilder/");
        for (int i = 1; i <= varianten; ++i) {
            const QString gif = bilder + QStringLiteral("abb%1.gif").arg(i);
            if (i == 1)
                ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                            {QStringLiteral("-size"), QStringLiteral("24x16"),
                                             QStringLiteral("xc:red"), gif}),
                          0);
            else
                ASSERT_TRUE(QFile::copy(bilder + QStringLiteral("abb1.gif"), gif));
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
        bool geaendertBeimKlick = false;
        const Abbruchbeobachtung b = Abbrechen_waehrend(
            [&] {
                Programmlauf::schluesselImOeffnenDialog(name);
                Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
            },
            [&](const QProgressDialog&) {
                beimKlick = gesammelt();
                if (beimKlick < 100)
                    return false;
                geaendertBeimKlick = Texttabelle::programm()[offen + 1].Geaendert;
                return true;
            });
        Programmlauf::ereignisse();

        ASSERT_TRUE(b.geklickt()) << "the album filled without a wait to cancel";
        EXPECT_LT(beimKlick, 1500);
        EXPECT_EQ(geaendertBeimKlick, varianten > 0) << "a variant taken marks the key changed";
        EXPECT_LE(b.nachKlickMs, 500 + Klickspielraum_ms) << "the opening went on after the click";
        EXPECT_FALSE(Gezeigte_Warteanzeige()) << "the wait stayed after the opening";
        EXPECT_EQ(Textanzahl(), offen);
        EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), alben);
        EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
        EXPECT_EQ(liste(), zuletzt);
        EXPECT_TRUE(dialoge->alleBeantwortet());
    }
};

// A plain key while its first couplet is formatted, a rich-text one once the
// loader has numbered its figures.
TEST_P(AlbumAbbrechen, DerAbbruchNimmtDasOeffnenZurueck)
{
    abbrechenUndPruefen(0);
}

// The gathering has taken a variant for a missing figure, rewriting the
// key's reference, when Cancel is clicked: the rewritten key is not offered
// for saving, and the key file stays as it was.
TEST_P(AlbumAbbrechen, NachEinerGenommenenVarianteFragtNichts)
{
    abbrechenUndPruefen(5);
}

INSTANTIATE_TEST_SUITE_P(Arten, AlbumAbbrechen, ::testing::Values("txt", "rtf"));

class ImDeutschenProgramm : public Aufgabenbasis
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }
};

class WarteBeimOeffnen : public ImDeutschenProgramm
{
};

class OeffnenRtf : public ImDeutschenProgramm
{
};

// Opening a plain key of many couplets, the first of them with figures,
// through the open dialog: reading it, filling its window and gathering its
// first couplet's album take a while each. The wait that shows comes up once
// and stays up until the key is open: no moment between two steps leaves
// the user without its box and its Cancel, nor without the waiting frame.
// A watch every few milliseconds sees each moment the opening lets events
// run; only the box's coming back after it went counts, not how long
// anything took.
TEST_F(WarteBeimOeffnen, BleibtBisZumEnde)
{
    const QString name = QStringLiteral("lang.txt");
    {
        QFile f(lauf->schluessel(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(schluesselMitAbbildungen(60000, false, 3000)) > 0);
    }
    ASSERT_TRUE(lauf->starten());
    dialoge->echteWarteanzeigen();
    Programmlauf::ereignisse();
    const int offen = Textanzahl();

    int boxGekommen = 0;
    int rahmenGekommen = 0;
    bool boxDa = false;
    bool rahmenDa = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const bool box = Gezeigte_Warteanzeige() != nullptr;
        const bool rahmen = lauf->rahmen().warten()->isVisible();
        boxGekommen += box && !boxDa;
        rahmenGekommen += rahmen && !rahmenDa;
        boxDa = box;
        rahmenDa = rahmen;
    });
    takt.start(5);
    Programmlauf::schluesselImOeffnenDialog(name);
    Programmlauf::menue(lauf->rahmen(), {QStringLiteral("Datei"), QStringLiteral("Text öffnen")});
    takt.stop();
    Programmlauf::ereignisse();

    ASSERT_EQ(Textanzahl(), offen + 1);
    EXPECT_EQ(Programmlauf::buch(offen + 1)->eintrag().Dateiname, name);
    ASSERT_GE(boxGekommen, 1) << "the opening showed no wait";
    EXPECT_EQ(boxGekommen, 1) << "the wait's box went and came back";
    EXPECT_EQ(rahmenGekommen, 1) << "the waiting frame went and came back";
    EXPECT_FALSE(Gezeigte_Warteanzeige()) << "the wait stayed after the opening";
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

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
