// The sample group's pages in the browser engine, with the files they link:
// every page of its keys is built by the page builder (single page and
// frames, both programs, with and without figure cells) and loaded, and the
// page's own script functions are driven the way a reader drives them.
#include "html/abbildungsliste.h"
#include "html/schluesselseite.h"
#include "html/startseite.h"
#include "platform/cp1252.h"
#include "platform/pfad.h"
#include "shared/seitenbeigaben.h"
#include "shared/symboltabelle.h"
#include "support/englische_ausgabe.h"
#include "textwindow/namensliste.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

const QStringList kSchluessel = {QStringLiteral("carabidae"), QStringLiteral("carabus"),
                                 QStringLiteral("carabus_auronitens"), QStringLiteral("cychrus")};

// A page that notes what a reader would not see: script errors and files
// that do not load (both reach the console), and the windows it opens.
class Browserseite : public QWebEnginePage
{
public:
    struct Fenster
    {
        QUrl adresse;
        QRect mass;
    };

    Browserseite(QWebEngineProfile* profil, QObject* eltern = nullptr) : QWebEnginePage(profil, eltern)
    {
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& anfrage) {
            fenster.append({anfrage.requestedUrl(), anfrage.requestedGeometry()});
            // The map window opens for real, to be looked at; a figure's
            // pop-up is only noted (a window of its name would take the
            // next figure of that name without asking again).
            if (anfrage.requestedUrl().fileName() != QLatin1String("pc_karte.htm"))
                return;
            auto neu = std::make_unique<Browserseite>(profile(), this);
            anfrage.openIn(neu.get());
            geoeffnet.append(neu.release());
        });
    }

    QStringList fehler;
    QList<Fenster> fenster;
    QList<Browserseite*> geoeffnet;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel stufe, const QString& text, int zeile,
                                  const QString& quelle) override
    {
        if (stufe == ErrorMessageLevel)
            fehler << quelle + u':' + QString::number(zeile) + QLatin1String(": ") + text;
    }
};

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

QJsonObject objekt(QWebEnginePage& seite, const QString& skript)
{
    return QJsonDocument::fromJson(ausfuehren(seite, skript).toString().toUtf8()).object();
}

bool warten(const std::function<bool()>& bedingung, int ms = 10000)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QEventLoop schleife;
        QTimer::singleShot(20, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    return true;
}

bool laden(QWebEnginePage& seite, const QUrl& adresse)
{
    bool geladen = false;
    QEventLoop schleife;
    const auto verbindung = QObject::connect(&seite, &QWebEnginePage::loadFinished, &schleife, [&](bool ok) {
        geladen = ok;
        schleife.quit();
    });
    QTimer::singleShot(60000, &schleife, &QEventLoop::quit);
    seite.load(adresse);
    schleife.exec();
    QObject::disconnect(verbindung);
    return geladen;
}

bool kopieren(const QString& von, const QString& nach)
{
    QDirIterator it(von, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString ziel = nach + datei.mid(von.size());
        if (!QDir().mkpath(QFileInfo(ziel).path()) || !QFile::copy(datei, ziel))
            return false;
    }
    return true;
}

QString rohtextLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? cp1252::dekodieren(f.readAll()) : QString();
}

