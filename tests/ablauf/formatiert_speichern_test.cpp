// "&Formatierten Text speichern" as the author meets it. Lines deleted in
// the running text and not carried into the raw text ("Nein" to that
// question) are saved as the display shows them: the formatted file holds
// the display, and closing the window asks nothing. On a large key the
// save's wait is up before it writes anything and stays up until it is done;
// cancelled there, it leaves every file as it was.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "support/warteknopf.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Antwort = Dialoge::Antwort;

// Where the author deletes, in the display of the sample key carabus.txt
// shown as running text.
struct Loeschung
{
    const char* name;
    // Selects what is deleted, the caret in the display.
    std::function<void(frmBook&)> waehlen;
    QStringList weg;      // lines the display no longer shows
    QStringList bleibt;   // lines it still shows
};

// Selects with the keyboard, as the author does, the display's line that
// holds `lauf` and `weitere` lines below it, line ends included.
void zeilenWaehlen(frmBook& buch, const QString& lauf, int weitere)
{
    const QStringList zeilen = buch.r_text().text().split(QStringLiteral("\r\n"));
    const auto zeile = std::find_if(zeilen.cbegin(), zeilen.cend(), [&](const QString& z) { return z.contains(lauf); });
    ASSERT_NE(zeile, zeilen.cend()) << lauf.toStdString();
    qsizetype zeichen = 0;
    for (auto z = zeile; z != zeilen.cend() && z <= zeile + weitere; ++z)
        zeichen += z->size() + 1;
    Programmlauf::klickeInText(buch, lauf, 3);
    Programmlauf::taste(Qt::Key_Home);
    for (qsizetype i = 0; i < zeichen; ++i)
        Programmlauf::taste(Qt::Key_Right, Qt::ShiftModifier);
}

const QString kAdresse = QStringLiteral("http://www.example.org/bt/carab/");
const QString kTitel = QStringLiteral("Bestimmungstabelle der Gattung Carabus");
const QString kPaar4 = QStringLiteral("Kopf und Halsschild sehr schmal");
const QString kPaar4b = QStringLiteral("Kopf normal gebaut");
const QString kPaar5 = QStringLiteral("Schneckenjäger mit schmalem Vorderkörper");
const QString kPaar9 = QStringLiteral("Primärintervalle flach, Tiere des Berglands");
const QString kPaar10 = QStringLiteral("Große Art über 30 mm");
const QString kLiteratur = QStringLiteral("Literatur: Freude, Harde");

const Loeschung kLoeschungen[] = {
    {"Anfang",
     [](frmBook& b) {
         zeilenWaehlen(b, kAdresse, 0);
     },
     {kAdresse},
     {kTitel, kPaar10, kLiteratur}},
    {"Mitte",
     [](frmBook& b) {
         zeilenWaehlen(b, kPaar4, 1);
     },
     {kPaar4, kPaar4b},
     {kAdresse, kPaar5, kLiteratur}},
    {"Ende",
     [](frmBook& b) {
         Programmlauf::klickeInText(b, kPaar10, 3);
         Programmlauf::taste(Qt::Key_Home);
         Programmlauf::taste(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
     },
     {kPaar10, kLiteratur},
     {kAdresse, kPaar9}},
    {"Alles",
     [](frmBook& b) {
         Programmlauf::klickeInText(b, kPaar4, 3);
         Programmlauf::taste(Qt::Key_A, Qt::ControlModifier);
     },
     {kAdresse, kTitel, kPaar4, kLiteratur},
     {}},
};

std::string loeschungsname(const ::testing::TestParamInfo<Loeschung>& info)
{
    return info.param.name;
}

// The figure references of a display ("[Abb.2]") under the names of the
// figure list `abba`, as a formatted file stores them.
QString mitNamen(QString text, const QStringList& abba)
{
    static const QRegularExpression verweis(QStringLiteral("\\[Abb\\.(\\d+)\\]"));
    QRegularExpressionMatch m;
    qsizetype ab = 0;
    while ((m = verweis.match(text, ab)).hasMatch()) {
        const QString name = QLatin1Char('[') + abba.value(m.captured(1).toInt() - 1) + QLatin1Char(']');
        text.replace(m.capturedStart(), m.capturedLength(), name);
        ab = m.capturedStart() + name.size();
    }
    return text;
}

// The text of a formatted key file as the program reads it back.
QString rtfText(const QString& pfad)
{
    RichBox box;
    QString fehler;
    EXPECT_TRUE(box.loadFile(pfad, RichBox::Format::Rtf, &fehler)) << fehler.toStdString();
    return box.text();
}

void schliessen(frmBook& fenster)
{
    auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster.parentWidget());
    ASSERT_NE(rahmen, nullptr);
    const QPoint knopf = Programmlauf::schliessknopf(rahmen).center();
    QTest::mouseMove(rahmen, knopf);
    Programmlauf::klicken(rahmen, knopf);
}

