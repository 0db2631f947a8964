#pragma once

#include <QColor>
#include <QList>
#include <QString>

// Files holding several images, for the tests of multi-image intake: each
// image a plain square of one colour of `farben`, in order.
namespace Mehrbilddateien {

void tiffSchreiben(const QString& datei, const QList<QColor>& farben, int seite = 24);
// Written with giflib: one screen, one image per colour, one shared palette.
void gifSchreiben(const QString& datei, const QList<QColor>& farben, int seite = 24);

} // namespace Mehrbilddateien
