/*
 * Loads and stores the two FTP servers of an editor profile, their passwords and the transfer
 * settings. Host data goes through the settings section of the profile, while passwords go to the
 * keyring or, failing that, to a table in memory that lasts as long as the program. Loading the
 * passwords first imports the old password files, then asks the table and after it the keyring.
 * Because the table wins, code that puts a password into the keyring must remove the table's
 * entry.
 */
#include "settings/serverprofil.h"

#include "platform/cp1252.h"
#include "platform/passwortspeicher.h"
#include "platform/pfad.h"
#include "settings/ini.h"
#include "settings/passwort.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

// The leading whole number of a settings value (blanks and a sign before it
// allowed); 0 without one, and for one too long to hold.
qlonglong fuehrendeZahl(const QString& text)
{
    // The number is cut out first because toLongLong gives 0 for a text with anything behind the
    // digits: "150ms" becomes "150".
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?\\d+"));
    const QRegularExpressionMatch m = zahl.match(text);
    return m.hasMatch() ? m.captured().trimmed().toLongLong() : 0;
}

// Passwords of this run that no keyring holds.
QHash<QString, QByteArray>& sitzung()
{
    // Made at the first call and shared by the functions below. An entry may hold an empty
    // password, which is not the same as no entry.
    static QHash<QString, QByteArray> werte;
    return werte;
}

QString sitzungsschluessel(const QString& bearbeiter, int server)
{
    // Profile "7" has the keys "7/0" and "7/1".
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

// The old password file of the profile, looked for only in the program's own
// folder: a profile value that would make its name a path ("1/../x") has none.
std::optional<QString> passwortdatei(const QString& programmordner, const QString& bearbeiter, int server)
{
    const QString name = bearbeiter + (server == 0 ? QLatin1String("lum.pwd") : QLatin1String("lum2.pwd"));
    if (programmordner.isEmpty() || !Pfad::gueltigerDateiname(name))
        return std::nullopt;
    return Pfad::verbinden(programmordner, name);
}

// The order is fixed: the two functions below pick the words by position, 0 for Pflicht, 1 for
// WennAngeboten, 2 for Aus.
const char* const kVerschluesselung[] = {"pflicht", "angeboten", "aus"};

// Blanks and letter case do not count, so " Pflicht " is Pflicht. An empty or unknown value falls
// to WennAngeboten.
FtpVerschluesselung verschluesselungLesen(const QString& wert)
{
    const QString w = wert.trimmed().toLower();
    if (w == QLatin1String(kVerschluesselung[0]))
        return FtpVerschluesselung::Pflicht;
    if (w == QLatin1String(kVerschluesselung[2]))
        return FtpVerschluesselung::Aus;
    return FtpVerschluesselung::WennAngeboten;
}

QString verschluesselungText(FtpVerschluesselung v)
{
    return QLatin1String(kVerschluesselung[v == FtpVerschluesselung::Pflicht ? 0
                                           : v == FtpVerschluesselung::Aus ? 2
                                                                            : 1]);
}

// Moves the passwords of the old files into the keyring. A file that holds a password is removed
// only after the keyring has taken it; otherwise it stays on disk and the password goes into the
// session table, so the next load imports it again.
void importieren(const QString& bearbeiter, const QString& programmordner, bool schluesselbund)
{
    for (int server = 0; server < 2; ++server) {
        const std::optional<QString> pfad = passwortdatei(programmordner, bearbeiter, server);
        if (!pfad)
            continue;
        QFile datei(*pfad);
        if (!QFileInfo(*pfad).isFile() || !datei.open(QIODevice::ReadOnly))
            continue;
        // The files hold Windows-1252 bytes; the keyring and the server get UTF-8.
        const QByteArray passwort =
            cp1252::dekodieren(Passwort_verschleiern(datei.readAll(), Passwortschluessel())).toUtf8();
        datei.close();
        if (passwort.isEmpty()) {
            datei.remove();   // an empty file holds no password
        } else if (schluesselbund && Passwortspeicher::instanz().speichern(bearbeiter, server, passwort)) {
            // An entry left here would hide the password just put into the keyring.
            sitzung().remove(sitzungsschluessel(bearbeiter, server));
            datei.remove();
        } else {
            sitzung().insert(sitzungsschluessel(bearbeiter, server), passwort);
        }
    }
}

} // namespace

// Without the passwords, `passwoerter` stays false and `schluesselbund` keeps its default of true,
// which then says nothing about the keyring. Ftp_Passwoerter_laden sets both.
FtpProfile Ftp_Profile_laden(const QString& bearbeiter, const QString& programmordner, bool mitPasswoertern)
{
    FtpProfile p;
    for (int server = 0; server < 2; ++server) {
        const QString e = endung(server);
        p.server[server].Host = Ini_lesen(abschnitt(bearbeiter), QStringLiteral("hostname") + e, QString());
        p.server[server].Basis = Ini_lesen(abschnitt(bearbeiter), QStringLiteral("basisverzeichnis") + e, QString());
        p.server[server].Nutzer = Ini_lesen(abschnitt(bearbeiter), QStringLiteral("username") + e, QString());
        p.server[server].Verschluesselung =
            verschluesselungLesen(Ini_lesen(abschnitt(bearbeiter), QStringLiteral("tls") + e, QString()));
        p.server[server].Zertifikat =
            Ini_lesen(abschnitt(bearbeiter), QStringLiteral("zertifikat") + e, QString()).trimmed().toLatin1();
    }
    if (mitPasswoertern)
        Ftp_Passwoerter_laden(p, bearbeiter, programmordner);
    return p;
}