// The script that a page's window `w` is examined with: every link, picture
// and script file it names (their addresses), every jump of its own
// (`gehezu` called as the link calls it, then where the anchor came to
// rest), its figure pop-ups and map links, and its visible text.
const char* kPruefung = R"((function (w) {
  var d = w.document;
  var aus = {adressen: [], spruenge: 0, verfehlt: [], launch: [], karten: [], zeichensatz: d.characterSet,
             text: (d.body ? d.body.textContent : '').replace(/\s+/g, ' ')};
  var leiste = (function () {
    var f = d.getElementById('f1');
    return f && w.getComputedStyle(f).position === 'fixed' ? f.offsetHeight : 0;
  })();
  var ziel = function (name) { return d.getElementById(name) || d.getElementsByName(name)[0] || null; };
  var adresse = function (wert) { aus.adressen.push(new URL(wert, d.baseURI).href); };
  d.querySelectorAll('a[href]').forEach(function (a) {
    var h = a.getAttribute('href').trim();
    if (/^javascript:/i.test(h)) {
      var code = h.replace(/^javascript:\s*/i, '');
      var m = /^gehezu\('#([^']*)'\);?$/.exec(code);
      if (m) {
        aus.spruenge++;
        w.scrollTo(0, 0);
        w.eval(code);
        var e = ziel(m[1]);
        var oben = e ? e.getBoundingClientRect().top : NaN;
        if (!(oben >= leiste - 1 && oben < w.innerHeight) || w.location.hash !== '#' + m[1])
          aus.verfehlt.push(m[1] + ' bei ' + oben);
        return;
      }
      m = /^launch\('([^']*)',\s*'([^']*)',(\d+),(\d+)\)$/.exec(code);
      if (m) {
        adresse(m[1]);
        aus.launch.push({code: code, adresse: new URL(m[1], d.baseURI).href, breite: +m[3], hoehe: +m[4]});
        return;
      }
      if (code !== 'history.back()') aus.verfehlt.push('unbekannt: ' + code);
      return;
    }
    if (h.charAt(0) === '#') {
      if (h.length > 1 && !ziel(h.substring(1))) aus.verfehlt.push(h);
      var k = /FensterOeffnen\('([^']*)','([^']*)'\)/.exec(a.getAttribute('onclick') || '');
      if (k) {
        adresse(k[1]);
        aus.karten.push({titel: k[2], karte: new URL(k[1], d.baseURI).href});
      }
      return;
    }
    if (!/^(https?|mailto|ftp):/i.test(h)) adresse(h);
  });
  d.querySelectorAll('img[src], input[src], script[src], frame[src], iframe[src]').forEach(function (e) {
    adresse(e.getAttribute('src'));
  });
  d.querySelectorAll('link[href]').forEach(function (e) { adresse(e.getAttribute('href')); });
  d.querySelectorAll('[onmouseover*="picDivShow"]').forEach(function (e) {
    var m = /picDivShow\('([^']*)'/.exec(e.getAttribute('onmouseover'));
    if (m) adresse(m[1]);
  });
  w.scrollTo(0, 0);
  return JSON.stringify(aus);
}))";

// Shows figure `i` of the window's figure triggers (thumbnails and figure
// links) as the reader does; what the page passed.
const char* kBildZeigen = R"((function (w, i) {
  var d = w.document;
  var e = d.querySelectorAll('[onmousedown*="picDivShow"], [onmouseover*="picDivShow"]')[i];
  if (!e) return JSON.stringify({ende: true});
  var art = e.hasAttribute('onmousedown') ? 'mousedown' : 'mouseover';
  var m = /picDivShow\((?:this\.src|'([^']*)'),\s*'(\d+)',\s*'(\d+)'/.exec(e.getAttribute('on' + art));
  w.scrollTo(0, 0);
  e.dispatchEvent(new MouseEvent(art, {bubbles: true}));
  return JSON.stringify({art: art, quelle: m && m[1] !== undefined ? new URL(m[1], d.baseURI).href : e.src,
                         hoehe: m ? +m[2] : -1, breite: m ? +m[3] : -1});
}))";

const char* kBildkasten = R"((function (w) {
  var box = w.document.getElementById('picDiv'), bild = w.document.getElementById('picDivImg');
  var r = bild.getBoundingClientRect();
  return JSON.stringify({sichtbar: box.style.display === 'block' && bild.complete && bild.naturalWidth > 0,
                         src: bild.src, hoehe: r.height, breite: r.width, natH: bild.naturalHeight,
                         natB: bild.naturalWidth, links: box.getBoundingClientRect().left,
                         rechts: box.getBoundingClientRect().right, fenster: w.innerWidth});
}))";

const char* kBildVerbergen = R"((function (w, i) {
  var d = w.document;
  var e = d.querySelectorAll('[onmousedown*="picDivShow"], [onmouseover*="picDivShow"]')[i];
  e.dispatchEvent(new MouseEvent(e.hasAttribute('onmousedown') ? 'mouseup' : 'mouseout', {bubbles: true}));
  return d.getElementById('picDiv').style.display;
}))";

// One way of building the sample group's pages.
struct Fall
{
    const char* name;
    bool englisch;
    bool rahmen;
    bool album;   // the keys' albums hold their figures: the pages get figure cells
};

std::ostream& operator<<(std::ostream& os, const Fall& f)
{
    return os << f.name;
}

