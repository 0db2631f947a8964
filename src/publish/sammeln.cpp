/*
 * Gathers what has to be published for a key by searching the raw bytes of key texts, pages and
 * maps for names, and prepares maps for the server. A Sammler carries out one list build:
 * vorbereiten() fills the texts and figures, fundorte() then goes from the listed texts to their
 * pages, from the pages to the maps and from the maps to the pictures. Fundorte_sammeln therefore
 * needs the lists vorbereiten has filled. List build, upload and rewriting share Bildverweise,
 * aufDerPlatte and umzuschreiben, so a change there alters both the verdict on a map and its copy.
 */
#include "publish/sammeln.h"

#include "platform/cp1252.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"
#include "shared/seitenname.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// The name after an entry's first folder.
QString ohneOrdner(const QString& relativpfad)
{
    // "ASCII\X.TXT" has its separator at 5 and gives "X.TXT". A name without a backslash comes
    // back whole, as the bare names in Fundortliste need.
    const qsizetype trenner = relativpfad.indexOf(QLatin1Char('\\'));
    return trenner < 0 ? relativpfad : relativpfad.mid(trenner + 1);
}

bool istEnde(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ')';
}

// The leading number of a target as the old Val() read it; 0 without one.
double zahlwert(const QByteArray& ziel)
{
    qsizetype i = 0;
    if (i < ziel.size() && (ziel[i] == '+' || ziel[i] == '-'))
        ++i;
    // `anfang` lies behind the sign, so that a lone "+" or a lone "." can be told from a number
    // below. "12a" gives 12, "-3" gives -3, ".5" gives 0.5 and "+" gives 0.
    const qsizetype anfang = i;
    while (i < ziel.size() && ziel[i] >= '0' && ziel[i] <= '9')
        ++i;
    if (i < ziel.size() && ziel[i] == '.') {
        ++i;
        while (i < ziel.size() && ziel[i] >= '0' && ziel[i] <= '9')
            ++i;
    }
    if (i == anfang || (i == anfang + 1 && ziel[anfang] == '.'))
        return 0;
    return ziel.left(i).toDouble();
}

// A target counts when it starts with a character that equals its upper-case
// form (so no lower-case epithet) and is no lead number.
bool zaehlt(const QString& ziel, const QByteArray& roh)
{
    if (ziel.isEmpty())
        return false;
    const QChar erstes = ziel.front();
    // Digits and punctuation equal their own upper-case form and pass the first test, so the
    // number test has to sort them out: "0815" reads as 815 and is dropped, while "0" reads as 0
    // and counts.
    return erstes == erstes.toUpper() && zahlwert(roh) == 0;
}

// A name from a key or a page may only name a file inside its folder.
bool erlaubt(const QString& ziel)
{
    const QString nativ = Pfad::nativ(ziel);
    if (nativ.isEmpty() || Pfad::istAbsolut(nativ) || Pfad::hatLaufwerk(nativ)
        || !Pfad::bleibtInnerhalb(nativ))
        return false;
    // Splitting follows the conversion to "/", so each folder on the way is tested as well as the
    // last name.
    for (const QString& teil : nativ.split(QLatin1Char('/'))) {
        if (!Pfad::gueltigerDateiname(teil))
            return false;
    }
    return true;
}

// A file that cannot be opened gives the same empty bytes as an empty one; the callers then simply
// find no markers or links in it.
QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QByteArray();
    return datei.readAll();
}

// A picture reference in a map: where its value lies in the bytes, how much
// of it is the folder, and the picture's name.
struct Bildverweis
{
    enum class Art { Server, Lokal, Fremd };
    Art art = Art::Server;
    qsizetype anfang = 0;       // first byte of the value
    qsizetype ordnerLaenge = 0; // bytes of the folder part
    QString name;               // empty when the name is no single valid file name
};

QString dekodiert(const QByteArray& bytes, bool kml)
{
    // Maps ending in ".kml" are read as UTF-8, ".txt" maps as code page 1252. kodiert() must
    // mirror this, because Bildverweise works out byte lengths by encoding a name again.
    return kml ? QString::fromUtf8(bytes) : cp1252::dekodieren(bytes);
}

QByteArray kodiert(const QString& text, bool kml)
{
    return kml ? text.toUtf8() : cp1252::kodieren(text);
}

// The single-segment name behind a folder prefix, or empty.
QString nameHinter(const QString& wert, qsizetype praefix)
{
    const QString name = wert.mid(praefix);
    return Pfad::gueltigerDateiname(name) ? name : QString();
}

