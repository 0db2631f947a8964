/*
 * Shrinks an opaque 32-bit picture of few colours to an indexed one and turns it back on request.
 * The constructor first keeps the picture as given and replaces it only when mitFarbtabelle
 * succeeds; bild() converts back to the format remembered in m_format.
 */
#include "shared/kompaktbild.h"

#include <QColorSpace>
#include <QHash>
#include <QList>

#include <optional>

namespace {

constexpr int kFarben = 256;

// `bild` (32 bits, opaque) with one byte per pixel indexing its colours, or
// nothing when it holds more than 256 of them.
std::optional<QImage> mitFarbtabelle(const QImage& bild)
{
    // A failed allocation leaves `ziel` null; the caller then keeps the original picture.
    QImage ziel(bild.size(), QImage::Format_Indexed8);
    if (ziel.isNull())
        return std::nullopt;
    QList<QRgb> tabelle;
    QHash<QRgb, uchar> index;
    QRgb letzte = 0;
    uchar letzterIndex = 0;
    bool erste = true;
    const int breite = bild.width();
    const int hoehe = bild.height();
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        uchar* aus = ziel.scanLine(y);
        for (int x = 0; x < breite; ++x) {
            const QRgb farbe = zeile[x];
            // The table is searched only where the colour changes along the row. `erste` forces
            // the first search: a first pixel of value 0 would otherwise equal the initial
            // `letzte` and skip the opacity check.
            if (erste || farbe != letzte) {
                const auto gefunden = index.constFind(farbe);
                if (gefunden != index.cend()) {
                    letzterIndex = *gefunden;
                } else {
                    // A pixel that is not opaque would come back opaque.
                    if (tabelle.size() == kFarben || qAlpha(farbe) != 255)
                        return std::nullopt;
                    // The index is the table's size before the append: the third colour gets 2,
                    // and the size check above holds it to 255 at most.
                    letzterIndex = uchar(tabelle.size());
                    index.insert(farbe, letzterIndex);
                    tabelle.append(farbe);
                }
                letzte = farbe;
                erste = false;
            }
            aus[x] = letzterIndex;
        }
    }
    // Only pixels were copied so far; the colour table and the metadata must follow, or bild()
    // could not give them back.
    ziel.setColorTable(tabelle);
    ziel.setDotsPerMeterX(bild.dotsPerMeterX());
    ziel.setDotsPerMeterY(bild.dotsPerMeterY());
    ziel.setOffset(bild.offset());
    ziel.setDevicePixelRatio(bild.devicePixelRatio());
    ziel.setColorSpace(bild.colorSpace());
    for (const QString& schluessel : bild.textKeys())
        ziel.setText(schluessel, bild.text(schluessel));
    return ziel;
}

} // namespace

Kompaktbild::Kompaktbild(const QImage& bild) : m_bild(bild), m_format(bild.format())
{
    // The rows are read as QRgb, which fits these two formats; others, and a null picture, stay as
    // given.
    if (m_format != QImage::Format_RGB32 && m_format != QImage::Format_ARGB32)
        return;
    if (auto klein = mitFarbtabelle(bild))
        m_bild = *klein;
}

QImage Kompaktbild::bild() const
{
    return m_bild.format() == m_format ? m_bild : m_bild.convertToFormat(m_format);
}
