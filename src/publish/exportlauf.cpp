#include "publish/exportlauf.h"

#include "platform/ftpsitzung.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"
#include "publish/ftpliste.h"
#include "shared/seitenbeigaben.h"
#include "shared/seitenname.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Exportlauf)
};

// The part of a list path after its first folder ("NAME.TXT" of "ASCII\NAME.TXT").
QString ohneOrdner(const QString& relativpfad)
{
    const QString nativ = Pfad::nativ(relativpfad);
    const qsizetype schnitt = nativ.indexOf(QLatin1Char('/'));
    return schnitt < 0 ? nativ : nativ.mid(schnitt + 1);
}

bool endetAuf(const QString& pfad, const char* endung)
{
    return pfad.endsWith(QLatin1String(endung), Qt::CaseInsensitive);
}

QString seitenname(const QString& e)
{
    return Seitendateiname(ohneOrdner(e));
}

// One plan for every run: the files of the lists and what the pages that go
// link, sorted into the order of a run.
class Planer
{
public:
    Planer(const Exportauftrag& a, Planart art) : a(a), art(art), hochladen(art != Planart::Lokal) {}

    Laufplan plan(const Exportlisten& l, const Einzelseite& einzelseite)
    {
        if (art == Planart::Einzelseite)
            einzeln(einzelseite);
        else
            for (const Exporteintrag& e : l.Textliste)
                text(e.Relativpfad);
        for (const Exporteintrag& e : l.Kartenliste)
            karte(e.Relativpfad);
        for (const Verweis& v : std::as_const(m_karten))
            karte(v);
        if (art == Planart::Server && (a.frames || a.englisch))
            rahmenseiten(l);
        if (a.nurText)
            return m_plan;
        // The one-step upload sends a map's pictures right after the maps,
        // the dialog's runs with the other locality pictures.
        if (art == Planart::Einzelseite)
            alle(m_kartenbilder);
        for (qsizetype i = 1; i < l.Bildliste.size(); ++i)
            bild(l.Bildliste[i].Relativpfad);
        alle(m_bilder);
        for (qsizetype i = 1; i < l.Fundortliste.size(); ++i)
            fundort(l.Fundortliste[i].Relativpfad);
        alle(m_kartenbilder);
        alle(m_fundorte);
        beigaben();
        return m_plan;
    }

private:
    // A file a page links: its place below the base directory, and why it
    // cannot go when it cannot.
    struct Verweis
    {
        QString ziel;
        QString grund;
    };

    // The file below `ordner` that `relativ` names, when it exists: it goes
    // to `praefix` and the name it has below `ordner`, whatever letters the
    // list writes it in. A key's page (`seite`) is listed by that name too.
    void aufnehmen(const QString& ordner, const QString& relativ, const QString& praefix, const QString& eintrag,
                   Exportdatei::Art dateiart = Exportdatei::Art::Kopie, bool seite = false)
    {
        if (relativ.isEmpty() || !Pfad::bleibtInnerhalb(relativ) || !Pfad::bleibtInnerhalb(praefix + relativ))
            return;
        const QString nativ = Pfad::nativ(relativ);
        const std::optional<QString> quelle = m_abbild.imOrdner(ordner, nativ);
        if (!quelle || !QFileInfo(*quelle).isFile())
            return;
        const QString ziel = praefix + Pfad::wieGefunden(nativ, *quelle);
        if (m_ziele.contains(ziel))
            return;
        m_ziele.insert(ziel);
        m_plan.dateien.append(Exportdatei{*quelle, ziel, QFileInfo(*quelle).size(), dateiart,
                                          seite ? Pfad::dateiname(ziel) : QString(),
                                          art == Planart::Einzelseite ? eintrag : *quelle, {}});
    }

    // A linked file below the base directory, under the name the page gives;
    // its local file when it goes.
    std::optional<QString> aufnehmen(const Verweis& v, Exportdatei::Art dateiart = Exportdatei::Art::Kopie)
    {
        if (m_ziele.contains(v.ziel))
            return std::nullopt;
        m_ziele.insert(v.ziel);
        const std::optional<QString> quelle = v.grund.isEmpty() ? lokal(v.ziel) : std::nullopt;
        if (!quelle || !QFileInfo(*quelle).isFile()) {
            const QString grund = v.grund.isEmpty() ? Text::tr("%1: Datei fehlt").arg(v.ziel) : v.grund;
            m_plan.dateien.append(Exportdatei{QString(), v.ziel, 0, dateiart, QString(), eintrag(v.ziel), grund});
            return std::nullopt;
        }
        m_plan.dateien.append(
            Exportdatei{*quelle, v.ziel, QFileInfo(*quelle).size(), dateiart, QString(),
                        art == Planart::Einzelseite ? eintrag(v.ziel) : *quelle, {}});
        return quelle;
    }

