#include "publish/nurtext.h"

#include "platform/cp1252.h"
#include "platform/ftpsitzung.h"
#include "platform/pfad.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Exportlauf)
};

const QLatin1String kBilder("bilder");

// A name the server may get as it is: one file name, not "." or "..".
bool schlicht(const QString& name)
{
    return Pfad::gueltigerDateiname(name) && name != QLatin1String(".") && name != QLatin1String("..");
}

QString entitaetenAufloesen(QString wert)
{
    return wert.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// A script string's escapes ("\'" and "\\") undone.
QString skriptAufloesen(const QString& wert)
{
    QString aus;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (wert[i] == u'\\' && i + 1 < wert.size())
            ++i;
        aus += wert[i];
    }
    return aus;
}

// The quote that opens the value a marker stands in: the nearest before it.
QChar oeffnendesZeichen(const QString& seite, qsizetype treffer)
{
    for (qsizetype k = treffer - 1; k >= 0; --k) {
        if (seite[k] == u'"' || seite[k] == u'\'')
            return seite[k];
    }
    return u'"';
}

QString seiteLesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? cp1252::dekodieren(datei.readAll()) : QString();
}

class Planer
{
public:
    Planer(const Nurtextauftrag& a, const QString& arbeitsordner) : a(a), arbeitsordner(arbeitsordner) {}

    Nurtextplan planen()
    {
        const QString gruppe = a.kurzform + QLatin1Char('/');
        const std::optional<QString> seite = Pfad::aufloesen(a.seite, a.stammverzeichnis);
        if (!schlicht(a.seitenname))
            abweisen(a.seitenname);
        else if (!seite || !QFileInfo(*seite).isFile())
            fehlt(a.seitenname);
        else
            aufnehmen(*seite, gruppe + QLatin1String("texte/") + a.seitenname, Exportdatei::Art::Kopie, a.seitenname);

        const QString body = QLatin1String("body_") + a.seitenname;
        const QString header = QLatin1String("header_") + a.seitenname;
        if (a.frames || a.englisch) {
            imOrdner(QStringLiteral("tabellen"), body, gruppe + QLatin1String("tabellen/"));
            imOrdner(QStringLiteral("tabellen"), header, gruppe + QLatin1String("tabellen/"));
        } else {
            m_plan.entfernen << body << header;
        }

        // Everything else the page shows is found in the page the reader
        // sees: the body frame with frames.
        QString text;
        const std::optional<QString> gelesen =
            a.frames || a.englisch ? Pfad::imOrdner(a.gruppenordner, QLatin1String("tabellen/") + body) : seite;
        if (gelesen && schlicht(a.seitenname))
            text = seiteLesen(*gelesen);

        karten(text, gruppe);
        for (const QString& name : Seitenlinks(text, QStringLiteral("src=\"../bilder/")))
            imOrdner(kBilder, name, gruppe + QLatin1String("bilder/"));
        if (!a.englisch) {
            for (const QString& pfad : Seitenlinks(text, QStringLiteral("src=\"../../")))
                fremdeAbbildung(pfad);
            for (const QString& name : Seitenlinks(text, QStringLiteral("src=\"../../fundorte/")))
                fundort(name);
        }
        for (const QString& name : Seitenlinks(text, QStringLiteral("../scans/")))
            imOrdner(QStringLiteral("scans"), name, gruppe + QLatin1String("scans/"));
        if (!a.englisch) {
            for (const char* name : {"styles.css", "tools.js", "pc_karte.htm"}) {
                const QString datei = QLatin1String(name);
                const std::optional<QString> lokal = Pfad::imOrdner(a.stammverzeichnis, QLatin1String("assets/") + datei);
                if (lokal && QFileInfo(*lokal).isFile())
                    aufnehmen(*lokal, QLatin1String("assets/") + datei);
                else
                    fehlt(QLatin1String("assets/") + datei);
            }
        }
        return m_plan;
    }

private:
    void abweisen(const QString& name)
    {
        m_plan.abgewiesen << Text::tr("%1: abgewiesen, kein Dateiname in seinem Ordner").arg(name);
    }

