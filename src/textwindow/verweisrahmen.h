#pragma once

#include <QString>

class QObject;

// What following a reference needs of the frame window: its "Auto" box, the
// HTML view it holds, its one download routine and its page preview. The
// frame installs itself; while there is none (tests of a lone window) no
// reference leads anywhere outside the text windows.
class Verweisrahmen
{
public:
    virtual ~Verweisrahmen() = default;

    // "Auto": a couplet's "+++" link is followed as soon as it is shown.
    virtual bool automatischFolgen() const = 0;

    // Closes a text window through its ordinary closing, questions included.
    virtual void schluesselSchliessen(QObject* fenster) = 0;

    // The HTML view is the frame's active window ("HTTP" in its title).
    virtual bool htmlVorne() const = 0;
    // Shows the HTML view maximised with the text toolbar hidden, or hides
    // it and shows the toolbar again.
    virtual void htmlZeigen(bool zeigen) = 0;
    // The browser's address ("" before it showed anything).
    virtual QString browserAdresse() const = 0;
    // Sends the browser to a local path or a server address, either with an
    // anchor behind "#", or to an anchor ("#...") of the page it shows; into
    // the frame `rahmen` of a frameset when one is named.
    virtual void navigieren(const QString& adresse, const QString& rahmen = QString()) = 0;
    // The view's address box (Combo1).
    virtual void adresseEintragen(const QString& adresse) = 0;
    // The view's toolbar: a button pressed, and whether it is shown down
    // (3 is "Offline arbeiten").
    virtual void Tools_ButtonClick(int knopf) = 0;
    virtual bool knopfGedrueckt(int knopf) const = 0;
    // The view and the frame's mode menus show internet mode, which is not run.
    virtual void internetAnzeigen() = 0;
    // The server's listing of the current group's pages names `seite`.
    virtual bool aufServer(const QString& seite) = 0;

    // Open text `text` becomes the current one the way a click on its tab
    // makes it: its album shown, the one before parked, its group current.
    virtual void textVorholen(int text) = 0;

    // The one download routine (frmMDI.Datei_holen): `URL` becomes the local
    // path of the file, or "" when it cannot be had.
    virtual void Datei_holen(QString& URL, QString& FileName, bool ohnetest) = 0;
    // Builds the current key's page and shows it (frmMDI.Vorschau_Click).
    virtual void Vorschau_Click() = 0;

    // The frame the program's text windows use; null until one is installed.
    static Verweisrahmen* programm();
    static void setzen(Verweisrahmen* rahmen);   // does not take ownership
};
