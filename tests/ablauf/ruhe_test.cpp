// The program at rest: with key windows open, a small key and a key of
// 20,000 couplets, and nothing to do, it does not keep a core busy, and the
// large key's raw text, hidden behind its display, is not laid out. Shown,
// the raw text lays out what it shows; hidden again while its layout is
// under way, the program comes to rest again. After the HTML view has shown
// the key's page, from the local folder or from the internet server with the
// view's flag waving, "TEXT Seite" brings the program back to rest, and the
// main window stays a plain window where OpenGL would be drawn by the
// processor: a window composed through OpenGL there would keep the idle
// program drawing.
//
// These tests measure the processor time of their process, so ctest runs
// them alone (tests/CMakeLists.txt).
#include "ablauf/ablauf.h"

#include "htmlview/frmhttp.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "support/httpserver.h"
#include "support/riesendateien.h"
#include "textwindow/frmbook.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int kPaare = 20000;

QString grosserSchluessel()
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer\r\n\r\n");
    for (int i = 1; i <= kPaare; ++i)
        text += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...%2\r\n"
                               "-\tHalsschild herzförmig ...Carabus\r\n")
                    .arg(i)
                    .arg(i < kPaare ? QString::number(i + 1) : QStringLiteral("Nebria"));
    return text;
}

// Whether Qt has laid out `block` of a box's text.
bool ausgelegt(const QTextBlock& block)
{
    return block.layout() && block.layout()->lineCount() > 0;
}

// The share of one core (per cent) the program uses over a few seconds of
// its event loop with nothing to do. The event loop sleeps until something
// happens, as the program's own does.
//
// At rest the program uses a few tenths of a per cent, up to 3 % on a busy
// machine under the sanitizers. A program that never comes to rest (a loop
// that does not sleep, a timer that fires without pause) takes a whole
// core, or what other work leaves of one: over 40 % even with twice as many
// busy threads as cores. The bound lies far from both.
constexpr double kBrennendeSchleife = 20.0;

double ruheanteil()
{
    QEventLoop schleife;
    QTimer::singleShot(4000, &schleife, &QEventLoop::quit);
    QElapsedTimer uhr;
    uhr.start();
    const qint64 vorher = Riesendateien::prozessorzeitMs();
    schleife.exec();
    return 100.0 * double(Riesendateien::prozessorzeitMs() - vorher) / double(std::max<qint64>(1, uhr.elapsed()));
}

class Ruhe : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        QFile f(lauf->schluessel(QStringLiteral("gross.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(cp1252::kodieren(grosserSchluessel())) > 0);
        f.close();
        ASSERT_TRUE(lauf->starten());
        Programmlauf::schluesselImOeffnenDialog(QStringLiteral("gross.txt"));
        Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
        Programmlauf::ereignisse();
        ASSERT_EQ(Textanzahl(), 2);
        gross = Programmlauf::buch(2);
        ASSERT_NE(gross, nullptr);
        ASSERT_TRUE(Programmlauf::anzeige(*gross)->isVisible());
        ASSERT_FALSE(Programmlauf::rohtext(*gross)->isVisible());
        // What the windows show is laid out first: that is work of its own.
        ASSERT_TRUE(Programmlauf::warten([] {
            for (int n = 1; n <= Textanzahl(); ++n)
                if (!ausgelegt(Programmlauf::anzeige(*Programmlauf::buch(n))->document()->lastBlock()))
                    return false;
            return true;
        }));
    }

    // The large key's raw text laid out to its end.
    bool rohtextGanzAusgelegt() const
    {
        return ausgelegt(Programmlauf::rohtext(*gross)->document()->lastBlock());
    }

    frmBook* gross = nullptr;
};

} // namespace

TEST_P(Ruhe, MitOffenenSchluesselnRuhtDasProgramm)
{
    const double offen = ruheanteil();
    EXPECT_LT(offen, kBrennendeSchleife) << "the idle program keeps a core busy";
    EXPECT_FALSE(rohtextGanzAusgelegt()) << "the hidden raw text was laid out";

    // Shown, the raw text lays out what it shows, the caret's line with it.
    Programmlauf::menue(*gross, {wort("Anzeige", "View"), wort("Rohtext", "raw text")});
    QTextEdit* roh = Programmlauf::rohtext(*gross);
    ASSERT_TRUE(roh->isVisible());
    EXPECT_TRUE(Programmlauf::warten([roh] { return ausgelegt(roh->textCursor().block()); }));
    EXPECT_TRUE(roh->viewport()->rect().contains(roh->cursorRect().center()));

    // Back to the display while the raw text is still being laid out: the
    // raw text rests with the rest.
    Programmlauf::menue(*gross, {wort("Anzeige", "View"), wort("Formatiert", "Formatted")});
    ASSERT_FALSE(roh->isVisible());
    ASSERT_TRUE(Programmlauf::warten(
        [this] { return ausgelegt(Programmlauf::anzeige(*gross)->document()->lastBlock()); }));
    const double danach = ruheanteil();
    std::printf("Processor use (%% of one core): keys open %.2f, after the raw text %.2f\n", offen, danach);
    EXPECT_LT(danach, kBrennendeSchleife) << "the idle program keeps a core busy";
    EXPECT_FALSE(rohtextGanzAusgelegt()) << "the hidden raw text was laid out";
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Ruhe);