    // The local file of a place below the base directory: the group's own
    // files lie in the key's group folder.
    std::optional<QString> lokal(const QString& ziel) const
    {
        const qsizetype schnitt = ziel.indexOf(QLatin1Char('/'));
        if (schnitt > 0 && ziel.left(schnitt).compare(a.kurzform, Qt::CaseInsensitive) == 0)
            return m_abbild.imOrdner(a.quellordner, ziel.mid(schnitt + 1));
        return m_abbild.imOrdner(a.stammverzeichnis, ziel);
    }

    // What the progress shows of a linked file: the one-step upload names
    // the file, the dialog its place.
    QString eintrag(const QString& ziel) const { return art == Planart::Einzelseite ? Pfad::dateiname(ziel) : ziel; }

    static QString abgewiesen(const QString& link)
    {
        return Text::tr("%1: abgewiesen, kein Dateiname in seinem Ordner").arg(link);
    }

    QString gruppe() const { return a.kurzform + QLatin1Char('/'); }

    void text(const QString& e)
    {
        if (e.isEmpty())
            return;
        if (!endetAuf(e, ".txt")) {
            if (!hochladen)
                aufnehmen(a.quellordner, e, gruppe(), e);
            return;
        }
        if (!hochladen && a.art != 0)
            aufnehmen(a.quellordner, e, gruppe(), e, Exportdatei::Art::OhneKlammern);
        if (hochladen || a.art != 1) {
            const QString seite = seitenname(e);
            const QString rel = QLatin1String("texte/") + seite;
            aufnehmen(a.quellordner, rel, gruppe(), e, Exportdatei::Art::Kopie, true);
            seiteLesen(m_abbild.imOrdner(a.quellordner, rel), QStringLiteral("texte"));
            if (a.frames || a.englisch) {
                if (!hochladen) {
                    rahmenseite(QLatin1String("header_") + seite, e);
                    rahmenseite(QLatin1String("body_") + seite, e);
                }
                if (!a.nurText)
                    seiteLesen(rahmenpfad(QLatin1String("header_") + seite), QStringLiteral("tabellen"));
                seiteLesen(rahmenpfad(QLatin1String("body_") + seite), QStringLiteral("tabellen"));
            }
        }
    }

    // The one-step upload: the page as the key's record names it, its frame
    // pages body first, or their removal.
    void einzeln(const Einzelseite& s)
    {
        const QString gruppe = a.kurzform + QLatin1Char('/');
        const std::optional<QString> seite = Pfad::aufloesen(s.pfad, a.stammverzeichnis);
        const QString ziel = gruppe + QLatin1String("texte/") + s.name;
        if (!Pfad::gueltigerDateiname(s.name))
            aufnehmen(Verweis{ziel, abgewiesen(s.name)});
        else if (!seite || !QFileInfo(*seite).isFile())
            aufnehmen(Verweis{ziel, Text::tr("%1: Datei fehlt").arg(s.name)});
        else {
            m_ziele.insert(ziel);
            m_plan.dateien.append(
                Exportdatei{*seite, ziel, QFileInfo(*seite).size(), Exportdatei::Art::Kopie, s.name, s.name, {}});
            seiteLesen(seite, QStringLiteral("texte"));
        }
        const QString body = QLatin1String("body_") + s.name;
        const QString header = QLatin1String("header_") + s.name;
        if (!(a.frames || a.englisch)) {
            m_plan.entfernen << body << header;
            return;
        }
        for (const QString& name : {body, header}) {
            const QString rel = QLatin1String("tabellen/") + name;
            aufnehmen(Verweis{gruppe + rel, QString()});
            seiteLesen(rahmenpfad(name), QStringLiteral("tabellen"));
        }
    }

    std::optional<QString> rahmenpfad(const QString& name) const
    {
        return m_abbild.imOrdner(a.quellordner, QLatin1String("tabellen/") + name);
    }

