#include "html/hyperdet.h"

#include "html/seitenhilfen.h"
#include "html/zeilen.h"
#include "platform/cp1252.h"
#include "platform/speicher.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>

using namespace Seitenhilfen;

namespace {

bool beendetLeitnummer(QChar c)
{
    return c == u' ' || c == u'&' || c == u'<';
}

bool beendetVerweisnummer(QChar c)
{
    return c == u' ' || c == u'<' || c == u'\r' || c == u'\n' || c == QChar(11);
}

// Appends a link to the anchor named `name` + `weiter` on the same page,
// short of the '>' that closes its tag.
void sprungzielAnhaengen(QString& ziel, QStringView name, QStringView weiter, bool englisch)
{
    ziel.append(englisch ? QLatin1String("<A HREF=\"#") : QLatin1String("<A HREF=\"javascript: gehezu('#"))
        .append(name)
        .append(weiter)
        .append(englisch ? QLatin1String("\"") : QLatin1String("');\""));
}

QString sprungziel(const QString& name, bool englisch)
{
    QString ziel;
    sprungzielAnhaengen(ziel, name, {}, englisch);
    return ziel + u'>';
}

// The first "anKer" with `vorn` ('"' or '#') before it at or after `von`, as
// QString::indexOf finds it. The body is megabytes long and quotes abound in
// it, while a capital K is rare: the search runs over the K, which the
// vectorised search for a single character finds at the speed of memory.
qsizetype ankerFinden(QStringView text, QChar vorn, qsizetype von)
{
    static constexpr char16_t kMuster[] = u"?anKer";
    constexpr qsizetype laenge = 6;
    constexpr qsizetype k = 3;
    for (qsizetype p = text.indexOf(u'K', von + k); p >= 0; p = text.indexOf(u'K', p + 1)) {
        const qsizetype a = p - k;
        if (a + laenge > text.size())
            return -1;
        if (text[a] == vorn && text.mid(a + 1, laenge - 1) == QStringView(kMuster + 1, laenge - 1))
            return a;
    }
    return -1;
}

// How many characters a pass goes between two reports of its progress.
constexpr qsizetype kMeldeschritt = 1 << 16;

// The anchors '"'name'"' the text already holds, handed to `nehmen` with
// their places in text order; `melden` is told now and then that the search
// goes on, at the place the pass stands (the text's start). False when it
// cancels. The names are views into the text.
bool ankerSammeln(const QString& t, const std::function<bool(qsizetype)>& melden,
                  const std::function<void(QStringView, qsizetype)>& nehmen)
{
    qsizetype meldung = kMeldeschritt;
    for (qsizetype p = ankerFinden(t, u'"', 0); p >= 0; p = ankerFinden(t, u'"', p + 1)) {
        if (p >= meldung) {
            if (!melden(0))
                return false;
            meldung = p + kMeldeschritt;
        }
        const qsizetype zu = t.indexOf(u'"', p + 1);
        if (zu >= 0)
            nehmen(QStringView(t).mid(p + 1, zu - p - 1), p);
    }
    return true;
}

// A change pass 1 makes: the characters [von, bis) of the text become the
// `laenge` characters at `anfang` of the pass's new texts, always more. The
// new texts of a body of megabytes are one string, not one for each change.
struct Aenderung
{
    qsizetype von;
    qsizetype bis;
    qsizetype anfang;
    qsizetype laenge;
};

struct Aenderungen
{
    QList<Aenderung> liste;
    QString texte;

