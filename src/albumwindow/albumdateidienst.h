#pragma once

#include "albums/albumdienste.h"

#include <QPointer>

class frmOpenAlbum;

// Album files for the album windows and the frame: saving through the album
// file's checked writer and the open-album dialog. Installed while it lives.
class Albumdateidienst : public Albumdateien
{
public:
    Albumdateidienst();
    ~Albumdateidienst() override;
    Albumdateidienst(const Albumdateidienst&) = delete;
    Albumdateidienst& operator=(const Albumdateidienst&) = delete;

    bool speichern(int album) override;
    bool speichernUnter(int album) override;
    // A dialog hidden by an open that ended with a message is shown again as
    // it was left.
    void dialogZeigen() override;
    void oeffnen(const QString& pfad) override;

    // The dialog while it is loaded.
    frmOpenAlbum* dialog() const;

private:
    QPointer<frmOpenAlbum> m_dialog;
};
