/*
 * Works out names, patterns and column counts for the figure commands from the values passed in,
 * and writes the figure reference into a display. The stem cut from a key's file name is what the
 * pattern search puts in front of the selected name. Only the pattern search reads the disk, and
 * only the reference changes a text box.
 */
#include "textwindow/abbildungshinweis.h"

#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "shared/albumtabelle.h"

#include <QDir>

#include <cmath>

namespace {

QString vorErstem(const QString& text, QChar zeichen)
{
    // Without the character the text comes back whole, so the cuts can be chained whether or not
    // each one applies.
    const qsizetype stelle = text.indexOf(zeichen);
    return stelle < 0 ? text : text.left(stelle);
}

} // namespace

QString Schluesselstamm(const QString& dateiname)
{
    // "Ab-c_d.e.txt" becomes "Ab-c_d", then "Ab-c", then "Ab".
    return vorErstem(vorErstem(vorErstem(dateiname, QLatin1Char('.')), QLatin1Char('_')), QLatin1Char('-'));
}

QString Bildmuster(const QString& gruppenordner, const QString& stamm, const QString& name)
{
    // The name is the author's selection: never a path or a pattern.
    static const QString verboten = QStringLiteral("/\\*?\n\r") + QChar(QChar::ParagraphSeparator);
    for (const QChar c : verboten) {
        if (name.contains(c))
            return QString();
    }
    const std::optional<QString> ordner = Pfad::eintrag(gruppenordner, QStringLiteral("bilder"));
    if (!ordner)
        return QString();
    const QString anfang = stamm + QLatin1Char('_') + name;
    const QStringList dateien = QDir(*ordner).entryList(QDir::Files);
    // A prefix is enough: stem "Ab" and name "rot" also match "ab_rotbuche.jpg". The pattern
    // returned keeps the letters of the stem and name passed in, here "Ab_rot*".
    for (const QString& datei : dateien) {
        if (datei.startsWith(anfang, Qt::CaseInsensitive))
            return anfang + QLatin1Char('*');
    }
    return QString();
}

QString Abbildungseintrag(const Bild_Eintrag& bild, const QString& stammverzeichnis, const QString& gruppe,
                          bool englisch)
{
    const QString pfad = Pfad::nativ(bild.Pfad);
    const QString stamm = Pfad::nativ(stammverzeichnis);
    // The picture's names are those of its file on disk.
    QString eintrag;
    // The group test must come before the wider base directory test, which a picture of the group
    // would pass as well. An empty base directory skips both, leaving the whole path unless the
    // program is English.
    if (englisch || (!stamm.isEmpty() && pfad.contains(stamm + gruppe)))
        eintrag = bild.Dateiname;
    else if (!stamm.isEmpty() && pfad.contains(stamm))
        eintrag = pfad.mid(stamm.size());
    else
        eintrag = pfad;
    return eintrag;
}

int Spalten_fuer(int nutzbreite, int zellgroesse, int bisher)
{
    if (nutzbreite < 0 || zellgroesse < 1)
        return bisher;
    // nearbyint rounds halves to the even number.
    return static_cast<int>(std::nearbyint(static_cast<double>(nutzbreite) / zellgroesse));
}

void Abbildungshinweis_setzen(RichBox& anzeige, int nummer, int farbe)
{
    RichBox::Zeichenwerte werte;
    werte.bold = true;
    werte.farbe = Farben::palette(farbe);
    anzeige.setSelZeichen(werte);
    anzeige.setSelText(QLatin1Char(' ') + Edition::aktuell().abbildungsverweis + QString::number(nummer)
                       + QLatin1Char(']'));
}
