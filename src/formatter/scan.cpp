/*
 * Marks out spans in the box's text, formats them, and reads numbers and trimmed names from plain
 * strings. Token_finden gives a span's start and Spannenende its end; the difference is the length
 * Spanne_formatieren takes. The box's selection is shared state: searching, formatting and
 * inserting move it, while Spannenende only reads. A caller must therefore keep its own positions
 * rather than rely on an earlier selection.
 */
#include "formatter/scan.h"

#include "platform/cp1252.h"
#include "platform/richbox.h"

const QString& Wortmenge()
{
    // Built on the first call and kept, so the returned reference stays valid; the other sets work
    // alike.
    static const QString menge = QStringLiteral(" \t\r\n)");
    return menge;
}

const QString& Namensmenge()
{
    static const QString menge = QStringLiteral("{\t\r\n");
    return menge;
}

const QString& Markierungsmenge()
{
    static const QString menge = QStringLiteral("\t\r\n") + cp1252::zeichen(155);
    return menge;
}

const QString& Suchmenge()
{
    static const QString menge = QStringLiteral("\t\r\n).,") + cp1252::zeichen(183);
    return menge;
}

int Spannenende(const RichBox& puffer, int ab, const QString& menge)
{
    const int n = puffer.length();
    // Starting behind `ab` keeps a span at least one character long, even if its first character
    // is in the set. With Wortmenge and `ab` 0, "#12 x" ends at the blank, position 3.
    for (int i = ab + 1; i < n; ++i) {
        if (menge.contains(puffer.zeichen(i)))
            return i;
    }
    return n;
}

int Token_finden(RichBox& puffer, const QString& token, int ab)
{
    return puffer.find(token, ab, RichBox::FindOption::MatchCase);
}

void Spanne_formatieren(RichBox& puffer, int anfang, int laenge, const QColor& farbe, bool fett)
{
    puffer.setSelStart(anfang);
    puffer.setSelLength(laenge);
    puffer.setSelZeichen({.bold = fett, .farbe = farbe});
}

bool Leerzeichen_vor_Zeilenende(RichBox& puffer, int anfang, int laenge)
{
    const int hinten = anfang + laenge;
    if (puffer.zeichen(hinten) != QLatin1Char('\r') || puffer.zeichen(hinten + 1) != QLatin1Char('\n'))
        return false;
    puffer.setSelStart(anfang);
    puffer.setSelLength(laenge);
    // The span is written anew with its blank, all in the format of its
    // first character; a span in one format only needs the blank, which
    // takes the format of the character before it.
    if (puffer.selEinFormat()) {
        puffer.setSelStart(hinten);
        puffer.setSelText(QStringLiteral(" "));
    } else {
        puffer.setSelText(puffer.selText() + QLatin1Char(' '));
    }
    puffer.setSelStart(anfang);
    return true;
}

void Auswahl_aufheben(RichBox& puffer)
{
    puffer.setSelLength(0);
}

double Zahlenwert(const QString& text)
{
    // The characters that count, blanks, Tabs and LFs left out.
    QString z;
    z.reserve(text.size());
    for (const QChar c : text) {
        // Blanks inside a number go too, so "1 2" reads as 12; a CR stays and ends the number.
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            z.append(c);
    }
    const int n = int(z.size());
    if (n >= 2 && z.at(0) == QLatin1Char('&')) {
        const QChar art = z.at(1).toUpper();
        const int basis = art == QLatin1Char('H') ? 16 : art == QLatin1Char('O') ? 8 : 0;
        if (basis == 0)
            return 0;
        int i = 2;
        // left(basis) cuts the digit list to the base: "&O178" reads octal 17, which is 15, and
        // stops at the 8. No digits or an overflow leave `ok` false and give 0.
        while (i < n && QStringLiteral("0123456789ABCDEF").left(basis).contains(z.at(i).toUpper()))
            ++i;
        bool ok = false;
        const qlonglong wert = z.mid(2, i - 2).toLongLong(&ok, basis);
        return ok ? double(wert) : 0;
    }
    auto ziffer = [&](int i) { return i < n && z.at(i) >= QLatin1Char('0') && z.at(i) <= QLatin1Char('9'); };
    int i = 0;
    if (i < n && (z.at(i) == QLatin1Char('+') || z.at(i) == QLatin1Char('-')))
        ++i;
    const int zahlanfang = i;
    while (ziffer(i))
        ++i;
    if (i < n && z.at(i) == QLatin1Char('.')) {
        ++i;
        while (ziffer(i))
            ++i;
    }
    // A sign or a point alone is no number; ".5" and "5." are.
    if (i == zahlanfang || (i == zahlanfang + 1 && z.at(zahlanfang) == QLatin1Char('.')))
        return 0;
    int ende = i;
    if (i < n && QStringLiteral("EeDd").contains(z.at(i))) {
        int j = i + 1;
        if (j < n && (z.at(j) == QLatin1Char('+') || z.at(j) == QLatin1Char('-')))
            ++j;
        // An exponent counts only with a digit behind it: "3 Eier" is "3Eier" here, so `ende`
        // stays behind the 3.
        if (ziffer(j)) {
            while (ziffer(j))
                ++j;
            ende = j;
        }
    }
    QString zahl = z.left(ende);
    zahl.replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('e'));
    return zahl.toDouble();
}

QString Ohne_Leerzeichen_rechts(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

QString Ohne_Leerzeichen_links(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}
