/*
 * Leads from a file ending to the command that opens such files. The usual path is mimeTyp for the
 * type, standardanwendung for the application's ID, desktopDatei for its file, befehlszeile for
 * the Exec text and argumente for the split words. Every step reports failure as an empty value,
 * and the next step turns an empty value into another empty one, so a caller can test just the end
 * result. Nothing is kept between calls: the files are read again each time, so a changed
 * association shows at the next call.
 */
#include "platform/zuordnung.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

#include <optional>

namespace Zuordnung {
namespace {

// The groups of a key file (mimeapps.list, mimeinfo.cache, a desktop entry):
// group -> key -> value, the first of equal keys kept.
using Schluesseldatei = QHash<QString, QHash<QString, QString>>;

// A file that cannot be opened gives the same empty result as an empty one, which lets callers try
// every candidate path without testing for it first. A group that occurs twice is merged, and keys
// before the first group header land under the empty name.
Schluesseldatei schluesseldatei(const QString& pfad)
{
    Schluesseldatei gruppen;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return gruppen;
    QString gruppe;
    // Held in a variable of its own because the line views below point into it.
    const QString text = QString::fromUtf8(datei.readAll());
    for (QStringView zeile : QStringView(text).split(u'\n')) {
        zeile = zeile.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#'))
            continue;
        if (zeile.startsWith(u'[') && zeile.endsWith(u']')) {
            gruppe = zeile.mid(1, zeile.size() - 2).toString();
            continue;
        }
        // Only the first "=" separates, so "Exec=env A=b prog" keeps "env A=b prog" as its value.
        // Lines without "=" or with nothing before it are dropped.
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich <= 0)
            continue;
        const QString schluessel = zeile.left(gleich).trimmed().toString();
        auto& werte = gruppen[gruppe];
        if (!werte.contains(schluessel))
            werte.insert(schluessel, zeile.mid(gleich + 1).trimmed().toString());
    }
    return gruppen;
}

QStringList liste(const QString& wert)
{
    QStringList ids;
    for (const QString& teil : wert.split(u';', Qt::SkipEmptyParts))
        if (!teil.trimmed().isEmpty())
            ids.append(teil.trimmed());
    return ids;
}

// The mimeapps.list files in order of precedence: the user's configuration,
// the system's, then (deprecated) the applications folders of the data dirs;
// in each folder the lists of the current desktop before the general one.
QStringList mimeappsListen()
{
    // "XFCE:GNOME" gives xfce-mimeapps.list, gnome-mimeapps.list and then mimeapps.list.
    QStringList desktops;
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops.append(d.toLower() + QStringLiteral("-mimeapps.list"));
    desktops.append(QStringLiteral("mimeapps.list"));

    QStringList ordner = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& daten : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        ordner.append(daten + QStringLiteral("/applications"));

    QStringList listen;
    // The folder is the outer loop: the general list of an earlier folder outranks a desktop's own
    // list in a later one.
    for (const QString& o : ordner)
        for (const QString& name : desktops)
            listen.append(o + u'/' + name);
    return listen;
}

QStringList anwendungsordner()
{
    QStringList ordner;
    for (const QString& daten : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        ordner.append(daten + QStringLiteral("/applications"));
    return ordner;
}

// A desktop-file ID names "a-b.desktop" in a folder or "a/b.desktop" in its
// subfolder "a"; every "-" may stand for a folder separator.
std::optional<QString> imOrdner(const QString& ordner, const QString& id)
{
    const QString pfad = ordner + u'/' + id;
    if (QFileInfo(pfad).isFile())
        return pfad;
    // For "a-b-c.desktop" this tries a/b-c.desktop, a/b/c.desktop and then a-b/c.desktop. Each
    // recursion gets a shorter ID, so it ends.
    for (qsizetype i = id.indexOf(u'-'); i > 0; i = id.indexOf(u'-', i + 1)) {
        const QString unterordner = ordner + u'/' + id.left(i);
        if (QFileInfo(unterordner).isDir())
            if (auto p = imOrdner(unterordner, id.mid(i + 1)))
                return p;
    }
    return std::nullopt;
}

// Works in one pass, so a backslash just produced never starts another escape. An unknown escape
// such as \" keeps its backslash, because argumente needs it to undo the quoting.
QString stringtyp(QStringView wert)
{
    QString ergebnis;
    ergebnis.reserve(wert.size());
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (wert[i] != u'\\' || i + 1 == wert.size()) {
            ergebnis += wert[i];
            continue;
        }
        switch (wert[++i].unicode()) {
        case u's': ergebnis += u' '; break;
        case u'n': ergebnis += u'\n'; break;
        case u't': ergebnis += u'\t'; break;
        case u'r': ergebnis += u'\r'; break;
        case u'\\': ergebnis += u'\\'; break;
        default: ergebnis += u'\\'; ergebnis += wert[i]; break;
        }
    }
    return ergebnis;
}

} // namespace

