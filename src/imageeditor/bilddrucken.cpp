/*
 * Works out where a picture goes on a printed page and prints it there with two lines of text.
 * Druckrechteck turns screen measures into printer pixels, and Bild_drucken draws into whatever
 * rectangle its caller passes.
 */
#include "imageeditor/bilddrucken.h"

#include "platform/druckmodul.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

QRectF Druckrechteck(QSize bild, const Druckmasse& m)
{
    // Printer pixels per screen pixel: at 600 and 96 dpi the factor is 6.25, so a picture 400
    // pixels wide prints 2500 wide.
    const double x = m.druckerDpiX / m.schirmDpiX;
    const double y = m.druckerDpiY / m.schirmDpiY;
    return QRectF(20 * m.leerzeichenbreite * x, 12 * m.zeilenhoehe * y, bild.width() * x, bild.height() * y);
}

bool Bild_drucken(QPrinter& drucker, const QImage& bild, const QString& dateiname,
                  const QRectF& rechteck, QString* fehler)
{
    QPainter maler;
    if (!maler.begin(&drucker)) {
        if (fehler) {
            Druckmodul* modul = Druckmodul::laden();
            *fehler = QCoreApplication::translate("frmIP", "Der Drucker kann nicht beginnen: %1")
                          .arg(modul ? modul->name(drucker) : QString());
        }
        return false;
    }
    // The size stays the printer's own; only the face is chosen.
    QFont schrift = maler.font();
    schrift.setFamily(QStringLiteral("Arial"));
    maler.setFont(schrift);
    // Measured for the printer, so that indent and line spacing come out in printer pixels.
    const QFontMetricsF mass(schrift, &drucker);
    const double einzug = 10 * mass.horizontalAdvance(QLatin1Char(' '));
    // drawText places the baseline, hence the ascent added to each line's top below.
    const double zeile = mass.lineSpacing();
    // An empty line, the program line, an empty line, the file name.
    maler.drawText(QPointF(einzug, zeile + mass.ascent()),
                   QCoreApplication::translate("frmIP", "Gedruckt mit dem Programm LUMORA"));
    maler.drawText(QPointF(einzug, 3 * zeile + mass.ascent()),
                   QCoreApplication::translate("frmIP", "Dateiname: ") + dateiname);
    maler.drawImage(rechteck, bild);
    return maler.end();
}
