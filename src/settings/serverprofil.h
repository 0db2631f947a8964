#pragma once

#include "platform/ftpsitzung.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The two FTP servers of an editor profile N (index 0 the main server, 1 the
// test server): host, base directory and user in the settings section "ftp"
// followed by N ("hostname", "basisverzeichnis", "username", the test
// server's keys with the suffix "2"), the passwords in the desktop keyring
// (Passwortspeicher). Without a keyring a password lives only until the
// program ends.
//
// The old password files in the program folder, N followed by "lum.pwd" and
// "lum2.pwd", are read once when the profile is loaded: their password moves
// into the keyring and the file is removed. Without a keyring the file stays
// and its password is used for this run.

// Besides host, base directory and user each server has its encryption
// ("tls": "pflicht", "angeboten" (the default) or "aus") and the key of a
// certificate the user trusted for it ("zertifikat", a pin "sha256//...";
// empty when none), with the suffix "2" for the test server.
struct Serverprofil
{
    QString Host;
    QString Basis;
    QString Nutzer;
    FtpVerschluesselung Verschluesselung = FtpVerschluesselung::WennAngeboten;
    QByteArray Zertifikat = {};
};

struct FtpProfile
{
    std::array<Serverprofil, 2> server;
    std::array<std::optional<QByteArray>, 2> passwort;   // no value: none stored
    bool schluesselbund = true;                         // false: passwords only for this run
    bool passwoerter = false;                           // the passwords have been looked up
};

// Loads both servers of profile `bearbeiter`. With `mitPasswoertern` it also
// imports the profile's old password files from `programmordner` and looks
// the passwords up; without, the keyring is not touched (start-up needs only
// the hosts).
FtpProfile Ftp_Profile_laden(const QString& bearbeiter, const QString& programmordner,
                             bool mitPasswoertern = true);

// Looks the passwords of a profile loaded without them up.
void Ftp_Passwoerter_laden(FtpProfile& profile, const QString& bearbeiter, const QString& programmordner);

// Where savepw put the password.
enum class Passwortablage { Schluesselbund, Sitzung };

// Writes host, base directory, user and encryption of server `server` (only
// its own keys) and stores its password: in the keyring, or for this run only
// when there is none or it refused. A trusted certificate stays as it is.
Passwortablage Server_speichern(const QString& bearbeiter, int server, const Serverprofil& profil,
                                const QByteArray& passwort);

// A password typed at a connect: kept for this run only, for the next
// loading of the profile.
void Ftp_Passwort_merken(const QString& bearbeiter, int server, const QByteArray& passwort);

// Stores the key of the certificate the user trusted for server `server`.
bool Server_Zertifikat_speichern(const QString& bearbeiter, int server, const QByteArray& schluessel);

// The transfer settings of a profile: "Typ" (a value reading "binary" in lower
// case is binary), "Modus" (a leading number above 0 is passive) and "pause",
// the milliseconds every upload waits after a file: its leading number when
// that lies from 0 to 32767, else none ("150ms" is 150, "1e5" is 1, "40000"
// and "kurz" are 0). Every upload reads it here, so all wait alike.
struct Ftp_Uebertragungswerte
{
    bool binaer = true;
    bool passiv = true;
    int pauseMs = 100;
};
Ftp_Uebertragungswerte Ftp_Uebertragung_lesen(const QString& bearbeiter);
void Ftp_Uebertragung_schreiben(const QString& bearbeiter, const Ftp_Uebertragungswerte& werte);

// A key window's upload entry for server `server` (0 main, 1 test server):
// its own words up to "FTP", then ": " and the host ("&1 HTML exportieren :
// ftp.example.org"), made afresh each time; without a host there is nowhere
// to send to, and the entry keeps its own caption ("&1 HTML exportieren
// FTP1") and is disabled.
struct Ftp_Menueeintrag
{
    QString text;
    bool aktiv = false;
};
Ftp_Menueeintrag Ftp_Menueeintrag_fuer(int server, const QString& host);
