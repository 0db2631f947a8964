/*
 * Works out which link a click on the display meant and what should follow from it. Link_waehlen
 * finds the coloured run around the caret; the caller selects it, and Verweistext_aus turns the
 * selected text into the link's wording. Klickfolge_fuer then picks the action from the run's
 * place, that wording and the keys held. The functions share no state, and positions passed in and
 * out are 0-based indexes into the display text.
 */
#include "textwindow/linkwahl.h"

#include "formatter/formatieren.h"
#include "shared/abbildungsnummer.h"

#include <algorithm>

namespace {

constexpr int kGemischt = -1;

// Spreads the colour runs over one entry per character, 0 where no run applies; where runs
// overlap, the later one wins. The text is held by reference and must outlive the object.
class Farben
{
public:
    Farben(const QString& text, const QList<RichBox::Farblauf>& laeufe)
        : m_text(text), m_farbe(text.size(), 0)
    {
        for (const RichBox::Farblauf& lauf : laeufe)
            for (int i = std::max(lauf.anfang, 0); i < lauf.anfang + lauf.laenge && i < m_farbe.size(); ++i)
                m_farbe[i] = lauf.farbe;
        // Line breaks lose their colour, so a link cannot run on into the next line.
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text.at(i) == u'\r' || text.at(i) == u'\n')
                m_farbe[i] = 0;
    }

    int an(int i) const { return i >= 0 && i < m_farbe.size() ? m_farbe.at(i) : 0; }

    // The colour of a selection: its characters' one colour, or none when
    // they differ. An empty selection has the caret's colour.
    int auswahl(int anfang, int laenge) const
    {
        // A caret takes the colour of the character before it, at a line start that of the one
        // after it. A caret at 5 within a line looks at character 4.
        if (laenge <= 0) {
            const bool zeilenanfang = anfang == 0 || m_text.at(anfang - 1) == u'\n';
            return an(zeilenanfang ? anfang : anfang - 1);
        }
        const int farbe = an(anfang);
        for (int i = anfang + 1; i < anfang + laenge; ++i)
            if (an(i) != farbe)
                return kGemischt;
        return farbe;
    }

private:
    const QString& m_text;
    QList<int> m_farbe;
};

bool begrenzt(QChar c, bool englisch)
{
    if (c == u'\t' || c == u'\n' || c == u'\r' || c == u']')
        return true;
    return !englisch && (c == u')' || c == u';' || c == u',');
}

} // namespace

// Walks left from the caret while the colour holds, then right from the start it found. In the
// English edition, with "Fox" coloured in "a Fox b" and the caret at 4, the left walk ends at 2,
// the right walk overshoots to length 4, and the result is start 2, length 3.
std::optional<Linkwahl> Link_waehlen(const QString& text, const QList<RichBox::Farblauf>& laeufe,
                                     int schreibmarke, bool englisch)
{
    const int n = static_cast<int>(text.size());
    const int marke = std::clamp(schreibmarke, 0, n);
    const Farben farben(text, laeufe);
    const int b = farben.auswahl(marke, 0);
    if (b == 0)
        return std::nullopt;

    int anfang = marke;
    int l = 0;
    while (anfang > 0 && farben.auswahl(anfang, l) == b) {
        --anfang;
        ++l;
    }
    if (anfang > 0 && farben.auswahl(anfang, l) != b) {
        anfang += QStringView(text).mid(anfang, 2) == u"\r\n" ? 2 : 1;
        --l;
    }
    l = std::max(l, 0);

    const auto weiter = [&] {
        const bool offen = l == 0 || (!begrenzt(text.at(anfang + l - 1), englisch)
                                      && farben.auswahl(anfang, l) == b);
        // Outside the English edition lengths below 4 always go on, so a comma or bracket among
        // the first three characters does not end the link.
        return englisch ? offen : l < 4 || offen;
    };
    while (anfang + l < n && weiter())
        ++l;
    // The character that stopped the walk is left out; a run the text's end
    // stopped keeps its last character.
    if (!(anfang + l == n && weiter()))
        --l;
    return Linkwahl{anfang, std::max(l, 0)};
}

QString Verweistext_aus(const QString& gewaehlt, bool englisch)
{
    QString t = gewaehlt;
    // Breaks and tabs become spaces first, so the trimming below removes them at both ends as
    // well.
    for (QChar& c : t)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    qsizetype a = 0;
    while (a < t.size() && t.at(a) == u' ')
        ++a;
    qsizetype e = t.size();
    while (e > a && t.at(e - 1) == u' ')
        --e;
    t = t.mid(a, e - a);
    if (!englisch && t.endsWith(u'.'))
        t.chop(1);
    return t;
}

// Reads the figure numbers between the # at or before the caret and the next one, in text order
// with repeats kept. In "#1 a #2 b" a caret at 7 covers 5 up to the end; without a # before the
// caret the stretch starts at 0.
QList<int> Abbildungen_am_Lead(const QString& text, int schreibmarke, const QString& praefix)
{
    if (text.isEmpty())
        return {};
    const qsizetype von = std::max<qsizetype>(text.lastIndexOf(u'#', std::clamp<qsizetype>(schreibmarke, 0, text.size() - 1)), 0);
    qsizetype bis = text.indexOf(u'#', von + 1);
    if (bis < 0)
        bis = text.size();
    QList<int> nummern;
    for (qsizetype c = text.indexOf(praefix, von); c >= 0 && c < bis; c = text.indexOf(praefix, c + 1))
        nummern.append(Abbildungsnummer(text.mid(c + praefix.size(), bis - c - praefix.size())));
    return nummern;
}

int Abbildung_des_Verweises(const QString& verweistext)
{
    const qsizetype k = verweistext.indexOf(u'[');
    return k < 0 ? 0 : Abbildungsnummer(verweistext.mid(k + 5, 6));
}

QString Rueckverweis_Lead(const QString& dateiname)
{
    // Cuts at the first dot: "key.b.rtf" gives "...key".
    return QStringLiteral("...") + dateiname.section(u'.', 0, 0);
}

// The order of the tests decides: the name line wins over all else, and paging comes before the
// check of the press, so Ctrl held throughout still pages.
Klickfolge Klickfolge_fuer(const QString& anzeige, int wahlanfang, const QString& verweistext,
                           int loslassen, int maustaste, const QString& praefix)
{
    // String positions of the name line's start and end (the second line,
    // the third behind an address line) and of the first lead after its
    // start, compared with the 0-based start as they stand.
    qsizetype p1 = anzeige.indexOf(u'\n') + 1;
    if (p1 > 0 && Kopf_mit_Adresszeile(QStringView(anzeige).left(p1)))
        p1 = anzeige.indexOf(u'\n', p1) + 1;
    if (p1 > 0) {
        const qsizetype p2 = anzeige.indexOf(u'\n', p1) + 1;
        const qsizetype h = anzeige.indexOf(u'#', p1) + 1;
        if (p2 > 0 && h > 0 && wahlanfang >= p1 && wahlanfang < p2 && wahlanfang < h)
            return Klickfolge::Rueckverweis;
    }
    // The value must be exactly 2, so Ctrl together with Shift, which makes 3, does not page.
    if (verweistext.contains(praefix) && loslassen == 2)
        return Klickfolge::Blaettern;
    return maustaste > 0 ? Klickfolge::Nichts : Klickfolge::Ausfuehren;
}
