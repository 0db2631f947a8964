/*
 * Checks how Datei_holen turns an address into a file that can be shown: it overwrites the address
 * with the path of the cached or local copy, or empties it when there is nothing to show, and
 * fills in the file name. The fixture points the cache context at a test server and temporary
 * folders. A test sets up routes, old copies and context fields, scripts the messages it expects
 * and then fetches. Afterwards it compares the path, the stored bytes and the number of requests
 * the server saw. Those numbers add up over a whole test.
 */
#include "htmlview/cache.h"
#include "support/httpserver.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

HttpServer::Antwort antwort(const QByteArray& koerper, int status = 200)
{
    HttpServer::Antwort a;
    a.status = status;
    a.koerper = koerper;
    return a;
}

// A page of ours: the word sits at byte `stelle`.
QByteArray seite(int stelle)
{
    return QByteArray(stelle, ' ') + "Walby" + QByteArray(40, 'x');
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreibenMitZeit(const QString& pfad, const QByteArray& inhalt, const QDateTime& zeit)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    // The time is set after the content has been written and closed, as a later write would renew
    // it. ReadWrite opens the file without emptying it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
}

class CacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.laeuft());
        // The folder lists live outside the fixture, so one read by an earlier test could still be
        // in use here.
        Serverliste::leeren();
        k.cache = cache.path() + "/";
        k.webpfad = server.adresse("/bt/");
        k.gruppenverzeichnis = server.adresse("/bt/carab/");
        k.stammverzeichnis = lokal.path() + "/";
        k.jetzt = QDateTime::currentDateTime();
        host = "127.0.0.1_" + QString::number(server.port());
    }

    // The cache path of a file of group `gruppe`'s folder `art`.
    QString imCache(const QString& gruppe, const QString& art, const QString& name) const
    {
        return Cache_Ordner(k.cache, host, gruppe, art) + name;
    }

    struct Ergebnis { QString url; QString name; };
    Ergebnis holen(const QString& pfad, bool ohnetest = false)
    {
        Ergebnis e{server.adresse(pfad), QString()};
        // Both strings are changed in place: e.url goes in as an address and comes out as a path
        // or empty. The callback notes the reported states in their order.
        Datei_holen(e.url, e.name, ohnetest, k, [this](int z) { zustaende << z; });
        return e;
    }

    HttpServer server;
    QTemporaryDir cache;
    QTemporaryDir lokal;
    Cachekontext k;
    QString host;
    QList<int> zustaende;
};

TEST_F(CacheTest, NeuladenNachModusUndDateizeit)
{
    struct Fall { int modus; int tageAlt; bool geholt; };
    // Mode 0 keeps a copy three days old, mode 1 fetches again when the copy dates from before
    // today, and modes 2 and 7 fetch even over one written today.
    const Fall faelle[] = {{0, 3, false}, {1, 1, true}, {1, 0, false}, {2, 0, true}, {7, 0, true}};
    // The server's count is not reset between cases, so the expected number grows: 0, 1, 1, 2, 3.
    int erwarteteAnfragen = 0;
    for (const Fall& f : faelle) {
        k.neuladen = f.modus;
        server.route("/bt/carab/bilder/abb1.jpg", antwort("neu"));
        const QString ziel = imCache("carab", "bilder", "abb1.jpg");
        // Written today means after today's midnight, whenever the test runs.
        const QDateTime zeit = f.tageAlt == 0 ? k.jetzt : k.jetzt.addDays(-f.tageAlt);
        schreibenMitZeit(ziel, "alt", zeit);
        const auto e = holen("/bt/carab/bilder/abb1.jpg");
        erwarteteAnfragen += f.geholt ? 1 : 0;
        EXPECT_EQ(e.url, ziel) << f.modus << "/" << f.tageAlt;
        EXPECT_EQ(e.name, "abb1.jpg");
        EXPECT_EQ(lesen(ziel), f.geholt ? "neu" : "alt") << f.modus << "/" << f.tageAlt;
        EXPECT_EQ(server.anfragen("/bt/carab/bilder/abb1.jpg"), erwarteteAnfragen);
    }
}

TEST_F(CacheTest, AdresseAusserhalbDerBasenWirdImmerGeholt)
{
    // Neither this base nor the group folder covers /anderswo/, so the copy is fetched again
    // although it was written today.
    k.webpfad = "http://www.elytrion.de/bt/";
    server.route("/anderswo/bilder/x.jpg", antwort("neu"));
    const QString ziel = imCache("anderswo", "bilder", "x.jpg");
    schreibenMitZeit(ziel, "alt", k.jetzt);
    EXPECT_EQ(holen("/anderswo/bilder/x.jpg").url, ziel);
    EXPECT_EQ(lesen(ziel), "neu");
}

