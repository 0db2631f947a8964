/*
 * Reads an album's thumbnails again from their picture files. neuLaden handles one slot and keeps
 * a missing file (false) apart from an unreadable one (reported, true). Bild_aktualisieren runs it
 * for a single picture, Album_auffrischen for all that are not placeholders. Both pass the missing
 * numbers to fehlendeEntfernen after their inner block has ended, so the question comes with the
 * normal pointer.
 */
#include "albumwindow/bildneuladen.h"

#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "settings/mauszeiger.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Albumfenster)
};

std::optional<QString> dateiVon(const Bild_Eintrag& bild)
{
    const auto gefunden = Pfad::aufloesen(bild.Pfad, Einstellungen.Stammverzeichnis);
    // A folder of that name counts as gone too.
    if (!gefunden || !QFileInfo(*gefunden).isFile())
        return std::nullopt;
    return gefunden;
}

void ladefehlerMelden(const PicbufFehler& fehler)
{
    Dialoge& d = Dialoge::instanz();
    switch (fehler.nummer()) {
    case PicbufFehler::Unlesbar:
        d.meldung(Text::tr("Datei defekt oder unbekanntes Format. Bitte Optionsschalter für Dateiformat prüfen."),
                  Text::tr("Kann Bild-Datei nicht lesen"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        break;
    case PicbufFehler::FifFehlt:
        d.meldung(Text::tr("Es kann kein FTT-File für FIF Decompression gefunden werden."));
        break;
    default:
        d.meldung(fehler.text());
        break;
    }
}

// Reads picture `index` anew into its slot. False when its file is gone;
// a file that cannot be read is reported and counts as done.
bool neuLaden(Albumtabelle& alben, int album, int index)
{
    // A copy, because Bild_hinzufuegen below writes to the slot this entry comes from.
    const Bild_Eintrag bild = alben.bild(album, index);
    const auto datei = dateiVon(bild);
    if (!datei)
        return false;
    Picbuf quelle;
    quelle.Dateiname = *datei;
    quelle.Dateityp = Bildtyp::NachEndung;
    // Seite counts from 1 and Bildindex from 0: Seite 3 reads index 2, Seite 0 or 1 the first
    // image.
    quelle.Bildindex = std::max(0, bild.Seite - 1);
    try {
        const int zelle = alben.album(album).Zellgroesse;
        quelle.Laden(QSize(zelle, zelle));
    } catch (const PicbufFehler& fehler) {
        ladefehlerMelden(fehler);
        // True keeps an unreadable file off the list of missing ones, so its picture is not
        // offered for removal.
        return true;
    }
    int platz = index;
    QString pfad = bild.Pfad;
    int typ = bild.Bildtyp;
    Bild_hinzufuegen(alben, quelle, album, platz, pfad, bild.Dateiname, typ, bild.Seite);
    return true;
}

// Asks once whether the pictures `fehlende` (numbers, highest first), whose
// files are gone, are to leave the album, and removes them.
void fehlendeEntfernen(Albumtabelle& alben, int album, const QList<int>& fehlende)
{
    if (fehlende.isEmpty())
        return;
    QStringList namen;
    // The list runs from the highest number down, so reading it backwards names the pictures in
    // album order: {7, 4, 2} is shown as 2, 4, 7.
    for (int k = static_cast<int>(fehlende.size()) - 1; k >= 0; --k)
        namen.append(alben.bild(album, fehlende[k]).Pfad);
    const auto antwort = Dialoge::instanz().meldung(
        Text::tr("Diese Bilddateien sind nicht mehr vorhanden:\n%1\nSollen ihre Bilder aus dem Album entfernt werden?")
            .arg(namen.join(QLatin1Char('\n'))),
        Text::tr("Bilddatei fehlt"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
    if (antwort != Dialoge::Antwort::Ja)
        return;
    const Albumtabelle::Beschaeftigt arbeit(alben);
    // Highest first: taking out 7 leaves 4 and 2 in place, while taking out 2 first would give 4
    // to another picture.
    for (int index : fehlende)
        alben.Bild_entfernen(album, index);
}

// The busy pointer while the files are read.
struct Sanduhr
{
    // Bound to a scope, so the pointer goes back to normal even when reading ends in an exception.
    Sanduhr() { Mauszeiger_setzen(Mauszeiger::Sanduhr); }
    ~Sanduhr() { Mauszeiger_setzen(Mauszeiger::Normal); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace

void Bild_aktualisieren(Albumtabelle& alben, int album, int index)
{
    if (index < 1 || index > alben.Bildanzahl(album) || Edition::aktuell().istPlatzhalter(alben.bild(album, index).Pfad))
        return;
    bool fehlt = false;
    {
        const Sanduhr sanduhr;
        fehlt = !neuLaden(alben, album, index);
    }
    if (fehlt)
        fehlendeEntfernen(alben, album, {index});
}

void Album_auffrischen(Albumtabelle& alben, int album)
{
    QList<int> fehlende;
    {
        const Sanduhr sanduhr;
        // Ends with the block, before fehlendeEntfernen sets up its own.
        const Albumtabelle::Beschaeftigt arbeit(alben);
        for (int index = alben.Bildanzahl(album); index >= 1; --index) {
            if (!Edition::aktuell().istPlatzhalter(alben.bild(album, index).Pfad) && !neuLaden(alben, album, index))
                fehlende.append(index);
        }
    }
    fehlendeEntfernen(alben, album, fehlende);
}
