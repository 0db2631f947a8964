// Task 5: the key's page. "&HTML erzeugen" builds it, "HTML Vorschau" shows
// it in the HTML view, "TEXT Seite" goes back to the key; the view shows the
// published tree from the internet server, the intranet server and the local
// folder in turn; an address typed into its box and Enter load that page; a
// link of the shown page clicked leads back into a key window in each mode.
// The servers are real, on loopback.
#include "ablauf/ablauf.h"

#include "htmlview/frmhttp.h"
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "support/httpserver.h"
#include "textwindow/frmbook.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <optional>

namespace {

class Html : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(server.laeuft());
        QFile text(lauf->schluessel(QStringLiteral("cychrus.txt")));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        cychrus = text.readAll();
        QFile bild(lauf->gruppe() + QStringLiteral("/bilder/cychrus_kopf.png"));
        ASSERT_TRUE(bild.open(QIODevice::ReadOnly));
        kopf = bild.readAll();
        // The group's published tree on a web server, once as the internet
        // base, once as the intranet base; never kept by the browser, so each
        // mode's page comes from the server.
        const QList<QPair<QByteArray, QByteArray>> frisch{{"Cache-Control", "no-store"}};
        for (const char* basis : {"/web/", "/lan/"}) {
            HttpServer::Antwort start;
            start.koerper = "<html><body><p>Startseite</p></body></html>";
            start.kopfzeilen = frisch;
            server.route(QLatin1String(basis) + QStringLiteral("index.htm"), start);
            server.route(QLatin1String(basis), start);
            // The key's page names the group's other key by its raw text.
            HttpServer::Antwort seite;
            seite.koerper = "<html><head><title>Carabus</title></head><body><p>Carabus vom Server</p>"
                            "<p>Schneckenjäger <a href=\"../" + textordner().toLatin1() + "/cychrus.txt\">Cychrus</a></p>"
                            "</body></html>";
            seite.kopfzeilen = frisch;
            server.route(QLatin1String(basis) + QStringLiteral("carab/texte/carabus.htm"), seite);
            HttpServer::Antwort text;
            text.koerper = cychrus;
            text.kopfzeilen = {{"Content-Type", "text/plain; charset=windows-1252"}};
            server.route(QLatin1String(basis) + QStringLiteral("carab/") + textordner() + QStringLiteral("/cychrus.txt"), text);
            // And its figure, under the name the key writes.
            HttpServer::Antwort abbildung;
            abbildung.koerper = kopf;
            abbildung.inhaltstyp = "image/png";
            server.route(QLatin1String(basis) + QStringLiteral("carab/bilder/cychrus_kopf.png"), abbildung);
        }
        lauf->einstellen(QStringLiteral("carab1"), QStringLiteral("remote"), server.adresse(QStringLiteral("/web/")));
        lauf->einstellen(QStringLiteral("pfad"), QStringLiteral("local"), server.adresse(QStringLiteral("/lan/")));
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
    }

    frmHTTP& ansicht() { return *lauf->rahmen().HTTP(); }

    // Waits until the view shows `adresse`.
    bool zeigt(const QUrl& adresse)
    {
        frmHTTP* http = &ansicht();
        return Programmlauf::warten([http, adresse] { return http->seitenadresse() == adresse; })
               && Programmlauf::seiteGeladen(*http, 15000);
    }

    QUrl seite() const { return QUrl::fromLocalFile(lauf->gruppe() + QStringLiteral("/texte/carabus.htm")); }

    // The middle of the first link of the shown page (or of one of its
    // frames) whose address ends in `ende`, in the view's coordinates,
    // scrolled into view first; none when the page has no such link.
    std::optional<QPoint> verweisMitte(const QString& ende)
    {
        auto* view = qobject_cast<QWebEngineView*>(ansicht().HTMLView());
        if (!view)
            return std::nullopt;
        const QString skript = QStringLiteral(
            "(function (ende) {"
            "  function suchen(w, dx, dy) {"
            "    if (w.document.readyState !== 'complete') return null;"
            "    var a = Array.prototype.find.call(w.document.links, function (l) { return l.href.endsWith(ende); });"
            "    if (a) { a.scrollIntoView({block: 'center'}); var r = a.getBoundingClientRect();"
            "             return [dx + r.left + r.width / 2, dy + r.top + r.height / 2]; }"
            "    for (var i = 0; i < w.frames.length; ++i) {"
            "      var f = w.frames[i].frameElement.getBoundingClientRect();"
            "      var t = suchen(w.frames[i], dx + f.left, dy + f.top);"
            "      if (t) return t;"
            "    }"
            "    return null;"
            "  }"
            "  return suchen(window, 0, 0);"
            "})('%1')").arg(ende);
        // The page may still be loading: asked again until it has the link.
        QVariantList xy;
        Programmlauf::warten(
            [&] {
                std::optional<QVariant> ergebnis;
                view->page()->runJavaScript(skript, [&ergebnis](const QVariant& wert) { ergebnis = wert; });
                Programmlauf::warten([&ergebnis] { return ergebnis.has_value(); });
                xy = ergebnis ? ergebnis->toList() : QVariantList();
                return xy.size() == 2;
            });
        if (xy.size() != 2)
            return std::nullopt;
        return QPoint(qRound(xy[0].toDouble()), qRound(xy[1].toDouble()));
    }

    // A click on the page at `stelle`, where the reader's pointer is, until
    // `gefolgt` holds: the engine may drop a click that comes while it is
    // still setting up the page for input, and the reader then clicks again.
    void aufDieSeiteKlicken(QPoint stelle, const std::function<bool()>& gefolgt)
    {
        for (int versuch = 0; versuch < 3; ++versuch) {
            QWidget* view = ansicht().HTMLView();
            QWidget* flaeche = view->focusProxy() ? view->focusProxy() : view;
            QTest::mouseClick(flaeche, Qt::LeftButton, {}, stelle);
            Programmlauf::ereignisse();
            if (Programmlauf::warten(gefolgt, 10000))
                return;
        }
    }

    void verweisAufDerServerseite(int knopf, const QString& basis);

    // The folder of the raw key texts on the server.
    QString textordner() const { return wort("ascii", "texte"); }

    HttpServer server;
    QByteArray cychrus;   // the other key's raw text, as published
    QByteArray kopf;      // its figure
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Html, SeiteErzeugenVorschauUndZurueckZumText)
{
    const Baum vorher = lauf->baum();
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    // The page, and in the English program its frame parts; nothing else.
    QStringList erwartet{QStringLiteral("+ carab/texte/carabus.htm")};
    if (englisch())
        erwartet = QStringList{QStringLiteral("+ carab/tabellen/body_carabus.htm"),
                               QStringLiteral("+ carab/tabellen/header_carabus.htm"), erwartet.front()};
    const Baum mitSeite = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, mitSeite), erwartet);
    // The English page is a frameset; the key's table is its body part.
    const QString html = Als_Text(mitSeite.at(englisch() ? QStringLiteral("carab/tabellen/body_carabus.htm")
                                                          : QStringLiteral("carab/texte/carabus.htm")));
    EXPECT_TRUE(html.contains(QStringLiteral("Oberseite lebhaft metallisch"))) << html;
    EXPECT_TRUE(html.contains(QStringLiteral("violaceus"))) << html;

    // The preview shows the page; it is current, so nothing is built again.
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    ASSERT_TRUE(zeigt(seite())) << ansicht().seitenadresse().toString();
    EXPECT_TRUE(ansicht().isVisible());
    EXPECT_EQ(Unterschiede(mitSeite, lauf->baum()), QStringList());

    // "TEXT Seite" goes back to the key window.
    Programmlauf::klicken(ansicht().Seitenwahl());
    EXPECT_FALSE(ansicht().isVisible());
    EXPECT_TRUE(buch->isVisible());
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(Unterschiede(mitSeite, lauf->baum()), QStringList());
}

