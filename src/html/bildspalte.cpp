/*
 * Turns the figure labels in one table row into the HTML table of its figure cell. The lead text
 * is read for labels, each accepted figure passes the webkopie callback and is scaled to the
 * column, the figures are broken into lines by their shown widths, and the markup replaces the
 * cell's content. The marks in the shared Abbildungsstand remember which figures have been listed,
 * so rows have to be handled from top to bottom for the repeat rule to work. The English edition
 * puts captions in a row above the pictures, the other one below each picture.
 */
#include "html/bildspalte.h"

#include "html/seitenhilfen.h"
#include "platform/pfad.h"

#include <algorithm>
#include <cmath>

namespace {

const QLatin1String kLabel("[Abb.");

// One figure on its way from label to table cell, its number counted from 1. A skipped one keeps
// the default size, 0 by 0 and not unskaliert.
struct Gelistet
{
    int nummer = 0;
    Bildmass mass;
    bool uebersprungen = false;
};

// The figure number of a well-formed label "[Abb." digits "]" at `a`; 0 for
// anything else. `ende` is set to the position of its "]".
int labelNummer(const QString& text, qsizetype a, qsizetype& ende)
{
    ende = a;
    if (!QStringView(text).mid(a).startsWith(kLabel))
        return 0;
    qsizetype p = a + kLabel.size();
    int nummer = 0;
    // Digits of other scripts are refused. The bound prevents overflow: "[Abb.1234567]" stops at
    // 123456, the 7 is no "]", and the result is 0.
    while (p < text.size() && text[p].isDigit() && text[p].unicode() < 128 && nummer < 100000)
        nummer = nummer * 10 + text[p++].digitValue();
    if (p == a + kLabel.size() || p >= text.size() || text[p] != u']')
        return 0;
    ende = p;
    return nummer;
}

QString label(int nummer)
{
    return kLabel + QString::number(nummer) + u']';
}

// The figures row `k` lists, in order; marks them "2".
QList<Gelistet> auflisten(const QList<Tabellenzeile>& zeilen, int k, Abbildungsstand& s)
{
    QList<Gelistet> liste;
    const QString& text = zeilen[k].Textzelle.Inhalt;
    for (qsizetype a = text.indexOf(u'['); a >= 0; a = text.indexOf(u'[', a + 1)) {
        qsizetype ende = a;
        const int n = labelNummer(text, a, ende);
        // A label typed into the raw text may name a number the figure list
        // does not hold, while the album still has a picture there.
        if (n < 1 || n > s.bilder.size() || n > s.liste.size())
            continue;
        a = ende;
        const auto schonDa = [&] {
            for (const Gelistet& g : liste)
                if (g.nummer == n)
                    return true;
            return false;
        };
        // Marks are compared as text. A second label in the same row also gets here, since the
        // first one set the mark, and schonDa drops it.
        if (s.marken[n - 1] >= QLatin1String("2")) {
            // Listed in an earlier row: again only when neither of the two
            // rows above links it.
            bool darueber = false;
            for (int j = k - 2; j < k; ++j)
                darueber = darueber || (j >= 0 && zeilen[j].Textzelle.Inhalt.contains(label(n)));
            if (darueber || schonDa())
                continue;
        }
        s.marken[n - 1] = QStringLiteral("2");
        liste.append({n, {}, false});
    }
    return liste;
}

// The same rounding serves the written attributes and the line breaking, so both work with equal
// widths.
int ganz(float wert)
{
    return int(std::floor(wert));
}

// The English edition asks for a link file for every entry, the other only for a .TXT entry;
// without one, an absolute path there shrinks to its file name.
QString bildpfad(Abbildungsstand& s, const QString& f)
{
    if (s.englisch) {
        if (const auto link = s.linkdatei(f))
            return *link;
        return Abbildungsadresse(s, f);
    }
    if (f.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive)) {
        if (const auto link = s.linkdatei(f))
            return *link;
    }
    if (Pfad::istAbsolut(f))
        return Pfad::dateiname(f);
    return Abbildungsadresse(s, f);
}

