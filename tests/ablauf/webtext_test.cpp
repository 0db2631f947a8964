// A key text opened from the group's web server in the HTML view: the copy in
// the cache begins with one line naming where it came from, also when the
// text on the server brought such a line along, so its header stays as the
// author wrote it. The server is real, on loopback.
#include "ablauf/ablauf.h"

#include "htmlview/frmhttp.h"
#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "support/httpserver.h"
#include "textwindow/frmbook.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>

namespace {

class Webtext : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(server.laeuft());
        const QList<QPair<QByteArray, QByteArray>> frisch{{"Cache-Control", "no-store"}};
        HttpServer::Antwort seite;
        seite.koerper = "<html><head><title>Carabus</title></head><body><p>Carabus vom Server</p></body></html>";
        seite.kopfzeilen = frisch;
        server.route(QStringLiteral("/web/carab/texte/carabus.htm"), seite);
        HttpServer::Antwort start;
        start.koerper = "<html><body><p>Startseite</p></body></html>";
        start.kopfzeilen = frisch;
        server.route(QStringLiteral("/web/index.htm"), start);
        server.route(QStringLiteral("/web/"), start);
        HttpServer::Antwort liste;
        liste.koerper = "<a href=\"carabus.htm\">carabus.htm</a> <a href=\"laufkaefer.txt\">laufkaefer.txt</a>";
        server.route(QStringLiteral("/web/carab/texte/"), liste);

        // The sample key, as published: its first line names the server it
        // was written for.
        QFile beispiel(lauf->schluessel(QStringLiteral("carabus.txt")));
        ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
        veroeffentlicht = beispiel.readAll();
        ASSERT_TRUE(veroeffentlicht.startsWith("http://www.example.org/bt/carab/\r\n"));
        HttpServer::Antwort text;
        text.koerper = veroeffentlicht;
        text.kopfzeilen = {{"Content-Type", "text/plain; charset=windows-1252"}};
        server.route(QStringLiteral("/web/carab/%1/laufkaefer.txt").arg(wort("ascii", "texte")), text);
        server.route(veroeffentlichterSchluessel(), text);

        lauf->einstellen(QStringLiteral("carab1"), QStringLiteral("remote"), server.adresse(QStringLiteral("/web/")));
        ASSERT_TRUE(lauf->starten());
    }

    // The published raw text of the key the program starts on.
    QString veroeffentlichterSchluessel() const
    {
        return QStringLiteral("/web/carab/%1/carabus.txt").arg(wort("ascii", "texte"));
    }

    HttpServer server;
    QByteArray veroeffentlicht;
};

} // namespace

TEST_P(Webtext, EinSchluesselVomServerHatEineHerkunftszeile)
{
    Programmlauf::menue(*Programmlauf::buch(1), {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    frmHTTP* ansicht = lauf->rahmen().HTTP();
    ASSERT_TRUE(Programmlauf::seiteGeladen(*ansicht));
    // The key text's address typed into the box; loaded as a key.
    dialoge->meldung(QStringLiteral("Als Bestimmungstabelle laden"), Dialoge::Antwort::Ja);
    QLineEdit* feld = ansicht->Combo1()->lineEdit();
    ASSERT_NE(feld, nullptr);
    Programmlauf::klicken(feld);
    feld->selectAll();
    const QString adresse = server.adresse(QStringLiteral("/web/carab/%1/laufkaefer.txt").arg(wort("ascii", "texte")));
    Programmlauf::tippenIn(feld, adresse);
    Programmlauf::taste(Qt::Key_Return);
    ASSERT_TRUE(Programmlauf::warten([] { return Textanzahl() == 2; })) << "the key did not open";
    EXPECT_TRUE(dialoge->alleBeantwortet());

    // One source line, the server's, then the text as published after its own.
    QFile kopie(Texttabelle::programm()[2].Pfad);
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly)) << Texttabelle::programm()[2].Pfad;
    const QByteArray herkunft = server.adresse(QStringLiteral("/web/carab/")).toLower().toLatin1() + "\r\n";
    const QByteArray ohneErsteZeile = veroeffentlicht.mid(veroeffentlicht.indexOf('\n') + 1);
    EXPECT_PRED_FORMAT2(GleicheBytes, kopie.readAll(), herkunft + ohneErsteZeile);

    // The title stands on the header's second line.
    const QStringList zeilen = Programmlauf::angezeigt(*Programmlauf::buch(2)).split(QLatin1Char('\n'));
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("Bestimmungstabelle der Gattung Carabus"))) << zeilen[1];
}

// The key's page from the internet server, and "TEXT Seite": the key is
// open here, so its window comes back to the front; no copy of the published
// text is fetched or opened beside it.
TEST_P(Webtext, TextSeiteHoltDenOffenenSchluesselNachVorn)
{
    frmBook* carabus = Programmlauf::buch(1);
    Programmlauf::menue(*carabus, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    frmHTTP* ansicht = lauf->rahmen().HTTP();
    ASSERT_TRUE(Programmlauf::seiteGeladen(*ansicht));
    Programmlauf::klicken(ansicht->knopf(1));
    const QUrl seite(server.adresse(QStringLiteral("/web/carab/texte/carabus.htm")));
    ASSERT_TRUE(Programmlauf::warten([ansicht, seite] { return ansicht->seitenadresse() == seite; }))
        << ansicht->seitenadresse().toString();
    ASSERT_EQ(Textanzahl(), 1);
    const Baum vorher = lauf->baum();

    Programmlauf::klicken(ansicht->Seitenwahl());
    Programmlauf::ereignisse();
    EXPECT_FALSE(ansicht->isVisible());
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_TRUE(carabus->isVisible());
    EXPECT_EQ(lauf->rahmen().Tab1()->count(), 1);
    EXPECT_EQ(server.anfragen(veroeffentlichterSchluessel()), 0);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Webtext);