// Walks the map once and returns the references in the order of their bytes. Karte_umschreiben
// relies on that order, since it copies the map piece by piece from front to back. References to
// other servers and relative names are not returned, so they neither block a map nor get
// rewritten.
QList<Bildverweis> Bildverweise(const QByteArray& karte, bool kml, const QString& stammverzeichnis,
                                const QString& webpfad)
{
    const char quote = kml ? '"' : '\'';
    const QByteArray oeffner = QByteArray("src=") + quote;
    // The search runs on a lower-case copy so that "SRC=" is found too. Only single bytes change
    // there, never their number, so a position found in `klein` is valid in `karte`.
    const QByteArray klein = karte.toLower();
    const QString server = webpfad + QLatin1String("fundorte/");
    QString stamm = Pfad::nativ(stammverzeichnis);
    if (!stamm.endsWith(QLatin1Char('/')))
        stamm += QLatin1Char('/');
    const QString lokal = stamm + QLatin1String("fundorte/");

    QList<Bildverweis> verweise;
    for (qsizetype i = klein.indexOf(oeffner); i >= 0; i = klein.indexOf(oeffner, i + 1)) {
        Bildverweis v;
        v.anfang = i + oeffner.size();
        qsizetype ende = karte.indexOf(quote, v.anfang);
        // A value without a closing quote runs to the end of the map.
        if (ende < 0)
            ende = karte.size();
        const QByteArray rohwert = karte.mid(v.anfang, ende - v.anfang);
        const QString wert = dekodiert(rohwert, kml);
        const QString nativ = Pfad::nativ(wert);
        // With an empty `webpfad`, `server` would be just "fundorte/" and a plain relative name
        // would pass for a server address.
        if (!webpfad.isEmpty() && wert.startsWith(server, Qt::CaseInsensitive)) {
            v.art = Bildverweis::Art::Server;
            v.name = nameHinter(wert, server.size());
        } else if (nativ.startsWith(lokal, Qt::CaseInsensitive)) {
            v.art = Bildverweis::Art::Lokal;
            v.name = nameHinter(nativ, lokal.size());
        } else if (Pfad::hatLaufwerk(wert)) {
            // A path with a drive letter that does not match directly is first mapped onto the
            // base directory. It is local only when the result lies below "fundorte"; without a
            // mapping, or with one leading elsewhere, it is foreign.
            const std::optional<QString> abgebildet = Pfad::laufwerkAbbilden(wert, stamm);
            v.art = abgebildet && abgebildet->startsWith(lokal, Qt::CaseInsensitive)
                        ? Bildverweis::Art::Lokal
                        : Bildverweis::Art::Fremd;
            if (v.art == Bildverweis::Art::Lokal)
                v.name = nameHinter(*abgebildet, lokal.size());
        } else if (Pfad::istAbsolut(wert) || wert.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            // The name stays empty here, so aufDerPlatte finds no picture and the map is blocked.
            v.art = Bildverweis::Art::Fremd;
        } else {
            continue;   // a relative name or another server's address
        }
        // Counted in bytes, not characters, because the name is the tail of the raw value.
        // "Bär.jpg" takes 8 bytes in a ".kml" map and 7 in a ".txt" one: a value of 30 bytes in
        // the first has a folder part of 22.
        if (v.art != Bildverweis::Art::Fremd && !v.name.isEmpty())
            v.ordnerLaenge = rohwert.size() - kodiert(v.name, kml).size();
        verweise.append(v);
    }
    return verweise;
}

// The name of the locality picture a reference names as it stands in the
// base directory's "fundorte"; empty when there is no such file.
QString aufDerPlatte(Pfad::Ordnerabbild& ordner, const QString& fundorte, const Bildverweis& v)
{
    // The answer is the name from the path that was found, not the one written in the map, so
    // callers can compare the two spellings. A folder of that name does not count as a picture.
    const std::optional<QString> bild = v.name.isEmpty() ? std::nullopt : ordner.imOrdner(fundorte, v.name);
    return bild && QFileInfo(*bild).isFile() ? Pfad::dateiname(*bild) : QString();
}

// A reference the server copy of a map must name differently: a local path,
// or a picture name in other letters than the picture `platte` has, which
// the server gets under its own name.
bool umzuschreiben(const Bildverweis& v, const QString& platte)
{
    if (v.name.isEmpty())
        return false;
    // A server reference "a.jpg" is rewritten when the disk has "A.jpg", but not when the picture
    // is missing. A local path is always due for rewriting, so callers that decide whether a map
    // may go must test for the missing picture first.
    return v.art == Bildverweis::Art::Lokal || (v.art == Bildverweis::Art::Server && !platte.isEmpty() && v.name != platte);
}

QString entitaetenAufloesen(QString wert)
{
    // "&amp;" has to come last: "&amp;lt;" then becomes "&lt;" as written. Done first, it would
    // create a new "&lt;" that the next step turned into "<".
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
        // Skips the backslash and takes the character behind it as it is. A backslash at the very
        // end escapes nothing and is kept.
        if (wert[i] == u'\\' && i + 1 < wert.size())
            ++i;
        aus += wert[i];
    }
    return aus;
}

