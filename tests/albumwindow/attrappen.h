#pragma once

#include "albums/albumdienste.h"
#include "albumwindow/albumrahmen.h"
#include "platform/picbuf.h"
#include "shared/bildfenstertabelle.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

// Image-editor windows: plain widgets in the stand-in frame, with their
// pictures; one may be set to refuse closing. Notes what was asked of them.
class Editorattrappe : public Bildeditorfenster
{
public:
    explicit Editorattrappe(QMdiArea* bereich = nullptr)
        : m_bereich(bereich)
    {
        Bildeditoren::setzen(this);
    }
    ~Editorattrappe() override
    {
        Bildeditoren::setzen(nullptr);
        for (auto& [n, f] : m_fenster)
            delete f.aussen.data();
    }

    bool erzeugen(int n) override
    {
        Fenster& f = m_fenster[n];
        f.innen = new QWidget;
        f.innen->setWindowTitle(Bildfenstertabelle::programm().eintrag(n).Titel);
        if (m_bereich) {
            f.aussen = m_bereich->addSubWindow(f.innen);
            f.aussen->hide();
        } else {
            f.aussen = f.innen;
        }
        f.bild = std::make_unique<Picbuf>();
        return true;
    }
    QWidget* fenster(int n) override { return m_fenster.count(n) ? m_fenster[n].innen.data() : nullptr; }
    Picbuf* bild(int n) override { return m_fenster.count(n) ? m_fenster[n].bild.get() : nullptr; }
    void bildGeladen(int n) override
    {
        // A window frame of 10 pixels around the picture.
        Fenster& f = m_fenster[n];
        f.aussen->resize(f.bild->Bildbreite() + 10, f.bild->Bildhoehe() + 10);
    }
    void anpassen(int n) override { angepasst.append(n); }
    bool schliessen(int n) override
    {
        geschlossen.append(n);
        if (n == verweigert)
            return false;
        Bildfenstertabelle::programm().entfernen(n);
        // The later windows move down by one, as the editor's own do.
        std::map<int, Fenster> neu;
        for (auto& [k, f] : m_fenster) {
            if (k == n)
                delete f.aussen.data();
            else
                neu[k < n ? k : k - 1] = std::move(f);
        }
        m_fenster = std::move(neu);
        return true;
    }

    int verweigert = 0;
    QList<int> geschlossen;
    QList<int> angepasst;

private:
    struct Fenster
    {
        QPointer<QWidget> innen;
        QPointer<QWidget> aussen;
        std::unique_ptr<Picbuf> bild;
    };
    QMdiArea* m_bereich;
    std::map<int, Fenster> m_fenster;
};

// Album files: saving notes the album and succeeds or fails as set.
class Albumdateiattrappe : public Albumdateien
{
public:
    Albumdateiattrappe() { Albumdatei_Dienst::setzen(this); }
    ~Albumdateiattrappe() override { Albumdatei_Dienst::setzen(nullptr); }

    bool speichern(int album) override
    {
        gespeichert.append(album);
        return gelingt;
    }
    bool speichernUnter(int album) override { return speichern(album); }
    void dialogZeigen() override { ++dialoge; }
    void oeffnen(const QString& pfad) override { geoeffnet.append(pfad); }

    bool gelingt = true;
    QList<int> gespeichert;
    QStringList geoeffnet;
    int dialoge = 0;
};

// The frame: an area for child windows of a fixed size, a key text window of
// a given width or none, and the whole-album switch.
class Rahmenattrappe : public Albumrahmen
{
public:
    Rahmenattrappe()
    {
        bereich.resize(1200, 800);
        bereich.show();
    }

    QWidget* einsetzen(QWidget* fenster) override
    {
        QMdiSubWindow* aussen = bereich.addSubWindow(fenster);
        aussen->hide();
        return aussen;
    }
    QSize innenGroesse() const override { return groesse; }
    std::optional<int> textfensterBreite() const override { return textbreite; }
    bool ganzesAlbum() const override { return ganz; }

    QMdiArea bereich;
    QSize groesse{1100, 4 * 151 + 20};
    std::optional<int> textbreite = 500;
    bool ganz = true;
};
