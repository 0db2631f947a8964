#include "publish/ftpliste.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Folders in upper case, files in lower case: the kind shows in the text.
QString angezeigt(const FtpEintrag& e)
{
    return e.Verzeichnis ? e.Name.toUpper() : e.Name.toLower();
}

} // namespace

QList<FtpEintrag> FTP_Liste_bilden(const QList<FtpEintrag>& gelesen, const QString& maske)
{
    QList<FtpEintrag> liste{FtpEintrag{QStringLiteral("."), true, 0, {}},
                            FtpEintrag{QStringLiteral(".."), true, 0, {}}};
    const QString m = maske.trimmed();
    const bool alle = m.isEmpty() || m == QLatin1String("*.*") || m == QLatin1String("*");
    const QRegularExpression muster(QRegularExpression::wildcardToRegularExpression(m),
                                    QRegularExpression::CaseInsensitiveOption);
    for (const FtpEintrag& e : gelesen) {
        if (alle || muster.match(e.Name).hasMatch())
            liste.append(e);
    }
    return liste;
}

QStringList Verzeichnis_anzeigen(const QList<FtpEintrag>& liste)
{
    QStringList ordner, dateien;
    for (const FtpEintrag& e : liste)
        (e.Verzeichnis ? ordner : dateien).append(angezeigt(e));
    std::sort(dateien.begin(), dateien.end());
    return ordner + dateien;
}

int BinaereSuche(const QList<FtpEintrag>& liste, const QString& text, int zeile)
{
    // Compared as shown, not in lower case: a folder "Daten" and a file
    // "daten" are two rows, and upper case may change a name's letters
    // ("straße" shows as "STRASSE"). A name without case ("2026") shows
    // alike for both kinds, so the row's place tells the kind.
    const auto ordner = std::count_if(liste.begin(), liste.end(), [](const FtpEintrag& e) { return e.Verzeichnis; });
    const bool verzeichnis = zeile < ordner;
    for (int i = 0; i < liste.size(); ++i) {
        if (liste[i].Verzeichnis == verzeichnis && angezeigt(liste[i]) == text)
            return i;
    }
    return -1;
}

QString Pfadanzeige(const QString& host, const QStringList& ordner)
{
    QString pfad = host + QLatin1Char('/');
    for (const QString& teil : ordner)
        pfad += teil + QLatin1Char('/');
    return pfad;
}

bool Als_Text_senden(const QString& name, bool ascii)
{
    static const QStringList texte = {".htm", ".kml", ".txt", ".css", ".js"};
    if (!ascii)
        return false;
    for (const QString& endung : texte) {
        if (name.endsWith(endung, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