// `relativ` taken from the folder `ordner` ("/"-joined below the base
// directory); no value when it climbs above the base directory or holds a
// segment that is no plain file name.
std::optional<QString> aufgeloest(const QString& ordner, const QString& relativ)
{
    // From "carab/texte", the link "../googl/k.kml" gives the segments carab, texte, "..", googl,
    // k.kml, which normalise to "carab/googl/k.kml".
    QStringList teile = ordner.split(u'/', Qt::SkipEmptyParts);
    for (const QString& teil : relativ.split(u'/', Qt::SkipEmptyParts)) {
        if (teil != QLatin1String(".") && teil != QLatin1String("..") && !Pfad::gueltigerDateiname(teil))
            return std::nullopt;
        teile.append(teil);
    }
    const std::optional<QStringList> normal = Pfad::normalisiert(teile);
    // An empty result is the base directory itself, which names no file.
    if (!normal || normal->isEmpty())
        return std::nullopt;
    return normal->join(u'/');
}

// Holds references to the lists and the order, so both must outlive it. The sets mirror the lists,
// which is why additions go through setzen() or aufnehmen(). `puffer` passes the current text
// between the steps: links() loads it, and alben() and verweise() read whatever was loaded last,
// so links() must come first for each text.
class Sammler
{
public:
    // A trailing slash is cut before the folder name is taken, so "x/carab/" and "x/carab" both
    // give "carab".
    Sammler(Exportlisten& listen, const Sammelauftrag& auftrag)
        : l(listen), a(auftrag), textordner(auftrag.textordner.toUpper()),
          m_kurzform(Pfad::dateiname(Pfad::nativ(auftrag.gruppenordner).chopped(
              Pfad::nativ(auftrag.gruppenordner).endsWith(u'/') ? 1 : 0)))
    {
        // fundorte() continues lists filled by an earlier object, so their names must be known
        // before anything is added.
        indexieren();
    }

