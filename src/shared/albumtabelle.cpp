#include "shared/albumtabelle.h"

#include "editions/edition.h"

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

int Albumtabelle::Bildanzahl(int album) const
{
    return vorhanden(album) ? static_cast<int>(m_alben[album].bilder.size()) : 0;
}

const Bild_Eintrag& Albumtabelle::bild(int album, int nummer) const
{
    Q_ASSERT(nummer >= 1 && nummer <= Bildanzahl(album));
    return m_alben[album].bilder[nummer - 1];
}

QString Albumtabelle::Abbildungsmarke(int album, int nummer) const
{
    if (nummer < 1 || nummer > Bildanzahl(album))
        return QString();
    return m_alben[album].marken[nummer - 1];
}

bool Albumtabelle::Abbildungsmarke_setzen(int album, int nummer, const QString& marke)
{
    if (nummer < 1 || nummer > Bildanzahl(album))
        return false;
    m_alben[album].marken[nummer - 1] = marke;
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
    if (herkunft != edition.zwischenablage)
        return -1;
    // Album 0 takes the number the count has while no other album is open.
    if (m_alben.isEmpty())
        m_alben.append(Album());
    Album& null = m_alben[0];
    null = Album();
    null.eintrag.Titel = herkunft;
    null.eintrag.Pfad = name;
    null.eintrag.Farbtiefe = 24;
    null.eintrag.Geaendert = false;
    bildEintragen(null, edition.zwischenablage);
    bildEintragen(null, edition.twain);
    return 0;
}

void Albumtabelle::bildEintragen(Album& album, const QString& wort)
{
    Bild_Eintrag bild;
    bild.Dateiname = wort;
    bild.Pfad = wort;
    bild.Nummer = static_cast<int>(album.bilder.size()) + 1;
    bild.Bildtyp = 99;   // a placeholder has no file whose type could be told
    bild.Seite = 1;
    album.bilder.append(bild);
    // Every picture entered is shown at first.
    album.marken.append(QStringLiteral("1"));
}

void Albumtabelle::leeren()
{
    m_alben.clear();
}

void Abbildungen_laden(Formatierziel&)
{
}
