#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QFont;
class QPrinter;

// Where a picture goes on the printed page, in printer pixels: below twelve
// lines and twenty blanks of the editor window's font, at the size it has on
// the screen at 100 % whatever the window's zoom.
struct Druckmasse
{
    double schirmDpiX = 96;
    double schirmDpiY = 96;
    double druckerDpiX = 600;
    double druckerDpiY = 600;
    double zeilenhoehe = 0;       // of the window's font, screen pixels
    double leerzeichenbreite = 0; // of the window's font, screen pixels
};

QRectF Druckrechteck(QSize bild, const Druckmasse& masse);

// Prints the footer (the program line and the file name) in "Arial" and the
// picture into `rechteck` on one page of `drucker`. False with the reason
// when the printer could not be started.
bool Bild_drucken(QPrinter& drucker, const QImage& bild, const QString& dateiname,
                  const QRectF& rechteck, QString* fehler);
