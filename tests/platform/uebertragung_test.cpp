/*
 * Downloads over HTTP, into memory with holenBytes and into a file with holen, run here against a
 * test server. A test registers its answers with route, fetches the matching server.adresse and
 * checks the returned result. Both calls return only once the transfer has ended, but events are
 * handled meanwhile, so a timer started before the call is how a test observes or cancels a
 * running transfer. Tests that write files also list the target folder, because a failed download
 * must leave it as it was.
 */
#include "platform/uebertragung.h"
#include "support/httpserver.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Sets only status, body and content type. A test that needs a delay, extra headers or no
// Content-Length changes those fields on the returned object before registering it.
HttpServer::Antwort antwort(int status, const QByteArray& koerper,
                            const QByteArray& typ = "text/html")
{
    HttpServer::Antwort a;
    a.status = status;
    a.koerper = koerper;
    a.inhaltstyp = typ;
    return a;
}

// A file that cannot be opened yields a marker instead of an empty array, so a comparison tells a
// missing file from an empty one.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// GoogleTest builds a new fixture object for each test, so routes, request counts and files do not
// carry over from one test to the next.
class UebertragungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start is not reported as a failed download.
        ASSERT_TRUE(server.laeuft());
        ASSERT_TRUE(tmp.isValid());
    }

    // The folder's entries, so a test sees that no temporary file was left.
    QStringList eintraege() const
    {
        // Without the Hidden flag, a leftover whose name starts with a dot would go unnoticed.
        return QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    HttpServer server;
    QTemporaryDir tmp;
};

} // namespace

TEST_F(UebertragungTest, HolenBytesLiefertKoerperStatusUndTyp)
{
    server.route("/seite.html", antwort(200, "<html>hallo</html>", "text/html; charset=utf-8"));
    const auto e = Uebertragung::holenBytes(server.adresse("/seite.html"));
    ASSERT_TRUE(e.ok) << e.fehlertext.toStdString();
    EXPECT_TRUE(e.fehlertext.isEmpty());
    EXPECT_EQ(e.httpStatus, 200);
    EXPECT_EQ(e.daten, QByteArray("<html>hallo</html>"));
    EXPECT_EQ(e.inhaltstyp, QStringLiteral("text/html; charset=utf-8"));
    // Without a redirect the reported address is the requested one; after a redirect it is the
    // final one, as UmleitungenFolgenNurZuHttp checks.
    EXPECT_EQ(e.adresse, server.adresse("/seite.html"));
    // One call makes exactly one request, with no probe beforehand and no repeat.
    EXPECT_EQ(server.anfragen("/seite.html"), 1);
}

TEST_F(UebertragungTest, JederStatusAusserhalb2xxIstEinFehlschlag)
{
    // An error page is never handed on as data, whatever its body says.
    server.route("/kaputt", antwort(500, "<html>Fehlerseite</html>"));
    server.route("/ohneziel", antwort(302, "umgezogen"));   // a redirect without Location
    struct Fall { const char* pfad; long status; };
    // The 404 comes from a path that was given no route. The status stays readable in the result
    // although ok is false and the body is withheld.
    for (const Fall& f : {Fall{"/gibtsnicht.jpg", 404}, Fall{"/kaputt", 500}, Fall{"/ohneziel", 302}}) {
        const auto e = Uebertragung::holenBytes(server.adresse(f.pfad));
        EXPECT_FALSE(e.ok) << f.pfad;
        EXPECT_EQ(e.httpStatus, f.status) << f.pfad;
        EXPECT_TRUE(e.daten.isEmpty()) << f.pfad;
        EXPECT_TRUE(e.fehlertext.contains(QString::number(f.status))) << e.fehlertext.toStdString();
        EXPECT_TRUE(e.fehlertext.contains(server.adresse(f.pfad))) << e.fehlertext.toStdString();
    }
}

TEST_F(UebertragungTest, HolenSchreibtDieDateiNurBeiErfolg)
{
    const QString ziel = tmp.filePath("bild.jpg");
    {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    // A failed transfer leaves the old file whole and no temporary file behind.
    auto e = Uebertragung::holen(server.adresse("/bild.jpg"), ziel);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.httpStatus, 404);
    EXPECT_EQ(lesen(ziel), QByteArray("alt"));
    EXPECT_EQ(eintraege(), QStringList{"bild.jpg"});

    // The same address had no route until now, which gave the 404 above; with this route the
    // second call replaces the old file.
    server.route("/bild.jpg", antwort(200, QByteArray(5000, 'x'), "image/jpeg"));
    e = Uebertragung::holen(server.adresse("/bild.jpg"), ziel);
    ASSERT_TRUE(e.ok) << e.fehlertext.toStdString();
    // The body went to the file, so the result does not carry it a second time.
    EXPECT_TRUE(e.daten.isEmpty());
    EXPECT_EQ(lesen(ziel), QByteArray(5000, 'x'));
    EXPECT_EQ(eintraege(), QStringList{"bild.jpg"});
}

