#include "mainwindow/programmstil.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>

#include <utility>

namespace {

// One of the style's pictures, in the sizes Qt has it in. Each size is read
// when it is first asked for, the one Qt's own icon would pick for the size
// asked; the icon made of the sizes read so far draws it as Qt's would.
class Stilbild : public QIconEngine
{
public:
    struct Dateien
    {
        QString name;          // of the files, without the size
        QList<int> groessen;   // ascending
    };

    explicit Stilbild(Dateien dateien)
        : m_dateien(std::move(dateien))
    {
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return fuer(groesse).pixmap(groesse, modus, zustand);
    }

    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand, qreal faktor) override
    {
        return fuer(groesse * faktor).pixmap(groesse, faktor, modus, zustand);
    }

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        const qreal faktor = maler->device()->devicePixelRatio();
        fuer(rechteck.size() * faktor).paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }

    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return fuer(groesse).actualSize(groesse, modus, zustand);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> groessen;
        for (int g : m_dateien.groessen)
            groessen.append(QSize(g, g));
        return groessen;
    }

    QIconEngine* clone() const override { return new Stilbild(*this); }
    QString key() const override { return QStringLiteral("Stilbild"); }

private:
    // The icon holding at least the size Qt would draw `gewuenscht` from: the
    // smallest not smaller than it, or the largest.
    const QIcon& fuer(const QSize& gewuenscht)
    {
        int groesse = m_dateien.groessen.constLast();
        for (int g : m_dateien.groessen) {
            if (g >= gewuenscht.width() && g >= gewuenscht.height()) {
                groesse = g;
                break;
            }
        }
        if (!m_gelesen.contains(groesse)) {
            m_gelesen.insert(groesse);
            QImageReader leser(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                   .arg(m_dateien.name)
                                   .arg(groesse),
                               "png");
            leser.setAutoDetectImageFormat(false);
            const QImage bild = leser.read();
            if (!bild.isNull())
                m_bild.addPixmap(QPixmap::fromImage(bild));
        }
        return m_bild;
    }

    Dateien m_dateien;
    QSet<int> m_gelesen;
    QIcon m_bild;
};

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
        const QIcon eingebaut = eingebautesBild(art);
        return eingebaut.isNull() ? QProxyStyle::standardIcon(art, option, widget) : eingebaut;
    }

private:
    // Without an icon theme Qt's style takes these pictures from PNG files of
    // its own, but it reads them with the format guessed, which makes Qt load
    // every image-format plugin. The same files are read here as PNG. Null
    // when a theme supplies the pictures.
    static QIcon eingebautesBild(StandardPixmap art)
    {
        // The files and the sizes Qt's style gives each picture in.
        static const QHash<int, Stilbild::Dateien> dateien = {
            {SP_MediaSkipBackward, {QStringLiteral("media-skip-backward"), {16, 32}}},
            {SP_FileDialogContentsView, {QStringLiteral("filecontents"), {16, 32, 128}}},
            {SP_ComputerIcon, {QStringLiteral("computer"), {16}}},
            {SP_DriveNetIcon, {QStringLiteral("networkdrive"), {16}}},
            {SP_DirLinkIcon, {QStringLiteral("dirlink"), {16}}},
            {SP_DriveCDIcon, {QStringLiteral("cdr"), {16, 32, 128}}},
            {SP_FileIcon, {QStringLiteral("file"), {16, 32, 128}}},
        };
        const auto name = dateien.constFind(art);
        if (name == dateien.constEnd() || !QIcon::themeName().isEmpty())
            return QIcon();
        return QIcon(new Stilbild(*name));
    }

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

QStyle* Programmstil_anlegen()
{
    // A style of its own beneath the proxy: the proxy owns it.
    return new Programmstil(QStyleFactory::create(QApplication::style()->name()));
}

void Programmstil_einrichten(QApplication& app)
{
    app.setStyle(Programmstil_anlegen());
    QIcon symbol;
    for (const int groesse : {16, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbol/lumora-%1.png").arg(groesse), QSize(groesse, groesse));
    app.setWindowIcon(symbol);
}
