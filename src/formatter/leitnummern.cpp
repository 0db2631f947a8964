#include "formatter/leitnummern.h"

#include "formatter/scan.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool istTokenende(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\r':
    case u')':
    case u',':
    case u';':
    case u'.':
        return true;
    default:
        return false;
    }
}

// The end of the number token that begins at `ab`.
qsizetype tokenende(const QString& text, qsizetype ab)
{
    qsizetype e = ab;
    while (e < text.size() && !istTokenende(text.at(e)))
        ++e;
    return e;
}

struct Ersetzung
{
    qsizetype anfang;
    qsizetype laenge;
    QString neu;
};

// The results or links behind every `zeichen` ("..." or ">>>"): each token
// of a value above 0 goes over to its lead's new number, or is marked as
// naming none. The next search starts at the third character of the one
// just handled.
void verweiseUmsetzen(const QString& text, QLatin1String zeichen, const QHash<QString, QString>& neu,
                      QList<Ersetzung>& ersetzungen)
{
    for (qsizetype p = text.indexOf(zeichen); p >= 0; p = text.indexOf(zeichen, p + 2)) {
        const qsizetype anfang = p + 3;
        const qsizetype ende = tokenende(text, anfang);
        const QString token = text.mid(anfang, ende - anfang);
        if (!(Zahlenwert(token) > 0))
            continue;
        const auto ziel = neu.constFind(token);
        ersetzungen.append({anfang, ende - anfang,
                            ziel != neu.cend() ? *ziel
                                               : QLatin1String("Ohne_Ziel(") + token + QLatin1Char(')')});
    }
}

} // namespace

bool Raute_in_Tag_oder_Ziel(const QString& text, qsizetype pos)
{
    // Only the "#"'s own line is looked at: a "<" in running text ("< 5 mm")
    // opens no tag, and a link target never runs over a line end.
    qsizetype zeile = pos;
    while (zeile > 0 && text[zeile - 1] != u'\n' && text[zeile - 1] != u'\r')
        --zeile;
    const QStringView davor = QStringView(text).mid(zeile, pos - zeile);
    const qsizetype auf = davor.lastIndexOf(u'<');
    if (auf >= 0 && auf + 1 < davor.size() && davor.lastIndexOf(u'>') < auf) {
        const QChar c = davor[auf + 1];
        if (c.isLetter() || c == u'/' || c == u'!')
            return true;
    }
    // The word the "#" stands in, up to the blank or tab before it.
    qsizetype anfang = davor.size();
    while (anfang > 0 && davor[anfang - 1] != u' ' && davor[anfang - 1] != u'\t')
        --anfang;
    const QStringView wort = davor.mid(anfang);
    if (wort.contains(QLatin1String(">>>")) || wort.contains(QLatin1String("+++")))
        return true;
    // A quoted target may hold blanks: a ">>>"" whose closing quote is still to come.
    const qsizetype ziel = davor.lastIndexOf(QLatin1String(">>>\""));
    return ziel >= 0 && !davor.mid(ziel + 4).contains(u'"');
}

bool Ist_Leitmarke(const QString& text, qsizetype pos)
{
    if (pos > 0 && (text[pos - 1] == u'"' || text[pos - 1] == u'&'))
        return false;
    return !Raute_in_Tag_oder_Ziel(text, pos);
}

qint64 Startnummer(const QString& antwort)
{
    const double wert = Zahlenwert(antwort);
    // Far outside any start number; only its sign and size matter then.
    if (!std::isfinite(wert) || std::fabs(wert) > 1e15)
        return wert < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    // The default rounding mode takes halves to the even neighbour.
    return qint64(std::nearbyint(wert));
}

bool Startnummer_gueltig(qint64 start)
{
    return start >= std::numeric_limits<qint16>::min() && start <= std::numeric_limits<qint16>::max();
}

Nummernlauf Neu_numerieren(const QString& text, int start)
{
    Nummernlauf lauf;
    lauf.text = text;

    QList<Ersetzung> leitzahlen;
    QHash<QString, QString> neu;   // old token -> new number
    int k = 0;
    for (qsizetype p = text.indexOf(u'#'); p >= 0; p = text.indexOf(u'#', p + 1)) {
        if (!Ist_Leitmarke(text, p))
            continue;
        const qsizetype ende = tokenende(text, p + 1);
        const QString alt = text.mid(p + 1, ende - p - 1);
        if (neu.contains(alt)) {
            lauf.ergebnis = Nummernlauf::Ergebnis::Doppelt;
            lauf.doppelt = alt;
            return lauf;
        }
        const QString nummer = QString::number(start + k++);
        neu.insert(alt, nummer);
        leitzahlen.append({p + 1, ende - p - 1, nummer});
    }
    if (neu.isEmpty()) {
        lauf.ergebnis = Nummernlauf::Ergebnis::KeineLeitzahl;
        return lauf;
    }
    QList<Ersetzung> ergebnisse;
    QList<Ersetzung> links;
    verweiseUmsetzen(text, QLatin1String("..."), neu, ergebnisse);
    verweiseUmsetzen(text, QLatin1String(">>>"), neu, links);

    // Each list stands in text order already: merged, not sorted.
    const auto vorher = [](const Ersetzung& a, const Ersetzung& b) { return a.anfang < b.anfang; };
    QList<Ersetzung> verweise(ergebnisse.size() + links.size());
    std::merge(ergebnisse.cbegin(), ergebnisse.cend(), links.cbegin(), links.cend(), verweise.begin(), vorher);
    QList<Ersetzung> ersetzungen(leitzahlen.size() + verweise.size());
    std::merge(leitzahlen.cbegin(), leitzahlen.cend(), verweise.cbegin(), verweise.cend(), ersetzungen.begin(),
               vorher);
    QString aus;
    aus.reserve(text.size() + text.size() / 8);
    qsizetype bis = 0;
    for (const Ersetzung& e : ersetzungen) {
        // A token inside another one's (a "#" within a result's number) is
        // part of that one's replacement.
        if (e.anfang < bis)
            continue;
        aus += QStringView(text).mid(bis, e.anfang - bis);
        aus += e.neu;
        bis = e.anfang + e.laenge;
    }
    aus += QStringView(text).mid(bis);
    lauf.text = aus;
    return lauf;
}

QString Zeiger_loeschen(const QString& text, Zeigermodus modus)
{
    qsizetype ab = 0;
    if (modus == Zeigermodus::Schluesselfenster)
        ab = std::max<qsizetype>(text.indexOf(u'#'), 0);

    QString aus;
    aus.reserve(text.size());
    aus += QStringView(text).left(ab);
    qsizetype p = ab;
    while (p < text.size()) {
        const qsizetype auf = text.indexOf(u'{', p);
        if (auf < 0)
            break;
        const qsizetype zu = text.indexOf(u'}', auf + 1);
        if (zu < 0)
            break;   // an unclosed brace and all behind it stay
        aus += QStringView(text).mid(p, auf - p);
        p = zu + 1;
    }
    aus += QStringView(text).mid(p);
    return aus;
}
