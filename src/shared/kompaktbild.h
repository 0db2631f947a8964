#pragma once

#include <QImage>

// A picture kept in as little memory as gives it back unchanged. An album of
// a large key holds a thumbnail for every figure, and a figure whose file is
// missing has a thumbnail of three colours (white, the "?" and the caption):
// a 32-bit picture of at most 256 opaque colours is kept with one byte per
// pixel and its colours in a table, a quarter of its size. Any other picture
// is kept as it is.
class Kompaktbild
{
public:
    Kompaktbild() = default;
    explicit Kompaktbild(const QImage& bild);

    // The picture as it was given: format, pixels and metadata.
    QImage bild() const;
    // Tells this picture apart from every other one the program keeps (0 for
    // none), so that a copy of bild() may be kept while it is on view.
    qint64 schluessel() const { return m_bild.cacheKey(); }

private:
    QImage m_bild;
    QImage::Format m_format = QImage::Format_Invalid;   // the given format
};