TEST_F(CacheTest, ListeOnlineGanzeNamenUndOffline)
{
    // The list names pterocarabus.htm but not carabus.htm, so a search for a mere substring would
    // find a page that is not there.
    server.route("/bt/carab/texte/", antwort("<a href=\"pterocarabus.htm\">pterocarabus.htm</a>\n"
                                             "<a href=\"nebria.htm\">nebria.htm</a>"));
    server.route("/bt/carab/texte/carabus.htm", antwort(seite(10)));
    server.route("/bt/carab/texte/nebria.htm", antwort(seite(10)));

    // With online set the list decides first, and a page not in it costs no request of its own.
    // With online off, below, the same page is fetched without regard to the list.
    k.online = true;
    const auto nicht = holen("/bt/carab/texte/carabus.htm");
    EXPECT_EQ(nicht.url, "");
    EXPECT_EQ(nicht.name, "carabus.htm");
    EXPECT_EQ(server.anfragen("/bt/carab/texte/carabus.htm"), 0);
    EXPECT_EQ(holen("/bt/carab/texte/nebria.htm").url, imCache("carab", "texte", "nebria.htm"));
    EXPECT_EQ(server.anfragen("/bt/carab/texte/"), 1);   // once per base

    k.online = false;
    EXPECT_EQ(holen("/bt/carab/texte/carabus.htm").url, imCache("carab", "texte", "carabus.htm"));
    EXPECT_EQ(server.anfragen("/bt/carab/texte/carabus.htm"), 1);
}

TEST_F(CacheTest, OhneListeEntscheidetDerServerUndDieListeKommtSpaeter)
{
    k.online = true;
    k.neuladen = 2;
    // A failed list rules nothing out, and the page's own answer decides. The failure is not
    // remembered either: the next fetch asks for the list again, two requests in all, and now
    // refuses the page although a copy is in the cache.
    server.route("/bt/carab/texte/", antwort("weg", 500));
    server.route("/bt/carab/texte/carabus.htm", antwort(seite(0)));
    EXPECT_EQ(holen("/bt/carab/texte/carabus.htm").url, imCache("carab", "texte", "carabus.htm"));

    server.route("/bt/carab/texte/", antwort("nebria.htm"));
    EXPECT_EQ(holen("/bt/carab/texte/carabus.htm").url, "");
    EXPECT_EQ(server.anfragen("/bt/carab/texte/"), 2);
    EXPECT_EQ(server.anfragen("/bt/carab/texte/carabus.htm"), 1);
}

TEST_F(CacheTest, FehlerseitenUndHerkunftszeile)
{
    struct Fall { const char* pfad; QByteArray koerper; bool ohnetest; QByteArray erwartet; };
    const QByteArray herkunft = "http://127.0.0.1:" + QByteArray::number(server.port()) + "/bt/carab/\r\n";
    // An empty erwartet means the page must be refused with a message. The word at byte 250 passes
    // and at byte 256 fails, unless ohnetest switches the check off. Texts ending in .txt or .TXT
    // get the source line, .Txt does not. An address in the first line, even after other words,
    // makes that whole line give way to the new one, with LF or CR LF; one in the second line
    // stays.
    const Fall faelle[] = {
        {"/bt/carab/texte/a250.htm", seite(250), false, seite(250)},
        {"/bt/carab/texte/a256.htm", seite(256), false, QByteArray()},
        {"/bt/carab/texte/b256.html", seite(256), false, QByteArray()},
        {"/bt/carab/texte/c256.htm", seite(256), true, seite(256)},
        {"/bt/carab/ascii/carabus.txt", "Text", false, herkunft + "Text"},
        {"/bt/carab/ascii/GROSS.TXT", "Text", false, herkunft + "Text"},
        {"/bt/carab/ascii/misch.Txt", "Text", false, "Text"},
        // A text that brings its own source line keeps only the new one.
        {"/bt/carab/ascii/kopie.txt", "http://alt.example/bt/Carab/\r\nTitel\r\n#1", false, herkunft + "Titel\r\n#1"},
        {"/bt/carab/ascii/lf.txt", "Siehe HTTP://alt.example/\nTitel", false, herkunft + "Titel"},
        {"/bt/carab/ascii/nur.txt", "http://alt.example/bt/carab/", false, herkunft},
        {"/bt/carab/ascii/spaeter.txt", "Titel\r\nhttp://alt.example/\r\n", false, herkunft + "Titel\r\nhttp://alt.example/\r\n"},
    };
    for (const Fall& f : faelle) {
        server.route(f.pfad, antwort(f.koerper));
        SkriptDialoge dialoge;
        if (f.erwartet.isEmpty())
            dialoge.meldung("etwas anderes geschickt");
        const auto e = holen(f.pfad, f.ohnetest);
        if (f.erwartet.isEmpty()) {
            EXPECT_EQ(e.url, "") << f.pfad;
        } else {
            EXPECT_EQ(lesen(e.url), f.erwartet) << f.pfad;
        }
        EXPECT_TRUE(dialoge.alleBeantwortet()) << f.pfad;
    }
    EXPECT_FALSE(QFileInfo::exists(imCache("carab", "texte", "a256.htm")));
}

