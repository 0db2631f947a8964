/*
 * Derives the names a key's files take and does the two disk operations that renaming needs,
 * without any window or dialog. Umbenennung_fuer works out the whole set of names before a file is
 * changed, so a caller can reject a bad answer early. No state is kept, and failures come back as
 * an empty optional or false.
 */
#include "textwindow/dateibefehle.h"

#include "platform/pfad.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"
#include "textwindow/schluesseldatei.h"
#include "textwindow/verweise.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <filesystem>
#include <system_error>

QString Kopf_fuer_neuen_Text(const QString& webautor, const QString& datum)
{
    return QStringLiteral("Position Taxon Autor\r\n \r\n\r\n") + Urheberzeile(webautor, datum, false);
}

std::optional<Textumbenennung> Umbenennung_fuer(const Textfenster_Eintrag& e, const QString& antwort, bool englisch)
{
    if (antwort.isEmpty())
        return std::nullopt;
    Textumbenennung u;
    u.antwort = antwort;
    // This relies on the path ending in the file name: "/k/farne.txt" less nine characters leaves
    // "/k/".
    const QString ordner = e.Pfad.left(e.Pfad.size() - e.Dateiname.size());
    // The name keeps saying what the file holds: a formatted key stays ".rtf".
    const QString endung = Dateiart_fuer(e.Dateiname) == Dateiart::Rtf ? QStringLiteral(".rtf")
                                                                         : QStringLiteral(".txt");
    if (englisch) {
        // Comparing four characters suffices as both extensions have that length: "Moose.TXT"
        // stays, "Moose" becomes "Moose.txt".
        u.name = antwort.right(4).toLower() == endung ? antwort : antwort + endung;
        u.htmlName = e.HTML_Name;
        u.seite = e.HTML_Pfad;
    } else {
        const QString klein = u.antwort.toLower();
        // "a.b.txt" is cut to "a", but "a.b" holds no extension and becomes "a.b.txt".
        if (klein.contains(QLatin1String(".txt")) || klein.contains(endung))
            u.antwort.truncate(u.antwort.indexOf(u'.'));
        // An answer of just ".txt" is empty after the cut.
        if (u.antwort.isEmpty())
            return std::nullopt;
        u.name = u.antwort.toLower() + endung;
        u.htmlName = HTML_Name_fuer(u.name);
        u.seite = e.HTML_Pfad.left(e.HTML_Pfad.size() - e.HTML_Name.size()) + u.htmlName;
    }
    if (!Pfad::gueltigerDateiname(u.name))
        return std::nullopt;
    u.neu = ordner + u.name;
    return u;
}

QString Rahmenseite(const QString& stammverzeichnis, const QString& gruppe, const QString& art,
                    const QString& dateiname)
{
    // "farne.txt" with "body_" gives "tabellen/body_farne.htm".
    return Pfad::verbinden(Pfad::verbinden(stammverzeichnis, gruppe), QStringLiteral("tabellen/") + art
                                                                          + dateiname.left(dateiname.size() - 4)
                                                                          + QLatin1String(".htm"));
}

bool Auf_nur_lesbarem_Laufwerk(const QString& pfad)
{
    const QStorageInfo speicher(QFileInfo(pfad).absolutePath());
    // A folder whose file system cannot be determined counts as writable.
    return speicher.isValid() && speicher.isReadOnly();
}

bool Datei_umbenennen(const QString& von, const QString& nach, QString* fehler)
{
    std::error_code ec;
    // The overload with an error code reports failure without throwing. A rename across file
    // systems fails rather than copying.
    std::filesystem::rename(QFile::encodeName(von).toStdString(), QFile::encodeName(nach).toStdString(), ec);
    if (ec && fehler)
        *fehler = QString::fromLocal8Bit(ec.message().c_str());
    return !ec;
}
