// The HTML view's connection state: button 11, the checks and the icon timer.
// Linux has no dial-up connections for the program to open: a connection the
// system reports, or a server that answers, is a permanent line.
#include "htmlview/frmhttp.h"

#include "htmlview/modusregeln.h"
#include "platform/dialoge.h"
#include "platform/uebertragung.h"
#include "platform/verbindung.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QUrl>

frmHTTP::Verbindungspruefung frmHTTP::echtePruefung()
{
    return {[] { return Verbindung::online(); },
            [](const QString& webpfad) {
                const QUrl basis(webpfad);
                if (!Uebertragung::erlaubt(webpfad))
                    return false;
                Uebertragung::Grenzen grenzen;
                grenzen.hoechstBytes = 1024 * 1024;
                grenzen.zeitMs = 8000;
                grenzen.verbindungMs = 5000;
                // Any answer of the host counts, an error status too.
                const QString wurzel = basis.scheme() + QStringLiteral("://") + basis.authority() + QLatin1Char('/');
                return Uebertragung::holenBytes(wurzel, grenzen).httpStatus > 0;
            }};
}

void frmHTTP::sleep(int Laenge)
{
    if (Laenge > 0) {
        m_tmrIcons.stop();
        m_tmrIcons.setInterval(Laenge * 1000);
        m_tmrIcons.start();
        if (!m_eigeneSanduhr) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_eigeneSanduhr = true;
        }
        return;
    }
    // Only the pause's own busy cursor ends here; others belong to other work.
    if (m_eigeneSanduhr) {
        QApplication::restoreOverrideCursor();
        m_eigeneSanduhr = false;
    }
    if (m_tmrIcons.interval() != 200)
        m_tmrIcons.setInterval(200);
}

void frmHTTP::modusbild()
{
    if (gedrueckt(1))
        Statusbild_setzen(2);
    else if (gedrueckt(2))
        Statusbild_setzen(8);
}

void frmHTTP::verbinden()
{
    if (Ansichtszustand.Verbindungsart == Verbindung::standleitung) {
        druecken(11, true);
        knopfBildSetzen(11, 10);
        Ansichtszustand.Verbindungsart = Verbindung::keine;
        Ansichtszustand.Online_Modus = false;
        Statusfeld_setzen(3, tr("Standleitung - kann nicht unterbrochen werden  "));
        Statusbild_setzen(2);
        return;
    }
    if (DFUe_pruefen() == Verbindung::standleitung) {
        druecken(11, true);
        knopfBildSetzen(11, 9);
        Ansichtszustand.Online_Modus = true;
        modusbild();
    }
}

int frmHTTP::DFUe_pruefen()
{
    QPointer<frmHTTP> selbst(this);
    const bool erreichbar = m_pruefung.systemOnline() || m_pruefung.serverAntwortet(Einstellungen.Webpfad);
    if (!selbst)
        return Verbindung::keine;
    if (erreichbar) {
        Ansichtszustand.Verbindungsart = Verbindung::standleitung;
        return Verbindung::standleitung;
    }
    Dialoge::instanz().meldung(
        tr("Der Server ist nicht erreichbar, und eine Einwahlverbindung gibt es hier nicht."));
    return Verbindung::keine;
}

bool frmHTTP::Verbindung_pruefen()
{
    if (!Ansichtszustand.Online_Modus)
        return false;
    if (m_pruefung.systemOnline()) {
        Ansichtszustand.Verbindungsart = Verbindung::modem() ? Verbindung::einwahl : Verbindung::standleitung;
        druecken(11, true);
        knopfBildSetzen(11, 9);
        return false;
    }
    if (m_pruefung.serverAntwortet(Einstellungen.Webpfad)) {
        Ansichtszustand.Verbindungsart = Verbindung::standleitung;
        druecken(11, true);
        knopfBildSetzen(11, 9);
        return true;
    }
    Statusfeld_setzen(3, tr("Lokale Verbindung oder Standleitung"));
    Ansichtszustand.Verbindungsart = Verbindung::keine;
    druecken(11, false);
    knopfBildSetzen(11, 10);
    return false;
}

void frmHTTP::onlinezeitZeigen()
{
    Statusfeld_setzen(5, Onlinezeit_Text(m_onlinezeit));
}

bool frmHTTP::flaggeSichtbar() const
{
    return m_picFlag->isVisible() && !(window()->windowState() & Qt::WindowMinimized);
}

void frmHTTP::tmrIcons_Timer()
{
    m_zeitzaehler += m_tmrIcons.interval();
    sleep(0);
    if (m_zeitzaehler % 10000 == 0 && !m_prueftGerade) {
        // The server check waits in a local event loop, where further ticks run.
        QPointer<frmHTTP> selbst(this);
        m_prueftGerade = true;
        const bool steht = Verbindung_pruefen();
        if (!selbst)
            return;
        m_prueftGerade = false;
        if (steht)
            onlinezeitZeigen();
        else
            m_zeitzaehler = 0;
    }
    if (Ansichtszustand.Verbindungsart <= 0 || !gedrueckt(1))
        return;
    if (m_zeitzaehler % 1000 == 0) {
        m_onlinezeit += 1000;
        onlinezeitZeigen();
    }
    // The flag counts on where nobody sees it, but is drawn only where it can
    // be seen: with the browser drawn through OpenGL, every drawing composes
    // the whole main window.
    if (flaggeSichtbar()) {
        m_picFlag->setPixmap(m_flagge[m_flaggenbild]);
        m_picFlag->repaint();
    }
    m_flaggenbild = (m_flaggenbild + 1) % m_flagge.size();
}