// A download onto a full disk fails with the system's reason and leaves the
// old picture whole, whether the body fits the write buffer or not.
TEST_F(UebertragungTest, HolenAufVolleFestplatteLaesstDieAlteDatei)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString ziel = platte.pfad("bild.jpg");
    {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("altes Bild");
    }
    // The order matters: the old picture has to be on the disk before the remaining space is used
    // up.
    ASSERT_TRUE(platte.fuellen());
    server.route("/klein.jpg", antwort(200, QByteArray(3000, 'k'), "image/jpeg"));
    server.route("/gross.jpg", antwort(200, QByteArray(300 * 1024, 'g'), "image/jpeg"));
    // 3000 bytes can sit in a write buffer until it is flushed, so the error may show only at the
    // end; 307200 bytes run into the full disk while still being received.
    for (const char* pfad : {"/klein.jpg", "/gross.jpg"}) {
        const auto e = Uebertragung::holen(server.adresse(pfad), ziel);
        EXPECT_FALSE(e.ok) << pfad;
        EXPECT_TRUE(e.fehlertext.contains("No space left on device")) << e.fehlertext.toStdString();
        EXPECT_EQ(lesen(ziel), QByteArray("altes Bild")) << pfad;
        EXPECT_EQ(QDir(platte.pfad()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{".fuellung", "bild.jpg"}));
    }
}

TEST_F(UebertragungTest, HolenInEinenFehlendenOrdnerScheitert)
{
    server.route("/bild.jpg", antwort(200, "x", "image/jpeg"));
    // The server answers 200, so the failure can come only from the target side. The folder is not
    // created on the way either.
    const QString ziel = tmp.filePath("fehlt/bild.jpg");
    const auto e = Uebertragung::holen(server.adresse("/bild.jpg"), ziel);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.fehlertext.isEmpty());
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_FALSE(QDir(tmp.filePath("fehlt")).exists());
}

TEST_F(UebertragungTest, ZuGrosseAntwortWirdAbgewiesen)
{
    // Once announced by Content-Length, once only noticed while receiving.
    HttpServer::Antwort gross = antwort(200, QByteArray(1000, 'g'), "image/jpeg");
    server.route("/angesagt.jpg", gross);
    gross.ohneLaenge = true;
    server.route("/unangesagt.jpg", gross);
    Uebertragung::Grenzen grenzen;
    grenzen.hoechstBytes = 100;
    for (const char* pfad : {"/angesagt.jpg", "/unangesagt.jpg"}) {
        const auto b = Uebertragung::holenBytes(server.adresse(pfad), grenzen);
        EXPECT_FALSE(b.ok) << pfad;
        EXPECT_TRUE(b.daten.isEmpty()) << pfad;
        EXPECT_TRUE(b.fehlertext.contains("100")) << b.fehlertext.toStdString();

        // Dropping the leading slash turns "/angesagt.jpg" into the file name "angesagt.jpg"
        // inside the temporary folder.
        const QString ziel = tmp.filePath(QString(pfad).mid(1));
        const auto d = Uebertragung::holen(server.adresse(pfad), ziel, grenzen);
        EXPECT_FALSE(d.ok) << pfad;
        EXPECT_FALSE(QFile::exists(ziel)) << pfad;
    }
    EXPECT_TRUE(eintraege().isEmpty());

    // Within the limit, the same body without a length comes whole.
    grenzen.hoechstBytes = 1000;
    // The limit is inclusive: 1000 bytes against a limit of 1000 pass, while the same body failed
    // at 100.
    const auto b = Uebertragung::holenBytes(server.adresse("/unangesagt.jpg"), grenzen);
    ASSERT_TRUE(b.ok) << b.fehlertext.toStdString();
    EXPECT_EQ(b.daten.size(), 1000);
}

TEST_F(UebertragungTest, LangsameSeiteUeberschreitetDasZeitlimit)
{
    HttpServer::Antwort langsam = antwort(200, "<html>spaet</html>");
    langsam.verzoegerungMs = 20000;
    server.route("/langsam.html", langsam);
    Uebertragung::Grenzen grenzen;
    // 300 ms against an answer held back for 20000 ms leaves a wide margin, so a slow machine does
    // not change the outcome.
    grenzen.zeitMs = 300;
    const QString ziel = tmp.filePath("langsam.html");
    const auto e = Uebertragung::holen(server.adresse("/langsam.html"), ziel, grenzen);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.fehlertext.contains("Zeitlimit")) << e.fehlertext.toStdString();
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_TRUE(eintraege().isEmpty());
}

TEST_F(UebertragungTest, WaehrendDesWartensLaufenEreignisse)
{
    HttpServer::Antwort langsam = antwort(200, "fertig");
    langsam.verzoegerungMs = 200;
    server.route("/langsam", langsam);
    bool lief = false;
    bool liefWaehrendUebertragung = false;
    // A timer of 0 ms fires only once events are processed, and here that first happens inside
    // holenBytes. The two flags separate "events ran" from "laeuft was true while they ran".
    QTimer::singleShot(0, [&] {
        lief = true;
        liefWaehrendUebertragung = Uebertragung::laeuft();
    });
    EXPECT_FALSE(Uebertragung::laeuft());
    const auto e = Uebertragung::holenBytes(server.adresse("/langsam"));
    ASSERT_TRUE(e.ok) << e.fehlertext.toStdString();
    EXPECT_EQ(e.daten, QByteArray("fertig"));
    EXPECT_TRUE(lief);
    EXPECT_TRUE(liefWaehrendUebertragung);
    EXPECT_FALSE(Uebertragung::laeuft());
}