QString mimeTyp(const QString& endung)
{
    if (endung.isEmpty())
        return QString();
    // Only the name is matched, no file is opened. The stem is a filler, so `endung` must bring
    // its own dot.
    const QList<QMimeType> typen =
        QMimeDatabase().mimeTypesForFileName(QStringLiteral("datei") + endung);
    return typen.isEmpty() ? QString() : typen.constFirst().name();
}

QString desktopDatei(const QString& id)
{
    // Subfolders are reached only through "-" in the ID, never through a slash.
    if (id.isEmpty() || id.contains(u'/') || !id.endsWith(QStringLiteral(".desktop")))
        return QString();
    for (const QString& ordner : anwendungsordner()) {
        if (const auto pfad = imOrdner(ordner, id)) {
            // The first file of an ID counts; a hidden one means "deleted".
            const auto eintrag = schluesseldatei(*pfad).value(QStringLiteral("Desktop Entry"));
            if (eintrag.value(QStringLiteral("Hidden")) == QStringLiteral("true"))
                return QString();
            return *pfad;
        }
    }
    return QString();
}

QString standardanwendung(const QString& typ)
{
    if (typ.isEmpty())
        return QString();
    // Read once, used by two passes: a default in the last list still beats an association in the
    // first.
    QList<Schluesseldatei> listen;
    for (const QString& pfad : mimeappsListen())
        listen.append(schluesseldatei(pfad));

    for (const Schluesseldatei& l : listen)
        for (const QString& id : liste(l.value(QStringLiteral("Default Applications")).value(typ)))
            if (!desktopDatei(id).isEmpty())
                return id;

    // No default: the most preferred application associated with the type.
    // A removal in one list hides the associations of the lists after it.
    QSet<QString> entfernt;
    for (const Schluesseldatei& l : listen) {
        for (const QString& id : liste(l.value(QStringLiteral("Added Associations")).value(typ)))
            if (!entfernt.contains(id) && !desktopDatei(id).isEmpty())
                return id;
        // Collected after this list's own additions were tried, so an ID both added and removed in
        // the same list is still taken.
        for (const QString& id : liste(l.value(QStringLiteral("Removed Associations")).value(typ)))
            entfernt.insert(id);
    }
    for (const QString& ordner : anwendungsordner()) {
        const Schluesseldatei cache = schluesseldatei(ordner + QStringLiteral("/mimeinfo.cache"));
        for (const QString& id : liste(cache.value(QStringLiteral("MIME Cache")).value(typ)))
            if (!entfernt.contains(id) && !desktopDatei(id).isEmpty())
                return id;
    }
    return QString();
}

QString befehlszeile(const QString& datei)
{
    const auto eintrag = schluesseldatei(datei).value(QStringLiteral("Desktop Entry"));
    return stringtyp(eintrag.value(QStringLiteral("Exec")));
}

// Splits text whose string escapes are already undone. For example, prog "a b" %f "" gives three
// arguments: prog, a b and an empty one.
QStringList argumente(const QString& zeile)
{
    QStringList args;
    QString arg;
    bool inArg = false;
    bool echt = false;    // more than field codes: kept even when empty ("")
    bool inAnfuehrung = false;
    const auto abschliessen = [&] {
        // A word made of field codes alone vanishes, while --file=%f leaves --file= behind.
        if (inArg && echt)
            args.append(arg);
        arg.clear();
        inArg = echt = false;
    };
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        // Inside quotes blanks and "%" are plain text, and a backslash passes on the character
        // after it. A quote that is never closed runs to the end of the line.
        if (inAnfuehrung) {
            if (c == u'"') {
                inAnfuehrung = false;
            } else if (c == u'\\' && i + 1 < zeile.size()) {
                arg += zeile[++i];
            } else {
                arg += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t') {
            abschliessen();
            continue;
        }
        inArg = true;
        // The character after "%" is consumed here too. A "%" at the very end has none and stays
        // as text.
        if (c == u'%' && i + 1 < zeile.size()) {
            if (zeile[++i] == u'%') {
                arg += u'%';
                echt = true;
            }
            continue;
        }
        echt = true;
        if (c == u'"')
            inAnfuehrung = true;
        else
            arg += c;
    }
    // The last word has no blank after it to end it.
    abschliessen();
    return args;
}

} // namespace Zuordnung
