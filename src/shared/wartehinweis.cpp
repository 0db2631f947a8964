#include "shared/wartehinweis.h"

#include "platform/dienstplatz.h"

#include <QCoreApplication>

namespace {

struct OhneFenster : Wartehinweis
{
    void anzeigen(const QString&) override {}
    void verbergen(const QString&) override {}
};

using Platz = Dienstplatz<Wartehinweis, OhneFenster>;

} // namespace

QString Wartehinweis::Standardtext()
{
    return QCoreApplication::translate("frmMDI", "bitte warten!");
}

Wartehinweis& Wartehinweis::instanz() { return Platz::instanz(); }
void Wartehinweis::setzen(Wartehinweis* hinweis) { Platz::setzen(hinweis); }
