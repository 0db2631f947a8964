#include "albums/albumspeicher.h"

#include "albums/albumdienste.h"
#include "albums/thumbnail.h"
#include "editions/edition.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "settings/systemroutinen.h"
#include "shared/albumbeobachter.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The picture shown for a placeholder: ours, a plain square in the colour of
// its kind.
QImage platzhalterbild(const QString& wort)
{
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(wort == Edition::aktuell().twain ? QColor(192, 192, 192) : QColor(255, 255, 0));
    return bild;
}

// Pfad::aufloesen with the last segment found through `ordner`: a name in
// another letter case does not read its folder again.
std::optional<QString> aufloesen(Pfad::Ordnerabbild& ordner, const QString& pfad, const QString& stammverzeichnis)
{
    QString p = Pfad::nativ(pfad);
    if (Pfad::hatLaufwerk(p)) {
        const auto abgebildet = Pfad::laufwerkAbbilden(p, stammverzeichnis);
        if (!abgebildet)
            return std::nullopt;
        p = *abgebildet;
    }
    const QString oben = Pfad::ordner(p);
    const QString name = Pfad::dateiname(p);
    if (QFileInfo::exists(p) || oben.isEmpty() || name.isEmpty() || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return Pfad::aufloesen(p);
    const auto gefunden = Pfad::aufloesen(oben);
    return gefunden ? ordner.imOrdner(*gefunden, name) : std::nullopt;
}

std::optional<QFileInfo> datei(const QString& pfad, const QString& stammverzeichnis,
                               Pfad::Ordnerabbild* ordner = nullptr)
{
    const auto gefunden =
        ordner ? aufloesen(*ordner, pfad, stammverzeichnis) : Pfad::aufloesen(pfad, stammverzeichnis);
    if (!gefunden)
        return std::nullopt;
    const QFileInfo info(*gefunden);
    return info.isFile() ? std::optional<QFileInfo>(info) : std::nullopt;
}

// An absolute path (a drive-letter path or a path of this system) whose file
// is not found is looked for beside `bezug`, the file last loaded (an album
// file that travelled with its pictures to another disk or folder): the part
// of the path after the name of each folder above `bezug`, in turn, below
// that folder; then, for a folder that was renamed on the way, the path's
// last segments below the folder of `bezug` (its name, then its folder and
// name, and so on).
std::optional<QString> nebenBezug(const QString& pfad, const QString& bezug)
{
    if (!Pfad::istAbsolut(pfad) || bezug.isEmpty() || Pfad::hatLaufwerk(bezug))
        return std::nullopt;
    // As a drive path, the part after its drive is mapped onto each folder.
    const QString laufwerkspfad = Pfad::hatLaufwerk(pfad) ? pfad : QStringLiteral("X:") + pfad;
    for (QString ordner = Pfad::ordner(Pfad::nativ(bezug)); ordner.size() > 1; ordner = Pfad::ordner(ordner)) {
        const auto abgebildet = Pfad::laufwerkAbbilden(laufwerkspfad, ordner);
        if (abgebildet) {
            if (const auto gefunden = datei(*abgebildet, QString()))
                return gefunden->filePath();
        }
        if (!ordner.contains(QLatin1Char('/')))
            break;
    }
    const QString neben = Pfad::ordner(Pfad::nativ(bezug));
    const QStringList teile = Pfad::nativ(Pfad::hatLaufwerk(pfad) ? pfad.mid(2) : pfad)
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype n = 1; n <= teile.size(); ++n) {
        const QString rest = teile.mid(teile.size() - n).join(QLatin1Char('/'));
        if (!Pfad::bleibtInnerhalb(rest))
            break;
        if (const auto gefunden = Pfad::imOrdner(neben, rest); gefunden && QFileInfo(*gefunden).isFile())
            return *gefunden;
    }
    return std::nullopt;
}

qint32 laenge(const QFileInfo& info)
{
    return static_cast<qint32>(std::min<qint64>(info.size(), std::numeric_limits<qint32>::max()));
}

// The record of a picture entered into slot `platz` (-1: the next free one,
// handed back); `fehlt` tells whether its file was not found.
Bild_Eintrag aufnehmen(const Albumtabelle& alben, const Picbuf& quelle, int album, int& platz, QString& pfad,
                       const QString& name, int typ, int seite, bool& fehlt, Pfad::Ordnerabbild* ordner = nullptr)
{
    Q_ASSERT(alben.vorhanden(album));
    if (platz == -1)
        platz = alben.Bildanzahl(album) + 1;
    Q_ASSERT(platz >= 1);
    // A picture taking a slot's place starts from the record it replaces.
    Bild_Eintrag b = platz <= alben.Bildanzahl(album) ? alben.bild(album, platz) : Bild_Eintrag();

    fehlt = false;
    if (Edition::aktuell().istPlatzhalter(pfad)) {
        b.Dateilaenge = 0;
    } else if (const auto info = datei(pfad, Einstellungen.Stammverzeichnis, ordner)) {
        // Found in other letters (a key's reference, an album of an earlier
        // version): the album keeps the name the file has, which every reader
        // finds.
        pfad = Pfad::wieGefunden(pfad, info->filePath());
        b.Dateilaenge = laenge(*info);
    } else if (const auto anderswo = nebenBezug(pfad, quelle.Dateiname)) {
        pfad = *anderswo;
        b.Dateilaenge = laenge(QFileInfo(pfad));
    } else {
        fehlt = true;
    }
    b.Pfad = pfad;
    b.Dateiname = name;
    b.Bildtyp = typ;
    b.Nummer = platz;
    b.Seite = seite;
    b.Breite = quelle.Originalgroesse().width();
    b.Hoehe = quelle.Originalgroesse().height();
    return b;
}

