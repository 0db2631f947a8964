/*
 * Holds the open albums in one list whose index is the album number, and reports changes to the
 * album windows through the installed Albumbeobachter. Pictures and flags are changed first and
 * announced afterwards, so a listener that reads back sees the new state; closing an album is
 * announced while its row still exists. Layout requests pass one gate, which sends them at once or
 * collects them while a Beschaeftigt guard lives.
 */
#include "shared/albumtabelle.h"

#include "editions/edition.h"
#include "shared/albumbeobachter.h"
#include "shared/texttabelle.h"
#include "shared/zieheintrag.h"

#include <utility>

namespace {

Albumbeobachter& fenster()
{
    return Albumfenster::instanz();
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

// The reference points into the list, so it must not be kept across a call that adds or removes an
// album.
Album_Eintrag& Albumtabelle::album(int n)
{
    Q_ASSERT(vorhanden(n));
    return m_alben[n].eintrag;
}

int Albumtabelle::Bildanzahl(int album) const
{
    return vorhanden(album) ? static_cast<int>(m_alben[album].bilder.size()) : 0;
}

const Bild_Eintrag& Albumtabelle::bild(int album, int nummer) const
{
    Q_ASSERT(nummer >= 1 && nummer <= Bildanzahl(album));
    return m_alben[album].bilder[nummer - 1].eintrag;
}

QImage Albumtabelle::thumbnail(int album, int nummer) const
{
    Q_ASSERT(nummer >= 1 && nummer <= Bildanzahl(album));
    return m_alben[album].bilder[nummer - 1].thumbnail.bild();
}

qint64 Albumtabelle::thumbnailSchluessel(int album, int nummer) const
{
    Q_ASSERT(nummer >= 1 && nummer <= Bildanzahl(album));
    return m_alben[album].bilder[nummer - 1].thumbnail.schluessel();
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

void Albumtabelle::Geaendert_setzen(int album, bool geaendert)
{
    if (!vorhanden(album))
        return;
    m_alben[album].eintrag.Geaendert = geaendert;
    fenster().aenderungsstand(album);
}

bool Albumtabelle::Erstes_Bild_setzen(int album, int nummer)
{
    if (!vorhanden(album))
        return false;
    m_alben[album].eintrag.Erstes_Bild = nummer;
    return true;
}

int Albumtabelle::albumAnlegen(bool nullalbum)
{
    // Row 0 is reserved even if album 0 was not asked for: on an empty table the first ordinary
    // album thus gets number 1.
    if (m_alben.isEmpty())
        m_alben.append(Album());
    if (nullalbum) {
        m_alben[0] = Album();
        return 0;
    }
    m_alben.append(Album());
    return static_cast<int>(m_alben.size()) - 1;
}

void Albumtabelle::bildSetzen(int album, int platz, const Bild_Eintrag& eintrag, const QImage& thumbnail)
{
    Q_ASSERT(vorhanden(album) && platz >= 1);
    Album& a = m_alben[album];
    // Must be read before the loop grows the list, or a new picture would be announced as a
    // changed one. With 2 pictures and platz 4, slot 3 is added empty and only slot 4 is
    // announced.
    const bool neu = platz > a.bilder.size();
    // A caller naming its slot has counted the pictures itself.
    while (a.bilder.size() < platz)
        a.bilder.append(Bild());
    Bild& b = a.bilder[platz - 1];
    b.eintrag = eintrag;
    b.thumbnail = Kompaktbild(thumbnail);
    // A replaced picture is marked again too, whatever mark the slot had before.
    b.marke = QStringLiteral("1");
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
    // The picture now in slot k still carries k + 1. Removing 2 of 4 pictures renumbers 3 to 2 and
    // 4 to 3.
    for (int k = bild; k <= a.bilder.size(); ++k)
        a.bilder[k - 1].eintrag.Nummer = k;
    fenster().bildEntfernt(album, bild);
    Geaendert_setzen(album, true);
    anordnenWuenschen(album);
}

void Albumtabelle::Album_entfernen(int n, Texttabelle& texte)
{
    if (!vorhanden(n))
        return;
    // A drag under way keeps naming the album it began in.
    Zieh_Eintrag.albumEntfernt(n);
    fenster().albumEntfernt(n);
    if (Albumanzahl() < 1) {
        m_alben.clear();
        return;
    }
    m_alben.removeAt(n);
    // Going upwards, each number is free before the next album takes it: closing 2 of 4 reports 3
    // to 2, then 4 to 3.
    for (int k = n; k < m_alben.size(); ++k)
        fenster().umnummeriert(k + 1, k);
    // A key text's album too: the texts of the later albums follow them. The
    // text whose album this was clears its own number as it closes.
    for (int t = 1; t <= texte.Textanzahl(); ++t) {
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
    // Written back because the next layout compares the previous rows with the shown pictures to
    // decide where the grid starts.
    a.eintrag.Zeilen = anordnung.Zeilen;
    a.eintrag.Erstes_Bild = anordnung.Erstes_Bild;
    return anordnung;
}

// m_aussen is settled before the flag is set, so a guard created inside another one sees the flag
// and leaves the ending to the outer one.
Albumtabelle::Beschaeftigt::Beschaeftigt(Albumtabelle& tabelle)
    : m_tabelle(tabelle), m_aussen(!tabelle.m_beschaeftigt)
{
    m_tabelle.m_beschaeftigt = true;
}

Albumtabelle::Beschaeftigt::~Beschaeftigt()
{
    if (!m_aussen)
        return;
    // The flag is cleared and the list taken out before the calls: a request raised by a listener
    // then goes straight out instead of changing the list being walked.
    m_tabelle.m_beschaeftigt = false;
    const QList<int> alben = std::exchange(m_tabelle.m_anzuordnen, {});
    for (int album : alben)
        fenster().anordnenGewuenscht(album);
}

// An album waits in the list at most once, so ten pictures entered under one guard lead to a
// single layout.
void Albumtabelle::anordnenWuenschen(int album)
{
    if (!m_beschaeftigt)
        fenster().anordnenGewuenscht(album);
    else if (!m_anzuordnen.contains(album))
        m_anzuordnen.append(album);
}

// The windows are not told. Waiting layout requests go as well, so a guard still alive does not
// ask for albums that are gone.
void Albumtabelle::leeren()
{
    m_alben.clear();
    m_anzuordnen.clear();
}
