#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where the FTP passwords are kept: the desktop keyring (the Secret Service
// through libsecret), one secret per editor profile and server (0 the main
// server, 1 the test server). libsecret is loaded at the first use, not at
// start-up. Without a keyring (no desktop session, or the library missing)
// verfuegbar() is false and nothing is stored. Passwords never reach a log.
class Passwortspeicher
{
public:
    virtual ~Passwortspeicher() = default;

    // A keyring answers.
    virtual bool verfuegbar() = 0;
    // The stored password; no value when none is stored or there is no keyring.
    virtual std::optional<QByteArray> lesen(const QString& profil, int server) = 0;
    // Stores or replaces the password; false when it could not be stored.
    virtual bool speichern(const QString& profil, int server, const QByteArray& passwort) = 0;
    // Removes it; true also when none was stored.
    virtual bool loeschen(const QString& profil, int server) = 0;

    // The one instance the program uses: the desktop keyring unless a test
    // installed another.
    static Passwortspeicher& instanz();
    static void setzen(Passwortspeicher* speicher);   // does not take ownership; null restores the keyring
};