    // Sorts what the page at `pfad` (in the group's `ordner`) links into the
    // kinds of a run; its other pages and frames are the keys' own.
    void seiteLesen(const std::optional<QString>& pfad, const QString& ordner)
    {
        if (!pfad || !QFileInfo(*pfad).isFile())
            return;
        QFile datei(*pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return;
        const Seitenverweise verweise = Seitenverweise_lesen(datei.readAll(), a.kurzform + QLatin1Char('/') + ordner);
        for (const QString& link : verweise.abgewiesen)
            m_bilder.append(Verweis{link, abgewiesen(link)});
        for (const QString& ziel : verweise.ziele) {
            const QStringList teile = ziel.split(QLatin1Char('/'));
            const QString erster = teile[0].toLower();
            const Verweis v{ziel, QString()};
            if (teile.size() == 2 && erster == QLatin1String("assets")) {
                m_beigaben.append(v);
            } else if (teile.size() == 2 && erster == QLatin1String("fundorte")) {
                m_fundorte.append(v);
            } else if (teile.size() != 3) {
                continue;
            } else if (teile[0].compare(a.kurzform, Qt::CaseInsensitive) != 0) {
                if (teile[1] == QLatin1String("bilder"))
                    m_bilder.append(v);   // another group's figure
            } else {
                const QString unter = teile[1].toLower();
                if (unter == QLatin1String("googl"))
                    m_karten.append(v);
                else if (unter == QLatin1String("bilder") || unter == QLatin1String("scans"))
                    m_bilder.append(v);
                else if (unter == QLatin1String("html"))
                    gruppenseite(v);
            }
        }
    }

    // A file of the group's "html" folder, and with the first the group's
    // page files there: the start page a key page links forwards to the
    // group's own start page, which links the help page, each by a name in
    // its own folder that page links never take, so the tree would hold dead
    // links without them. They are read for what they link in turn. One the
    // author does not keep is not missed.
    void gruppenseite(const Verweis& v)
    {
        m_gruppenbeigaben.append(v);
        if (m_gruppenseiten)
            return;
        m_gruppenseiten = true;
        const QString ordner = a.kurzform + QLatin1String("/html/");
        for (const Seitenbeigabe& b : Seitenbeigaben(a.kurzform)) {
            const std::optional<QString> datei = b.ziel.startsWith(ordner) ? lokal(b.ziel) : std::nullopt;
            if (!datei || !QFileInfo(*datei).isFile())
                continue;
            m_gruppenbeigaben.append(Verweis{b.ziel, QString()});
            seiteLesen(datei, QStringLiteral("html"));
        }
    }

    // The server gets the frame pages after the maps, the header ones only
    // with the page heads.
    void rahmenseiten(const Exportlisten& l)
    {
        for (const Exporteintrag& e : l.Textliste) {
            if (!endetAuf(e.Relativpfad, ".txt"))
                continue;
            const QString seite = seitenname(e.Relativpfad);
            if (!a.nurText)
                rahmenseite(QLatin1String("header_") + seite, e.Relativpfad);
            rahmenseite(QLatin1String("body_") + seite, e.Relativpfad);
        }
    }

    void rahmenseite(const QString& name, const QString& eintrag)
    {
        const QString rel = QLatin1String("tabellen/") + name;
        aufnehmen(a.quellordner, rel, gruppe(), eintrag);
    }

    bool kartenart(const QString& e) const
    {
        const bool kml = endetAuf(e, ".kml");
        const bool zweite = a.englisch ? endetAuf(e, ".kmz") : endetAuf(e, ".txt");
        return kml || zweite;
    }

    Exportdatei::Art kartendatei() const { return hochladen ? Exportdatei::Art::Karte : Exportdatei::Art::Kopie; }

    void karte(const QString& e)
    {
        if (!kartenart(e))
            return;
        const qsizetype vorher = m_plan.dateien.size();
        aufnehmen(a.quellordner, e, gruppe(), e, kartendatei());
        if (m_plan.dateien.size() > vorher)
            kartenbilder(m_plan.dateien.last().quelle);
    }

    // A map a page links, and in the German program its ".txt" companion
    // where the author keeps one.
    void karte(const Verweis& v)
    {
        if (const std::optional<QString> quelle = aufnehmen(v, kartendatei()))
            kartenbilder(*quelle);
        const QString name = Pfad::dateiname(v.ziel);
        if (a.englisch || name.size() < 3)
            return;
        const QString begleiter = Pfad::ordner(v.ziel) + QLatin1Char('/') + name.left(name.size() - 3) + QLatin1String("txt");
        const std::optional<QString> datei = lokal(begleiter);
        if (!datei || !QFileInfo(*datei).isFile())
            return;
        if (const std::optional<QString> quelle = aufnehmen(Verweis{begleiter, QString()}, kartendatei()))
            kartenbilder(*quelle);
    }

    // The locality pictures a map shows go with it (a map kept from the
    // server brings none).
    void kartenbilder(const QString& karte)
    {
        for (const Exporteintrag& bild : Fundortbilder_der_Karte(karte, a.stammverzeichnis, a.webpfad))
            m_kartenbilder.append(Verweis{QLatin1String("fundorte/") + bild.Relativpfad, QString()});
    }

    void bild(const QString& e)
    {
        if (hochladen) {
            const QString ordner = Pfad::nativ(e).section(QLatin1Char('/'), 0, 0).toLower();
            if (ordner != QLatin1String("bilder") && ordner != QLatin1String("scans"))
                return;
        }
        aufnehmen(a.quellordner, e, gruppe(), e);
    }

    void fundort(const QString& e)
    {
        if (e.isEmpty() || e.contains(QLatin1Char('/')) || e.contains(QLatin1Char('\\')))
            return;
        const QString fundorte = Pfad::verbinden(a.stammverzeichnis, QStringLiteral("fundorte"));
        aufnehmen(fundorte, e, QStringLiteral("fundorte/"), e);
    }

    // The shared files once a page links one of them (the script opens the
    // map page, which uses the style sheet and the globe picture), then what
    // the pages link in their group's "html" folder.
    void beigaben()
    {
        if (!m_beigaben.isEmpty()) {
            for (const Seitenbeigabe& b : Seitenbeigaben(a.kurzform)) {
                if (b.ziel.startsWith(QLatin1String("assets/")))
                    m_beigaben.append(Verweis{b.ziel, QString()});
            }
        }
        alle(m_beigaben);
        alle(m_gruppenbeigaben);
    }

    void alle(const QList<Verweis>& verweise)
    {
        for (const Verweis& v : verweise)
            aufnehmen(v);
    }

    const Exportauftrag& a;
    const Planart art;
    const bool hochladen;
    Laufplan m_plan;
    QSet<QString> m_ziele;
    QList<Verweis> m_karten, m_kartenbilder, m_bilder, m_fundorte, m_beigaben, m_gruppenbeigaben;
    bool m_gruppenseiten = false;   // the group's page files have been taken
    // The group's folders do not change while a plan is made: each is read
    // once, also for a name found only in another letter case.
    mutable Pfad::Ordnerabbild m_abbild;
};

qint64 zeitMs(const QDateTime& zeit)
{
    return zeit.isValid() ? zeit.toMSecsSinceEpoch() : 0;
}

// The copy's time of last change against its source's, to the second: file
// systems keep times at different precisions.
bool kopieAktuell(const QString& quelle, const QString& kopie)
{
    const QFileInfo k(kopie);
    return k.isFile() && k.lastModified().toSecsSinceEpoch() >= QFileInfo(quelle).lastModified().toSecsSinceEpoch();
}

bool ueberspringen(const Exportdatei& d, const QString& ziel, const Exportauftrag& a)
{
    return a.nurJuengere && !a.online && kopieAktuell(d.quelle, ziel);
}

struct Kopierfehler
{
    QString text;
    bool voll = false;
};

// The local copy runs on the calling thread: a thread and a wait of their
// own for every file cost more than the copy of a figure. Events run now and
// then, between files and inside a large one, so the window is drawn and
// the wait's Cancel is seen.
class Lebenszeichen
{
public:
    Lebenszeichen() { m_uhr.start(); }
    void operator()()
    {
        if (!m_uhr.hasExpired(kTaktMs) || !QCoreApplication::instance())
            return;
        QCoreApplication::processEvents();
        m_uhr.start();
    }

private:
    static constexpr int kTaktMs = 40;
    QElapsedTimer m_uhr;
};

// Copies one file to a temporary name beside `ziel`, gives it the source's
// time and puts it in place; the run syncs the tree once at its end.
Kopierfehler kopieren(const Exportdatei& d, const QString& ziel, Lebenszeichen& lebenszeichen)
{
    QFile quelle(d.quelle);
    if (!quelle.open(QIODevice::ReadOnly))
        return {quelle.errorString() + QLatin1String(": ") + d.quelle, false};
    const QDateTime zeit = QFileInfo(quelle).lastModified();
    SichereDatei kopie(ziel, SichereDatei::Sync::Gesammelt);
    QString fehler;
    if (!kopie.oeffnen(&fehler))
        return {fehler, kopie.datentraegerVoll()};
    kopie.aenderungszeitSetzen(zeit);
    if (d.art == Exportdatei::Art::OhneKlammern) {
        kopie.schreiben(Klammern_entfernen(quelle.readAll()));
    } else {
        QByteArray puffer(256 * 1024, Qt::Uninitialized);
        for (;;) {
            const qint64 n = quelle.read(puffer.data(), puffer.size());
            if (n < 0)
                return {quelle.errorString() + QLatin1String(": ") + d.quelle, false};
            if (n == 0)
                break;
            if (!kopie.schreiben(puffer.constData(), n))
                break;
            lebenszeichen();
        }
    }
    if (kopie.abschliessen(&fehler))
        return {};
    return {fehler, kopie.datentraegerVoll()};
}

QStringList ordnerteile(const QString& zielpfad)
{
    QStringList teile = zielpfad.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    teile.removeLast();
    return teile;
}

// A file's path from the server's root, as the session names it.
QString serverpfad(const QStringList& basis, const QString& zielpfad)
{
    return QLatin1Char('/') + (basis + zielpfad.split(QLatin1Char('/'), Qt::SkipEmptyParts)).join(QLatin1Char('/'));
}

// A published file the session moved aside and could not put back: the
// author is told what is missing and where its old form lies meanwhile,
// by its path below the base directory as the other lines name files.
QString fehltZeile(const QStringList& basis, const QString& pfad)
{
    const QString wurzel = serverpfad(basis, QString()) + (basis.isEmpty() ? QString() : QStringLiteral("/"));
    const QString anzeige = pfad.startsWith(wurzel) ? pfad.mid(wurzel.size()) : pfad;
    return Text::tr("%1 fehlt jetzt auf dem Server: die alte Fassung liegt dort als %2, bis die nächste Verbindung "
                    "zu diesem Server sie zurücklegt oder die Datei wieder gesendet wird.")
        .arg(anzeige, Pfad::dateiname(pfad) + QLatin1String(".alt"));
}

// Runs the plan file by file: `schritt` does one file off the user-interface
// thread and says whether the run goes on; the rest is counting, asking and
// the pause. A file the pages link that cannot go is listed as failed.
template <class Schritt>
Laufergebnis durchlaufen(const QList<Exportdatei>& plan, const Laufmeldung& meldung, Schritt schritt)
{
    Laufergebnis ergebnis;
    qint64 gesamt = 0;
    for (const Exportdatei& d : plan)
        gesamt += d.groesse;
    qint64 bytes = 0;
    bool pause = false;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        if (pause)
            Pause_einhalten(meldung.pauseMs, meldung.abbrechen);
        if (meldung.abbrechen && meldung.abbrechen()) {
            ergebnis.ende = Laufergebnis::Ende::Abgebrochen;
            return ergebnis;
        }
        const Exportdatei& d = plan[i];
        if (meldung.fortschritt)
            meldung.fortschritt(static_cast<int>(i + 1), static_cast<int>(plan.size()), bytes, gesamt, d.eintrag);
        if (!d.grund.isEmpty()) {
            ergebnis.fehler.append(d.grund);
            pause = false;
            continue;
        }
        const qsizetype versucht = ergebnis.gesendet + ergebnis.fehler.size();
        if (!schritt(d, ergebnis))
            return ergebnis;
        pause = meldung.pauseMs > 0 && ergebnis.gesendet + ergebnis.fehler.size() != versucht
                && (!meldung.pauseNach || meldung.pauseNach(d));
        bytes += d.groesse;
    }
    if (ergebnis.ende == Laufergebnis::Ende::Fertig && !ergebnis.fehler.isEmpty())
        ergebnis.ende = Laufergebnis::Ende::Fehler;
    return ergebnis;
}

} // namespace

