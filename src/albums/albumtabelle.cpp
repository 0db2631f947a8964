/*
 * Keeps the open albums as a list of rows, with the album entry and its pictures in the row, and
 * tells the album windows of changes through one observer. Adding a picture goes through
 * aufnehmen, which picks the slot, searches for the file and fills the entry; the caller then
 * makes the thumbnail, and eingetragen passes the news on. Albums are numbered from 0 and pictures
 * from 1. Requests to arrange an album are held back while a Beschaeftigt lives, so a run of
 * changes leads to one request per album.
 */
#include "albums/albumtabelle.h"

#include "albums/albumdienste.h"
#include "albums/thumbnail.h"
#include "editions/edition.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "settings/systemroutinen.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

Albumbeobachter& fenster()
{
    return Albumfenster::instanz();
}

bool istPlatzhalter(const QString& pfad)
{
    const Edition& e = Edition::aktuell();
    return pfad == e.zwischenablage || pfad == e.twain;
}

// The picture shown for a placeholder: ours, a plain square in the colour of
// its kind.
QImage platzhalterbild(const QString& wort)
{
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(wort == Edition::aktuell().twain ? QColor(192, 192, 192) : QColor(255, 255, 0));
    return bild;
}

std::optional<QFileInfo> datei(const QString& pfad, const QString& stammverzeichnis)
{
    const auto gefunden = Pfad::aufloesen(pfad, stammverzeichnis);
    if (!gefunden)
        return std::nullopt;
    const QFileInfo info(*gefunden);
    return info.isFile() ? std::optional<QFileInfo>(info) : std::nullopt;
}

// A drive-letter path that is not found under the base directory is looked
// for beside `bezug`, the file last loaded (an album file that travelled with
// its pictures to another disk): mapped onto each folder above it in turn.
std::optional<QString> nebenBezug(const QString& pfad, const QString& bezug)
{
    if (!Pfad::hatLaufwerk(pfad) || bezug.isEmpty() || Pfad::hatLaufwerk(bezug))
        return std::nullopt;
    // Goes from the reference's own folder upwards and takes the first hit, so the nearest copy
    // wins. The size test ends the walk at the root, the slash test below ends it for a relative
    // path.
    for (QString ordner = Pfad::ordner(Pfad::nativ(bezug)); ordner.size() > 1; ordner = Pfad::ordner(ordner)) {
        const auto abgebildet = Pfad::laufwerkAbbilden(pfad, ordner);
        if (abgebildet) {
            if (const auto gefunden = datei(*abgebildet, QString()))
                return gefunden->filePath();
        }
        if (!ordner.contains(QLatin1Char('/')))
            break;
    }
    return std::nullopt;
}

qint32 laenge(const QFileInfo& info)
{
    // The length is handed on as a signed 32-bit number, so a file of 3000000000 bytes is recorded
    // as 2147483647 and not as a negative length.
    return static_cast<qint32>(std::min<qint64>(info.size(), std::numeric_limits<qint32>::max()));
}

} // namespace

Albumtabelle& Albumtabelle::programm()
{
    static Albumtabelle tabelle;
    return tabelle;
}

const Album_Eintrag& Albumtabelle::album(int n) const
{
    Q_ASSERT(vorhanden(n));
    return m_alben[n].eintrag;
}

Album_Eintrag& Albumtabelle::album(int n)
{
    Q_ASSERT(vorhanden(n));
    return m_alben[n].eintrag;
}

int Albumtabelle::Bildanzahl(int album) const
{
    // An unknown album counts as empty. The range tests on picture numbers rely on this: with 0
    // pictures no number passes, so they need no separate test for the album.
    return vorhanden(album) ? static_cast<int>(m_alben[album].bilder.size()) : 0;
}

const Bild_Eintrag& Albumtabelle::bild(int album, int nummer) const
{
    Q_ASSERT(nummer >= 1 && nummer <= Bildanzahl(album));
    return m_alben[album].bilder[nummer - 1].eintrag;
}

const QImage& Albumtabelle::thumbnail(int album, int nummer) const
{
    Q_ASSERT(nummer >= 1 && nummer <= Bildanzahl(album));
    return m_alben[album].bilder[nummer - 1].thumbnail;
}

QString Albumtabelle::Abbildungsmarke(int album, int nummer) const
{
    if (nummer < 1 || nummer > Bildanzahl(album))
        return QString();
    return m_alben[album].bilder[nummer - 1].marke;
}

bool Albumtabelle::Abbildungsmarke_setzen(int album, int nummer, const QString& marke)
{
    if (nummer < 1 || nummer > Bildanzahl(album))
        return false;
    m_alben[album].bilder[nummer - 1].marke = marke;
    return true;
}

bool Albumtabelle::Erstes_Bild_setzen(int album, int nummer)
{
    if (!vorhanden(album))
        return false;
    m_alben[album].eintrag.Erstes_Bild = nummer;
    return true;
}

