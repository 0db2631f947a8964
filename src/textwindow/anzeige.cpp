/*
 * Holds the checks and settings that a key window's display relies on: whether struck-through text
 * is left, and which font and size apply. Sizes pass through one clamp, and a font change updates
 * the settings in memory before it is written out.
 */
#include "textwindow/anzeige.h"

#include "editions/edition.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"
#include "textwindow/durchstreichen.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

bool Hat_Durchgestrichenes(const RichBox& box)
{
    const QTextDocument* dokument = box.dokument();
    const QList<bool> gestrichen = Durchstreichende_Formate(*dokument);
    if (gestrichen.isEmpty())
        return false;
    // A format can stay in the document after its text is gone, so only a non-empty fragment that
    // uses one counts.
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (gestrichen.value(it.fragment().charFormatIndex()) && it.fragment().length() > 0)
                return true;
    return false;
}

QString Durchgestrichen_Meldung()
{
    return QCoreApplication::translate("frmBook",
                                       "Sie haben noch durchgestrichenen Text in der Tabelle stehen");
}

int Schriftgroesse_begrenzen(int punkte)
{
    return std::clamp(punkte, kSchriftgroesse_min, kSchriftgroesse_max);
}

bool Anzeigeschrift_setzen(const QString& name, int groesse, bool& geschrieben)
{
    // Clamped before comparing: 100 becomes 72, and if 72 is already set nothing is written.
    groesse = Schriftgroesse_begrenzen(groesse);
    const QString abschnitt = QStringLiteral("schrift");
    bool geaendert = false;
    if (groesse != Einstellungen.Schriftgroesse) {
        Einstellungen.Schriftgroesse = groesse;
        // The write stands left of && so that it runs even after an earlier failure; the flag is
        // never set back to true, so the caller must start it as true.
        geschrieben = Ini_schreiben(abschnitt, QStringLiteral("Size"), QString::number(groesse)) && geschrieben;
        geaendert = true;
    }
    if (!name.isEmpty() && name != Einstellungen.Schriftart) {
        Einstellungen.Schriftart = name;
        geschrieben = Ini_schreiben(abschnitt, QStringLiteral("Font"), name) && geschrieben;
        geaendert = true;
    }
    return geaendert;
}

QString Ansicht_formatiert()
{
    return Edition::aktuell().ansichtFormatiert;
}