// "HTML Seite" shows the key's page at the couplet being read, in both
// programs: after "...2" and "...3" the page (in the English program its
// main-text frame) stands at lead 3, its anchor at the top.
TEST_P(Html, HtmlSeiteZeigtDasGeleseneTeilpaar)
{
    Programmlauf::klickeInText(*buch, QStringLiteral("...2"));
    Programmlauf::klickeInText(*buch, QStringLiteral("...3"));
    ASSERT_TRUE(Programmlauf::angezeigt(*buch).startsWith(QStringLiteral("#3\t"))) << Programmlauf::angezeigt(*buch);
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Command9")));
    frmHTTP* http = &ansicht();
    const QUrl page = seite();
    ASSERT_TRUE(Programmlauf::warten(
        [http, page] { return http->seitenadresse().adjusted(QUrl::RemoveFragment) == page; }, 15000))
        << ansicht().seitenadresse().toString();
    EXPECT_TRUE(ansicht().isVisible());

    // The document that holds the lead anchors (the page, or its frame):
    // its address's anchor, and where lead 3's anchor stands in its view.
    auto* view = qobject_cast<QWebEngineView*>(ansicht().HTMLView());
    ASSERT_NE(view, nullptr);
    const QString skript = QStringLiteral(
        "(function () {"
        "  function suchen(w) {"
        "    try { if (w.document.readyState === 'complete' && w.document.getElementsByName('anKer3').length) return w; }"
        "    catch (e) {}"
        "    for (var i = 0; i < w.frames.length; ++i) { var t = suchen(w.frames[i]); if (t) return t; }"
        "    return null;"
        "  }"
        "  var w = suchen(window);"
        "  if (!w) return null;"
        "  var ende = w.document.documentElement.scrollHeight - w.innerHeight;"
        "  return [w.location.hash, w.document.getElementsByName('anKer3')[0].getBoundingClientRect().top, w.scrollY,"
        "          ende, w.innerHeight];"
        "})()");
    QVariantList stand;
    const bool angekommen = Programmlauf::warten(
        [&] {
            std::optional<QVariant> ergebnis;
            view->page()->runJavaScript(skript, [&ergebnis](const QVariant& wert) { ergebnis = wert; });
            Programmlauf::warten([&ergebnis] { return ergebnis.has_value(); });
            stand = ergebnis ? ergebnis->toList() : QVariantList();
            // Scrolled down to it: the lead stands in the upper part of the
            // view (pictures above it that load later push it down a little),
            // or as near the top as the page's end lets it come.
            if (stand.size() != 5 || stand[0].toString() != QLatin1String("#anKer3") || stand[2].toDouble() <= 0)
                return false;
            const double oben = stand[1].toDouble();
            return (oben > -2 && oben < stand[4].toDouble() / 4) || stand[2].toDouble() >= stand[3].toDouble() - 1;
        });
    EXPECT_TRUE(angekommen) << "anchor, its place in the view, scrolled: "
                            << (stand.isEmpty() ? QStringLiteral("no page with lead 3")
                                                : stand[0].toString() + u' ' + stand[1].toString() + u' '
                                                      + stand[2].toString() + u' ' + stand.value(3).toString() + u' ' + stand.value(4).toString());
    // The key window's caret stands before the lead's "#".
    EXPECT_EQ(buch->r_text().text().mid(buch->r_text().selStart(), 2), QStringLiteral("#3"));
}

