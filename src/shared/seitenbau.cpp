/*
 * Hands out the page builder through a Dienstplatz and remembers, while the program runs, which
 * keys' last finished build wrote no pages. Ergebnis_merken and ungebaut pass their paths through
 * schluessel() before they touch the shared set, so that different spellings of one file meet in
 * one entry.
 */
#include "shared/seitenbau.h"

#include "platform/dienstplatz.h"

#include <QFileInfo>
#include <QSet>

namespace {

class OhneSeitenbau : public Seitenbau
{
public:
    bool verfuegbar() const override { return false; }
    void HTML_erzeugen_alle(const QStringList&) override {}
};

using Platz = Dienstplatz<Seitenbau, OhneSeitenbau>;

// A key file as the file system names it, whichever way it was reached.
QString schluessel(const QString& pfad)
{
    // canonicalFilePath() is empty for a file that does not exist; the absolute path stands in
    // then.
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    return echt.isEmpty() ? QFileInfo(pfad).absoluteFilePath() : echt;
}

QSet<QString>& ungebauteMenge()
{
    static QSet<QString> menge;
    return menge;
}

} // namespace

Seitenbau& Seitenbau::instanz()
{
    return Platz::instanz();
}

void Seitenbau::setzen(Seitenbau* bau)
{
    Platz::setzen(bau);
}

void Seitenbau::Ergebnis_merken(const QString& schluesselpfad, Ausgang ausgang)
{
    if (schluesselpfad.isEmpty())
        return;
    switch (ausgang) {
    case Ausgang::Geschrieben:
        ungebauteMenge().remove(schluessel(schluesselpfad));
        break;
    case Ausgang::Nicht_geschrieben:
        ungebauteMenge().insert(schluessel(schluesselpfad));
        break;
    case Ausgang::Abgebrochen:
        break;
    }
}

bool Seitenbau::ungebaut(const QString& schluesselpfad)
{
    return !schluesselpfad.isEmpty() && ungebauteMenge().contains(schluessel(schluesselpfad));
}

QStringList Seitenbau::ungebaute()
{
    // A QSet has no fixed order, so the paths come in an arbitrary one.
    return QStringList(ungebauteMenge().cbegin(), ungebauteMenge().cend());
}
