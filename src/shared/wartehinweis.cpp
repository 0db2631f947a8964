#include "shared/wartehinweis.h"

#include <QCoreApplication>

namespace {

class OhneFenster : public Wartehinweis
{
public:
    void anzeigen(const QString&) override {}
    void verbergen(const QString&) override {}
};

Wartehinweis* g_hinweis = nullptr;

} // namespace

QString Wartehinweis::Standardtext()
{
    return QCoreApplication::translate("frmMDI", "bitte warten!");
}

Wartehinweis& Wartehinweis::instanz()
{
    static OhneFenster ohneFenster;
    return g_hinweis ? *g_hinweis : ohneFenster;
}

void Wartehinweis::setzen(Wartehinweis* hinweis)
{
    g_hinweis = hinweis;
}