    void vorbereiten()
    {
        l = Exportlisten{};
        // The sets filled by the constructor still hold the names of the former lists; without a
        // new index those names would count as listed and be left out.
        indexieren();
        switch (a.umfang) {
        case Exportumfang::AktuellerText:
            setzen(0, textEintrag(a.aktuellerText.toUpper()));
            links(0);
            alben();
            if (a.verweise) {
                verweise();
                // The size is read anew on each turn, so texts appended by links() and verweise()
                // are read in their turn and their own references followed. Texts that refer to
                // each other do not loop, because a name already in m_texte is not appended again.
                for (int i = 1; i < l.Textliste.size(); ++i) {
                    if (!istText(l.Textliste[i].Relativpfad))
                        continue;
                    links(i);
                    alben();
                    verweise();
                }
            }
            break;
        case Exportumfang::AlleTexte:
            for (int i = 0; i < a.dateiliste.size(); ++i) {
                // A file with another ending is passed over but keeps its number: with "A.IMK" at
                // 0 and "B.TXT" at 1, entry 0 stays empty and the text stands at 1.
                if (a.dateiliste[i].toUpper().endsWith(QLatin1String(".TXT")))
                    setzen(i, textEintrag(a.dateiliste[i].toUpper()));
            }
            durchsehen();
            break;
        case Exportumfang::NeuKompilieren:
            for (int i = 0; i < a.webliste.size(); ++i) {
                const QString& seite = a.webliste[i];
                if (!seite.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
                    continue;
                // The name is cut at its first dot: "carabus.htm" gives "carabus.TXT". A page
                // without such a text in the group's text folder gets no entry, which keeps other
                // pages of the listing out.
                const QString text = seite.left(seite.indexOf(QLatin1Char('.')) + 1) + QLatin1String("TXT");
                if (imOrdner(a.gruppenordner, a.textordner + QLatin1Char('/') + text))
                    setzen(i, textEintrag(text.toUpper()));
            }
            durchsehen();
            break;
        }
    }

    void fundorte()
    {
        for (int i = 0; i < l.Textliste.size(); ++i) {
            const QString rel = l.Textliste[i].Relativpfad;
            if (!istText(rel))
                continue;
            const QString seite = Seitendateiname(ohneOrdner(rel));
            const QString ort = a.englisch || a.frames ? QLatin1String("tabellen/body_") + seite
                                                       : QLatin1String("texte/") + seite;
            const std::optional<QString> pfad = imOrdner(a.gruppenordner, ort);
            if (!pfad || !QFileInfo(*pfad).isFile())
                continue;
            melden(i, *pfad);
            // The folder is given from the base directory down, for example "carab/texte", because
            // the page's "../" links are resolved from there and must lead back to the group's
            // name.
            kartenDerSeite(lesen(*pfad), m_kurzform + QLatin1Char('/') + Pfad::ordner(ort));
        }
        // The maps are read only after all pages, when Kartenliste is complete. The ending decides
        // how a map is decoded and which quote its references use, hence a pass for each.
        kartenLesen(QLatin1String(".KML"), true);
        if (!a.englisch)
            kartenLesen(QLatin1String(".TXT"), false);
    }

private:
    // The files of a group do not change while a list is built: each folder
    // is read once.
    std::optional<QString> imOrdner(const QString& ordner, const QString& relativpfad) const
    {
        // Names taken from texts and pages reach the disk through this check. An unset folder or a
        // forbidden name looks just like a missing file.
        if (ordner.isEmpty() || !erlaubt(relativpfad))
            return std::nullopt;
        return m_abbild.imOrdner(ordner, Pfad::nativ(relativpfad));
    }

    static bool istText(const QString& rel) { return rel.toUpper().endsWith(QLatin1String(".TXT")); }

    void melden(int index, const QString& pfad)
    {
        if (a.fortschritt)
            a.fortschritt(index, pfad);
    }

    qint64 laenge(const QString& rel) const
    {
        const std::optional<QString> pfad = imOrdner(a.quellordner, rel);
        return pfad ? Dateilaenge_von(*pfad) : 0;
    }

    Exporteintrag textEintrag(const QString& name) const
    {
        // Existence is not tested: a missing text is listed with length 0, and laden() later finds
        // nothing to read in it.
        const QString rel = textordner + QLatin1Char('\\') + name;
        return Exporteintrag{rel, QString(), laenge(rel)};
    }

    void setzen(int position, const Exporteintrag& eintrag)
    {
        // The list is filled up before the test for omitted texts, so an omitted one leaves an
        // empty entry and the entries still match their source positions.
        while (l.Textliste.size() <= position)
            l.Textliste.append(Exporteintrag{});
        if (ausgelassen(eintrag.Relativpfad))
            return;
        l.Textliste[position] = eintrag;
        m_texte.insert(ohneOrdner(eintrag.Relativpfad).toLower());
    }

    bool ausgelassen(const QString& rel) const
    {
        return a.auslassen.contains(ohneOrdner(rel), Qt::CaseInsensitive);
    }

    // The names already listed, as Liste_Test compares them (key texts in
    // lower case), so that a long key does not test every list entry anew.
    void indexieren()
    {
        // `klein` stores names in lower case, `ganz` takes the whole entry instead of the part
        // behind the folder. Entry 0 and the gaps of the list scopes have no name and stay out of
        // the sets.
        const auto namen = [](const QList<Exporteintrag>& liste, bool klein, bool ganz) {
            QSet<QString> menge;
            for (const Exporteintrag& e : liste) {
                if (e.Relativpfad.isEmpty())
                    continue;
                const QString name = ganz ? e.Relativpfad : ohneOrdner(e.Relativpfad);
                menge.insert(klein ? name.toLower() : name);
            }
            return menge;
        };
        m_texte = namen(l.Textliste, true, false);
        m_bilder = namen(l.Bildliste, false, false);
        m_karten = namen(l.Kartenliste, false, false);
        m_fundorte = namen(l.Fundortliste, false, true);
    }

    static bool gelistet(const QSet<QString>& menge, const QString& name) { return menge.contains(name); }

    // List and set must grow together. `name` has to be in the form indexieren() builds for that
    // list: lower case for texts, otherwise the entry's name behind its folder, or the bare name
    // for locality pictures.
    static void aufnehmen(QList<Exporteintrag>& liste, QSet<QString>& menge, const Exporteintrag& eintrag,
                          const QString& name)
    {
        liste.append(eintrag);
        menge.insert(name);
    }

    void anhaengen(QList<Exporteintrag>& liste, QSet<QString>& menge, const QString& rel, const QString& name)
    {
        aufnehmen(liste, menge, Exporteintrag{rel, QString(), laenge(rel)}, name);
    }

    // The scan pass of the list scopes: every listed text once; what it adds
    // is listed, not read.
    void durchsehen()
    {
        // Fixed before the loop, because links() may append texts while it runs and these are not
        // to be read.
        const qsizetype letzte = l.Textliste.size();
        for (int i = 0; i < letzte; ++i) {
            links(i);
            alben();
        }
    }

    // Loads the listed text at `index` as the work text; a missing text, or
    // one that is no plain key text, leaves nothing to read.
    void laden(int index)
    {
        // Emptied before any return, otherwise alben() and verweise() would read the previous text
        // again under this entry.
        puffer.clear();
        const QString rel = l.Textliste[index].Relativpfad;
        if (rel.isEmpty())
            return;
        const std::optional<QString> pfad = imOrdner(a.gruppenordner, rel);
        if (!pfad || !QFileInfo(*pfad).isFile())
            return;
        melden(index, *pfad);
        if (istText(rel))
            puffer = lesen(*pfad);
    }

    void textAnhaengen(const QString& ziel)
    {
        if (!erlaubt(ziel))
            return;
        // "Carabus" becomes "CARABUS.TXT"; a target with a dot keeps its own ending.
        const QString name = ziel.toUpper() + (ziel.contains(QLatin1Char('.')) ? QString() : QStringLiteral(".TXT"));
        if (!gelistet(m_texte, name.toLower()) && !ausgelassen(name))
            aufnehmen(l.Textliste, m_texte, textEintrag(name), name.toLower());
    }

    void dateiAnhaengen(const QString& ziel, bool textordnerPruefen)
    {
        if (!erlaubt(ziel))
            return;
        const QString name = ziel.toUpper();
        // Only the name is compared, not the folder, so a name met again is not listed a second
        // time under another folder.
        if (gelistet(m_bilder, name))
            return;
        // A linked ".TXT" is looked for in the text folder when `textordnerPruefen` is set: found
        // there it is listed as "ASCII\X.TXT", otherwise as "SCANS\X.TXT". Endings without a rule
        // of their own go to SCANS as well.
        QString ordner = QStringLiteral("SCANS");
        if (name.endsWith(QLatin1String(".IMK")))
            ordner = QStringLiteral("BILDER");
        else if (textordnerPruefen && name.endsWith(QLatin1String(".TXT"))
                 && imOrdner(a.gruppenordner, a.textordner + QLatin1Char('/') + ziel))
            ordner = textordner;
        anhaengen(l.Bildliste, m_bilder, ordner + QLatin1Char('\\') + name, name);
    }

    void links(int index)
    {
        laden(index);
        for (const QString& ziel : Links_finden(puffer, ">>>")) {
            const bool text = !ziel.contains(QLatin1Char('.')) || ziel.toUpper().endsWith(QLatin1String(".TXT"));
            // The two tests are independent: with `verweise` set, ">>>X.TXT" enters both Textliste
            // and Bildliste. A target without a dot can only be a text, so without `verweise` it
            // is dropped.
            if (a.verweise && text)
                textAnhaengen(ziel);
            if (ziel.contains(QLatin1Char('.')))
                dateiAnhaengen(ziel, true);
        }
        for (const QString& ziel : Links_finden(puffer, "+++")) {
            // Unlike ">>>", a text behind "+++" is listed whether or not `verweise` is set.
            if (!ziel.contains(QLatin1Char('.')) || ziel.toUpper().endsWith(QLatin1String(".TXT")))
                textAnhaengen(ziel);
            else
                dateiAnhaengen(ziel, false);
        }
    }

    void verweise()
    {
        for (const QString& ziel : Links_finden(puffer, "...")) {
            const QString name = ziel.toUpper() + QLatin1String(".TXT");
            if (erlaubt(name) && !gelistet(m_texte, name.toLower()))
                aufnehmen(l.Textliste, m_texte, textEintrag(name), name.toLower());
        }
    }

    void alben()
    {
        // Text in brackets counts as a figure as soon as it could be a file name. Whether the file
        // exists is not asked; a missing one is listed with length 0.
        for (const QString& abbildung : Abbildungen_finden(puffer)) {
            const QString name = abbildung.toUpper();
            if (erlaubt(name) && !gelistet(m_bilder, name))
                anhaengen(l.Bildliste, m_bilder, QLatin1String("BILDER\\") + name, name);
        }
    }

    // The maps the page links in its group's "googl" folder, in whatever
    // form the page writes the link.
    void kartenDerSeite(const QByteArray& seite, const QString& seitenordner)
    {
        for (const QString& ziel : Seitenverweise_lesen(seite, seitenordner).ziele) {
            const QStringList teile = ziel.split(u'/');
            // Exactly group, "googl" and file name: "carab/googl/k.kml" passes,
            // "carab/googl/alt/k.kml" or a map of another group does not.
            if (teile.size() != 3 || teile[0].compare(m_kurzform, Qt::CaseInsensitive) != 0
                || teile[1].compare(QLatin1String("googl"), Qt::CaseInsensitive) != 0)
                continue;
            // In lower case, so that links spelling one map differently give a single entry.
            const QString name = teile[2].toLower();
            if (gelistet(m_karten, name))
                continue;
            karteAnhaengen(name);
            if (!a.englisch && name.size() >= 3) {
                // Swaps the last three characters: "k.kml" brings "k.txt" along. The size test
                // above keeps the length of the cut from going negative.
                const QString begleiter = name.left(name.size() - 3) + QLatin1String("txt");
                if (!gelistet(m_karten, begleiter))
                    karteAnhaengen(begleiter);
            }
        }
    }

    void karteAnhaengen(const QString& name)
    {
        const QString rel = QLatin1String("googl\\") + name;
        // Unlike texts and figures, a map is listed only when it exists in the source folder, so a
        // missing companion leaves no entry.
        if (imOrdner(a.quellordner, rel))
            anhaengen(l.Kartenliste, m_karten, rel, name);
    }

    void kartenLesen(const QString& endung, bool kml)
    {
        for (int i = 0; i < l.Kartenliste.size(); ++i) {
            // The reference stays valid only as long as Kartenliste does not grow inside the loop;
            // bilderSammeln() appends to Fundortliste alone.
            Exporteintrag& karte = l.Kartenliste[i];
            if (!karte.Relativpfad.toUpper().endsWith(endung))
                continue;
            const std::optional<QString> pfad = imOrdner(a.gruppenordner, karte.Relativpfad);
            if (!pfad || !QFileInfo(*pfad).isFile())
                continue;
            melden(i, *pfad);
            karte.Form = bilderSammeln(lesen(*pfad), kml);
        }
    }

    Kartenform bilderSammeln(const QByteArray& karte, bool kml)
    {
        const QString fundorte = Pfad::verbinden(a.stammverzeichnis, QStringLiteral("fundorte"));
        Kartenform form = Kartenform::Unveraendert;
        for (const Bildverweis& v : Bildverweise(karte, kml, a.stammverzeichnis, a.webpfad)) {
            const bool lokal = v.art != Bildverweis::Art::Server;
            const QString name = aufDerPlatte(m_abbild, fundorte, v);
            const bool da = !name.isEmpty();
            // Gesperrt outweighs the other forms: Umschreiben is set only over Unveraendert, so a
            // later reference cannot release the map. The loop still goes on and lists the map's
            // remaining pictures.
            if (lokal && !da) {
                form = Kartenform::Gesperrt;   // no local path may leave the machine
            } else if (umzuschreiben(v, name) && form == Kartenform::Unveraendert) {
                form = Kartenform::Umschreiben;
            }
            // `name` is the spelling on disk, so two references to one picture in different
            // letters give one entry.
            if (da && !gelistet(m_fundorte, name)) {
                const QString bild = Pfad::verbinden(fundorte, name);
                aufnehmen(l.Fundortliste, m_fundorte, Exporteintrag{name, QString(), Dateilaenge_von(bild)}, name);
            }
        }
        return form;
    }

    Exportlisten& l;
    const Sammelauftrag& a;
    const QString textordner;   // upper case, as list entries carry it
    const QString m_kurzform;   // the group folder's name: the pages' links name it
    QByteArray puffer;          // the text read last
    QSet<QString> m_texte, m_bilder, m_karten, m_fundorte;
    // Mutable because the const lookups fill it. It keeps what it has read, so it belongs to a
    // single list build.
    mutable Pfad::Ordnerabbild m_abbild;
};

} // namespace

