#include "formatter/markup.h"

#include "formatter/formatierlauf.h"
#include "formatter/namenspruefung.h"
#include "formatter/scan.h"
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/richbox.h"

namespace {

// The next `zeichen` at or after `ab`, or -1, the selection left as it is.
int Zeichen_suchen(RichBox& puffer, QChar zeichen, int ab)
{
    return puffer.find(QString(zeichen), ab, RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight);
}

// The end of a ">>>" reference at `p`: behind the closing quote of a quoted
// target, else where the word after the first character behind ">>>" ends.
// A quoted target without a closing quote runs to the end of its line, the
// blanks and Tabs before the line end left out: the blank a run puts before
// the line end must not become part of the span, or every further run would
// find the span before the line end again and add another.
int Verweisende(RichBox& puffer, int p)
{
    const int n = puffer.length();
    const int nach = p + 3;
    if (nach < n && puffer.zeichen(nach) == QLatin1Char('"')) {
        const int schluss = Zeichen_suchen(puffer, QLatin1Char('"'), nach + 1);
        if (schluss >= 0)
            return schluss + 1;
        int ende = nach + 1;
        while (ende < n && puffer.zeichen(ende) != QLatin1Char('\r') && puffer.zeichen(ende) != QLatin1Char('\n'))
            ++ende;
        while (ende > nach + 1
               && (puffer.zeichen(ende - 1) == QLatin1Char(' ') || puffer.zeichen(ende - 1) == QLatin1Char('\t')))
            --ende;
        return ende;
    }
    return Spannenende(puffer, nach, Wortmenge());
}

// Spans that run from a token to the first character of a terminator set,
// coloured and bold: lead anchors and "+++" references.
void Wortspannen_formatieren(Formatierlauf& lauf, const QString& token, const QColor& farbe,
                             bool leerzeichen)
{
    RichBox& puffer = lauf.puffer;
    int ab = 0;
    int p;
    while ((p = Token_finden(puffer, token, ab)) >= 0 && Lauf_weiter(lauf, p)) {
        const int ende = Spannenende(puffer, p, Wortmenge());
        if (leerzeichen)
            Leerzeichen_vor_Zeilenende(puffer, p, ende - p);
        Spanne_formatieren(puffer, p, ende - p, farbe);
        Auswahl_aufheben(puffer);
        ab = p + 1;
    }
}

void Zeichen_faerben(RichBox& puffer, int position, const QColor& farbe)
{
    puffer.setSelStart(position);
    puffer.setSelLength(1);
    puffer.setSelColor(farbe);
}

} // namespace

void Leitziffern_formatieren(Formatierlauf& lauf)
{
    Wortspannen_formatieren(lauf, QStringLiteral("#"), Farben::palette(9), false);
}

void Ergebnis_faerben(Formatierlauf& lauf, Ergebniswerte& w)
{
    RichBox& puffer = lauf.puffer;
    RichBox::Zeichenwerte werte{.bold = true};
    if (!w.Nur_fett)
        werte.farbe = w.Namensfarbe;
    puffer.setSelZeichen(werte);
    puffer.setSelLength(0);
    puffer.setSelColor(Farben::palette(0));
}

void Zeiger_einfuegen(Formatierlauf& lauf, Ergebniswerte& w)
{
    if (Zahlenwert(w.Zeigerwert) <= 0)
        return;
    RichBox& puffer = lauf.puffer;
    int ende = Zeichen_suchen(puffer, QLatin1Char('\r'), puffer.selStart());
    if (ende < 0)
        ende = puffer.length();
    // The pointer is plain black whatever the text before it shows: set the
    // format at the caret where it goes in, not before the caret moves there.
    puffer.setSelStart(ende);
    puffer.setSelBold(false);
    puffer.setSelColor(Farben::palette(0));
    const QString zeiger = QStringLiteral(" {") + w.Zeigerwert + QLatin1Char('}');
    puffer.setSelText(zeiger);
    w.Ergebnisposition = ende + int(zeiger.size()) - 1;
    lauf.Anzeige_geaendert = true;
}

