#pragma once

#include <QString>

// The settings dialog frmIni as the working group and start-up need it: a
// group whose section lacks "kurzform" has never been set up for this
// profile, and the user is sent to the dialog to do it; start-up shows it
// while no profile is chosen. The program installs frmIni here
// (FrmIniDienst, settings/frmini.h); the default, which does nothing, serves
// headless tests.
class Einstellungsdialog
{
public:
    virtual ~Einstellungsdialog() = default;

    // Shows the settings dialog modally with `kurzform` in its short-form box
    // (tbKuerzel) in white on red, unless the dialog is visible already, and
    // returns when it closes.
    virtual void Kurzform_einrichten(const QString& kurzform) = 0;

    // Shows the settings dialog modally and returns when it closes (the
    // "&Einstellungen" menu; start-up while no profile or no group is set up).
    // Without a dialog nothing happens.
    virtual void zeigen() {}

    // The dialog's "Mouseover" (German program): figure links of the pages
    // built from then on show the figure while the mouse is over them, else
    // in a window of their own. Never stored: off at start and whenever the
    // dialog opens, set when its settings are taken.
    static bool mouseover();
    static void mouseoverSetzen(bool an);

    // The one instance the program uses.
    static Einstellungsdialog& instanz();
    static void setzen(Einstellungsdialog* dialog);   // does not take ownership; null restores the default
};