    // Notes the change whose new text was appended to `texte` from `anfang` on.
    void notieren(qsizetype von, qsizetype bis, qsizetype anfang)
    {
        liste.append({von, bis, anfang, texte.size() - anfang});
    }
    QStringView neu(const Aenderung& a) const { return QStringView(texte).mid(a.anfang, a.laenge); }
};

// Makes the changes, noted in order, in `text` itself: it grows once and
// every stretch moves back to its place from the end on, so a body of
// megabytes is not copied into a second string.
void einsetzen(QString& text, const Aenderungen& aenderungen)
{
    if (aenderungen.liste.isEmpty())
        return;
    const qsizetype alt = text.size();
    qsizetype neu = alt;
    for (const Aenderung& a : aenderungen.liste)
        neu += a.laenge - (a.bis - a.von);
    text.resize(neu);
    QChar* d = text.data();
    // What the text grew by is written from the back: fresh pages, made
    // present at once.
    Speicher_bereitstellen(d + alt, std::size_t(neu - alt) * sizeof(QChar));
    qsizetype ende = alt;
    qsizetype ziel = neu;
    for (auto a = aenderungen.liste.crbegin(); a != aenderungen.liste.crend(); ++a) {
        const qsizetype stueck = ende - a->bis;
        ziel -= stueck;
        std::memmove(d + ziel, d + a->bis, size_t(stueck) * sizeof(QChar));
        ziel -= a->laenge;
        // Every change before this one made the text longer: the place lies
        // at or after `von`, beyond what is still to move.
        const QStringView neuerText = aenderungen.neu(*a);
        std::copy(neuerText.cbegin(), neuerText.cend(), d + ziel);
        ende = a->von;
    }
}

// Pass 1. The changes are noted while the text is read, then made in place;
// `rest` marks where the part not yet changed begins. `melden` is told how
// far it has come.
std::optional<QString> vorwaerts(QString text, bool englisch, const std::function<bool(qsizetype)>& melden)
{
    const QString& t = text;
    // Anchors the text already holds: a lead keeps an anchor that stands
    // after it and gets no second one.
    QHash<QStringView, qsizetype> vorhanden;
    if (!ankerSammeln(t, melden, [&vorhanden](QStringView name, qsizetype p) { vorhanden.insert(name, p); }))
        return std::nullopt;

    const qsizetype n = t.size();
    Aenderungen aenderungen;
    qsizetype rest = 0;
    // The character `k` places before position q of the text as it will
    // stand: before `rest` that is the end of the last change.
    const auto davor = [&](qsizetype q, qsizetype k) -> QChar {
        if (q - k >= rest)
            return t[q - k];
        if (aenderungen.liste.isEmpty())
            return QChar();
        const QStringView zuletzt = aenderungen.neu(aenderungen.liste.constLast());
        const qsizetype a = zuletzt.size() - (k - (q - rest));
        return a >= 0 ? zuletzt[a] : QChar();
    };

    qsizetype q = rest;
    qsizetype meldung = kMeldeschritt;
    const char16_t* d = QStringView(t).utf16();
    // Only a '#', '.' or '>' two places on begins something: the
    // characters before any other are passed over in a tight run.
    const auto beginnt = [d](qsizetype p) {
        const char16_t c = d[p + 2];
        return c == u'#' || c == u'.' || c == u'>';
    };
    while (n - rest > 3 && q + 3 <= n) {
        for (const qsizetype grenze = std::min(n - 3, meldung); q < grenze && !beginnt(q);)
            ++q;
        if (q >= meldung) {
            if (!melden(q))
                return std::nullopt;
            meldung = q + kMeldeschritt;
        }
        const QChar c0 = t[q], c1 = t[q + 1], c2 = t[q + 2];
        if (c2 == u'#' && c1 != u'"' && c1 != u'&' && !(c0 == u'A' && c1 == u'>')
            && !Raute_in_Tag_oder_Ziel(t, q + 2)) {
            qsizetype e = q + 3;
            while (e < n && !beendetLeitnummer(t[e]))
                ++e;
            const QString name = QLatin1String("anKer") + QStringView(t).mid(q + 3, e - q - 3).toString();
            const auto da = vorhanden.constFind(name);
            if (da == vorhanden.cend() || *da < rest) {
                const qsizetype anfang = aenderungen.texte.size();
                aenderungen.texte.append(QLatin1String("<A NAME=\"")).append(name).append(QLatin1String("\"></A>#"));
                aenderungen.notieren(q + 2, q + 3, anfang);
                rest = q + 3;
                q = rest;
                continue;
            }
        }
        const bool ergebnis = c0 == u'.' && c1 == u'.' && c2 == u'.';
        const bool verweis = !englisch && c0 == u'>' && c1 == u'>' && c2 == u'>';
        if ((ergebnis || verweis) && Fuehrende_Zahl(QStringView(t).mid(q + 3)) > 0
            && !(davor(q, 2) == u'"' && davor(q, 1) == u'>')) {
            qsizetype e = q + 3;
            while (e < n && !beendetVerweisnummer(t[e]))
                ++e;
            const QStringView nummer = QStringView(t).mid(q + 3, e - q - 3);
            const qsizetype anfang = aenderungen.texte.size();
            QString& neu = aenderungen.texte;
            sprungzielAnhaengen(neu, u"anKer", nummer, englisch);
            neu.append(ergebnis ? QLatin1String(">...") : QLatin1String(">>>>")).append(nummer).append(QLatin1String("</A>"));
            aenderungen.notieren(q, e, anfang);
            rest = e;
            q = rest;
            continue;
        }
        ++q;
    }
    einsetzen(text, aenderungen);
    return text;
}

QString fehlerMeldung(const QString& zusatz)
{
    return QCoreApplication::translate("Hyperdet", "Ungültiger Prozeduraufruf oder ungültiges Argument") + QLatin1String("\n\r\n\r")
           + QCoreApplication::translate("Hyperdet", "in der Prozedur 'Hyperdet'") + zusatz;
}

QString leerzeichenFehlt(qsizetype position)
{
    return fehlerMeldung(QLatin1String("\r\r")
                         + QCoreApplication::translate("Hyperdet", "Fehlendes Leerzeichen nach Position ")
                         + QString::number(position));
}

using Einfuegung = Hyperdet_Rumpf::Einfuegung;

// The insertions by place, those at one place in the order they came. The
// places are sorted alone, as plain numbers: a key of many couplets has
// hundreds of thousands of them, and moving their texts about while sorting
// would hold the build up.
QList<Einfuegung> nachStellen(QList<Einfuegung> einfuegungen)
{
    QList<std::pair<qsizetype, qsizetype>> stellen;   // place, index
    stellen.reserve(einfuegungen.size());
    for (qsizetype i = 0; i < einfuegungen.size(); ++i)
        stellen.append({einfuegungen[i].stelle, i});
    std::sort(stellen.begin(), stellen.end());
    QList<Einfuegung> sortiert;
    sortiert.reserve(einfuegungen.size());
    for (const auto& [stelle, i] : std::as_const(stellen))
        sortiert.append(std::move(einfuegungen[i]));
    return sortiert;
}

// Pass 2. The back-links are gathered on the unchanged text, to go in when
// the body is written; a message names the place as the text then stands.
// None when `melden`, told how far it has come, cancels it.
std::optional<QList<Einfuegung>> rueckwaerts(const QString& t, QStringList& meldungen, bool englisch,
                                             const std::function<bool(qsizetype)>& melden)
{
    QHash<QStringView, qsizetype> anker;   // first '"'name'"' of each anchor name
    if (!ankerSammeln(t, melden, [&anker](QStringView name, qsizetype p) {
            if (!anker.contains(name))
                anker.insert(name, p);
        }))
        return std::nullopt;
    QList<Einfuegung> einfuegungen;
    QSet<QStringView> verlinkt;
    const auto verschoben = [&](qsizetype stelle) {
        qsizetype mehr = 0;
        for (const Einfuegung& e : einfuegungen)
            if (e.stelle <= stelle)
                mehr += e.text.size();
        return stelle + mehr;
    };

    qsizetype meldung = kMeldeschritt;
    for (qsizetype p = ankerFinden(t, u'#', 0); p >= 0; p = ankerFinden(t, u'#', p + 6)) {
        if (p >= meldung) {
            if (!melden(p))
                return std::nullopt;
            meldung = p + kMeldeschritt;
        }
        const QStringView folge = QStringView(t).mid(p + 1, 30);
        if (!folge.contains(QLatin1String("...")))
            continue;
        const qsizetype zielende = folge.indexOf(englisch ? u'"' : u'\'');
        if (zielende < 0) {
            meldungen.append(leerzeichenFehlt(verschoben(p + 1) + 1));
            break;
        }
        const QStringView ziel = folge.left(zielende);
        const qsizetype auf = t.lastIndexOf(QLatin1String("\"anKer"), p + 5);
        if (auf <= 0)
            break;
        const qsizetype zu = t.indexOf(u'"', auf + 1);
        if (zu < 0 || zu - auf > 15) {
            meldungen.append(leerzeichenFehlt(verschoben(auf + 1) + 1));
            break;
        }
        const auto zielanker = anker.constFind(ziel);
        if (zielanker == anker.cend() || verlinkt.contains(ziel)
            || QStringView(t).mid(*zielanker, 25).contains(QLatin1String("HREF")))
            continue;
        const qsizetype marke = t.indexOf(QLatin1String(">#"), *zielanker);
        if (marke < 0)
            continue;
        qsizetype e = marke + 2;
        while (e < t.size() && !beendetLeitnummer(t[e]))
            ++e;
        verlinkt.insert(ziel);
        einfuegungen.append({marke + 1, sprungziel(t.mid(auf + 1, zu - auf - 1), englisch)});
        einfuegungen.append({e, QStringLiteral("</A>")});
    }
    return nachStellen(std::move(einfuegungen));
}

} // namespace