class GeloeschtFormatiertGespeichert : public Aufgabenbasis, public ::testing::WithParamInterface<Loeschung>
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }
    Programmlauf::Gruppe gruppe() const override { return Programmlauf::Gruppe::Vorfuehrung; }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        ASSERT_TRUE(buch);
        Programmlauf::klicken(lauf->rahmen().Check1());
        ASSERT_TRUE(buch->fliesstext());
    }

    QPointer<frmBook> buch;
};

} // namespace

TEST_P(GeloeschtFormatiertGespeichert, DieDateiHaeltWasDieAnzeigeZeigt)
{
    const Loeschung& fall = GetParam();
    const QString txt = lauf->schluessel(QStringLiteral("carabus.txt"));
    const QString rtf = lauf->schluessel(QStringLiteral("carabus.rtf"));
    QFile roh(txt);
    ASSERT_TRUE(roh.open(QIODevice::ReadOnly));
    const QByteArray rohVorher = roh.readAll();
    roh.close();
    for (const QString& zeile : fall.weg)
        ASSERT_TRUE(buch->r_text().text().contains(zeile)) << zeile.toStdString();

    fall.waehlen(*buch);
    Programmlauf::taste(Qt::Key_Delete);
    const QString gezeigt = buch->r_text().text();
    for (const QString& zeile : fall.weg)
        ASSERT_FALSE(gezeigt.contains(zeile)) << zeile.toStdString();
    for (const QString& zeile : fall.bleibt)
        ASSERT_TRUE(gezeigt.contains(zeile)) << zeile.toStdString();
    ASSERT_TRUE(buch->eintrag().Fixieren_offen);
    const QString erwartet = mitNamen(gezeigt, buch->abba());

    dialoge->meldung(QStringLiteral("Soll die Nur-Text Datei als formatierter Text gespeichert werden ?"), Antwort::Ja)
        .meldung(QStringLiteral("Sollen die Änderungen in carabus.txt in den Rohtext übertragen werden"), Antwort::Nein)
        .meldung(QStringLiteral("Soll die Datei "), Antwort::Nein)
        .meldung(QStringLiteral("Soll der Text auch als HTML-Datei gespeichert werden?"), Antwort::Nein);
    Programmlauf::menue(*buch, {QStringLiteral("Datei"), QStringLiteral("Formatierten Text speichern")});
    ASSERT_TRUE(dialoge->alleBeantwortet());
    ASSERT_TRUE(buch);

    // The formatted file holds what the display showed, references under
    // their names; the plain file holds the raw text it held.
    ASSERT_TRUE(QFileInfo::exists(rtf));
    const QString gespeichert = rtfText(rtf);
    EXPECT_EQ(gespeichert, erwartet);
    for (const QString& zeile : fall.weg)
        EXPECT_FALSE(gespeichert.contains(zeile)) << zeile.toStdString();
    ASSERT_TRUE(roh.open(QIODevice::ReadOnly));
    EXPECT_EQ(roh.readAll(), rohVorher);
    roh.close();
    // Nothing is left pending; the display still shows the deletion.
    EXPECT_FALSE(buch->eintrag().Fixieren_offen);
    EXPECT_FALSE(buch->editFarbe().isValid());
    EXPECT_FALSE(buch->eintrag().Geaendert);
    EXPECT_EQ(buch->r_text().text(), gezeigt);

    // Closing asks nothing; opened again, the key shows the deletion.
    schliessen(*buch);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    ASSERT_EQ(Textanzahl(), 0);
    // A key without couplets says so as it opens.
    if (fall.bleibt.isEmpty())
        dialoge->meldung(QStringLiteral("Es ist noch keine Leitziffer #1 vorhanden"));
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("carabus.rtf"));
    Programmlauf::menue(lauf->rahmen(), {QStringLiteral("Datei"), QStringLiteral("Text öffnen")});
    ASSERT_EQ(Textanzahl(), 1);
    const QString wieder = Programmlauf::buch(1)->zieltext().text();
    for (const QString& zeile : fall.weg)
        EXPECT_FALSE(wieder.contains(zeile)) << zeile.toStdString();
    for (const QString& zeile : fall.bleibt)
        EXPECT_TRUE(wieder.contains(zeile)) << zeile.toStdString();
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

INSTANTIATE_TEST_SUITE_P(Stellen, GeloeschtFormatiertGespeichert, ::testing::ValuesIn(kLoeschungen),
                         loeschungsname);