int Albumtabelle::Album_neu(const QString& name, const QString& herkunft)
{
    const Edition& edition = Edition::aktuell();
    const bool nullalbum = herkunft == edition.zwischenablage || herkunft == edition.twain;
    // Row 0 is held for the clipboard album even before that is made, so the first ordinary album
    // gets number 1.
    if (m_alben.isEmpty())
        m_alben.append(Album());
    // Album 0 is made afresh in its own row; every other album takes a new one.
    const int n = nullalbum ? 0 : static_cast<int>(m_alben.size());
    if (nullalbum)
        m_alben[0] = Album();
    else
        m_alben.append(Album());

    Album_Eintrag& r = m_alben[n].eintrag;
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
        if (m_alben[i].eintrag.Pfad == name)
            r.Kopie_Nr = std::max(r.Kopie_Nr, m_alben[i].eintrag.Kopie_Nr);
    }
    // With copies 1 and 2 of a file open, the loop leaves 2 here and the new album becomes copy 3.
    // Album 0 takes no part in the count.
    if (n >= 1 && r.Pfad == name)
        ++r.Kopie_Nr;
    r.Erstes_Bild = 1;
    r.Zeilen = Albumvorgaben.Zeilen_Vorgabe;
    r.Spalten = Albumvorgaben.Spalten_Vorgabe;
    // Comes after the entry is filled and before the first picture, so the notices about pictures
    // concern an album the windows have heard of.
    fenster().albumGemacht(n);

    if (herkunft.isEmpty()) {
        Bilder_hinzufuegen_Dialog::instanz().zeigen(n, QString());
    } else if (nullalbum) {
        // The guard lasts to the end of the block, so the two placeholders together ask for one
        // arrangement.
        const Beschaeftigt arbeit(*this);
        platzhalterEintragen(n, edition.zwischenablage);
        platzhalterEintragen(n, edition.twain);
    }
    return n;
}

void Albumtabelle::platzhalterEintragen(int album, const QString& wort)
{
    Picbuf quelle;
    quelle.Bildinhalt(platzhalterbild(wort));
    int platz = -1;
    QString pfad = wort;
    int typ = Bildtyp::NachEndung;
    Bild_hinzufuegen(quelle, album, platz, pfad, wort, typ, 1);
}

void Albumtabelle::Bild_eintragen(const Picbuf& quelle, int album, int& platz, QString& pfad,
                                  const QString& name, int typ, int seite)
{
    // Has to be settled before aufnehmen, which extends the list and replaces -1 by the real slot;
    // afterwards a new picture would pass for a changed one.
    const bool neu = platz == -1 || platz > Bildanzahl(album);
    Bild& b = aufnehmen(quelle, album, platz, pfad, name, typ, seite);
    const Album_Eintrag& r = m_alben[album].eintrag;
    b.thumbnail = Zwischenthumbnail(quelle.bild(), r.Zellgroesse, r.Farbtiefe, b.fehlt);
    eingetragen(album, platz, neu);
}

void Albumtabelle::Bild_hinzufuegen(const Picbuf& quelle, int album, int& platz, QString& pfad,
                                    const QString& name, int& typ, int seite)
{
    if (typ == Bildtyp::NachEndung)
        typ = Bildtyp_aus_Name(name);
    const bool neu = platz == -1 || platz > Bildanzahl(album);
    Bild& b = aufnehmen(quelle, album, platz, pfad, name, typ, seite);
    Album_Eintrag& r = m_alben[album].eintrag;
    // Runs after aufnehmen because the caption needs the final slot number. The original size goes
    // along since the buffer may hold a picture decoded smaller than its file.
    b.thumbnail = Thumbnail_machen(quelle.bild(), quelle.Originalgroesse(), r.Zellgroesse, r.Farbtiefe,
                                   Beschriftung(istTabellenalbum(album), platz, name), b.fehlt);
    if (!istPlatzhalter(pfad))
        r.Geaendert = true;
    eingetragen(album, platz, neu);
}

// Returns a reference into the album's picture list, which does not outlast a change of that list;
// the callers finish with it before eingetragen runs.
Albumtabelle::Bild& Albumtabelle::aufnehmen(const Picbuf& quelle, int album, int& platz, QString& pfad,
                                            const QString& name, int typ, int seite)
{
    Q_ASSERT(vorhanden(album));
    Album& a = m_alben[album];
    // With 4 pictures, -1 becomes 5. A slot beyond the end, say 7, is allowed too: the loop adds
    // rows 5 to 7, and 5 and 6 stay blank until they are entered.
    if (platz == -1)
        platz = static_cast<int>(a.bilder.size()) + 1;
    Q_ASSERT(platz >= 1);
    // A caller naming its slot has counted the pictures itself.
    while (a.bilder.size() < platz)
        a.bilder.append(Bild());
    Bild& b = a.bilder[platz - 1];

    b.fehlt = false;
    // The placeholder test comes first, since its word names no file. A file found by the given
    // path leaves `pfad` as it is, even when the base directory was needed; one found beside the
    // reference rewrites it. When neither search succeeds, the picture is marked missing.
    if (istPlatzhalter(pfad)) {
        b.eintrag.Dateilaenge = 0;
    } else if (const auto info = datei(pfad, Einstellungen.Stammverzeichnis)) {
        b.eintrag.Dateilaenge = laenge(*info);
    } else if (const auto anderswo = nebenBezug(pfad, quelle.Dateiname)) {
        pfad = *anderswo;
        b.eintrag.Dateilaenge = laenge(QFileInfo(pfad));
    } else {
        b.fehlt = true;
    }
    b.eintrag.Pfad = pfad;
    b.eintrag.Dateiname = name;
    b.eintrag.Bildtyp = typ;
    b.eintrag.Nummer = platz;
    b.eintrag.Seite = seite;
    b.eintrag.Breite = quelle.Originalgroesse().width();
    b.eintrag.Hoehe = quelle.Originalgroesse().height();
    b.marke = QStringLiteral("1");
    return b;
}