TEST_F(UebertragungTest, AbbrechenBeendetNurDieLaufendeUebertragung)
{
    HttpServer::Antwort langsam = antwort(200, "spaet");
    langsam.verzoegerungMs = 20000;
    server.route("/langsam", langsam);
    server.route("/schnell", antwort(200, "sofort"));
    // Fires while holenBytes waits for the answer, which is due only after 20 seconds.
    QTimer::singleShot(50, [] { Uebertragung::abbrechen(); });
    const auto e = Uebertragung::holenBytes(server.adresse("/langsam"));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.fehlertext.contains("abgebrochen")) << e.fehlertext.toStdString();

    // A cancellation does not stick: the next transfer starts fresh and completes.
    const auto danach = Uebertragung::holenBytes(server.adresse("/schnell"));
    ASSERT_TRUE(danach.ok) << danach.fehlertext.toStdString();
    EXPECT_EQ(danach.daten, QByteArray("sofort"));
}

TEST_F(UebertragungTest, DieWarteanzeigeNenntDieAdresseUndBrichtAb)
{
    // The wait names what is awaited; its Cancel button ends the transfer,
    // which reports itself cancelled, and the wait goes with it.
    SkriptDialoge dialoge;
    HttpServer::Antwort langsam = antwort(200, "spaet");
    langsam.verzoegerungMs = 20000;
    server.route("/langsam", langsam);
    bool offenGesehen = false;
    QTimer takt;
    // Polls every 10 ms until the wait is open. The timer stops before cancelling, so the button
    // is pressed once.
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (!dialoge.warteanzeigeOffen())
            return;
        offenGesehen = true;
        takt.stop();
        dialoge.warteanzeigeAbbrechen();
    });
    takt.start(10);

    const auto e = Uebertragung::holenBytes(server.adresse("/langsam"));
    EXPECT_TRUE(offenGesehen);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_TRUE(e.fehlertext.contains("abgebrochen")) << e.fehlertext.toStdString();
    ASSERT_EQ(dialoge.warteanzeigen().size(), 1);
    EXPECT_TRUE(dialoge.warteanzeigen().first().contains(server.adresse("/langsam")));
    EXPECT_FALSE(dialoge.warteanzeigeOffen());

    // A failure of another kind is no cancellation.
    const auto fehlt = Uebertragung::holenBytes(server.adresse("/fehlt"));
    // This path has no route, so the failure is a 404. With abgebrochen false, a caller can tell
    // it from the user's own cancel.
    EXPECT_FALSE(fehlt.ok);
    EXPECT_FALSE(fehlt.abgebrochen);
}

TEST_F(UebertragungTest, NurHttpUndHttpsSindErlaubt)
{
    struct Fall { QString url; bool erlaubt; };
    const Fall faelle[] = {{"http://example.org/a.jpg", true},
                           {"HTTPS://example.org/", true},
                           {" http://example.org/a b.jpg ", true},
                           {"ftp://example.org/a.jpg", false},
                           {"file:///etc/passwd", false},
                           {"javascript:alert(1)", false},
                           {"http://", false},
                           {"bilder/a.jpg", false},
                           {"", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Uebertragung::erlaubt(f.url), f.erlaubt) << f.url.toStdString();

    const auto e = Uebertragung::holenBytes("file:///etc/passwd");
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.daten.isEmpty());
    // Status 0 means no HTTP answer was involved; the address is refused with a message.
    EXPECT_EQ(e.httpStatus, 0);
    EXPECT_FALSE(e.fehlertext.isEmpty());
}

TEST_F(UebertragungTest, UmleitungenFolgenNurZuHttp)
{
    HttpServer::Antwort weiter = antwort(302, "");
    // The Location is only a path, so it has to be resolved against the address that was asked
    // for.
    weiter.kopfzeilen = {{"Location", "/neu/ziel.html"}};
    server.route("/alt", weiter);
    server.route("/neu/ziel.html", antwort(200, "angekommen"));
    HttpServer::Antwort zurDatei = antwort(302, "");
    zurDatei.kopfzeilen = {{"Location", "file:///etc/passwd"}};
    server.route("/zur-datei", zurDatei);

    const auto e = Uebertragung::holenBytes(server.adresse("/alt"));
    ASSERT_TRUE(e.ok) << e.fehlertext.toStdString();
    EXPECT_EQ(e.daten, QByteArray("angekommen"));
    EXPECT_EQ(e.adresse, server.adresse("/neu/ziel.html"));

    // The first address is plain HTTP and allowed; the target's scheme has to be judged again at
    // the redirect, and the whole transfer then fails without data.
    const auto d = Uebertragung::holenBytes(server.adresse("/zur-datei"));
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(d.daten.isEmpty());
}
