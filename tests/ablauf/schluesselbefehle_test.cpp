// Task 3: the key's own commands. Renumbering from a start number, removing
// the database pointers, renaming and saving under the new name, deleting and
// saving the key again, and a new key written from scratch: three couplets
// typed, formatted and saved.
// Each changes exactly the files it names.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

namespace {

using Antwort = Dialoge::Antwort;

class Schluesselbefehle : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        vorher = lauf->baum();
        original = vorher.at(datei(QStringLiteral("carabus.txt")));
    }

    QString datei(const QString& name) const { return baumpfad(name); }
    QString bearbeiten() const { return wort("Bearbeiten", "Edit"); }

    // The sample key with every lead number, and every number a result or
    // link names, moved up by `um`.
    QByteArray umnummeriert(int um) const
    {
        QString text = Als_Text(original);
        static const QRegularExpression nummer(QStringLiteral("(#|\\.\\.\\.)(\\d+)"));
        QString neu;
        qsizetype bis = 0;
        for (auto it = nummer.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            neu += text.mid(bis, m.capturedStart(2) - bis) + QString::number(m.captured(2).toInt() + um);
            bis = m.capturedEnd(2);
        }
        return cp1252::kodieren(neu + text.mid(bis));
    }

    Baum vorher;
    QByteArray original;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Schluesselbefehle, NeuNumerierenAbFuenfUndSpeichern)
{
    dialoge->eingabe(QStringLiteral("Startnummer eingeben"), QStringLiteral("5"));
    Programmlauf::menue(*buch, {bearbeiten(), wort("Neu Numerieren", "New number")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    // The display shows the first lead under its new number.
    EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(QStringLiteral("#5\tOberseite lebhaft"))) << Programmlauf::angezeigt(*buch);
    // Renumbering changes the text, not the file.
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    Programmlauf::klicken(buch->Sichern());
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + datei(QStringLiteral("carabus.txt"))});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei(QStringLiteral("carabus.txt"))), umnummeriert(4));
}

TEST_P(Schluesselbefehle, ZeigerLoeschenNurNachJa)
{
    const QString frage = wort("Sollen die Datenbankzeiger wirklich gelöscht werden",
                               "Should the links to database really be deleted");
    // No keeps the text as it was.
    dialoge->meldung(frage, Antwort::Nein);
    Programmlauf::menue(*buch, {bearbeiten(), wort("Zeiger {...} löschen", "Delete pointers {...}")});
    EXPECT_TRUE(buch->zieltext().text().contains(QStringLiteral("{1021}")));

    dialoge->meldung(frage, Antwort::Ja);
    Programmlauf::menue(*buch, {bearbeiten(), wort("Zeiger {...} löschen", "Delete pointers {...}")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_FALSE(buch->zieltext().text().contains(QStringLiteral("{1021}")));
    Programmlauf::klicken(buch->Sichern());

    // The pointers go, the blank before each stays.
    QByteArray erwartet = original;
    erwartet.replace("{1021}", "").replace("{1022}", "");
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + datei(QStringLiteral("carabus.txt"))});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei(QStringLiteral("carabus.txt"))), erwartet);
}

TEST_P(Schluesselbefehle, UmbenennenNimmtDieSicherungMit)
{
    const QString frage = englisch() ? QStringLiteral("File 'CARABUS.TXT' rename to:")
                                     : QStringLiteral("Datei 'CARABUS' umbenennen in:");
    dialoge->eingabe(frage, QStringLiteral("laufkaefer"));
    // The German program renames the key's page too; there is none yet.
    if (!englisch())
        dialoge->meldung(QStringLiteral("konnte nicht gefunden werden"));
    Programmlauf::menue(*buch, {bearbeiten(), wort("Umbenennen", "Rename")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname, QStringLiteral("laufkaefer.txt"));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()),
              (QStringList{QStringLiteral("- ") + datei(QStringLiteral("carabus.tmp")),
                           QStringLiteral("- ") + datei(QStringLiteral("carabus.txt")),
                           QStringLiteral("+ ") + datei(QStringLiteral("laufkaefer.tmp")),
                           QStringLiteral("+ ") + datei(QStringLiteral("laufkaefer.txt"))}));
    const Baum nachher = lauf->baum();
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei(QStringLiteral("laufkaefer.txt"))), original);

    // Changed and saved again, the key goes to its new name; the old one
    // stays gone. The German program counts the renamed text as changed in
    // its display, and asks to carry that over first.
    if (!englisch())
        dialoge->meldung(QStringLiteral("Sollen die Änderungen in laufkaefer.txt in den Rohtext übertragen werden"),
                         Antwort::Ja);
    dialoge->eingabe(QStringLiteral("Startnummer eingeben"), QStringLiteral("5"));
    Programmlauf::menue(*buch, {bearbeiten(), wort("Neu Numerieren", "New number")});
    Programmlauf::klicken(buch->Sichern());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const Baum gespeichert = lauf->baum();
    EXPECT_EQ(Unterschiede(nachher, gespeichert), QStringList{QStringLiteral("~ ") + datei(QStringLiteral("laufkaefer.txt"))});
    EXPECT_PRED_FORMAT2(GleicheBytes, gespeichert.at(datei(QStringLiteral("laufkaefer.txt"))), umnummeriert(4));
}