// The sample group copied into a temporary base directory, its pages and a
// browser window of 1000 by 700 pixels to show them.
class Beispielgruppe : public ::testing::Test
{
protected:
    explicit Beispielgruppe(const Fall& fall) : m_fall(fall) {}

    const Fall& fall() const { return m_fall; }

    void SetUp() override
    {
        Symboltabelle_fuellen();
        if (fall().englisch)
            m_englisch = std::make_unique<EnglischeAusgabe>();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(kopieren(QStringLiteral(LUMORA_QUELLBAUM "/examples/bt"), stamm()));
        // The folder of the frame pages, as setting the group up makes it.
        ASSERT_TRUE(QDir(gruppe()).mkpath(QStringLiteral("tabellen")));
        m_view.resize(1000, 700);
        m_view.setPage(&m_seite);
        m_view.show();
    }

    void TearDown() override
    {
        m_view.setPage(nullptr);
    }

    QString stamm() const { return m_dir.path() + QLatin1String("/bt/"); }
    QString gruppe() const { return stamm() + QLatin1String("carab/"); }
    QString rahmenname() const { return fall().englisch ? QStringLiteral("Main text") : QStringLiteral("Haupttext"); }

    Seitenauftrag auftrag(const QString& schluessel)
    {
        Seitenauftrag a;
        a.rohtext = m_rohtexte.value(schluessel);
        a.dateiname = schluessel + QLatin1String(".txt");
        a.pfad = gruppe() + QLatin1String("ascii/") + a.dateiname;
        a.gruppenordner = gruppe();
        a.kurzform = QStringLiteral("carab");
        a.stammverzeichnis = stamm();
        a.einstellungen.Frames_ein = fall().rahmen;
        a.einstellungen.Werktitel = QStringLiteral("Laufkäfer");
        a.einstellungen.Webautor = QStringLiteral("Lumora-Beispiel");
        a.einstellungen.Rechtehinweis = QStringLiteral("Copyright © 2026 Lumora-Beispiel");
        a.namensliste = Namensliste(a.rohtext);
        a.abbildungsliste = Abbildungsliste_neu(a.rohtext, a.gruppenordner, a.stammverzeichnis);
        a.hatAlbum = fall().album;
        if (a.hatAlbum) {
            for (const QString& eintrag : a.abbildungsliste) {
                const QString pfad = Pfad::abbildung(eintrag, a.gruppenordner, a.stammverzeichnis).value_or(QString());
                const QSize mass = QImageReader(pfad).size();
                a.album.append({Pfad::dateiname(pfad), pfad, mass.width(), mass.height()});
            }
        }
        a.jetzt = QDateTime(QDate(2026, 12, 14), QTime(10, 22, 5));
        return a;
    }

    // Builds the pages of every key twice, as an author building the group's
    // pages one after the other and then once more: the second round finds
    // the pages of the keys it names. A figure that got a web copy is named
    // by its new name from then on, as the key window does.
    void seitenBauen()
    {
        for (const QString& s : kSchluessel)
            m_rohtexte[s] = rohtextLesen(gruppe() + QLatin1String("ascii/") + s + QLatin1String(".txt"));
        for (int runde = 0; runde < 2; ++runde) {
            for (const QString& s : kSchluessel) {
                const Seitenergebnis e = HTML_erzeugen(auftrag(s));
                QString fehler;
                ASSERT_TRUE(Seiten_schreiben(e, &fehler)) << fehler.toStdString();
                for (const Abbildungsumbenennung& u : e.aenderungen.abbildungen)
                    m_rohtexte[s].replace(QLatin1Char('[') + Pfad::dateiname(Pfad::nativ(u.alt)) + u']',
                                          QLatin1Char('[') + u.neu + u']', Qt::CaseInsensitive);
            }
        }
    }

    QString seite(const QString& schluessel) const
    {
        return gruppe() + QLatin1String("texte/") + schluessel + QLatin1String(".htm");
    }

    // The windows of a loaded page to look at: the page itself, or the
    // header and the body frame of a frameset.
    QStringList fensterAusdruecke() const
    {
        if (!fall().rahmen && !fall().englisch)
            return {QStringLiteral("window")};
        return {QStringLiteral("window.frames['header']"), QLatin1String("window.frames['") + rahmenname() + QLatin1String("']")};
    }

    QJsonObject pruefen(const QString& fenster)
    {
        return objekt(m_seite, QString::fromLatin1(kPruefung) + u'(' + fenster + u')');
    }