bool Liste_Test(const Exportlisten& listen, const QString& name, const QString& typ)
{
    const QString art = typ.toUpper();
    const auto enthaelt = [&](const QList<Exporteintrag>& liste, Qt::CaseSensitivity fall, bool ganz) {
        for (const Exporteintrag& e : liste) {
            // Entry 0 and the gaps have no name; skipping them keeps an empty `name` from matching
            // them.
            if (e.Relativpfad.isEmpty())
                continue;
            const QString vergleich = ganz ? e.Relativpfad : ohneOrdner(e.Relativpfad);
            if (vergleich.compare(name, fall) == 0)
                return true;
        }
        return false;
    };
    if (art == QLatin1String("B"))
        return enthaelt(listen.Bildliste, Qt::CaseSensitive, false);
    if (art == QLatin1String("G"))
        return enthaelt(listen.Kartenliste, Qt::CaseSensitive, false);
    if (art == QLatin1String("FB"))
        return enthaelt(listen.Fundortliste, Qt::CaseSensitive, true);
    return enthaelt(listen.Textliste, Qt::CaseInsensitive, false);
}

void vorbereiten(Exportlisten& listen, const Sammelauftrag& auftrag)
{
    Sammler(listen, auftrag).vorbereiten();
}

// Can be repeated on the same lists: names already listed are indexed first and not added again,
// while the Kartenform of each map read is worked out anew.
void Fundorte_sammeln(Exportlisten& listen, const Sammelauftrag& auftrag)
{
    Sammler(listen, auftrag).fundorte();
}

