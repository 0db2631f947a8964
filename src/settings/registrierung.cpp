/*
 * Looks up the program the desktop opens a file extension with and puts it into the
 * outside-program fields of Einstellungen. Registrierung_lesen answers a single step, extension to
 * class or class to command line, and Zuordnung_lesen chains the two. The last two functions store
 * what it finds.
 */
#include "settings/registrierung.h"

#include "platform/zuordnung.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"

namespace {

const QString kBefehl = QStringLiteral("\\shell\\open\\command");

} // namespace

QString Registrierung_lesen(const QString& schluessel, const QString& wertname)
{
    if (!wertname.isEmpty())
        return QString();
    if (schluessel.startsWith(u'.'))
        return Zuordnung::standardanwendung(Zuordnung::mimeTyp(schluessel));
    // The class is what stands before the suffix: "x.desktop\shell\open\command" asks for
    // "x.desktop".
    if (schluessel.endsWith(kBefehl, Qt::CaseInsensitive)) {
        const QString datei = Zuordnung::desktopDatei(schluessel.chopped(kBefehl.size()));
        return datei.isEmpty() ? QString() : Zuordnung::befehlszeile(datei);
    }
    return QString();
}

Dateizuordnung Zuordnung_lesen(const QString& endung)
{
    Dateizuordnung z;
    z.dateiklasse = Registrierung_lesen(endung, QString());
    // value(0) gives an empty text for a command line without arguments, where direct indexing
    // would be out of range.
    if (!z.dateiklasse.isEmpty())
        z.programm = Zuordnung::argumente(Registrierung_lesen(z.dateiklasse + kBefehl, QString()))
                         .value(0);
    return z;
}

void Bildeditor_aus_Zuordnung()
{
    if (Einstellungen.Bildeditor_Programm.isEmpty())
        Einstellungen.Bildeditor_Programm = Zuordnung_lesen(QStringLiteral(".bmp")).programm;
}

bool Zuordnungen_uebernehmen()
{
    Einstellungen.Albumprogramm = Zuordnung_lesen(QStringLiteral(".imk")).programm;

    bool ok = true;
    const auto ausPfad = [&ok](QString& wert, const QString& schluessel, const QString& endung) {
        wert = Ini_lesen(QStringLiteral("pfad"), schluessel, QString());
        if (!wert.isEmpty())
            return;
        const Dateizuordnung z = Zuordnung_lesen(endung);
        // Nothing is written without a class, so the key stays empty and the next call looks
        // again.
        if (z.dateiklasse.isEmpty())
            return;
        wert = z.programm;
        // A failed write does not stop the entries after it.
        if (!Ini_schreiben(QStringLiteral("pfad"), schluessel, wert))
            ok = false;
    };
    ausPfad(Einstellungen.Browser, QStringLiteral("browser"), QStringLiteral(".htm"));
    ausPfad(Einstellungen.ScanleserAWD, QStringLiteral("scanleserAWD"), QStringLiteral(".AWD"));
    ausPfad(Einstellungen.ScanleserXIF, QStringLiteral("scanleserXIF"), QStringLiteral(".XIF"));
    return ok;
}
