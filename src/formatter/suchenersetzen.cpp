#include "formatter/suchenersetzen.h"

#include "platform/cp1252.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// The occurrences between two calls of a replace run's progress.
constexpr int kFundeJeSchritt = 64;

bool istSymbolzeichen(QChar c)
{
    const int code = cp1252::code(c);
    return code == 131 || code == 159 || (code >= 161 && code <= 165);
}

bool istZeilenende(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The replacement under the case rule: without the case option its first
// character takes the case of the occurrence's first character (a character
// without case, a digit say, counts as a capital).
QString nachFall(const QString& ersetzung, QChar erstesDesFunds, bool grossKlein)
{
    if (grossKlein || ersetzung.isEmpty()) {
        return ersetzung;
    }
    QString ergebnis = ersetzung;
    ergebnis[0] = Gross(erstesDesFunds) == erstesDesFunds ? Gross(ergebnis[0]) : Klein(ergebnis[0]);
    return ergebnis;
}

void zeichenKlein(RichBox& box, int position)
{
    const QChar c = box.zeichen(position);
    if (c.isNull() || Klein(c) == c) {
        return;
    }
    box.setSelStart(position);
    box.setSelLength(1);
    box.setSelText(QString(Klein(c)));
}

// A figure name such as "[ABB3.JPG]" is never changed: the occurrence lies
// between a "[" and a "]" of the same line.
bool inAbbildungsverweis(const RichBox& box, int anfang, int laenge)
{
    bool offen = false;
    for (int i = anfang - 1; i >= 0; --i) {
        const QChar c = box.zeichen(i);
        if (c == u']' || istZeilenende(c)) {
            break;
        }
        if (c == u'[') {
            offen = true;
            break;
        }
    }
    if (!offen) {
        return false;
    }
    for (int i = anfang + laenge; i < box.length(); ++i) {
        const QChar c = box.zeichen(i);
        if (c == u']') {
            return true;
        }
        if (c == u'[' || istZeilenende(c)) {
            return false;
        }
    }
    return false;
}

// A word glued to the end of a replacement is written small, unless it is,
// with the character that ends it, an abbreviation of the list.
void angehaengtesWortKlein(RichBox& box, int ende, const QStringList& abkuerzungen)
{
    if (!Hat_Gross_Klein(box.zeichen(ende))) {
        return;
    }
    int laenge = 1;
    while (Hat_Gross_Klein(box.zeichen(ende + laenge - 1)) && ende + laenge < box.length()) {
        ++laenge;
    }
    const QString wort = box.ausschnitt(ende, laenge) + u'|';
    for (qsizetype i = abkuerzungen.size() - 1; i >= 0; --i) {
        if (abkuerzungen.at(i).startsWith(wort)) {
            return;
        }
    }
    zeichenKlein(box, ende);
}

// The share of a run over the whole text that its fill of the work box
// takes, in percent; the replacing takes the rest.
constexpr qint64 kAnteilFuellen = 40;
// Steps of the count within one percent.
constexpr qint64 kSchritteJeProzent = 10000;

// A run without a popup over `text`, the raw-text box's whole text or its
// selection, in a work box of its own with the raw-text box's font, filled
// paragraph by paragraph: a large text is never put into a box in one go
// before the run can show how far it came. The number of replacements, -1
// when `fortschritt` cancelled the run; then nothing is left to write.
int ohneMenueErsetzen(RichBox& arbeit, const QString& text, const Suchvorgabe& vorgabe,
                      const QStringList& abkuerzungen, const Auswahlmenue& menue,
                      const Ersetzfortschritt& fortschritt)
{
    // erledigt of gesamt of the part from `von` to `bis` percent, counted
    // over the whole run.
    const auto melden = [&fortschritt](qint64 von, qint64 bis, qint64 erledigt, qint64 gesamt) {
        if (!fortschritt)
            return true;
        gesamt = std::max<qint64>(1, gesamt);
        erledigt = std::clamp<qint64>(erledigt, 0, gesamt);
        return fortschritt(von * kSchritteJeProzent + (bis - von) * kSchritteJeProzent * erledigt / gesamt,
                           100 * kSchritteJeProzent);
    };
    if (!arbeit.setTextAus(text, [&](int bisher) { return melden(0, kAnteilFuellen, bisher, text.size()); }))
        return -1;
    const int gemacht = Im_Arbeitstext_ersetzen(arbeit, vorgabe, abkuerzungen, menue,
                                                [&](qint64 erledigt, qint64 gesamt) {
                                                    return melden(kAnteilFuellen, 100, erledigt, gesamt);
                                                });
    // The count's end: the writing of the result cannot be cancelled.
    if (gemacht < 0 || !melden(100, 100, 1, 1))
        return -1;
    return gemacht;
}

} // namespace

RichBox::FindOptions Suchoptionen(bool grossKlein)
{
    return grossKlein ? RichBox::FindOptions(RichBox::FindOption::MatchCase) : RichBox::FindOptions();
}

bool Hat_Gross_Klein(QChar c)
{
    return !istSymbolzeichen(c) && c.toUpper() != c.toLower();
}

QChar Klein(QChar c)
{
    return istSymbolzeichen(c) ? c : c.toLower();
}

QChar Gross(QChar c)
{
    return istSymbolzeichen(c) ? c : c.toUpper();
}

int Weitersuchen(RichBox& roh, const Suchvorgabe& vorgabe)
{
    return roh.find(vorgabe.suchtext, roh.selStart() + 1, Suchoptionen(vorgabe.grossKlein));
}