Laufplan Laufplan_erstellen(const Exportlisten& listen, const Exportauftrag& auftrag, Planart art,
                            const Einzelseite& seite)
{
    return Planer(auftrag, art).plan(listen, seite);
}

QList<Exportdatei> Exportplan(const Exportlisten& listen, const Exportauftrag& auftrag, bool hochladen)
{
    return Laufplan_erstellen(listen, auftrag, hochladen ? Planart::Server : Planart::Lokal).dateien;
}

QByteArray Klammern_entfernen(const QByteArray& text)
{
    QByteArray ergebnis = text;
    for (qsizetype a = ergebnis.indexOf('{'); a >= 0; a = ergebnis.indexOf('{', a)) {
        const qsizetype z = ergebnis.indexOf('}', a);
        ergebnis.remove(a, z < 0 ? ergebnis.size() - a : z - a + 1);
    }
    return ergebnis;
}

std::optional<QString> Zielordner_berichtigen(const QString& ziel, const QString& kurzform)
{
    if (kurzform.isEmpty())
        return std::nullopt;
    const QString nativ = Pfad::nativ(ziel);
    const QStringList teile = nativ.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < teile.size(); ++i) {
        if (teile[i].compare(kurzform, Qt::CaseInsensitive) == 0)
            return QStringList(teile.mid(0, i)).join(QLatin1Char('/')) + QLatin1Char('/');
    }
    return std::nullopt;
}

