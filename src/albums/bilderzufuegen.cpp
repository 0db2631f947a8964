/*
 * Adds picture files from a folder's list to an album. Bilder_zufuegen takes the marked names
 * through the type test, the search for a picture of the same name and the count of images, then
 * through Seite_zufuegen or the caller's image choice. Seite_zufuegen loads with Bild_laden and
 * hands the buffer to Bild_hinzufuegen. A PicbufFehler is caught and reported close to the load
 * and comes back as 0 or false, so one bad file does not end a run.
 */
#include "albums/bilderzufuegen.h"

#include "albums/albumspeicher.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "settings/mauszeiger.h"
#include "shared/albumtabelle.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

QList<int> Auswahl_Bildnummern;

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmAddImages)
};

// 0 means there is no extension, which also holds for a name ending in a dot; an extension outside
// the table, such as jpeg, gives Unbekannt.
int typNachEndung(const QString& name)
{
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0)
        return 0;
    static const QHash<QString, int> typen{
        {QStringLiteral("TIF"), Bildtyp::TIF}, {QStringLiteral("TGA"), Bildtyp::TGA},
        {QStringLiteral("BMP"), Bildtyp::BMP}, {QStringLiteral("GIF"), Bildtyp::GIF},
        {QStringLiteral("DIB"), Bildtyp::DIB}, {QStringLiteral("PCX"), Bildtyp::PCX},
        {QStringLiteral("JPG"), Bildtyp::JPG}};
    const QString endung = name.mid(punkt + 1).toUpper();
    return endung.isEmpty() ? 0 : typen.value(endung, Bildtyp::Unbekannt);
}

bool istMehrbildtyp(int typ)
{
    return typ == Bildtyp::TIF || typ == Bildtyp::GIF;
}

} // namespace

int Dateityp_pruefen(const QString& name, int option, bool nameboxLeer)
{
    if (Dateityp_brauchbar(option))
        return option;
    const int typ = typNachEndung(name);
    if (typ == 0)
        return nameboxLeer ? Bildtyp::KeineDatei : Bildtyp::Unbekannt;
    return typ;
}

QString Bilddateimaske(bool ohneJpeg)
{
    return ohneJpeg ? QStringLiteral("*.tif;*.tga;*.bmp;*.gif;*.dib;*.pcx")
                    : QStringLiteral("*.tif;*.tga;*.bmp;*.gif;*.dib;*.pcx;*.jpg");
}

void Ladefehler_melden(int nummer, const QString& text)
{
    if (nummer == PicbufFehler::Unlesbar) {
        Dialoge::instanz().meldung(
            Text::tr("Datei defekt oder unbekanntes Format. Bitte Optionsschalter für Dateiformat prüfen."),
            Text::tr("Kann Bild-Datei nicht lesen"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
    } else {
        Dialoge::instanz().meldung(text);
    }
    Mauszeiger_setzen(Mauszeiger::Normal);
}

bool Bild_laden(Picbuf& ziel, const QString& pfad, int typ, int seite, int groesse)
{
    ziel.Dateiname = pfad;
    ziel.Dateityp = typ;
    // Callers count images from 1 and the buffer from 0, so image 3 becomes index 2; 0 also gives
    // the first image.
    ziel.Bildindex = std::max(0, seite - 1);
    try {
        ziel.Laden(groesse > 0 ? QSize(groesse, groesse) : QSize());
        return true;
    } catch (const PicbufFehler& fehler) {
        // Empties the buffer so that a failed load leaves no earlier picture in it.
        ziel.Bildinhalt(QImage());
        Ladefehler_melden(fehler.nummer(), fehler.text());
        return false;
    }
}

int Bildanzahl_pruefen(const QString& pfad, int typ)
{
    if (!istMehrbildtyp(typ))
        return 1;
    try {
        return Picbuf::seitenLesen(pfad, typ);
    } catch (const PicbufFehler& fehler) {
        Ladefehler_melden(fehler.nummer(), fehler.text());
        return 0;
    }
}

int Seite_zufuegen(Albumtabelle& alben, int album, const QString& pfad, int typ, int seite)
{
    Picbuf quelle;
    if (!Bild_laden(quelle, pfad, typ, seite, alben.album(album).Zellgroesse))
        return 0;
    // Bild_hinzufuegen writes back through slot, path and type, so it gets variables of its own;
    // -1 asks for the next slot, which becomes the result.
    int platz = -1;
    QString weg = pfad;
    int bildtyp = typ;
    Bild_hinzufuegen(alben, quelle, album, platz, weg, Pfad::dateiname(pfad), bildtyp, seite);
    return platz;
}

int Bilder_zufuegen(Albumtabelle& alben, const Zufuegelauf& lauf, const QString& ordner, const QStringList& namen,
                    const QList<bool>& markiert)
{
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    // Filled with zeros first, so entries passed over below keep 0 and the indices match those of
    // `namen`.
    Auswahl_Bildnummern = QList<int>(namen.size(), 0);
    int uebergangen = 0;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (!markiert.value(i))
            continue;
        const QString& name = namen[i];
        const int typ = Dateityp_pruefen(name, lauf.option);
        if (!Dateityp_brauchbar(typ))
            continue;
        // A name the receiving album already holds is not loaded again.
        int vorhanden = 0;
        // Searches from the last picture back, so of several with the same name the highest number
        // is taken. Pictures added earlier in this run are found too, and an album that does not
        // exist gives no match.
        for (int k = alben.vorhanden(lauf.album) ? alben.Bildanzahl(lauf.album) : 0; k >= 1 && vorhanden == 0; --k) {
            if (alben.bild(lauf.album, k).Dateiname.compare(name, Qt::CaseInsensitive) == 0)
                vorhanden = k;
        }
        if (vorhanden) {
            Auswahl_Bildnummern[i] = vorhanden;
            ++uebergangen;
            continue;
        }
        const QString pfad = Pfad::verbinden(ordner, name);
        const int bilder = Bildanzahl_pruefen(pfad, typ);
        // Without an image choice, a file of several images gives its first one. A count of 0
        // follows a reported failure, meets neither branch and leaves the entry at 0.
        if (bilder > 1 && lauf.mehrbild)
            Auswahl_Bildnummern[i] = lauf.mehrbild(pfad, typ, bilder);
        else if (bilder >= 1)
            Auswahl_Bildnummern[i] = Seite_zufuegen(alben, lauf.album, pfad, typ, 1);
        // Needed again for the next file, because Ladefehler_melden sets the normal pointer.
        Mauszeiger_setzen(Mauszeiger::Sanduhr);
        // The album window shows each picture as it comes; the user's input
        // waits for the end of the run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    Mauszeiger_setzen(Mauszeiger::Normal);
    return uebergangen;
}

QList<bool> Neue_markieren(const Albumtabelle& alben, int album, const QString& ordner, const QStringList& namen)
{
    // Full paths are compared here but bare names in Bilder_zufuegen: with /a/x.tif in the album,
    // /b/x.tif is marked, and a run then counts it as left out.
    QSet<QString> pfade;
    for (int k = 1; k <= alben.Bildanzahl(album); ++k)
        pfade.insert(alben.bild(album, k).Pfad.toLower());
    QList<bool> markiert;
    markiert.reserve(namen.size());
    for (const QString& name : namen)
        markiert.append(!pfade.contains(Pfad::verbinden(ordner, name).toLower()));
    return markiert;
}
