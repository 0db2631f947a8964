#include "mainwindow/programmstil.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class Programmstil : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap art, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (art == SP_ToolBarHorizontalExtensionButton)
            return pfeil(false);
        if (art == SP_ToolBarVerticalExtensionButton)
            return pfeil(true);
        return QProxyStyle::standardIcon(art, option, widget);
    }

private:
    // Two small chevrons pointing right (down for a vertical toolbar).
    static QIcon pfeil(bool senkrecht)
    {
        QPixmap bild(16, 16);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
        if (senkrecht) {
            maler.translate(16, 0);
            maler.rotate(90);
        }
        for (qreal x : {4.0, 9.0})
            maler.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
        return QIcon(bild);
    }
};

} // namespace

void Programmstil_einrichten(QApplication& app)
{
    // A style of its own beneath the proxy: the proxy owns it.
    app.setStyle(new Programmstil(QStyleFactory::create(QApplication::style()->name())));
}
