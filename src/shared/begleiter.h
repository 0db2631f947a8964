#pragma once

#include <QString>

// The link to the companion database program as the formatter and the windows
// use it: the frame window's four hidden fields, whose texts travel as the
// items "genus", "spec", "zeigname" and "Meldung", and its public operations.
// Nobody else opens a conversation with the companion: callers write the
// fields and call these.
class Begleiter
{
public:
    enum class Feld { Genus, spec, ZeigName, Meldung };

    QString Genus;
    QString spec;
    QString ZeigName;
    QString Meldung;

    QString& text(Feld feld);

    virtual ~Begleiter() = default;

    // The link is open: the Genus field has its link.
    virtual bool verknuepft() const = 0;
    // "Starten" opens the link (starting the companion when it does not
    // answer), "ABBRUCH" closes it, anything else opens it only when the
    // companion answers.
    virtual void DDE(const QString& typ) = 0;
    // One query: pokes Genus and spec, requests Meldung, yields once.
    virtual void Peek_Click() = 0;
    // One command: pokes Genus, then ZeigName, then sends `befehl` ("Z", "N",
    // "S", "G") as an execute command.
    virtual void Zeigen_Click(const QString& befehl) = 0;
    // A request (the field takes the companion's text) or a poke (the field's
    // text is sent) on one field. False when the step failed, also when the
    // field has no link.
    virtual bool anfragen(Feld feld) = 0;
    virtual bool senden(Feld feld) = 0;
    // Lets pending events run once.
    virtual void ereignisse() = 0;

    // The program's link; a closed one until the frame window installs its own.
    static Begleiter& instanz();
    static void setzen(Begleiter* begleiter);   // does not take ownership
};

// A link that is never open: every step fails, nothing is sent.
class OhneBegleiter : public Begleiter
{
public:
    bool verknuepft() const override { return false; }
    void DDE(const QString&) override { Meldung.clear(); }
    void Peek_Click() override {}
    void Zeigen_Click(const QString&) override {}
    bool anfragen(Feld) override { return false; }
    bool senden(Feld) override { return false; }
    void ereignisse() override {}
};
