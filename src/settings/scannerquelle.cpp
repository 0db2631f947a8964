/*
 * Keeps the choice of scanner in the settings file. The search runs through
 * Uebertragung::imHintergrund under an hourglass, then the user picks from a list that starts at
 * the scanner chosen before. Nothing found or nothing chosen leaves the setting as it was.
 */
#include "settings/scannerquelle.h"

#include "platform/dialoge.h"
#include "platform/scanner.h"
#include "platform/uebertragung.h"
#include "settings/ini.h"
#include "settings/mauszeiger.h"

#include <QCoreApplication>

namespace {

// The wordings keep the context they have always had.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Bildaufnahme)
};

const QString kAbschnitt = QStringLiteral("scanner");
const QString kGeraet = QStringLiteral("geraet");

} // namespace

QString Gewaehlter_Scanner()
{
    return Ini_lesen(kAbschnitt, kGeraet, QString());
}

void Scannerquelle_waehlen()
{
    Scanner::Liste liste;
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    // The list is filled by reference and read right after, so this call must not return before
    // the search is done.
    Uebertragung::imHintergrund([&] { liste = Scanner::geraete(); });
    Mauszeiger_setzen(Mauszeiger::Normal);
    if (liste.geraete.isEmpty()) {
        const QString text = Text::tr("Es wurde kein Scanner gefunden.");
        Dialoge::instanz().meldung(liste.fehler.isEmpty() ? text : text + QLatin1Char('\n') + liste.fehler,
                                   Text::tr("Twain Quelle"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Information);
        return;
    }
    const QString bisher = Ini_lesen(kAbschnitt, kGeraet, QString());
    QStringList eintraege;
    int vorgabe = 0;
    for (const Scanner::Geraet& g : liste.geraete) {
        // The size before the append is this entry's position; an earlier scanner no longer found
        // leaves the first entry preset.
        if (g.name == bisher)
            vorgabe = static_cast<int>(eintraege.size());
        eintraege.append(g.beschreibung + QLatin1String(" - ") + g.name);
    }
    const std::optional<int> gewaehlt =
        Dialoge::instanz().auswahl(Text::tr("Scanner für das Erfassen:"), Text::tr("Twain Quelle"), eintraege, vorgabe);
    if (!gewaehlt || *gewaehlt < 0 || *gewaehlt >= liste.geraete.size())
        return;
    // The name is stored, not the description, because the preset compares names.
    if (!Ini_schreiben(kAbschnitt, kGeraet, liste.geraete[*gewaehlt].name))
        Ini_Schreibfehler_melden();
}
