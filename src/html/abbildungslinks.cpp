#include "html/abbildungslinks.h"

#include "editions/edition.h"
#include "formatter/abbildungen.h"
#include "html/bildindex.h"
#include "html/seitenhilfen.h"
#include "platform/cp1252.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "platform/sicherespeichern.h"
#include "platform/speicher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

const QLatin1String kNichtDefiniert("(Abbildung nicht definiert!)");

// The colour and look of every figure link.
const QLatin1String kLinkstil("\"color: rgb(170,85,34); text-decoration:none;\"");

QString ohneEndung(const QString& eintrag)
{
    const qsizetype trenner = std::max(eintrag.lastIndexOf(u'\\'), eintrag.lastIndexOf(u'/'));
    const qsizetype punkt = eintrag.lastIndexOf(u'.');
    return punkt > trenner ? eintrag.left(punkt) : eintrag;
}

bool unterBilder(const QString& eintrag)
{
    return Pfad::nativ(eintrag).contains(QLatin1String("bilder/"), Qt::CaseInsensitive);
}

std::optional<QByteArray> lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return inhalt;
}

// The kinds of picture a figure may be, as their first bytes show them. TGA
// has no signature to tell it by.
int bildtypDesInhalts(QIODevice& datei)
{
    const QByteArray format = QImageReader::imageFormat(&datei);
    if (format == "jpeg")
        return Bildtyp::JPG;
    if (format == "gif")
        return Bildtyp::GIF;
    if (format == "bmp")
        return Bildtyp::BMP;
    if (format == "tiff")
        return Bildtyp::TIF;
    if (format == "png")
        return Bildtyp::NachEndung;
    // ZSoft's mark and a version PCX knows.
    const QByteArray kopf = datei.peek(3);
    if (kopf.size() == 3 && kopf[0] == '\x0a' && QByteArray("\x00\x02\x03\x04\x05", 5).contains(kopf[1])
        && kopf[2] == '\x01')
        return Bildtyp::PCX;
    return Bildtyp::Unbekannt;
}

// Whether the file is a picture: its content names a kind of picture and the
// picture reader reads it as one. Its name alone makes nothing a picture.
bool istBilddatei(const QString& pfad)
{
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return false;
    int typ = bildtypDesInhalts(datei);
    // A TGA file has no signature: one named so is one when the reader takes it.
    if (typ == Bildtyp::Unbekannt && Picbuf::typAusEndung(pfad) == Bildtyp::TGA)
        typ = Bildtyp::TGA;
    if (typ == Bildtyp::Unbekannt)
        return false;
    Picbuf pb;
    pb.Dateiname = pfad;
    pb.Dateityp = typ;
    try {
        pb.Laden(QSize(64, 64));
    } catch (const PicbufFehler&) {
        return false;
    }
    return !pb.bild().isNull();
}

// A figure named by a full path outside the base directory goes into the
// shared figure folder under its own file name; a file of that name there is
// never replaced. Keys come from other authors and from servers: only a
// picture is copied, and only when the author's setting or answer publishes
// it, as for the private files a key links. The key names the copy from then
// on. False when nothing was copied (the file is missing or no picture, the
// name is taken, the author said no, the copy failed).
bool insGemeinsameVerzeichnis(Abbildungsstand& s, Bildindex& bilder, int nummer)
{
    const QString eintrag = s.liste[nummer - 1];
    const auto quelle = Pfad::aufloesen(eintrag);
    const auto ordner = Pfad::imOrdner(s.stammverzeichnis, QStringLiteral("diver/bilder"));
    if (s.stammverzeichnis.isEmpty() || !quelle || !ordner || !QFileInfo(*quelle).isFile()
        || s.nichtKopiert.contains(eintrag))
        return false;
    const QString name = Pfad::dateiname(*quelle);
    if (!Pfad::gueltigerDateiname(name) || Pfad::eintrag(*ordner, name))
        return false;
    // Each further reference to a refused figure is neither told nor asked again.
    if (!istBilddatei(*quelle)) {
        s.nichtKopiert << eintrag;
        s.aenderungen->meldungen << QCoreApplication::translate("Abbildungen_verlinken",
                                                                "Die Datei %1 ist kein Bild und wird nicht kopiert.")
                                        .arg(*quelle);
        return false;
    }
    if (!Seitenhilfen::Veroeffentlichen(*quelle, s.privatModus)) {
        s.nichtKopiert << eintrag;
        return false;
    }
    const std::optional<QByteArray> inhalt = lesen(*quelle);
    QString fehler;
    const QString ziel = Pfad::verbinden(*ordner, name);
    if (!inhalt || !dateiSchreiben(ziel, *inhalt, &fehler)) {
        s.aenderungen->meldungen << (inhalt ? fehler
                                            : QCoreApplication::translate("Abbildungen_verlinken",
                                                                          "Die Abbildung %1 kann nicht gelesen werden.")
                                                  .arg(*quelle));
        return false;
    }
    s.aenderungen->angelegt << ziel;
    const int bild = bilder.bild(eintrag);
    Albumbild neu = bild > 0 ? s.bilder[bild - 1] : Albumbild();
    neu.Dateiname = name;
    neu.Pfad = ziel;
    s.umbenennen(nummer, QStringLiteral("diver\\bilder\\") + name, bild, neu);
    if (bild > 0)
        bilder.pfadSetzen(bild, ziel);
    return true;
}

