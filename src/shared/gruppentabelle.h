#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// One file of a server folder listing, as publishing reads it: the name as
// the server gave it (trimmed, in the server's case), its size and its last
// change (UTC).
struct Dateieintrag
{
    QString Name;
    qint64 Groesse = 0;
    QDateTime Aenderungszeit;
    bool Verzeichnis = false;
};

// The cached listing of a group's published pages on the server, in one of
// three states: initial (nothing read yet), listed (the server's entries) or
// failed (the read failed or found nothing). Entries are found by their whole
// name without regard to case; a listing that holds two names differing only
// in case keeps the lower-case one, the name the page generator writes.
class Webverzeichnis
{
public:
    enum class Zustand { Anfang, Gelistet, Fehlgeschlagen };

    static Webverzeichnis leer() { return Webverzeichnis(Zustand::Anfang); }
    static Webverzeichnis gescheitert() { return Webverzeichnis(Zustand::Fehlgeschlagen); }
    // The entries of a read listing; without any, the failed state.
    static Webverzeichnis gelistet(const QList<Dateieintrag>& eintraege);

    Zustand zustand() const { return m_zustand; }
    // The entry named `name` (whole name, any case), or null.
    const Dateieintrag* suchen(const QString& name) const;
    // Adds the entry or replaces the one of that name; the listing counts as
    // listed afterwards.
    void eintragen(const Dateieintrag& eintrag);
    // The entries in ascending character-code order of their names
    // ("Bilder.htm" before "a.htm").
    QList<Dateieintrag> eintraege() const;
    qsizetype anzahl() const { return m_eintraege.size(); }

private:
    explicit Webverzeichnis(Zustand zustand) : m_zustand(zustand) {}

    Zustand m_zustand;
    QMap<QString, Dateieintrag> m_eintraege;   // by lower-case name
};

// A working group: its short form (also its folder name under the base
// directory) and the cached listing of its published pages on the server.
struct Gruppen_Eintrag
{
    QString Kurzform;
    Webverzeichnis Webliste = Webverzeichnis::leer();

    // A listing that was never read.
    static Webverzeichnis Webliste_leer() { return Webverzeichnis::leer(); }
    // A listing that could not be read.
    static Webverzeichnis Webliste_gescheitert() { return Webverzeichnis::gescheitert(); }

    // Not listed (initial or failed): the group change may read it.
    bool Webliste_einzeln() const { return Webliste.zustand() != Webverzeichnis::Zustand::Gelistet; }
    bool Webliste_fehlgeschlagen() const { return Webliste.zustand() == Webverzeichnis::Zustand::Fehlgeschlagen; }
};

// The working groups, from index 0. Entry 0 has an empty short form and an
// initial listing; it is never found by a short form. Every
// other group gets the next index the first time it becomes current, and
// entries are never removed during a run. Aktuelle_Gruppe() is always a valid
// index.
class Gruppentabelle
{
public:
    // The table holds entry 0 from the start.
    Gruppentabelle();

    // The one table the program's windows share.
    static Gruppentabelle& programm();

    // Creates the table afresh with the single entry 0, which becomes current
    // (start-up does this before and after it reads the editor profile).
    void anlegen();

    int Anzahl() const { return static_cast<int>(m_eintraege.size()); }
    int Aktuelle_Gruppe() const { return m_aktuell; }
    bool gueltig(int n) const { return n >= 0 && n < Anzahl(); }

    // Entry n (0..Anzahl() - 1); an index outside the table is a programming
    // error (asserted).
    Gruppen_Eintrag& eintrag(int n);
    const Gruppen_Eintrag& eintrag(int n) const;
    Gruppen_Eintrag& operator[](int n) { return eintrag(n); }
    const Gruppen_Eintrag& operator[](int n) const { return eintrag(n); }

    // The entry of the working group.
    Gruppen_Eintrag& aktuell() { return eintrag(m_aktuell); }
    const Gruppen_Eintrag& aktuell() const { return eintrag(m_aktuell); }

    // The first entry above 0 whose short form equals `kurzform` exactly, or -1.
    int suchen(const QString& kurzform) const;

    // Appends a group with an initial listing; gives its index.
    int hinzufuegen(const QString& kurzform);

    // Makes entry n current; false (and nothing changes) for an index outside
    // the table.
    bool Aktuelle_Gruppe_setzen(int n);

private:
    QList<Gruppen_Eintrag> m_eintraege;
    int m_aktuell = 0;
};

// Short forms for the program's table.
inline int Aktuelle_Gruppe() { return Gruppentabelle::programm().Aktuelle_Gruppe(); }
inline Gruppen_Eintrag& Aktueller_Gruppeneintrag() { return Gruppentabelle::programm().aktuell(); }

// The start-up step that creates the program's table with its entry 0.
void Gruppentabelle_anlegen();

// The current group's listing entry of the page `seitenname` (its whole file
// name, any case), or null; null as well when the listing is not listed.
const Dateieintrag* SucheWebliste(const QString& seitenname);
