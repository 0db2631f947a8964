#pragma once

class QCoreApplication;

// Installs the English wordings into the application when this program is the
// English edition. German wordings are the source strings and need nothing.
// False when the embedded wordings could not be loaded.
bool Uebersetzung_installieren(QCoreApplication& app);
