/*
 * Lets view and change-tracking code run in tests against a plain object. The constructor enters
 * it in the program-wide text table and fills the raw text box; after that the real controller
 * reads and changes boxes, flags and entry through the overrides, and tests look at the same
 * public fields. The edition has to be set, and the table emptied, before an object is built,
 * since both are used during construction.
 */
#pragma once

#include "editions/edition.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/ansichtssteuerung.h"

#include <QObject>

// A key window without widgets: headless boxes, menu ticks, buttons and
// visibility as plain values, its views run by the real view controller.
class Ansichtsattrappe : public QObject, public Ansichtsfenster
{
public:
    // Enters itself in the table of open texts as "heide.txt".
    explicit Ansichtsattrappe(const QString& roh)
    {
        Textfenster_Eintrag e;
        e.Dateiname = QStringLiteral("heide.txt");
        e.Pfad = QStringLiteral("/fehlt/heide.txt");
        // The object's address is the key by which eintrag() finds this entry again.
        Texttabelle::programm().hinzufuegen(this, e);
        Roh.setText(roh);
    }

    RichBox Roh, Anzeige, Puffer;
    QStringList abba;
    QString tag = Edition::aktuell().ansichtRohtext;
    bool graphik = true, text = false, rohSichtbar = false, anzeigeSichtbar = true, fixieren = true;
    QColor edit;

    // Declared after the boxes and flags, so they already exist when the controller receives the
    // window.
    Ansichtssteuerung steuerung{*this};

    RichBox& anzeige() override { return Anzeige; }
    RichBox& arbeitspuffer() override { return Puffer; }
    Textfenster_Eintrag& eintrag() override
    {
        // Looked up on every call, so no index is kept that could go stale; once the table is
        // emptied there is no entry to return.
        return Texttabelle::programm()[Texttabelle::programm().indexVon(this)];
    }
    QStringList& abbildungsliste() override { return abba; }
    bool fliesstext() const override { return text; }
    bool namenspruefung() const override { return false; }
    // A fixed width keeps results independent of any screen.
    int anzeigebreite() const override { return 600; }
    void anzeigeZeigen(bool s) override { anzeigeSichtbar = s; }
    void knoepfeFreigeben(bool) override {}
    QColor editFarbe() const override { return edit; }
    void setzeEditFarbe(const QColor& f) override { edit = f; }
    void fokusAufAnzeige() override {}
    void abbildungenLaden() override {}
    bool abbildungMarkieren(int) override { return false; }
    void abbildungsmarkenLoeschen() override {}

    QObject* fenster() override { return this; }
    RichBox& rohtext() override { return Roh; }
    QString wechselTag() const override { return tag; }
    void wechselSetzen(const QString& t, const QString&) override { tag = t; }
    // Both flags change together here and in trennungspunkteEinstellen(), so exactly one view is
    // ticked.
    void fliesstextEinstellen() override { text = true, graphik = false; }
    void rohtextZeigen(bool s) override { rohSichtbar = s; }
    void setzeSichernFarbe(const QColor&) override {}
    void ueberschriftSetzen(const QString& text) override { titel = text; }
    void zeigen() override {}
    // Goes back into the real controller, so a view change asked for through the interface takes
    // effect.
    void Ziel_zeigen(const QString& ziel) override { steuerung.zielZeigen(ziel); }
    void mnuText_Click() override { steuerung.fliesstext(); }
    void Namensliste_neu() override {}

    bool trennungspunkte() const override { return graphik; }
    void trennungspunkteEinstellen() override { text = false, graphik = true; }
    void fixierenFreigeben(bool f) override { fixieren = f; }
    void hintergrundWie(bool) override {}
    void rohtextInSicht() override {}
    void anzeigeInSicht() override {}
    void fokussieren() override {}
    QString ueberschrift() const override { return titel; }

    QString titel;
};