namespace {

// `pfad` as the file system resolves it: its longest existing part with every
// link resolved, and the rest, which cannot hold a link, joined on.
QString aufgeloest(const QString& pfad)
{
    const QString absolut = QDir::isAbsolutePath(pfad) ? pfad : QDir::current().absoluteFilePath(pfad);
    const QStringList teile = absolut.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype n = teile.size(); n >= 0; --n) {
        const QFileInfo vorhanden(QLatin1Char('/') + QStringList(teile.mid(0, n)).join(QLatin1Char('/')));
        if (!vorhanden.exists())
            continue;
        const QString rest = QStringList(teile.mid(n)).join(QLatin1Char('/'));
        return QDir::cleanPath(vorhanden.canonicalFilePath() + QLatin1Char('/') + rest);
    }
    return QDir::cleanPath(absolut);
}

// The same folder, also under two names: by its identity on disk where both exist.
bool derselbeOrdner(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    std::error_code fehler;
    return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                       std::filesystem::path(QFile::encodeName(b).toStdString()), fehler);
}

// `innen` (resolved) is `aussen` or lies below it.
bool liegtIn(const QString& innen, const QString& aussen)
{
    for (QString ordner = innen;; ordner = QFileInfo(ordner).path()) {
        if (derselbeOrdner(ordner, aussen))
            return true;
        if (ordner == QLatin1String("/") || ordner.isEmpty())
            return false;
    }
}

} // namespace

QString Exportordner_Vorgabe()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/Lumora/export/");
}

bool Ziel_im_Stammverzeichnis(const QString& ziel, const QString& stammverzeichnis)
{
    if (ziel.trimmed().isEmpty() || stammverzeichnis.trimmed().isEmpty())
        return false;
    const QString z = aufgeloest(Pfad::nativ(ziel));
    const QString s = aufgeloest(Pfad::nativ(stammverzeichnis));
    return liegtIn(z, s) || liegtIn(s, z);
}

