/*
 * Connects a session by trying, asking the user about the obstacle the session reports, and trying
 * again. Ftp_anmelden completes the access data from the profile, the settings and earlier
 * answers, then changes its own copy after each yes so that the next attempt carries the answer.
 * Two sets that live as long as the process hold the yes answers, one for clear logins and one for
 * sending without rename. A no is not stored, so the same question can come again.
 * Ftp_direkt_erlaubt reads the second set and Ftp_direkt_fragen fills it.
 */
#include "publish/ftpanmeldung.h"

#include "platform/dialoge.h"
#include "publish/serverliste.h"
#include "settings/ini.h"
#include "settings/serverprofil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSet>
#include <QStandardPaths>

namespace {

struct Text
{
    // The context under which tr() looks up the texts below; under another name their translations
    // would not be found.
    Q_DECLARE_TR_FUNCTIONS(frmExport)
};

// The servers whose clear login the user allowed in this run.
QSet<QString>& klartextErlaubt()
{
    static QSet<QString> erlaubt;
    return erlaubt;
}

// Editor, server number and host form the key, so a yes does not carry over to another host
// entered in the same profile. Case and outer spaces of the host do not count: editor "A", server
// 0 and " FTP.Example.org " give "A/0/ftp.example.org".
QString serverschluessel(const QString& bearbeiter, int server, const QString& host)
{
    return bearbeiter + QLatin1Char('/') + QString::number(server) + QLatin1Char('/') + host.trimmed().toLower();
}

bool anonym(const QString& nutzer)
{
    const QString n = nutzer.trimmed().toLower();
    return n == QLatin1String("anonymous") || n == QLatin1String("ftp");
}

bool ja(const QString& text)
{
    return Dialoge::instanz().meldung(text, QStringLiteral("FTP"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Warnung)
           == Dialoge::Antwort::Ja;
}

// The servers the author let files go to straight under their names.
QSet<QString>& direktErlaubt()
{
    static QSet<QString> erlaubt;
    return erlaubt;
}

// Only the host is normalised; the user name counts exactly as given, so "Web" and "web" on one
// host are asked about separately.
QString direktSchluessel(const QString& host, const QString& nutzer)
{
    return host.trimmed().toLower() + QLatin1Char('\n') + nutzer;
}

// Where a session to that server keeps the published files it moved aside
// and has not replaced yet, for the next program run to put back.
QString merkdatei(const QString& host, const QString& nutzer)
{
    // The hash makes a name of 40 hex digits, whatever characters host and user contain. The same
    // pair leads to the same file in every run; composing the key differently would leave files
    // already written unfound.
    const QByteArray schluessel = (host.trimmed().toLower() + QLatin1Char('\n') + nutzer).toUtf8();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/Lumora/hochgeladen/")
           + QString::fromLatin1(QCryptographicHash::hash(schluessel, QCryptographicHash::Sha1).toHex())
           + QLatin1String(".beiseite");
}

} // namespace

bool Ftp_direkt_erlaubt(const QString& host, const QString& nutzer)
{
    return direktErlaubt().contains(direktSchluessel(host, nutzer));
}

bool Ftp_direkt_fragen(const QString& host, const QString& nutzer)
{
    const bool ja =
        Dialoge::instanz().meldung(
            Text::tr("Der Server %1 erlaubt kein Umbenennen: die Dateien können nicht erst unter einem vorläufigen "
                     "Namen ankommen und dann die alten ersetzen. Die Dateien direkt unter ihrem Namen senden? Bricht "
                     "eine Übertragung ab, bleibt die Datei auf dem Server unvollständig, bis sie wieder gesendet "
                     "wird.")
                .arg(host),
            QStringLiteral("FTP"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Warnung)
        == Dialoge::Antwort::Ja;
    // After a no, Ftp_direkt_erlaubt keeps returning false for this server and user.
    if (ja)
        direktErlaubt().insert(direktSchluessel(host, nutzer));
    return ja;
}

Ftp_Anmeldung Ftp_anmelden(FtpSitzung& sitzung, FtpZugang zugang, int server, QByteArray* passwort)
{
    Ftp_Auswahl& auswahl = Ftp_Auswahl::programm();
    // A reference into the program-wide selection: a certificate accepted below is there for the
    // next login too. Every number but 0 selects the second entry.
    Serverprofil& profil = auswahl.profile.server[server == 0 ? 0 : 1];
    const QString schluessel = serverschluessel(auswahl.bearbeiter, server, zugang.host);
    zugang.vertrauterSchluessel = profil.Zertifikat;
    zugang.merkdatei = merkdatei(zugang.host, zugang.nutzer);
    zugang.klartextErlaubt = klartextErlaubt().contains(schluessel);
    // How long a server may stay silent before a call gives up on it
    // ([export] stillstand, in seconds).
    const int stillstand = static_cast<int>(Zahlwert(
        Ini_lesen(QStringLiteral("export"), QStringLiteral("stillstand"), QString::number(zugang.stillstandSekunden))));
    // Zero or a negative number leaves the value the caller passed in, which is also the fallback
    // when the setting is read.
    if (stillstand > 0)
        zugang.stillstandSekunden = stillstand;

    if (zugang.passwort.isEmpty() && !anonym(zugang.nutzer)) {
        QString frage = Text::tr("Paßwort für %1 auf %2:").arg(zugang.nutzer, zugang.host);
        if (!auswahl.profile.schluesselbund)
            frage += QLatin1Char('\n') + Text::tr("Kein Schlüsselbund: das Paßwort gilt nur bis zum Programmende.");
        const std::optional<QString> eingabe = Dialoge::instanz().passwortEingabe(frage, Text::tr("Paßwort"));
        // Cancelling and confirming an empty field both end the login before a connection is
        // tried.
        if (!eingabe || eingabe->isEmpty())
            return Ftp_Anmeldung::Abgelehnt;
        zugang.passwort = eingabe->toUtf8();
        Ftp_Passwort_merken(auswahl.bearbeiter, server, zugang.passwort);
        // `zugang` is a copy, so the loaded profile and the caller's `passwort` are set
        // separately. This happens before the first attempt, so they hold the password even if the
        // login then fails.
        auswahl.profile.passwort[server == 0 ? 0 : 1] = zugang.passwort;
        if (passwort)
            *passwort = zugang.passwort;
    }

    // Each answer removes one obstacle; a server cannot raise the same one twice.
    for (int versuch = 0; versuch < 3; ++versuch) {
        // Two kinds of obstacle can be answered, so three attempts leave room for one answer to
        // each and a last connect.
        if (sitzung.verbinden(zugang))
            return Ftp_Anmeldung::Angemeldet;
        const FtpZertifikat z = sitzung.zertifikat();
        switch (sitzung.hindernis()) {
        case FtpHindernis::OhneTls:
            if (!ja(Text::tr("Der Server %1 bietet keine Verschlüsselung an: Nutzername und Paßwort gingen "
                             "unverschlüsselt über das Netz. Trotzdem verbinden?")
                        .arg(zugang.host)))
                return Ftp_Anmeldung::Abgelehnt;
            // The set spares later logins the question; the flag is what the next attempt in this
            // loop is given.
            klartextErlaubt().insert(schluessel);
            zugang.klartextErlaubt = true;
            break;
        case FtpHindernis::Zertifikat:
            if (!ja((z.geaendert ? Text::tr("Der Server %1 zeigt ein anderes Zertifikat als das, dem für dieses "
                                            "Serverprofil vertraut wurde.")
                                 : Text::tr("Das Zertifikat des Servers %1 kann nicht geprüft werden (es ist "
                                            "zum Beispiel selbst ausgestellt)."))
                        .arg(zugang.host)
                    + QStringLiteral("\n\n") + Text::tr("SHA-256-Fingerabdruck:") + QLatin1Char('\n') + z.fingerabdruck
                    + QStringLiteral("\n\n")
                    + Text::tr("Stimmt er mit dem überein, den der Betreiber des Servers nennt? Dem Zertifikat "
                               "für dieses Serverprofil vertrauen?")))
                return Ftp_Anmeldung::Abgelehnt;
            // Stored first: if that fails, the login ends and neither the loaded profile nor the
            // access data takes over the key.
            if (!Server_Zertifikat_speichern(auswahl.bearbeiter, server, z.schluessel))
                return Ftp_Anmeldung::Abgelehnt;
            profil.Zertifikat = z.schluessel;
            zugang.vertrauterSchluessel = z.schluessel;
            break;
        // Without an obstacle there is nothing to ask, and another attempt would go out with the
        // same data.
        case FtpHindernis::Keins:
            return Ftp_Anmeldung::Fehler;
        }
    }
    return Ftp_Anmeldung::Fehler;
}