    void fehlt(const QString& name) { m_plan.abgewiesen << Text::tr("%1: Datei fehlt").arg(name); }

    void aufnehmen(const QString& quelle, const QString& ziel, Exportdatei::Art art = Exportdatei::Art::Kopie,
                   const QString& seite = QString())
    {
        if (m_ziele.contains(ziel))
            return;
        m_ziele.insert(ziel);
        m_plan.dateien.append(
            Exportdatei{quelle, ziel, QFileInfo(quelle).size(), art, seite, Pfad::dateiname(ziel)});
    }

    // The file `name` of the group folder's `ordner`, sent into `ziel` under
    // its lower-case name.
    std::optional<QString> imOrdner(const QString& ordner, const QString& name, const QString& ziel,
                                    Exportdatei::Art art = Exportdatei::Art::Kopie)
    {
        if (!schlicht(name)) {
            abweisen(name);
            return std::nullopt;
        }
        const std::optional<QString> lokal = Pfad::imOrdner(a.gruppenordner, ordner + QLatin1Char('/') + name);
        if (!lokal || !QFileInfo(*lokal).isFile()) {
            fehlt(ordner + QLatin1Char('/') + name);
            return std::nullopt;
        }
        aufnehmen(*lokal, ziel + name.toLower(), art);
        return lokal;
    }

    void karten(const QString& text, const QString& gruppe)
    {
        const QString marke = a.englisch ? QStringLiteral("../googl/") : QStringLiteral("/googl/");
        for (const QString& name : Seitenlinks(text, marke)) {
            const std::optional<QString> karte =
                imOrdner(QStringLiteral("googl"), name, gruppe + QLatin1String("googl/"), Exportdatei::Art::Karte);
            if (karte)
                fundorteDerKarte(*karte);
            if (a.englisch || name.size() < 3)
                continue;
            // The map's companion goes along where the author keeps one.
            const QString begleiter = name.left(name.size() - 3) + QLatin1String("txt");
            const std::optional<QString> lokal =
                Pfad::imOrdner(a.gruppenordner, QLatin1String("googl/") + begleiter);
            if (lokal && QFileInfo(*lokal).isFile()) {
                aufnehmen(*lokal, gruppe + QLatin1String("googl/") + begleiter.toLower(), Exportdatei::Art::Karte);
                fundorteDerKarte(*lokal);
            }
        }
        for (const Exporteintrag& bild : std::as_const(m_fundortdateien))
            aufnehmen(bild.Quellpfad, QLatin1String("fundorte/") + bild.Relativpfad);
    }

    void fundorteDerKarte(const QString& karte)
    {
        QList<Exporteintrag> bilder;
        if (!Fundortdatei_vorbereiten(karte, a.stammverzeichnis, a.webpfad, arbeitsordner, bilder).pfad.isEmpty())
            m_fundortdateien += bilder;
    }

    // "<group>/bilder/<name>" below the base directory; other links up
    // there (assets, locality pictures) are not figures.
    void fremdeAbbildung(const QString& pfad)
    {
        if (!pfad.contains(QLatin1String("/bilder/")) || pfad.startsWith(QLatin1String("fundorte/"), Qt::CaseInsensitive))
            return;
        const QStringList teile = pfad.split(QLatin1Char('/'));
        if (teile.size() != 3 || teile[1] != kBilder || !schlicht(teile[0]) || !schlicht(teile[2])) {
            abweisen(pfad);
            return;
        }
        const std::optional<QString> lokal = Pfad::imOrdner(a.stammverzeichnis, pfad);
        if (!lokal || !QFileInfo(*lokal).isFile()) {
            fehlt(pfad);
            return;
        }
        aufnehmen(*lokal, pfad.toLower());
    }

    void fundort(const QString& name)
    {
        if (!schlicht(name)) {
            abweisen(name);
            return;
        }
        const std::optional<QString> lokal = Pfad::imOrdner(a.stammverzeichnis, QLatin1String("fundorte/") + name);
        if (!lokal || !QFileInfo(*lokal).isFile()) {
            fehlt(QLatin1String("fundorte/") + name);
            return;
        }
        aufnehmen(*lokal, QLatin1String("fundorte/") + name.toLower());
    }

