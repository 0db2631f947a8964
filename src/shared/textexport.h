#pragma once

class QObject;

// The one-step upload of a key window's page and its files by FTP
// (frmBook.Export_NurText), which publishing provides: `ziel` 1 is the main
// server (FTP1), 2 the test server (FTP2). Publishing installs it here; while
// none is installed the windows offer no upload.
class Textexport
{
public:
    virtual ~Textexport() = default;

    // Uploads the page of the key shown in `fenster` and its files.
    virtual void Export_NurText(QObject* fenster, int ziel) = 0;

    // The upload the program uses; null while there is none.
    static Textexport* programm();
    static void setzen(Textexport* export_);   // does not take ownership
};
