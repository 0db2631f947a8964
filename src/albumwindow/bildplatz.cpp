#include "albumwindow/bildplatz.h"

namespace {

// The left of a first window of a key text's album: the area's middle, or
// right-aligned when it is wider than half the area.
int ersteLinks(double sw, int w)
{
    return w > sw / 2 ? static_cast<int>(sw) - w : static_cast<int>(sw / 2);
}

QPoint gewoehnlich(const Bildplatzeingabe& e)
{
    const int oben = e.albumZeilen < 2 ? e.albumHoehe : e.obenBisher;
    if (e.vorige.isEmpty())
        return {0, oben};
    return {e.vorige.constLast().left() + e.neu.width() / 10, oben};
}

// Switch off: the right half, two to a row at most.
QPoint halbeSeite(const Bildplatzeingabe& e)
{
    const double sw = e.rahmen.width();
    const double sh = e.rahmen.height();
    const int w = e.neu.width();
    int oben = 0;
    bool neueZeile = true;
    if (!e.vorige.isEmpty()) {
        const QRect& v = e.vorige.constLast();
        neueZeile = w + v.width() > sw / 2 || v.left() > sw / 2;
        oben = neueZeile ? v.top() + v.height() : v.top();
    }
    if (oben > sh - e.neu.height() / 2.0)
        oben = 0;
    if (e.vorige.isEmpty() || oben != e.vorige.constLast().top())
        return {ersteLinks(sw, w), oben};
    return {static_cast<int>(sw / 2) + e.vorige.constLast().width(), oben};
}

// Switch on: one row; `passt` when the album window and the new window fit
// the area's height together.
QPoint eineZeile(const Bildplatzeingabe& e, bool passt)
{
    const double sw = e.rahmen.width();
    const int w = e.neu.width();
    const int h = e.neu.height();
    if (e.vorige.isEmpty())
        return {ersteLinks(sw, w), passt ? e.ersteAlbumHoehe : e.rahmen.height() - h};

    const QRect& erstes = e.vorige.constFirst();
    const QRect& v = e.vorige.constLast();
    int oben = v.top();
    if (!passt)
        oben = h <= erstes.height() ? erstes.top() : erstes.top() - (h - erstes.height());

    const int danach = v.left() + v.width();
    if (passt)
        return {sw - v.left() - v.width() < w ? static_cast<int>(sw) - w : danach, oben};
    // The row is full once the widths, the new one first, add up past the area.
    qint64 summe = w;
    bool voll = summe > sw;
    for (qsizetype k = 0; !voll && k < e.vorige.size(); ++k) {
        summe += e.vorige[k].width();
        voll = summe > sw;
    }
    return {voll ? static_cast<int>(sw) - w : danach, oben};
}

} // namespace

QPoint Bildplatz(const Bildplatzeingabe& e)
{
    if (!e.tabellenalbum)
        return gewoehnlich(e);
    if (!e.ganzesAlbum)
        return halbeSeite(e);
    return eineZeile(e, e.albumHoehe + e.neu.height() <= e.rahmen.height());
}