// Where the page finds the figure: its link file's content, or its path from
// the page's folder.
QString adresse(Abbildungsstand& s, const QString& eintrag)
{
    if (const auto link = s.linkdatei(eintrag))
        return s.englisch ? *link : QString(*link).replace(u'\\', u'/');
    return Abbildungsadresse(s, eintrag);
}

QString link(const Abbildungsstand& s, int nummer, const QString& adresse)
{
    const Albumbild bild = nummer <= s.bilder.size() ? s.bilder[nummer - 1] : Albumbild();
    const QString n = QString::number(nummer);
    const QString a = Seitenhilfen::Skripttext(adresse);
    if (s.englisch || s.mausUeber) {
        return QLatin1String("<B><font style=") + kLinkstil + QLatin1String(" onmouseover=\"picDivShow('") + a
               + QLatin1String("','") + QString::number(bild.Hoehe) + QLatin1String("','")
               + QString::number(bild.Breite) + QLatin1String("');\" onmouseout=\"picDivHide();\">[Abb.") + n
               + QLatin1String("]</font></B>");
    }
    return QLatin1String("<B><A HREF=\"javascript:launch('") + a + QLatin1String("', 'Abb") + n
           + QLatin1String("',") + QString::number(bild.Breite) + u',' + QString::number(bild.Hoehe)
           + QLatin1String(")\" style=") + kLinkstil + QLatin1String(">[Abb.") + n + QLatin1String("]</A></B>");
}

// The link of one reference; the undefined text when it cannot be made.
QString verlinken(Abbildungsstand& s, Abbildungsindex& index, Bildindex& bilder, const QString& name,
                  const std::function<Webkopie(int)>& webkopie)
{
    int position = index.suchen(name);
    if (position < 0)
        position = index.anhaengen(Abbildungsname(name, s.gruppenordner, s.stammverzeichnis, &s.ordnerabbild));
    const int nummer = position + 1;
    const QString eintrag = s.liste[position];
    const int bild = bilder.bild(eintrag);
    if (bild > 0)
        s.marken[bild - 1] = QStringLiteral("1");
    // A link file's name is formed from the name less its extension.
    if (name.size() < 4 || eintrag.isEmpty())
        return kNichtDefiniert;
    if (!s.englisch && Pfad::istAbsolut(eintrag) && !s.linkdatei(eintrag)
        && insGemeinsameVerzeichnis(s, bilder, nummer)) {
        index.ersetzen(position, s.liste[position]);
    }
    // The page links the web copy this build makes, never the source it
    // moves away. The index keeps the figure's earlier name: the text's
    // further references still name it so.
    if (webkopie && webkopie(nummer) == Webkopie::Fertig) {
        if (const int b = Bild_der_Abbildung(s, nummer))
            bilder.pfadSetzen(b, s.bilder[b - 1].Pfad);
    }
    return link(s, nummer, adresse(s, s.liste[position]));
}

} // namespace

