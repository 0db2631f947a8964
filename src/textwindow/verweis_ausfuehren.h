#pragma once

#include <QString>

// What acting on a link does outside the decision which kind of link it is.
// The text window carries these out; tests watch them.
class Verweishandlungen
{
public:
    virtual ~Verweishandlungen() = default;

    // The display's pending edits: carried into the raw text or dropped, as
    // the user answers.
    virtual void fixierenFragen() = 0;
    // Closes every image-editor window through its own closing.
    virtual void bildfensterSchliessen() = 0;
    // Shows `ziel` of this key (a lead "#..." or a result "...").
    virtual void zielZeigen(const QString& ziel) = 0;
    // Figure `nummer` of this key in its editor window.
    virtual void abbildungZeigen(int nummer) = 0;
    virtual void verweisFolgen(const QString& name, const QString& base, const QString& lead,
                               const QString& extra) = 0;
    virtual void dateiOeffnen(const QString& name) = 0;
    // The companion database shows `genus` `name`.
    virtual void begleiterZeigen(const QString& genus, const QString& name) = 0;
    // A web address for the desktop's browser.
    virtual void adresseOeffnen(const QString& adresse) = 0;
    // A web address in the program's HTML view (the English program).
    virtual void htmlZeigen(const QString& adresse) = 0;
};

// The key window's state a link is acted on in.
struct Verweislage
{
    QString anzeige;          // the display's text
    QString Dateiname;
    QString Gruppenordner;
    bool fixierenOffen = false;
    bool fliesstext = false;  // the display shows the running text
    int bildfensteranzahl = 0;
    bool ddeHaken = false;    // the window's "&DDE" menu is checked
    bool englisch = false;
};

// Acts on the link text `verweistext` by its form: a lead number, a numeric
// result or link, a figure, a result naming another key or a name, a link to
// a web address, document or key, a web-search span. `verweistext` keeps the
// shortened forms the companion name and the web search leave in it.
void Verweis_ausfuehren(QString& verweistext, const Verweislage& lage, Verweishandlungen& h);

// The address of a web search for `woerter` (blanks between them) on
// `host`: its query is the words in UTF-8, percent-encoded, joined by "+".
QString Suchadresse(const QString& woerter, const QString& host);
