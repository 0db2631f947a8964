#pragma once

#include "platform/ftpauflistung.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// One FTP session over libcurl, part of the transfer layer: every call runs
// on Uebertragung's worker thread while the caller waits in a local event
// loop. A session keeps one libcurl handle, so the login is done once and
// the connection is reused while the server keeps it.
//
// A call waits in a local event loop, so events run meanwhile; what they may
// do to the session is fixed here. A call made while another waits is
// refused (it fails at once, beschaeftigt() tells). trennen() while a call
// waits cancels that call and returns once the worker has let go of the
// connection; the call then fails as cancelled (abgebrochen()). The
// destructor does the same, so a session is never torn down under its
// worker, and a call whose session was destroyed during the wait returns
// without touching it.
//
// The user name and password go to libcurl as options, never into an
// address, and no text this class gives back holds the password. Folders are
// given as lists of folder names from the server's root ("/" is the empty
// list); a name holding CR, LF, NUL or "/" is refused before anything is
// sent.
//
// Encryption (explicit TLS, AUTH TLS, control and data connections) follows
// the profile: required, when offered, or off. With "when offered" and
// klartextErlaubt false, a server without TLS ends the login before the
// password goes, with hindernis() OhneTls, for the caller to ask. A certificate that does not verify
// ends the login at the handshake, before anything is sent, with hindernis()
// Zertifikat and the certificate's fingerprint; a zugang carrying that
// certificate's key (vertrauterSchluessel) is then let through, and only a
// server showing that same key.
//
// Uebertragung::abbrechen() ends the call that waits now (also a login or a
// transfer that stalls); it fails as cancelled, and the next call logs in
// anew. So does every call that ends in a way that may leave a reply of the
// server unread (a cancel, a stall, a broken transfer): the session never
// reads an old reply as the answer to a new command. abbrechen() does the same for this session and holds it: every call
// until fortsetzen() (or the next verbinden()) fails at once as cancelled,
// so a run of many calls ends with the one that waits.

enum class FtpVerschluesselung { Pflicht, WennAngeboten, Aus };

// How to reach the server.
struct FtpZugang
{
    QString host;            // "name" or "name:port"
    QString nutzer;
    QByteArray passwort;     // as typed; stays in memory only
    bool passiv = true;
    QString zertifikate;     // CA file that verifies the server; empty: the system's
    FtpVerschluesselung tls = FtpVerschluesselung::WennAngeboten;
    // "When offered": the login may go unencrypted to a server without TLS.
    // What the program did before it asked; a caller holding a profile
    // passes the user's answer (Ftp_Zugang).
    bool klartextErlaubt = true;
    QByteArray vertrauterSchluessel = {};   // a trusted certificate's key ("sha256//..."); empty: none
    // A call that moves no byte and hears no reply for this long ends with
    // a failure that says so (a server that stopped answering).
    int stillstandSekunden = 60;
    // Where the session keeps the published files it moved aside and has not
    // yet replaced (see ablegen), so that a session after a killed program
    // puts them back; empty: kept for this session only.
    QString merkdatei = {};
};

// Why a login stopped before anything secret was sent, for the caller to ask.
enum class FtpHindernis { Keins, OhneTls, Zertifikat };

// A server certificate as the user is shown it: its SHA-256 fingerprint
// ("AB:CD:..."), and the pin of its public key that trusting it stores.
struct FtpZertifikat
{
    QString fingerabdruck;
    QByteArray schluessel;
    bool geaendert = false;   // a certificate had been trusted, and the server shows another
};

// One file of a run of ablegen(): sent as `teilname` into `ordner` and
// renamed to `name`; with `direkt` sent straight as `name` (for a server that
// refuses every rename: a transfer that breaks off, or a file whose size on
// the server differs twice, leaves the file so, and its state says so).
// On a server that renames, but not onto a name that holds a file, the old
// file steps aside as `name` + ".alt" while the new one takes its name.
struct FtpAblage
{
    QStringList ordner;
    QString lokalerPfad;
    QString teilname;
    QString name;
    bool text = false;           // ASCII mode
    bool ordnerAnlegen = true;   // the folder and those above it are made where missing
    int pauseMs = 0;             // waited after this file when another follows
    bool direkt = false;
};

