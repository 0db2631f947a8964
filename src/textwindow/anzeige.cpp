#include "textwindow/anzeige.h"

#include "editions/edition.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

bool Hat_Durchgestrichenes(const RichBox& box)
{
    // Formats are told apart by their index: a large key has hundreds of
    // thousands of runs and a handful of formats, mostly none struck.
    const QTextDocument* dokument = box.dokument();
    const QList<QTextFormat> formate = dokument->allFormats();
    QList<bool> gestrichen(formate.size());
    bool keiner = true;
    for (qsizetype i = 0; i < formate.size(); ++i) {
        gestrichen[i] = formate.at(i).isCharFormat() && formate.at(i).toCharFormat().fontStrikeOut();
        keiner = keiner && !gestrichen[i];
    }
    if (keiner)
        return false;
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
    groesse = Schriftgroesse_begrenzen(groesse);
    const QString abschnitt = QStringLiteral("schrift");
    bool geaendert = false;
    if (groesse != Einstellungen.Schriftgroesse) {
        Einstellungen.Schriftgroesse = groesse;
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