void Albumtabelle::eingetragen(int album, int platz, bool neu)
{
    if (neu)
        fenster().bildEingetragen(album, platz);
    else
        fenster().bildGeaendert(album, platz);
    anordnenWuenschen(album);
}

void Albumtabelle::Bild_entfernen(int album, int bild)
{
    Q_ASSERT(vorhanden(album));
    Album& a = m_alben[album];
    // An album always keeps at least one picture.
    if (a.bilder.size() < 2 || bild < 1 || bild > a.bilder.size())
        return;
    a.bilder.removeAt(bild - 1);
    // After picture 2 of 4 is removed, the old 3 and 4 stand in places 2 and 3, and their stored
    // numbers must follow.
    for (int k = bild; k <= a.bilder.size(); ++k)
        a.bilder[k - 1].eintrag.Nummer = k;
    a.eintrag.Geaendert = true;
    fenster().bildEntfernt(album, bild);
    anordnenWuenschen(album);
}

void Albumtabelle::Album_entfernen(int n, Texttabelle& texte)
{
    if (!vorhanden(n))
        return;
    const bool tabellenalbum = istTabellenalbum(n);
    fenster().albumEntfernt(n);
    if (Albumanzahl() < 1) {
        m_alben.clear();
        return;
    }
    m_alben.removeAt(n);
    // Reports in rising order: with album 2 of 0 to 4 removed, 3 becomes 2 and then 4 becomes 3,
    // so a receiver moving its own entries finds the target free each time.
    for (int k = n; k < m_alben.size(); ++k)
        fenster().umnummeriert(k + 1, k);
    if (tabellenalbum)
        return;
    for (int t = 1; t <= texte.Textanzahl(); ++t) {
        // Texts refer to albums by number, so a text with album 5 must name 4 once album 3 is
        // gone.
        if (texte[t].Albumnummer > n)
            --texte[t].Albumnummer;
    }
}

bool Albumtabelle::istTabellenalbum(int album) const
{
    return vorhanden(album)
        && (m_alben[album].eintrag.Titel == Edition::aktuell().tabellenalbum
            || !m_alben[album].eintrag.Tabellenname.isEmpty());
}

Anordnung Albumtabelle::anordnen(int album, bool ganzesAlbum, int zeilenPlatz)
{
    Q_ASSERT(vorhanden(album));
    Album& a = m_alben[album];
    QStringList marken;
    marken.reserve(a.bilder.size());
    for (const Bild& b : a.bilder)
        marken.append(b.marke);
    const Anordnung anordnung = Album_anordnen(a.eintrag, marken, ganzesAlbum, zeilenPlatz);
    a.eintrag.Zeilen = anordnung.Zeilen;
    a.eintrag.Erstes_Bild = anordnung.Erstes_Bild;
    return anordnung;
}

// Guards may be nested. The outermost one finds the flag clear, and it alone clears the flag again
// and passes the requests on.
Albumtabelle::Beschaeftigt::Beschaeftigt(Albumtabelle& tabelle)
    : m_tabelle(tabelle), m_aussen(!tabelle.m_beschaeftigt)
{
    m_tabelle.m_beschaeftigt = true;
}

Albumtabelle::Beschaeftigt::~Beschaeftigt()
{
    if (!m_aussen)
        return;
    // Clearing the flag and emptying the list come before the calls, so a request raised during
    // one of them goes straight out and cannot alter the list being walked.
    m_tabelle.m_beschaeftigt = false;
    const QList<int> alben = std::exchange(m_tabelle.m_anzuordnen, {});
    for (int album : alben)
        fenster().anordnenGewuenscht(album);
}

void Albumtabelle::anordnenWuenschen(int album)
{
    if (!m_beschaeftigt)
        fenster().anordnenGewuenscht(album);
    else if (!m_anzuordnen.contains(album))
        m_anzuordnen.append(album);
}

void Albumtabelle::leeren()
{
    m_alben.clear();
    // Otherwise a guard still alive would ask at its end for albums that are gone.
    m_anzuordnen.clear();
}

QString Albumfenster_Titel(int n, const Album_Eintrag& album)
{
    return QStringLiteral("Album ") + QString::number(n) + QLatin1String(": ") + Erster_Gross(album.Titel)
        + QLatin1String("( ") + QString::number(album.Kopie_Nr) + QLatin1Char(')');
}

void Abbildungen_laden(Formatierziel&)
{
}
