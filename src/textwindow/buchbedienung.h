#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QAction;
class QLayout;
class QMenu;
class QPushButton;
class QWidget;

// The menus and the toolbar of a key window, with their captions, shortcuts
// and tooltips in both programs. They are built apart from the window, which
// connects the commands it carries out and keeps the ticks and colours.
struct Buchbedienung
{
    QWidget* Picture1 = nullptr;   // the toolbar
    QPushButton* Sichern = nullptr;
    QPushButton* Edit = nullptr;
    // The sign buttons by the name of their sign, in toolbar order (the
    // English program has no worker sign).
    QList<QPair<QPushButton*, QString>> Zeichenknoepfe;
    QPushButton* Command5 = nullptr;   // strike through
    QPushButton* Command8 = nullptr;   // no strike-through
    QPushButton* Command9 = nullptr;   // "A"
    QPushButton* Command10 = nullptr;  // "a"

    // "&Datei"
    QAction* mnuTextNeu = nullptr;
    QAction* mnuTextOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuTextSaveAs = nullptr;
    QAction* mnuTextSave = nullptr;
    QAction* mnuRichTextSave = nullptr;
    QAction* mnuBackup = nullptr;
    QAction* mnuExport_1 = nullptr;
    QAction* mnuExport_2 = nullptr;
    QAction* mnuPref = nullptr;
    QAction* mnuQuit = nullptr;
    QList<QAction*> mnuTextFiles;
    // "&Bearbeiten"
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuZeiger = nullptr;
    QAction* mnuFormat = nullptr;
    QAction* mnuNummern = nullptr;
    QAction* mnuListe = nullptr;
    QAction* mnuHTML = nullptr;
    QAction* mnuRename = nullptr;
    QAction* mnuKill = nullptr;   // German program only
    // "Abb&ildungen"
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    // "&Anzeige"
    QAction* mnuGraphik = nullptr;
    QAction* mnuText = nullptr;
    QAction* Wechsel = nullptr;
    QAction* mnuGroesser = nullptr;
    QAction* mnuKleiner = nullptr;
    QAction* mnuSchriftart = nullptr;
    QAction* DDE = nullptr;
    // the display's popup menu (no "Fett Ein/Aus" and "Google" in the
    // English program)
    QMenu* mnuPopup = nullptr;
    QAction* popQuit = nullptr;
    QAction* popBild = nullptr;
    QAction* popFett = nullptr;
    QAction* popGoogle = nullptr;
    QAction* popClip = nullptr;
    QAction* popCopy = nullptr;
    QAction* popSuchen = nullptr;
    QAction* popTabsuchen = nullptr;
    // the menu bar itself
    QAction* mnuTaxliste = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuExport2 = nullptr;
};

// Builds the menu bar of `fenster` into `aufbau` and its toolbar (not yet
// placed). The "&Fenster" menu lists the open key windows and brings the
// chosen one to the front.
Buchbedienung Bedienung_anlegen(QWidget& fenster, QLayout& aufbau);
