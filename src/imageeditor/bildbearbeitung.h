#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// The pixel work of the image editor, on pictures of any colour depth: an
// indexed picture stays indexed, its colours found in (or added to) its own
// table.

// Rows of one note band, and the tallest picture a band may make.
inline constexpr int kNotizbandhoehe = 15;
inline constexpr int kHoechsteBildhoehe = 32767;

// The part of `bild` that `auswahl` covers within the picture; the whole
// picture when the two do not meet.
QRect Auswahl_im_Bild(const QImage& bild, const QRect& auswahl);

// `bereich` of `bild` filled black, the rest and the depth unchanged.
void Schwarz_fuellen(QImage& bild, const QRect& bereich);

// The picture with a white band of kNotizbandhoehe rows added below it, its
// own pixels unchanged; and without its bottom kNotizbandhoehe rows.
QImage Notizband_anfuegen(const QImage& bild);
QImage Notizband_entfernen(const QImage& bild);

// The font of note lines: the symbol font, not bold, sized for the band.
QFont Notizschrift();

// Draws `zeile` into the bottom band of `bild`, black on white, as written
// (an "&" is drawn as it is).
void Notiz_zeichnen(QImage& bild, const QString& zeile);
