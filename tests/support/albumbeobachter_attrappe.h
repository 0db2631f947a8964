/*
 * Turns the callbacks of two interfaces into text lines in one shared list, in the order they
 * arrive. Construction enters the object in both global slots; destruction sets both to null,
 * whatever stood there before, so the lifetimes of two such objects must not overlap.
 */
#pragma once

#include "albums/albumdienste.h"
#include "shared/albumbeobachter.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Stands in for the album windows and the add-pictures dialog: notes what the
// store tells them, one line per event.
class Albumbeobachter_Attrappe : public Albumbeobachter, public Bilderdialog
{
public:
    Albumbeobachter_Attrappe()
    {
        Albumfenster::setzen(this);
        Bilder_hinzufuegen_Dialog::setzen(this);
    }
    ~Albumbeobachter_Attrappe() override
    {
        Albumfenster::setzen(nullptr);
        Bilder_hinzufuegen_Dialog::setzen(nullptr);
    }

    void albumGemacht(int album) override { notieren(QStringLiteral("gemacht %1").arg(album)); }
    void bildEingetragen(int album, int platz) override { notieren(QStringLiteral("eingetragen %1/%2").arg(album).arg(platz)); }
    void bildGeaendert(int album, int platz) override { notieren(QStringLiteral("geaendert %1/%2").arg(album).arg(platz)); }
    void bildEntfernt(int album, int platz) override { notieren(QStringLiteral("entfernt %1/%2").arg(album).arg(platz)); }
    // Noted as "geschlossen", so a filter for "entfernt" finds pictures only.
    void albumEntfernt(int album) override { notieren(QStringLiteral("geschlossen %1").arg(album)); }
    // Old number first: album 3 becoming 2 gives "umnummeriert 3>2".
    void umnummeriert(int alt, int neu) override { notieren(QStringLiteral("umnummeriert %1>%2").arg(alt).arg(neu)); }
    void anordnenGewuenscht(int album) override { notieren(QStringLiteral("anordnen %1").arg(album)); }
    // The text is filled in last, so a "%1" within it stays as it is.
    void beschriftet(int album, const QString& text) override { notieren(QStringLiteral("titel %1 %2").arg(album).arg(text)); }
    void zeigen(int album, const QString& muster) override
    {
        // The quotes keep an empty pattern visible, as in "dialog 1 ''".
        notieren(QStringLiteral("dialog %1 '%2'").arg(album).arg(muster));
    }

    QStringList ereignisse;
    // Only the events that start with one of these words, in order.
    QStringList nur(const QString& wort) const { return ereignisse.filter(QRegularExpression(QLatin1Char('^') + wort)); }

private:
    void notieren(const QString& e) { ereignisse.append(e); }
};
