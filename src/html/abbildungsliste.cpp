/*
 * Rebuilds a key's figure list from its raw text, checks an album against such a list, and takes
 * over names found on disk. The scan walks the brackets in text order and stores each new name
 * through an index over the list, so a figure's place in the list is its number. The album check
 * pairs picture n with entry n - 1, and the renaming pairs two lists by position, so both depend
 * on the order staying as it is. The variants with a progress callback return an empty optional
 * once it answers false.
 */
#include "html/abbildungsliste.h"

#include "editions/edition.h"
#include "formatter/abbildungen.h"
#include "platform/pfad.h"

QStringList Abbildungsliste_neu(const QString& rohtext, const QString& gruppenordner,
                                const QString& stammverzeichnis, Pfad::Ordnerabbild* ordner)
{
    // An empty callback is never asked, so nothing can cancel the scan and the optional holds a
    // list here.
    return *Abbildungsliste_neu(rohtext, gruppenordner, stammverzeichnis, ordner, {});
}

std::optional<QStringList> Abbildungsliste_neu(const QString& rohtext, const QString& gruppenordner,
                                               const QString& stammverzeichnis, Pfad::Ordnerabbild* ordner,
                                               const Abbildungsfortschritt& weiter)
{
    const QString praefix = Edition::aktuell().abbildungsverweis;
    qsizetype ende = rohtext.indexOf(QLatin1String("|||"));
    if (ende < 0)
        ende = rohtext.size();

    QStringList liste;
    Abbildungsindex index(liste, gruppenordner, stammverzeichnis);
    Pfad::Ordnerabbild eigenes;
    Pfad::Ordnerabbild& abbild = ordner ? *ordner : eigenes;
    // Each figure costs a look-up in its folder: a large key's scan tells
    // how far it came every few hundred references.
    int seitMeldung = 0;
    qsizetype q = rohtext.indexOf(u'[');
    while (q >= 0 && q < ende) {
        if (weiter && ++seitMeldung == 256) {
            seitMeldung = 0;
            if (!weiter(q, ende))
                return std::nullopt;
        }
        // Only the opening bracket has to lie before ende; the closing one is searched in the
        // whole text.
        const qsizetype zu = rohtext.indexOf(u']', q + 1);
        if (zu < 0)
            break;
        const QString spanne = rohtext.mid(q, zu - q + 1);
        // The search goes on at the next bracket inside the span, not behind it: with the prefix
        // "[Abb.", the text "[Abb.3 [x.jpg]" still yields x.jpg.
        if (spanne.contains(praefix)) {
            q = rohtext.indexOf(u'[', q + 1);
            continue;
        }
        const QString name = spanne.mid(1, spanne.size() - 2);
        if (index.suchen(name) < 0)
            index.anhaengen(Abbildungsname(name, gruppenordner, stammverzeichnis, &abbild));
        // The figure pass puts the number in place of the whole name, so a
        // "[" inside it begins nothing.
        q = rohtext.indexOf(u'[', zu + 1);
    }
    return liste;
}

bool Album_folgt_Liste(const QStringList& liste, const QList<Albumbild>& bilder, const QString& gruppenordner,
                       const QString& stammverzeichnis)
{
    return *Album_folgt_Liste(liste, bilder, gruppenordner, stammverzeichnis, {});
}

std::optional<bool> Album_folgt_Liste(const QStringList& liste, const QList<Albumbild>& bilder,
                                      const QString& gruppenordner, const QString& stammverzeichnis,
                                      const Abbildungsfortschritt& weiter)
{
    const bool englisch = Edition::aktuell().englisch();
    for (qsizetype n = bilder.size(); n >= 1; --n) {
        if (weiter && n % 256 == 0 && !weiter(bilder.size() - n, bilder.size()))
            return std::nullopt;
        // With 3 entries and 5 pictures the English edition fails at n = 5, while the other passes
        // over 5 and 4 and starts comparing at 3.
        if (n > liste.size()) {
            if (englisch)
                return false;
            continue;
        }
        // The look-up runs on a list of one entry, so index 0 means a match.
        const bool passt = englisch
            ? bilder[n - 1].Dateiname.compare(liste[n - 1], Qt::CaseInsensitive) == 0
            : Abbildung_suchen({liste[n - 1]}, bilder[n - 1].Pfad, gruppenordner, stammverzeichnis) == 0;
        if (!passt)
            return false;
    }
    return true;
}

QList<Abbildungsumbenennung> Gefundene_Namen(const QStringList& ausDemText, QStringList& gesammelt,
                                            const QString& gruppenordner, const QString& stammverzeichnis)
{
    QList<Abbildungsumbenennung> umbenannt;
    Pfad::Ordnerabbild ordner;
    for (qsizetype k = 0; k < ausDemText.size() && k < gesammelt.size(); ++k) {
        const QString& alt = ausDemText[k];
        if (alt.isEmpty() || gesammelt[k].isEmpty()
            || Abbildung_suchen({alt}, gesammelt[k], gruppenordner, stammverzeichnis) == 0)
            continue;
        // Stored first, because the look-ups below build on the new name.
        gesammelt[k] = Abbildungsname(gesammelt[k], gruppenordner, stammverzeichnis, &ordner);
        // The file found lies where the text's name pointed: each reference
        // keeps its form.
        const auto datei = ordner.abbildung(gesammelt[k], gruppenordner, stammverzeichnis);
        // The old folder part with the found file name: "x\a.tif" and "a.jpg" give "x\a.jpg".
        const QString nebenan = alt.left(alt.size() - Pfad::dateiname(alt).size()) + Pfad::dateiname(gesammelt[k]);
        const auto vorher = ordner.abbildung(nebenan, gruppenordner, stammverzeichnis);
        // The file is passed on only if both names lead to the same one; otherwise the third field
        // stays empty.
        umbenannt.append({alt, gesammelt[k], datei && vorher && *datei == *vorher ? *datei : QString()});
    }
    return umbenannt;
}