QList<QStringView> Hyperdet_Rumpf::stuecke() const
{
    QList<QStringView> teile;
    teile.reserve(2 * einfuegungen.size() + 1);
    qsizetype von = 0;
    for (const Einfuegung& e : einfuegungen) {
        teile.append(QStringView(text).mid(von, e.stelle - von));
        teile.append(e.text);
        von = e.stelle;
    }
    teile.append(QStringView(text).mid(von));
    return teile;
}

QString Hyperdet_Rumpf::zusammen() const
{
    if (einfuegungen.isEmpty())
        return text;
    const QList<QStringView> teile = stuecke();
    qsizetype laenge = 0;
    for (const QStringView teil : teile)
        laenge += teil.size();
    QString aus;
    aus.reserve(laenge);
    Speicher_bereitstellen(const_cast<QChar*>(aus.constData()), std::size_t(aus.capacity()) * sizeof(QChar));
    for (const QStringView teil : teile)
        aus += teil;
    return aus;
}

std::optional<Hyperdet_Rumpf> Hyperdet_Stuecke(QString text, QStringList& meldungen, bool englisch,
                                               const Hyperdet_Fortschritt& fortschritt)
{
    // Each pass counts for the length of the text it reads.
    const qint64 n = text.size();
    std::optional<QString> eins =
        vorwaerts(std::move(text), englisch, [&](qsizetype q) { return !fortschritt || fortschritt(q, 2 * n); });
    if (!eins)
        return std::nullopt;
    const qint64 m = std::max<qint64>(eins->size(), 1);
    auto einfuegungen = rueckwaerts(*eins, meldungen, englisch, [&](qsizetype p) {
        return !fortschritt || fortschritt(n + n * p / m, 2 * n);
    });
    if (!einfuegungen)
        return std::nullopt;
    return Hyperdet_Rumpf{std::move(*eins), std::move(*einfuegungen)};
}