namespace {

// Whether OpenGL here is a graphics card's, as OpenGL names its renderer:
// false where there is none (offscreen, say) or where Mesa draws it on the
// processor.
bool openGLDerGrafikkarte()
{
    QOpenGLContext kontext;
    if (!kontext.create())
        return false;
    QOffscreenSurface flaeche;
    flaeche.setFormat(kontext.format());
    flaeche.create();
    if (!kontext.makeCurrent(&flaeche))
        return false;
    const auto* name = reinterpret_cast<const char*>(kontext.functions()->glGetString(GL_RENDERER));
    const QByteArray geraet = QByteArray(name ? name : "").toLower();
    kontext.doneCurrent();
    for (const char* prozessor : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (geraet.contains(prozessor))
            return false;
    }
    return !geraet.isEmpty();
}

class RuheNachHtml : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(server.laeuft());
        HttpServer::Antwort seite;
        seite.koerper = "<html><head><title>Carabus</title></head><body><p>Carabus vom Server</p></body></html>";
        seite.kopfzeilen = {{"Cache-Control", "no-store"}};
        for (const char* pfad : {"/web/", "/web/carab/texte/carabus.htm"})
            server.route(QLatin1String(pfad), seite);
        lauf->einstellen(QStringLiteral("carab1"), QStringLiteral("remote"), server.adresse(QStringLiteral("/web/")));
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        ASSERT_NE(buch, nullptr);
    }

    // The key's page in the HTML view ("HTML Vorschau"), then from the
    // internet server when `vomServer`; the program at rest while it shows,
    // and after "TEXT Seite".
    void seiteZeigenUndVerlassen(bool vomServer);

    // Where OpenGL is missing or drawn by the processor, the browser draws
    // in software and the main window is not made a window composed through
    // OpenGL, which it would stay for good.
    void bleibtEinFensterOhneOpenGL(const char* wann) const
    {
        if (openGLDerGrafikkarte())
            return;
        EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software")) << wann;
        const QWindow* fenster = lauf->rahmen().windowHandle();
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->surfaceType(), QSurface::RasterSurface) << wann;
    }

    HttpServer server;
    frmBook* buch = nullptr;
};

void RuheNachHtml::seiteZeigenUndVerlassen(bool vomServer)
{
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    frmHTTP& ansicht = *lauf->rahmen().HTTP();
    ASSERT_TRUE(Programmlauf::seiteGeladen(ansicht, 30000));
    if (vomServer) {
        Programmlauf::klicken(ansicht.knopf(1));
        const QUrl seite(server.adresse(QStringLiteral("/web/carab/texte/carabus.htm")));
        ASSERT_TRUE(Programmlauf::warten([&ansicht, seite] { return ansicht.seitenadresse() == seite; }, 30000))
            << ansicht.seitenadresse().toString();
        ASSERT_TRUE(Programmlauf::seiteGeladen(ansicht, 30000));
    }

    bleibtEinFensterOhneOpenGL("while the view shows the page");
    int flagge = ansicht.Flaggenbild();
    const double gezeigt = ruheanteil();
    if (vomServer) {
        EXPECT_NE(ansicht.Flaggenbild(), flagge) << "the flag stood still in the view";
    }

    Programmlauf::klicken(ansicht.Seitenwahl());
    ASSERT_FALSE(ansicht.isVisible());
    ASSERT_TRUE(buch->isVisible());
    EXPECT_EQ(Aktueller_Text(), 1);
    bleibtEinFensterOhneOpenGL("after \"TEXT Seite\"");
    // The view's timer counts on behind the key window.
    flagge = ansicht.Flaggenbild();
    const qint64 online = ansicht.Onlinezeit();
    const double danach = ruheanteil();
    if (vomServer) {
        EXPECT_NE(ansicht.Flaggenbild(), flagge);
        EXPECT_GT(ansicht.Onlinezeit(), online);
    }
    std::printf("Processor use (%% of one core): view showing %.2f, after \"TEXT Seite\" %.2f\n", gezeigt, danach);

    EXPECT_LT(gezeigt, kBrennendeSchleife) << "the program keeps a core busy while the view shows a page";
    EXPECT_LT(danach, kBrennendeSchleife) << "the program keeps a core busy after the view was left";
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

} // namespace

TEST_P(RuheNachHtml, SeiteAusDemOrdner)
{
    seiteZeigenUndVerlassen(false);
}

TEST_P(RuheNachHtml, SeiteVomServerMitWehenderFlagge)
{
    seiteZeigenUndVerlassen(true);
}

AUFGABE_IN_BEIDEN_AUSGABEN(RuheNachHtml);
