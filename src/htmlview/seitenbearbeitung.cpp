/*
 * Plans and carries out the deletion of a generated key page, so that work can go on with its raw
 * text. Bearbeiten_planen deletes nothing: it splits the address, asks the caller's dateiDa about
 * files and lists what is to go. Bearbeitung_loeschen takes such a list and checks each entry
 * against the disk again, so a plan may name files that do not exist.
 */
#include "htmlview/seitenbearbeitung.h"

#include "platform/pfad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

struct Adresse
{
    bool lokal = false;
    QString pfad;   // a local path, or the web address's path
};

// Cuts the anchor, then tells a local path from a web address. Absolute paths are tested before
// the URL parse, which would read a drive letter as a scheme.
Adresse zerlegen(const QString& adresse)
{
    const QString ohneAnker = adresse.left(adresse.indexOf(QLatin1Char('#')) < 0
                                               ? adresse.size()
                                               : adresse.indexOf(QLatin1Char('#')));
    if (Pfad::istAbsolut(ohneAnker))
        return {true, Pfad::nativ(ohneAnker)};
    const QUrl url(ohneAnker, QUrl::TolerantMode);
    if (url.isLocalFile())
        return {true, url.toLocalFile()};
    return {false, url.path()};
}

// The frame parts of a page: "body_" and "header_" before its name in the
// group's "tabellen" folder.
QStringList mitRahmenteilen(const QString& seite, const QString& gruppenordner)
{
    const QString tabellen = Pfad::verbinden(gruppenordner, QStringLiteral("tabellen"));
    const QString name = Pfad::dateiname(seite);
    return {seite, Pfad::verbinden(tabellen, QStringLiteral("body_") + name),
            Pfad::verbinden(tabellen, QStringLiteral("header_") + name)};
}

bool liegtIn(const QString& pfad, const QString& ordner)
{
    // The canonical path is empty for something that does not exist, so a missing file or folder
    // gives false. The added "/" keeps a neighbour such as "texte2" from passing as "texte".
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    const QString wurzel = QFileInfo(ordner).canonicalFilePath();
    return !echt.isEmpty() && !wurzel.isEmpty() && echt.startsWith(wurzel + QLatin1Char('/'));
}

} // namespace

Bearbeitungsplan Bearbeiten_planen(const QString& adresse, const QString& gruppenordner, bool englisch,
                                   const std::function<bool(const QString& pfad)>& dateiDa)
{
    Bearbeitungsplan plan;
    const Adresse a = zerlegen(adresse.trimmed());
    const QStringList teile = a.pfad.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    // The folder must be "texte" as a whole, in any case, while the name need only contain ".htm",
    // so ".html" passes as well.
    if (teile.size() < 2 || teile[teile.size() - 2].compare(QLatin1String("texte"), Qt::CaseInsensitive) != 0
        || !teile.last().contains(QLatin1String(".htm"), Qt::CaseInsensitive))
        return plan;
    const QString name = teile.last();
    const auto da = [&dateiDa](const QString& pfad) { return dateiDa && dateiDa(pfad); };

    plan.art = Bearbeitungsplan::Art::Umschalten;
    if (a.lokal) {
        // Another group's page keeps its page and frame parts.
        const QString texte = QDir::cleanPath(Pfad::verbinden(gruppenordner, QStringLiteral("texte")));
        // A page outside the group's own folder still gives Umschalten, but with an empty list:
        // going back to the text does not depend on a deletion.
        const bool eigen = !gruppenordner.isEmpty()
                           && QDir::cleanPath(Pfad::ordner(a.pfad)).compare(texte, Qt::CaseInsensitive) == 0;
        if (eigen && da(a.pfad))
            plan.loeschen = mitRahmenteilen(a.pfad, gruppenordner);
        return plan;
    }
    // The stem ends at the first dot: "abc.htm" leads to "abc.txt".
    const QString stamm = name.left(name.indexOf(QLatin1Char('.')));
    const QString textordner = englisch ? QStringLiteral("texte") : QStringLiteral("ascii");
    const QString text = Pfad::verbinden(Pfad::verbinden(gruppenordner, textordner), stamm + QStringLiteral(".txt"));
    if (gruppenordner.isEmpty() || !da(text)) {
        plan.art = Bearbeitungsplan::Art::NichtLokal;
        return plan;
    }
    // The list is built from the stem without asking whether these files exist;
    // Bearbeitung_loeschen skips those that do not.
    if (!englisch)
        plan.loeschen = mitRahmenteilen(
            Pfad::verbinden(Pfad::verbinden(gruppenordner, QStringLiteral("texte")), stamm + QStringLiteral(".htm")),
            gruppenordner);
    return plan;
}

void Bearbeitung_loeschen(const QStringList& dateien, const QString& gruppenordner)
{
    const QString texte = Pfad::verbinden(gruppenordner, QStringLiteral("texte"));
    const QString tabellen = Pfad::verbinden(gruppenordner, QStringLiteral("tabellen"));
    for (const QString& datei : dateien) {
        const QString pfad = Pfad::aufloesen(datei).value_or(QString());
        if (!pfad.isEmpty() && QFileInfo(pfad).isFile() && (liegtIn(pfad, texte) || liegtIn(pfad, tabellen)))
            QFile::remove(pfad);
    }
}
