#pragma once

#include "albums/albumspeicher.h"
#include "albumwindow/albumdateidienst.h"
#include "albumwindow/bilderdialogdienst.h"
#include "imageeditor/bildeditor.h"
#include "mainwindow/frmmdi.h"
#include "settings/frmini.h"
#include "shared/bildschirm.h"

class QApplication;

// The program as the user runs it: the application's names, wordings and
// style for the edition chosen before, then its services and the frame
// window, made in the order each needs the one before. The program's main
// and the tests of the whole program both build exactly this.
class Programm
{
public:
    explicit Programm(QApplication& app);
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // The frame's start-up (frmMDI::MDIForm_Load), with the program's own
    // arguments or the given command line. False when the program ends
    // instead of running.
    bool starten();
    bool starten(const QString& befehlszeile);

    frmMDI& hauptfenster() { return m_hauptfenster; }
    Bildeditor& bildeditor() { return m_bildeditor; }
    FrmIniDienst& einstellungsdialog() { return m_einstellungsdialog; }
    Albumdateidienst& albumdateien() { return m_albumdateien; }

private:
    // Runs first: the names and wordings reach every window made below.
    struct Anwendung
    {
        explicit Anwendung(QApplication& app);
    } m_anwendung;
    // Every window the program shows lies within the screen.
    Bildschirmregel m_bildschirmregel;
    // The loader makes the clipboard album through the album store.
    Albumspeicher m_albumspeicher;
    // Album files are saved and opened from the frame's and the album
    // windows' menus.
    Albumdateidienst m_albumdateien;
    // Pictures are added to albums through the add-pictures dialog.
    Bilderdialogdienst m_bilderdialog;
    // Start-up shows the window itself once the settings are read.
    frmMDI m_hauptfenster;
    // Album windows open pictures in editor windows among the frame's
    // children.
    Bildeditor m_bildeditor;
    FrmIniDienst m_einstellungsdialog;
};