QString Abbildungsstand::aufDerPlatte(const QString& ordner, const QString& name)
{
    if (ordner.isEmpty() || !Pfad::bleibtInnerhalb(name))
        return name;
    const QString schluessel = ordner + u'\n' + name;
    if (const auto bekannt = aufDerPlatteGefunden.constFind(schluessel); bekannt != aufDerPlatteGefunden.constEnd())
        return *bekannt;
    QString ergebnis = name;
    if (const auto gefunden = ordnerabbild.imOrdner(ordner, name)) {
        // The found path ends in as many segments as the name has.
        qsizetype segmente = 0;
        for (const QString& teil : Pfad::nativ(name).split(u'/', Qt::SkipEmptyParts))
            segmente += teil != QLatin1String(".");
        const QStringList teile = gefunden->split(u'/');
        ergebnis = teile.mid(teile.size() - segmente).join(u'/');
    }
    aufDerPlatteGefunden.insert(schluessel, ergebnis);
    return ergebnis;
}

std::optional<QString> Abbildungsstand::linkdatei(const QString& eintrag)
{
    if (!m_linkdateinamen)
        m_linkdateinamen.emplace(gruppenordner);
    if (!m_linkdateinamen->vielleicht(ohneEndung(eintrag) + QLatin1String(".txt")))
        return std::nullopt;
    return Linkdatei_lesen(eintrag, gruppenordner, stammverzeichnis);
}

QString Abbildungsadresse(Abbildungsstand& s, const QString& eintrag)
{
    if (!s.englisch && unterBilder(eintrag))
        return QLatin1String("../../") + Pfad::nativ(s.aufDerPlatte(s.stammverzeichnis, eintrag));
    const QString a = QLatin1String("../") + s.aufDerPlatte(s.gruppenordner, QLatin1String("bilder/") + eintrag);
    return s.englisch ? a : Pfad::nativ(a);
}

void Abbildungsstand::umbenennen(int nummer, const QString& neuerEintrag, int bild, const Albumbild& neu,
                                 const QString& datei)
{
    const QString alt = liste[nummer - 1];
    liste[nummer - 1] = neuerEintrag;
    // A renamed figure's new file was not there when names were last found.
    aufDerPlatteGefunden.clear();
    aenderungen->abbildungen.append({alt, neuerEintrag, datei});
    if (bild > 0) {
        bilder[bild - 1] = neu;
        if (!aenderungen->umbenannteBilder.contains(bild))
            aenderungen->umbenannteBilder.append(bild);
    }
}

std::optional<QString> Linkdatei_lesen(const QString& eintrag, const QString& gruppenordner,
                                       const QString& stammverzeichnis)
{
    const QString name = ohneEndung(eintrag) + QLatin1String(".txt");
    const auto pfad = Edition::aktuell().englisch()
                          ? Pfad::imOrdner(Pfad::verbinden(gruppenordner, QStringLiteral("bilder")), name)
                          : Pfad::abbildung(name, gruppenordner, stammverzeichnis);
    if (!pfad)
        return std::nullopt;
    const std::optional<QByteArray> inhalt = lesen(*pfad);
    if (!inhalt)
        return std::nullopt;
    return cp1252::dekodieren(*inhalt).trimmed();
}

namespace {

// About what a link takes beyond its reference, address included.
constexpr qsizetype kLinklaenge = 192;

// The text while its references are linked, written once from front to
// back rather than changed in place: what is done is in `fertig`; what is
// still to be read is `kopf` (the end of a link just made, which is read
// again as if it stood in the text) followed by the text from `von`.
class Verlinkung
{
public:
    explicit Verlinkung(const QString& text) : m_text(text)
    {
        // Each reference becomes a link of some 150 characters, so a large
        // key's text grows far beyond a small share of itself; a buffer that
        // has to grow again comes as fresh pages once more.
        m_fertig.reserve(text.size() + text.count(u'[') * kLinklaenge);
        Speicher_bereitstellen(const_cast<QChar*>(m_fertig.constData()),
                               std::size_t(m_fertig.capacity()) * sizeof(QChar));
    }

    // Where `c` first stands in what is left, from `ab`; -1 for nowhere.
    qsizetype finden(QChar c, qsizetype ab) const
    {
        if (ab < m_kopf.size()) {
            if (const qsizetype p = m_kopf.indexOf(c, ab); p >= 0)
                return p;
            ab = m_kopf.size();
        }
        const qsizetype p = m_text.indexOf(c, m_von + ab - m_kopf.size());
        return p < 0 ? -1 : p - m_von + m_kopf.size();
    }