QStringList Links_finden(const QByteArray& text, const QByteArray& marke)
{
    QStringList ziele;
    // The search resumes one byte after the marker's start, not behind the target, so a marker
    // inside a target is found too: "+++A+++B" gives "A+++B" and "B".
    for (qsizetype i = text.indexOf(marke); i >= 0; i = text.indexOf(marke, i + 1)) {
        const qsizetype anfang = i + marke.size();
        QByteArray roh;
        if (anfang < text.size() && text[anfang] == '"') {
            const qsizetype schluss = text.indexOf('"', anfang + 1);
            const qsizetype zeile = [&] {
                const qsizetype cr = text.indexOf('\r', anfang);
                const qsizetype lf = text.indexOf('\n', anfang);
                return cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
            }();
            // The closing quote must come before the end of the line. Then a name may contain
            // blanks, as in >>>"Carabus nitens.txt". Otherwise the target is read as a bare one,
            // with the opening quote as its first character.
            if (schluss >= 0 && (zeile < 0 || schluss < zeile)) {
                roh = text.mid(anfang + 1, schluss - anfang - 1);
                const QString ziel = cp1252::dekodieren(roh);
                if (zaehlt(ziel, roh))
                    ziele.append(ziel);
                continue;
            }
        }
        qsizetype ende = anfang;
        while (ende < text.size() && !istEnde(text[ende]))
            ++ende;
        roh = text.mid(anfang, ende - anfang);
        const QString ziel = cp1252::dekodieren(roh);
        if (zaehlt(ziel, roh))
            ziele.append(ziel);
    }
    return ziele;
}

