// A key page in the browser engine: every jump of its lead links and name
// list reaches an anchor of the page.
#include "html/schluesselseite.h"
#include "seiten_hilfen.h"
#include "shared/symboltabelle.h"

#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

// The page's script file stands in for the published one: a jump moves to
// the anchor and notes it; a jump to a missing anchor is noted as such.
const char* kWerkzeuge = R"(
var spruenge = [];
var fehlend = [];
function gehezu(ziel) {
  var name = ziel.substring(1);
  spruenge.push(name);
  if (document.getElementsByName(name).length == 0) fehlend.push(name);
  location.hash = ziel;
}
)";

// Follows every link of the page whose target lies in the page itself.
const char* kAlleSpruenge = R"((function() {
  var links = document.querySelectorAll('a[href]');
  for (var i = 0; i < links.length; i++) {
    var h = links[i].getAttribute('href');
    if (h.indexOf('javascript:') == 0) eval(h.substring(11));
    else if (h.length > 1 && h.charAt(0) == '#') gehezu(h);
  }
  return JSON.stringify({spruenge: spruenge.length, fehlend: fehlend.join(' ')});
})())";

QVariant ausfuehren(QWebEnginePage& seite, const QString& skript)
{
    QVariant ergebnis;
    QEventLoop schleife;
    QTimer::singleShot(30000, &schleife, &QEventLoop::quit);
    seite.runJavaScript(skript, [&](const QVariant& wert) {
        ergebnis = wert;
        schleife.quit();
    });
    schleife.exec();
    return ergebnis;
}

bool laden(QWebEnginePage& seite, const QString& datei)
{
    bool geladen = false;
    QEventLoop schleife;
    QObject::connect(&seite, &QWebEnginePage::loadFinished, &schleife, [&](bool ok) {
        geladen = ok;
        schleife.quit();
    });
    QTimer::singleShot(60000, &schleife, &QEventLoop::quit);
    seite.load(QUrl::fromLocalFile(datei));
    schleife.exec();
    return geladen;
}

// `rahmen`: the body frame of the frameset page at `datei` (a body page
// alone goes to its frameset).
void pruefen(const QString& datei, int mindestens, const QString& rahmen = QString())
{
    QWebEngineProfile profil;
    QWebEnginePage seite(&profil);
    ASSERT_TRUE(laden(seite, datei)) << datei.toStdString();
    QString skript = QString::fromLatin1(kAlleSpruenge);
    if (!rahmen.isEmpty())
        skript = QLatin1String("window.frames['") + rahmen + QLatin1String("'].eval(")
                 + QString::fromLatin1(QJsonDocument(QJsonArray{skript}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)
                 + u')';
    const QJsonObject aus = QJsonDocument::fromJson(ausfuehren(seite, skript).toString().toUtf8()).object();
    EXPECT_GE(aus.value(QStringLiteral("spruenge")).toInt(), mindestens) << datei.toStdString();
    EXPECT_EQ(aus.value(QStringLiteral("fehlend")).toString(), QString()) << datei.toStdString();
}

} // namespace