    QString mitte(qsizetype ab, qsizetype laenge) const
    {
        const qsizetype k = m_kopf.size();
        if (ab + laenge <= k)
            return m_kopf.mid(ab, laenge);
        if (ab >= k)
            return m_text.mid(m_von + ab - k, laenge);
        QString teil = m_kopf.mid(ab);
        teil += QStringView(m_text).mid(m_von, ab + laenge - k);
        return teil;
    }

    // The first `n` characters of what is left are done.
    void abschliessen(qsizetype n)
    {
        const qsizetype k = m_kopf.size();
        if (n <= k) {
            m_fertig += QStringView(m_kopf).left(n);
            m_kopf.remove(0, n);
            return;
        }
        m_fertig += m_kopf;
        m_fertig += QStringView(m_text).mid(m_von, n - k);
        m_von += n - k;
        m_kopf.clear();
    }

    // What is left from `ab` to `bis` (inclusive) becomes `neu`, of which
    // the first `fertig` characters are done and the rest is read again.
    void ersetzen(qsizetype ab, qsizetype bis, const QString& neu, qsizetype fertig)
    {
        abschliessen(ab);
        bis -= ab;
        m_fertig += QStringView(neu).left(fertig);
        const qsizetype k = m_kopf.size();
        if (bis < k) {
            m_kopf = neu.mid(fertig) + m_kopf.mid(bis + 1);
        } else {
            m_von += bis + 1 - k;
            m_kopf = neu.mid(fertig);
        }
    }

    QString ergebnis()
    {
        abschliessen(m_kopf.size() + m_text.size() - m_von);
        return std::move(m_fertig);
    }

private:
    const QString& m_text;
    qsizetype m_von = 0;
    QString m_kopf;
    QString m_fertig;
};

} // namespace

bool Abbildungen_verlinken(QString& text, Abbildungsstand& s, const std::function<Webkopie(int)>& webkopie,
                           const std::function<bool()>& weiter)
{
    s.marken = QStringList(s.bilder.size(), QString());
    Abbildungsindex index(s.liste, s.gruppenordner, s.stammverzeichnis);
    Bildindex bilder(s.bilder, s.gruppenordner, s.stammverzeichnis);
    const QString nummeriert = Edition::aktuell().abbildungsverweis;
    Verlinkung v(text);
    for (qsizetype a = v.finden(u'[', 0); a >= 0; a = v.finden(u'[', 0)) {
        const qsizetype zu = v.finden(u']', a + 1);
        if (zu < 0)
            break;
        const QString verweis = v.mitte(a, zu - a + 1);
        if (verweis.contains(nummeriert)) {
            v.abschliessen(a + 1);
            continue;
        }
        const QString neu = verlinken(s, index, bilder, verweis.mid(1, verweis.size() - 2), webkopie);
        // Reading goes on after the link's first bracket.
        const qsizetype klammer = neu.indexOf(u'[');
        v.ersetzen(a, zu, neu, klammer >= 0 ? klammer + 1 : neu.size());
        if (weiter && !weiter())
            return false;
    }
    text = v.ergebnis();
    return true;
}

QList<Verweisersatz> Verweisstellen(const QString& rohtext, const QString& alt, const QString& neu,
                                 const QString& gruppenordner, const QString& stammverzeichnis,
                                 const QString& datei)
{
    QList<Verweisersatz> stellen;
    for (const Abbildungsverweis& v : Abbildungsverweise(rohtext, alt, gruppenordner, stammverzeichnis))
        stellen.append({v.position, v.laenge, datei.isEmpty() ? neu : Abbildungsname_fuer(v.name, datei)});
    return stellen;
}

int Bild_der_Abbildung(const Abbildungsstand& s, int nummer)
{
    if (nummer < 1 || nummer > s.liste.size())
        return 0;
    const QStringList eintrag{s.liste[nummer - 1]};
    const auto steht = [&](qsizetype i) {
        return Abbildung_suchen(eintrag, s.bilder[i].Pfad, s.gruppenordner, s.stammverzeichnis) == 0;
    };
    if (nummer <= s.bilder.size() && steht(nummer - 1))
        return nummer;
    for (qsizetype i = s.bilder.size() - 1; i >= 0; --i)
        if (steht(i))
            return int(i) + 1;
    return 0;
}
