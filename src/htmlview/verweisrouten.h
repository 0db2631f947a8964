#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where a link in a shown page leads, decided before the browser follows it.
// The program's own raw key texts, key pages and scans are routed back into
// the program; everything else is left to the browser. The decision is made
// from the address and the values below alone, so it runs headless; the view
// carries it out afterwards, outside the browser's callback.

struct Routenkontext
{
    QString gruppenverzeichnis;   // the current group base of the view's mode
    QString webpfad;              // the internet base
    QString lanGruppenbasis;      // the current group's intranet base
    QString cache;                // the cache folder
    QString stammverzeichnis;     // the local base directory
    QString kurzform;             // the current group
    bool englisch = false;        // raw key texts lie in "texte" beside the pages
    QString serverliste;          // the server's listing of the group's "texte/" folder
    std::function<bool(const QString& pfad)> dateiDa;   // a file exists at the path
};

struct Route
{
    enum class Art {
        Laden,         // the browser goes on
        Umleiten,      // instead the view shows `ziel` (the page of a raw key text)
        ServerSeite,   // instead the view shows `ziel` from the server (a cached page that is missing)
        TextOeffnen,   // the raw key text `ziel` opens in a key text window
        TextFehlt,     // a missing local page without raw key text: `stamm` names it
        ScanOeffnen,   // the scan `ziel` is fetched and handed to its viewer
    };
    Art art = Art::Laden;
    // The new lead anchor; no value leaves it as it is.
    std::optional<QString> sprungmarke;
    QString ziel;
    QString name;           // TextOeffnen: the text's file name
    QString stamm;          // TextFehlt
    bool vomServer = false; // TextOeffnen: `ziel` is a server address to fetch

    bool annehmen() const { return art == Art::Laden; }
};

// The lead anchor an address names: "#" and what follows its first "#anKer";
// empty when it holds none.
QString Sprungmarke_aus(const QString& adresse);

// True when the address (blanks around it do not count) lies under one of the
// program's own bases: the group base (any letter case), the internet base,
// the cache folder or the intranet group base. An empty base holds nothing.
bool Eigene_Adresse(const QString& adresse, const Routenkontext& kontext);

// The decision for a navigation to `adresse` (a web address or a file
// address, its anchor included; blanks around it do not count).
Route Verweis_routen(const QString& adresse, const Routenkontext& kontext);