// What became of one file of ablegen().
struct FtpAblagestand
{
    bool ok = false;            // the file stands whole under its name
    bool ordnerFehlt = false;   // its folder could not be made; nothing was sent
    QString antwort;            // as Antwort() tells it
    // The server refused to rename the file into place (and to move the old
    // one aside), by its reply, and still holds the old file under its name:
    // the old file stands as it was, the new one was not left.
    bool umbenennenVerweigert = false;
    // The server stopped answering; the run ended here. With `ok` the file
    // stands all the same: the connection that put back what the stall left
    // gave it its name.
    bool stillstand = false;
    // The connection broke and the server could not be reached again; the
    // run ended here.
    bool serverWeg = false;
    // The published files this session moved aside and has not put back, as
    // things stand once this file is done, by their paths from the server's
    // root ("/a/b.htm"): the server lacks each under its name (the old file
    // lies beside it as name + ".alt") until a later connection puts it back
    // or the file is sent anew. A run ends after a file that left its own
    // old file so.
    QStringList fehlend = {};
};

class FtpSitzung
{
public:
    FtpSitzung();
    ~FtpSitzung();
    FtpSitzung(const FtpSitzung&) = delete;
    FtpSitzung& operator=(const FtpSitzung&) = delete;

    // Logs in and enters the server's root. False (and no session) when the
    // server cannot be reached or refuses the login.
    bool verbinden(const FtpZugang& zugang);
    // Why the last verbinden() stopped before the login (Keins for any other
    // failure), and the certificate it stopped at.
    FtpHindernis hindernis() const;
    FtpZertifikat zertifikat() const;
    void trennen();
    bool verbunden() const;

    // True while a call waits for the server, or the session logs off.
    bool beschaeftigt() const;
    // The session was ended while a call waited: that call and every later
    // one until the next verbinden() fail as cancelled, not by the server.
    bool abgebrochen() const;
    // Ends the call that waits and every call until fortsetzen().
    void abbrechen();
    void fortsetzen();
    // Told each time beschaeftigt() changes (on the thread of the calls).
    void beobachten(std::function<void()> beobachter);

    // Enters a folder; false when it does not exist.
    bool Pfad_setzen(const QStringList& ordner);

    // The entries of a folder, "." and ".." left out; no value when the
    // folder cannot be entered or read. Times come from MLSD, or, on a server
    // without it, from MDTM per file.
    std::optional<QList<FtpEintrag>> lesen(const QStringList& ordner);

    bool Datei_loeschen(const QStringList& ordner, const QString& name);
    bool Verzeichnis_loeschen(const QStringList& ordner, const QString& name);
    bool umbenennen(const QStringList& ordner, const QString& alt, const QString& neu);
    // Makes the folder `name` inside `ordner`; true also when it exists already.
    bool Verzeichnis_erstellen(const QStringList& ordner, const QString& name);

    // Sends a local file as `name` into `ordner`; `text` transfers it in
    // ASCII mode, otherwise byte for byte. True only when the server's size
    // of what arrived is the file's (a server may answer 226 to a file cut
    // short): SIZE, else MLST, else the folder's listing (MLSD, then LIST)
    // tells it. A file of another size is sent once more, and fails when its
    // size differs again; Antwort() then tells whether it arrived short or
    // stands with another size. A listing without a line for the file that
    // can be read fails it too: its size could not be checked. Only a server
    // that refuses every listing is taken at its word. A server that refuses
    // the data connection because it did not resume the login's TLS session
    // (vsftpd's "522 SSL connection failed: session reuse required") stored
    // nothing: the file goes again on a fresh login, with TLS 1.2 at the most
    // from then on (a TLS 1.3 session serves a single data connection, and an
    // upload's data connection never reads the next one the server offers),
    // and once more on another; should the server still refuse, Antwort()
    // says what it demands and what its owner can set. A broken connection is
    // told in plain words, not libcurl's.
    bool hochladen(const QStringList& ordner, const QString& lokalerPfad, const QString& name, bool text);