TEST_P(Schluesselbefehle, LoeschenUndWiederSpeichern)
{
    if (englisch())
        GTEST_SKIP() << "the English program has no Delete command";
    // The file goes only after a question.
    dialoge->meldung(QStringLiteral("mit ihrer Sicherungsdatei und ihrer HTML-Seite gelöscht werden?"), Antwort::Nein);
    Programmlauf::menue(*buch, {bearbeiten(), QStringLiteral("Löschen")});
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    dialoge->meldung(QStringLiteral("mit ihrer Sicherungsdatei und ihrer HTML-Seite gelöscht werden?"), Antwort::Ja);
    Programmlauf::menue(*buch, {bearbeiten(), QStringLiteral("Löschen")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()),
              (QStringList{QStringLiteral("- ") + datei(QStringLiteral("carabus.tmp")),
                           QStringLiteral("- ") + datei(QStringLiteral("carabus.txt"))}));
    // The window keeps the text: saving writes the key again as it was.
    EXPECT_EQ(Textanzahl(), 1);
    Programmlauf::klicken(buch->Sichern());
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("- ") + datei(QStringLiteral("carabus.tmp"))});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei(QStringLiteral("carabus.txt"))), original);
}

TEST_P(Schluesselbefehle, TextNeuDreiPaareGetipptFormatiertGespeichert)
{
    Programmlauf::menue(*buch, {wort("Datei", "File"), wort("Text neu", "New text")});
    ASSERT_EQ(Textanzahl(), 2);
    frmBook* neu = Programmlauf::buch(2);
    ASSERT_EQ(Aktueller_Text(), 2);
    // The new key's display waits with its first lead (and in the German
    // program a prepared head) and has the focus: the author types on at its
    // end.
    const QString vorgabe = Programmlauf::angezeigt(*neu);
    ASSERT_TRUE(vorgabe.endsWith(QStringLiteral("#1 \t"))) << vorgabe;
    if (englisch()) {
        EXPECT_EQ(vorgabe, QStringLiteral("#1 \t"));
    } else {
        EXPECT_TRUE(vorgabe.startsWith(QStringLiteral("Position Taxon Autor\n \n\nVon Lumora-Beispiel {Erstellt am: ")))
            << vorgabe;
    }
    // The head waits in the display: the raw text is the first lead alone.
    EXPECT_EQ(neu->zieltext().text(), QStringLiteral("#1 \t"));
    ASSERT_EQ(Programmlauf::fokus(), Programmlauf::anzeige(*neu));
    Programmlauf::taste(Qt::Key_End, Qt::ControlModifier);
    const QString paare = QStringLiteral("Flügel rot ...2\r-\tFlügel blau ...3\r#2\tKopf breit ...Carabus\r"
                                         "-\tKopf schmal ...Cychrus\r#3\tBeine lang ...Calosoma\r"
                                         "-\tBeine kurz ...Nebria");
    Programmlauf::tippen(paare);
    EXPECT_TRUE(Texttabelle::programm()[2].Fixieren_offen);
    Programmlauf::klicken(neu->Edit());
    EXPECT_FALSE(Texttabelle::programm()[2].Fixieren_offen);
    Programmlauf::menue(*neu, {bearbeiten(), QStringLiteral("§Neu Formatieren")});
    EXPECT_TRUE(Programmlauf::angezeigt(*neu).contains(QStringLiteral("#1 \tFlügel rot ...2"))) << Programmlauf::angezeigt(*neu);

    const QString pfad = lauf->schluessel(QStringLiteral("nebria.txt"));
    dialoge->dateiSpeichern(pfad);
    Programmlauf::klicken(neu->Sichern());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname, QStringLiteral("nebria.txt"));
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("+ ") + datei(QStringLiteral("nebria.txt"))});
    // What was typed, line by line, after what the display offered.
    QString erwartet = vorgabe + paare;
    erwartet.replace(QLatin1Char('\r'), QLatin1Char('\n')).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei(QStringLiteral("nebria.txt"))), cp1252::kodieren(erwartet));
}

// Formatting anew after typing in the formatted display formats what the
// display holds now, the typing included, not what the run before left.
TEST_P(Schluesselbefehle, NeuFormatiertNachDemTippenBehaeltDasGetippte)
{
    Programmlauf::menue(*buch, {bearbeiten(), QStringLiteral("§Neu Formatieren")});
    const QString formatiert = Programmlauf::angezeigt(*buch);
    ASSERT_FALSE(formatiert.contains(QStringLiteral("Zusatzmerkmal")));
    Programmlauf::taste(Qt::Key_End, Qt::ControlModifier);
    Programmlauf::tippen(QStringLiteral(" Zusatzmerkmal"));
    Programmlauf::menue(*buch, {bearbeiten(), QStringLiteral("§Neu Formatieren")});
    const QString danach = Programmlauf::angezeigt(*buch);
    EXPECT_EQ(danach.count(QStringLiteral("Zusatzmerkmal")), 1) << danach;
    // Nothing was saved.
    EXPECT_TRUE(Unterschiede(vorher, lauf->baum()).isEmpty());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Schluesselbefehle);
