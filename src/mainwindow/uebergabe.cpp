/*
 * Opens the file named in the shared hand-over field as a key text and shows its lead "#1". The
 * path is copied before the field is emptied, and the ending of its file name decides whether the
 * loader is called.
 */
#include "mainwindow/uebergabe.h"

#include "settings/laden.h"
#include "settings/systemroutinen.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"

bool Ist_Bestimmungstext(const QString& name)
{
    for (const char* endung : {".txt", ".rtf", ".tmp"}) {
        if (name.endsWith(QLatin1String(endung), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString Uebergabe_Name(const QString& pfad)
{
    int n = 1;
    int stelle = Position_rueckwaerts(pfad, QStringLiteral("\\"), n);
    if (stelle == 0) {
        n = 1;
        stelle = Position_rueckwaerts(pfad, QStringLiteral("/"), n);
    }
    // The position counts from 1, so as a zero-based index it points just behind the separator:
    // "a/b.txt" gives 2 and "b.txt". Without a separator it is 0, which keeps the whole name.
    return pfad.mid(stelle);
}

void Uebergabe_oeffnen()
{
    const QString pfad = Hauptfensterzustand.Uebergabe_Datei;
    const QString name = Uebergabe_Name(pfad);
    Hauptfensterzustand.Uebergabe_Datei.clear();
    if (!Ist_Bestimmungstext(name))
        return;
    // The loader reports a file it cannot open itself.
    if (!Bestimmungstabelle_oeffnen(pfad, name))
        return;
    if (auto* fenster = dynamic_cast<Ladeziel*>(Textfenster(Aktueller_Text())))
        fenster->Ziel_zeigen(QStringLiteral("#1"));
}
