#include "textwindow/aenderungsverfolgung.h"

#include "platform/farben.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"

bool Aenderungsverfolgung::inTabelle() const
{
    return Texttabelle::programm().indexVon(m_fenster.fenster()) > 0;
}

void Aenderungsverfolgung::rohtextBearbeitet()
{
    if (!inTabelle())
        return;
    m_fenster.eintrag().Geaendert = true;
    m_fenster.setzeSichernFarbe(Farben::offeneArbeit());
}

void Aenderungsverfolgung::anzeigeBearbeitet()
{
    if (!inTabelle())
        return;
    m_fenster.eintrag().Fixieren_offen = true;
    m_fenster.setzeEditFarbe(Farben::offeneArbeit());
}

void Aenderungsverfolgung::anzeigeVerworfen()
{
    if (inTabelle())
        m_fenster.eintrag().Fixieren_offen = false;
    m_fenster.setzeEditFarbe(QColor());
}

void Aenderungsverfolgung::rohtextGesichert()
{
    if (inTabelle())
        m_fenster.eintrag().Geaendert = false;
    m_fenster.setzeSichernFarbe(QColor());
}
