#pragma once

#include "formatter/formatierlauf.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"

#include <QSet>

// A key window for formatter tests: headless boxes, menu states and buttons
// as plain values, and a record of what the run asked of the album.
class FormatierzielAttrappe : public Formatierziel
{
public:
    RichBox r_text;
    RichBox Formtext;
    Textfenster_Eintrag satz;
    QStringList abba;

    bool mnuText = false;
    bool mnuDDE = false;
    int breite = 600;
    bool sichtbar = true;
    bool frei = true;
    QColor edit;
    int fokusAufrufe = 0;
    int abbildungenGeladen = 0;
    int thumbnails = 0;          // thumbnails the key's album has
    QSet<int> markiert;
    int markenGeloescht = 0;     // times the run cleared every mark

    RichBox& anzeige() override { return r_text; }
    RichBox& arbeitspuffer() override { return Formtext; }
    Textfenster_Eintrag& eintrag() override { return satz; }
    QStringList& abbildungsliste() override { return abba; }
    bool fliesstext() const override { return mnuText; }
    bool namenspruefung() const override { return mnuDDE; }
    int anzeigebreite() const override { return breite; }
    void anzeigeZeigen(bool s) override { sichtbar = s; }
    void knoepfeFreigeben(bool f) override { frei = f; }
    QColor editFarbe() const override { return edit; }
    void setzeEditFarbe(const QColor& farbe) override { edit = farbe; }
    void fokusAufAnzeige() override { ++fokusAufrufe; }
    void abbildungenLaden() override { ++abbildungenGeladen; }
    bool abbildungMarkieren(int nummer) override
    {
        if (nummer < 1 || nummer > thumbnails)
            return false;
        markiert.insert(nummer);
        return true;
    }
    void abbildungsmarkenLoeschen() override
    {
        markiert.clear();
        ++markenGeloescht;
    }
};
