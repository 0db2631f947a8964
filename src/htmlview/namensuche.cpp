/*
 * Builds the search address for a taxon from a page title and a selected text, and tells by the
 * rule of Unter_Basis whether an address belongs to the same service.
 */
#include "htmlview/namensuche.h"

#include "htmlview/modusregeln.h"

#include <QUrlQuery>

QUrl FE_Suchadresse(const QString& dienst, const QString& titel, const QString& auswahl)
{
    if (dienst.trimmed().isEmpty())
        return QUrl();
    QUrl adresse(dienst.trimmed());
    QString pfad = adresse.path();
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    adresse.setPath(pfad + QStringLiteral("index.php"));

    const qsizetype blank = titel.indexOf(QLatin1Char(' '));
    // The blank stays in the head so that the endings match only at the end of the first word:
    // "Apidae Key" gives "apidae " and counts as a higher rank, "Apis Key" gives the genus "apis".
    // A title without a blank has no head, so the selection becomes the genus.
    const QString kopf = blank < 0 ? QString() : titel.left(blank + 1).toLower();
    const bool hoehererRang = kopf.contains(QLatin1String("idae ")) || kopf.contains(QLatin1String("inae "))
                              || kopf.contains(QLatin1String("ini "));
    const QString auswahlText = auswahl.trimmed();
    QUrlQuery frage;
    if (!kopf.trimmed().isEmpty() && !hoehererRang) {
        frage.addQueryItem(QStringLiteral("genus"), kopf.trimmed());
        if (!auswahlText.isEmpty())
            frage.addQueryItem(QStringLiteral("species"), auswahlText);
    } else if (!auswahlText.isEmpty()) {
        frage.addQueryItem(QStringLiteral("genus"), auswahlText);
    }
    if (!frage.isEmpty())
        adresse.setQuery(frage);
    return adresse;
}

bool FE_Dienstseite(const QUrl& adresse, const QString& dienst)
{
    return Unter_Basis(adresse.toString(), dienst);
}