    static void adressenPruefen(const QJsonObject& aus, const QString& seite)
    {
        for (const QJsonValue& a : aus.value(QStringLiteral("adressen")).toArray()) {
            const QUrl adresse(a.toString());
            ASSERT_TRUE(adresse.isLocalFile()) << seite.toStdString() << ": " << a.toString().toStdString();
            EXPECT_TRUE(QFileInfo(adresse.toLocalFile()).isFile())
                << seite.toStdString() << " links " << adresse.toLocalFile().toStdString();
        }
    }

    // The text of each lead as the program's own key window shows it (signs
    // in the symbol font, bold and search marks not shown), up to its first
    // reference.
    QStringList leittexte(const QString& schluessel) const
    {
        static const QRegularExpression lead(QStringLiteral("^(?:#\\d+|-)\\t([^\\r\\n]*)"),
                                             QRegularExpression::MultilineOption);
        static const QRegularExpression bis(QStringLiteral(" \\.\\.\\.| ?\\[|>>>|\\+\\+\\+|\\{"));
        const QString text = m_rohtexte.value(schluessel).section(QStringLiteral("|||"), 0, 0);
        QStringList leittexte;
        for (auto it = lead.globalMatch(text); it.hasNext();) {
            QString t = it.next().captured(1);
            t.truncate(t.indexOf(bis) < 0 ? t.size() : t.indexOf(bis));
            // The German pages make bold and search spans of their marks; the
            // English ones show the marks as they stand.
            if (!fall().englisch) {
                for (int code : {139, 155, 183})
                    t.remove(cp1252::zeichen(code));
            }
            for (const Symbol_Eintrag& s : Symboltabelle()) {
                const QString gezeigt = fall().englisch
                                            ? (s.Zeichen == 131 ? QStringLiteral("male")
                                               : s.Zeichen == 161 ? QStringLiteral("female")
                                                                  : QString(cp1252::zeichen(s.Zeichen)))
                                            : QString(QChar(char16_t(s.Codepunkt)));
                t.replace(cp1252::zeichen(s.Zeichen), gezeigt);
            }
            leittexte << t.simplified();
        }
        return leittexte;
    }

    // Each figure trigger of window `fenster` shows its figure at the size
    // the page passed (the picture's own size when it passed none) and hides
    // it again. The number of triggers.
    int bilderZeigen(const QString& fenster, const QString& seite)
    {
        int i = 0;
        for (;; ++i) {
            const QJsonObject bild = objekt(m_seite, QString::fromLatin1(kBildZeigen) + u'(' + fenster + u',' + QString::number(i) + u')');
            if (bild.value(QStringLiteral("ende")).toBool())
                break;
            const std::string wo = seite.toStdString() + " figure trigger " + std::to_string(i);
            QJsonObject kasten;
            EXPECT_TRUE(warten([&] {
                kasten = objekt(m_seite, QString::fromLatin1(kBildkasten) + u'(' + fenster + u')');
                return kasten.value(QStringLiteral("sichtbar")).toBool();
            })) << wo;
            EXPECT_EQ(kasten.value(QStringLiteral("src")).toString(), bild.value(QStringLiteral("quelle")).toString()) << wo;
            const int hoehe = bild.value(QStringLiteral("hoehe")).toInt();
            const int breite = bild.value(QStringLiteral("breite")).toInt();
            EXPECT_EQ(kasten.value(QStringLiteral("hoehe")).toDouble(),
                      hoehe > 0 ? hoehe : kasten.value(QStringLiteral("natH")).toInt()) << wo;
            EXPECT_EQ(kasten.value(QStringLiteral("breite")).toDouble(),
                      breite > 0 ? breite : kasten.value(QStringLiteral("natB")).toInt()) << wo;
            EXPECT_GE(kasten.value(QStringLiteral("links")).toDouble(), 0) << wo;
            EXPECT_LE(kasten.value(QStringLiteral("rechts")).toDouble(), kasten.value(QStringLiteral("fenster")).toDouble()) << wo;
            EXPECT_EQ(ausfuehren(m_seite, QString::fromLatin1(kBildVerbergen) + u'(' + fenster + u',' + QString::number(i) + u')')
                          .toString(),
                      QStringLiteral("none")) << wo;
        }
        return i;
    }

