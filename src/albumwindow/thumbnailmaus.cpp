/*
 * Turns buttons, pointer position and picture path into a decision and returns it without acting
 * on it; the only state kept between calls is Ziehstart's start point, which stays until
 * loeschen().
 */
#include "albumwindow/thumbnailmaus.h"

#include "editions/edition.h"
#include "platform/farben.h"

#include <cmath>

namespace {

constexpr int kBand = 16;
constexpr int kZiehweg = 100;   // twips

} // namespace

bool Ziehstart::bewegt(Qt::MouseButtons knoepfe, QPointF ort)
{
    // Exact equality: a second button held beside the right one starts no drag and leaves the
    // start point as it is.
    if (knoepfe != Qt::RightButton)
        return false;
    if (!m_start)
        m_start = ort;
    const QPointF weg = ort - *m_start;
    return (std::abs(weg.x()) + std::abs(weg.y())) * Masse::kTwipsJePixel > kZiehweg;
}

Loslassen Loslassen_fuer(Qt::MouseButton knopf, bool aufBand, const QString& pfad)
{
    const Edition& e = Edition::aktuell();
    const bool zwischenablage = pfad == e.zwischenablage;
    const bool scanner = pfad == e.twain;
    if (knopf == Qt::RightButton && aufBand)
        return zwischenablage || scanner ? Loslassen::Nichts : Loslassen::Umbenennen;
    if (zwischenablage)
        return Loslassen::Zwischenablage;
    if (scanner)
        return Loslassen::Scanner;
    if (knopf == Qt::RightButton)
        return Loslassen::Bildverweis;
    return knopf == Qt::LeftButton ? Loslassen::EditorSchliessen : Loslassen::Nichts;
}

bool Auf_Band(qreal y, int hoehe)
{
    // In a thumbnail 100 rows high, y = 84 is still picture and 84.5 is band.
    return y > hoehe - kBand;
}

QString Bildverweis(const QString& pfad)
{
    return QLatin1String(" [") + pfad + QLatin1Char(']');
}
