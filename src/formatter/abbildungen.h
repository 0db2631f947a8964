#pragma once

#include <QString>
#include <QStringList>

// Figure names as the figure list keeps them. The figure pass itself is
// declared in formatter/formatierlauf.h.

// The stored form of a figure name (`Abbildungsname`), always upper case.
// German edition: a name that is no full path is stored as it is; a full path
// (a drive letter, or a leading separator) is first mapped onto the base
// directory when it is a Windows path, then, when it lies in the text's
// group folder, cut to the part after its last "bilder" folder (after the
// group folder when it has none), else, when it lies under the base
// directory, cut to the part below it, else stored whole. The English
// edition stores the name whole.
QString Abbildungsname(const QString& name, const QString& gruppenordner,
                       const QString& stammverzeichnis);

// The position of the figure list entry that names the same figure as
// `name`, or -1. Names are compared whole, letter case and separators
// ignored, after cutting both as the German edition stores them, so a name
// and the full path of the same picture meet.
int Abbildung_suchen(const QStringList& liste, const QString& name,
                     const QString& gruppenordner, const QString& stammverzeichnis);

// The number a numbered reference names: the leading digits of `text` after
// blanks, 0 when there are none.
int Abbildungsnummer(const QString& text);
