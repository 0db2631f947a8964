#pragma once

#include <QLibrary>
#include <QString>

// A C library the program calls but does not link: it is loaded when its
// first function is needed, so a start-up pays nothing for it and for the
// libraries it pulls in. Each user keeps a table of the functions it calls,
// filled once through holen().
class Spaetbibliothek
{
public:
    // `name` as the linker knows it ("tiff"), `version` the major version of
    // its shared object.
    Spaetbibliothek(const QString& name, int version);
    // A module of the program's own, by its full path (Modulpfad()).
    explicit Spaetbibliothek(const QString& datei);

    // Resolves `symbol` into `zeiger`. A missing library or function leaves
    // it null and sets fehler().
    template <class Funktion>
    void holen(Funktion*& zeiger, const char* symbol)
    {
        zeiger = reinterpret_cast<Funktion*>(aufloesen(symbol));
    }

    // Why the library or one of its functions cannot be had, for the user;
    // empty when all went well.
    const QString& fehler() const { return m_fehler; }

private:
    void laden();
    QFunctionPointer aufloesen(const char* symbol);

    QLibrary m_bibliothek;
    QString m_anzeigename;
    QString m_fehler;
};

// Where the program's own modules lie: lib/lumora beside the programs'
// folders, in a build tree and in an installation (bin/ and lib/lumora/).
QString Modulpfad(const QString& datei);
