#include "html/zellen.h"

namespace {

const QLatin1String kBr("<BR>");

enum class Fett { Keins, Klammer, Doppelpunkt };

QString letzteZeile(const QString& vorn)
{
    const qsizetype br = vorn.lastIndexOf(kBr);
    return br < 0 ? vorn : vorn.mid(br + kBr.size());
}

// "<B>" before the line and "</B>" right behind its first "):".
QString klammerFett(const QString& zeile)
{
    const qsizetype p = zeile.indexOf(QLatin1String("):"));
    if (p < 0)
        return zeile;
    return QLatin1String("<B>") + zeile.left(p + 2) + QLatin1String("</B>") + zeile.mid(p + 2);
}

// The part before the first ":" in bold when it has two characters or more.
QString doppelpunktFett(const QString& zeile)
{
    const qsizetype p = zeile.indexOf(u':');
    if (p < 2)
        return zeile;
    return QLatin1String("<B>") + zeile.left(p) + QLatin1String("</B>") + zeile.mid(p);
}

// Replaces every `form` by "<BR>", front to back. In the label cell each
// line ending there first gets its label in bold; a last line after a label
// line of the "):" kind is bolded by the same rule.
void umbrechen(QString& zelle, QLatin1String form, Fett fett)
{
    // Most cells hold no line break of a kind: they stay as they are.
    if (!zelle.contains(form))
        return;
    QString aus;
    qsizetype von = 0;
    bool ersetzt = false;
    QString zeileDavor;
    for (qsizetype p = zelle.indexOf(form); p >= 0; p = zelle.indexOf(form, von)) {
        QString vorn = zelle.mid(von, p - von);
        if (fett != Fett::Keins) {
            // The front's last line may begin in what was already written.
            const QString ganzeVorn = aus + vorn;
            const QString zeile = letzteZeile(ganzeVorn);
            const QString neu = fett == Fett::Klammer ? klammerFett(zeile) : doppelpunktFett(zeile);
            aus = ganzeVorn.left(ganzeVorn.size() - zeile.size()) + neu;
            vorn.clear();
            zeileDavor = zeile;
        }
        aus += vorn + kBr;
        von = p + form.size();
        ersetzt = true;
    }
    QString rest = zelle.mid(von);
    if (fett != Fett::Keins && ersetzt && rest > QLatin1String(" ")
        && zeileDavor.contains(QLatin1String("):")))
        rest = klammerFett(rest);
    zelle = aus + rest;
}

void umbruecheDeutsch(QString& zelle, bool beschriftung)
{
    umbrechen(zelle, QLatin1String("\r\n\r\n"), beschriftung ? Fett::Doppelpunkt : Fett::Keins);
    umbrechen(zelle, QLatin1String("\r\n"), beschriftung ? Fett::Klammer : Fett::Keins);
    umbrechen(zelle, QLatin1String("\n"), beschriftung ? Fett::Doppelpunkt : Fett::Keins);
}

void umbruecheEnglisch(QString& zelle)
{
    zelle.replace(QLatin1String("\r\n\r\n"), QLatin1String("</P><P>"));
    zelle.replace(QLatin1String("\r\n"), QLatin1String("</P><P>"));
    zelle.replace(u'\n', kBr);
}

} // namespace

void Leitziffer_HTML(Tabellenzeile& zeile, int k, const Verweiskontext& kontext)
{
    QString& text = zeile.Textzelle.Inhalt;
    QString& bild = zeile.Bildzelle.Inhalt;
    text = Verweise_HTML(text, kontext);
    if (kontext.englisch) {
        umbruecheEnglisch(text);
        if (!bild.isEmpty()) {
            bild = Verweise_HTML(bild, kontext);
            umbruecheEnglisch(bild);
        }
        QString& nummer = zeile.Nummernzelle.Inhalt;
        if (!nummer.isEmpty())
            nummer = QLatin1String("<B>") + nummer + QLatin1String("</B>");
        return;
    }
    umbruecheDeutsch(text, false);
    if (bild.isEmpty())
        return;
    bild = Verweise_HTML(bild, kontext);
    umbruecheDeutsch(bild, k == 2);
    if (k == 2 && !bild.contains(kBr))
        bild = klammerFett(bild);
}
