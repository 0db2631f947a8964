#include "settings/serverprofil.h"

#include "platform/cp1252.h"
#include "platform/passwortspeicher.h"
#include "settings/ini.h"
#include "settings/passwort.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// The leading whole number of a settings value (blanks and a sign before it
// allowed); 0 without one, and for one too long to hold.
qlonglong fuehrendeZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?\\d+"));
    const QRegularExpressionMatch m = zahl.match(text);
    return m.hasMatch() ? m.captured().trimmed().toLongLong() : 0;
}

// Passwords of this run that no keyring holds.
QHash<QString, QByteArray>& sitzung()
{
    static QHash<QString, QByteArray> werte;
    return werte;
}

QString sitzungsschluessel(const QString& bearbeiter, int server)
{
    return bearbeiter + QLatin1Char('/') + QString::number(server);
}

QString abschnitt(const QString& bearbeiter)
{
    return QStringLiteral("ftp") + bearbeiter;
}

QString endung(int server)
{
    return server == 0 ? QString() : QStringLiteral("2");
}

QString passwortdatei(const QString& programmordner, const QString& bearbeiter, int server)
{
    return programmordner + QLatin1Char('/') + bearbeiter
           + (server == 0 ? QLatin1String("lum.pwd") : QLatin1String("lum2.pwd"));
}

void importieren(const QString& bearbeiter, const QString& programmordner, bool schluesselbund)
{
    for (int server = 0; server < 2; ++server) {
        QFile datei(passwortdatei(programmordner, bearbeiter, server));
        if (!datei.exists() || !datei.open(QIODevice::ReadOnly))
            continue;
        // The files hold Windows-1252 bytes; the keyring and the server get UTF-8.
        const QByteArray passwort =
            cp1252::dekodieren(Passwort_verschleiern(datei.readAll(), Passwortschluessel())).toUtf8();
        datei.close();
        if (passwort.isEmpty()) {
            datei.remove();   // an empty file holds no password
        } else if (schluesselbund && Passwortspeicher::instanz().speichern(bearbeiter, server, passwort)) {
            sitzung().remove(sitzungsschluessel(bearbeiter, server));
            datei.remove();
        } else {
            sitzung().insert(sitzungsschluessel(bearbeiter, server), passwort);
        }
    }
}

} // namespace

FtpProfile Ftp_Profile_laden(const QString& bearbeiter, const QString& programmordner, bool mitPasswoertern)
{
    FtpProfile p;
    for (int server = 0; server < 2; ++server) {
        const QString e = endung(server);
        p.server[server].Host = Ini_lesen(abschnitt(bearbeiter), QStringLiteral("hostname") + e, QString());
        p.server[server].Basis = Ini_lesen(abschnitt(bearbeiter), QStringLiteral("basisverzeichnis") + e, QString());
        p.server[server].Nutzer = Ini_lesen(abschnitt(bearbeiter), QStringLiteral("username") + e, QString());
    }
    if (mitPasswoertern)
        Ftp_Passwoerter_laden(p, bearbeiter, programmordner);
    return p;
}

void Ftp_Passwoerter_laden(FtpProfile& p, const QString& bearbeiter, const QString& programmordner)
{
    Passwortspeicher& speicher = Passwortspeicher::instanz();
    p.schluesselbund = speicher.verfuegbar();
    importieren(bearbeiter, programmordner, p.schluesselbund);
    for (int server = 0; server < 2; ++server) {
        const auto s = sitzung().constFind(sitzungsschluessel(bearbeiter, server));
        if (s != sitzung().constEnd())
            p.passwort[server] = *s;
        else if (p.schluesselbund)
            p.passwort[server] = speicher.lesen(bearbeiter, server);
        else
            p.passwort[server].reset();
    }
    p.passwoerter = true;
}

Passwortablage Server_speichern(const QString& bearbeiter, int server, const Serverprofil& profil,
                                const QByteArray& passwort)
{
    const QString e = endung(server);
    bool geschrieben = Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("hostname") + e, profil.Host);
    geschrieben &= Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("basisverzeichnis") + e, profil.Basis);
    geschrieben &= Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("username") + e, profil.Nutzer);
    if (!geschrieben)
        Ini_Schreibfehler_melden();
    Passwortspeicher& speicher = Passwortspeicher::instanz();
    const bool gespeichert = speicher.verfuegbar()
                             && (passwort.isEmpty() ? speicher.loeschen(bearbeiter, server)
                                                    : speicher.speichern(bearbeiter, server, passwort));
    if (gespeichert) {
        sitzung().remove(sitzungsschluessel(bearbeiter, server));
        return Passwortablage::Schluesselbund;
    }
    sitzung().insert(sitzungsschluessel(bearbeiter, server), passwort);
    return Passwortablage::Sitzung;
}

Ftp_Uebertragungswerte Ftp_Uebertragung_lesen(const QString& bearbeiter)
{
    Ftp_Uebertragungswerte w;
    w.binaer = Ini_lesen(abschnitt(bearbeiter), QStringLiteral("Typ"), QStringLiteral("binary")).toLower()
               == QLatin1String("binary");
    w.passiv = fuehrendeZahl(Ini_lesen(abschnitt(bearbeiter), QStringLiteral("Modus"), QStringLiteral("1"))) > 0;
    const qlonglong pause = fuehrendeZahl(Ini_lesen(abschnitt(bearbeiter), QStringLiteral("pause"), QStringLiteral("100")));
    w.pauseMs = pause >= 0 && pause <= 32767 ? int(pause) : 0;
    return w;
}

void Ftp_Uebertragung_schreiben(const QString& bearbeiter, const Ftp_Uebertragungswerte& werte)
{
    bool geschrieben = Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("Typ"),
                                     werte.binaer ? QStringLiteral("binary") : QStringLiteral("ASCII"));
    geschrieben &= Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("Modus"),
                                 werte.passiv ? QStringLiteral("1") : QStringLiteral("0"));
    geschrieben &= Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("pause"), QString::number(werte.pauseMs));
    if (!geschrieben)
        Ini_Schreibfehler_melden();
}

QString Ftp_Menuebeschriftung(const QString& beschriftung, const QString& host)
{
    const qsizetype trenner = beschriftung.indexOf(QLatin1String(": "));
    return beschriftung.left(trenner < 0 ? 1 : trenner + 2) + host;
}