QStringList Abbildungen_finden(const QByteArray& text)
{
    QStringList namen;
    for (qsizetype i = text.indexOf('['); i >= 0; i = text.indexOf('[', i + 1)) {
        // Starting at i + 3 leaves room for two characters. In "[A] [BC]" the bracket at 2 is
        // passed over and the first name runs to the one at 7, giving "A] [BC"; the second "["
        // then gives "BC".
        qsizetype ende = i + 3 <= text.size() ? text.indexOf(']', i + 3) : -1;
        if (ende < 0)
            ende = text.size();
        const QByteArray name = text.mid(i + 1, ende - i - 1);
        if (!name.isEmpty())
            namen.append(cp1252::dekodieren(name));
    }
    return namen;
}

QByteArray Karte_umschreiben(const QByteArray& karte, bool kml, const QString& stammverzeichnis,
                             const QString& webpfad)
{
    const QByteArray server = kodiert(webpfad + QLatin1String("fundorte/"), kml);
    const QString fundorte = Pfad::verbinden(stammverzeichnis, QStringLiteral("fundorte"));
    Pfad::Ordnerabbild ordner;
    QByteArray ergebnis;
    // First byte of the map not yet copied. Everything between two rewritten references, quotes
    // included, is taken over byte for byte.
    qsizetype bis = 0;
    for (const Bildverweis& v : Bildverweise(karte, kml, stammverzeichnis, webpfad)) {
        const QString platte = aufDerPlatte(ordner, fundorte, v);
        if (!umzuschreiben(v, platte))
            continue;
        const QByteArray name = kodiert(v.name, kml);
        ergebnis += karte.mid(bis, v.anfang - bis);
        // `platte` is empty only for a local path whose picture is missing.
        // Fundortdatei_vorbereiten turns such a map away before it gets here.
        ergebnis += server + kodiert(platte.isEmpty() ? v.name : platte, kml);
        // Skips the old folder and name in bytes: a value at 100 with a folder of 22 and a name of
        // 8 continues at 130, the closing quote. umzuschreiben() lets only references with a name
        // pass, and for those `ordnerLaenge` has been set.
        bis = v.anfang + v.ordnerLaenge + name.size();
    }
    ergebnis += karte.mid(bis);
    return ergebnis;
}

qint64 Dateilaenge_von(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isFile() ? info.size() : 0;
}

namespace {

// What a map file holds for its way to the server.
struct Kartenstand
{
    bool gelesen = false;          // a ".kml" or ".txt" map that could be read
    bool kml = false;
    QByteArray inhalt;
    QList<Exporteintrag> bilder;   // its existing locality pictures, once each
    QString gesperrt;              // a local path naming a missing picture: the map cannot go
    bool umschreiben = false;      // its server copy names pictures differently
};

// Shared by upload and preview, so both judge a map alike. When `gesperrt` is set, the search
// stopped there and `bilder` and `umschreiben` cover only the part before it; callers must test
// `gesperrt` before using them.
Kartenstand karteLesen(const QString& karte, const QString& stammverzeichnis, const QString& webpfad,
                       const QList<Exporteintrag>& schonGelistet)
{
    Kartenstand stand;
    const QString endung = karte.right(4).toUpper();
    stand.kml = endung == QLatin1String(".KML");
    QFile datei(karte);
    if ((!stand.kml && endung != QLatin1String(".TXT")) || !datei.open(QIODevice::ReadOnly))
        return stand;
    stand.gelesen = true;
    stand.inhalt = datei.readAll();
    const QString fundorte = Pfad::verbinden(stammverzeichnis, QStringLiteral("fundorte"));
    // Checks the caller's list and the pictures found so far, since the latter are not yet in the
    // caller's list.
    const auto gelistet = [&](const QString& name) {
        const auto gleich = [&](const Exporteintrag& e) { return e.Relativpfad == name; };
        return std::any_of(schonGelistet.cbegin(), schonGelistet.cend(), gleich)
               || std::any_of(stand.bilder.cbegin(), stand.bilder.cend(), gleich);
    };
    Pfad::Ordnerabbild ordner;
    for (const Bildverweis& v : Bildverweise(stand.inhalt, stand.kml, stammverzeichnis, webpfad)) {
        const QString name = aufDerPlatte(ordner, fundorte, v);
        const bool da = !name.isEmpty();
        if (v.art != Bildverweis::Art::Server && !da) {
            // An empty `gesperrt` means the map may go, so a path without a usable name needs the
            // "?" to block it.
            stand.gesperrt = v.name.isEmpty() ? QStringLiteral("?") : v.name;
            return stand;
        }
        stand.umschreiben = stand.umschreiben || umzuschreiben(v, name);
        if (da && !gelistet(name)) {
            const QString bild = Pfad::verbinden(fundorte, name);
            stand.bilder.append(Exporteintrag{name, bild, Dateilaenge_von(bild), Kartenform::Unveraendert});
        }
    }
    return stand;
}

} // namespace