std::optional<QString> Zielbaum_anlegen(const QString& ziel, const Exportauftrag& a)
{
    const QString gruppe = Pfad::verbinden(ziel, a.kurzform);
    QStringList ordner{Pfad::verbinden(ziel, QStringLiteral("fundorte")), gruppe};
    QStringList namen{a.englisch ? QStringLiteral("texte") : QStringLiteral("ascii"), QStringLiteral("texte"),
                      QStringLiteral("bilder"), QStringLiteral("scans")};
    if (a.frames || a.englisch)
        namen << QStringLiteral("tabellen");
    namen << QStringLiteral("html") << QStringLiteral("googl");
    for (const QString& name : namen)
        ordner << Pfad::verbinden(gruppe, name);
    for (const QString& pfad : ordner) {
        if (!QDir().mkpath(pfad))
            return pfad;
    }
    return std::nullopt;
}

qint64 Freier_Speicher(const QString& ordner)
{
    QFileInfo info(ordner);
    while (!info.exists() && !info.absolutePath().isEmpty() && info.absoluteFilePath() != QLatin1String("/"))
        info = QFileInfo(info.absolutePath());
    const QStorageInfo speicher(info.absoluteFilePath());
    return speicher.isValid() && speicher.isReady() ? speicher.bytesAvailable() : -1;
}

qint64 Lokaler_Bedarf(const QList<Exportdatei>& plan, const QString& ziel, const Exportauftrag& auftrag)
{
    qint64 bytes = 0;
    for (const Exportdatei& d : plan) {
        if (!ueberspringen(d, Pfad::verbinden(ziel, d.ziel), auftrag))
            bytes += d.groesse;
    }
    return bytes;
}

Laufergebnis Lokal_exportieren(const QList<Exportdatei>& plan, const QString& ziel, const Exportauftrag& auftrag,
                               const Laufmeldung& meldung)
{
    Lebenszeichen lebenszeichen;
    Laufergebnis ergebnis = durchlaufen(plan, meldung, [&](const Exportdatei& d, Laufergebnis& ergebnis) {
        lebenszeichen();
        const QString pfad = Pfad::verbinden(ziel, d.ziel);
        if (ueberspringen(d, pfad, auftrag))
            return true;
        // Folders outside the group's tree (assets, other groups' figures)
        // are made as their first file comes.
        if (!QDir().mkpath(Pfad::ordner(pfad))) {
            ergebnis.ende = Laufergebnis::Ende::Fehler;
            ergebnis.fehler.append(Text::tr("Verzeichnis %1 konnte nicht erstellt werden.").arg(Pfad::ordner(pfad)));
            return false;
        }
        for (;;) {
            const Kopierfehler fehler = kopieren(d, pfad, lebenszeichen);
            if (fehler.text.isEmpty()) {
                ++ergebnis.gesendet;
                if (!d.seite.isEmpty())
                    ergebnis.seiten.append(d.seite);
                return true;
            }
            if (!fehler.voll || !meldung.datentraegerVoll) {
                ergebnis.ende = Laufergebnis::Ende::Fehler;
                ergebnis.fehler.append(fehler.text);
                return false;
            }
            if (!meldung.datentraegerVoll()) {
                ergebnis.ende = Laufergebnis::Ende::Abgebrochen;
                return false;
            }
            const QString ordner = Pfad::ordner(pfad);
            if (!QDir().mkpath(ordner)) {
                ergebnis.ende = Laufergebnis::Ende::Fehler;
                ergebnis.fehler.append(Text::tr("Verzeichnis %1 konnte nicht erstellt werden.").arg(ordner));
                return false;
            }
        }
    });
    // A run that was killed left its files on their way under hidden names
    // beside their targets: they go now, as a page build's do.
    QStringList ziele;
    for (const Exportdatei& d : plan)
        ziele << Pfad::verbinden(ziel, d.ziel);
    liegengebliebeneEntfernen(ziele);
    // What went is on disk before the run reports it; a disk that refuses
    // it only now makes the run fail.
    QString fehler;
    if (ergebnis.gesendet > 0 && !dateisystemSichern(ziel, &fehler)) {
        ergebnis.ende = Laufergebnis::Ende::Fehler;
        ergebnis.fehler.append(fehler);
    }
    return ergebnis;
}

Uploadprotokoll::Uploadprotokoll(const QString& host, const QString& basis, const QString& nutzer)
{
    const QByteArray schluessel = (host + QLatin1Char('\n') + basis + QLatin1Char('\n') + nutzer).toUtf8();
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QLatin1String("/Lumora/hochgeladen");
    m_datei = ordner + QLatin1Char('/')
              + QString::fromLatin1(QCryptographicHash::hash(schluessel, QCryptographicHash::Sha1).toHex())
              + QLatin1String(".txt");
    QFile datei(m_datei);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    while (!datei.atEnd()) {
        const QList<QByteArray> teile = datei.readLine().trimmed().split('\t');
        if (teile.size() == 3)
            m_eintraege.insert(QString::fromUtf8(teile[0]), Stand{teile[1].toLongLong(), teile[2].toLongLong()});
    }
}

