#pragma once

#include <QString>

// The program's help: HTML pages in the program's resources (":/hilfe/"),
// one per name the windows use ("index.html", "einstellungen.html", ...).
// The old program started its help viewer on a compiled help file; here a
// page is shown by the desktop's browser, so it stays readable when the
// program ends (the first start's Cancel ends the program after opening the
// introduction).
class Hilfe
{
public:
    virtual ~Hilfe() = default;

    // Shows page `seite`. False when there is no such page or it could not
    // be shown.
    virtual bool zeigen(const QString& seite) = 0;

    // The one instance the program uses; DesktopHilfe until another is set.
    static Hilfe& instanz();
    static void setzen(Hilfe* hilfe);   // does not take ownership; null restores the default
};

// Copies the page and the pages beside it into $XDG_CACHE_HOME/Lumora/hilfe/
// and opens it through Programmstart.
class DesktopHilfe : public Hilfe
{
public:
    bool zeigen(const QString& seite) override;
};

// The folder the pages are copied to.
QString Hilfeordner();
