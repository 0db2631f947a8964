#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Only one copy of the program runs per user, whichever edition is started:
// the first copy listens on a local socket named after the product and the
// user ("Lumora-<uid>"); a later start finds it there, asks it to come to the
// front and ends.
class Einzelinstanz : public QObject
{
    Q_OBJECT

public:
    // `name` is the socket's name or full path (see name()).
    explicit Einzelinstanz(const QString& name, QObject* parent = nullptr);
    ~Einzelinstanz() override;

    // The socket for `titel` of this user: "<titel>-<uid>" inside
    // `laufzeitordner` when that is given, otherwise the bare name, which Qt
    // places in the temporary folder. The runtime folder is private to the
    // user, so nobody else can take or answer the name.
    static QString name(const QString& titel, const QString& laufzeitordner);
    // The same with the session's runtime folder ($XDG_RUNTIME_DIR).
    static QString name(const QString& titel);

    // True when no other copy answers on the name: this copy now holds it and
    // answers later starts (nachVorne()). False when a running copy was asked
    // to come to the front; this start should end. Something else listening on
    // the name that does not answer as a copy of the program does not stop the
    // start.
    bool aktivieren();

    bool haeltInstanz() const { return m_server != nullptr; }
    QString servername() const { return m_name; }

signals:
    // A later start asked this copy to come to the front.
    void nachVorne();

private:
    enum class Antwort { Keiner, Kopie, Fremder };
    Antwort anfragen() const;
    bool lauschen();
    void verbindungAnnehmen();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

// The check at start-up. With the product name as `titel`: true when start-up
// goes on (this copy now answers later starts), false when a running copy was
// brought to the front and this start ends. An empty title finds nothing and
// gives true. The program's instance stays for the rest of the run.
bool Vorinstanz_aktivieren(const QString& titel);

// The program's instance after Vorinstanz_aktivieren() gave true, so the main
// window can come to the front on nachVorne(); null before.
Einzelinstanz* Einzelinstanz_des_Programms();
