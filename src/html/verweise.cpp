/*
 * Turns the key mark-up of one text part into HTML by a chain of passes, each working on what the
 * one before it left. The result pass comes first because it reads record numbers from the "{"
 * pointers, which the last step removes. Whether a page or map exists, and how its name is spelled
 * on disk, is remembered in tables the context holds by shared pointer, so copies of a context
 * share the answers. German and English keys take the same path but differ in how paragraphs,
 * anchors and map links are built.
 */
#include "html/verweise.h"

#include "html/seitenhilfen.h"
#include "html/verweislaeufe.h"

#include <QFileInfo>
#include <QStringList>

using namespace Seitenhilfen;
using Verweislaeufe::istEndzeichen;

namespace Verweislaeufe {

// Looks at the disk only for a question not yet in the table. The last character of the table key
// keeps two questions apart: an empty Carabus.htm is there for "texte/Carabus.htm-" but not for
// "texte/Carabus.htm+". A "no" is kept too, so a file created later goes unnoticed as long as the
// same table is used.
bool gruppendatei(const Verweiskontext& k, const QString& ordner, const QString& name, bool nichtLeer)
{
    const QString schluessel = ordner + u'/' + name + (nichtLeer ? u'+' : u'-');
    const auto bekannt = k.gefunden->constFind(schluessel);
    if (bekannt != k.gefunden->cend())
        return *bekannt;
    const bool da = Gruppendatei_vorhanden(k.stammverzeichnis, k.kurzform, ordner, name, nichtLeer);
    k.gefunden->insert(schluessel, da);
    return da;
}

QString gruppenname(const Verweiskontext& k, const QString& ordner, const QString& name, const QString& sonst)
{
    if (k.kurzform.isEmpty() || !Pfad::bleibtInnerhalb(k.kurzform) || !Pfad::bleibtInnerhalb(name)
        || Pfad::nativ(name).contains(u'/'))
        return sonst;
    // A large key names the same few pages thousands of times; each costs
    // a look at the disk only once.
    const QString schluessel = ordner + u'/' + name + u'\n' + sonst;
    // The fallback name is part of the table key because it is the stored answer when no file is
    // found.
    const auto bekannt = k.namen->dateien.constFind(schluessel);
    if (bekannt != k.namen->dateien.cend())
        return *bekannt;
    const auto datei = k.ordnerabbild->imOrdner(k.stammverzeichnis, k.kurzform + u'/' + ordner + u'/' + name);
    const QString gefunden = datei && QFileInfo(*datei).isFile() ? Pfad::dateiname(*datei) : sonst;
    k.namen->dateien.insert(schluessel, gefunden);
    return gefunden;
}

void melden(const Verweiskontext& k, const QString& text)
{
    if (k.aenderungen)
        k.aenderungen->meldungen.append(text);
}

} // namespace Verweislaeufe

namespace {

const QLatin1String kAbsatz("<P ALIGN=\"right\">");
const QLatin1String kEinzug("<B>&nbsp;&nbsp;&nbsp;");
// Begins with the ">" that ends the link tag, so the text put in front must leave its "<A" open.
const QLatin1String kKarteBild("><IMG SRC=\"../../assets/google_earth_link.gif \" BORDER=0 "
                               "ALT=\"Meldungen in Google Earth anzeigen\"></A>");

// Whole numbers are written as integers, since the 'g' format would give very large ones an
// exponent: 12.0 becomes "12", 12.5 stays "12.5".
QString zahlText(double zahl)
{
    const qlonglong ganz = qlonglong(zahl);
    return double(ganz) == zahl ? QString::number(ganz) : QString::number(zahl, 'g', 15);
}

// The record number of an epithet: the leading number behind the first "{"
// that stands at or after the result on the result's own line.
QString satznummer(const QString& text, qsizetype ergebnis)
{
    qsizetype zeilenende = text.indexOf(QLatin1String("\r\n"), ergebnis);
    if (zeilenende < 0)
        zeilenende = text.size();
    const qsizetype klammer = text.indexOf(u'{', ergebnis);
    if (klammer < 0 || klammer >= zeilenende)
        return QString();
    // "...auratus {123}" gives "123". A "{" with no number behind it gives "0", not an empty text,
    // so karte still looks for a map.
    return zahlText(Fuehrende_Zahl(QStringView(text).mid(klammer + 1)));
}

// Made for one run: the anchor names gather in the object, and the context is held by reference
// and must outlive it.
class Ergebnislauf
{
public:
    Ergebnislauf(const Verweiskontext& kontext) : m_k(kontext)
    {
        Verweisnamen& n = *kontext.namen;
        // Without the flag, a fresh entry would pass as worked out for a German key with an empty
        // file name. The language is compared because the stem depends on it.
        if (!n.bekannt || n.dateiname != kontext.dateiname || n.englisch != kontext.englisch) {
            n.dateiname = kontext.dateiname;
            n.englisch = kontext.englisch;
            n.stamm = Namensstamm(kontext.dateiname, kontext.englisch);
            n.gattung = Gattungsname(kontext.dateiname);
            n.bekannt = true;
        }
        m_stamm = n.stamm;
        m_gattung = n.gattung;
    }

