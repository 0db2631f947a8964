#pragma once

#include "imageeditor/bildansicht.h"
#include "imageeditor/bildeditor.h"
#include "imageeditor/bildspeicherung.h"
#include "imageeditor/frmid.h"
#include "imageeditor/frmip.h"
#include "shared/albumanlage.h"
#include "shared/albumtabelle.h"
#include "shared/bildfenstertabelle.h"

#include "support/skriptdialoge.h"

#include <QMdiArea>
#include <QMenu>

#include <functional>

// Save As as the save commands will offer it: answers as the test says and
// notes each call.
class Speicherattrappe : public Bildspeicherung
{
public:
    Speicherattrappe() { Bildspeicherungen::setzen(this); }
    ~Speicherattrappe() override { Bildspeicherungen::setzen(nullptr); }
    Ergebnis Speichern_als(frmIP& fenster) override;
    Ergebnis Auswahl_speichern_als(frmIP&) override { return antwort; }

    Ergebnis antwort = Ergebnis::Gespeichert;
    int aufrufe = 0;
};

// Stands in for the album store: makes empty albums and counts them.
class Albumanlage_Zaehler : public Albumanlage
{
public:
    Albumanlage_Zaehler() : m_vorher(&Albumanlage::instanz()) { Albumanlage::setzen(this); }
    ~Albumanlage_Zaehler() override { Albumanlage::setzen(m_vorher); }
    Albumanlage_Zaehler(const Albumanlage_Zaehler&) = delete;
    Albumanlage_Zaehler& operator=(const Albumanlage_Zaehler&) = delete;
    int Album_neu(Albumtabelle& alben, const QString&, const QString&) override
    {
        ++neu;
        return alben.albumAnlegen(false);
    }
    int neu = 0;

private:
    Albumanlage* m_vorher;
};

// A frame's area for child windows with the editor installed, an album of
// pictures, the clipboard album and scripted dialogs.
class Editorumgebung
{
public:
    Editorumgebung();
    ~Editorumgebung();

    // Opens picture `k` of the album in a new window holding `bild`, sized
    // and shown as the album window does it.
    frmIP* oeffnen(const QImage& bild, int k = 1);
    // Opens picture `k` of the album as the album window does: its record
    // names image `seite` (from 1) of `datei`, which the window's picture
    // control loads.
    frmIP* dateiOeffnen(const QString& datei, int seite, int k = 1);
    // Opens a window on the clipboard placeholder, shows it and puts `bild`
    // in, as the clipboard intake does, and lets the window take it up.
    frmIP* ausAblage(const QImage& bild);

    bool geaendert(int n) const { return Bildfenstertabelle::programm().eintrag(n).Geaendert; }
    void geaendertSetzen(int n) { Bildfenstertabelle::programm().eintrag(n).Geaendert = true; }

    QMdiArea bereich;
    Bildeditor editor{bereich};
    SkriptDialoge dialoge;
    int album = 0;
};

// A picture of `groesse` whose pixels all differ, in true colour.
QImage Musterbild(QSize groesse);

// Answers the next note dialog: puts `zeile` into the line box and presses
// the button of `wahl`.
void Notiz_beantworten(const QString& zeile, frmID::Wahl wahl);