TEST(SeiteImBrowser, JederSprungFindetSeinenAnker)
{
    Symboltabelle_fuellen();
    Seitengruppe gruppe;
    gruppe.datei(QStringLiteral("texte/cychrus.htm"));
    ASSERT_TRUE(QDir(gruppe.stamm()).mkpath(QStringLiteral("assets")));
    {
        QFile f(gruppe.stamm() + QLatin1String("assets/tools.js"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kWerkzeuge);
    }
    Seitenauftrag a = gruppe.auftrag(
        QStringLiteral("Laufkäfer {Carabus}\r\n#1 Kopf rot\t...2\r\n- Kopf blau\t...Cychrus\r\n- Kopf grün\t...3\r\n"
                       "#2 Flügel lang\t...auratus {12}\r\n- Flügel kurz\t...sp_1\r\n"
                       "#3 Fühler lang >>>2\t...violaceus\r\n- Fühler kurz\t...Carabus_s.str.\r\n"));
    a.namensliste = {QStringLiteral("<Abbrechen>"), QStringLiteral("auratus"), QStringLiteral("Carabus_s.str."),
                     QStringLiteral("Cychrus"), QStringLiteral("sp_1"), QStringLiteral("violaceus")};
    for (bool rahmen : {false, true}) {
        a.einstellungen.Frames_ein = rahmen;
        const Seitenergebnis e = HTML_erzeugen(a);
        QString fehler;
        ASSERT_TRUE(Seiten_schreiben(e, &fehler)) << fehler.toStdString();
        // Three lead links, two back-links, five names and the footer's link.
        pruefen(e.dateien.last().pfad, 11, rahmen ? QStringLiteral("Haupttext") : QString());
    }
}

// The words of a search span reach the search engine as they were written,
// in lower case, whatever characters they hold.
TEST(SeiteImBrowser, SuchbegriffeKommenAusDerAdresseZurueck)
{
    Symboltabelle_fuellen();
    Seitengruppe gruppe;
    const QString punkt = zeichen(183);
    const Seitenergebnis e = HTML_erzeugen(gruppe.auftrag(
        QStringLiteral("Titel\r\n#1 Kopf ") + punkt + QStringLiteral("Käfer & Co") + punkt + QStringLiteral(" und ")
        + punkt + QStringLiteral("C++ a=b'x 50%?") + punkt + QStringLiteral("\r\n")));
    QString fehler;
    ASSERT_TRUE(Seiten_schreiben(e, &fehler)) << fehler.toStdString();
    QWebEngineProfile profil;
    QWebEnginePage seite(&profil);
    ASSERT_TRUE(laden(seite, e.dateien.last().pfad));
    const QVariant fragen = ausfuehren(seite, QStringLiteral(
        "Array.from(document.querySelectorAll('a[target=_blank]'))"
        ".map(function(a) { return new URL(a.href).searchParams.get('q'); }).join('|')"));
    EXPECT_EQ(fragen.toString(), QStringLiteral("käfer & co|c++ a=b'x 50%?"));
}

// A page with figures: every image of its figure cells loads, and every
// pop-up address of its figure links names one of those images. (The page's
// own template images belong to the published tree and are not here.)
TEST(SeiteImBrowser, AbbildungenUndIhreAdressenLadenSich)
{
    Symboltabelle_fuellen();
    Seitengruppe gruppe;
    ASSERT_TRUE(QDir(gruppe.gruppe()).mkpath(QStringLiteral("bilder")));
    ASSERT_TRUE(QDir(gruppe.stamm()).mkpath(QStringLiteral("assets")));
    {
        QFile f(gruppe.stamm() + QLatin1String("assets/tools.js"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("var adressen = []; function launch(a, n, w, h) { adressen.push(new URL(a, document.URL).href); }\n"
                "function gehezu(z) {}\n");
    }
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    ASSERT_TRUE(bild.save(gruppe.gruppe() + QLatin1String("bilder/abb1.jpg")));
    ASSERT_TRUE(bild.save(gruppe.gruppe() + QLatin1String("bilder/abb2.jpg")));
    Seitenauftrag a = gruppe.auftrag(
        QStringLiteral("Laufkäfer {Carabus}\r\n#1 Kopf rot [abb1.jpg]\t...2\r\n- Kopf blau [ABB2.JPG] [Abb1.jpg]\t...sp_1\r\n"
                       "#2 Flügel lang [abb2.jpg]\t...auratus\r\n- Flügel kurz\t...sp_2\r\n"));
    a.abbildungsliste = {QStringLiteral("ABB1.JPG"), QStringLiteral("ABB2.JPG")};
    a.hatAlbum = true;
    a.album = {{QStringLiteral("abb1.jpg"), gruppe.gruppe() + QLatin1String("bilder/abb1.jpg"), 300, 200},
               {QStringLiteral("abb2.jpg"), gruppe.gruppe() + QLatin1String("bilder/abb2.jpg"), 800, 600}};
    const Seitenergebnis e = HTML_erzeugen(a);
    QString fehler;
    ASSERT_TRUE(Seiten_schreiben(e, &fehler)) << fehler.toStdString();
    QWebEngineProfile profil;
    QWebEnginePage seite(&profil);
    ASSERT_TRUE(laden(seite, e.dateien.last().pfad));
    const QJsonObject aus = QJsonDocument::fromJson(ausfuehren(seite, QStringLiteral(R"((function() {
      var geladen = [], kaputt = [];
      document.querySelectorAll('img[src*="bilder/"]').forEach(function(i) {
        if (i.complete && i.naturalWidth > 0) geladen.push(i.src); else kaputt.push(i.getAttribute('src'));
      });
      document.querySelectorAll('a[href^="javascript:launch"]').forEach(function(l) {
        eval(l.getAttribute('href').substring(11));
      });
      var fremd = adressen.filter(function(a) { return geladen.indexOf(a) < 0; });
      return JSON.stringify({bilder: geladen.length, kaputt: kaputt.join(' '), links: adressen.length,
                             fremd: fremd.join(' ')});
    })())")).toString().toUtf8()).object();
    EXPECT_EQ(aus.value(QStringLiteral("bilder")).toInt(), 2);
    EXPECT_EQ(aus.value(QStringLiteral("kaputt")).toString(), QString());
    EXPECT_EQ(aus.value(QStringLiteral("links")).toInt(), 4);
    EXPECT_EQ(aus.value(QStringLiteral("fremd")).toString(), QString());
}
