#include "html/schluesselseite.h"

#include "editions/edition.h"
#include "html/abbildungslinks.h"
#include "html/bildspalte.h"
#include "html/hyperdet.h"
#include "html/seitenhilfen.h"
#include "html/vorlagen.h"
#include "html/webkopie.h"
#include "html/zeilen.h"
#include "html/zellen.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"
#include "platform/speicher.h"
#include "settings/einstellungsdialog.h"
#include "shared/seitenbeigaben.h"
#include "shared/seitenname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QThreadPool>

using namespace Seitenhilfen;

namespace {

const QLatin1String kCrLf("\r\n");

// How many characters a pass over the text goes between two looks at the
// Cancel.
constexpr qsizetype kPruefschritt = qsizetype(1) << 18;

// The raw text as the rows read it: with a line break added, up to the
// first "|||", every line feed after a carriage return, tabs as blanks;
// written in one pass, which asks `weiter` now and then whether to go on.
std::optional<QString> vorbereiten(const QString& rohtext, const std::function<bool()>& weiter)
{
    const qsizetype ende = rohtext.indexOf(QLatin1String("|||"));
    const QStringView roh = QStringView(rohtext).left(ende >= 0 ? ende : rohtext.size());
    QString aus;
    aus.reserve(roh.size() + roh.size() / 16 + 2);
    Speicher_bereitstellen(const_cast<QChar*>(aus.constData()), std::size_t(aus.capacity()) * sizeof(QChar));
    const auto schreiben = [&aus, &weiter](QStringView teil) {
        qsizetype von = 0;
        for (qsizetype i = 0; i < teil.size(); ++i) {
            if (i % kPruefschritt == kPruefschritt - 1 && !weiter())
                return false;
            const QChar c = teil[i];
            if (c != u'\t' && c != u'\n')
                continue;
            aus += teil.mid(von, i - von);
            if (c == u'\t') {
                aus += u' ';
            } else {
                if (i == 0 || teil[i - 1] != u'\r')
                    aus += u'\r';
                aus += c;
            }
            von = i + 1;
        }
        aus += teil.mid(von);
        return true;
    };
    if (!schreiben(roh) || (ende < 0 && !schreiben(u"\r\n")))
        return std::nullopt;
    return aus;
}

// The key title from the braces of the first line, and the four group texts
// with the work title in them replaced by it.
void titelEinsetzen(const QString& rohtext, Vorlagenwerte& w)
{
    const Seiteneinstellungen& e = w.einstellungen;
    w.schluesseltitel = e.Werktitel;
    w.keywords_de = e.Keywords_de;
    w.keywords_en = e.Keywords_en;
    w.beschreibung_de = e.Beschreibung_de;
    w.beschreibung_en = e.Beschreibung_en;
    const qsizetype lf = rohtext.indexOf(u'\n');
    if (lf < 0)
        return;
    const QString erste = rohtext.left(lf);
    const qsizetype auf = erste.indexOf(u'{');
    if (auf < 0)
        return;
    const qsizetype zu = erste.indexOf(u'}', auf + 1);
    if (zu >= 0)
        w.schluesseltitel = erste.mid(auf + 1, zu - auf - 1);
    for (QString* text : {&w.keywords_de, &w.keywords_en, &w.beschreibung_de, &w.beschreibung_en}) {
        const qsizetype p = text->indexOf(e.Werktitel);
        if (p >= 0 && !text->isEmpty())
            text->replace(p, e.Werktitel.size(), w.schluesseltitel);
    }
}

// Tells the build's progress in thousandths of the whole; false when the
// caller cancels it.
bool weiter(const Seitenauftrag& a, qint64 promille)
{
    return !a.fortschritt || a.fortschritt(promille, 1000);
}

// The rows of a large key are hundreds of thousands of strings, which take
// a while to free: another thread frees them, so that neither a cancelled
// build nor the end of a whole one holds the command up.
void zeilenFreigeben(QList<Tabellenzeile> zeilen)
{
    if (!zeilen.isEmpty())
        QThreadPool::globalInstance()->start([zeilen = std::move(zeilen)]() mutable { zeilen = {}; });
}

QString ordnerdatei(const QString& gruppenordner, const QString& ordner, const QString& name)
{
    const auto pfad = Pfad::imOrdner(gruppenordner, ordner + u'/' + name, true);
    return pfad ? *pfad : Pfad::verbinden(Pfad::verbinden(gruppenordner, ordner), name);
}

} // namespace

