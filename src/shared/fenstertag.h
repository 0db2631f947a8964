#pragma once

#include <QString>

class QObject;

// Windows of the program carry a Tag: a short text that tells which entry of
// a shared table they show (a text window holds its index in the table of open
// texts, " 3" for the third). It lives as the property "Tag" of the window so
// any code holding the window can read it without knowing its class.
QString Fenster_Tag(const QObject* fenster);
void Fenster_Tag_setzen(QObject* fenster, const QString& tag);

// The Tag read back as a number: blanks around it are ignored; an empty Tag,
// a missing window or a Tag that is no number gives 0.
int Fensternummer(const QObject* fenster);
