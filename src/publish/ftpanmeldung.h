#pragma once

#include "platform/ftpsitzung.h"

// The login of publishing to server `server` (0 main, 1 test server) of the
// loaded editor profile (Ftp_Auswahl). `zugang` holds what the caller shows:
// host, user, password, passive mode and encryption; the certificate the user
// trusted for the server comes from the profile. Where the login would stop
// before anything secret went, the user is asked through Dialoge:
// - no password (a desktop without keyring keeps none between runs): it is
//   asked for and kept for this run; an anonymous login needs none;
// - "when offered" and a server without TLS: whether the password may go in
//   the clear, asked once per run and server;
// - a certificate that does not verify, or another than the trusted one: its
//   SHA-256 fingerprint is shown, and trusting it stores its key with the
//   profile.
// `passwort`, when given, receives the password a question brought.
enum class Ftp_Anmeldung {
    Angemeldet,
    Abgelehnt,    // the user said no, or gave no password: nothing to report
    Fehler,       // the session's Antwort() says why
};
Ftp_Anmeldung Ftp_anmelden(FtpSitzung& sitzung, FtpZugang zugang, int server, QByteArray* passwort = nullptr);

// A server that refuses every rename: may the files go straight under their
// names (a transfer that breaks off then leaves its file short)? Erlaubt:
// the author said yes for this server and user in this run. Fragen asks
// through Dialoge; a yes holds until the program ends.
bool Ftp_direkt_erlaubt(const QString& host, const QString& nutzer);
bool Ftp_direkt_fragen(const QString& host, const QString& nutzer);