    QString lauf(QString text)
    {
        const bool englisch = m_k.englisch;
        qsizetype suche = 0;
        for (;;) {
            const qsizetype p = text.indexOf(QLatin1String("..."), suche);
            if (p < 0)
                break;
            qsizetype e = p + 1;
            while (e < text.size() && !istEndzeichen(text[e]))
                ++e;
            const QString spanne = text.mid(p, e - p);
            const QString ziel = spanne.mid(3);
            QString ersatz;
            // A lead number, or a target under two characters, is only shown in bold and gets
            // neither link nor anchor.
            if (Fuehrende_Zahl(ziel) != 0 || ziel.size() < 2) {
                ersatz = oeffnen() + kEinzug + spanne + QLatin1String("</B>");
            } else {
                m_anker.append(ziel);
                // A first character that toUpper leaves unchanged means a key name ("Carabus"),
                // any other an epithet ("auratus"). The record number is read before the
                // replacement, while p still fits the text.
                ersatz = ziel[0].toUpper() == ziel[0] ? schluesselname(ziel)
                                                       : epithet(ziel, satznummer(text, p));
            }
            text.replace(p, spanne.size(), ersatz);
            // The replacement may itself hold "...", so the search must go on behind it, or the
            // same result would be found again without end.
            suche = p + ersatz.size();
            // German paragraphs are closed here; in English each new paragraph begins with the
            // "</P>" for the one before, see oeffnen.
            if (!englisch)
                absatzSchliessen(text, suche);
        }
        return ankerSetzen(text);
    }

private:
    bool vorhanden(const QString& ordner, const QString& name, bool nichtLeer) const
    {
        return Verweislaeufe::gruppendatei(m_k, ordner, name, nichtLeer);
    }

    // The page `name` in "texte" as it lies on disk; one still to be
    // written under the name `sonst`.
    QString seite(const QString& name, const QString& sonst) const
    {
        return Verweislaeufe::gruppenname(m_k, QStringLiteral("texte"), name + QLatin1String(".htm"),
                                          sonst + QLatin1String(".htm"));
    }

    QString oeffnen() const
    {
        return m_k.englisch ? QLatin1String("</P>") + kAbsatz : QString(kAbsatz);
    }

    // The paragraph of a result ends at its line end, or right before the
    // next result on that line.
    static void absatzSchliessen(QString& text, qsizetype hinterErsatz)
    {
        // Both searches start at the caller's search position, so the insertion never falls before
        // it and that position stays valid.
        qsizetype ende = text.indexOf(QLatin1String("\r\n"), hinterErsatz);
        const qsizetype naechstes = text.indexOf(QLatin1String("..."), hinterErsatz);
        if (naechstes >= 0 && (ende < 0 || naechstes < ende))
            ende = naechstes;
        if (ende < 0)
            text += QLatin1String("</P>");
        else
            text.insert(ende, QLatin1String("</P>"));
    }

    QString schluesselname(QString ziel) const
    {
        // Cuts behind the "s": "Carabus.str" becomes "Carabus".
        const qsizetype sstr = ziel.indexOf(QLatin1String("s.str"));
        if (sstr >= 0)
            ziel.truncate(sstr + 1);
        // An empty page counts as missing here, while for an epithet's link an empty page is
        // enough.
        if (!vorhanden(QStringLiteral("texte"), ziel + QLatin1String(".htm"), true)) {
            if (m_k.englisch)
                return oeffnen() + QLatin1String("<SPAN STYLE=\"color: rgb(0,128,128);\">") + kEinzug
                       + QLatin1String("...") + ziel + QLatin1String("</B></SPAN>");
            return oeffnen() + kEinzug + QLatin1String("...") + ziel + QLatin1String("</B>");
        }
        const QString verweis = kEinzug + QLatin1String("<A name = \"") + Attribut(ziel)
                                + QLatin1String("\" HREF=\"../texte/") + Attribut(seite(ziel, ziel.toLower()))
                                + QLatin1String("\" TARGET=\"_parent\">...") + ziel;
        return oeffnen() + verweis
               + (m_k.englisch ? QLatin1String("</B></A>") : QLatin1String("</A></B>"));
    }