    Fall m_fall;
    QTemporaryDir m_dir;
    std::unique_ptr<EnglischeAusgabe> m_englisch;
    QHash<QString, QString> m_rohtexte;
    QWebEngineProfile m_profil;
    Browserseite m_seite{&m_profil};
    QWebEngineView m_view;
};

class BeispielImBrowser : public Beispielgruppe, public ::testing::WithParamInterface<Fall>
{
protected:
    BeispielImBrowser() : Beispielgruppe(GetParam()) {}
};

// The German single page with its menu bar.
class Menueleiste : public Beispielgruppe
{
protected:
    Menueleiste() : Beispielgruppe(Fall{"Einzelseite", false, false, true}) {}

    // Types `name` into the name field and starts the search as the field's
    // Enter does; the anchor in view and the field's look afterwards.
    QJsonObject suchen(const QString& name)
    {
        ausfuehren(m_seite, QLatin1String("history.replaceState(null, '', location.pathname); window.scrollTo(0, 0); "
                                          "document.getElementsByName('taxon')[0].value = ")
                                + QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)
                                + QLatin1String("; document.forms[0].requestSubmit();"));
        QJsonObject aus;
        warten([&] {
            aus = objekt(m_seite, QStringLiteral(R"(JSON.stringify(!document.getElementById('f1') ? {} : {
              hash: location.hash, adresse: location.href, y: window.scrollY,
              nichtgefunden: document.getElementsByName('taxon')[0].classList.contains('nichtgefunden'),
              oben: location.hash ? document.getElementsByName(decodeURIComponent(location.hash.substring(1)))[0]
                                      .getBoundingClientRect().top : -1,
              leiste: document.getElementById('f1').offsetHeight}))"));
            return !aus.value(QStringLiteral("hash")).toString().isEmpty()
                   || aus.value(QStringLiteral("nichtgefunden")).toBool()
                   || (aus.contains(QStringLiteral("adresse"))
                       && !aus.value(QStringLiteral("adresse")).toString().endsWith(QLatin1String("carabus.htm")));
        }, 5000);
        return aus;
    }
};

