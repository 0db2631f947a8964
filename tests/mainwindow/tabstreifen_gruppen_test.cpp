// A tab click makes the picked key's group the current one; the frame with
// two keys as the screen shows it.
#include "mainwindow/verweise_hilfen.h"
#include "platform/farben.h"
#include "shared/gruppentabelle.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>

namespace {

void tabKlicken(QTabBar* leiste, int tab)
{
    const QPointF stelle = leiste->tabRect(tab).center();
    const QPointF global = leiste->mapToGlobal(stelle);
    QMouseEvent druck(QEvent::MouseButtonPress, stelle, stelle, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(leiste, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, stelle, stelle, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(leiste, &los);
    QCoreApplication::processEvents();
}

QString aktuelleGruppe()
{
    return Gruppentabelle::programm().aktuell().Kurzform;
}

// Ink: a pixel clearly darker than the light ground text is drawn on.
bool tinte(QRgb punkt)
{
    return qGray(punkt) < 110;
}

// How far `bereich` is from showing `text` in `schrift`: the text is drawn
// black on white (at eighth-pixel steps, as a centred label may start
// between pixels) and its ink is laid on every place of the area; the
// smallest share of its ink pixels that differ there (0 = the same ink).
double abweichungVonText(const QImage& bereich, const QFont& schrift, const QString& text)
{
    const QFontMetrics masse(schrift);
    double beste = 1.0;
    for (int achtel = 0; achtel < 8; ++achtel) {
        QImage muster(masse.horizontalAdvance(text) + 6, masse.height() + 4, QImage::Format_RGB32);
        muster.fill(Qt::white);
        {
            QPainter maler(&muster);
            maler.setFont(schrift);
            maler.setPen(Qt::black);
            maler.drawText(QPointF(2 + achtel / 8.0, 2 + masse.ascent()), text);
        }
        QRect kasten;
        int punkte = 0;
        for (int y = 0; y < muster.height(); ++y)
            for (int x = 0; x < muster.width(); ++x)
                if (tinte(muster.pixel(x, y))) {
                    kasten |= QRect(x, y, 1, 1);
                    ++punkte;
                }
        if (punkte == 0)
            continue;
        for (int oy = 0; oy + kasten.height() <= bereich.height(); ++oy) {
            for (int ox = 0; ox + kasten.width() <= bereich.width(); ++ox) {
                int abweichend = 0;
                for (int y = 0; y < kasten.height(); ++y)
                    for (int x = 0; x < kasten.width(); ++x)
                        if (tinte(muster.pixel(kasten.x() + x, kasten.y() + y)) != tinte(bereich.pixel(ox + x, oy + y)))
                            ++abweichend;
                beste = std::min(beste, double(abweichend) / punkte);
            }
        }
    }
    return beste;
}

int pixelDerFarbe(const QImage& bild, const QRect& bereich, const QColor& farbe)
{
    int anzahl = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe.rgb() & 0xFFFFFF))
                ++anzahl;
    return anzahl;
}

} // namespace

TEST_F(Verweise, TabWahlMachtDieGruppeDesTextesAktuell)
{
    const int heide = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    const int carabus = oeffnen(datei(QStringLiteral("cychr/ascii/carabus.txt"), kCarabus));
    ASSERT_EQ(Texttabelle::programm()[heide].Gruppe, QStringLiteral("carab"));
    ASSERT_EQ(Texttabelle::programm()[carabus].Gruppe, QStringLiteral("cychr"));

    tabKlicken(mdi->Tab1(), heide - 1);
    EXPECT_EQ(Aktueller_Text(), heide);
    EXPECT_EQ(aktuelleGruppe(), QStringLiteral("carab"));
    tabKlicken(mdi->Tab1(), carabus - 1);
    EXPECT_EQ(Aktueller_Text(), carabus);
    EXPECT_EQ(aktuelleGruppe(), QStringLiteral("cychr"));
    // No group of this tree stays current for the tests that follow.
    mdi.reset();
    Gruppentabelle::programm().anlegen();
}

TEST_F(Verweise, RahmenMitZweiSchluesselnAlsBild)
{
    // Opened as the open-key dialog opens them, each at its lead "#1".
    mdi->uebergeben(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    mdi->uebergeben(datei(QStringLiteral("cychr/ascii/carabus.txt"), kCarabus));
    QCoreApplication::processEvents();
    ASSERT_EQ(Textanzahl(), 2);
    ASSERT_EQ(mdi->devicePixelRatio(), 1.0);
    QTabBar* leiste = mdi->Tab1();
    ASSERT_EQ(leiste->count(), 2);
    ASSERT_EQ(leiste->currentIndex(), 1);
    ASSERT_EQ(leiste->tabText(0), QStringLiteral("1: Heide"));
    ASSERT_EQ(leiste->tabText(1), QStringLiteral("2: Carabus"));

    const QImage bild = mdi->grab().toImage();
    const QString ordner = QStringLiteral(LUMORA_BAUBAUM) + QStringLiteral("/testbilder");
    ASSERT_TRUE(QDir().mkpath(ordner));
    ASSERT_TRUE(bild.save(ordner + QStringLiteral("/rahmen_zwei_schluessel.png")));

    // Each tab shows its own key's caption, and not the other one's: some
    // ink differs where the edges blend into the tab's ground (about a tenth
    // here), while another caption misses most of it.
    for (int tab = 0; tab < 2; ++tab) {
        const QRect ort(leiste->mapTo(mdi.get(), leiste->tabRect(tab).topLeft()), leiste->tabRect(tab).size());
        const QImage bereich = bild.copy(ort);
        const double eigener = abweichungVonText(bereich, leiste->font(), leiste->tabText(tab));
        const double fremder = abweichungVonText(bereich, leiste->font(), leiste->tabText(1 - tab));
        EXPECT_LT(eigener, 0.25) << tab;
        EXPECT_GT(fremder, 0.5) << tab;
    }

    // The current key's window lies in front, at least 520 pixels wide beside
    // the free room for an album column, its couplet's lead numbers in the
    // lead colour.
    frmBook* vorne = fenster(2);
    auto* rahmen = qobject_cast<QMdiSubWindow*>(vorne->parentWidget());
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(mdi->mdiBereich()->activeSubWindow(), rahmen);
    EXPECT_GE(rahmen->width(), 520);
    EXPECT_LE(rahmen->width() + 151, mdi->mdiBereich()->viewport()->width());
    auto* anzeige = vorne->findChild<QTextEdit*>(QStringLiteral("r_text"));
    ASSERT_TRUE(anzeige->isVisible());
    const QRect anzeigeOrt(anzeige->viewport()->mapTo(mdi.get(), QPoint(0, 0)), anzeige->viewport()->size());
    EXPECT_GT(pixelDerFarbe(bild, anzeigeOrt, Farben::palette(9)), 20);
    // Right of the key window the frame's area is empty: no text stands there.
    const QRect daneben(rahmen->mapTo(mdi.get(), QPoint(rahmen->width() + 5, 0)),
                        QSize(mdi->mdiBereich()->width() - rahmen->width() - 10, rahmen->height()));
    EXPECT_EQ(pixelDerFarbe(bild, daneben, Farben::palette(9)), 0);

    mdi.reset();
    Gruppentabelle::programm().anlegen();
}
