// Struck-through text in a key's display. The author strikes a passage of the
// sample key carabidae.txt and saves: the key is kept as formatted text, the
// struck passage struck there and nothing else changed; opened again, the
// display shows the strike.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "platform/rtf.h"
#include "shared/texttabelle.h"
#include "support/dokumentvergleich.h"
#include "textwindow/frmbook.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>

namespace {

using Antwort = Dialoge::Antwort;

// The passage struck: the start of the second lead of couplet 1. The same
// words begin the second lead of couplet 5, which stays as it is.
const QString kGestrichen = QStringLiteral("Augen norm");
const QString kZeile = QStringLiteral("-\tAugen normal, Oberlippe dunkel");

class Durchstreichen : public Aufgabe
{
protected:
    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(ausgabe(), Programmlauf::Einstellungen::Beispiel,
                                              Programmlauf::Gruppe::Vorfuehrung);
        dialoge.emplace();
        ASSERT_TRUE(lauf->starten(lauf->schluessel(QStringLiteral("carabidae.txt"))));
        buch = Programmlauf::buch(1);
        ASSERT_NE(buch, nullptr);
        vorher = lauf->baum();
    }

    QString datei(const QString& name) const { return baumpfad(name); }

    // The user selects the passage in the display of `fenster`, as shown in
    // couplet 1, and clicks the strike-through button (or the one that
    // clears it).
    static void streichen(frmBook& fenster, bool an)
    {
        Programmlauf::klickeInText(fenster, kGestrichen, 0);
        for (qsizetype i = 0; i < kGestrichen.size(); ++i)
            Programmlauf::taste(Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(fenster.r_text().selText(), kGestrichen);
        auto* knopf = fenster.findChild<QPushButton*>(an ? QStringLiteral("Command5") : QStringLiteral("Command8"));
        ASSERT_NE(knopf, nullptr);
        Programmlauf::klicken(knopf);
    }

    // The struck-through characters of a document: where each run starts,
    // and its text.
    static QList<QPair<int, QString>> gestrichen(const QTextDocument& dokument)
    {
        QList<QPair<int, QString>> laeufe;
        for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().fontStrikeOut())
                    laeufe.append({it.fragment().position(), it.fragment().text()});
        return laeufe;
    }