// A build that was killed while it wrote left its hidden files beside the
// pages; the next build of the page takes them away, and only them.
TEST_P(Html, LiegengebliebeneDateienEinesAbgebrochenenLaufsGehen)
{
    const QStringList liegengeblieben = englisch()
        ? QStringList{QStringLiteral("tabellen/.body_carabus.htm.alt-1x9k2m"),
                      QStringLiteral("tabellen/.header_carabus.htm.neu-zz01"),
                      QStringLiteral("texte/.carabus.htm.neu-3j4k5l6m7n8o9")}
        : QStringList{QStringLiteral("texte/.carabus.htm.neu-3j4k5l6m7n8o9"),
                      QStringLiteral("texte/.carabus.htm.alt-q0")};
    // Not left by a build of this page: another page's, and names this
    // program never makes.
    const QStringList fremd{QStringLiteral("texte/.cychrus.htm.neu-abc"), QStringLiteral("texte/.carabus.htm.neu-ABC"),
                            QStringLiteral("texte/.carabus.htm.neu-"), QStringLiteral("texte/.carabus.htm.bak-abc")};
    QDir().mkpath(lauf->gruppe() + QStringLiteral("/tabellen"));
    for (const QString& name : liegengeblieben + fremd) {
        QFile f(lauf->gruppe() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("halb geschrieben");
    }
    const Baum vorher = lauf->baum();
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    QStringList erwartet{QStringLiteral("+ carab/texte/carabus.htm")};
    if (englisch())
        erwartet = QStringList{QStringLiteral("+ carab/tabellen/body_carabus.htm"),
                               QStringLiteral("+ carab/tabellen/header_carabus.htm"), erwartet.front()};
    for (const QString& name : liegengeblieben)
        erwartet << QStringLiteral("- carab/") + name;
    erwartet.sort();
    QStringList unterschiede = Unterschiede(vorher, lauf->baum());
    unterschiede.sort();
    EXPECT_EQ(unterschiede, erwartet);
}

TEST_P(Html, DieDreiModiUndEineAdresseMitEingabe)
{
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    ASSERT_TRUE(zeigt(seite())) << ansicht().seitenadresse().toString();
    const Baum vorher = lauf->baum();

    // The same page from the intranet server, then from the internet server,
    // each chosen with its button of the view's toolbar.
    Programmlauf::klicken(ansicht().knopf(2));
    EXPECT_TRUE(zeigt(QUrl(server.adresse(QStringLiteral("/lan/carab/texte/carabus.htm")))))
        << ansicht().seitenadresse().toString();
    EXPECT_EQ(server.anfragen(QStringLiteral("/lan/carab/texte/carabus.htm")), 1);
    EXPECT_FALSE(ansicht().Bearbeiten()->isEnabled());
    Programmlauf::klicken(ansicht().knopf(1));
    EXPECT_TRUE(zeigt(QUrl(server.adresse(QStringLiteral("/web/carab/texte/carabus.htm")))))
        << ansicht().seitenadresse().toString();
    EXPECT_EQ(server.anfragen(QStringLiteral("/web/carab/texte/carabus.htm")), 1);
    // And from the local folder again.
    Programmlauf::klicken(ansicht().knopf(3));
    EXPECT_TRUE(zeigt(seite())) << ansicht().seitenadresse().toString();
    EXPECT_TRUE(ansicht().Bearbeiten()->isEnabled());

    // An address typed into the box, and Enter on the widget that has the
    // focus.
    QLineEdit* feld = ansicht().Combo1()->lineEdit();
    ASSERT_NE(feld, nullptr);
    Programmlauf::klicken(feld);
    feld->selectAll();
    Programmlauf::tippenIn(feld, server.adresse(QStringLiteral("/web/index.htm")));
    Programmlauf::taste(Qt::Key_Return);
    EXPECT_TRUE(zeigt(QUrl(server.adresse(QStringLiteral("/web/index.htm"))))) << ansicht().seitenadresse().toString();

    // Viewing pages writes nothing into the group.
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

// The key's page, built and shown from the local folder, names the other key
// of the group, whose page was not built: a click on it opens that key in a
// key window, at its first couplet, and writes nothing.
TEST_P(Html, EinVerweisAufDerSeiteOeffnetDenAnderenSchluessel)
{
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    ASSERT_TRUE(zeigt(seite())) << ansicht().seitenadresse().toString();
    const Baum vorher = lauf->baum();

    const std::optional<QPoint> cychrus = verweisMitte(QStringLiteral("/texte/cychrus.htm"));
    ASSERT_TRUE(cychrus.has_value()) << "the page has no link to the other key";
    aufDieSeiteKlicken(*cychrus, [] { return Textanzahl() == 2; });
    ASSERT_TRUE(Programmlauf::warten([] { return Textanzahl() == 2; })) << "no key window opened";
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname.toLower(), QStringLiteral("cychrus.txt"));
    frmBook* neu = Programmlauf::buch(2);
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(Programmlauf::warten([neu] { return neu->isVisible(); }));
    EXPECT_FALSE(ansicht().isVisible());
    EXPECT_TRUE(Programmlauf::angezeigt(*neu).contains(QStringLiteral("#1\tHalsschild hinten"))) << Programmlauf::angezeigt(*neu);
    EXPECT_FALSE(Texttabelle::programm()[2].Geaendert);

    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

// In a server mode (button `knopf`, the server's tree under `basis`) the
// key's page comes from the server; its link to the other key's raw text,
// clicked, asks how to open it and opens it in a key window. That key's page
// is then built beside the copy the program keeps of it, its figure fetched
// from the server by the name the key writes. Nothing is written into the
// group.
void Html::verweisAufDerServerseite(int knopf, const QString& basis)
{
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    ASSERT_TRUE(zeigt(seite())) << ansicht().seitenadresse().toString();
    const Baum vorher = lauf->baum();
    Programmlauf::klicken(ansicht().knopf(knopf));
    ASSERT_TRUE(zeigt(QUrl(server.adresse(basis + QStringLiteral("carab/texte/carabus.htm")))))
        << ansicht().seitenadresse().toString();

    const std::optional<QPoint> verweis = verweisMitte(QStringLiteral("/cychrus.txt"));
    ASSERT_TRUE(verweis.has_value()) << "the page has no link to the other key";
    dialoge->meldung(QStringLiteral("Als Bestimmungstabelle laden"), Dialoge::Antwort::Ja);
    const QString text = basis + QStringLiteral("carab/") + textordner() + QStringLiteral("/cychrus.txt");
    aufDieSeiteKlicken(*verweis, [this, text] { return server.anfragen(text) > 0; });
    ASSERT_TRUE(Programmlauf::warten([] { return Textanzahl() == 2; })) << "no key window opened";
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_GE(server.anfragen(text), 1);
    EXPECT_EQ(Aktueller_Text(), 2);
    frmBook* neu = Programmlauf::buch(2);
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(Programmlauf::warten([neu] { return neu->isVisible(); }));
    EXPECT_TRUE(Programmlauf::angezeigt(*neu).contains(QStringLiteral("#1\tHalsschild hinten")))
        << Programmlauf::angezeigt(*neu);

    Programmlauf::menue(*neu, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    const QString kopie = Texttabelle::programm()[2].Pfad;
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(kopie).path() + QStringLiteral("/../texte/cychrus.htm"))) << kopie;
    EXPECT_TRUE(dialoge->alleBeantwortet());

    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

TEST_P(Html, EinVerweisAufDerInternetseiteOeffnetDenAnderenSchluessel)
{
    verweisAufDerServerseite(1, QStringLiteral("/web/"));
}

TEST_P(Html, EinVerweisAufDerIntranetseiteOeffnetDenAnderenSchluessel)
{
    verweisAufDerServerseite(2, QStringLiteral("/lan/"));
}

AUFGABE_IN_BEIDEN_AUSGABEN(Html);
