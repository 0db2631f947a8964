#include "formatter/scan.h"

#include "platform/cp1252.h"
#include "platform/richbox.h"

const QString& Wortmenge()
{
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

int Spannenende(const QString& text, int ab, const QString& menge)
{
    const int n = static_cast<int>(text.size());
    for (int i = ab + 1; i < n; ++i) {
        if (menge.contains(text.at(i)))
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
    puffer.setSelColor(farbe);
    puffer.setSelBold(fett);
}

bool Leerzeichen_vor_Zeilenende(RichBox& puffer, int anfang, int laenge)
{
    const QString text = puffer.text();
    const int hinten = anfang + laenge;
    if (hinten + 1 >= text.size() || text.at(hinten) != QLatin1Char('\r')
        || text.at(hinten + 1) != QLatin1Char('\n'))
        return false;
    puffer.setSelStart(anfang);
    puffer.setSelLength(laenge);
    puffer.setSelText(puffer.selText() + QLatin1Char(' '));
    puffer.setSelStart(anfang);
    return true;
}

void Auswahl_aufheben(RichBox& puffer)
{
    puffer.setSelLength(0);
}