    QString karte(const QString& epithet, const QString& nummer) const
    {
        if (nummer.isEmpty())
            return QString();
        QString datei;
        // The loop does not stop at the first hit, so the .kmz file wins when a record has both.
        for (const QString& endung : {QStringLiteral(".kml"), QStringLiteral(".kmz")}) {
            if (vorhanden(QStringLiteral("googl"), nummer + endung, false))
                datei = nummer + endung;
        }
        if (datei.isEmpty())
            return QString();
        if (m_k.englisch)
            return QLatin1String("<A HREF=\"../googl/") + Attribut(datei)
                   + QLatin1String("\" type=\"application/vnd.google-earth.kml+xml\"") + kKarteBild;
        return QLatin1String("<A HREF=\"#\" onclick=\"FensterOeffnen('../../")
               + Skripttext(m_k.kurzform + QLatin1String("/googl/") + datei) + QLatin1String("','")
               + Skripttext(m_gattung + u' ' + epithet) + QLatin1String("'); return false\"")
               + kKarteBild;
    }

    QString epithet(const QString& ziel, const QString& nummer) const
    {
        // "sp_1" is shown as "sp. n. (1)"; the page name and the link keep "sp_1".
        const QString gezeigt = ziel.contains(QLatin1String("sp_"))
                                    ? QLatin1String("sp. n. (") + ziel.mid(3) + u')'
                                    : ziel;
        const QString seitenname = m_stamm + u'_' + ziel;
        const bool seiteDa = vorhanden(QStringLiteral("texte"), seitenname + QLatin1String(".htm"), false);
        const QString verweis = QLatin1String("<A HREF=\"../texte/")
                                + Attribut(seite(seitenname, m_stamm.toLower() + u'_' + ziel))
                                + QLatin1String("\" TARGET=\"_parent\">");
        // An English epithet with a page is linked in place, without a new paragraph, dots or map
        // link.
        if (m_k.englisch) {
            if (seiteDa)
                return verweis + QLatin1String("<B>") + gezeigt + QLatin1String("</B></A>");
            return oeffnen() + karte(ziel, nummer) + kEinzug + QLatin1String("...") + gezeigt
                   + QLatin1String("</B>");
        }
        if (seiteDa)
            return oeffnen() + karte(ziel, nummer) + verweis + kEinzug + QLatin1String("...") + gezeigt
                   + QLatin1String("</B></A>");
        // Record number 123 sets the status text "§123". The sign takes two bytes in UTF-8, which
        // QLatin1String would read as two characters, hence QStringLiteral.
        return oeffnen() + karte(ziel, nummer) + kEinzug
               + QStringLiteral("<acronym onclick=\"window.status = '§") + Skripttext(nummer)
               + QLatin1String("'; return true;\">...") + gezeigt + QLatin1String("</acronym></B>");
    }

    // Each name is put in front of what is there, so the last target stands first. For targets a
    // and b, German gives two empty anchors, b then a, before the text; English wraps the text in
    // a and that in b.
    QString ankerSetzen(QString text) const
    {
        for (const QString& name : m_anker) {
            const QString anker = QLatin1String("<A name = \"") + Attribut(Ankername(name))
                                  + QLatin1String("\">");
            text = m_k.englisch ? anker + text + QLatin1String("</A>")
                                : anker + QLatin1String("</A>") + text;
        }
        return text;
    }

    const Verweiskontext& m_k;
    QString m_stamm;
    QString m_gattung;
    QStringList m_anker;
};

} // namespace

QString Verweise_HTML(const QString& teil, const Verweiskontext& kontext)
{
    qsizetype ende = teil.size();
    while (ende > 0 && teil[ende - 1] == u' ')
        --ende;
    QString text = Ergebnislauf(kontext).lauf(teil.left(ende));
    QStringList schluessel;
    text = Verweislaeufe::Linkverweise(text, kontext, schluessel);
    text = Verweislaeufe::Pluslinks(text, kontext);
    if (!kontext.englisch) {
        text = Verweislaeufe::Fettspannen(text);
        text = Verweislaeufe::Suchspannen(text);
    }
    // Each named key's anchor encloses the whole part, the last one outermost.
    if (!schluessel.isEmpty()) {
        QString vorn;
        for (const QString& name : std::as_const(schluessel))
            vorn.prepend(QLatin1String("<A name = \"") + Attribut(Ankername(name)) + QLatin1String("\">"));
        // The anchors are nested, so as many closing tags follow as names were collected.
        text = vorn + text + QString(QLatin1String("</A>")).repeated(schluessel.size());
    }
    return kontext.zeigerLoeschen ? kontext.zeigerLoeschen(text) : Zeiger_loeschen_Seite(text);
}

// A pointer runs from a "{" to the next "}", across line ends too, and nesting is not counted: "a
// {b {c} d}" becomes "a  d}". At the first "{" without a "}" behind it the loop ends and the rest
// is copied as it stands.
QString Zeiger_loeschen_Seite(const QString& text)
{
    QString aus;
    aus.reserve(text.size());
    qsizetype von = 0;
    for (;;) {
        const qsizetype auf = text.indexOf(u'{', von);
        const qsizetype zu = auf < 0 ? -1 : text.indexOf(u'}', auf + 1);
        if (zu < 0)
            break;
        aus += QStringView(text).mid(von, auf - von);
        von = zu + 1;
    }
    aus += QStringView(text).mid(von);
    return aus;
}