Seitenergebnis HTML_erzeugen(const Seitenauftrag& a)
{
    const bool englisch = Edition::aktuell().englisch();
    Seitenergebnis ergebnis;
    Zeilentabelle tabelle;

    Vorlagenwerte w;
    w.einstellungen = a.einstellungen;
    w.englisch = englisch;
    titelEinsetzen(a.rohtext, w);
    w.seitenname = Seitenname(a.dateiname);
    w.dateistamm = Seitenstamm(a.dateiname);
    const QDate heute = a.jetzt.date();
    w.datum = QStringLiteral("%1-%2-%3").arg(heute.year()).arg(heute.month()).arg(heute.day());

    const auto abbrechen = [&ergebnis, &tabelle] {
        zeilenFreigeben(std::move(tabelle.zeilen));
        ergebnis.abgebrochen = true;
        return ergebnis;
    };
    std::optional<QString> vorbereitet = vorbereiten(a.rohtext, [&a] { return weiter(a, 0); });
    if (!vorbereitet)
        return abbrechen();
    QString text = std::move(*vorbereitet);
    Abbildungsstand abb;
    abb.gruppenordner = a.gruppenordner;
    abb.kurzform = a.kurzform;
    abb.stammverzeichnis = a.stammverzeichnis;
    abb.englisch = englisch;
    abb.privatModus = a.einstellungen.Privat_Modus;
    // Read as the links are written, as the settings dialog has it now.
    abb.mausUeber = Einstellungsdialog::mouseover();
    abb.liste = a.abbildungsliste;
    abb.ordnerabbild = a.ordnerabbild;
    abb.hatAlbum = a.hatAlbum;
    if (a.hatAlbum)
        abb.bilder = a.album;
    abb.aenderungen = &ergebnis.aenderungen;
    // The links and the figure cells both pass each figure through the web
    // copy; it is made once, before the first link to it is written.
    QHash<int, Webkopie> webkopien;
    const auto webkopie = [&abb, &webkopien](int nummer) {
        auto gemacht = webkopien.constFind(nummer);
        if (gemacht == webkopien.constEnd())
            gemacht = webkopien.insert(nummer, Webkopie_anlegen(nummer, abb));
        return *gemacht;
    };
    if (!Abbildungen_verlinken(text, abb, webkopie, [&a] { return weiter(a, 50); }) || !weiter(a, 150))
        return abbrechen();

    Zeilenkontext zk;
    zk.pfad = a.pfad;
    zk.kurzform = a.kurzform;
    zk.stammverzeichnis = a.stammverzeichnis;
    zk.namensliste = a.namensliste;
    zk.mailbox = a.einstellungen.Mailbox;
    zk.rechtehinweis = a.einstellungen.Rechtehinweis;
    zk.textspalte = a.einstellungen.Textspalte;
    zk.jetzt = a.jetzt;
    zk.englisch = englisch;
    zk.fortschritt = [&a](qint64 erledigt, qint64 gesamt) { return weiter(a, 150 + 100 * erledigt / gesamt); };
    tabelle = Tabellenzeilen_bauen(text, zk);
    if (tabelle.abgebrochen || !weiter(a, 250))
        return abbrechen();
    w.kopfnamen = tabelle.kopfnamen;
    w.endlinktext = tabelle.namenslistenMerker ? QStringLiteral("Liste") : QStringLiteral("©");

    Verweiskontext vk;
    vk.dateiname = a.dateiname;
    vk.kurzform = a.kurzform;
    vk.stammverzeichnis = a.stammverzeichnis;
    vk.englisch = englisch;
    vk.zeigerLoeschen = a.zeigerLoeschen;
    vk.verweisLang = a.einstellungen.Verweis_lang;
    vk.kurztext = a.einstellungen.Kurztext;
    vk.privatModus = a.einstellungen.Privat_Modus;
    vk.aenderungen = &ergebnis.aenderungen;
    const QString gruppe = QFileInfo(Pfad::verbinden(a.stammverzeichnis, a.kurzform)).canonicalFilePath();
    vk.schluesselBekannt = !gruppe.isEmpty() && QFileInfo(a.gruppenordner).canonicalFilePath() == gruppe;
    const int n = int(tabelle.zeilen.size());
    // Every row is converted; all but the name-list and footer rows are
    // joined into the body, straight into one string.
    const int verbunden = n - tabelle.namenslistenMerker - 1;
    qsizetype laenge = 0;
    for (int k = 1; k <= n; ++k) {
        Tabellenzeile& zeile = tabelle.zeilen[k - 1];
        Leitziffer_HTML(zeile, k, vk);
        Bildspalte_erzeugen(tabelle.zeilen, k - 1, abb, a.einstellungen.Bildspalte, webkopie);
        if (k <= verbunden)
            laenge += zeile.laenge();
        if (!weiter(a, 250 + 450 * qint64(k) / n))
            return abbrechen();
    }
    if (!ergebnis.aenderungen.verweiseOhneSchluessel.isEmpty()) {
        QStringList links;
        for (const QString& name : std::as_const(ergebnis.aenderungen.verweiseOhneSchluessel))
            links << QLatin1String(">>>") + name;
        const QString kopf = QCoreApplication::translate("Verweise_HTML",
                                                         "Diese Verweise führen zu Bestimmungstabellen, die es nicht "
                                                         "gibt; ihre Links auf der Seite führen ins Leere:");
        ergebnis.aenderungen.meldungen << kopf + QLatin1String("\r\n") + links.join(QLatin1String("\r\n"));
    }
    QString rumpf;
    rumpf.reserve(laenge + laenge / 8);
    if (!Bereitstellen(const_cast<QChar*>(rumpf.constData()), std::size_t(rumpf.capacity()) * sizeof(QChar),
                       [&a] { return weiter(a, 700); }))
        return abbrechen();
    for (int k = 1; k <= verbunden; ++k) {
        tabelle.zeilen[k - 1].anhaengen(rumpf);
        if (!weiter(a, 700 + 20 * qint64(k) / verbunden))
            return abbrechen();
    }
    // The body goes into the page's bytes from its pieces; only the English
    // signs, which join across them, need it whole.
    const std::optional<Hyperdet_Rumpf> verlinkt =
        Hyperdet_Stuecke(std::move(rumpf), ergebnis.aenderungen.meldungen, englisch,
                         [&a](qint64 erledigt, qint64 gesamt) { return weiter(a, 720 + 200 * erledigt / gesamt); });
    if (!verlinkt || !weiter(a, 920))
        return abbrechen();
    QString ausgeschrieben;
    QList<Seitenstueck> koerper;
    if (englisch) {
        ausgeschrieben = verlinkt->zusammen();
        Geschlechtszeichen_ausschreiben(ausgeschrieben);
        koerper.append({ausgeschrieben});
    } else {
        for (const QStringView teil : verlinkt->stuecke())
            koerper.append({teil, true});
    }
    if (!weiter(a, 950))
        return abbrechen();

    // The page's pieces go straight into its bytes: the body is most of it.
    const bool rahmen = englisch || a.einstellungen.Frames_ein;
    QStringList vorn = {Vorlagen::Seitenanfang(w, rahmen), kCrLf};
    QStringList hinten;
    for (int k = n - tabelle.namenslistenMerker; k <= n; ++k)
        hinten.append(tabelle.zeilen[k - 1].html());
    hinten << kCrLf << Vorlagen::Tabellenende(w) << kCrLf << Vorlagen::Seitenende(w, rahmen);
    QList<Seitenstueck> stuecke;
    for (const QString& stueck : vorn)
        stuecke.append({stueck});
    stuecke += koerper;
    for (const QString& stueck : hinten)
        stuecke.append({stueck});
    const std::optional<QByteArray> seite =
        Seitenbytes(stuecke, [&a](qint64 erledigt, qint64 gesamt) { return weiter(a, 950 + 50 * erledigt / gesamt); });
    if (!seite)
        return abbrechen();
    const QString stammdatei = w.dateistamm + QLatin1String(".htm");
    if (rahmen) {
        ergebnis.dateien.append({ordnerdatei(a.gruppenordner, QStringLiteral("tabellen"),
                                             QLatin1String("header_") + stammdatei),
                                 Seitenbytes(Vorlagen::Kopfseite(w))});
        ergebnis.dateien.append({ordnerdatei(a.gruppenordner, QStringLiteral("tabellen"),
                                             QLatin1String("body_") + stammdatei),
                                 *seite});
        ergebnis.dateien.append({ordnerdatei(a.gruppenordner, QStringLiteral("texte"), stammdatei),
                                 Seitenbytes(Vorlagen::Rahmenseite(w))});
    } else {
        ergebnis.dateien.append(
            {ordnerdatei(a.gruppenordner, QStringLiteral("texte"), stammdatei), *seite});
    }
    zeilenFreigeben(std::move(tabelle.zeilen));
    ergebnis.aenderungen.abbildungsliste = abb.liste;
    ergebnis.aenderungen.album = abb.bilder;
    ergebnis.aenderungen.marken = abb.marken;
    return ergebnis;
}

bool Seiten_schreiben(const Seitenergebnis& ergebnis, QString* fehler,
                      const std::function<bool(qint64 geschrieben, qint64 gesamt)>& weiter)
{
    QList<Dateiinhalt> dateien;
    for (const Seitendatei& datei : ergebnis.dateien)
        dateien.append({datei.pfad, datei.inhalt});
    if (!dateienSchreiben(dateien, fehler, weiter))
        return false;
    if (ergebnis.dateien.isEmpty())
        return true;
    // What the pages link goes where their links lead from the pages'
    // folder: "../../assets/" and "../html/".
    QDir gruppe = QFileInfo(ergebnis.dateien.last().pfad).dir();
    QDir stamm = gruppe;
    if (!gruppe.cdUp() || !stamm.cdUp() || !stamm.cdUp() || gruppe.dirName().isEmpty())
        return true;
    const Beigabenstand beigaben = Seitenbeigaben_anlegen(stamm.path() + u'/', gruppe.dirName());
    if (!beigaben.ok() && fehler)
        *fehler = beigaben.fehler;
    return beigaben.ok();
}
