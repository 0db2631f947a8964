#pragma once

#include <QStringList>

class QWidget;

// Every control of `fenster` that a user can reach and use as it stands: the
// enabled commands of its menu bars (through their enabled submenus), and its
// enabled buttons, boxes and tab strips that show when the window shows. Each
// by its object name, or its caption when it has none; Qt's own inner parts
// ("qt_..." names) are left out. A window whose commands without work are
// disabled offers exactly its working ones here.
QStringList Freigegebene_Bedienelemente(const QWidget& fenster);
