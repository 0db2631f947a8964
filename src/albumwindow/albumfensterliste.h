#pragma once

#include "shared/albumbeobachter.h"

#include <QList>
#include <QPointer>

class Albumrahmen;
class frmAlbum;

// The album windows by album number: made when the album store makes an
// album, following its pictures, numbers and closing, laid out when it asks.
// Installed as the album store's Albumfenster service while it lives.
class Albumfensterliste : public Albumbeobachter
{
public:
    explicit Albumfensterliste(Albumrahmen& rahmen);
    ~Albumfensterliste() override;
    Albumfensterliste(const Albumfensterliste&) = delete;
    Albumfensterliste& operator=(const Albumfensterliste&) = delete;

    // The window of album n; null when there is none.
    frmAlbum* fenster(int album) const;

    // Every album window from 1 on stands at the frame's top, its left edge
    // at the key text windows' right edge (half the frame's width while no
    // key text is open), and is laid out.
    void nebenTexte();

    // Text `text` became the current key: the albums of the other open key
    // texts are parked out of sight, its own (when it has one) shows beside
    // the key windows. Albums no key text holds stay as they are.
    void nurAlbumVon(int text);

    void albumGemacht(int album) override;
    void bildEingetragen(int album, int platz) override;
    void bildGeaendert(int album, int platz) override;
    void bildEntfernt(int album, int platz) override;
    void albumEntfernt(int album) override;
    void umnummeriert(int alt, int neu) override;
    void anordnenGewuenscht(int album) override;
    void aenderungsstand(int album) override;
    void beschriftet(int album, const QString& beschriftung) override;
    void zeigenGewuenscht(int album) override;

private:
    void neuZeichnen(int album);

    Albumrahmen& m_rahmen;
    QList<QPointer<frmAlbum>> m_fenster;   // position = album number
};
