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

QList<Speicherersetzung> Speicherform_Ersetzungen(const QString& text, QStringList& abba,
                                                  int albumnummer, const Albumtabelle& alben)
{
    const QString praefix = Edition::aktuell().abbildungsverweis;
    QList<Speicherersetzung> ersetzungen;
    qsizetype p = text.indexOf(u'[');
    while (p >= 0) {
        const qsizetype q = text.indexOf(u']', p + 1);
        if (q < 0)
            break;
        const int n = QStringView(text).mid(p, praefix.size()) == praefix
            ? Figurennummer(text.mid(p + praefix.size(), q - p - praefix.size())) - 1
            : -1;
        if (n >= 0) {
            if ((n >= abba.size() || abba.at(n).isEmpty()) && albumnummer >= 1
                && alben.Bildanzahl(albumnummer) >= n + 1) {
                while (abba.size() <= n)
                    abba.append(QString());
                abba[n] = alben.bild(albumnummer, n + 1).Dateiname;
            }
            // A figure nobody can name keeps its number: "[]" would lose the
            // reference for good.
            if (n < abba.size() && !abba.at(n).isEmpty()) {
                ersetzungen.append({p + 1, q - p - 1, abba.at(n)});
                // A name is no reference, whatever it holds.
                p = q;
            }
        }
        p = text.indexOf(u'[', p + 1);
    }
    return ersetzungen;
}

QString Speicherform(const QString& text, QStringList& abba, int albumnummer,
                     const Albumtabelle& alben)
{
    const QList<Speicherersetzung> ersetzungen = Speicherform_Ersetzungen(text, abba, albumnummer, alben);
    if (ersetzungen.isEmpty())
        return text;
    // Built from the front in one go: a large key holds many references.
    QString t;
    t.reserve(text.size());
    qsizetype bis = 0;
    for (const Speicherersetzung& e : ersetzungen) {
        t += QStringView(text).mid(bis, e.anfang - bis);
        t += e.name;
        bis = e.anfang + e.laenge;
    }
    t += QStringView(text).mid(bis);
    return t;
}
