// The local-socket exchange between two programs: the client's steps against
// the program's own server, a peer that never answers, and the line format.
#include "platform/ddeverbindung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <gtest/gtest.h>

TEST(DdeZeile, FelderUeberstehenTabsUndZeilenenden)
{
    const QStringList felder{QStringLiteral("7"), QStringLiteral("poke"), QStringLiteral("a\tb\\c\r\nd"),
                             QStringLiteral("Käfer")};
    const QByteArray zeile = Dde::zeile(felder);
    EXPECT_EQ(zeile.count('\n'), 1);
    EXPECT_TRUE(zeile.endsWith('\n'));
    EXPECT_EQ(Dde::felder(zeile.chopped(1)), felder);
    EXPECT_TRUE(Dde::felder(QByteArray("\xff\xfe", 2)).isEmpty());
}

TEST(DdeLaufzeitordner, NurEinPrivaterOrdnerDesBenutzers)
{
    EXPECT_FALSE(Dde::laufzeitordner().isEmpty());
    EXPECT_TRUE(Dde::socketpfad(QStringLiteral("Quendrix")).endsWith(QLatin1String("/quendrix")));
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/tmp");   // everyone may enter it
    EXPECT_TRUE(Dde::socketpfad(QStringLiteral("quendrix")).isEmpty());
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(Dde::laufzeitordner().isEmpty());
    qputenv("XDG_RUNTIME_DIR", alt);
}

TEST(DdeServer, BedientSeineThemenUndMeldetFehlerMitNummer)
{
    DdeServer server;
    int geoeffnet = 0;
    QStringList befehle;
    QList<int> fehler;
    DdeServer::Thema about;
    about.geoeffnet = [&] { ++geoeffnet; };
    about.ausfuehren = [&](const QString& b) { befehle << b; };
    about.fehler = [&](int n) { fehler << n; };
    server.themaAnmelden(QStringLiteral("About"), about);
    ASSERT_TRUE(server.starten(QStringLiteral("Lumora")));

    DdeVerbindung client(QStringLiteral("lumora"), QStringLiteral("about"));
    ASSERT_TRUE(client.verbinden(1000));
    EXPECT_TRUE(client.verknuepfen(QStringLiteral("x"), DdeVerbindung::Art::Benachrichtigung).ok);
    EXPECT_TRUE(client.ausfuehren(QStringLiteral("irgendwas")).ok);
    const auto anfrage = client.anfragen(QStringLiteral("x"));
    EXPECT_FALSE(anfrage.ok);
    EXPECT_FALSE(anfrage.text.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(befehle, QStringList{QStringLiteral("irgendwas")});
    EXPECT_EQ(fehler, QList<int>{DdeServer::kKeinElement});

    DdeVerbindung fremd(QStringLiteral("lumora"), QStringLiteral("Unbekannt"));
    ASSERT_TRUE(fremd.verbinden(1000));
    EXPECT_FALSE(fremd.verknuepfen(QStringLiteral("x"), DdeVerbindung::Art::Manuell).ok);

    // A second server cannot take the name while the first answers on it.
    DdeServer zweiter;
    EXPECT_FALSE(zweiter.starten(QStringLiteral("lumora")));
}

TEST(DdeVerbindung, OhneServerScheitertJederSchrittSofort)
{
    DdeVerbindung client(QStringLiteral("niemand"), QStringLiteral("namen"));
    EXPECT_FALSE(client.verbinden(200));
    const auto r = client.anfragen(QStringLiteral("genus"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.text.isEmpty());
}

TEST(DdeVerbindung, EinStummerPartnerScheitertNachDerWartezeit)
{
    QLocalServer stumm;
    ASSERT_TRUE(stumm.listen(Dde::socketpfad(QStringLiteral("stumm"))));
    DdeVerbindung client(QStringLiteral("stumm"), QStringLiteral("namen"));
    client.setzeWartezeit(150);
    ASSERT_TRUE(client.verbinden(1000));
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(client.anfragen(QStringLiteral("Meldung")).ok);
    EXPECT_GE(uhr.elapsed(), 140);
    EXPECT_FALSE(client.wartet());

    // A reply that comes after the step gave up belongs to nobody.
    QLocalSocket* partner = stumm.nextPendingConnection();
    ASSERT_NE(partner, nullptr);
    partner->write(Dde::zeile({QStringLiteral("1"), QStringLiteral("ok"), QStringLiteral("spät")}));
    partner->write(Dde::zeile({QStringLiteral("2"), QStringLiteral("ok"), QStringLiteral("recht")}));
    partner->flush();
    const auto zweite = client.anfragen(QStringLiteral("genus"));
    EXPECT_TRUE(zweite.ok);
    EXPECT_EQ(zweite.text, QStringLiteral("recht"));
}

TEST(DdeVerbindung, EineUeberlangeZeileTrenntDieVerbindung)
{
    QLocalServer server;
    ASSERT_TRUE(server.listen(Dde::socketpfad(QStringLiteral("lang"))));
    DdeVerbindung client(QStringLiteral("lang"), QStringLiteral("namen"));
    client.setzeWartezeit(2000);
    ASSERT_TRUE(client.verbinden(1000));
    ASSERT_TRUE(server.waitForNewConnection(1000));
    QLocalSocket* partner = server.nextPendingConnection();
    partner->write(QByteArray(Dde::kZeilenlaenge + 10, 'x'));
    partner->flush();
    EXPECT_FALSE(client.anfragen(QStringLiteral("genus")).ok);
    EXPECT_FALSE(client.verbunden());
}
