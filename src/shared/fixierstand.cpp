/*
 * Remembers a key window's pending mark and Edit colour, and writes them back on destruction.
 */
#include "shared/fixierstand.h"

#include "shared/formatierziel.h"
#include "shared/texttabelle.h"

namespace {

bool inTabelle(const QPointer<QObject>& fenster)
{
    return fenster && Texttabelle::programm().indexVon(fenster) > 0;
}

} // namespace

// A target that is no QObject leaves m_fenster null, so nothing is put back.
Fixierstand_halten::Fixierstand_halten(Formatierziel& ziel)
    : m_ziel(ziel)
    , m_fenster(dynamic_cast<QObject*>(&ziel))
    , m_farbe(ziel.editFarbe())
{
    if (inTabelle(m_fenster))
        m_offen = ziel.eintrag().Fixieren_offen;
}

Fixierstand_halten::~Fixierstand_halten()
{
    if (!inTabelle(m_fenster))
        return;
    m_ziel.eintrag().Fixieren_offen = m_offen;
    m_ziel.setzeEditFarbe(m_farbe);
}
