#pragma once

#include "shared/begleiter.h"

#include <QObject>
#include <QTimer>

class DdeVerbindung;

// What the link needs of the frame window.
class Begleitumgebung
{
public:
    virtual ~Begleitumgebung() = default;
    // Ticks or clears the "&DDE" menu of every open text window.
    virtual void ddeMenues(bool an) = 0;
    // The companion asked for a key: Meldung holds "laden|" and a group short
    // form, Genus and spec the taxon (steps from the group on).
    virtual void taxonLaden() = 0;
};

// The link to the companion database program "quendrix", topic "namen", over
// one connection to its socket. Nothing here touches a widget.
//
// Each step waits for its reply (wartezeit(), 5 seconds) with the window
// responsive; a step without a reply in time has failed. A notification that
// arrives while a formatting run or another exchange is going is handled
// once they are over, never inside them.
//
// Opening starts the companion when it does not answer, and waits for it
// once: an opening asked for while that wait goes on leaves it to the wait,
// and a copy started in this run that never came up is not started again
// (the next opening only looks whether it has come up by now). A companion
// that takes the connection but does not answer the probe leaves the link
// closed.
class Begleitlink : public QObject, public Begleiter
{
    Q_OBJECT

public:
    explicit Begleitlink(Begleitumgebung& umgebung, QObject* parent = nullptr);
    ~Begleitlink() override;

    bool verknuepft() const override;
    void DDE(const QString& typ) override;
    void Peek_Click() override;
    void Zeigen_Click(const QString& befehl) override;
    bool anfragen(Feld feld) override;
    bool senden(Feld feld) override;
    void ereignisse() override;

    // The notification handler of the Meldung field: refreshes the three
    // fields and hands a "laden|" request to the frame window.
    void Meldung_LinkNotify();

    // How long one step may wait for its reply, and how long a started
    // companion may take to come up (milliseconds).
    void setzeWartezeit(int ms);
    void setzeStartfrist(int ms) { m_startfrist = ms; }

    // True while a notification waits for the end of a run or exchange.
    bool meldungWartet() const { return m_aufgeschoben; }

private:
    void schliessen();
    void nichtVerbunden();
    bool verknuepfen(Feld feld, bool benachrichtigen);
    bool starten();
    void melden(bool ok, const QString& text);
    bool beschaeftigt() const;
    void meldungEingetroffen(const QString& element);
    void aufgeschobeneMeldung();

    Begleitumgebung& m_umgebung;
    DdeVerbindung* m_verbindung = nullptr;
    bool m_links[4] = {false, false, false, false};
    int m_austausch = 0;        // exchanges going on (nested)
    bool m_aufgeschoben = false;
    int m_startfrist = 15000;
    bool m_startWartet = false;     // waiting for a started companion
    QString m_stummGestartet;       // started in this run, never came up
    QTimer m_nachher;
};
