#pragma once

class QCoreApplication;

// Installs the edition's wordings into the application: the English ones in
// the English edition; in the German edition, whose own wordings are the
// source strings, Qt's German wordings for its dialogs and buttons ("qtbase_de"
// from Qt's translations folder). False when they could not be loaded.
bool Uebersetzung_installieren(QCoreApplication& app);
