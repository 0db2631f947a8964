#include "textwindow/speicherform.h"

#include "editions/edition.h"
#include "shared/abbildungsnummer.h"
#include "shared/albumtabelle.h"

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
            ? Abbildungsnummer(t.mid(p + praefix.size(), 3)) - 1
            : -1;
        if (n >= 0) {
            if ((n >= abba.size() || abba.at(n).isEmpty()) && albumnummer >= 1
                && alben.Bildanzahl(albumnummer) >= n + 1) {
                while (abba.size() <= n)
                    abba.append(QString());
                abba[n] = alben.bild(albumnummer, n + 1).Dateiname.toUpper();
            }
            const QString eintrag = n < abba.size() ? abba.at(n) : QString();
            t = t.left(p + 1) + eintrag + t.mid(q);
            // A name is no reference, whatever it holds.
            p += eintrag.size();
        }
        p = t.indexOf(u'[', p + 1);
    }
    return t;
}