bool Uploadprotokoll::unveraendert(const QString& ziel, qint64 groesse, const QDateTime& zeit) const
{
    const auto it = m_eintraege.constFind(ziel);
    return it != m_eintraege.cend() && it->groesse == groesse && it->zeitMs == zeitMs(zeit);
}

void Uploadprotokoll::eintragen(const QString& ziel, qint64 groesse, const QDateTime& zeit)
{
    m_eintraege.insert(ziel, Stand{groesse, zeitMs(zeit)});
}

bool Uploadprotokoll::speichern(QString* fehler) const
{
    QByteArray inhalt;
    for (auto it = m_eintraege.cbegin(); it != m_eintraege.cend(); ++it)
        inhalt += it.key().toUtf8() + '\t' + QByteArray::number(it->groesse) + '\t' + QByteArray::number(it->zeitMs) + '\n';
    if (!QDir().mkpath(Pfad::ordner(m_datei))) {
        if (fehler)
            *fehler = Text::tr("Verzeichnis %1 konnte nicht erstellt werden.").arg(Pfad::ordner(m_datei));
        return false;
    }
    return dateiSchreiben(m_datei, inhalt, fehler);
}

namespace {

// Where one file of an upload stands: what the plan's order lists for it.
struct Uploadstand
{
    bool seite = false;      // a key page that is on the server now
    QString fehler;
};

// A file of the upload that goes to the server, beside its place in the plan.
struct Sendung
{
    qsizetype index = 0;
    qint64 bytesVorher = 0;   // of the plan's files before it
    qint64 groesse = 0;
    QDateTime zeit;
};

} // namespace

