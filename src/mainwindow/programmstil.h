#pragma once

class QApplication;

// The program's widget style: the platform's own, except that the arrow of a
// toolbar too narrow for its buttons is drawn here instead of read from an
// image file. Reading that file makes Qt load every image-format plugin
// while the frame window is still being built. Call once, before the first
// window is made.
void Programmstil_einrichten(QApplication& app);
