// Two keys of two groups: the sample key, edited and carried over, and a
// large key of another group, whose page is being built. While the build
// stands in its wait, the user clicks into the sample key's window: the
// click comes through the window system's queue, as a real one does. The
// command keeps its key while it works; once it has returned, the key in
// front is the current one, its group the current group, as its tab makes
// them; "Text speichern" of the window in front then writes that key, and
// the build's page is whole.
#include "ablauf/ablauf.h"
#include "ablauf/grosser_schluessel.h"

#include "mainwindow/frmmdi.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Large enough that the page build stands in its wait for a while.
constexpr int kPaare = 20000;

// A click of the left button at `stelle` of `ziel`, put into the window
// system's queue: delivered when events next run.
void klickInDieWarteschlange(QWidget& ziel, QPoint stelle)
{
    QWidget* fenster = ziel.window();
    QWindow* w = fenster->windowHandle();
    ASSERT_NE(w, nullptr);
    const QPoint lokal = ziel.mapTo(fenster, stelle);
    const QPoint global = ziel.mapToGlobal(stelle);
    using Schnittstelle = QWindowSystemInterface;
    Schnittstelle::handleMouseEvent<Schnittstelle::AsynchronousDelivery>(w, lokal, global, Qt::LeftButton,
                                                                          Qt::LeftButton, QEvent::MouseButtonPress);
    Schnittstelle::handleMouseEvent<Schnittstelle::AsynchronousDelivery>(w, lokal, global, Qt::NoButton,
                                                                          Qt::LeftButton, QEvent::MouseButtonRelease);
}

class VorneNachDemBefehl : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        // The large key lies in a group of its own, "staph".
        const QString ordner =
            lauf->stamm() + QStringLiteral("staph/") + (englisch() ? QStringLiteral("texte") : QStringLiteral("ascii"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        grossPfad = ordner + QStringLiteral("/gross.txt");
        ASSERT_TRUE(Datei_schreiben(grossPfad, Grosser_Schluessel(kPaare)));
        lauf->einstellen(QStringLiteral("staph1"), QStringLiteral("kurzform"), QStringLiteral("staph"));
        textdatei = baumpfad(QStringLiteral("carabus.txt"));
        original = lauf->baum().at(textdatei);
        ASSERT_TRUE(lauf->starten());
        carabus = Programmlauf::aktuellesBuch();
        ASSERT_TRUE(carabus);
        Programmlauf::klickeInText(*carabus, QStringLiteral("lebhaft"), 0);
        Programmlauf::tippen(QStringLiteral("sehr "));
        Programmlauf::klicken(carabus->Edit());
        // Handed over by a second start, as a desktop opens it.
        lauf->rahmen().nachVorne(grossPfad);
        Programmlauf::ereignisse();
        ASSERT_EQ(Textanzahl(), 2);
        gross = Programmlauf::buch(2);
        ASSERT_TRUE(gross);
        ASSERT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("staph"));
        // Side by side, the large key's window to the left.
        rahmen(*gross)->setGeometry(0, 0, 300, rahmen(*gross)->height());
        rahmen(*carabus)->move(320, 0);
        Programmlauf::aktivieren(gross);
        Programmlauf::ereignisse();
    }

    static QMdiSubWindow* rahmen(frmBook& buch) { return qobject_cast<QMdiSubWindow*>(buch.parentWidget()); }

    QString grossPfad;
    QString textdatei;
    QByteArray original;
    QPointer<frmBook> carabus;
    QPointer<frmBook> gross;
};

} // namespace

TEST_P(VorneNachDemBefehl, WirdDerAktuelleSchluessel)
{
    const Baum vorher = lauf->baum();
    bool geklickt = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (geklickt || !dialoge->warteanzeigeOffen())
            return;
        geklickt = true;
        klickInDieWarteschlange(*Programmlauf::anzeige(*carabus)->viewport(), QPoint(40, 40));
    });
    takt.start(0);
    Programmlauf::menue(*gross, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    takt.stop();
    ASSERT_TRUE(geklickt) << "the page build showed no wait";
    ASSERT_TRUE(carabus && gross);

    // The window in front becomes the current key once the command has
    // returned.
    EXPECT_TRUE(Programmlauf::warten([] { return Aktueller_Gruppeneintrag().Kurzform == QLatin1String("carab"); },
                                     5000))
        << "the current group stayed " << Aktueller_Gruppeneintrag().Kurzform;
    EXPECT_EQ(lauf->rahmen().mdiBereich()->activeSubWindow(), rahmen(*carabus));
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(lauf->rahmen().Tab1()->currentIndex(), 0);

    Programmlauf::menue(*carabus, {wort("Datei", "File"), wort("Text speichern", "Save text")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const Baum nachher = lauf->baum();
    QByteArray erwartet = original;
    erwartet.replace("#1\tOberseite lebhaft", "#1\tOberseite sehr lebhaft");
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(textdatei), erwartet);
    // The large key is as it was, its page whole.
    for (const QString& u : Unterschiede(vorher, nachher))
        EXPECT_TRUE(u == QStringLiteral("~ ") + textdatei || u.startsWith(QLatin1String("+ staph/"))) << u;
    Grosse_Seite_ganz(vorher, nachher, kPaare);
}

AUFGABE_IN_BEIDEN_AUSGABEN(VorneNachDemBefehl);
