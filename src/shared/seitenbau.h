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
};