    const Nurtextauftrag& a;
    const QString arbeitsordner;
    Nurtextplan m_plan;
    QSet<QString> m_ziele;
    QList<Exporteintrag> m_fundortdateien;
};

// Removes the frame pages the server holds in the group's "tabellen"; a
// server without them has nothing to remove.
void rahmenseitenEntfernen(FtpSitzung& sitzung, const QStringList& ordner, const QStringList& namen,
                           Laufergebnis& ergebnis)
{
    if (namen.isEmpty())
        return;
    const std::optional<QList<FtpEintrag>> liste = sitzung.lesen(ordner);
    for (const FtpEintrag& e : liste.value_or(QList<FtpEintrag>())) {
        if (e.Verzeichnis || !namen.contains(e.Name, Qt::CaseInsensitive))
            continue;
        if (!sitzung.Datei_loeschen(ordner, e.Name))
            ergebnis.fehler.append(Text::tr("%1: konnte nicht gelöscht werden").arg(e.Name) + QLatin1Char(' ')
                                   + sitzung.Antwort());
    }
}

} // namespace

QStringList Seitenlinks(const QString& seite, const QString& marke)
{
    QStringList namen;
    const bool eigenes = marke.endsWith(u'"');
    for (qsizetype i = seite.indexOf(marke, 0, Qt::CaseInsensitive); i >= 0;
         i = seite.indexOf(marke, i + 1, Qt::CaseInsensitive)) {
        const QChar schluss = eigenes ? QChar(u'"') : oeffnendesZeichen(seite, i);
        const bool skript = schluss == u'\'';
        const qsizetype anfang = i + marke.size();
        qsizetype ende = anfang;
        while (ende < seite.size() && seite[ende] != schluss) {
            if (skript && seite[ende] == u'\\')
                ++ende;
            ++ende;
        }
        if (ende >= seite.size())
            continue;   // an open value names nothing
        const QString name = entitaetenAufloesen(seite.mid(anfang, ende - anfang));
        namen.append(skript ? skriptAufloesen(name) : name);
    }
    return namen;
}

Nurtextplan Nurtext_planen(const Nurtextauftrag& auftrag, const QString& arbeitsordner)
{
    return Planer(auftrag, arbeitsordner).planen();
}

Laufergebnis Nurtext_hochladen(FtpSitzung& sitzung, const QStringList& basis, const Nurtextplan& plan,
                               const Nurtextauftrag& a, Uploadprotokoll* protokoll, bool ascii,
                               const QString& arbeitsordner, const Laufmeldung& meldung)
{
    Exportauftrag e;
    e.kurzform = a.kurzform;
    e.stammverzeichnis = a.stammverzeichnis;
    e.webpfad = a.webpfad;
    e.englisch = a.englisch;
    e.frames = a.frames;
    e.nurJuengere = true;
    Laufergebnis ergebnis = Hochladen(sitzung, basis, plan.dateien, e, protokoll, ascii, arbeitsordner, meldung);
    if (ergebnis.ende != Laufergebnis::Ende::Abgebrochen)
        rahmenseitenEntfernen(sitzung, basis + QStringList{a.kurzform, QStringLiteral("tabellen")}, plan.entfernen,
                              ergebnis);
    ergebnis.fehler = plan.abgewiesen + ergebnis.fehler;
    if (ergebnis.ende == Laufergebnis::Ende::Fertig && !ergebnis.fehler.isEmpty())
        ergebnis.ende = Laufergebnis::Ende::Fehler;
    return ergebnis;
}

int Pause_ms(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?\\d+"));
    const QRegularExpressionMatch m = zahl.match(text);
    bool gelesen = false;
    const qlonglong ms = m.hasMatch() ? m.captured().trimmed().toLongLong(&gelesen) : 0;
    return gelesen && ms >= 0 && ms <= 32767 ? static_cast<int>(ms) : 0;
}

bool Pause_nach(const Exportdatei& datei)
{
    const QString ordner = Pfad::dateiname(Pfad::ordner(datei.ziel));
    return ordner == kBilder || ordner == QLatin1String("scans") || ordner == QLatin1String("fundorte");
}
