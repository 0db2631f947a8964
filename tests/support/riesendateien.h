#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QtGlobal>

// Tiny picture files that claim huge sizes, as a damaged or hostile file
// does, and a measure of what reading them costs.
namespace Riesendateien {

// A TIFF written with libtiff whose images claim `groessen` (24-bit RGB,
// LZW, one strip each) while each holds a few bytes of data: a page of
// 41474 x 3792 pixels takes about 160 bytes.
QByteArray tiff(const QList<QSize>& groessen);

// The most memory this process has held at once so far, in MB. What a step
// adds to it is at most what the step allocated and touched.
qint64 spitzenspeicherMB();

} // namespace Riesendateien
