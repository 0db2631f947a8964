#pragma once

class QApplication;
class QStyle;

// The program's widget style: the platform's own, except that the arrow of a
// toolbar too narrow for its buttons is drawn here instead of read from an
// image file, and the standard pictures the frame window shows are read as
// the PNG files they are. Reading those files as Qt's style does makes Qt
// load every image-format plugin while the frame window is still being built.
// Call once, before the first window is made.
void Programmstil_einrichten(QApplication& app);

// The style itself, for the caller to own.
QStyle* Programmstil_anlegen();
