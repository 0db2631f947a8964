#include "shared/gruppentabelle.h"

QList<Dateieintrag> Gruppen_Eintrag::Webliste_leer()
{
    return {Dateieintrag{}};
}

QList<Dateieintrag> Gruppen_Eintrag::Webliste_gescheitert()
{
    return {Dateieintrag{QString(Webliste_Fehlermarke), 0, {}}};
}

bool Gruppen_Eintrag::Webliste_fehlgeschlagen() const
{
    return !Webliste.isEmpty() && Webliste.first().Name.contains(Webliste_Fehlermarke);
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
    m_eintraege = {Gruppen_Eintrag{QString(), {Dateieintrag{QStringLiteral("Start"), 0, {}}}}};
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
    m_eintraege.append(Gruppen_Eintrag{kurzform, Gruppen_Eintrag::Webliste_leer()});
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
