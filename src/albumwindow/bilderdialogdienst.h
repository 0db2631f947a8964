#pragma once

#include "albums/albumdienste.h"

// The add-pictures dialog for the album store, the album windows and the
// image editor. Installed while it lives.
class Bilderdialogdienst : public Bilderdialog
{
public:
    Bilderdialogdienst();
    ~Bilderdialogdienst() override;
    Bilderdialogdienst(const Bilderdialogdienst&) = delete;
    Bilderdialogdienst& operator=(const Bilderdialogdienst&) = delete;

    void zeigen(int album, const QString& muster) override;
};