// A network that answers every address with its own sign-in page, with 200:
// the page fetched before stays whole and is shown, and the reader is told
// that the server sent something else.
TEST_F(CacheTest, FremdeSeiteLaesstDieGespeicherteKopieStehen)
{
    k.neuladen = 2;
    const QString ziel = imCache("carab", "texte", "carabus.htm");
    schreibenMitZeit(ziel, seite(10), k.jetzt.addDays(-1));
    server.route("/bt/carab/texte/carabus.htm",
                 antwort("<html><body>Bitte melden Sie sich am WLAN an</body></html>"));
    SkriptDialoge dialoge;
    dialoge.meldung("Die zuvor geholte Kopie bleibt");

    const auto e = holen("/bt/carab/texte/carabus.htm");

    EXPECT_EQ(server.anfragen("/bt/carab/texte/carabus.htm"), 1);
    EXPECT_EQ(e.url, ziel);
    EXPECT_EQ(lesen(ziel), seite(10));
    ASSERT_EQ(dialoge.protokoll().size(), 1);
    EXPECT_TRUE(dialoge.protokoll()[0].text.contains(server.adresse("/bt/carab/texte/carabus.htm")));
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(CacheTest, FehlgeschlageneUebertragungWirdGemeldet)
{
    SkriptDialoge dialoge;
    dialoge.meldung("404");
    const auto e = holen("/bt/carab/bilder/fehlt.jpg");
    EXPECT_EQ(e.url, "");
    EXPECT_EQ(e.name, "fehlt.jpg");
    // A failed transfer reports 5 and then 11, and the name is filled in although the address
    // comes back empty.
    EXPECT_EQ(zustaende, (QList<int>{5, 11}));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_FALSE(QFileInfo::exists(imCache("carab", "bilder", "fehlt.jpg")));
}

// A cache on a full disk: the copy fetched before stays whole, the fetch
// reports the system's reason and hands no file on.
TEST_F(CacheTest, VolleFestplatteLaesstDieAlteKopieGanz)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    k.cache = platte.pfad() + "/";
    k.neuladen = 2;
    server.route("/bt/carab/bilder/abb1.jpg", antwort(QByteArray(3000, 'n')));
    const QString ziel = imCache("carab", "bilder", "abb1.jpg");
    // The old copy has to be written before fuellen, while there is still room for it.
    schreibenMitZeit(ziel, "alt", k.jetzt.addDays(-3));
    ASSERT_TRUE(platte.fuellen());
    SkriptDialoge dialoge;
    dialoge.meldung("No space left on device");

    const auto e = holen("/bt/carab/bilder/abb1.jpg");

    EXPECT_EQ(e.url, "");
    EXPECT_EQ(server.anfragen("/bt/carab/bilder/abb1.jpg"), 1);
    EXPECT_EQ(lesen(ziel), "alt");
    // QDir::Hidden makes the listing show dot files too, so a leftover part of the failed download
    // would be noticed.
    EXPECT_EQ(QDir(QFileInfo(ziel).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"abb1.jpg"});
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(CacheTest, LokalePfade)
{
    QDir(lokal.path()).mkpath("bt/carab/texte");
    QFile f(lokal.path() + "/bt/carab/texte/carabus.htm");
    // The file stays empty: a local page is accepted without the word that fetched pages need.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Fall { QString url; QString erwartet; QString name; };
    // A path from another drive is matched at the root's last folder: D:\bt\carab\... is looked up
    // under the local bt/, whatever the letter case, while D:\anders\... has no bt and finds
    // nothing. The name keeps the spelling of the address.
    const Fall faelle[] = {
        {f.fileName(), f.fileName(), "carabus.htm"},
        {QUrl::fromLocalFile(f.fileName()).toString(), f.fileName(), "carabus.htm"},
        {"D:\\bt\\carab\\texte\\CARABUS.HTM", f.fileName(), "CARABUS.HTM"},
        {"D:\\anders\\carab\\texte\\carabus.htm", "", "carabus.htm"},
        {lokal.path() + "/bt/carab/texte/fehlt.htm", "", "fehlt.htm"},
    };
    k.stammverzeichnis = lokal.path() + "/bt/";
    for (const Fall& fall : faelle) {
        QString url = fall.url;
        QString name;
        Datei_holen(url, name, false, k);
        EXPECT_EQ(url, fall.erwartet) << fall.url.toStdString();
        EXPECT_EQ(name, fall.name);
    }
    EXPECT_TRUE(zustaende.isEmpty());
}

TEST_F(CacheTest, CachenamenBleibenImCache)
{
    // The names count in their decoded form: %2e%2e is "..", %2F a slash, %00 a null character,
    // and the last address has no file name. Cache_Ziel gives no path for them.
    const char* const boese[] = {
        "/bt/carab/texte/%2e%2e",
        "/bt/carab/texte/..%2F..%2Fx.htm",
        "/bt/carab/texte/a%00b.htm",
        "/bt/%2e%2e/texte/x.htm",
        "/bt/carab/texte/",
    };
    for (const char* pfad : boese)
        EXPECT_FALSE(Cache_Ziel(server.adresse(pfad), k).has_value()) << pfad;
    EXPECT_EQ(Cache_Ziel(server.adresse("/bt/carab/texte/a%20b.htm"), k).value_or(""),
              imCache("carab", "texte", "a b.htm"));
    // A "\" separates parts too: only the last one names the file.
    EXPECT_EQ(Cache_Ziel(server.adresse("/bt/carab/texte/a%5C..%5C..%5Cx.htm"), k).value_or(""),
              imCache("carab", "texte", "x.htm"));
}

TEST_F(CacheTest, OrdnerDerAufAndereZeigtWirdNichtBeschrieben)
{
    // A cache folder that is a link to a folder outside the cache.
    QTemporaryDir draussen;
    // Cache_Ordner ends in "/", which chopped(1) takes off, because the link has to carry the
    // folder's own name. Its parent must exist first, the folder itself must not.
    const QString ordner = Cache_Ordner(k.cache, host, "carab", "bilder");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ordner.chopped(1)).absolutePath()));
    ASSERT_TRUE(QFile::link(draussen.path(), ordner.chopped(1)));
    server.route("/bt/carab/bilder/x.jpg", antwort("Bild"));
    SkriptDialoge dialoge;
    dialoge.meldung("Cache-Ordner");
    EXPECT_EQ(holen("/bt/carab/bilder/x.jpg").url, "");
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(QDir(draussen.path()).isEmpty());
}