void platzhalterEintragen(Albumtabelle& alben, int album, const QString& wort)
{
    Picbuf quelle;
    quelle.Bildinhalt(platzhalterbild(wort));
    int platz = -1;
    QString pfad = wort;
    int typ = Bildtyp::NachEndung;
    Bild_hinzufuegen(alben, quelle, album, platz, pfad, wort, typ, 1);
}

// The band numbers the pictures as figures while the album's caption calls
// it the key's; saved under a file name of its own it keeps its key but shows
// plain names from then on, as every named album does.
bool zeigtAbbildungen(const Album_Eintrag& album)
{
    return album.Titel == Edition::aktuell().tabellenalbum;
}

} // namespace

int Album_neu(Albumtabelle& alben, const QString& name, const QString& herkunft)
{
    const Edition& edition = Edition::aktuell();
    const bool nullalbum = herkunft == edition.zwischenablage || herkunft == edition.twain;
    const int n = alben.albumAnlegen(nullalbum);

    Album_Eintrag& r = alben.album(n);
    r.Zellgroesse = Albumvorgaben.Zellgroesse;
    if (name.isEmpty()) {
        r.Titel = r.Pfad = edition.ohneNamen;
    } else if (name == edition.leer) {
        r.Titel = r.Pfad = edition.tabellenalbum;
    } else {
        r.Titel = herkunft;
        r.Pfad = name;
    }
    if (herkunft.isEmpty() || herkunft == edition.leer || nullalbum) {
        r.Farbtiefe = 24;
        r.Geaendert = !nullalbum;
    }
    // A copy of an open album file counts on from the highest open copy.
    for (int i = 1; i < n; ++i) {
        if (alben.album(i).Pfad == name)
            r.Kopie_Nr = std::max(r.Kopie_Nr, alben.album(i).Kopie_Nr);
    }
    if (n >= 1 && r.Pfad == name)
        ++r.Kopie_Nr;
    r.Erstes_Bild = 1;
    r.Zeilen = Albumvorgaben.Zeilen_Vorgabe;
    r.Spalten = Albumvorgaben.Spalten_Vorgabe;
    Albumfenster::instanz().albumGemacht(n);

    if (herkunft.isEmpty()) {
        Bilder_hinzufuegen_Dialog::instanz().zeigen(n, QString());
    } else if (nullalbum) {
        const Albumtabelle::Beschaeftigt arbeit(alben);
        platzhalterEintragen(alben, n, edition.zwischenablage);
        platzhalterEintragen(alben, n, edition.twain);
    }
    return n;
}

void Bild_eintragen(Albumtabelle& alben, const Picbuf& quelle, int album, int& platz, QString& pfad,
                    const QString& name, int typ, int seite)
{
    bool fehlt = false;
    const Bild_Eintrag b = aufnehmen(alben, quelle, album, platz, pfad, name, typ, seite, fehlt);
    const Album_Eintrag& r = alben.album(album);
    alben.bildSetzen(album, platz, b, Zwischenthumbnail(quelle.bild(), r.Zellgroesse, r.Farbtiefe, fehlt));
}

void Bild_hinzufuegen(Albumtabelle& alben, const Picbuf& quelle, int album, int& platz, QString& pfad,
                      const QString& name, int& typ, int seite, Pfad::Ordnerabbild* ordner)
{
    if (typ == Bildtyp::NachEndung)
        typ = Bildtyp_aus_Name(name);
    bool fehlt = false;
    const Bild_Eintrag b = aufnehmen(alben, quelle, album, platz, pfad, name, typ, seite, fehlt, ordner);
    Album_Eintrag& r = alben.album(album);
    const QImage thumbnail = Thumbnail_machen(quelle.bild(), quelle.Originalgroesse(), r.Zellgroesse, r.Farbtiefe,
                                              Beschriftung(zeigtAbbildungen(r), platz, name), fehlt);
    alben.bildSetzen(album, platz, b, thumbnail);
    if (!Edition::aktuell().istPlatzhalter(pfad))
        alben.Geaendert_setzen(album, true);
}

QString Albumfenster_Titel(int n, const Album_Eintrag& album)
{
    return QStringLiteral("Album ") + QString::number(n) + QLatin1String(": ") + Erster_Gross(album.Titel)
        + QLatin1String("( ") + QString::number(album.Kopie_Nr) + QLatin1Char(')');
}

Albumspeicher::Albumspeicher()
{
    Albumanlage::setzen(this);
}

Albumspeicher::~Albumspeicher()
{
    Albumanlage::setzen(nullptr);
}

int Albumspeicher::Album_neu(Albumtabelle& alben, const QString& name, const QString& herkunft)
{
    return ::Album_neu(alben, name, herkunft);
}
