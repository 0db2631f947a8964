// What is published is what the pages link: the sample group's pages are
// built by the page builder (both programs, single page and frames, figures
// with and without cells, maps), exported into a local tree and sent to a
// real FTP server on loopback, and every link of every page that went must
// find its file there, under the exact name the page gives.
#include "html/abbildungsliste.h"
#include "html/schluesselseite.h"
#include "platform/cp1252.h"
#include "platform/ftpsitzung.h"
#include "platform/pfad.h"
#include "publish/exporthilfen.h"
#include "publish/nurtext.h"
#include "shared/symboltabelle.h"
#include "support/englische_ausgabe.h"
#include "support/ftpserver.h"
#include "textwindow/namensliste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QStringList kSchluessel = {QStringLiteral("carabidae"), QStringLiteral("carabus"),
                                 QStringLiteral("carabus_auronitens"), QStringLiteral("cychrus")};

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

bool kopieren(const QString& von, const QString& nach)
{
    QDirIterator it(von, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString ziel = nach + datei.mid(von.size());
        if (!QDir().mkpath(QFileInfo(ziel).path()) || !QFile::copy(datei, ziel))
            return false;
    }
    return true;
}

// What a browser fetches from a page, read here without the program's own
// reader: attribute addresses and the addresses the page hands its script
// functions, each taken from the page's folder. Addresses elsewhere (web,
// mail, jumps in the page) are left out.
QStringList verlinkt(const QByteArray& seite, const QString& seitenordner)
{
    static const QRegularExpression muster(
        QStringLiteral("(?:src|href)\\s*=\\s*\"([^\"]*)\"|(?:launch|FensterOeffnen|picDivShow)\\('([^']*)'"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList ziele;
    const QString text = cp1252::dekodieren(seite);
    for (auto it = muster.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString adresse = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).trimmed();
        adresse.replace(QLatin1String("&amp;"), QLatin1String("&"));
        if (adresse.isEmpty() || adresse.startsWith(u'#') || adresse.contains(u':'))
            continue;
        adresse = adresse.section(u'#', 0, 0).section(u'?', 0, 0);
        const QString ziel = QDir::cleanPath(seitenordner + u'/' + adresse);
        if (!ziele.contains(ziel))
            ziele.append(ziel);
    }
    return ziele;
}

// The pages of the keys and of the group's start below `baum` and, for
// each, the links that find no file of that exact name there.
QStringList unaufgeloest(const QString& baum)
{
    QStringList fehlend;
    for (const char* ordner : {"carab/texte", "carab/tabellen", "carab/html"}) {
        QDirIterator it(baum + u'/' + QLatin1String(ordner), {QStringLiteral("*.htm")}, QDir::Files);
        while (it.hasNext()) {
            const QString seite = it.next();
            for (const QString& ziel : verlinkt(lesen(seite), QLatin1String(ordner))) {
                if (!QFileInfo(baum + u'/' + ziel).isFile())
                    fehlend.append(QDir(baum).relativeFilePath(seite) + QLatin1String(" -> ") + ziel);
            }
        }
    }
    return fehlend;
}

// The sample group in a temporary base directory "bt", with the pages of
// its keys built as the case says.
class Seitenbedarf : public ::testing::TestWithParam<Fall>
{
protected:
    void SetUp() override
    {
        Symboltabelle_fuellen();
        if (GetParam().englisch)
            m_englisch = std::make_unique<EnglischeAusgabe>();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(kopieren(QStringLiteral(LUMORA_QUELLBAUM "/examples/bt"), stamm()));
        for (const char* ordner : {"texte", "tabellen"})
            ASSERT_TRUE(QDir(gruppe()).mkpath(QLatin1String(ordner)));
        // The English program keeps its key texts in "texte".
        if (GetParam().englisch) {
            for (const QString& s : kSchluessel)
                ASSERT_TRUE(QFile::copy(gruppe() + "ascii/" + s + ".txt", gruppe() + "texte/" + s + ".txt"));
        }
        seitenBauen();
    }

    QString stamm() const { return m_dir.path() + QLatin1String("/bt/"); }
    QString gruppe() const { return stamm() + QLatin1String("carab/"); }
    QString textordner() const { return GetParam().englisch ? QStringLiteral("texte") : QStringLiteral("ascii"); }

    Seitenauftrag auftrag(const QString& schluessel) const
    {
        Seitenauftrag a;
        a.rohtext = m_rohtexte.value(schluessel);
        a.dateiname = schluessel + QLatin1String(".txt");
        a.pfad = gruppe() + textordner() + u'/' + a.dateiname;
        a.gruppenordner = gruppe();
        a.kurzform = QStringLiteral("carab");
        a.stammverzeichnis = stamm();
        a.einstellungen.Frames_ein = GetParam().rahmen;
        a.einstellungen.Werktitel = QStringLiteral("Laufkäfer");
        a.namensliste = Namensliste(a.rohtext);
        a.abbildungsliste = Abbildungsliste_neu(a.rohtext, a.gruppenordner, a.stammverzeichnis);
        a.hatAlbum = GetParam().album;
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

    // Every key twice, as an author builds the group's pages: the second
    // round finds the pages the keys name. A figure that got a web copy is
    // named by its new name from then on.
    void seitenBauen()
    {
        for (const QString& s : kSchluessel)
            m_rohtexte[s] = cp1252::dekodieren(lesen(gruppe() + QLatin1String("ascii/") + s + QLatin1String(".txt")));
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

    Exportauftrag exportauftrag() const
    {
        Exportauftrag a;
        a.quellordner = gruppe();
        a.kurzform = QStringLiteral("carab");
        a.stammverzeichnis = stamm();
        a.webpfad = QStringLiteral("http://www.elytrion.example/");
        a.englisch = GetParam().englisch;
        a.frames = GetParam().rahmen;
        return a;
    }

    Nurtextauftrag nurtextauftrag(const QString& schluessel) const
    {
        Nurtextauftrag a;
        a.seite = gruppe() + QLatin1String("texte/") + schluessel + QLatin1String(".htm");
        a.seitenname = schluessel + QLatin1String(".htm");
        a.gruppenordner = gruppe();
        a.kurzform = QStringLiteral("carab");
        a.stammverzeichnis = stamm();
        a.webpfad = QStringLiteral("http://www.elytrion.example/");
        a.englisch = GetParam().englisch;
        a.frames = GetParam().rahmen;
        return a;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<EnglischeAusgabe> m_englisch;
    QHash<QString, QString> m_rohtexte;
};

// The dialog's local export of all keys: a tree in which every page finds
// all it links, the map with its locality picture included.
TEST_P(Seitenbedarf, TheLocalTreeHoldsEverythingItsPagesLink)
{
    Sammelauftrag s;
    s.gruppenordner = gruppe();
    s.quellordner = gruppe();
    s.stammverzeichnis = stamm();
    s.webpfad = QStringLiteral("http://www.elytrion.example/");
    s.textordner = textordner();
    s.englisch = GetParam().englisch;
    s.frames = GetParam().rahmen;
    s.umfang = Exportumfang::AlleTexte;
    for (const QString& schluessel : kSchluessel)
        s.dateiliste.append(schluessel + QLatin1String(".txt"));
    Exportlisten listen;
    vorbereiten(listen, s);
    Fundorte_sammeln(listen, s);

    QTemporaryDir ziel;
    const Exportauftrag a = exportauftrag();
    ASSERT_FALSE(Zielbaum_anlegen(ziel.path(), a).has_value());
    const Laufergebnis ergebnis = Lokal_exportieren(Exportplan(listen, a, false), ziel.path(), a, {});
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fertig) << ergebnis.fehler.join('\n').toStdString();
    EXPECT_EQ(unaufgeloest(ziel.path()), QStringList());
    for (const char* datei : {"carab/googl/1021.kml", "fundorte/auratus_fundort.jpg", "carab/scans/etikett_auratus.tif"})
        EXPECT_TRUE(QFileInfo(ziel.filePath(QLatin1String(datei))).isFile()) << datei;
}

// The one-step upload of the key with the map: the server gets the page and
// everything it links, the map's copy naming its picture exactly as the
// picture lies on the server; nothing is missing or refused.
TEST_P(Seitenbedarf, TheOneStepUploadSendsEverythingThePageLinks)
{
    FtpServer server(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(server.laeuft());
    FtpSitzung sitzung;
    ASSERT_TRUE(sitzung.verbinden(FtpZugang{server.host(), "autor", "pw", true, QString()}));
    const Nurtextauftrag a = nurtextauftrag(QStringLiteral("carabus"));
    const Laufplan plan = Nurtext_planen(a);
    for (const Exportdatei& d : plan.dateien)
        EXPECT_TRUE(d.grund.isEmpty()) << d.grund.toStdString();
    QTemporaryDir arbeit;
    const Laufergebnis ergebnis = Nurtext_hochladen(sitzung, {"basis"}, plan, a, nullptr, false, arbeit.path(), {});
    sitzung.trennen();
    EXPECT_EQ(ergebnis.ende, Laufergebnis::Ende::Fertig) << ergebnis.fehler.join('\n').toStdString();

    // Links to the other keys' pages are theirs to publish.
    const QString basis = server.wurzel() + QLatin1String("/basis");
    QStringList fehlend;
    for (const QString& f : unaufgeloest(basis)) {
        if (!f.section(QLatin1String(" -> "), 1).startsWith(QLatin1String("carab/texte/")))
            fehlend.append(f);
    }
    EXPECT_EQ(fehlend, QStringList());

    const QByteArray karte = lesen(basis + QLatin1String("/carab/googl/1021.kml"));
    EXPECT_TRUE(karte.contains("SRC=\"http://www.elytrion.example/fundorte/auratus_fundort.jpg\""))
        << karte.toStdString();
    EXPECT_FALSE(karte.contains("D:\\"));
    EXPECT_EQ(lesen(basis + QLatin1String("/fundorte/auratus_fundort.jpg")), lesen(stamm() + "fundorte/auratus_fundort.jpg"));
    // The author's map keeps its local paths.
    EXPECT_TRUE(lesen(gruppe() + QLatin1String("googl/1021.kml")).contains("D:\\bt\\fundorte"));
}

INSTANTIATE_TEST_SUITE_P(Seiten, Seitenbedarf,
                         ::testing::Values(Fall{"DeutschEinzelseiteMitZellen", false, false, true},
                                           Fall{"DeutschEinzelseiteOhneZellen", false, false, false},
                                           Fall{"DeutschRahmenMitZellen", false, true, true},
                                           Fall{"DeutschRahmenOhneZellen", false, true, false},
                                           Fall{"EnglischMitZellen", true, true, true},
                                           Fall{"EnglischOhneZellen", true, true, false}),
                         [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

} // namespace
