#include "textwindow/speicherform.h"

#include "editions/edition.h"
#include "shared/abbildungsnummer.h"
#include "shared/albumtabelle.h"

namespace {

// The figure number of the text behind the prefix, or 0 for none: figures
// run to 999, so four digits and more are no reference (reading only the
// first three would name another figure).
int Figurennummer(const QString& hinten)
{
    qsizetype i = 0;
    while (i < hinten.size() && hinten.at(i) == u' ')
        ++i;
    qsizetype ziffern = 0;
    while (i + ziffern < hinten.size() && hinten.at(i + ziffern).isDigit())
        ++ziffern;
    return ziffern > 3 ? 0 : Abbildungsnummer(hinten.left(i + ziffern));
}

} // namespace

QString Speicherform(const QString& text, QStringList& abba, int albumnummer,
                     const Albumtabelle& alben)
{
    const QString praefix = Edition::aktuell().abbildungsverweis;
    QString t = text;
    qsizetype p = t.indexOf(u'[');
    while (p >= 0) {
        const qsizetype q = t.indexOf(u']', p + 1);
        if (q < 0)
            break;
        const int n = QStringView(t).mid(p, praefix.size()) == praefix
            ? Figurennummer(t.mid(p + praefix.size(), q - p - praefix.size())) - 1
            : -1;
        if (n >= 0) {
            if ((n >= abba.size() || abba.at(n).isEmpty()) && albumnummer >= 1
                && alben.Bildanzahl(albumnummer) >= n + 1) {
                while (abba.size() <= n)
                    abba.append(QString());
                abba[n] = alben.bild(albumnummer, n + 1).Dateiname.toUpper();
            }
            const QString eintrag = n < abba.size() ? abba.at(n) : QString();
            // A figure nobody can name keeps its number: "[]" would lose the
            // reference for good.
            if (eintrag.isEmpty()) {
                p = t.indexOf(u'[', p + 1);
                continue;
            }
            t = t.left(p + 1) + eintrag + t.mid(q);
            // A name is no reference, whatever it holds.
            p += eintrag.size();
        }
        p = t.indexOf(u'[', p + 1);
    }
    return t;
}
