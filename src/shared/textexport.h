#pragma once

class QObject;

// The one-step upload of a key window's page and its files by FTP, which
// publishing provides: `ziel` 1 is the main server (FTP1), 2 the test server
// (FTP2). The key window settles its pending edits and brings its page up to
// date first (frmBook::Export_NurText), then hands over here. Publishing
// installs it; while none is installed the windows offer no upload.
class Textexport
{
public:
    enum class Ausgang
    {
        Gelaufen,              // a run was made (what failed has been told)
        Profil_unvollstaendig  // host, user or password of that server is empty: nothing was tried
    };

    virtual ~Textexport() = default;

    // Uploads the page of the key shown in `fenster` and its files.
    virtual Ausgang Seite_hochladen(QObject* fenster, int ziel) = 0;

    // The upload the program uses; null while there is none.
    static Textexport* programm();
    static void setzen(Textexport* export_);   // does not take ownership
};
