/*
 * Keeps the open key texts and their windows in two parallel lists that grow and shrink together,
 * so that one index counted from 1 serves both. hinzufuegen and entfernen also write the windows'
 * Tags and move the current text, which keeps m_aktuell between 0 and Textanzahl().
 */
#include "shared/texttabelle.h"

#include "shared/fenstertag.h"

#include <QFileInfo>

Dateistand Dateistand_von(const QString& pfad)
{
    const QFileInfo datei(pfad);
    if (pfad.isEmpty() || !datei.isFile())
        return {};
    return {datei.lastModified(), datei.size()};
}

Texttabelle& Texttabelle::programm()
{
    static Texttabelle tabelle;
    return tabelle;
}

bool Texttabelle::Aktueller_Text_setzen(int n)
{
    if (n != 0 && !gueltig(n))
        return false;
    m_aktuell = n;
    return true;
}

Textfenster_Eintrag& Texttabelle::eintrag(int n)
{
    Q_ASSERT(gueltig(n));
    return m_eintraege[n - 1];
}

const Textfenster_Eintrag& Texttabelle::eintrag(int n) const
{
    Q_ASSERT(gueltig(n));
    return m_eintraege[n - 1];
}

QObject* Texttabelle::Textfenster(int n) const
{
    // The QPointer also gives null once the window has been destroyed, even while its record
    // remains.
    return gueltig(n) ? m_fenster[n - 1].data() : nullptr;
}

int Texttabelle::indexVon(const QObject* fenster) const
{
    // Entries of destroyed windows hold null, so a search for null would match one of them.
    if (!fenster)
        return 0;
    for (int i = 0; i < m_fenster.size(); ++i)
        if (m_fenster[i] == fenster)
            return i + 1;
    return 0;
}

int Texttabelle::hinzufuegen(QObject* fenster, const Textfenster_Eintrag& eintrag)
{
    if (Textanzahl() >= hoechstens)
        return 0;
    m_eintraege.append(eintrag);
    m_fenster.append(QPointer<QObject>(fenster));
    const int n = Textanzahl();
    Fenster_Tag_setzen(fenster, Tag_fuer(n));
    m_aktuell = n;
    return n;
}

bool Texttabelle::entfernen(int n)
{
    if (!gueltig(n))
        return false;
    m_eintraege.removeAt(n - 1);
    m_fenster.removeAt(n - 1);
    // With three texts and n = 2, the third window now sits at position 1 and its Tag changes from
    // " 3" to " 2".
    for (int i = 0; i < m_fenster.size(); ++i)
        Fenster_Tag_setzen(m_fenster[i], Tag_fuer(i + 1));
    m_aktuell = Textanzahl();
    return true;
}

void Texttabelle::leeren()
{
    m_eintraege.clear();
    m_fenster.clear();
    m_aktuell = 0;
}

QString Texttabelle::Tag_fuer(int n)
{
    return QLatin1Char(' ') + QString::number(n);
}

QList<int> Alben_anderer_Texte(const Texttabelle& tabelle, int n)
{
    // 0 for an invalid `n` or a text without an album; no album is left out then.
    const int eigenes = tabelle.gueltig(n) ? tabelle[n].Albumnummer : 0;
    QList<int> alben;
    for (int t = 1; t <= tabelle.Textanzahl(); ++t) {
        const int album = tabelle[t].Albumnummer;
        // Texts with albums 1, 2, 2 and 0 give just 2 for n = 1.
        if (album >= 1 && album != eigenes && !alben.contains(album))
            alben.append(album);
    }
    return alben;
}
