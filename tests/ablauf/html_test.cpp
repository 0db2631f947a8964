// Task 5: the key's page. "&HTML erzeugen" builds it, "HTML Vorschau" shows
// it in the HTML view, "TEXT Seite" goes back to the key; the view shows the
// published tree from the internet server, the intranet server and the local
// folder in turn; an address typed into its box and Enter load that page.
// The servers are real, on loopback.
#include "ablauf/ablauf.h"

#include "htmlview/frmhttp.h"
#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "support/httpserver.h"
#include "textwindow/frmbook.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace {

class Html : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(server.laeuft());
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
            HttpServer::Antwort seite;
            seite.koerper = "<html><head><title>Carabus</title></head><body><p>Carabus vom Server</p></body></html>";
            seite.kopfzeilen = frisch;
            server.route(QLatin1String(basis) + QStringLiteral("carab/texte/carabus.htm"), seite);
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
        return Programmlauf::warten([http, adresse] { return http->seitenadresse() == adresse; }, 15000);
    }

    QUrl seite() const { return QUrl::fromLocalFile(lauf->gruppe() + QStringLiteral("/texte/carabus.htm")); }

    HttpServer server;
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

AUFGABE_IN_BEIDEN_AUSGABEN(Html);
