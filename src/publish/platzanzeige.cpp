/*
 * Collects the names of the files an export would take, split into texts, pictures and scans, with
 * a byte total. platz_zeigen passes the text list and then the picture list through one lambda,
 * which drops entries without a source file and sorts the rest by the folder their path begins
 * with.
 */
#include "publish/platzanzeige.h"

#include "platform/pfad.h"

#include <QFileInfo>

#include <optional>

namespace {

std::optional<QString> datei(const QString& ordner, const QString& relativpfad)
{
    const QString nativ = Pfad::nativ(relativpfad);
    // An empty folder finds nothing, so without a target folder no source is held back as already
    // copied.
    if (ordner.isEmpty() || !Pfad::bleibtInnerhalb(nativ))
        return std::nullopt;
    const std::optional<QString> pfad = Pfad::imOrdner(ordner, nativ);
    if (!pfad || !QFileInfo(*pfad).isFile())
        return std::nullopt;
    return pfad;
}

} // namespace

Platzanzeige platz_zeigen(const Exportlisten& listen, const QString& quellordner, const QString& zielordner,
                          const QString& textordner, bool nurJuengere, bool nurText)
{
    Platzanzeige anzeige;
    const QString textpraefix = textordner + QLatin1Char('\\');
    const auto zeigen = [&](const Exporteintrag& e, bool ausTextliste) {
        if (e.Relativpfad.isEmpty())
            return;
        const std::optional<QString> quelle = datei(quellordner, e.Relativpfad);
        if (!quelle)
            return;
        if (nurJuengere) {
            const std::optional<QString> kopie = datei(zielordner, e.Relativpfad);
            // Equal times count as up to date.
            if (kopie && QFileInfo(*kopie).lastModified() >= QFileInfo(*quelle).lastModified())
                return;
        }
        // The lists write names as the key does; the dialog shows the files.
        const qsizetype trenner = e.Relativpfad.indexOf(QLatin1Char('\\'));
        // Only the first folder is cut off: "bilder\a\b.jpg" leaves "a\b.jpg". Without a
        // backslash, -1 + 1 keeps the whole path.
        const QString name = Pfad::wieGefunden(e.Relativpfad.mid(trenner + 1), *quelle);
        const bool text = e.Relativpfad.startsWith(textpraefix, Qt::CaseInsensitive);
        if (text)
            anzeige.texte.append(name);
        else if (e.Relativpfad.startsWith(QLatin1String("bilder\\"), Qt::CaseInsensitive))
            anzeige.bilder.append(name);
        else
            anzeige.scans.append(name);
        // With `nurText`, a file of the text folder that comes from the picture list is named but
        // adds no bytes.
        if ((ausTextliste && text) || !nurText)
            anzeige.bytes += e.Dateilaenge;
    };
    for (const Exporteintrag& e : listen.Textliste)
        zeigen(e, true);
    for (const Exporteintrag& e : listen.Bildliste)
        zeigen(e, false);
    return anzeige;
}
