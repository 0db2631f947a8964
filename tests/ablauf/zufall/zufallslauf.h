#pragma once

#include "ablauf/umgebung/programmlauf.h"
#include "ablauf/zufall/schluesselaufsicht.h"
#include "ablauf/zufall/zufallsdialoge.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <random>
#include <vector>

class frmMDI;
class HttpServer;

// Drives the assembled program at random: each step picks one thing a user
// can do in a visible window (a menu opened on its bar or an entry of the
// menu open, a button, a tab, a list entry, a box, coloured or plain text in
// a key's display, a thumbnail, typing into the focused widget, closing a
// window) and does it with real mouse and key events; the program's
// questions are answered at random (Zufallsdialoge). A modal dialog runs its
// own loop: the next step then runs inside it and can only touch the dialog.
//
// After every step it checks that the program lives, that nothing outside
// the group copy changed and that each key file is as it was or as a save
// the driver asked for wrote it (Schluesselaufsicht). The same seed replays
// the same steps; every step is printed as it starts.
class Zufallslauf
{
public:
    Zufallslauf(unsigned saat, int schritte, Edition::Sprache sprache);
    ~Zufallslauf();

    // Runs the steps and ends the program through its menu; what went wrong,
    // empty when nothing did.
    QStringList laufen();
    const QStringList& schritte() const { return m_protokoll; }

private:
    struct Handlung
    {
        QString art;                 // the kind, for weighting the choice
        QString beschreibung;
        std::function<void()> tun;
        bool speichert = false;      // a save command
        bool umbenennt = false;      // the rename command
        bool exportiert = false;     // starts an export run
    };

    void schrittPlanen();
    void schritt();
    void abwickeln();
    bool nachDemSchrittPruefen();
    void ausfuehren(const Handlung& h);
    void beiAntwort(const Zufallsdialoge::Antwortprotokoll& antwort);
    void protokollieren(const QString& zeile);

    std::vector<Handlung> handlungen();
    const Handlung* waehlen(const std::vector<Handlung>& alle);
    void popupHandlungen(QWidget& popup, std::vector<Handlung>& h);
    void fensterHandlungen(QWidget& fenster, std::vector<Handlung>& h);
    void textHandlungen(QWidget& fenster, std::vector<Handlung>& h);
    void tippHandlungen(std::vector<Handlung>& h);
    int wuerfeln(int anzahl);
    QString zufallstext();

    unsigned m_saat;
    int m_schritte;
    std::mt19937 m_zufall;
    Programmlauf m_lauf;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<Zufallsdialoge> m_dialoge;
    std::unique_ptr<Schluesselaufsicht> m_aufsicht;
    QPointer<frmMDI> m_rahmen;
    Baum m_quellbeispiel;              // the sample group in the source tree
    Baum m_umgebungVorher;
    QStringList m_protokoll;
    QStringList m_fehler;
    int m_nummer = 0;
    int m_tiefe = 0;                   // steps running now (each modal dialog adds one)
    int m_exporte = 0;                 // export runs among them
    bool m_fertig = false;
    bool m_speichernGefragt = false;   // a save question was answered Yes in this step
    std::function<void()> m_ende;
};