Kartenvorbereitung Fundortdatei_vorbereiten(const QString& karte, const QString& stammverzeichnis,
                                            const QString& webpfad, const QString& arbeitsordner,
                                            QList<Exporteintrag>& Fundortdateien)
{
    // Starts with the file itself as the one to send, which holds for other files, for a map that
    // cannot be opened and for one that needs no rewriting.
    Kartenvorbereitung ergebnis{karte, QString()};
    const Kartenstand stand = karteLesen(karte, stammverzeichnis, webpfad, Fundortdateien);
    if (!stand.gelesen)
        return ergebnis;
    if (!stand.gesperrt.isEmpty()) {
        ergebnis.pfad.clear();
        ergebnis.grund = stand.gesperrt;
        return ergebnis;
    }
    // Comes after the test for a blocked map, so such a map adds no pictures to the list.
    Fundortdateien += stand.bilder;
    if (!stand.umschreiben)
        return ergebnis;
    // The copy keeps the map's file name, so `arbeitsordner` must not be the map's own folder, or
    // the copy would take the place of the original.
    const QString kopie = Pfad::verbinden(arbeitsordner, Pfad::dateiname(karte));
    QString fehler;
    if (!dateiSchreiben(kopie, Karte_umschreiben(stand.inhalt, stand.kml, stammverzeichnis, webpfad), &fehler)) {
        ergebnis.pfad.clear();
        ergebnis.grund = fehler;
        return ergebnis;
    }
    ergebnis.pfad = kopie;
    return ergebnis;
}

QList<Exporteintrag> Fundortbilder_der_Karte(const QString& karte, const QString& stammverzeichnis,
                                             const QString& webpfad)
{
    // The empty list makes the result independent of other maps: a picture several maps show is
    // returned for each of them.
    const Kartenstand stand = karteLesen(karte, stammverzeichnis, webpfad, {});
    return stand.gesperrt.isEmpty() ? stand.bilder : QList<Exporteintrag>();
}

Seitenverweise Seitenverweise_lesen(const QByteArray& seite, const QString& seitenordner)
{
    // Quotes, backslashes and "../" are the same bytes in every code page a
    // page is written in: only the values found are decoded.
    static const QByteArray kHoch("../");
    Seitenverweise verweise;
    QSet<QString> gesehen;
    // Starts at 1 because the byte before each match is looked at. In "../../x" the second "../"
    // follows a slash, not a quote, and is passed over.
    for (qsizetype i = seite.indexOf(kHoch, 1); i >= 0; i = seite.indexOf(kHoch, i + 1)) {
        const char quote = seite[i - 1];
        if (quote != '"' && quote != '\'')
            continue;
        const bool skript = quote == '\'';
        qsizetype ende = i;
        // In a script string a backslash and the character behind it are stepped over together, so
        // \' does not end the value. The step can overshoot the end of the page, hence the >=
        // below.
        while (ende < seite.size() && seite[ende] != quote)
            ende += skript && seite[ende] == '\\' ? 2 : 1;
        if (ende >= seite.size())
            break;   // an open value names nothing
        // Character references are undone before script escapes, the order in which a browser
        // treats a script inside an attribute.
        QString wert = entitaetenAufloesen(cp1252::dekodieren(seite.mid(i, ende - i)));
        if (skript)
            wert = skriptAufloesen(wert);
        for (const QChar zeichen : {u'?', u'#'}) {
            const qsizetype schnitt = wert.indexOf(zeichen);
            if (schnitt >= 0)
                wert.truncate(schnitt);
        }
        wert = wert.trimmed();
        // Continues behind the value just read, so nothing inside it is taken for another link.
        i = ende;
        const std::optional<QString> ziel = aufgeloest(seitenordner, wert);
        if (!ziel) {
            verweise.abgewiesen.append(wert);
            continue;
        }
        // Compared exactly: two spellings of one path both stay in `ziele`, and kartenDerSeite()
        // merges them for maps by using lower case.
        if (!gesehen.contains(*ziel)) {
            gesehen.insert(*ziel);
            verweise.ziele.append(*ziel);
        }
    }
    return verweise;
}
