// A web search's address as a browser reads it: the query gives back the
// words, umlauts and the characters of the query syntax included.
#include "support/httpserver.h"
#include "textwindow/verweis_ausfuehren.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <gtest/gtest.h>

// The browser's own parser decodes the address, so the test fixes no spelling of it: each encoding
// that leads back to the same words passes.
TEST(Suchadresse, BrowserLiestDieWoerterZurueck)
{
    HttpServer server;
    ASSERT_TRUE(server.laeuft());
    HttpServer::Antwort treffer;
    treffer.koerper = "<html><body>Treffer</body></html>";
    server.route(QStringLiteral("/search"), treffer);
    // A bare "&" would end the query after "Käfer ", and a bare "+" would be read as a blank,
    // turning "1+1" into "1 1".
    const QString woerter = QStringLiteral("Käfer & Co 1+1");
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.port());

    // Declared before the page, so that the page is destroyed first; a profile must outlive its
    // pages.
    QWebEngineProfile profil;
    QWebEnginePage seite(&profil);
    bool geladen = false;
    QEventLoop schleife;
    QObject::connect(&seite, &QWebEnginePage::loadFinished, &schleife, [&](bool ok) {
        geladen = ok;
        schleife.quit();
    });
    QTimer::singleShot(60000, &schleife, &QEventLoop::quit);
    seite.load(QUrl(Suchadresse(woerter, host)));
    schleife.exec();
    ASSERT_TRUE(geladen);

    QString gelesen;
    // The script answers asynchronously. If no answer comes in time, the text stays empty and the
    // comparison fails.
    QEventLoop warten;
    QTimer::singleShot(30000, &warten, &QEventLoop::quit);
    seite.runJavaScript(QStringLiteral("new URLSearchParams(location.search).get('q')"),
                        [&](const QVariant& wert) {
                            gelesen = wert.toString();
                            warten.quit();
                        });
    warten.exec();
    EXPECT_EQ(gelesen, woerter);
}
