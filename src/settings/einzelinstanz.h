#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Lokalserver;
class Lokalsocket;

// Only one copy of the program runs per user, whichever edition is started:
// the first copy listens on a local socket named after the product and the
// user ("Lumora-<uid>"); a later start finds it there, hands it the key it was
// started with, asks it to come to the front and ends.
//
// The socket lies in a folder only the user can enter, and both ends check
// that the other runs as the same user, so nobody else can take the name or
// answer in its place.
class Einzelinstanz : public QObject
{
    Q_OBJECT

public:
    // The longest request a copy accepts, in bytes; a longer one, or a
    // connection that stays silent for leerlaufMs(), is dropped.
    static constexpr qint64 kHoechstlaenge = 16 * 1024;

    // `name` is the socket's full path (see name()); an empty name holds
    // nothing and never finds a running copy.
    explicit Einzelinstanz(const QString& name, QObject* parent = nullptr);
    ~Einzelinstanz() override;

    // The socket for `titel` of this user: "<titel>-<uid>" inside
    // `laufzeitordner` when that is a folder of the user's that nobody else
    // may enter (Socketordner::privat()), otherwise inside the user's private
    // folder below the first of `ausweichorte` that gives one
    // (privaterOrdner()). Empty when there is no safe place for it.
    static QString name(const QString& titel, const QString& laufzeitordner, const QStringList& ausweichorte);
    // The same with the session's runtime folder ($XDG_RUNTIME_DIR), then the
    // system's temporary folder and the user's cache folder.
    static QString name(const QString& titel);

    // The folder "lumora-<uid>" below `basis` (which is made when missing),
    // with access for the user alone (Socketordner::eigenerOrdner()). Empty
    // when that cannot be had, for example when someone else made the folder
    // first.
    static QString privaterOrdner(const QString& basis);

    // True when no other copy answers on the name: this copy now holds it and
    // answers later starts (nachVorne()). False when a running copy took
    // `uebergabe` (the start's key file, "" for none) and was asked to come to
    // the front; this start should end. A copy that is busy is waited for,
    // through a wait of Dialoge that says so; when the user cancels it this
    // start ends too (false, with grund() saying so) and the copy never takes
    // the withdrawn request. Something else listening on the name that does
    // not answer as a copy of the program, or that runs as another user, does
    // not stop the start and is told nothing.
    bool aktivieren(const QString& uebergabe = QString());

    bool haeltInstanz() const { return m_server != nullptr; }
    QString servername() const { return m_name; }
    // Why the last aktivieren() that went on does not hold the instance, so
    // later starts will not find this copy, or why a start was cancelled; ""
    // when it holds it or a running copy took the start.
    QString grund() const { return m_grund; }

    // How long a connection may stay silent before it is dropped.
    int leerlaufMs() const { return m_leerlaufMs; }
    void setzeLeerlaufMs(int ms) { m_leerlaufMs = ms; }

signals:
    // A later start asked this copy to come to the front and handed over
    // `datei`, the key it was started with ("" for none). The file is as the
    // other start sent it: the receiver checks it before opening it.
    void nachVorne(const QString& datei);

private:
    enum class Antwort { Keiner, Kopie, Fremder, Getrennt, Abgebrochen };
    Antwort anfragen(const QString& uebergabe) const;
    static Antwort antwortAbwarten(Lokalsocket& socket);
    bool lauschen();
    void verbindungAnnehmen();
    void anfrageLesen(Lokalsocket* socket);

    QString m_name;
    QString m_grund;
    Lokalserver* m_server = nullptr;
    int m_leerlaufMs = 5000;
};

// The check at start-up. With the product name as `titel`: true when start-up
// goes on (this copy now answers later starts), false when a running copy
// took `uebergabe` (the start's key file) and was brought to the front; this
// start ends. When the check cannot run, the user is told why through
// Dialoge and start-up goes on. An empty title finds nothing and gives true.
// The program's instance stays for the rest of the run.
bool Vorinstanz_aktivieren(const QString& titel, const QString& uebergabe = QString());

// The program's instance after Vorinstanz_aktivieren() gave true, so the main
// window can come to the front on nachVorne(); null before.
Einzelinstanz* Einzelinstanz_des_Programms();