TEST_P(BeispielImBrowser, JederSeiteFunktioniertWieGebaut)
{
    const Fall fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(seitenBauen());
    int spruenge = 0, figurenlinks = 0, ausloeser = 0, karten = 0;
    for (const QString& s : kSchluessel) {
        const QString datei = seite(s);
        m_seite.fehler.clear();
        ASSERT_TRUE(laden(m_seite, QUrl::fromLocalFile(datei))) << datei.toStdString();

        // The German pages keep their declaration, which browsers read as
        // Windows-1252; the English ones declare that.
        QFile roh(datei);
        ASSERT_TRUE(roh.open(QIODevice::ReadOnly));
        EXPECT_TRUE(roh.readAll().contains(fall.englisch ? "charset=windows-1252" : "charset=ISO-8859-1"));

        QString text;
        for (const QString& fenster : fensterAusdruecke()) {
            const QJsonObject aus = pruefen(fenster);
            ASSERT_FALSE(aus.isEmpty()) << datei.toStdString() << " " << fenster.toStdString();
            EXPECT_EQ(aus.value(QStringLiteral("zeichensatz")).toString(), QStringLiteral("windows-1252"));
            EXPECT_EQ(QJsonDocument(aus.value(QStringLiteral("verfehlt")).toArray()).toJson(QJsonDocument::Compact).toStdString(),
                      "[]") << datei.toStdString();
            adressenPruefen(aus, datei);
            spruenge += aus.value(QStringLiteral("spruenge")).toInt();
            text += aus.value(QStringLiteral("text")).toString();

            // A figure link opens its pop-up sized to the figure.
            for (const QJsonValue& l : aus.value(QStringLiteral("launch")).toArray()) {
                const QJsonObject link = l.toObject();
                const qsizetype vorher = m_seite.fenster.size();
                ausfuehren(m_seite, fenster + QLatin1String(".eval(") + QString::fromUtf8(QJsonDocument(QJsonArray{link.value(QStringLiteral("code"))}).toJson(QJsonDocument::Compact)).mid(1).chopped(1) + u')');
                ASSERT_TRUE(warten([&] { return m_seite.fenster.size() > vorher; })) << link.value(QStringLiteral("code")).toString().toStdString();
                const Browserseite::Fenster& f = m_seite.fenster.last();
                EXPECT_EQ(f.adresse.toString(), link.value(QStringLiteral("adresse")).toString());
                const int breite = link.value(QStringLiteral("breite")).toInt();
                const int hoehe = link.value(QStringLiteral("hoehe")).toInt();
                EXPECT_EQ(f.mass.size(), QSize(breite > 0 ? breite + 37 : 637, hoehe > 0 ? hoehe + 15 : 465));
                ++figurenlinks;
            }

            // A map link opens the map page, which names the map's places and
            // shows their locality pictures.
            for (const QJsonValue& k : aus.value(QStringLiteral("karten")).toArray()) {
                const QJsonObject karte = k.toObject();
                const qsizetype vorher = m_seite.geoeffnet.size();
                ausfuehren(m_seite, fenster + QLatin1String(".document.querySelector('a[onclick*=\"FensterOeffnen\"]').click()"));
                ASSERT_TRUE(warten([&] { return m_seite.geoeffnet.size() > vorher; }));
                Browserseite& kartenseite = *m_seite.geoeffnet.last();
                const QUrl adresse = m_seite.fenster.last().adresse;
                EXPECT_EQ(adresse.path(), stamm() + QLatin1String("assets/pc_karte.htm"));
                EXPECT_EQ(QUrlQuery(adresse).queryItemValue(QStringLiteral("karte"), QUrl::FullyDecoded),
                          karte.value(QStringLiteral("karte")).toString());
                QJsonObject orte;
                EXPECT_TRUE(warten([&] {
                    orte = objekt(kartenseite, QStringLiteral(R"(JSON.stringify(!document.getElementById('orte') ? {} : {
                      titel: document.getElementById('titel').textContent,
                      zeilen: document.querySelectorAll('#orte tr').length,
                      bilder: Array.from(document.querySelectorAll('#orte img')).filter(function (i) {
                        return i.complete && i.naturalWidth > 0; }).length}))"));
                    return orte.value(QStringLiteral("bilder")).toInt() == 2;
                })) << QJsonDocument(orte).toJson().toStdString();
                EXPECT_EQ(orte.value(QStringLiteral("titel")).toString(), karte.value(QStringLiteral("titel")).toString());
                EXPECT_EQ(orte.value(QStringLiteral("zeilen")).toInt(), 2);
                EXPECT_EQ(kartenseite.fehler.join(u'\n').toStdString(), "");
                ++karten;
            }
            ausloeser += bilderZeigen(fenster, datei);
        }

        // Every lead's text reads as the program shows it.
        for (const QString& t : leittexte(s))
            EXPECT_TRUE(text.contains(t)) << s.toStdString() << ": " << t.toStdString();
        EXPECT_EQ(m_seite.fehler.join(u'\n').toStdString(), "") << datei.toStdString();
    }

    // The German pages jump through their own script, the English ones
    // through plain anchors (checked above as links).
    if (fall.englisch) {
        EXPECT_EQ(spruenge, 0);
    } else {
        EXPECT_GT(spruenge, 100);
        EXPECT_EQ(karten, 1);
    }
    // Figure links open a pop-up in the German pages and show the figure
    // over the English ones; cells show it while the mouse is held.
    EXPECT_EQ(figurenlinks > 0, !fall.englisch);
    EXPECT_EQ(ausloeser > 0, fall.englisch || fall.album);
}

// The menu bar's name field finds a family, genus or species name of the
// page: an anchor of that name or a name beginning with what was typed, else
// the page of a key named so; a name the page lacks marks the field.
TEST_F(Menueleiste, DasNamensfeldFindetNamenUndSeiten)
{
    ASSERT_NO_FATAL_FAILURE(seitenBauen());
    ASSERT_TRUE(laden(m_seite, QUrl::fromLocalFile(seite(QStringLiteral("carabus")))));

    for (const auto& [getippt, anker] : {std::pair{"Cychrus", "#Cychrus"}, std::pair{"hortensis", "#hortensis"},
                                         std::pair{" HORTEN ", "#hortensis"}, std::pair{"granul", "#granulatus"}}) {
        const QJsonObject aus = suchen(QString::fromLatin1(getippt));
        EXPECT_EQ(aus.value(QStringLiteral("hash")).toString(), QLatin1String(anker)) << getippt;
        const double oben = aus.value(QStringLiteral("oben")).toDouble();
        EXPECT_GE(oben, aus.value(QStringLiteral("leiste")).toDouble() - 1) << getippt;
        EXPECT_LT(oben, 700) << getippt;
        EXPECT_FALSE(aus.value(QStringLiteral("nichtgefunden")).toBool()) << getippt;
    }

    const QJsonObject fehlt = suchen(QStringLiteral("Zygaena"));
    EXPECT_TRUE(fehlt.value(QStringLiteral("nichtgefunden")).toBool());
    EXPECT_EQ(fehlt.value(QStringLiteral("hash")).toString(), QString());

    // The family named in the key's header line has a page: the search goes there.
    const QJsonObject familie = suchen(QStringLiteral("carabidae"));
    EXPECT_TRUE(familie.value(QStringLiteral("adresse")).toString().endsWith(QLatin1String("/texte/carabidae.htm")))
        << familie.value(QStringLiteral("adresse")).toString().toStdString();
    EXPECT_EQ(m_seite.fehler.join(u'\n').toStdString(), "");
}

