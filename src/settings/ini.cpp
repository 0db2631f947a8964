/*
 * Reads and writes single values of the settings file and turns their text into numbers. Each read
 * or write opens its own IniDatei on the path in Einstellungen.Ini_Datei, so that path has to be
 * set first. A failed write leaves its reason in a variable shared by later calls, from which the
 * message is built.
 */
#include "settings/ini.h"

#include "platform/dialoge.h"
#include "platform/inidatei.h"
#include "shared/einstellungen.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

QString g_letzterFehler;

} // namespace

QString Einstellungsverzeichnis()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Lumora");
}

QString Einstellungsdatei_Pfad()
{
    return Einstellungsverzeichnis() + QStringLiteral("/Lumora.ini");
}

void Einstellungsdatei_festlegen()
{
    Einstellungen.Ini_Datei = Einstellungsdatei_Pfad();
}

QString Ini_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe)
{
    return IniDatei(Einstellungen.Ini_Datei).lesen(abschnitt, schluessel, vorgabe);
}

bool Ini_schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    QString fehler;
    const bool ok = IniDatei(Einstellungen.Ini_Datei).schreiben(abschnitt, schluessel, wert, &fehler);
    if (!ok)
        g_letzterFehler = fehler;
    return ok;
}

QString Ini_Schreibfehler()
{
    return g_letzterFehler;
}

void Ini_Schreibfehler_melden()
{
    const QString text =
        QCoreApplication::translate("Einstellungsdatei",
                                    "Die Einstellungen konnten nicht gespeichert werden.")
        + QLatin1Char('\n') + g_letzterFehler;
    Dialoge::instanz().meldung(text, QCoreApplication::translate("Einstellungsdatei", "Einstellungen"),
                               Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
}

double Zahlwert(const QString& wert)
{
    qsizetype i = 0;
    const qsizetype n = wert.size();
    while (i < n && (wert[i] == u' ' || wert[i] == u'\t'))
        ++i;
    const qsizetype anfang = i;
    if (i < n && (wert[i] == u'+' || wert[i] == u'-'))
        ++i;
    // Moves i past a run of digits and returns its length; isDigit alone would also accept digits
    // of other scripts.
    const auto ziffern = [&] {
        const qsizetype vorher = i;
        while (i < n && wert[i].isDigit() && wert[i].unicode() < 128)
            ++i;
        return i - vorher;
    };
    // Digits on both sides of the point count together, so ".5" passes, while "-" or "." alone
    // gives 0.
    qsizetype stellen = ziffern();
    if (i < n && wert[i] == u'.') {
        ++i;
        stellen += ziffern();
    }
    if (stellen == 0)
        return 0.0;
    // An exponent belongs to the number only if a digit follows: "3em" gives 3, "2e3x" gives 2000.
    qsizetype ende = i;
    if (i < n && (wert[i] == u'e' || wert[i] == u'E')) {
        ++i;
        if (i < n && (wert[i] == u'+' || wert[i] == u'-'))
            ++i;
        if (ziffern() > 0)
            ende = i;
    }
    bool ok = false;
    const double zahl = wert.mid(anfang, ende - anfang).toDouble(&ok);
    // A number too large for a double, such as "1e999", fails to convert and gives 0, not
    // infinity.
    return ok ? zahl : 0.0;
}