void Ergebnisse_formatieren(Formatierlauf& lauf)
{
    RichBox& puffer = lauf.puffer;
    Ergebniswerte w;
    w.Namensfarbe = Farben::palette(0);
    int ab = 0;
    int p;
    while ((p = Token_finden(puffer, QStringLiteral("..."), ab)) >= 0 && Lauf_weiter(lauf, p)) {
        w.Ergebnisposition = p;
        w.Nur_fett = false;

        // The result word and the blank before a line end.
        const int wortende = Spannenende(puffer, p, Wortmenge());
        w.Ergebnisanfang = p;
        w.Ergebnislaenge = wortende - p;
        Leerzeichen_vor_Zeilenende(puffer, p, w.Ergebnislaenge);
        puffer.setSelStart(p);
        puffer.setSelLength(w.Ergebnislaenge);
        w.Gattungstext = puffer.selText().mid(3);

        // The rest of the line up to a pointer or a Tab belongs to the result.
        const int spannenende = Spannenende(puffer, wortende - 1, Namensmenge());
        puffer.setSelStart(p);
        puffer.setSelLength(spannenende - p);
        w.Ergebnisname = Ohne_Leerzeichen_rechts(puffer.selText().mid(3));

        w.Meldungsrest.clear();
        w.Artname_vorhanden = false;
        w.Kurzweg = Zahlenwert(w.Gattungstext) != 0 || w.Gattungstext.size() < 2;
        Namen_pruefen(lauf, w);

        Ergebnis_faerben(lauf, w);
        Zeiger_einfuegen(lauf, w);
        ab = w.Ergebnisposition + 1;
    }
    Namenspruefung_beenden(lauf);
}

void Verweise_formatieren(Formatierlauf& lauf)
{
    RichBox& puffer = lauf.puffer;
    int ab = 0;
    int p;
    while ((p = Token_finden(puffer, QStringLiteral(">>>"), ab)) >= 0 && Lauf_weiter(lauf, p)) {
        const int ende = Verweisende(puffer, p);
        Leerzeichen_vor_Zeilenende(puffer, p, ende - p);
        Spanne_formatieren(puffer, p, ende - p, Farben::palette(9));
        Auswahl_aufheben(puffer);
        ab = p + 1;
    }
}

void Plusverweise_formatieren(Formatierlauf& lauf)
{
    Wortspannen_formatieren(lauf, QStringLiteral("+++"), Farben::palette(12), true);
}

void Markierungen_formatieren(Formatierlauf& lauf)
{
    RichBox& puffer = lauf.puffer;
    const QColor weiss = Farben::palette(15);
    int ab = 0;
    int p;
    while ((p = Token_finden(puffer, QString(cp1252::zeichen(139)), ab)) >= 0 && Lauf_weiter(lauf, p)) {
        const int ende = Spannenende(puffer, p, Markierungsmenge());
        // The marks vanish on the white page; the text between them is bold.
        Zeichen_faerben(puffer, p, weiss);
        Spanne_formatieren(puffer, p + 1, ende - p - 1, Farben::palette(0));
        if (ende < puffer.length())
            Zeichen_faerben(puffer, ende, weiss);
        Auswahl_aufheben(puffer);
        ab = ende + 1;
    }
}

void Websuche_formatieren(Formatierlauf& lauf)
{
    RichBox& puffer = lauf.puffer;
    int ab = 0;
    int p;
    while ((p = Token_finden(puffer, QString(cp1252::zeichen(183)), ab)) >= 0 && Lauf_weiter(lauf, p)) {
        const int ende = Spannenende(puffer, p, Suchmenge());
        // The terminator belongs to the span.
        Spanne_formatieren(puffer, p, ende - p + 1, Farben::palette(2));
        Auswahl_aufheben(puffer);
        ab = ende + 1;
    }
}