    // Sends a local file into `ordner` as `teilname` and, once it has
    // arrived whole (the server's size of it is the file's, as hochladen()
    // asks), renames it to `name`, over a file of that name; true only when
    // the file stands under `name`. A file whose size on the server differs
    // twice (short, or another size) never takes the name. On failure what arrived under
    // `teilname` is deleted while the server still answers, and Antwort()
    // tells why the file did not arrive or could not be renamed.
    //
    // A server that will not rename onto a name holding a file: the old file
    // is renamed to `name` + ".alt", the new one to `name`, and the old one
    // deleted; a "name.alt" found beside a name that holds a file is a
    // leftover of an earlier run and goes first. Should the new file not
    // take the name, the old one gets it back at once. Should the server
    // fall silent or the connection break between the two renames, a new
    // connection, on the same time limits, sets it right before the call
    // ends; should that fail too, or the program end there, the next
    // connection to that server (with zugang.merkdatei also in a later
    // program run) first puts the old file back where its name is empty,
    // or deletes it where the name holds the new one, and deletes the
    // temporary file, before anything else goes. A server that refuses by
    // its reply to put the old file back gets the new one, whole, under the
    // name instead, and the old one goes. Only where it refuses both does
    // the name stay empty, and the record as it is: this session asks no
    // more, the next login asks again, and the record goes once the name
    // holds a whole file (the file sent anew). Every file that goes under
    // its name takes a stale "name.alt" beside it away.
    bool ablegen(const QStringList& ordner, const QString& lokalerPfad, const QString& teilname, const QString& name,
                 bool text);

    // Sends the files in order, each as the call above does, in one wait
    // for the server: a run of many small files does not pay a hand-over
    // to the worker and back for each. `nachDatei` is told of each file
    // once it is done, in order, on the calling thread, during the wait or
    // when it ends; false from it stops the run after the file that is on
    // its way. `unterwegs`, when given, is told now and then of the file on
    // its way and how many of its bytes went. A cancel stops the run during
    // the file on its way; its temporary file is deleted while the server
    // still answers (trennen() or the session's end ask nothing more: a part
    // may stay under the temporary name only), unless its old one lies aside:
    // then it arrived whole and stays for the connection that sets the name
    // right. A file whose rename the server refuses, a server that stopped
    // answering, a broken connection that cannot be made again, or a file
    // whose old one stays aside (see FtpAblagestand::fehlend), ends the run
    // after that file. After a broken connection the server is tried again,
    // with short pauses, until the stall time has passed (a cancel ends the
    // trying); once it answers, what the broken transfer left under the
    // temporary name goes, and the run goes on. A stall after which the new
    // connection gave the file its name (see FtpAblagestand::stillstand)
    // counts the file as standing.
    // The number of files done and told.
    qsizetype ablegen(const QList<FtpAblage>& dateien,
                      const std::function<bool(qsizetype, const FtpAblagestand&)>& nachDatei,
                      const std::function<void(qsizetype, qint64)>& unterwegs = {});

    // The whole file `name` of `ordner`; no value when it cannot be fetched.
    std::optional<QByteArray> holen(const QStringList& ordner, const QString& name, bool text);

    // "Ok" after a call without error; otherwise the server's last reply
    // code, a blank and its text, or what failed on our side.
    QString Antwort() const;

    // The fingerprint and key pin of a certificate in PEM form; no value
    // when it cannot be read.
    static std::optional<FtpZertifikat> zertifikatAusPem(const QByteArray& pem);

private:
    struct Daten;
    std::shared_ptr<Daten> m_d;
};
