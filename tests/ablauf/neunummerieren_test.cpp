// A large key renumbered as running text: while the display is built anew
// the windows answer and the wait may be cancelled, but Qt lays out no text
// box: neither the raw text hidden under the running text nor the documents
// the run sets aside. The saved key carries every lead and result over to
// its new number.
#include "ablauf/ablauf.h"

#include "formatter/formatieren.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "textwindow/frmbook.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

constexpr int kPaare = 3000;

// A key of `kPaare` couplets numbered from `erste`, each first lead leading
// to the next couplet.
QString schluessel(int erste)
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer\r\n\r\n");
    for (int i = 0; i < kPaare; ++i) {
        const int nummer = erste + i;
        text += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...%2\r\n"
                               "-\tHalsschild herzförmig ...Carabus\r\n")
                    .arg(nummer)
                    .arg(i + 1 < kPaare ? QString::number(nummer + 1) : QStringLiteral("Nebria"));
    }
    return text;
}

// Counts the steps of Qt's deferred layout of any document while a
// formatting run goes on: the timer events that reach a document's layout.
class Auslegezaehler : public QObject
{
public:
    int schritte = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Timer && Formatieren_laeuft()
            && qobject_cast<QAbstractTextDocumentLayout*>(objekt))
            ++schritte;
        return false;
    }
};

class NeuNumerieren : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        datei = baumpfad(QStringLiteral("gross.txt"));
        QFile f(lauf->schluessel(QStringLiteral("gross.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(cp1252::kodieren(schluessel(1))) > 0);
        f.close();
        ASSERT_TRUE(lauf->starten(lauf->schluessel(QStringLiteral("gross.txt"))));
        buch = Programmlauf::buch(1);
        ASSERT_TRUE(buch);
        if (!buch->fliesstext())
            Programmlauf::klicken(lauf->rahmen().Check1());   // running text
        ASSERT_TRUE(buch->fliesstext());
        vorher = lauf->baum();
        // Every few milliseconds while the display is built anew: the
        // windows answer, and whatever the test does then.
        QObject::connect(&takt, &QTimer::timeout, [this] {
            if (!Formatieren_laeuft())
                return;
            ++schlaege;
            if (imLauf)
                imLauf();
        });
        takt.start(2);
        QCoreApplication::instance()->installEventFilter(&auslegen);
    }

    void nummerieren(const QString& start)
    {
        dialoge->eingabe(QStringLiteral("Startnummer eingeben"), start);
        Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("Neu Numerieren", "New number")});
    }

    QString datei;
    frmBook* buch = nullptr;
    Baum vorher;
    QTimer takt;
    int schlaege = 0;
    Auslegezaehler auslegen;
    std::function<void()> imLauf;
};

} // namespace

TEST_P(NeuNumerieren, ImFliesstextLegtKeinenTextAusBisDerBefehlEndet)
{
    // Twice: the second run also finds the display's former document set
    // aside as the work buffer.
    for (const QString& start : {QStringLiteral("7"), QStringLiteral("5")}) {
        SCOPED_TRACE(start.toStdString());
        schlaege = 0;
        auslegen.schritte = 0;
        nummerieren(start);
        EXPECT_GT(schlaege, 0) << "the windows did not answer while the display was built";
        EXPECT_EQ(auslegen.schritte, 0) << "Qt laid out text inside the command";
        const int erste = start.toInt();
        EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(
            QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...%2").arg(erste).arg(erste + 1)));
        EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(
            QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...Nebria").arg(erste + kPaare - 1)));
        Programmlauf::ereignisse();
    }
    EXPECT_TRUE(dialoge->alleBeantwortet());

    Programmlauf::klicken(buch->Sichern());
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + datei});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei), cp1252::kodieren(schluessel(5)));
}

TEST_P(NeuNumerieren, AbbrechenLaesstDieAnzeigeWieSieWar)
{
    const QString angezeigt = Programmlauf::angezeigt(*buch);
    bool abgebrochen = false;
    imLauf = [&] {
        if (abgebrochen || !dialoge->warteanzeigeOffen())
            return;
        abgebrochen = true;
        dialoge->warteanzeigeAbbrechen();
    };
    nummerieren(QStringLiteral("5"));
    imLauf = nullptr;
    ASSERT_TRUE(abgebrochen) << "the run showed no wait to cancel";
    EXPECT_EQ(Programmlauf::angezeigt(*buch), angezeigt);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    QAction* befehl = buch->findChild<QAction*>(QStringLiteral("mnuNummern"));
    ASSERT_TRUE(befehl);
    EXPECT_TRUE(befehl->isEnabled());

    // Not cancelled, the command renumbers and shows the key.
    nummerieren(QStringLiteral("5"));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(QStringLiteral("#3004\tHalsschild quer, Seiten gerundet ...Nebria")));
    Programmlauf::klicken(buch->Sichern());
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("~ ") + datei});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(datei), cp1252::kodieren(schluessel(5)));
}

AUFGABE_IN_BEIDEN_AUSGABEN(NeuNumerieren);
