/*
 * Lists the files of one folder that match a mask, and builds that list for the current group's
 * key texts. Setting a folder or a mask reads the folder at once through Refresh.
 */
#include "settings/schluesselliste.h"

#include "editions/edition.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"

#include <QDir>
#include <QFileInfo>

bool Schluesselliste::setPath(const QString& ordner)
{
    if (!QFileInfo(ordner).isDir())
        return false;
    m_ordner = ordner;
    Refresh();
    return true;
}

void Schluesselliste::setPattern(const QString& maske)
{
    m_maske = maske;
    Refresh();
}

void Schluesselliste::Refresh()
{
    m_dateien.clear();
    if (m_ordner.isEmpty())
        return;
    QDir ordner(m_ordner);
    ordner.setNameFilters(m_maske.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    // Without QDir::CaseSensitive the patterns match in any letter case.
    ordner.setFilter(QDir::Files);
    ordner.setSorting(QDir::Name | QDir::IgnoreCase);
    m_dateien = ordner.entryList();
}

QString Schluesselordner_der_Gruppe()
{
    // No separator is added after Stammverzeichnis, so it has to end with one.
    return Einstellungen.Stammverzeichnis + Aktueller_Gruppeneintrag().Kurzform + QLatin1Char('/')
        + Edition::aktuell().textordner;
}

Schluesselliste Schluesseltexte_der_Gruppe()
{
    Schluesselliste liste;
    // The mask comes first: without a folder it reads nothing, so the folder is read just once.
    liste.setPattern(QStringLiteral("*.txt;*.rtf"));
    liste.setPath(Schluesselordner_der_Gruppe());
    return liste;
}