QString zelle(Abbildungsstand& s, const Gelistet& g, bool englisch)
{
    const Albumbild& bild = s.bilder[g.nummer - 1];
    const QString f = s.liste.value(g.nummer - 1);
    const QString H = QString::number(ganz(g.mass.hoehe));
    const QString W = QString::number(ganz(g.mass.breite));
    const QString pfad = bildpfad(s, f);
    QString z = QLatin1String("<TD HEIGHT=") + H
                + (englisch ? QLatin1String(" ALIGN=left VALIGN=top WIDTH=")
                            : QLatin1String(" ALIGN=center VALIGN=middle WIDTH="))
                + W
                + (g.mass.unskaliert ? QLatin1String("><IMG HEIGHT=")
                                     : QLatin1String("><IMG style=\"cursor:pointer;\" HEIGHT="))
                + H + QLatin1String(" WIDTH=") + W;
    if (!g.mass.unskaliert) {
        // The script gets the recorded size, not the shown one. Each branch leaves a quote open
        // for the next piece, giving picDivShow('path','600','800') in English and
        // picDivShow(this.src,'600','800') otherwise.
        z += englisch ? QLatin1String(" onmousedown=\"picDivShow('") + Seitenhilfen::Skripttext(pfad)
                      : QLatin1String(" onmousedown=\"picDivShow(this.src,'") + QString::number(bild.Hoehe);
        if (englisch)
            z += QLatin1String("','") + QString::number(bild.Hoehe);
        z += QLatin1String("','") + QString::number(bild.Breite) + QLatin1String("');\" onmouseup=\"picDivHide();\"");
    }
    z += QLatin1String(" SRC=\"") + Seitenhilfen::Attribut(pfad) + QLatin1String("\" BORDER=0 ALT=\"")
         + Seitenhilfen::Attribut(Alt_Text(s.englisch ? f : Pfad::dateiname(Pfad::nativ(f))));
    if (englisch)
        return z + QLatin1String("\"></TD>");
    const QString n = QString::number(g.nummer);
    return z + QLatin1String("\"><BR><SPAN CLASS=\"info\"><A NAME=\"bIld") + n + QLatin1String("\">Abb.") + n
           + QLatin1String("</A></SPAN></TD>");
}

// Carries the anchors that zelle leaves out in English. The cell widths match those of the picture
// row below, which keeps captions over their pictures.
QString englischeUnterschriften(const QList<Gelistet>& zeile)
{
    QString z = QLatin1String("<TR VALIGN=TOP ALIGN=LEFT>");
    for (const Gelistet& g : zeile) {
        const QString n = QString::number(g.nummer);
        z += QLatin1String("<TD ALIGN=center WIDTH=") + QString::number(ganz(g.mass.breite))
             + QLatin1String("><P><FONT SIZE=-1><A NAME=\"bIld") + n + QLatin1String("\">fig.") + n
             + QLatin1String("</A></FONT></P></TD>");
    }
    return z + QLatin1String("</TR>");
}

} // namespace

// Shrinks and never enlarges: for a positive spalte a factor is taken only when a side exceeds its
// limit, so a size of 0 is never a divisor. With spalte 400, a single picture 800 high and 400
// wide gets the factor 200 / 800 and is shown 200 by 100.
Bildmass Bildmass_berechnen(int h, int w, int spalte, bool eine)
{
    const float P = float(spalte);
    const float halb = P / 2.0f;
    const auto faktor = [](double zaehler, double nenner) { return float(zaehler / nenner); };
    float s = 1;
    bool unskaliert = false;
    if (eine) {
        if (h > w) {
            unskaliert = !(h > halb || w > P);
            if (!unskaliert)
                s = faktor(halb, h);
        } else if (w > P) {
            // Half the column limits the height, the full column the width. With spalte 400, 400
            // high and 1600 wide: 200 / 400 leaves a width of 800, too much, so 400 / 1600 applies
            // and gives 100 by 400.
            if (h <= halb) {
                s = faktor(P, w);
            } else {
                s = faktor(halb, h);
                if (float(double(s) * w) > P)
                    s = faktor(P, w);
            }
        } else {
            unskaliert = h <= halb;
            if (!unskaliert)
                s = faktor(halb, h);
        }
    } else if (h > w) {
        unskaliert = h <= halb;
        if (!unskaliert)
            s = faktor(halb, h);
    } else {
        // Here w is at least h, so bringing w down to half the column limits both sides.
        unskaliert = h <= halb && w <= halb;
        if (!unskaliert)
            s = faktor(halb, w);
    }
    return {float(double(s) * h), float(double(s) * w), unskaliert};
}