    // The close button in the title bar of the key window's frame.
    static void schliessen(frmBook& fenster)
    {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster.parentWidget());
        ASSERT_NE(rahmen, nullptr);
        const QPoint knopf = Programmlauf::schliessknopf(rahmen).center();
        QTest::mouseMove(rahmen, knopf);
        Programmlauf::klicken(rahmen, knopf);
    }

    static std::unique_ptr<QTextDocument> gelesen(const QByteArray& rtfDaten)
    {
        auto dokument = std::make_unique<QTextDocument>();
        QTextCursor cursor(dokument.get());
        const rtf::Ergebnis ergebnis = rtf::lesen(rtfDaten, cursor, rtf::Ziel::Dokument);
        EXPECT_TRUE(ergebnis.ok && ergebnis.vollstaendig) << ergebnis.fehler;
        return dokument;
    }

    // The save of a display with struck text: the formatted file, the plain
    // file kept, no page.
    void gestrichenSpeichern()
    {
        dialoge->meldung(wort("Soll die Nur-Text Datei als formatierter Text gespeichert werden ?",
                              "Should the text-only file be saved as formatted text ?"),
                         Antwort::Ja)
            .meldung(wort("Sollen die Änderungen in carabidae.txt in den Rohtext übertragen werden",
                          "Should the changes carabidae.txt transfer to raw text"),
                     Antwort::Ja)
            .meldung(wort("Sie haben noch durchgestrichenen Text in der Tabelle stehen",
                          "There are still crossed out text passages remaining"))
            .meldung(wort("Soll die Datei ", "Shuold the file "), Antwort::Nein)
            .meldung(wort("Soll der Text auch als HTML-Datei gespeichert werden?", "Should the text be saved as HTML?"),
                     Antwort::Nein);
        Programmlauf::klicken(buch->Sichern());
        EXPECT_TRUE(dialoge->alleBeantwortet());
    }

    Baum vorher;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Durchstreichen, GestrichenGespeichertUndWiederGeoeffnet)
{
    const QString angezeigt = buch->r_text().text();
    ASSERT_TRUE(angezeigt.contains(kZeile)) << angezeigt;
    streichen(*buch, true);
    gestrichenSpeichern();

    // Only the formatted key came; the plain key is as it was.
    const QString rtfDatei = datei(QStringLiteral("carabidae.rtf"));
    const Baum nachher = lauf->baum();
    ASSERT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("+ ") + rtfDatei});
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname, QStringLiteral("carabidae.rtf"));
    // The display still shows the strike, and the file holds all the display
    // shows: nothing is left to carry into the raw text, and "Fixieren" has
    // its face again.
    EXPECT_EQ(gestrichen(*buch->r_text().dokument()).size(), 1);
    EXPECT_FALSE(Texttabelle::programm()[1].Fixieren_offen);
    EXPECT_FALSE(Texttabelle::programm()[1].Geaendert);
    EXPECT_FALSE(buch->editFarbe().isValid()) << buch->editFarbe().name().toStdString();
    EXPECT_FALSE(buch->sichernFarbe().isValid()) << buch->sichernFarbe().name().toStdString();

    // In the file: the passage struck, once, where couplet 1 has it.
    const QByteArray mitStrich = nachher.at(rtfDatei);
    EXPECT_TRUE(mitStrich.contains("\\strike")) << mitStrich.left(400).toStdString();
    const std::unique_ptr<QTextDocument> a = gelesen(mitStrich);
    const QString text = a->toPlainText();
    const int stelle = int(text.indexOf(kZeile)) + 2;
    ASSERT_GE(stelle, 2) << text;
    EXPECT_GT(text.indexOf(QStringLiteral("-\tAugen normal, Halsschild breit")), stelle);
    EXPECT_EQ(gestrichen(*a), (QList<QPair<int, QString>>{{stelle, kGestrichen}}));

    // Opened again from the open dialog after the window was closed (which
    // asks nothing: nothing is pending): the display shows the struck
    // passage as the author left it.
    schliessen(*buch);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    ASSERT_EQ(Textanzahl(), 0);
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("carabidae.rtf"));
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    ASSERT_EQ(Textanzahl(), 1);
    buch = Programmlauf::buch(1);
    const QList<QPair<int, QString>> wieder = gestrichen(*buch->r_text().dokument());
    ASSERT_EQ(wieder.size(), 1);
    EXPECT_EQ(wieder.front().second, kGestrichen);
    const QString neuAngezeigt = buch->r_text().text();
    EXPECT_EQ(neuAngezeigt.mid(RichBox::lfZuCrLf(text).indexOf(kZeile) + 2, kGestrichen.size()), kGestrichen);

    // Nothing else changed: the strike cleared and saved again gives the same
    // file with the passage not struck.
    streichen(*buch, false);
    dialoge->meldung(wort("Sollen die Änderungen in carabidae.rtf in den Rohtext übertragen werden",
                          "Should the changes carabidae.rtf transfer to raw text"),
                     Antwort::Nein)
        .meldung(wort("Soll die Datei ", "Shuold the file "), Antwort::Nein)
        .meldung(wort("Soll der Text auch als HTML-Datei gespeichert werden?", "Should the text be saved as HTML?"),
                 Antwort::Nein);
    Programmlauf::klicken(buch->Sichern());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const QByteArray ohneStrich = lauf->baum().at(rtfDatei);
    EXPECT_FALSE(ohneStrich.contains("\\strike"));
    const std::unique_ptr<QTextDocument> b = gelesen(ohneStrich);
    QTextCursor c(b.get());
    c.setPosition(stelle);
    c.setPosition(stelle + int(kGestrichen.size()), QTextCursor::KeepAnchor);
    QTextCharFormat strich;
    strich.setFontStrikeOut(true);
    c.mergeCharFormat(strich);
    Dokumente_gleich(*b, *a);
}

// A word typed into the display beside the strike cannot reach the raw text
// (the strike refuses the carry-over), so the formatted file lacks it: the
// edit stays pending after the save, and closing asks for it.
TEST_P(Durchstreichen, EineEingabeNebenDemStrichBleibtOffen)
{
    Programmlauf::klickeInText(*buch, QStringLiteral("Oberlippe"), 0);
    Programmlauf::tippen(QStringLiteral("hell "));
    streichen(*buch, true);
    gestrichenSpeichern();
    const QString rtfDatei = datei(QStringLiteral("carabidae.rtf"));
    const Baum nachher = lauf->baum();
    ASSERT_TRUE(nachher.count(rtfDatei)) << Pfade(nachher);
    EXPECT_FALSE(gelesen(nachher.at(rtfDatei))->toPlainText().contains(QStringLiteral("hell Oberlippe")));
    EXPECT_TRUE(Texttabelle::programm()[1].Fixieren_offen);
    EXPECT_TRUE(buch->editFarbe().isValid());

    dialoge->meldung(wort("Sollen die Änderungen in carabidae.rtf in den Rohtext übertragen werden",
                          "Should the changes carabidae.rtf transfer to raw text"),
                     Antwort::Nein);
    schliessen(*buch);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Textanzahl(), 0);
}

AUFGABE_IN_BEIDEN_AUSGABEN(Durchstreichen);
