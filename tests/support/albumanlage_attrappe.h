#pragma once

#include "shared/albumanlage.h"

// Stands in for the album store where the loader makes the clipboard and
// scanner album: album 0 with the records of its two placeholder pictures,
// without thumbnails. Other albums are not made. Installed while it lives;
// every test program has one (the album store's own tests call it directly).
class Albumanlage_Attrappe : public Albumanlage
{
public:
    Albumanlage_Attrappe();
    ~Albumanlage_Attrappe() override;
    Albumanlage_Attrappe(const Albumanlage_Attrappe&) = delete;
    Albumanlage_Attrappe& operator=(const Albumanlage_Attrappe&) = delete;

    int Album_neu(Albumtabelle& alben, const QString& name, const QString& herkunft) override;
};
