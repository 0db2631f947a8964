#pragma once

#include <QPointF>
#include <QString>

#include <optional>

// What the mouse buttons do on a thumbnail besides pressing, free of the
// window: when a right-button move starts a drag, and what a release does.

// The drag start point of an album window: set by the first move with the
// right button alone, cleared by a release and a drop. A drag starts once the
// pointer moved more than 100 twips (x and y distance summed) from it.
class Ziehstart
{
public:
    // A move over a thumbnail with `knoepfe` held, at `ort` (pixels): true
    // when it starts a drag.
    bool bewegt(Qt::MouseButtons knoepfe, QPointF ort);
    void loeschen() { m_start.reset(); }
    bool gesetzt() const { return m_start.has_value(); }

private:
    std::optional<QPointF> m_start;
};

// What releasing `knopf` on a thumbnail does.
enum class Loslassen {
    Nichts,
    Umbenennen,          // the right button on the caption band
    Bildverweis,         // the right button elsewhere: the figure reference to the clipboard
    Zwischenablage,      // the clipboard placeholder: a picture from the clipboard
    Scanner,             // the scanner placeholder: a picture from the scanner
    EditorSchliessen     // the left button: the editor window its press opened closes
};
// `aufBand`: the pointer stands on the caption band. `pfad`: the picture's
// path, or the word of a placeholder. A placeholder is never renamed and puts
// no reference on the clipboard, which may hold the picture to take in.
Loslassen Loslassen_fuer(Qt::MouseButton knopf, bool aufBand, const QString& pfad);

// The pointer at row `y` (pixels, from the thumbnail's top) stands on the
// caption band, the last 16 rows of a thumbnail `hoehe` rows high: below the
// band's top row.
bool Auf_Band(qreal y, int hoehe);

// The figure reference that puts a picture into a key text: a blank and the
// path in square brackets.
QString Bildverweis(const QString& pfad);