// "Start" leads to the group's start page, which "Startseite neu" has linked
// to every page; the font help explains the signs; nothing they link is
// missing.
TEST_F(Menueleiste, StartseiteUndZeichenhilfe)
{
    ASSERT_NO_FATAL_FAILURE(seitenBauen());
    const Startseite::Verlinkung v = Startseite::Startseite_verlinken(gruppe());
    ASSERT_EQ(v.zustand, Startseite::Zustand::Geaendert);

    ASSERT_TRUE(laden(m_seite, QUrl::fromLocalFile(seite(QStringLiteral("carabus")))));
    ausfuehren(m_seite, QStringLiteral("document.querySelector('a[href=\"../html/start.htm\"]').click()"));
    ASSERT_TRUE(warten([&] { return m_seite.url().path().endsWith(QLatin1String("/html/body_start.htm")); }))
        << m_seite.url().toString().toStdString();
    ASSERT_TRUE(warten([&] { return ausfuehren(m_seite, QStringLiteral("document.readyState")).toString()
                                    == QLatin1String("complete"); }));
    QJsonObject aus = pruefen(QStringLiteral("window"));
    adressenPruefen(aus, QStringLiteral("body_start.htm"));
    int seiten = 0;
    for (const QJsonValue& a : aus.value(QStringLiteral("adressen")).toArray())
        seiten += a.toString().contains(QLatin1String("/carab/texte/"));
    EXPECT_EQ(seiten, kSchluessel.size());

    ASSERT_TRUE(laden(m_seite, QUrl::fromLocalFile(gruppe() + QLatin1String("html/Fonthilfe.htm"))));
    aus = pruefen(QStringLiteral("window"));
    adressenPruefen(aus, QStringLiteral("Fonthilfe.htm"));
    for (const Symbol_Eintrag& s : Symboltabelle())
        EXPECT_TRUE(aus.value(QStringLiteral("text")).toString().contains(QChar(char16_t(s.Codepunkt)))) << s.Codepunkt;
    EXPECT_EQ(m_seite.fehler.join(u'\n').toStdString(), "");
}

// The sample group carries the program's own page files (its start page
// body is its own), so its pages show what every group's pages show.
TEST(Beispielgruppe, HatDieSeitendateienDesProgramms)
{
    const QString stamm = QStringLiteral(LUMORA_QUELLBAUM "/examples/bt/");
    for (const Seitenbeigabe& b : Seitenbeigaben(QStringLiteral("carab"))) {
        if (b.ziel.endsWith(QLatin1String("/body_start.htm")))
            continue;
        QFile programm(b.quelle), beispiel(stamm + b.ziel);
        ASSERT_TRUE(programm.open(QIODevice::ReadOnly)) << b.quelle.toStdString();
        ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly)) << b.ziel.toStdString();
        EXPECT_EQ(beispiel.readAll(), programm.readAll())
            << b.ziel.toStdString() << ": run examples/beispiel_erzeugen.py";
    }
}

INSTANTIATE_TEST_SUITE_P(, BeispielImBrowser,
                         ::testing::Values(Fall{"EinzelseiteMitBildspalte", false, false, true},
                                           Fall{"RahmenOhneBildspalte", false, true, false},
                                           Fall{"EinzelseiteOhneBildspalte", false, false, false},
                                           Fall{"EnglischMitBildspalte", true, true, true}),
                         [](const ::testing::TestParamInfo<Fall>& info) { return info.param.name; });

} // namespace
