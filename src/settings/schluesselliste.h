#pragma once

#include <QString>
#include <QStringList>

// The file list of the open-key dialog, without a window: the files of one
// folder that match a mask, in name order without regard to letter case.
// The export dialog reads the same list of the group's key texts.
class Schluesselliste
{
public:
    // The folder listed. False (and the list unchanged) when it is no folder.
    bool setPath(const QString& ordner);
    QString Path() const { return m_ordner; }

    // Patterns split by ";" ("*.rtf;*.txt"); empty parts are dropped, and a
    // pattern matches in any letter case.
    void setPattern(const QString& maske);
    QString Pattern() const { return m_maske; }

    // Reads the folder again.
    void Refresh();

    const QStringList& dateien() const { return m_dateien; }
    int ListCount() const { return static_cast<int>(m_dateien.size()); }
    QString List(int i) const { return m_dateien.value(i); }

private:
    QString m_ordner;
    QString m_maske = QStringLiteral("*.*");
    QStringList m_dateien;
};

// The current group's key-text folder: the base directory, the group's short
// form and the edition's key-text folder ("ascii" / "texte"), no separator.
QString Schluesselordner_der_Gruppe();

// The group's key texts as the open-key dialog lists them first: that
// folder with the mask "*.txt;*.rtf". Empty when the folder is missing.
Schluesselliste Schluesseltexte_der_Gruppe();