TEST_F(CacheTest, ZweiGruppenTeilenKeineSeite)
{
    server.route("/bt/carab/texte/index.htm", antwort(seite(1) + "carab"));
    server.route("/bt/staph/texte/index.htm", antwort(seite(1) + "staph"));
    const auto a = holen("/bt/carab/texte/index.htm");
    const auto b = holen("/bt/staph/texte/index.htm");
    EXPECT_NE(a.url, b.url);
    EXPECT_TRUE(lesen(a.url).endsWith("carab"));
    EXPECT_TRUE(lesen(b.url).endsWith("staph"));
}

TEST(Cachehilfen, HerkunftszeileUndListe)
{
    // Host and path become lower case, and the folder ascii and the file name are cut off; a local
    // path is treated alike and keeps its backslashes.
    EXPECT_EQ(Herkunftszeile("http://WWW.Elytrion.de/bt/Carab/ascii/Carabus.txt"),
              "http://www.elytrion.de/bt/carab/\r\n");
    EXPECT_EQ(Herkunftszeile("C:\\BT\\carab\\ascii\\x.txt"), "c:\\bt\\carab\\\r\n");
    EXPECT_TRUE(In_Liste("a.htm carabus.htm b.htm", "carabus.htm"));
    // A hit has to be the whole name: extra letters before or after it rule it out, and the letter
    // case must match.
    EXPECT_FALSE(In_Liste("pterocarabus.htm", "carabus.htm"));
    EXPECT_FALSE(In_Liste("carabus.html", "carabus.htm"));
    EXPECT_FALSE(In_Liste("Carabus.htm", "carabus.htm"));
}

} // namespace