void Hyperdet(QString& text, QStringList& meldungen, bool englisch)
{
    text = Hyperdet_Stuecke(std::move(text), meldungen, englisch, nullptr)->zusammen();
}

void Geschlechtszeichen_ausschreiben(QString& text)
{
    const QChar maennlich = cp1252::zeichen(131);
    const QChar weiblich = cp1252::zeichen(161);
    const auto istZeichen = [&](QChar c) { return c == maennlich || c == weiblich; };
    // A body of megabytes is read once for its signs and copied in runs
    // between them, into room made for the longest form of each.
    qsizetype zeichen = 0;
    for (const QChar c : std::as_const(text))
        zeichen += istZeichen(c);
    if (zeichen == 0)
        return;
    QString aus;
    aus.reserve(text.size() + zeichen * (qsizetype(sizeof("female")) - 2));
    Speicher_bereitstellen(const_cast<QChar*>(aus.constData()), std::size_t(aus.capacity()) * sizeof(QChar));
    qsizetype von = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!istZeichen(c))
            continue;
        aus += QStringView(text).mid(von, i - von);
        aus += c == maennlich ? QLatin1String("male") : QLatin1String("female");
        // Further signs of the same kind, directly or after one blank, are one sign.
        for (;;) {
            if (i + 1 < text.size() && text[i + 1] == c)
                i += 1;
            else if (i + 2 < text.size() && text[i + 1] == u' ' && text[i + 2] == c)
                i += 2;
            else
                break;
        }
        von = i + 1;
    }
    aus += QStringView(text).mid(von);
    text = std::move(aus);
}