namespace {

// A key of many couplets, each lead with a result or a further couplet.
QByteArray grosserSchluessel(int paare)
{
    QString text = QStringLiteral("Laufkäfer in Menge {Carabidae}\r\n\r\n");
    for (int i = 1; i <= paare; ++i)
        text += QStringLiteral("#%1\tFlügeldecken gestreift ...%2\r\n-\tFlügeldecken glatt ...Carabus nitens L.\r\n")
                    .arg(i)
                    .arg(i < paare ? QString::number(i + 1) : QStringLiteral("Cychrus"));
    return cp1252::kodieren(text);
}

// What a watch saw at each beat while the save ran.
struct Takt
{
    bool warten = false;       // its wait or the frame's waiting label was up
    bool geschrieben = false;  // a key file was changed or made
    bool abgebrochen = false;  // Cancel was clicked
};

class GrossFormatiertGespeichert : public Aufgabenbasis
{
protected:
    // Enough couplets that the save takes several beats of its wait on a
    // fast machine in a release build.
    static constexpr int kPaare = 20000;

    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        dialoge->echteWarteanzeigen();
        txt = lauf->schluessel(QStringLiteral("gross.txt"));
        rtf = lauf->schluessel(QStringLiteral("gross.rtf"));
        QFile f(txt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_GT(f.write(grosserSchluessel(kPaare)), 0);
        f.close();
        ASSERT_TRUE(lauf->starten(txt));
        buch = Programmlauf::buch(1);
        ASSERT_TRUE(buch);
        Programmlauf::klicken(lauf->rahmen().Check1());
        ASSERT_TRUE(buch->fliesstext());
        Programmlauf::ereignisse();
        txtVorher = QFileInfo(txt).lastModified();
    }

    bool geschrieben() const { return QFileInfo::exists(rtf) || QFileInfo(txt).lastModified() != txtVorher; }

    // "&Formatierten Text speichern", its conversion question answered Yes,
    // while a beat every few milliseconds notes what the user sees;
    // `abbrechen` clicks the wait's Cancel at the first beat it is up
    // (`abgebrochen` is set just before).
    QList<Takt> speichern(bool abbrechen)
    {
        QList<Takt> takte;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            takte.append(
                {Gezeigte_Warteanzeige() != nullptr || lauf->rahmen().warten()->isVisible(), geschrieben(), abgebrochen});
        });
        auto* befehl = buch->findChild<QAction*>(QStringLiteral("mnuRichTextSave"));
        EXPECT_TRUE(befehl && befehl->isEnabled());
        dialoge->meldung(QStringLiteral("Soll die Nur-Text Datei als formatierter Text gespeichert werden ?"),
                         Antwort::Ja);
        // Saved: the offers to delete the plain file and to write the page.
        if (!abbrechen)
            dialoge->meldung(QStringLiteral("Soll die Datei "), Antwort::Nein)
                .meldung(QStringLiteral("Soll der Text auch als HTML-Datei gespeichert werden?"), Antwort::Nein);
        takt.start(5);
        if (abbrechen) {
            geklickt = Abbrechen_waehrend([&] { befehl->trigger(); },
                                          [&](const QProgressDialog&) { return abgebrochen = true; });
        } else {
            befehl->trigger();
        }
        takt.stop();
        return takte;
    }

    // The wait came before anything was written and stayed until the save's
    // work was done or cancelled: no beat from its first sighting on saw it
    // gone while the files were still unwritten.
    static void stetig(const QList<Takt>& takte)
    {
        const qsizetype erster = std::find_if(takte.cbegin(), takte.cend(), [](const Takt& t) { return t.warten; })
                                 - takte.cbegin();
        ASSERT_LT(erster, takte.size()) << "the save showed no wait";
        for (qsizetype i = 0; i < erster; ++i)
            EXPECT_FALSE(takte[i].geschrieben) << "a file was written before the wait showed, beat " << i;
        for (qsizetype i = erster; i < takte.size() && !takte[i].geschrieben && !takte[i].abgebrochen; ++i)
            EXPECT_TRUE(takte[i].warten) << "the wait was gone at beat " << i << " of " << takte.size();
    }

    QString txt;
    QString rtf;
    QDateTime txtVorher;
    QPointer<frmBook> buch;
    Abbruchbeobachtung geklickt;
    bool abgebrochen = false;
};

} // namespace

TEST_F(GrossFormatiertGespeichert, DieWarteZeigtSichVomAnfangBisZumSchreiben)
{
    // The display shows the whole key as running text, as the file holds it.
    const QString gezeigt = buch->r_text().text();
    stetig(speichern(false));
    ASSERT_TRUE(buch);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_TRUE(QFileInfo::exists(rtf));
    EXPECT_EQ(buch->eintrag().Dateiname, QStringLiteral("gross.rtf"));
    EXPECT_EQ(rtfText(rtf), gezeigt);
    EXPECT_FALSE(Gezeigte_Warteanzeige());
    EXPECT_FALSE(lauf->rahmen().warten()->isVisible());
}

TEST_F(GrossFormatiertGespeichert, AbgebrochenBleibtJedeDateiWieSieWar)
{
    const Baum vorher = lauf->baum();
    const QString rohtext = buch->zieltext().text();
    const QByteArray anzeige = buch->r_text().textRTF();
    stetig(speichern(true));
    ASSERT_TRUE(geklickt.geklickt()) << "the save ended before its wait came up";
    ASSERT_TRUE(buch);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_EQ(buch->zieltext().text(), rohtext);
    EXPECT_EQ(buch->r_text().textRTF(), anzeige);
    EXPECT_EQ(buch->eintrag().Dateiname, QStringLiteral("gross.txt"));
    EXPECT_FALSE(Gezeigte_Warteanzeige());
    EXPECT_FALSE(lauf->rahmen().warten()->isVisible());
}
