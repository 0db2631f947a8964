#pragma once

#include "platform/pfad.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Figure names as the figure list keeps them. The figure pass itself is
// declared in formatter/formatierlauf.h.

// The stored form of a figure name (`Abbildungsname`), its letters kept.
// German edition: a name that is no full path is stored as it is; a full path
// (a drive letter, or a leading separator) is first mapped onto the base
// directory when it is a Windows path, then, when it lies in the text's
// group folder, cut to the part after its last "bilder" folder (after the
// group folder when it has none), else, when it lies under the base
// directory, cut to the part below it, else stored whole. The English
// edition stores the name whole. With `ordner`, a name that names a file of
// the key's folders (found letter case aside, the exact name first) takes
// the letters of the file and its folders as they lie on disk.
QString Abbildungsname(const QString& name, const QString& gruppenordner,
                       const QString& stammverzeichnis, Pfad::Ordnerabbild* ordner = nullptr);

// The position of the figure list entry that names the same figure as
// `name`, or -1. Names are compared whole, letter case and separators
// ignored, after cutting both as the German edition stores them, so a name
// and the full path of the same picture meet.
int Abbildung_suchen(const QStringList& liste, const QString& name,
                     const QString& gruppenordner, const QString& stammverzeichnis);

// A figure that now lies in another file of its folder (its web copy, a
// variant found for a missing file), named the way `name` names it: a bare
// name stays bare, a relative path relative and a full path full, with the
// file name of `datei` (the new file's full path) in place of its own and
// every segment in the letters it has on disk (Pfad::wieGefunden).
QString Abbildungsname_fuer(const QString& name, const QString& datei);

// One reference "[" name "]" of a raw text: where its name stands (from 0),
// its length and the name as written.
struct Abbildungsverweis
{
    qsizetype position;
    qsizetype laenge;
    QString name;
};

// Every reference of `rohtext` that names the same figure as `eintrag`
// (compared as Abbildung_suchen compares, so a bare name and the full path
// of the same picture meet), back to front, so that they can be replaced in
// that order.
QList<Abbildungsverweis> Abbildungsverweise(const QString& rohtext, const QString& eintrag,
                                            const QString& gruppenordner, const QString& stammverzeichnis);

// Abbildung_suchen for a pass that looks up many names in one list: every
// entry is cut to its compared form once, so a look-up does not grow with the
// list. The list must change only through anhaengen() and ersetzen() while
// the index is in use.
class Abbildungsindex
{
public:
    Abbildungsindex(QStringList& liste, const QString& gruppenordner, const QString& stammverzeichnis);
    // As Abbildung_suchen(liste, name, ...).
    int suchen(const QString& name) const;
    // Puts `eintrag` behind the last entry; its position.
    int anhaengen(const QString& eintrag);
    void ersetzen(int position, const QString& eintrag);

private:
    QString form(const QString& name) const;

    QStringList& m_liste;
    QString m_gruppenordner;
    QString m_stammverzeichnis;
    QStringList m_formen;        // the compared form of each entry
    QHash<QString, int> m_erste;  // a form and the first entry that has it
};
