/*
 * Caches a server page listing for each working group and tracks which group is current. Entries
 * are stored and searched under the lower-cased name, and adding one is what turns a listing to
 * listed. SucheWebliste goes through the shared table to its current group and searches that
 * listing.
 */
#include "shared/gruppentabelle.h"

#include <algorithm>

Webverzeichnis Webverzeichnis::gelistet(const QList<Dateieintrag>& eintraege)
{
    Webverzeichnis w(eintraege.isEmpty() ? Zustand::Fehlgeschlagen : Zustand::Anfang);
    for (const Dateieintrag& e : eintraege)
        w.eintragen(e);
    return w;
}

const Dateieintrag* Webverzeichnis::suchen(const QString& name) const
{
    if (m_zustand != Zustand::Gelistet || name.isEmpty())
        return nullptr;
    const auto it = m_eintraege.constFind(name.toLower());
    return it == m_eintraege.constEnd() ? nullptr : &*it;
}

void Webverzeichnis::eintragen(const Dateieintrag& eintrag)
{
    m_zustand = Zustand::Gelistet;
    const QString schluessel = eintrag.Name.toLower();
    const auto it = m_eintraege.find(schluessel);
    // With "Bilder.htm" held, "bilder.htm" equals the key and replaces it; arriving the other way
    // round, "Bilder.htm" is dropped. Of two names that both hold capitals, the first stays.
    if (it == m_eintraege.end() || it->Name == eintrag.Name || eintrag.Name == schluessel)
        m_eintraege.insert(schluessel, eintrag);
}

QList<Dateieintrag> Webverzeichnis::eintraege() const
{
    QList<Dateieintrag> liste = m_eintraege.values();
    // The map runs by lower-case key, "a.htm" before "Bilder.htm", so the original names are
    // sorted afresh.
    std::sort(liste.begin(), liste.end(), [](const Dateieintrag& a, const Dateieintrag& b) {
        return QString::compare(a.Name, b.Name, Qt::CaseSensitive) < 0;
    });
    return liste;
}

Gruppentabelle::Gruppentabelle()
{
    anlegen();
}

Gruppentabelle& Gruppentabelle::programm()
{
    static Gruppentabelle tabelle;
    return tabelle;
}

void Gruppentabelle::anlegen()
{
    m_eintraege = {Gruppen_Eintrag{}};
    m_aktuell = 0;
}

Gruppen_Eintrag& Gruppentabelle::eintrag(int n)
{
    Q_ASSERT(gueltig(n));
    return m_eintraege[n];
}

const Gruppen_Eintrag& Gruppentabelle::eintrag(int n) const
{
    Q_ASSERT(gueltig(n));
    return m_eintraege[n];
}

int Gruppentabelle::suchen(const QString& kurzform) const
{
    for (int i = 1; i < Anzahl(); ++i)
        if (m_eintraege[i].Kurzform == kurzform)
            return i;
    return -1;
}

int Gruppentabelle::hinzufuegen(const QString& kurzform)
{
    // Appending may move the entries, so references taken from eintrag() earlier must not be used
    // afterwards.
    m_eintraege.append(Gruppen_Eintrag{kurzform, Webverzeichnis::leer()});
    return Anzahl() - 1;
}

bool Gruppentabelle::Aktuelle_Gruppe_setzen(int n)
{
    if (!gueltig(n))
        return false;
    m_aktuell = n;
    return true;
}

void Gruppentabelle_anlegen()
{
    Gruppentabelle::programm().anlegen();
}

const Dateieintrag* SucheWebliste(const QString& seitenname)
{
    return Gruppentabelle::programm().aktuell().Webliste.suchen(seitenname);
}