bool Auswahl_ersetzen(RichBox& roh, const Suchvorgabe& vorgabe)
{
    if (roh.selLength() == 0) {
        return false;
    }
    const QString neu = nachFall(vorgabe.ersetzung, roh.selText().at(0), vorgabe.grossKlein);
    RichBox::Stapel stapel(roh);
    roh.setSelText(neu);
    if (!neu.isEmpty() && Hat_Gross_Klein(neu.back())) {
        zeichenKlein(roh, roh.selStart());
    }
    return true;
}

QStringList Auswahlliste(const QString& ersetzung, bool alternativen)
{
    if (!alternativen) {
        return {ersetzung};
    }
    // "Überspringen" has always been German in both editions.
    return ersetzung.split(u'|')
           + QStringList{QStringLiteral("-"), QStringLiteral("Überspringen"), QStringLiteral("-"),
                         QCoreApplication::translate("Suchlauf", "Abbrechen")};
}

QString Ersetzen_mit_Auswahl(RichBox& arbeit, const QString& text, const Suchvorgabe& vorgabe,
                             const QStringList& abkuerzungen, const Auswahlmenue& menue,
                             int* ersetzungen, const Ersetzfortschritt& fortschritt)
{
    arbeit.setText(text);
    const int gemacht = Im_Arbeitstext_ersetzen(arbeit, vorgabe, abkuerzungen, menue, fortschritt);
    if (ersetzungen) {
        *ersetzungen = gemacht;
    }
    return arbeit.text();
}

int Im_Arbeitstext_ersetzen(RichBox& arbeit, const Suchvorgabe& vorgabe,
                            const QStringList& abkuerzungen, const Auswahlmenue& menue,
                            const Ersetzfortschritt& fortschritt)
{
    const bool alternativen =
        vorgabe.ersetzung.contains(u'|')
        && arbeit.find(vorgabe.suchtext, 0,
                       Suchoptionen(vorgabe.grossKlein) | RichBox::FindOption::NoHighlight) >= 0;
    const QStringList eintraege = Auswahlliste(vorgabe.ersetzung, alternativen);
    const int anzahlAlternativen = alternativen ? int(eintraege.size()) - 4 : 1;
    int gemacht = 0;
    {
        // The popup runs an event loop, in which the shown work box must be
        // laid out; without it the whole run is one edit.
        std::optional<RichBox::Stapel> stapel;
        if (!alternativen) {
            stapel.emplace(arbeit);
        }
        int ab = 0;
        int funde = 0;
        while (true) {
            const int p = arbeit.find(vorgabe.suchtext, ab, Suchoptionen(vorgabe.grossKlein));
            if (p < 0) {
                break;
            }
            if (fortschritt && ++funde % kFundeJeSchritt == 0 && !fortschritt(p, arbeit.length())) {
                return -1;
            }
            const int fundlaenge = arbeit.selLength();
            if (inAbbildungsverweis(arbeit, p, fundlaenge)) {
                ab = p + 1;
                continue;
            }
            QString ersetzung = eintraege.front();
            if (alternativen) {
                const int m = menue(eintraege, p);
                if (m == anzahlAlternativen + 2) {
                    ab = p + 1;
                    continue;
                }
                if (m < 1 || m > anzahlAlternativen) {
                    break;
                }
                ersetzung = eintraege.at(m - 1);
            }
            const QString neu = nachFall(ersetzung, arbeit.zeichen(p), vorgabe.grossKlein);
            arbeit.setSelStart(p);
            arbeit.setSelLength(fundlaenge);
            arbeit.setSelText(neu);
            const int ende = p + int(neu.size());
            if (!neu.isEmpty() && Hat_Gross_Klein(neu.back())) {
                angehaengtesWortKlein(arbeit, ende, abkuerzungen);
            }
            if (!ersetzung.isEmpty() && Hat_Gross_Klein(ersetzung.front())
                && ersetzung.front().isUpper() && p > 0 && Hat_Gross_Klein(arbeit.zeichen(p - 1))) {
                zeichenKlein(arbeit, p - 1);
                zeichenKlein(arbeit, p);
            }
            ++gemacht;
            ab = ende;
        }
    }
    return gemacht;
}

bool Nur_Leitziffer(const QString& auswahl)
{
    return auswahl.size() > 1 && auswahl.front() == u'#'
        && std::all_of(auswahl.begin() + 1, auswahl.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int Alle_ersetzen(RichBox& roh, RichBox& arbeit, const Suchvorgabe& vorgabe,
                  const QStringList& abkuerzungen, const Auswahlmenue& menue,
                  const Ersetzfortschritt& fortschritt)
{
    int gemacht = 0;
    const bool ganz = roh.selLength() == 0 || Nur_Leitziffer(roh.selText());
    const int anfang = roh.selStart();
    QString ergebnis;
    if (vorgabe.ersetzung.contains(u'|')) {
        ergebnis = Ersetzen_mit_Auswahl(arbeit, ganz ? roh.text() : roh.selText(), vorgabe, abkuerzungen, menue,
                                        &gemacht, fortschritt);
        if (gemacht > 0 && ganz)
            roh.setText(ergebnis);
    } else {
        RichBox eigene;
        eigene.setFont(roh.font());
        gemacht = ohneMenueErsetzen(eigene, ganz ? roh.text() : roh.selText(), vorgabe, abkuerzungen, menue,
                                    fortschritt);
        // The raw-text box takes the whole text's document as it is.
        if (gemacht > 0 && ganz)
            roh.uebernehmen(eigene);
        else if (gemacht > 0)
            ergebnis = eigene.text();
    }
    if (gemacht <= 0 || ganz)
        return gemacht;
    RichBox::Stapel stapel(roh);
    roh.setSelText(ergebnis);
    roh.setSelStart(anfang);
    roh.setSelLength(int(ergebnis.size()));
    return gemacht;
}
