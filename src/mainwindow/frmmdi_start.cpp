// Start-up and shutdown of the frame window: the window's side of
// mainwindow/start.h.
#include "formatter/formatierlauf.h"
#include "mainwindow/frmmdi.h"
#include "mainwindow/start.h"
#include "mainwindow/tabelleladen.h"
#include "platform/dialoge.h"
#include "platform/hilfe.h"
#include "publish/exportdialog.h"
#include "settings/einstellungsdialog.h"
#include "settings/einzelinstanz.h"
#include "settings/ini.h"
#include "settings/systemroutinen.h"
#include "shared/hauptfensterzustand.h"
#include "shared/symboltabelle.h"
#include "shared/texttabelle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QScopedValueRollback>
#include <QScreen>

class FrmMdiStart : public Startumgebung, public Schliessumgebung
{
public:
    explicit FrmMdiStart(frmMDI& fenster) : m_fenster(fenster) {}

    void ereignisse() override { QCoreApplication::processEvents(); }

    void fenstergroesse(int breite, int hoehe) override
    {
        m_fenster.resize(breite, hoehe);
        m_fenster.move(0, 0);
    }

    void einstellungsdialog() override { m_fenster.mnuOptions_Click(); }

    void ftpEinrichten() override { Set_FTP(); }

    void intranetknopf(int bild) override { m_fenster.intranetbildSetzen(bild); }

    void hilfe(const QString& seite) override
    {
        if (!Hilfe::instanz().zeigen(seite))
            Dialoge::instanz().meldung(
                QCoreApplication::translate("frmMDI", "Die Hilfeseite „%1“ konnte nicht angezeigt werden.")
                    .arg(seite),
                QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
    }

    int bildschirmhoehe() const override
    {
        const QScreen* schirm = m_fenster.screen();
        return schirm ? schirm->geometry().height() : 0;
    }

    void zeigen() override { m_fenster.show(); }
    void exportordner(const QString& ordner) override { m_fenster.m_exportOrdner = ordner; }
    void uebergabeOeffnen() override { m_fenster.uebergabeOeffnen(Hauptfensterzustand.Uebergabe_Datei); }
    // The HTML view is not built yet: the text side is all there is.
    void textansicht() override {}
    void ddeStarten() override { m_fenster.DDE(QStringLiteral("Starten")); }
    void aboutLaden() override { m_fenster.aboutLaden(); }

    void fokus() override
    {
        m_fenster.activateWindow();
        m_fenster.setFocus();
    }

    void textfensterEntladen(int n) override
    {
        frmMDI::textfensterSchliessen(qobject_cast<QWidget*>(Textfenster(n)));
    }

    bool namenspruefung(int n) const override
    {
        const auto* ziel = dynamic_cast<const Formatierziel*>(Textfenster(n));
        return ziel && ziel->namenspruefung();
    }

private:
    frmMDI& m_fenster;
};

bool frmMDI::MDIForm_Load(const QString& befehlszeile)
{
    // The caption is emptied while the check runs, so the check cannot find
    // this window itself. A running copy takes this start's key.
    const QString produkt = QStringLiteral("Lumora");
    setWindowTitle(QString());
    if (!Vorinstanz_aktivieren(produkt, Befehlszeile_Datei(befehlszeile)))
        return false;
    setWindowTitle(produkt);
    // A key handed over opens once the socket's own handler has ended.
    if (Einzelinstanz* instanz = Einzelinstanz_des_Programms())
        connect(instanz, &Einzelinstanz::nachVorne, this, &frmMDI::nachVorne,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    Symbolschrift_laden();

    FrmMdiStart umgebung(*this);
    const bool weiter = Programm_starten(umgebung, befehlszeile) != Startergebnis::Beendet;
    if (weiter) {
        m_gestartet = true;
        wartendeOeffnen();
    }
    return weiter;
}

void frmMDI::nachVorne(const QString& datei)
{
    // Only what the command line would open: an existing key file named by
    // its full path.
    const bool oeffnen = datei.startsWith(QLatin1Char('/')) && !Befehlszeile_Datei(datei).isEmpty();
    // During start-up the window shows itself once the settings are read, and
    // the key waits until start-up is done; during a command, until it has
    // returned.
    if (oeffnen)
        m_wartendeDateien << datei;
    if (!m_gestartet)
        return;
    showNormal();
    raise();
    activateWindow();
    wartendeOeffnen();
}

void frmMDI::MDIForm_QueryUnload(bool& Cancel)
{
    FrmMdiStart umgebung(*this);
    Cancel = !Textfenster_schliessen(umgebung);
}

void frmMDI::MDIForm_Unload()
{
    if (!Fenstergroesse_speichern(width(), height()))
        Ini_Schreibfehler_melden();
    Cache_leeren(Laufwerkstyp(QCoreApplication::applicationDirPath()));
}

void frmMDI::closeEvent(QCloseEvent* ereignis)
{
    const QScopedValueRollback<bool> schliesst(m_schliesst, true);
    bool abbrechen = false;
    MDIForm_QueryUnload(abbrechen);
    if (!abbrechen) {
        // Albums, image editors and the HTML view close with their own
        // questions; one that stays open keeps the program running.
        m_mdi->closeAllSubWindows();
        abbrechen = !m_mdi->subWindowList().isEmpty();
    }
    if (abbrechen) {
        ereignis->ignore();
        return;
    }
    MDIForm_Unload();
    ereignis->accept();
}

void frmMDI::mnuOptions_Click()
{
    Einstellungsdialog::instanz().zeigen();
}