Laufergebnis Hochladen(FtpSitzung& sitzung, const QStringList& basis, const QList<Exportdatei>& plan,
                       const Exportauftrag& auftrag, Uploadprotokoll* protokoll, bool ascii,
                       const QString& arbeitsordner, const Laufmeldung& meldung)
{
    Laufergebnis ergebnis;
    if (meldung.abbrechen && meldung.abbrechen()) {
        ergebnis.ende = Laufergebnis::Ende::Abgebrochen;
        return ergebnis;
    }
    // What needs no server is settled first; the files that go, go in one
    // run of the session, and what becomes of each is listed in the plan's
    // order.
    QList<Uploadstand> staende(plan.size());
    QList<FtpAblage> ablagen;
    QList<Sendung> sendungen;
    QList<Exporteintrag> fundorte;
    qint64 gesamt = 0;
    for (const Exportdatei& d : plan)
        gesamt += d.groesse;
    qint64 bytes = 0;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        const Exportdatei& d = plan[i];
        Uploadstand& stand = staende[i];
        const qint64 vorher = bytes;
        bytes += d.groesse;
        if (!d.grund.isEmpty()) {
            stand.fehler = d.grund;
            continue;
        }
        const QFileInfo quelle(d.quelle);
        const QDateTime zeit = quelle.lastModified();
        if (protokoll && auftrag.nurJuengere && protokoll->unveraendert(d.ziel, quelle.size(), zeit)) {
            // What the server holds already counts as published.
            stand.seite = !d.seite.isEmpty();
            continue;
        }
        QString lokal = d.quelle;
        if (d.art == Exportdatei::Art::Karte) {
            const Kartenvorbereitung karte =
                Fundortdatei_vorbereiten(d.quelle, auftrag.stammverzeichnis, auftrag.webpfad, arbeitsordner, fundorte);
            if (karte.pfad.isEmpty()) {
                stand.fehler = Text::tr("%1: Fundortbild %2 fehlt").arg(d.ziel, karte.grund);
                continue;
            }
            lokal = karte.pfad;
        }
        const QString name = Pfad::dateiname(d.ziel);
        FtpAblage ablage{basis + ordnerteile(d.ziel), lokal, name + QLatin1String(".tmp"), name,
                         Als_Text_senden(name, ascii)};
        // The server's pause after a file that went or failed.
        if (meldung.pauseMs > 0 && (!meldung.pauseNach || meldung.pauseNach(d)))
            ablage.pauseMs = meldung.pauseMs;
        ablagen.append(ablage);
        sendungen.append(Sendung{i, vorher, quelle.size(), zeit});
    }

    const auto vor = [&](qsizetype k, qint64 unterwegs) {
        const Sendung& s = sendungen[k];
        if (meldung.fortschritt)
            meldung.fortschritt(static_cast<int>(s.index + 1), static_cast<int>(plan.size()),
                                s.bytesVorher + std::min(unterwegs, s.groesse), gesamt, plan[s.index].eintrag);
    };
    // What the progress tells may end the run (a window closed under it):
    // the file it names is the one at hand, and the run ends after it.
    const auto halt = [&] { return meldung.abbrechen && meldung.abbrechen(); };
    if (meldung.direkt) {
        for (FtpAblage& a : ablagen)
            a.direkt = true;
    }
    // The files from `von` on, in one run of the session. The session may
    // end under the run (the dialog closed, "Trennen"): nothing here touches
    // it once the run has returned.
    bool verweigert = false;
    QStringList fehlend;   // as the last file told left them
    const auto senden = [&](qsizetype von) {
        if (von < sendungen.size()) {
            vor(von, 0);
            if (halt())
                ablagen = ablagen.mid(0, von + 1);
        }
        const qsizetype fertig = sitzung.ablegen(
            ablagen.mid(von),
            [&](qsizetype i, const FtpAblagestand& s) {
                const qsizetype k = von + i;
                const Sendung& sendung = sendungen[k];
                const Exportdatei& d = plan[sendung.index];
                Uploadstand& stand = staende[sendung.index];
                if (s.ok) {
                    ++ergebnis.gesendet;
                    if (s.stillstand)
                        ergebnis.hinweise.append(d.ziel + QLatin1String(": ") + s.antwort);
                    stand.seite = !d.seite.isEmpty();
                    stand.fehler.clear();
                    if (protokoll)
                        protokoll->eintragen(d.ziel, sendung.groesse, sendung.zeit);
                } else if (s.serverWeg) {
                    // One line for the run: the files after it were not tried.
                    // A file whose old form lies aside is named as missing.
                    stand.fehler = s.fehlend.contains(serverpfad(basis, d.ziel))
                                       ? Text::tr("Die Verbindung zum Server ist abgebrochen und lässt sich nicht "
                                                  "wieder aufbauen; der Lauf endete bei %1.")
                                             .arg(d.ziel)
                                       : Text::tr("Die Verbindung zum Server ist abgebrochen und lässt sich nicht "
                                                  "wieder aufbauen: %1 und die Dateien danach wurden nicht gesendet.")
                                             .arg(d.ziel);
                } else if (s.ordnerFehlt) {
                    stand.fehler = Text::tr("Verzeichnis %1 konnte nicht erstellt werden.")
                                       .arg(ordnerteile(d.ziel).join(QLatin1Char('/')))
                                   + QLatin1Char(' ') + s.antwort;
                } else {
                    stand.fehler = d.ziel + QLatin1String(": ") + s.antwort;
                }
                verweigert = s.umbenennenVerweigert;
                fehlend = s.fehlend;
                ergebnis.serverStumm = ergebnis.serverStumm || s.stillstand || s.serverWeg;
                if (halt())
                    return false;
                if (k + 1 < sendungen.size())
                    vor(k + 1, 0);
                return !halt();
            },
            [&](qsizetype i, qint64 bytes) { vor(von + i, bytes); });
        return von + fertig;
    };
    qsizetype fertig = senden(0);
    if (verweigert && !halt()) {
        // The file the server would not rename stands as it was, and so
        // does every file after it.
        const qsizetype abgelehnt = fertig - 1;
        if (meldung.direktSenden && meldung.direktSenden()) {
            for (qsizetype k = abgelehnt; k < ablagen.size(); ++k)
                ablagen[k].direkt = true;
            fertig = senden(abgelehnt);
        } else {
            for (qsizetype k = abgelehnt; k < sendungen.size(); ++k)
                staende[sendungen[k].index].fehler = Text::tr("%1: nicht ersetzt, der Server erlaubt kein Umbenennen")
                                                         .arg(plan[sendungen[k].index].ziel);
            fertig = sendungen.size();
        }
    }

    // A run that stopped early lists what came before the file it stopped at.
    const qsizetype ende = fertig < sendungen.size() ? sendungen[fertig].index : plan.size();
    for (qsizetype i = 0; i < ende; ++i) {
        if (!staende[i].fehler.isEmpty())
            ergebnis.fehler.append(staende[i].fehler);
        if (staende[i].seite)
            ergebnis.seiten.append(plan[i].seite);
    }
    for (const QString& pfad : std::as_const(fehlend))
        ergebnis.fehlend.append(fehltZeile(basis, pfad));
    if (fertig < sendungen.size())
        ergebnis.ende = Laufergebnis::Ende::Abgebrochen;
    else if (!ergebnis.fehler.isEmpty() || !ergebnis.fehlend.isEmpty())
        ergebnis.ende = Laufergebnis::Ende::Fehler;
    return ergebnis;
}

void Pause_einhalten(int ms, const std::function<bool()>& abbrechen)
{
    if (ms <= 0)
        return;
    QElapsedTimer uhr;
    uhr.start();
    QEventLoop warten;
    QTimer takt;
    // Looked at now and then, so that a cancel does not wait out a long pause.
    takt.setInterval(std::min(ms, 50));
    QObject::connect(&takt, &QTimer::timeout, &warten, [&] {
        if (uhr.elapsed() >= ms || (abbrechen && abbrechen()))
            warten.quit();
    });
    takt.start();
    warten.exec();
}

bool Pause_nach(const Exportdatei& datei)
{
    const QString ordner = Pfad::dateiname(Pfad::ordner(datei.ziel)).toLower();
    return ordner == QLatin1String("bilder") || ordner == QLatin1String("scans") || ordner == QLatin1String("fundorte");
}
