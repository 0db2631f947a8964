/*
 * Works out, on plain strings, which stretch of a raw text a target leads to. Zielort_bestimmen
 * turns the target into the position of a "#"; Ausschnitt_fuer then cuts out that couplet, with
 * the header where one was set, and gives its place in the raw text. Nothing is kept between
 * calls, so a Zielort fits only the text it was computed from.
 */
#include "textwindow/ziel_zeigen.h"

#include "formatter/scan.h"
#include "shared/abbildungsnummer.h"

namespace {

const QChar kRaute(u'#');

int ersteRaute(const QString& text)
{
    return static_cast<int>(text.indexOf(kRaute));
}

} // namespace

QString Leitziffer_an(const QString& text, int pos)
{
    if (pos < 0 || pos >= text.size() || text.at(pos) != kRaute)
        return QString();
    int ende = pos + 1;
    while (ende < text.size() && text.at(ende) >= u'0' && text.at(ende) <= u'9')
        ++ende;
    return text.mid(pos, ende - pos);
}

int Raute_vor(const QString& text, int pos)
{
    // lastIndexOf would count a negative start from the end of the text, hence the early return.
    if (pos < 0 || text.isEmpty())
        return -1;
    return static_cast<int>(text.lastIndexOf(kRaute, std::min<qsizetype>(pos, text.size() - 1)));
}

QString Leitziffer_vor(const QString& text, int schreibmarke)
{
    const QString ziffer = Leitziffer_an(text, Raute_vor(text, schreibmarke + 1));
    return ziffer.size() > 1 ? ziffer : QStringLiteral("#1");
}

bool Fundstelle_abgeschlossen(const QString& text, int ende)
{
    return ende >= text.size() || text.at(ende).unicode() < 47;
}

int Ziel_suchen(const QString& text, const QString& ziel, int ab)
{
    if (ziel.isEmpty())
        return -1;
    qsizetype k = text.indexOf(ziel, std::max(ab, 0), Qt::CaseInsensitive);
    // A rejected hit moves the search on by one character: for "#1" in "#12 #1 " the hit at 0 is
    // followed by "2", the one at 4 by a blank, so 4 is returned.
    while (k >= 0 && !Fundstelle_abgeschlossen(text, static_cast<int>(k + ziel.size())))
        k = text.indexOf(ziel, k + 1, Qt::CaseInsensitive);
    return static_cast<int>(k);
}

QString Ziel_vorbereiten(const QString& ziel)
{
    const qsizetype blank = ziel.indexOf(u' ');
    return blank < 0 ? ziel : ziel.left(blank);
}

bool Ist_Namensverweis(const QString& ziel)
{
    return ziel.contains(QLatin1String("...")) && Zahlenwert(ziel.mid(3)) == 0;
}

Zielort Zielort_bestimmen(const QString& rohtext, const QString& ziel)
{
    Zielort ort;
    ort.ziel = ziel;
    const int erste = ersteRaute(rohtext);
    // The position the search has reached: the couplet holding it is shown.
    int p = -1;

    // A name reference leads to the couplet that holds it.
    if (Ist_Namensverweis(ziel)) {
        // The name with a blank behind it goes first, so a longer name beginning alike does not
        // win; that blank then counts in the length.
        qsizetype f = rohtext.indexOf(ziel + QLatin1Char(' '), 0, Qt::CaseInsensitive);
        qsizetype laenge = ziel.size() + 1;
        if (f < 0) {
            f = rohtext.indexOf(ziel, 0, Qt::CaseInsensitive);
            laenge = ziel.size();
        }
        if (f < 0 || ziel.isEmpty()) {
            ort.ziel = QStringLiteral("#1");
        } else {
            ort.namensstelle = static_cast<int>(f);
            ort.namenslaenge = static_cast<int>(laenge);
            // The search further down only moves p forward, so starting just before the reference
            // keeps an earlier couplet with the same number from taking its place.
            p = static_cast<int>(f) - 1;
            const int raute = Raute_vor(rohtext, static_cast<int>(f));
            if (raute <= 1) {
                ort.ziel = QStringLiteral("#1");
            } else {
                // A "#" without digits keeps the reference itself as target;
                // its own place then decides.
                const QString ziffer = Leitziffer_an(rohtext, raute);
                if (ziffer.size() > 1)
                    ort.ziel = ziffer;
            }
        }
    }

    bool mitKopf = false;
    if (ort.ziel == QLatin1String("#1") && erste >= 0) {
        p = erste;
        mitKopf = true;
    }
    const int fund = Ziel_suchen(rohtext, ort.ziel);
    if (fund > p)
        p = fund;
    // Catches a target that was not found (p is -1) and also one found only in the header block.
    if (erste >= 0 && p < erste) {
        p = erste;
        mitKopf = true;
    }
    // A hit inside a couplet goes back to its "#": in "#1 a ...12 #2 b" the target "...12" is
    // found at 5 and leads to 0.
    if (p > 0 && p < rohtext.size() && rohtext.at(p) != kRaute) {
        const int raute = Raute_vor(rohtext, p);
        if (raute >= 0)
            p = raute;
    }

    if (erste < 0) {
        ort.anfang = -1;
        return ort;
    }
    ort.anfang = p;
    // The header goes only with the first couplet: never joined to a couplet
    // further on.
    if (mitKopf && p == erste)
        ort.kopf = rohtext.left(erste);
    return ort;
}

QString Trennungspunkt(const QString& rohtext, int anfang)
{
    if (anfang < 0)
        return rohtext;
    // Searching from anfang itself would find the couplet's own "#" and return nothing.
    const qsizetype naechste = rohtext.indexOf(kRaute, anfang + 1);
    return naechste < 0 ? rohtext.mid(anfang) : rohtext.mid(anfang, naechste - anfang);
}

Ausschnitt Ausschnitt_fuer(const QString& rohtext, const Zielort& ort)
{
    Ausschnitt a;
    if (ort.anfang < 0) {
        a.text = rohtext;
        a.beginn = 1;
    } else {
        // In "Kopf #1 a #2 b" the target "#2" gives beginn 11 and laenge 4; "#1" brings the header
        // along and gives 1 and 10.
        a.text = ort.kopf + Trennungspunkt(rohtext, ort.anfang);
        a.beginn = ort.kopf.isEmpty() ? ort.anfang + 1 : 1;
    }
    a.laenge = static_cast<int>(a.text.size());
    return a;
}

QString Block_an(const QString& anzeige, int pos)
{
    const int raute = Raute_vor(anzeige, pos);
    return raute < 0 ? QString() : Trennungspunkt(anzeige, raute);
}

QList<int> Abbildungsnummern(const QString& text, const QString& praefix)
{
    QList<int> nummern;
    // An empty prefix would match without moving k on, and the loop would not end.
    if (praefix.isEmpty())
        return nummern;
    qsizetype k = text.indexOf(praefix);
    while (k >= 0) {
        nummern.append(Abbildungsnummer(text.mid(k + praefix.size(), 12)));
        k = text.indexOf(praefix, k + praefix.size());
    }
    return nummern;
}
