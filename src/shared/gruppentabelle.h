#pragma once

#include <QDateTime>
#include <QLatin1String>
#include <QList>
#include <QString>

// One file of a server folder listing, as publishing reads it: the name as
// the server gave it (trimmed, in the server's case), its size and its last
// change.
struct Dateieintrag
{
    QString Name;
    qint64 Groesse = 0;
    QDateTime Aenderungszeit;
};

// The name of the single entry that marks a listing that could not be read
// (both editions).
inline constexpr QLatin1String Webliste_Fehlermarke("Kein Zugriff auf Serververzeichnis");

// A working group: its short form (also its folder name under the base
// directory) and the cached listing of its published pages on the server.
//
// The listing is in one of three states: the initial one (a single record with
// an empty name, nothing read yet), the listed one (the server's entries sorted
// by name, followed by one empty spare record) and the failed one (a single
// record named Webliste_Fehlermarke).
struct Gruppen_Eintrag
{
    QString Kurzform;
    QList<Dateieintrag> Webliste;

    // A listing that was never read.
    static QList<Dateieintrag> Webliste_leer();
    // A listing that could not be read.
    static QList<Dateieintrag> Webliste_gescheitert();

    // The listing holds a single record (initial or failed).
    bool Webliste_einzeln() const { return Webliste.size() <= 1; }
    // The first record marks a failed read.
    bool Webliste_fehlgeschlagen() const;
};

// The working groups, from index 0. Entry 0 has an empty short form and a
// one-record listing named "Start"; it is never found by a short form. Every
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
