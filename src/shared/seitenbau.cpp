#include "shared/seitenbau.h"

#include "platform/dienstplatz.h"

namespace {

class OhneSeitenbau : public Seitenbau
{
public:
    bool verfuegbar() const override { return false; }
    void HTML_erzeugen_alle(const QStringList&) override {}
};

using Platz = Dienstplatz<Seitenbau, OhneSeitenbau>;

} // namespace

Seitenbau& Seitenbau::instanz()
{
    return Platz::instanz();
}

void Seitenbau::setzen(Seitenbau* bau)
{
    Platz::setzen(bau);
}
