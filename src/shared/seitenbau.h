#pragma once

#include <QStringList>

// Writing the pages of many keys anew (HTML_erzeugen_alle), which the key
// window provides: each key of the list (paths below the current group's
// folder, such as "ASCII\NAME.TXT") whose text exists is opened, its pages
// are written and it is closed again, the last entry first. Until the key
// window installs itself, a stand-in answers that can write nothing, and the
// export dialog offers no page update.
class Seitenbau
{
public:
    virtual ~Seitenbau() = default;

    virtual bool verfuegbar() const = 0;
    virtual void HTML_erzeugen_alle(const QStringList& relativpfade) = 0;

    static Seitenbau& instanz();
    static void setzen(Seitenbau* bau);   // does not take ownership

    // How a build of a key's pages ended.
    enum class Ausgang {
        Geschrieben,         // the pages were written
        Abgebrochen,         // cancelled, or its window closed: the pages are as they were
        Nicht_geschrieben,   // refused (another key's pages have the same names) or failed to write
    };

    // What the builds of a key's pages in this program run came to, by the
    // key's file: a key whose last build was refused or failed to write is
    // published with nothing of it until a build writes its pages. A
    // cancelled build changes nothing of the key's pages, so it leaves that
    // as the build before left it: a current page from before is published.
    static void Ergebnis_merken(const QString& schluesselpfad, Ausgang ausgang);
    static bool ungebaut(const QString& schluesselpfad);
    // Those keys, by their files as the file system names them.
    static QStringList ungebaute();
};