void Ftp_Passwoerter_laden(FtpProfile& p, const QString& bearbeiter, const QString& programmordner)
{
    Passwortspeicher& speicher = Passwortspeicher::instanz();
    p.schluesselbund = speicher.verfuegbar();
    // The import has to come before the lookup, which then finds the imported passwords in the
    // table or the keyring.
    importieren(bearbeiter, programmordner, p.schluesselbund);
    for (int server = 0; server < 2; ++server) {
        const auto s = sitzung().constFind(sitzungsschluessel(bearbeiter, server));
        // The session entry goes first: it holds a password typed at a connect or one the keyring
        // did not take, and the keyring may still have an older one. With neither source the value
        // is reset, as the profile may have been filled before.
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
    // The results are joined with &=, which does not short-circuit: a failed write does not keep
    // the later keys from being written, and the user gets one message for all.
    bool geschrieben = Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("hostname") + e, profil.Host);
    geschrieben &= Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("basisverzeichnis") + e, profil.Basis);
    geschrieben &= Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("username") + e, profil.Nutzer);
    geschrieben &= Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("tls") + e,
                                 verschluesselungText(profil.Verschluesselung));
    if (!geschrieben)
        Ini_Schreibfehler_melden();
    Passwortspeicher& speicher = Passwortspeicher::instanz();
    // An empty password deletes the keyring's entry instead of storing an empty one. This step
    // runs even when the settings could not be written.
    const bool gespeichert = speicher.verfuegbar()
                             && (passwort.isEmpty() ? speicher.loeschen(bearbeiter, server)
                                                    : speicher.speichern(bearbeiter, server, passwort));
    if (gespeichert) {
        sitzung().remove(sitzungsschluessel(bearbeiter, server));
        return Passwortablage::Schluesselbund;
    }
    // A keyring that refused may still hold the old password; this entry hides it until the
    // program ends.
    sitzung().insert(sitzungsschluessel(bearbeiter, server), passwort);
    return Passwortablage::Sitzung;
}

// The entry takes precedence over the keyring at the next Ftp_Passwoerter_laden. It goes away when
// Server_speichern or the import gets a password into the keyring.
void Ftp_Passwort_merken(const QString& bearbeiter, int server, const QByteArray& passwort)
{
    sitzung().insert(sitzungsschluessel(bearbeiter, server), passwort);
}

bool Server_Zertifikat_speichern(const QString& bearbeiter, int server, const QByteArray& schluessel)
{
    if (Ini_schreiben(abschnitt(bearbeiter), QStringLiteral("zertifikat") + endung(server),
                      QString::fromLatin1(schluessel)))
        return true;
    Ini_Schreibfehler_melden();
    return false;
}

Ftp_Uebertragungswerte Ftp_Uebertragung_lesen(const QString& bearbeiter)
{
    Ftp_Uebertragungswerte w;
    w.binaer = Ini_lesen(abschnitt(bearbeiter), QStringLiteral("Typ"), QStringLiteral("binary")).toLower()
               == QLatin1String("binary");
    // A value without a leading number counts as 0 and so means not passive, as does a negative
    // one.
    w.passiv = fuehrendeZahl(Ini_lesen(abschnitt(bearbeiter), QStringLiteral("Modus"), QStringLiteral("1"))) > 0;
    const qlonglong pause = fuehrendeZahl(Ini_lesen(abschnitt(bearbeiter), QStringLiteral("pause"), QStringLiteral("100")));
    // The range is checked on the wide number before it is narrowed to int: 32767 is kept, while
    // 32768 and -5 give 0.
    w.pauseMs = pause >= 0 && pause <= 32767 ? int(pause) : 0;
    return w;
}

// Writes the words Ftp_Uebertragung_lesen understands. A pause outside 0 to 32767 is written as it
// is but reads back as 0.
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

Ftp_Menueeintrag Ftp_Menueeintrag_fuer(int server, const QString& host)
{
    // The key window's own captions, in its translation context.
    static const char* const eigene[] = {QT_TRANSLATE_NOOP("frmBook", "&1 HTML exportieren FTP1"),
                                         QT_TRANSLATE_NOOP("frmBook", "&2 HTML exportieren FTP2")};
    // The table only marks the captions for translation; they are translated here at each call.
    // Any server other than 0 takes the second one.
    const QString eigen = QCoreApplication::translate("frmBook", eigene[server == 0 ? 0 : 1]);
    const QString h = host.trimmed();
    if (h.isEmpty())
        return {eigen, false};
    // Made from the entry's own words each time, never from what it shows
    // now: a host with a colon (a port) cannot make it grow.
    const qsizetype ftp = eigen.indexOf(QLatin1String("FTP"));
    // With the host "example.org:21" the second entry reads "&2 HTML exportieren :
    // example.org:21". A translation without "FTP" is kept whole before the colon.
    return {eigen.left(ftp < 0 ? eigen.size() : ftp) + QStringLiteral(": ") + h, true};
}
