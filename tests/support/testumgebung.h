#pragma once

#include <QString>

namespace Testumgebung {

// Sets QT_QPA_PLATFORM=offscreen (when unset), QTWEBENGINE_DISABLE_SANDBOX=1
// and points XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME and
// XDG_RUNTIME_DIR (mode 0700) at a temporary folder of this process. A test
// process started by another test process keeps its parent's folders.
void vorbereiten();

// Removes the temporary folder that vorbereiten() made.
void aufraeumen();

// The temporary folder of this test program.
QString wurzel();

// Folders of the source tree's fixtures and of the build tree.
QString fixtures();
QString baubaum();

} // namespace Testumgebung