QString Alt_Text(const QString& eintrag)
{
    const qsizetype trenner = std::max(eintrag.lastIndexOf(u'\\'), eintrag.lastIndexOf(u'/'));
    const qsizetype punkt = eintrag.lastIndexOf(u'.');
    QString alt = punkt > trenner ? eintrag.left(punkt) : eintrag;
    const qsizetype erster = alt.indexOf(u'_');
    // "Haus_alt_2.jpg" becomes "Haus alt".
    if (erster >= 0) {
        alt[erster] = u' ';
        const qsizetype zweiter = alt.indexOf(u'_', erster + 1);
        if (zweiter >= 0)
            alt.truncate(zweiter);
    }
    return alt;
}

void Bildspalte_erzeugen(QList<Tabellenzeile>& zeilen, int k, Abbildungsstand& s, int spalte,
                         const std::function<Webkopie(int)>& webkopie)
{
    QList<Gelistet> liste = auflisten(zeilen, k, s);
    if (liste.isEmpty())
        return;
    for (Gelistet& g : liste) {
        // The callback runs before the picture is read, so sizes it changes in s.bilder take
        // effect. The count passed below includes skipped figures: of two with one skipped, the
        // other is still sized as one of several.
        g.uebersprungen = webkopie(g.nummer) == Webkopie::Uebersprungen;
        const Albumbild& bild = s.bilder[g.nummer - 1];
        if (!g.uebersprungen)
            g.mass = Bildmass_berechnen(bild.Hoehe, bild.Breite, spalte, liste.size() == 1);
    }
    // Lines: figures while their shown widths together fit the column.
    QList<QList<Gelistet>> zeilenListe;
    int breite = 0;
    for (const Gelistet& g : liste) {
        const int w = ganz(g.mass.breite);
        // With spalte 400, widths 200, 150 and 100 give a line of two and a line of one. A figure
        // wider than the column still gets a line, and no line stays empty.
        if (zeilenListe.isEmpty() || breite + w > spalte) {
            zeilenListe.append(QList<Gelistet>());
            breite = 0;
        }
        zeilenListe.last().append(g);
        breite += w;
    }
    const QString P = QString::number(spalte);
    QString z = QLatin1String("<TABLE WIDTH=") + P + QLatin1String(" BORDER=0 CELLSPACING=0 CELLPADDING=0 ALIGN=LEFT>");
    for (const QList<Gelistet>& zeile : zeilenListe) {
        if (s.englisch) {
            z += QLatin1String("<TR VALIGN=TOP ALIGN=LEFT><TD VALIGN=TOP><TABLE WIDTH=452 BORDER=0 CELLSPACING=0 "
                               "CELLPADDING=0 ALIGN=LEFT>")
                 + englischeUnterschriften(zeile) + QLatin1String("<TR VALIGN=TOP ALIGN=LEFT>");
            for (const Gelistet& g : zeile)
                z += zelle(s, g, true);
            z += QLatin1String("</TR></TABLE></TD></TR>");
            continue;
        }
        z += QLatin1String("<TR VALIGN=TOP ALIGN=LEFT><TD VALIGN=TOP><TABLE WIDTH=") + P
             + QLatin1String(" BORDER=0 CELLSPACING=0 CELLPADDING=0 ALIGN=LEFT><TR VALIGN=TOP ALIGN=CENTER>");
        for (const Gelistet& g : zeile)
            z += zelle(s, g, false);
        if (zeile.size() == 1)
            z += QLatin1String("<TD>&nbsp;</TD>");
        z += QLatin1String("</TR></TABLE></TD></TR>");
    }
    zeilen[k].Bildzelle.Inhalt = z + QLatin1String("</TABLE>");
}
